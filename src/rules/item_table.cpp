#include "rules/item_table.h"

#include <cstdio>

#include "base/binary_file.h"
#include "rules/weapon_table.h"

namespace {

// The basic data of version 1 (no pick-up script) or 2.
void readBasicData(FILE* f, cItem& item, int version, bool* ok)
{
    item.setName(readString(f, ok));
    item.setDescription(readString(f, ok));
    item.setKind(readString(f, ok));
    item.setCodeOrCharges(readString(f, ok));
    item.setPrice(readInt32(f, ok));
    item.setWeight(readFloat(f, ok));
    item.setQuestItem(readUnsignedByte(f, ok) != 0);
    item.setSlot(readString(f, ok));
    item.setIconPath(readString(f, ok));
    item.setScriptOnUse(readString(f, ok));
    if (version >= 2)
        item.setScriptOnPickUp(readString(f, ok));
}

bool writeItem(FILE* f, const cItem& item)
{
    bool ok = writeString("BASIC DATA VERSION 2", f);
    ok = writeString(item.getName(), f) && ok;
    ok = writeString(item.getDescription(), f) && ok;
    ok = writeString(item.getKind(), f) && ok;
    ok = writeString(item.getCodeOrCharges(), f) && ok;
    ok = writeInt32(item.getPrice(), f) && ok;
    ok = writeFloat(item.getWeight(), f) && ok;
    ok = writeByte(item.isQuestItem() ? 1 : 0, f) && ok;
    ok = writeString(item.getSlot(), f) && ok;
    ok = writeString(item.getIconPath(), f) && ok;
    ok = writeString(item.getScriptOnUse(), f) && ok;
    ok = writeString(item.getScriptOnPickUp(), f) && ok;
    ok = writeString("ITEM EFFECTS VERSION 1", f) && ok;
    ok = writeItemEffects(f, item.getEffects()) && ok;
    return writeString("ITEM DATA END", f) && ok;
}

}  // namespace

void cItemTable::makeNameUnique(std::int32_t i, cWeaponTable* weapons, bool rebuild)
{
    cNamedRecordTable<cItem>::makeNameUnique(i, weapons, rebuild);
}

void cItemTable::appendUnique(const cItem& item, bool rebuild)
{
    records.push_back(item);
    cNamedRecordTable<cItem>::makeNameUnique(getCount() - 1, static_cast<cItemTable*>(nullptr), rebuild);
}

bool cItemTable::containsEqualItem(const cItem& item) const
{
    for (const cItem& own : records)
        if (own.equals(item))
            return true;
    return false;
}

bool cItemTable::read(const std::string& path)
{
    return readListFile(path, "ITEM DATA END", [](FILE* f, cItem& item, const std::string& marker, bool* ok) {
        if (marker == "BASIC DATA VERSION 2")
            readBasicData(f, item, 2, ok);
        else if (marker == "BASIC DATA VERSION 1")
            readBasicData(f, item, 1, ok);
        else if (marker == "ITEM EFFECTS VERSION 1")
            readItemEffects(f, item.getEffects(), ok);
        // Any other marker is passed over by itself.
    });
}

bool cItemTable::write(const std::string& path) const
{
    return writeFileReplacing(path, [this](FILE* f) {
        bool ok = writeInt32(getCount(), f);
        for (const cItem& item : records)
            ok = writeItem(f, item) && ok;
        return ok;
    });
}
