#include "script/script_names.h"

#include <algorithm>

#include "base/text_helpers.h"

namespace namespace_ScriptEditor {

namespace {

const char* const EqualsString = "Is equal to the string or variable";

bool contains(const std::vector<std::string>& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Offers one candidate to a name list under the filter rules.
void offer(std::vector<std::string>& names, const std::string& candidate, const std::string& lowerFilter,
           int32_t* counter)
{
    if (candidate.empty() || contains(names, candidate)) return;
    if (!lowerFilter.empty()) {
        if (!stringContains(toLowerCopy(candidate), lowerFilter)) return;
        if (counter) ++*counter;
    }
    names.push_back(candidate);
}

// The pieces between "/" (none for an empty text; no empty last piece).
std::vector<std::string> slashPieces(const std::string& text)
{
    std::vector<std::string> pieces;
    splitString(text, pieces, '/');
    return pieces;
}

void addPair(std::vector<std::string>& values, std::vector<std::string>& owners, const std::string& value,
             const std::string& owner)
{
    for (size_t i = 0; i < values.size() && i < owners.size(); ++i)
        if (values[i] == value && owners[i] == owner) return;
    values.push_back(value);
    owners.push_back(owner);
}

void addChoice(std::vector<std::string>& choices, const std::string& text)
{
    if (!text.empty() && !contains(choices, text)) choices.push_back(text);
}

using tCollector = void (*)(std::vector<std::string>&, const cScript&, const std::string&, int32_t*);

// The choices after the first ones: the names of the edited script, then on
// a search those of every script file of the folder (adding up the counts),
// else the names last gathered.
std::vector<std::string> nameChoices(std::vector<std::string> choices, const cScript* script,
                                     const std::vector<std::string>& gathered, const std::string& scriptsFolder,
                                     const std::string& filter, int32_t* counter, tCollector collect)
{
    int32_t found = 0;
    if (script) collect(choices, *script, filter, &found);
    if (counter) *counter = found;
    if (counter || !filter.empty()) {
        for (const std::string& file : listModuleScripts(scriptsFolder)) {
            cScript other;
            if (!other.load(scriptsFolder + "/" + file)) continue;
            collect(choices, other, filter, &found);
            if (counter) *counter += found;
        }
    } else {
        for (const std::string& name : gathered)
            addChoice(choices, name);
    }
    return choices;
}

}  // namespace

void collectVariableNames(std::vector<std::string>& names, const cScript& script, const std::string& filter,
                          int32_t* counter)
{
    if (counter) *counter = 0;
    const std::string lowerFilter = toLowerCopy(filter);
    for (const cScriptLine& line : script.getLines()) {
        if (line.getCommand() == "Create variable") {
            offer(names, line.getEntry(0).getText(), lowerFilter, counter);
        } else if (line.getCommand() == "Add dialog answer" && line.getEntryCount() >= 13) {
            for (int32_t k : {11, 12}) {
                const std::string& name = line.getEntry(k).getText();
                if (name != "None") offer(names, name, lowerFilter, counter);
            }
        }
    }
}

void collectQuestNames(std::vector<std::string>& names, const cScript& script, const std::string& filter,
                       int32_t* counter)
{
    if (counter) *counter = 0;
    const std::string lowerFilter = toLowerCopy(filter);
    for (const cScriptLine& line : script.getLines())
        if (line.getCommand() == "Create quest") offer(names, line.getEntry(0).getText(), lowerFilter, counter);
}

void collectAchievementNames(std::vector<std::string>& names, const cScript& script)
{
    for (const cScriptLine& line : script.getLines())
        if (line.getCommand() == "Give achievement" && line.getEntryCount() >= 2)
            offer(names, line.getEntry(1).getText(), std::string(), nullptr);
}

void collectVariableValues(std::vector<std::string>& values, const cScript& script, std::vector<std::string>& owners)
{
    for (const cScriptLine& line : script.getLines()) {
        const std::string& owner = line.getEntry(0).getText();
        if (line.getCommand() == "Set variable") {
            const std::string& value = line.getEntry(1).getText();
            if (!value.empty()) addPair(values, owners, value, owner);
        } else if (line.getCommand() == "If variable" && line.getEntry(1).getText() == EqualsString) {
            const std::string& value = line.getEntry(2).getText();
            if (value.empty()) continue;
            addPair(values, owners, value, owner);
            if (value.find('/') != std::string::npos)
                for (const std::string& piece : slashPieces(value))
                    addPair(values, owners, piece, owner);
        }
    }
}

std::vector<std::string> listModuleScripts(const std::string& scriptsFolder)
{
    std::vector<std::string> files;
    listFilesWithExtension(scriptsFolder, "mls", false, files);
    std::sort(files.begin(), files.end());
    return files;
}

void cModuleScriptNames::gather(const std::string& scriptsFolder)
{
    *this = cModuleScriptNames();
    for (const std::string& file : listModuleScripts(scriptsFolder)) {
        cScript script;
        if (!script.load(scriptsFolder + "/" + file)) continue;
        collectVariableNames(variableNames, script);
        collectAchievementNames(achievementNames, script);
        collectQuestNames(questNames, script);
        collectVariableValues(variableValues, script, variableValueOwners);
    }
}

std::vector<std::string> questChoices(const cScript* script, const cModuleScriptNames& gathered,
                                      const std::string& scriptsFolder, const std::string& filter,
                                      int32_t* counter)
{
    return nameChoices({"None"}, script, gathered.questNames, scriptsFolder, filter, counter, &collectQuestNames);
}

std::vector<std::string> variableChoices(const cScript* script, const std::string& recentVariableName,
                                         const cModuleScriptNames& gathered, const std::string& scriptsFolder,
                                         const std::string& filter, int32_t* counter)
{
    std::vector<std::string> first{"None"};
    if (recentVariableName != "None") addChoice(first, recentVariableName);
    return nameChoices(first, script, gathered.variableNames, scriptsFolder, filter, counter, &collectVariableNames);
}

std::vector<std::string> variableValueChoices(const cScript* script, const std::string& variable,
                                              const cModuleScriptNames& gathered)
{
    std::vector<std::string> choices{"None"};
    if (script) {
        for (const cScriptLine& line : script->getLines()) {
            if (line.getEntry(0).getText() != variable) continue;
            const std::string& command = line.getCommand();
            if (command == "Set variable" || command == "Create variable") {
                addChoice(choices, line.getEntry(1).getText());
            } else if (command == "If variable" && line.getEntry(1).getText() == EqualsString) {
                const std::string& value = line.getEntry(2).getText();
                addChoice(choices, value);
                if (value.find('/') != std::string::npos)
                    for (const std::string& piece : slashPieces(value))
                        addChoice(choices, piece);
            }
        }
    }
    for (size_t i = 0; i < gathered.variableValues.size() && i < gathered.variableValueOwners.size(); ++i)
        if (gathered.variableValueOwners[i] == variable) addChoice(choices, gathered.variableValues[i]);
    return choices;
}

}  // namespace namespace_ScriptEditor
