// Small edits of a creature's lists: subtypes with the immunities they bring,
// special abilities added and removed by name, damage entries of natural
// attacks, and the followers of a leader in a creature list.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "rules/creature.h"
#include "rules/creature_list.h"

namespace {

// The immunities a subtype grants when it is added.
struct cSubtypeImmunities
{
    const char* subtype;
    std::initializer_list<const char*> immunities;
};
const cSubtypeImmunities kSubtypeImmunities[] = {
    {"Incorporeal", {"Trip Prone And Grease", "Grappling Pinning And Swallowing", "Sunder"}},
    {"Flying", {"Altitude", "Hampering"}},
};

} // namespace

void cCreature::addSubtype(const std::string& subtype)
{
    if (std::find(subtypes_.begin(), subtypes_.end(), subtype) != subtypes_.end()) return;
    subtypes_.push_back(subtype);
    for (const cSubtypeImmunities& row : kSubtypeImmunities) {
        if (subtype != row.subtype) continue;
        for (const char* immunity : row.immunities)
            if (cBytePair* slot = immunities_.slotByName(immunity)) slot->base = kImmunityImmune;
    }
}

void cCreature::addNamedSpecialAbility(const std::string& name)
{
    specialAbilities_.addNamed(name);
}

void cSpecialAbilityList::addNamed(const std::string& name)
{
    cSpecialAbility ability;
    ability.name = name;
    ability.detail = "None";
    abilities.push_back(ability);
}

void cSpecialAbilityList::remove(const std::string& name, const std::string& detail)
{
    const cSpecialAbility* found = findByNameAndDetail(name, detail);
    if (found) abilities.erase(abilities.begin() + (found - abilities.data()));
}

std::vector<cCreature*> cCreatureList::followersOf(const std::string& leaderTag, bool withoutLeader)
{
    std::vector<cCreature*> followers;
    if (leaderTag.empty() || leaderTag == "None" || leaderTag == "none") return followers;
    for (cCreature& creature : m_creatures) {
        if (creature.getLeaderTag() != leaderTag) continue;
        if (withoutLeader && creature.getTag() == leaderTag) continue;
        followers.push_back(&creature);
    }
    return followers;
}
