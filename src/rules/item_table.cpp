#include "rules/item_table.h"

#include <cstdio>

#include "app/binary_file.h"

namespace {

// Smallest encodings, used to bound counts read from a file by what remains:
// a record is at least its end marker, an effect three empty texts and a number.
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
    if (!*ok || n < 0 || n > bytesLeft(f) / kMinEffectBytes)
        return false;
    effects.assign(static_cast<std::size_t>(n), cItemEffect());
    for (cItemEffect& e : effects)
    {
        e.setKind(readString(f, ok));
        e.setData(readString(f, ok));
        e.setBonusType(readString(f, ok));
        e.setAmount(readInt32(f, ok));
    }
    return *ok;
}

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
    ok = writeInt32(item.getEffectCount(), f) && ok;
    for (const cItemEffect& e : item.getEffects())
    {
        ok = writeString(e.getKind(), f) && ok;
        ok = writeString(e.getData(), f) && ok;
        ok = writeString(e.getBonusType(), f) && ok;
        ok = writeInt32(e.getAmount(), f) && ok;
    }
    return writeString("ITEM DATA END", f) && ok;
}

}  // namespace

void cItemTable::rebuildIndex()
{
    nameIndex.clear();
    for (std::size_t i = 0; i < records.size(); ++i)
        nameIndex.emplace(records[i].getName(), static_cast<std::int32_t>(i));
}

void cItemTable::clear()
{
    records.clear();
    nameIndex.clear();
}

std::int32_t cItemTable::lookUp(const std::string& name)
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

cItem* cItemTable::findByName(const std::string& name)
{
    const std::int32_t i = lookUp(name);
    return i < 0 ? nullptr : &records[static_cast<std::size_t>(i)];
}

cFlaggedInt cItemTable::findIndex(const std::string& name)
{
    const std::int32_t i = lookUp(name);
    return i < 0 ? cFlaggedInt() : cFlaggedInt(true, i);
}

bool cItemTable::read(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return false;
    bool ok = true;
    std::vector<cItem> loaded;
    const std::int32_t count = readInt32(f, &ok);
    if (!ok || count < 0 || count > bytesLeft(f) / kMinRecordBytes)
        ok = false;
    else
        loaded.resize(static_cast<std::size_t>(count));
    for (std::size_t r = 0; ok && r < loaded.size(); ++r)
    {
        cItem& item = loaded[r];
        for (;;)
        {
            const std::string marker = readString(f, &ok);
            if (!ok || marker.empty() || marker == "ITEM DATA END")
                break;
            if (marker == "BASIC DATA VERSION 2")
                readBasicData(f, item, 2, &ok);
            else if (marker == "BASIC DATA VERSION 1")
                readBasicData(f, item, 1, &ok);
            else if (marker == "ITEM EFFECTS VERSION 1")
                ok = readEffects(f, item.getEffects(), &ok);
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

bool cItemTable::write(const std::string& path) const
{
    return writeFileReplacing(path, [this](FILE* f) {
        bool ok = writeInt32(getCount(), f);
        for (const cItem& item : records)
            ok = writeItem(f, item) && ok;
        return ok;
    });
}
