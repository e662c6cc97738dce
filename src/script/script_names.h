// Names that exist only because script lines create or use them: variables,
// quests, achievements and the values variables are set to or compared
// with. The editor offers them as choices; the renames find their users.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script/script.h"

namespace namespace_ScriptEditor {

// Each name collector appends, in line order, the names of the script that
// names does not hold yet. With a non-empty filter only a name whose
// lower-case form contains the lower-case filter is appended, and each one
// appended adds 1 to counter; the counter (when given) is set to 0 first. The
// names appended are names[size before .. size after], for a caller that
// mirrors them in a list box.
//   variables: "Create variable" entry 0; "Add dialog answer" entries 11 and
//   12 (when the line has 13 entries; "None" is no name).
void collectVariableNames(std::vector<std::string>& names, const cScript& script,
                          const std::string& filter = std::string(), int32_t* counter = nullptr);
//   quests: "Create quest" entry 0.
void collectQuestNames(std::vector<std::string>& names, const cScript& script,
                       const std::string& filter = std::string(), int32_t* counter = nullptr);
//   achievements: "Give achievement" entry 1.
void collectAchievementNames(std::vector<std::string>& names, const cScript& script);
// Appends the (value, variable) pairs not yet present: "Set variable" entries
// 1 and 0; "If variable" comparing with "Is equal to the string or variable":
// entry 2 and entry 0, then each "/" piece of entry 2 with entry 0.
void collectVariableValues(std::vector<std::string>& values, const cScript& script,
                           std::vector<std::string>& owners);

// The ".mls" files of a module's scripts folder (exact extension, no
// folders), file names alone, sorted byte-wise; empty when the folder is
// missing or unreadable.
std::vector<std::string> listModuleScripts(const std::string& scriptsFolder);

// The names gathered from every script file of a module's scripts folder.
// A file that cannot be read contributes nothing.
struct cModuleScriptNames {
    std::vector<std::string> achievementNames;
    std::vector<std::string> variableNames;
    std::vector<std::string> questNames;
    std::vector<std::string> variableValues;
    std::vector<std::string> variableValueOwners;  // the variable of each value

    void gather(const std::string& scriptsFolder);
};

// The choices the entry editor offers for a name, each list beginning with
// "None" and holding every name once. From the edited script (may be null)
// first; then, with a filter or a counter (a search), from every script file
// of the folder again, else from the names last gathered.
std::vector<std::string> questChoices(const cScript* script, const cModuleScriptNames& gathered,
                                      const std::string& scriptsFolder, const std::string& filter,
                                      int32_t* counter);
// The same for variables, with the name last typed into a "Create variable"
// line offered right after "None" (unless empty or "None").
std::vector<std::string> variableChoices(const cScript* script, const std::string& recentVariableName,
                                         const cModuleScriptNames& gathered, const std::string& scriptsFolder,
                                         const std::string& filter, int32_t* counter);
// The values the variable is set to ("Set variable", "Create variable" entry
// 1) or compared with as a string ("If variable" entry 2 and its "/" pieces)
// in the script, then the gathered values of that variable.
std::vector<std::string> variableValueChoices(const cScript* script, const std::string& variable,
                                              const cModuleScriptNames& gathered);

}  // namespace namespace_ScriptEditor
