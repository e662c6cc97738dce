#include "rules/spell_list.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>


cSpellList::cSpellList() { resultNames.reserve(200); }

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

std::int32_t findSpellIndex(const cSpellList& list, const std::string& name, bool* found)
{
    const cFlaggedInt index = list.findIndexByName(name);
    if (found) *found = index.isSet();
    return index.isSet() ? index.getValue() : 0;
}

bool cSpellList::isNameTaken(const std::string& name, std::int32_t skipIndex) const
{
    for (std::size_t i = 0; i < spells.size(); ++i)
        if (static_cast<std::int32_t>(i) != skipIndex && spells[i].getFullName() == name) return true;
    return false;
}

void cSpellList::makeNameUnique(std::int32_t i)
{
    cSpell& spell = spellListGet(*this, i);
    std::string name = spell.getFullName();
    name.erase(std::remove(name.begin(), name.end(), ','), name.end());
    spell.setName(name);
    if (!isNameTaken(name, i)) return;
    // An earlier numbered suffix ("_" and four digits) is replaced.
    if (name.size() > 5 && name[name.size() - 5] == '_') name.erase(name.size() - 5);
    for (int n = 2;; ++n) {
        const std::string number = std::to_string(n);
        const std::string candidate = name + "_" + std::string(number.size() < 4 ? 4 - number.size() : 0, '0') + number;
        if (!isNameTaken(candidate, i)) {
            spell.setName(candidate);
            return;
        }
    }
}

void cSpellList::giveNewSpellName(std::int32_t i)
{
    static const std::string kPrefix = "NewSpell";
    long highest = 0;
    for (std::size_t j = 0; j < spells.size(); ++j) {
        const std::string& name = spells[j].name;
        if (static_cast<std::int32_t>(j) == i || name.compare(0, kPrefix.size(), kPrefix) != 0) continue;
        const std::string rest = name.substr(kPrefix.size());
        if (rest.empty() || !std::isdigit(static_cast<unsigned char>(rest[0]))) continue;
        // Digits beyond what a number holds count as the largest number.
        const long n = std::strtol(rest.substr(0, 9).c_str(), nullptr, 10);
        highest = std::max(highest, n);
    }
    spellListGet(*this, i).setName(kPrefix + std::to_string(highest + 1));
}

void cSpellList::setNewSpellDefaults(std::int32_t i)
{
    giveNewSpellName(i);
    cSpell& s = spellListGet(*this, i);
    s.setGoldCost(0);
    s.setXpCost(0);
    s.setLevel(1);
    s.setCasterClass("Wizard");
    s.setAiType("Single target damage");
    s.setAiFrequency("Normal");
    s.setTarget("One or more creatures");
    s.setSpreads(false);
    s.setAlliesSkipSaves(false);
    s.setAlliesOnly(false);
    s.setEnemiesOnly(true);
    s.setRange("Medium");
    s.setCastingTime("Standard action");
    s.setSchool("Evocation");
    s.setDescriptor1("None");
    s.setDescriptor2("None");
    s.setVerbal(true);
    s.setSomatic(true);
    s.setRadiusOrLength(0);
    s.setHeight(0);
    s.setTimesRepeated("1");
    s.setSameTargetOnce(false);
    s.setRangedTouch(false);
    s.setMeleeTouch(false);
    for (auto setter : {&cSpell::setVisualEffect, &cSpell::setArrowType, &cSpell::setEffectColour,
                        &cSpell::setBurstSound, &cSpell::setAffectedSound, &cSpell::setNotAffectedSound})
        (s.*setter)("None");
    s.setMayBeMaximised(true);
    s.setMayBeEmpowered(true);
    s.setMayBeWidened(true);
    s.setAugmentation("None");
    s.setMayBeSilenced(true);
    s.setMayBeStilled(true);
}
