#include "script/script_search.h"

#include "base/text_helpers.h"
#include "script/script.h"

bool scriptFileContainsText(const std::string& path, const std::string& loweredText)
{
    namespace_ScriptEditor::cScript script;
    if (!script.load(path))
        return false;
    for (int32_t i = 0; i < script.getLineCount(); ++i) {
        const namespace_ScriptEditor::cScriptLine& line = script.getLine(i);
        if (stringContains(toLowerCopy(line.getCommand()), loweredText))
            return true;
        for (int32_t k = 0; k < line.getEntryCount(); ++k) {
            const namespace_ScriptEditor::cScriptEntry& e = line.getEntry(k);
            if (stringContains(underscoresToSpaces(toLowerCopy(e.getText())), loweredText) ||
                stringContains(std::to_string(e.getLength()), loweredText))
                return true;
        }
    }
    return false;
}
