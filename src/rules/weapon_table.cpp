#include "rules/weapon_table.h"

#include <cstdio>

#include "base/binary_file.h"
#include "rules/item_table.h"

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

bool writeWeapon(FILE* f, const cWeapon& w)
{
    bool ok = writeString("BASIC DATA VERSION 4", f);
    ok = writeString(w.getName(), f) && ok;
    ok = writeString(w.getDescription(), f) && ok;
    ok = writeString(w.getType(), f) && ok;
    ok = writeInt32(w.getPrice(), f) && ok;
    ok = writeFloat(w.getWeight(), f) && ok;
    ok = writeByte(w.isQuestItem() ? 1 : 0, f) && ok;
    ok = writeString(w.getSlot(), f) && ok;
    ok = writeString(w.getMaterial(), f) && ok;
    ok = writeString(w.getCategory(), f) && ok;
    ok = writeString(w.getGroup(), f) && ok;
    ok = writeByte(w.getRangeIncrement(), f) && ok;
    ok = writeString(w.getStoredSpell(), f) && ok;
    ok = writeByte(w.getCharges(), f) && ok;
    ok = writeString(w.getDamageType(), f) && ok;
    ok = writeByte(w.getDieSizeOrArmourBonus(), f) && ok;
    ok = writeByte(w.getDamageDiceOrMaxDex(), f) && ok;
    ok = writeByte(w.getCritMinOrCheckPenalty(), f) && ok;
    ok = writeByte(w.getCritMultiplierOrSpellFailure(), f) && ok;
    ok = writeString(w.getIconPath(), f) && ok;
    ok = writeString(w.getScriptOnUse(), f) && ok;
    ok = writeString(w.getScriptOnPickUp(), f) && ok;
    ok = writeString(w.getBaseWeaponName(), f) && ok;
    ok = writeString(w.getSprite1(), f) && ok;
    ok = writeString(w.getSprite2(), f) && ok;
    ok = writeString("WEAPON EFFECTS VERSION 1", f) && ok;
    ok = writeItemEffects(f, w.getEffects()) && ok;
    return writeString("WEAPON DATA END", f) && ok;
}

}  // namespace

void cWeaponTable::makeNameUnique(std::int32_t i, cItemTable* items, bool rebuild)
{
    cNamedRecordTable<cWeapon>::makeNameUnique(i, items, rebuild);
}

void cWeaponTable::appendUnique(cWeapon& weapon, std::string* finalName, bool rebuild, cItemTable* items)
{
    records.push_back(weapon);
    makeNameUnique(getCount() - 1, items, rebuild);
    weapon.setName(records.back().getName());
    if (finalName != nullptr)
        *finalName = weapon.getName();
}

bool cWeaponTable::containsEqualWeapon(const cWeapon& weapon, bool ignorePictures) const
{
    for (const cWeapon& own : records)
        if (weapon.equals(own, ignorePictures))
            return true;
    return false;
}

bool cWeaponTable::isShieldByName(const std::string& name)
{
    const cWeapon* w = findByName(name);
    return w != nullptr && w->isShield();
}

bool cWeaponTable::isWeaponByName(const std::string& name)
{
    const cWeapon* w = findByName(name);
    return w != nullptr && w->isWeapon();
}

bool cWeaponTable::isTwoHandedByName(const std::string& name)
{
    const cWeapon* w = findByName(name);
    return w != nullptr && w->getCategory() == "Two-handed weapon";
}

bool cWeaponTable::isFinesseWeaponByName(const std::string& name)
{
    const cWeapon* w = findByName(name);
    return w != nullptr && w->isFinesse();
}

bool cWeaponTable::isSwordByName(const std::string& name)
{
    const cWeapon* w = findByName(name);
    return w != nullptr && (w->getGroup() == "One-handed swords" || w->getGroup() == "Two-handed swords");
}

bool cWeaponTable::groupsDiffer(const std::string& first, const std::string& second)
{
    const cWeapon* a = findByName(first);
    const cWeapon* b = findByName(second);
    return a != nullptr && b != nullptr && a->getGroup() != b->getGroup();
}

void cWeaponTable::assignMissingSprites(const cRulesData& rules)
{
    for (cWeapon& w : records)
        if (w.getSprite1().empty() && w.getSprite2().empty())
            w.assignDefaultSprites(rules);
}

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

bool cWeaponTable::write(const std::string& path, bool writeAll) const
{
    return writeFileReplacing(path, [this, writeAll](FILE* f) {
        std::int32_t count = 0;
        for (const cWeapon& w : records)
            if (writeAll || !w.isCreatedInPlay())
                ++count;
        bool ok = writeInt32(count, f);
        for (const cWeapon& w : records)
            if (writeAll || !w.isCreatedInPlay())
                ok = writeWeapon(f, w) && ok;
        return ok;
    });
}

bool cWeaponTable::writeSaveWeapons(const std::string& path)
{
    cWeaponTable madeInPlay;
    for (cWeapon& w : records)
        if (w.isCreatedInPlay())
            madeInPlay.appendUnique(w, nullptr, false, nullptr);
    return madeInPlay.write(path, true);
}

bool cWeaponTable::readSaveWeapons(const std::string& path, const cRulesData* rules)
{
    cWeaponTable saved;
    if (!saved.read(path))
        return false;
    if (rules != nullptr)
        saved.assignMissingSprites(*rules);
    for (cWeapon& w : saved.getRecords())
    {
        const std::string name = w.getName();
        w.setCreatedInPlay(true);
        std::string finalName;
        appendUnique(w, &finalName, false, nullptr);
        if (finalName != name)
        {
            // A weapon of the module bore the name: the saved one replaces it.
            for (std::size_t i = 0; i + 1 < records.size(); ++i)
                if (records[i].getName() == name)
                {
                    records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            records.back().setName(name);
        }
    }
    rebuildIndex();
    return true;
}
