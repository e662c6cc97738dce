#pragma once
// A table of item records kept in order, with an index from name to
// position, read from and written to an item list file (.iml).
#include <cstdint>
#include <string>

#include "rules/item.h"
#include "rules/named_record_table.h"

class cWeaponTable;

class cItemTable : public cNamedRecordTable<cItem>
{
public:
    cItemTable() = default;

    // The caller keeps i within 0 ... count - 1.
    cItem& getItem(std::int32_t i) { return records[static_cast<std::size_t>(i)]; }
    const cItem& getItem(std::int32_t i) const { return records[static_cast<std::size_t>(i)]; }

    // Gives item i a name that no other item and no weapon of `weapons` (the
    // weapon table of the same module store, when given) bears.
    void makeNameUnique(std::int32_t i, cWeaponTable* weapons, bool rebuild);
    // Appends a copy of the item under a name unique in this table; the given
    // item keeps its name.
    void appendUnique(const cItem& item, bool rebuild);
    // Whether some item of the table equals the given one in every field.
    bool containsEqualItem(const cItem& item) const;

    // Replaces the records with those of an item list file and rebuilds the
    // index. Returns false, keeping the records held before, when the file
    // cannot be opened or is truncated or damaged.
    bool read(const std::string& path);
    // Writes every record in the newest format. The file is replaced only
    // when the new one is complete; false on any failure.
    bool write(const std::string& path) const;
};
