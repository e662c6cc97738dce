#include "rules/spell_list.h"

cSpellList::cSpellList()
{
    spells.reserve(1000);
    resultNames.reserve(200);
}

void cSpellList::clear()
{
    spells.clear();
    resultNames.clear();
    names.clear();
    shortNames.clear();
    nameIndex.clear();
    shortNameIndex.clear();
}

void cSpellList::rebuildIndexes()
{
    names.clear();
    shortNames.clear();
    nameIndex.clear();
    shortNameIndex.clear();
    for (cSpell& spell : spells) {
        names.push_back(spell.getFullName());
        shortNames.push_back(spell.getDisplayName(true));
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        nameIndex.emplace(names[i], static_cast<std::int32_t>(i));
        shortNameIndex.emplace(shortNames[i], static_cast<std::int32_t>(i));
    }
}

cFlaggedInt cSpellList::lookUp(const std::map<std::string, std::int32_t>& index, const std::string& name,
                               std::size_t count)
{
    if (name.empty()) return cFlaggedInt();
    const auto it = index.find(name);
    // An index that has fallen behind the spells never hands out a position past the end.
    if (it == index.end() || it->second < 0 || static_cast<std::size_t>(it->second) >= count) return cFlaggedInt();
    return cFlaggedInt(true, it->second);
}

cFlaggedInt cSpellList::findIndexByName(const std::string& name) const
{
    return lookUp(nameIndex, name, spells.size());
}

cFlaggedInt cSpellList::findIndexByShortName(const std::string& name) const
{
    return lookUp(shortNameIndex, name, spells.size());
}

cSpell& spellListGet(cSpellList& list, std::int32_t i)
{
    return list.getSpells()[static_cast<std::size_t>(i)];
}

const cSpell& spellListGet(const cSpellList& list, std::int32_t i)
{
    return list.getSpells()[static_cast<std::size_t>(i)];
}

const cSpell* findSpellByName(const cSpellList& list, const std::string& name, std::int32_t* index,
                              bool alsoShortName)
{
    cFlaggedInt found = list.findIndexByName(name);
    if (!found.isSet() && alsoShortName) found = list.findIndexByShortName(name);
    if (!found.isSet()) return nullptr;
    if (index) *index = found.getValue();
    return &spellListGet(list, found.getValue());
}

cSpell* findSpellByName(cSpellList& list, const std::string& name, std::int32_t* index, bool alsoShortName)
{
    return const_cast<cSpell*>(findSpellByName(static_cast<const cSpellList&>(list), name, index, alsoShortName));
}
