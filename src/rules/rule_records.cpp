#include "rules/rule_records.h"

#include <algorithm>

bool featureListContains(const tFeatureCodeList& list, std::int32_t code)
{
    return std::find(list.begin(), list.end(), code) != list.end();
}

cClassDescription::cClassDescription()
{
    spellListFlags.fill(0);
}

bool cClassDescription::getSpellListFlag(std::int32_t i) const
{
    if (i < 0 || i >= kSpellListCount)
        return false;
    return spellListFlags[static_cast<std::size_t>(i)] != 0;
}

void cClassDescription::setSpellListFlag(std::int32_t i, bool v)
{
    if (i < 0 || i >= kSpellListCount)
        return;
    spellListFlags[static_cast<std::size_t>(i)] = v ? 1 : 0;
}

const tFeatureCodeList* cClassDescription::levelFeatureList(std::int32_t level) const
{
    if (level < 0 || level >= kLevelCount)
        return nullptr;
    return &levelFeatureLists[static_cast<std::size_t>(level)];
}

tFeatureCodeList* cClassDescription::levelFeatureList(std::int32_t level)
{
    if (level < 0 || level >= kLevelCount)
        return nullptr;
    return &levelFeatureLists[static_cast<std::size_t>(level)];
}

bool cClassDescription::listHasCode(const tFeatureCodeList& list, std::int32_t code)
{
    return featureListContains(list, code);
}

bool cClassDescription::choosesClericDomains() const
{
    return featureListContains(levelFeatureLists[1], 46);
}

bool cClassDescription::choosesSpiritAnimals() const
{
    return featureListContains(levelFeatureLists[1], 33);
}

bool cClassDescription::levelGrantsBonusFeat(std::int32_t level) const
{
    const tFeatureCodeList* list = levelFeatureList(level);
    if (list == nullptr)
        return false;
    return featureListContains(*list, 15) || featureListContains(*list, 75);
}

std::int32_t cClassDescription::bonusFeatsAtLevel(std::int32_t level) const
{
    const tFeatureCodeList* list = levelFeatureList(level);
    if (list == nullptr)
        return 0;
    std::int32_t count = 0;
    for (std::int32_t code : *list)
    {
        if (code == 15)
            count += 1;
        else if (code == 75)
            count += 2;
    }
    return count;
}

std::int32_t cClassDescription::bonusFeatsUpToLevel(std::int32_t level) const
{
    std::int32_t total = 0;
    for (std::int32_t l = 1; l <= level && l < kLevelCount; ++l)
        total += bonusFeatsAtLevel(l);
    return total;
}

void cEffectDefinitionTable::add(const std::string& name, const std::string& iconPath, std::int32_t helpTopic)
{
    cEffectDefinition d;
    d.setName(name);
    d.setIconPath(iconPath);
    d.setHelpTopic(helpTopic);
    entries.push_back(d);
    if (nameList != nullptr)
        nameList->push_back(name);
}

void cEffectDefinitionTable::buildIndex()
{
    const std::int32_t n = count();
    for (std::int32_t i = 0; i < n; ++i)
        indexByName.emplace(entries[static_cast<std::size_t>(i)].getName(), i);
}

const cEffectDefinition* cEffectDefinitionTable::find(const std::string& name) const
{
    if (name.empty())
        return nullptr;
    auto it = indexByName.find(name);
    if (it == indexByName.end() || it->second < 0 || it->second >= count())
        return nullptr;
    return &entries[static_cast<std::size_t>(it->second)];
}

cEffectDefinition* cEffectDefinitionTable::find(const std::string& name)
{
    return const_cast<cEffectDefinition*>(static_cast<const cEffectDefinitionTable*>(this)->find(name));
}

void cEffectDefinitionTable::clear()
{
    entries.clear();
    indexByName.clear();
}

const cEffectDefinition* stringMapFind(const cEffectDefinitionTable& table, const std::string& name)
{
    return table.find(name);
}

cEffectDefinition* stringMapFind(cEffectDefinitionTable& table, const std::string& name)
{
    return table.find(name);
}
