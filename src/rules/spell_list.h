#pragma once
// A list of spell records held by value, with the full and short names of
// its spells and an index of each kind from name to position. The records
// are kept in a double-ended queue, so that a reference to a spell stays
// valid while spells are appended (until the list is cleared, loaded or has
// spells removed or reordered).
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "base/flagged_int.h"
#include "rules/spell.h"


class cSpellList
{
public:
    cSpellList();

    std::int32_t getCount() const { return static_cast<std::int32_t>(spells.size()); }
    std::deque<cSpell>& getSpells() { return spells; }
    const std::deque<cSpell>& getSpells() const { return spells; }
    // Destroys every spell and empties the name lists and both indexes.
    void clear();

    // Refills the name lists and both indexes from the spells (the lowest
    // position wins a shared name). Every spell's short name is worked out
    // and kept.
    void rebuildIndexes();

    // Position of the spell of that full (or short) name; unset when the name
    // is empty or not indexed. Positions are checked against the spells.
    cFlaggedInt findIndexByName(const std::string& name) const;
    cFlaggedInt findIndexByShortName(const std::string& name) const;

    // Whether a spell other than the one at skipIndex has exactly that full name.
    bool isNameTaken(const std::string& name, std::int32_t skipIndex) const;
    // Removes the commas from the full name of spell i and, when another spell
    // has the same name, numbers it: "Fireball_0002", "Fireball_0003" ...
    void makeNameUnique(std::int32_t i);
    // Names spell i "NewSpell" followed by one more than the highest number
    // that another "NewSpell" name carries.
    void giveNewSpellName(std::int32_t i);
    // A new name, then the fields a new spell starts with (its icon,
    // description, effects and level-up flag are kept).
    void setNewSpellDefaults(std::int32_t i);

    const std::vector<std::string>& getResultNames() const { return resultNames; }
    std::vector<std::string>& getResultNames() { return resultNames; }

private:
    static cFlaggedInt lookUp(const std::map<std::string, std::int32_t>& index, const std::string& name,
                              std::size_t count);

    std::deque<cSpell> spells;
    std::vector<std::string> resultNames;
    std::vector<std::string> names;
    std::vector<std::string> shortNames;
    std::map<std::string, std::int32_t> nameIndex;
    std::map<std::string, std::int32_t> shortNameIndex;
};

// The spell at position i; the caller keeps i within 0 ... count - 1.
cSpell& spellListGet(cSpellList& list, std::int32_t i);
const cSpell& spellListGet(const cSpellList& list, std::int32_t i);

// The spell of that full name, or, with alsoShortName, of that short name;
// null when neither is found. index receives the position of a spell found.
cSpell* findSpellByName(cSpellList& list, const std::string& name, std::int32_t* index = nullptr,
                        bool alsoShortName = false);
const cSpell* findSpellByName(const cSpellList& list, const std::string& name, std::int32_t* index = nullptr,
                              bool alsoShortName = false);

// The index of the spell of that full name; 0 with found false when there is none.
std::int32_t findSpellIndex(const cSpellList& list, const std::string& name, bool* found = nullptr);

// Replaces the list with the spells of a spell list file (.sml) and rebuilds
// its indexes. Returns false, leaving the
// list as it was, when the file cannot be opened or is truncated or damaged.
bool readSpellFile(cSpellList& list, const std::string& path);
// Writes every spell in the newest format. The file is replaced only when the
// new one is complete; false on any failure.
bool writeSpellFile(const cSpellList& list, const std::string& path);
