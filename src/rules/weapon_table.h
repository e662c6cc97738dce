#pragma once
// A table of weapon records kept in order, with an index from name to
// position, read from a weapon list file (.wml).
#include <cstdint>
#include <string>

#include "rules/named_record_table.h"
#include "rules/weapon.h"

class cWeaponTable : public cNamedRecordTable<cWeapon>
{
public:
    cWeaponTable() = default;

    cWeapon& getWeapon(std::int32_t i) { return records[static_cast<std::size_t>(i)]; }
    const cWeapon& getWeapon(std::int32_t i) const { return records[static_cast<std::size_t>(i)]; }

    // Replaces the records with those of a weapon list file. Returns false,
    // keeping the records held before, when the file cannot be opened or is
    // truncated or damaged.
    bool read(const std::string& path);
};
