// Fuzz harness for the spell list reader (.sml).
//
// A failed read must leave the list as it was; a successful read, written
// back with the writer and read again, must give the same bytes. The first
// write is not compared with the input: the writer keeps only the newest
// section versions, drops unknown sections and normalises effect descriptors
// and the components of psionic powers, so only the second round is exact.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "fuzz_support.h"
#include "rules/spell_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = fuzz::processPath("spell-list-fuzz", ".sml");
    const std::string first = fuzz::processPath("spell-list-fuzz", "_1.sml");
    const std::string second = fuzz::processPath("spell-list-fuzz", "_2.sml");
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    // A list loaded before, which a failed read must keep.
    cSpellList list;
    cSpell kept;
    kept.setName("Kept Before");
    list.getSpells().push_back(kept);
    list.rebuildIndexes();

    if (!readSpellFile(list, input)) {
        if (list.getCount() != 1 || list.getSpells()[0].getFullName() != "Kept Before" ||
            !findSpellByName(list, "Kept Before"))
            __builtin_trap();
    } else {
        if (!writeSpellFile(list, first)) __builtin_trap();
        cSpellList again;
        if (!readSpellFile(again, first)) __builtin_trap();
        if (again.getCount() != list.getCount()) __builtin_trap();
        if (!writeSpellFile(again, second)) __builtin_trap();
        if (fuzz::fileBytes(first) != fuzz::fileBytes(second)) __builtin_trap();
    }
    std::remove(input.c_str());
    std::remove(first.c_str());
    std::remove(second.c_str());
    return 0;
}
