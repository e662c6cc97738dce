#include "script/script_renames.h"

#include <cstdio>

#include "base/binary_file.h"
#include "base/text_helpers.h"
#include "script/script_names.h"

namespace namespace_ScriptEditor {

namespace {

// The pieces between "," joined again with each piece equal to the old name
// replaced; two "," in a row give an empty piece, a "," at the end none.
std::string renameInList(const std::string& text, const std::string& oldName, const std::string& newName)
{
    std::vector<std::string> pieces;
    splitString(text, pieces, ',');
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out += ',';
        out += pieces[i] == oldName ? newName : pieces[i];
    }
    return out;
}

bool setIfDifferent(cScriptEntry& entry, const std::string& text)
{
    if (text == entry.getText()) return false;
    entry.setText(text);
    return true;
}

// Calls rename(entry, kind from the catalogue, command) for every entry
// position that both the line and its definition have.
template <class Rename>
bool renameEntries(const cCommandCatalogue& catalogue, cScript& script, Rename rename)
{
    bool changed = false;
    for (int32_t i = 0; i < script.getLineCount(); ++i) {
        cScriptLine& line = *script.lineAt(i);
        const cCommandDefinition* def = findCommandDefinition(catalogue, line.getCommand());
        if (!def) continue;
        for (int32_t k = 0; k < line.getEntryCount() && k < def->getEntryCount(); ++k)
            changed = rename(*line.entryAt(k), def->getEntryDefinition(k).getKind(), line.getCommand()) || changed;
    }
    return changed;
}

}  // namespace

bool renameQuestInScript(const cCommandCatalogue& catalogue, cScript& script, const std::string& oldName,
                         const std::string& newName)
{
    return renameEntries(catalogue, script, [&](cScriptEntry& e, int32_t kind, const std::string& command) {
        const bool quest = kind == kEntryQuestName || (kind == kEntryText && command == "Create quest");
        return quest && e.getText() == oldName && setIfDifferent(e, newName);
    });
}

bool renameItemInScript(const cCommandCatalogue& catalogue, cScript& script, const std::string& oldName,
                        const std::string& newName)
{
    return renameEntries(catalogue, script, [&](cScriptEntry& e, int32_t kind, const std::string&) {
        if ((kind != kEntryItemName && kind != kEntryItemList) || e.getText().empty()) return false;
        return setIfDifferent(e, renameInList(e.getText(), oldName, newName));
    });
}

bool renameVariableInScript(const cCommandCatalogue& catalogue, cScript& script, const std::string& oldName,
                            const std::string& newName)
{
    const std::string oldToken = "{" + oldName + "}";
    const std::string newToken = "{" + newName + "}";
    return renameEntries(catalogue, script, [&](cScriptEntry& e, int32_t kind, const std::string&) {
        if (e.getText().empty()) return false;
        if (kind == kEntryVariableName || kind == kEntryVariableList)
            return setIfDifferent(e, renameInList(e.getText(), oldName, newName));
        if (kind == kEntryText || kind == kEntryInt || kind == kEntryFloat)
            return setIfDifferent(e, replaceInString(e.getText(), oldToken, newToken, false));
        return false;
    });
}

bool renameInScript(eScriptNameKind kind, const cCommandCatalogue& catalogue, cScript& script,
                    const std::string& oldName, const std::string& newName)
{
    switch (kind) {
    case eScriptNameKind::Quest: return renameQuestInScript(catalogue, script, oldName, newName);
    case eScriptNameKind::Item: return renameItemInScript(catalogue, script, oldName, newName);
    case eScriptNameKind::Variable: return renameVariableInScript(catalogue, script, oldName, newName);
    }
    return false;
}

cScriptRenameReport renameInScriptFiles(eScriptNameKind kind, const cCommandCatalogue& catalogue,
                                        const std::vector<std::string>& paths, const std::string& oldName,
                                        const std::string& newName)
{
    cScriptRenameReport report;
    std::vector<std::string> changed;
    for (const std::string& path : paths) {
        cScript script;
        if (!script.load(path)) {
            report.unreadableFiles.push_back(path);
            continue;
        }
        if (!renameInScript(kind, catalogue, script, oldName, newName)) continue;
        if (!writeCompleteFile(path + ".tmp", [&script](FILE* f) { return script.write(f); })) {
            report.failedFiles.push_back(path);
            break;
        }
        changed.push_back(path);
    }
    if (!report.failedFiles.empty()) {
        for (const std::string& path : changed)
            std::remove((path + ".tmp").c_str());
        return report;
    }
    for (const std::string& path : changed) {
        if (std::rename((path + ".tmp").c_str(), path.c_str()) == 0) {
            report.changedFiles.push_back(path);
        } else {
            std::remove((path + ".tmp").c_str());
            report.failedFiles.push_back(path);
        }
    }
    return report;
}

cScriptRenameReport renameInModuleScripts(eScriptNameKind kind, const cCommandCatalogue& catalogue,
                                          const std::string& scriptsFolder, const std::string& oldName,
                                          const std::string& newName)
{
    std::vector<std::string> paths;
    for (const std::string& file : listModuleScripts(scriptsFolder))
        paths.push_back(scriptsFolder + "/" + file);
    return renameInScriptFiles(kind, catalogue, paths, oldName, newName);
}

}  // namespace namespace_ScriptEditor
