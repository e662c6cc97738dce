// Builds the base spell list file from its text table:
//   qirth2_make_base_spells <table.tsv> <BaseSpells.sml>
// Fails (exit 1) on any fault of the table, naming the row and field.
#include <cstdio>
#include <string>

#include "rules/spell_list.h"
#include "rules/spell_table_text.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <table.tsv> <BaseSpells.sml>\n", argv[0]);
        return 1;
    }
    cSpellList list;
    std::string error;
    if (!readSpellTable(argv[1], list, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!writeSpellFile(list, argv[2])) {
        std::fprintf(stderr, "%s: could not be written\n", argv[2]);
        return 1;
    }
    return 0;
}
