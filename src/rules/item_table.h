#pragma once
// A table of item records kept in order, with an index from name to
// position, read from and written to an item list file (.iml).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/small_records.h"
#include "rules/item.h"

class cItemTable
{
public:
    cItemTable() = default;

    std::int32_t getCount() const { return static_cast<std::int32_t>(records.size()); }
    // The caller keeps i within 0 ... count - 1.
    cItem& getItem(std::int32_t i) { return records[static_cast<std::size_t>(i)]; }
    const cItem& getItem(std::int32_t i) const { return records[static_cast<std::size_t>(i)]; }
    std::vector<cItem>& getRecords() { return records; }
    const std::vector<cItem>& getRecords() const { return records; }

    // Enters every name with the position of its first record.
    void rebuildIndex();
    // The record of that name, or null (always for an empty name or table).
    // The index is a cache: a miss while it holds fewer names than there are
    // records rebuilds it and looks again.
    cItem* findByName(const std::string& name);
    cFlaggedInt findIndex(const std::string& name);
    // Destroys every record and empties the index.
    void clear();

    // Replaces the records with those of an item list file and rebuilds the
    // index. Returns false, keeping the records held before, when the file
    // cannot be opened or is truncated or damaged.
    bool read(const std::string& path);
    // Writes every record in the newest format. The file is replaced only
    // when the new one is complete; false on any failure.
    bool write(const std::string& path) const;

private:
    std::int32_t lookUp(const std::string& name);

    std::map<std::string, std::int32_t> nameIndex;
    std::vector<cItem> records;
};
