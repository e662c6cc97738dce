#pragma once
// A table of records kept in order, with an index from name to position, and
// the reading of a record list file into it. The item and weapon tables are
// such tables; a record needs getName() and setName().
//
// A record list file holds a 32-bit count, then per record a run of sections,
// each led by a marker text, closed by the table's end marker (or an empty
// marker). The table says what each marker reads.
#include <cstdint>
#include <cstdio>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "base/binary_file.h"
#include "base/flagged_int.h"
#include "rules/item_effect.h"

// An effect list section: a count, then per effect kind, data, bonus type and
// amount. The entries replace those held. The count is bounded by what
// remains of the file; a bad count or a short read clears *ok.
void readItemEffects(FILE* f, std::vector<cItemEffect>& effects, bool* ok);
// Writes an effect list section's count and entries; false when a write failed.
bool writeItemEffects(FILE* f, const std::vector<cItemEffect>& effects);

// name followed by "_" and the counter, padded with zeros to four digits.
std::string numberedName(const std::string& name, std::int32_t counter);

template <class Record>
class cNamedRecordTable
{
public:
    std::int32_t getCount() const { return static_cast<std::int32_t>(records.size()); }
    std::vector<Record>& getRecords() { return records; }
    const std::vector<Record>& getRecords() const { return records; }

    // Destroys every record and empties the index.
    void clear()
    {
        records.clear();
        nameIndex.clear();
    }

    // Enters every name with the position of its first record.
    void rebuildIndex()
    {
        nameIndex.clear();
        for (std::size_t i = 0; i < records.size(); ++i)
            nameIndex.emplace(records[i].getName(), static_cast<std::int32_t>(i));
    }
    // The record of that name, or null (always for an empty name or table).
    // The index is a cache: a miss while it holds fewer or more names than
    // there are records rebuilds it and looks again, and an entry that no
    // longer names the record at its position (records were erased, moved or
    // renamed since) is never answered.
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
    // Whether a record at another position than `position` bears the name.
    bool isNameTaken(const std::string& name, std::int32_t position) const
    {
        for (std::size_t i = 0; i < records.size(); ++i)
            if (static_cast<std::int32_t>(i) != position && records[i].getName() == name)
                return true;
        return false;
    }
    // Gives the record at `position` a name without commas that no other
    // record of this table and none of `other` (when given) bears: an earlier
    // "_" suffix of four characters is replaced by "_0002", "_0003" and so on.
    template <class OtherTable>
    void makeNameUnique(std::int32_t position, OtherTable* other, bool rebuild)
    {
        Record& record = records[static_cast<std::size_t>(position)];
        std::string name = record.getName();
        std::string withoutCommas;
        for (char c : name)
            if (c != ',')
                withoutCommas += c;
        name = withoutCommas;
        record.setName(name);
        auto collides = [&](const std::string& candidate) {
            return isNameTaken(candidate, position) || (other != nullptr && other->findByName(candidate) != nullptr);
        };
        if (collides(name))
        {
            if (name.size() >= 6 && name[name.size() - 5] == '_')
                name.resize(name.size() - 5);
            std::int32_t counter = 2;
            while (collides(numberedName(name, counter)))
                ++counter;
            record.setName(numberedName(name, counter));
        }
        if (rebuild)
            rebuildIndex();
    }

protected:
    cNamedRecordTable() = default;

    // Replaces the records with those of a record list file and rebuilds the
    // index. readSection(f, record, marker, &ok) reads the section a marker
    // leads; it passes over markers it does not know. Returns false, keeping
    // the records and index held before, when the file cannot be opened or is
    // truncated or damaged.
    template <class ReadSection>
    bool readListFile(const std::string& path, const std::string& endMarker, ReadSection readSection)
    {
        FILE* f = std::fopen(path.c_str(), "rb");
        if (f == nullptr)
            return false;
        // A record is at least its end marker.
        const long long minRecordBytes = 4 + 1;
        bool ok = true;
        std::vector<Record> loaded;
        try
        {
            const std::int32_t count = readInt32(f, &ok);
            if (!ok || count < 0 || count > bytesRemaining(f) / minRecordBytes)
                ok = false;
            for (std::int32_t r = 0; ok && r < count; ++r)
            {
                Record record;
                for (;;)
                {
                    const std::string marker = readString(f, &ok);
                    if (!ok || marker.empty() || marker == endMarker)
                        break;
                    readSection(f, record, marker, &ok);
                }
                loaded.push_back(std::move(record));
            }
        }
        catch (const std::bad_alloc&)
        {
            ok = false;
        }
        std::fclose(f);
        if (!ok)
            return false;
        records.swap(loaded);
        rebuildIndex();
        return true;
    }

    std::map<std::string, std::int32_t> nameIndex;
    std::vector<Record> records;

private:
    // Whether an index entry names the record at its position.
    bool holds(std::map<std::string, std::int32_t>::const_iterator it) const
    {
        return it != nameIndex.end() && it->second >= 0 && static_cast<std::size_t>(it->second) < records.size() &&
               records[static_cast<std::size_t>(it->second)].getName() == it->first;
    }

    std::int32_t lookUp(const std::string& name)
    {
        if (records.empty() || name.empty())
            return -1;
        auto it = nameIndex.find(name);
        if (holds(it))
            return it->second;
        // A miss on an index in step with the records is a miss; otherwise
        // (fewer or more entries than records, or an entry gone stale) rebuild.
        if (it == nameIndex.end() && nameIndex.size() == records.size())
            return -1;
        rebuildIndex();
        it = nameIndex.find(name);
        return holds(it) ? it->second : -1;
    }
};
