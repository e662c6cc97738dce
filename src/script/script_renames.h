// Renaming a quest, an item (or weapon) or a variable in scripts: in one
// script in memory, or in every script file of a module at once. The
// catalogue decides which entries hold which names (the kind it gives the
// entry's position, not the kind stored in the entry); a line whose command
// it lacks is passed over. Names are compared whole and exactly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script/command_catalogue.h"
#include "script/script.h"

namespace namespace_ScriptEditor {

enum class eScriptNameKind { Quest, Item, Variable };

// Quest: QUESTNAME entries equal to the old name, and TEXT entries equal to
// it in "Create quest" lines. Item: the pieces between "," of ITEMNAME and
// ITEMLIST entries (the joined pieces replace the text when they differ).
// Variable: VARIABLENAME and VARIABLELIST entries as items; "{old}" becomes
// "{new}" inside TEXT, INT and FLOAT entries. True when any entry changed.
bool renameQuestInScript(const cCommandCatalogue& catalogue, cScript& script, const std::string& oldName,
                         const std::string& newName);
bool renameItemInScript(const cCommandCatalogue& catalogue, cScript& script, const std::string& oldName,
                        const std::string& newName);
bool renameVariableInScript(const cCommandCatalogue& catalogue, cScript& script, const std::string& oldName,
                            const std::string& newName);
bool renameInScript(eScriptNameKind kind, const cCommandCatalogue& catalogue, cScript& script,
                    const std::string& oldName, const std::string& newName);

// What a rename across script files did.
struct cScriptRenameReport {
    std::vector<std::string> changedFiles;     // rewritten with the new name
    std::vector<std::string> failedFiles;      // could not be written: every file keeps the old name
    std::vector<std::string> unreadableFiles;  // could not be read, left alone
    bool succeeded() const { return failedFiles.empty(); }
};

// Renames in every given script file. The changed scripts are first written
// each to a temporary file beside it; only when all of them were written
// completely do they replace their files, so a failed write leaves every
// file with the old name and names the file that failed.
cScriptRenameReport renameInScriptFiles(eScriptNameKind kind, const cCommandCatalogue& catalogue,
                                        const std::vector<std::string>& paths, const std::string& oldName,
                                        const std::string& newName);
// The same over the ".mls" files of a module's scripts folder.
cScriptRenameReport renameInModuleScripts(eScriptNameKind kind, const cCommandCatalogue& catalogue,
                                          const std::string& scriptsFolder, const std::string& oldName,
                                          const std::string& newName);

}  // namespace namespace_ScriptEditor
