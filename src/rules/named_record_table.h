#pragma once
// A table of records kept in order, with an index from name to position, and
// the reading of a record list file into it. The item and weapon tables are
// such tables; a record needs only getName().
//
// A record list file holds a 32-bit count, then per record a run of sections,
// each led by a marker text, closed by the table's end marker (or an empty
// marker). The table says what each marker reads.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "base/binary_file.h"
#include "base/flagged_int.h"
#include "rules/item_effect.h"

// An effect list section: a count, then per effect kind, data, bonus type and
// amount. The count is bounded by what remains of the file; a bad count or a
// short read clears *ok.
void readItemEffects(FILE* f, std::vector<cItemEffect>& effects, bool* ok);

template <class Record>
class cNamedRecordTable
{
public:
    std::int32_t getCount() const { return static_cast<std::int32_t>(records.size()); }
    std::vector<Record>& getRecords() { return records; }
    const std::vector<Record>& getRecords() const { return records; }

    // Enters every name with the position of its first record.
    void rebuildIndex()
    {
        nameIndex.clear();
        for (std::size_t i = 0; i < records.size(); ++i)
            nameIndex.emplace(records[i].getName(), static_cast<std::int32_t>(i));
    }
    // The record of that name, or null (always for an empty name or table).
    // The index is a cache: a miss while it holds fewer names than there are
    // records rebuilds it and looks again.
    Record* findByName(const std::string& name)
    {
        const std::int32_t i = lookUp(name);
        return i < 0 ? nullptr : &records[static_cast<std::size_t>(i)];
    }
    cFlaggedInt findIndex(const std::string& name)
    {
        const std::int32_t i = lookUp(name);
        return i < 0 ? cFlaggedInt() : cFlaggedInt(true, i);
    }

protected:
    cNamedRecordTable() = default;

    // Replaces the records with those of a record list file and rebuilds the
    // index. readSection(f, record, marker, &ok) reads the section a marker
    // leads; it passes over markers it does not know. Returns false, keeping
    // the records held before, when the file cannot be opened or is truncated
    // or damaged.
    template <class ReadSection>
    bool readListFile(const std::string& path, const std::string& endMarker, ReadSection readSection)
    {
        FILE* f = std::fopen(path.c_str(), "rb");
        if (f == nullptr)
            return false;
        // A record is at least its end marker.
        const long minRecordBytes = 4 + 1;
        bool ok = true;
        std::vector<Record> loaded;
        const std::int32_t count = readInt32(f, &ok);
        if (!ok || count < 0 || count > bytesRemaining(f) / minRecordBytes)
            ok = false;
        else
            loaded.resize(static_cast<std::size_t>(count));
        for (std::size_t r = 0; ok && r < loaded.size(); ++r)
        {
            Record& record = loaded[r];
            for (;;)
            {
                const std::string marker = readString(f, &ok);
                if (!ok || marker.empty() || marker == endMarker)
                    break;
                readSection(f, record, marker, &ok);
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

    std::map<std::string, std::int32_t> nameIndex;
    std::vector<Record> records;

private:
    std::int32_t lookUp(const std::string& name)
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
};
