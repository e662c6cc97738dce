#pragma once
// A table of weapon records kept in order, with an index from name to
// position, read from and written to a weapon list file (.wml); also the
// weapons made in play that a saved game keeps in its own weapon list.
#include <cstdint>
#include <string>

#include "rules/named_record_table.h"
#include "rules/weapon.h"

class cItemTable;
class cRulesData;

class cWeaponTable : public cNamedRecordTable<cWeapon>
{
public:
    cWeaponTable() = default;

    // The caller keeps i within 0 ... count - 1.
    cWeapon& getWeapon(std::int32_t i) { return records[static_cast<std::size_t>(i)]; }
    const cWeapon& getWeapon(std::int32_t i) const { return records[static_cast<std::size_t>(i)]; }

    // Gives weapon i a name that no other weapon and no item of `items` (the
    // item table of the same module store, when given) bears.
    void makeNameUnique(std::int32_t i, cItemTable* items, bool rebuild);
    // Appends a copy of the weapon under a name unique against this table and
    // `items`, and writes the final name back into the weapon and, when
    // given, into finalName.
    void appendUnique(cWeapon& weapon, std::string* finalName, bool rebuild, cItemTable* items);
    // Whether some weapon of the table equals the given one.
    bool containsEqualWeapon(const cWeapon& weapon, bool ignorePictures) const;

    // Questions on the weapon of a name; false when there is none.
    bool isShieldByName(const std::string& name);
    bool isWeaponByName(const std::string& name);
    bool isTwoHandedByName(const std::string& name);
    bool isFinesseWeaponByName(const std::string& name);
    bool isSwordByName(const std::string& name);
    // Whether the two named weapons are of different groups.
    bool groupsDiffer(const std::string& first, const std::string& second);

    // Default sheets for every weapon that names neither sheet.
    void assignMissingSprites(const cRulesData& rules);

    // Replaces the records with those of a weapon list file and rebuilds the
    // index. Returns false, keeping the records held before, when the file
    // cannot be opened or is truncated or damaged.
    bool read(const std::string& path);
    // Writes the weapons in the newest format; without writeAll the weapons
    // made in play are left out. The file is replaced only when the new one
    // is complete; false on any failure.
    bool write(const std::string& path, bool writeAll) const;
    // Writes the weapons made in play (numbered apart where two share a name,
    // the new names also given to the records here) to a saved game's weapon
    // list; false when it could not be written.
    bool writeSaveWeapons(const std::string& path);
    // Appends the weapons of a saved game's weapon list as made in play, each
    // under its own name: a weapon of this table bearing it is removed. The
    // default sheets are given to weapons without any when rules are given.
    // A file that cannot be read adds nothing; the result says whether it
    // was read.
    bool readSaveWeapons(const std::string& path, const cRulesData* rules);
};
