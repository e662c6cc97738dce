#include "rules/weapon_table.h"

#include <cstdio>

#include "base/binary_file.h"

namespace {

// The basic data of a given version (1 to 4).
void readBasicData(FILE* f, cWeapon& w, int version, bool* ok)
{
    w.setName(readString(f, ok));
    w.setDescription(readString(f, ok));
    w.setType(readString(f, ok));
    w.setPrice(readInt32(f, ok));
    w.setWeight(readFloat(f, ok));
    w.setQuestItem(readUnsignedByte(f, ok) != 0);
    w.setSlot(readString(f, ok));
    w.setMaterial(readString(f, ok));
    w.setCategory(readString(f, ok));
    w.setGroup(readString(f, ok));
    w.setRangeIncrement(readByte(f, ok));
    w.setStoredSpell(readString(f, ok));
    w.setCharges(readByte(f, ok));
    w.setDamageType(readString(f, ok));
    // The first two combat numbers are stored swapped.
    w.setDieSizeOrArmourBonus(readByte(f, ok));
    w.setDamageDiceOrMaxDex(readByte(f, ok));
    w.setCritMinOrCheckPenalty(readByte(f, ok));
    w.setCritMultiplierOrSpellFailure(readByte(f, ok));
    w.setIconPath(readString(f, ok));
    w.setScriptOnUse(readString(f, ok));
    if (version >= 2)
        w.setScriptOnPickUp(readString(f, ok));
    if (version >= 3)
        w.setBaseWeaponName(readString(f, ok));
    if (version >= 4)
    {
        w.setSprite1(readString(f, ok));
        w.setSprite2(readString(f, ok));
    }
}

}  // namespace

bool cWeaponTable::read(const std::string& path)
{
    return readListFile(path, "WEAPON DATA END", [](FILE* f, cWeapon& w, const std::string& marker, bool* ok) {
        if (marker == "BASIC DATA VERSION 4")
            readBasicData(f, w, 4, ok);
        else if (marker == "BASIC DATA VERSION 3")
            readBasicData(f, w, 3, ok);
        else if (marker == "BASIC DATA VERSION 2")
            readBasicData(f, w, 2, ok);
        else if (marker == "BASIC DATA VERSION 1")
            readBasicData(f, w, 1, ok);
        else if (marker == "WEAPON EFFECTS VERSION 1")
            readItemEffects(f, w.getEffects(), ok);
        // Any other marker is passed over by itself.
    });
}
