#pragma once
// A table of weapon records kept in order, with an index from name to
// position, read from a weapon list file (.wml).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/small_records.h"
#include "rules/weapon.h"

class cWeaponTable
{
public:
    cWeaponTable() = default;

    std::int32_t getCount() const { return static_cast<std::int32_t>(records.size()); }
    cWeapon& getWeapon(std::int32_t i) { return records[static_cast<std::size_t>(i)]; }
    const cWeapon& getWeapon(std::int32_t i) const { return records[static_cast<std::size_t>(i)]; }
    std::vector<cWeapon>& getRecords() { return records; }
    const std::vector<cWeapon>& getRecords() const { return records; }

    // Enters every name with the position of its first record.
    void rebuildIndex();
    // The record of that name, or null; an index that has fallen behind the
    // records is rebuilt on a miss.
    cWeapon* findByName(const std::string& name);
    cFlaggedInt findIndex(const std::string& name);

    // Replaces the records with those of a weapon list file. Returns false,
    // keeping the records held before, when the file cannot be opened or is
    // truncated or damaged.
    bool read(const std::string& path);

private:
    std::int32_t lookUp(const std::string& name);

    std::map<std::string, std::int32_t> nameIndex;
    std::vector<cWeapon> records;
};
