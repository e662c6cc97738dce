// Queries on a creature's first spell-like ability: the spell it casts, its
// caster level and whether that spell is cast by touch.
#include <string>

#include "rules/creature.h"
#include "rules/spell_list.h"
#include "rules/spell_range.h"

namespace {

const cSpecialAbility* firstSpellLikeAbility(const cSpecialAbilityList& list)
{
    return list.findByNameAndDetail("Spell Like Ability", std::string());
}

constexpr int kCasterLevelValue = 2;

}  // namespace

std::string cSpecialAbilityList::spellLikeAbilitySpell() const
{
    const cSpecialAbility* ability = firstSpellLikeAbility(*this);
    return ability ? ability->detail : std::string();
}

int cSpecialAbilityList::spellLikeCasterLevel() const
{
    const cSpecialAbility* ability = firstSpellLikeAbility(*this);
    return ability ? ability->getDataByte(kCasterLevelValue) : 0;
}

void cSpecialAbilityList::setSpellLikeCasterLevel(int level)
{
    if (cSpecialAbility* ability = findByNameAndDetail("Spell Like Ability", std::string()))
        ability->setDataByte(kCasterLevelValue, level);
}

bool cSpecialAbilityList::isTouchSpellLikeAbility(const cSpellList& spells) const
{
    const cSpecialAbility* ability = firstSpellLikeAbility(*this);
    if (!ability) return false;
    const cSpell* spell = findSpellByName(spells, ability->detail);
    return spell && getSpellRangeCategory(*spell, owner) == "Touch";
}
