// Fuzz harness of the command catalogue reader (".mla").
// A failed read leaves the catalogue as it was. A successful read is written
// back with the catalogue writer, read again to the same catalogue, and
// written again to the same bytes. (The input's own bytes need not come back:
// the writer lays the blocks out its own way, comments and blocks after an
// empty name are dropped, and numbers are written in their plain form.)
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "script/command_catalogue.h"

namespace {

namespace_ScriptEditor::cCommandCatalogue loadedBefore()
{
    namespace_ScriptEditor::cEntryDefinition entry;
    entry.setKind(namespace_ScriptEditor::kEntryText);
    namespace_ScriptEditor::cCommandDefinition def;
    def.setName("Comment");
    def.setTemplate("// ~");
    def.setEntryDefinitions({entry});
    return {def};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string input = fuzz::processPath("catalogue-fuzz", ".mla");
    static const std::string first = fuzz::processPath("catalogue-fuzz", "-1.mla");
    static const std::string second = fuzz::processPath("catalogue-fuzz", "-2.mla");
    if (!fuzz::writeInput(input, data, size)) return 0;

    const namespace_ScriptEditor::cCommandCatalogue before = loadedBefore();
    namespace_ScriptEditor::cCommandCatalogue catalogue = before;
    if (!namespace_ScriptEditor::readCommandDefinitions(catalogue, input)) {
        if (catalogue != before) __builtin_trap();
        return 0;
    }
    // Every command of a read catalogue can start a new line.
    for (const auto& def : catalogue) {
        namespace_ScriptEditor::cScriptLine line;
        if (!namespace_ScriptEditor::newLineForCommand(catalogue, def.getName(), line)) __builtin_trap();
        const auto* first = namespace_ScriptEditor::findCommandDefinition(catalogue, def.getName());
        if (line.getEntryCount() != first->getEntryCount()) __builtin_trap();
    }
    if (!namespace_ScriptEditor::writeCommandDefinitions(catalogue, first)) __builtin_trap();
    namespace_ScriptEditor::cCommandCatalogue again;
    if (!namespace_ScriptEditor::readCommandDefinitions(again, first) || again != catalogue) __builtin_trap();
    if (!namespace_ScriptEditor::writeCommandDefinitions(again, second) || fuzz::fileBytes(first) != fuzz::fileBytes(second))
        __builtin_trap();
    return 0;
}
