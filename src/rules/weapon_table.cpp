#include "rules/weapon_table.h"

#include <cstdio>

#include "app/binary_file.h"

namespace {

// Smallest encodings, used to bound counts read from a file by what remains:
// a record is at least its end marker, an effect four empty fields.
const long kMinRecordBytes = 4 + 1;
const long kMinEffectBytes = 3 * (4 + 1) + 4;

long bytesLeft(FILE* f)
{
    const long here = std::ftell(f);
    if (here < 0 || std::fseek(f, 0, SEEK_END) != 0)
        return 0;
    const long end = std::ftell(f);
    std::fseek(f, here, SEEK_SET);
    return end > here ? end - here : 0;
}

bool readEffects(FILE* f, std::vector<cItemEffect>& effects, bool* ok)
{
    const std::int32_t n = readInt32(f, ok);
    if (n < 0 || n > bytesLeft(f) / kMinEffectBytes)
        return false;
    effects.assign(static_cast<std::size_t>(n), cItemEffect());
    for (cItemEffect& e : effects)
    {
        e.setKind(readString(f, ok));
        e.setData(readString(f, ok));
        e.setBonusType(readString(f, ok));
        e.setAmount(readInt32(f, ok));
    }
    return true;
}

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

void cWeaponTable::rebuildIndex()
{
    nameIndex.clear();
    for (std::size_t i = 0; i < records.size(); ++i)
        nameIndex.emplace(records[i].getName(), static_cast<std::int32_t>(i));
}

std::int32_t cWeaponTable::lookUp(const std::string& name)
{
    if (records.empty() || name.empty())
        return -1;
    auto it = nameIndex.find(name);
    if (it == nameIndex.end())
    {
        if (nameIndex.size() == records.size())
            return -1;
        rebuildIndex();
        it = nameIndex.find(name);
        if (it == nameIndex.end())
            return -1;
    }
    // A stale index may point past records that were erased since.
    if (it->second < 0 || static_cast<std::size_t>(it->second) >= records.size())
    {
        rebuildIndex();
        it = nameIndex.find(name);
        if (it == nameIndex.end())
            return -1;
    }
    return it->second;
}

cWeapon* cWeaponTable::findByName(const std::string& name)
{
    const std::int32_t i = lookUp(name);
    return i < 0 ? nullptr : &records[static_cast<std::size_t>(i)];
}

cFlaggedInt cWeaponTable::findIndex(const std::string& name)
{
    const std::int32_t i = lookUp(name);
    return i < 0 ? cFlaggedInt() : cFlaggedInt(true, i);
}

bool cWeaponTable::read(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return false;
    bool ok = true;
    std::vector<cWeapon> loaded;
    const std::int32_t count = readInt32(f, &ok);
    if (!ok || count < 0 || count > bytesLeft(f) / kMinRecordBytes)
        ok = false;
    else
        loaded.resize(static_cast<std::size_t>(count));
    for (std::size_t r = 0; ok && r < loaded.size(); ++r)
    {
        cWeapon& w = loaded[r];
        for (;;)
        {
            const std::string marker = readString(f, &ok);
            if (!ok || marker.empty() || marker == "WEAPON DATA END")
                break;
            if (marker == "BASIC DATA VERSION 4")
                readBasicData(f, w, 4, &ok);
            else if (marker == "BASIC DATA VERSION 3")
                readBasicData(f, w, 3, &ok);
            else if (marker == "BASIC DATA VERSION 2")
                readBasicData(f, w, 2, &ok);
            else if (marker == "BASIC DATA VERSION 1")
                readBasicData(f, w, 1, &ok);
            else if (marker == "WEAPON EFFECTS VERSION 1")
                ok = readEffects(f, w.getEffects(), &ok) && ok;
            // Any other marker is passed over by itself.
        }
    }
    std::fclose(f);
    if (!ok)
        return false;
    records.swap(loaded);
    if (!records.empty())
        rebuildIndex();
    return true;
}
