// Writes the editor's starting scripts into the program folder's Data:
//   qirth2_starting_scripts <Commands.mla> <Data folder>
#include <cstdio>

#include "script/command_catalogue.h"
#include "script/starting_scripts.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <Commands.mla> <Data folder>\n", argv[0]);
        return 2;
    }
    namespace_ScriptEditor::cCommandCatalogue catalogue;
    if (!namespace_ScriptEditor::readCommandDefinitions(catalogue, argv[1])) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    if (!namespace_ScriptEditor::writeStartingScripts(catalogue, argv[2])) {
        std::fprintf(stderr, "%s: cannot write the starting scripts into %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
