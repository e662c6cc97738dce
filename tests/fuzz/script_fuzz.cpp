// Fuzz harness of the script file reader (".mls").
// A failed read leaves the loaded script as it was. A successful read,
// written back and read again, gives the same script, and writing that one
// gives the same bytes. (The input's own bytes need not come back: markers
// the reader passes over, a lines section that a later one replaces, bytes
// after the end marker and text after a zero byte in a name are not kept.)
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "script/script.h"

namespace {

namespace_ScriptEditor::cScript loadedBefore()
{
    namespace_ScriptEditor::cScriptLine line;
    line.setCommand("Comment");
    line.setEntryCount(2);
    line.entryAt(0)->setType(namespace_ScriptEditor::kEntryText);
    line.entryAt(0)->setText("kept");
    line.entryAt(1)->setType(namespace_ScriptEditor::kEntryMapPositionX);
    line.entryAt(1)->setLength(3);
    namespace_ScriptEditor::cScript script;
    script.appendLine(line);
    return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string input = fuzz::processPath("script-fuzz", ".mls");
    static const std::string first = fuzz::processPath("script-fuzz", "-1.mls");
    static const std::string second = fuzz::processPath("script-fuzz", "-2.mls");
    if (!fuzz::writeInput(input, data, size)) return 0;

    const namespace_ScriptEditor::cScript before = loadedBefore();
    namespace_ScriptEditor::cScript script = before;
    if (!script.load(input)) {
        if (script != before) __builtin_trap();
        return 0;
    }
    if (!script.save(first)) __builtin_trap();
    namespace_ScriptEditor::cScript again;
    if (!again.load(first) || again != script) __builtin_trap();
    if (!again.save(second) || fuzz::fileBytes(first) != fuzz::fileBytes(second)) __builtin_trap();
    return 0;
}
