// Fuzz harness of the weapon list reader (.wml, also a saved game's
// SaveWeapon.wml). A failed read must leave the table loaded before as it
// was; a successful read, written back and read again, must write the same
// bytes once more. (The input itself need not come back byte for byte: older
// section versions, unknown markers and sections in any order are read but
// written in the newest form.) The saved-game reader must leave the module
// table as it was when the file cannot be read.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_support.h"
#include "rules/weapon_table.h"

namespace {

cWeapon knownWeapon()
{
    cWeapon w;
    w.setName("Known Blade");
    w.setType("Longsword");
    w.setCategory("One-handed weapon");
    w.setDamageDiceOrMaxDex(1);
    w.setDieSizeOrArmourBonus(8);
    w.getEffects().push_back(cItemEffect("Weapon enchantment", "+1 Enhancement", "Enhancement", 1));
    return w;
}

bool holdsOnlyTheKnownWeapon(cWeaponTable& table)
{
    return table.getCount() == 1 && table.getWeapon(0).equals(knownWeapon(), false) &&
           !table.getWeapon(0).isCreatedInPlay() && table.findByName("Known Blade") == &table.getWeapon(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = fuzz::processPath("weapon-list-fuzz", ".wml");
    const std::string first = fuzz::processPath("weapon-list-fuzz", "_1.wml");
    const std::string second = fuzz::processPath("weapon-list-fuzz", "_2.wml");
    {
        std::ofstream out(input, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    cWeaponTable table;
    table.getRecords().push_back(knownWeapon());
    table.rebuildIndex();
    if (!table.read(input))
    {
        if (!holdsOnlyTheKnownWeapon(table))
            __builtin_trap();
        cWeaponTable module;
        module.getRecords().push_back(knownWeapon());
        module.rebuildIndex();
        if (module.readSaveWeapons(input, nullptr) || !holdsOnlyTheKnownWeapon(module))
            __builtin_trap();
    }
    else
    {
        cWeaponTable again;
        if (!table.write(first, true) || !again.read(first) || !again.write(second, true))
            __builtin_trap();
        if (again.getCount() != table.getCount() || fuzz::fileBytes(first) != fuzz::fileBytes(second))
            __builtin_trap();
        // The saved-game reader appends every weapon as made in play; only
        // the module's own weapon (unless a saved one replaced it) is not.
        cWeaponTable module;
        module.getRecords().push_back(knownWeapon());
        if (!module.readSaveWeapons(input, nullptr))
            __builtin_trap();
        std::int32_t fromTheModule = 0;
        for (const cWeapon& w : module.getRecords())
            fromTheModule += w.isCreatedInPlay() ? 0 : 1;
        if (fromTheModule > 1 || (table.getCount() > 0 && module.getCount() == fromTheModule))
            __builtin_trap();
    }
    std::remove(input.c_str());
    std::remove(first.c_str());
    std::remove(second.c_str());
    return 0;
}
