// Questions the rules database answers about a weapon, an item or a spell
// record: counted uses and the combat-only spell rule applied to a spell.
#include "rules/rules_data.h"

#include "rules/spell_name_groups.h"
#include "rules/item.h"
#include "rules/spell.h"
#include "rules/weapon.h"

bool cRulesData::hasLimitedUses(const cWeapon* weapon, const cItem* item) const
{
    if (item && item->isStackable())
        return true;
    if (weapon && weapon->holdsSpell())
        return true;
    if (weapon && weapon->getCharges() > 0)
        return true;
    if (item && item->getCharges() > 0)
        return true;
    if (weapon)
        return weapon->hasLimitedUseEffect();
    if (item)
        return item->hasLimitedUseEffect();
    return false;
}

bool cRulesData::isCombatOnlySpell(cSpell* spell) const
{
    if (spell->getEffects().empty())
        return false;
    const std::string shortName = spell->getDisplayName(true);
    const bool healingOrHarming = isSingleTargetHealingSpellName(shortName, false) ||
                                  isInflictSpellName(shortName, false) || isCureSpellName(shortName, false);
    return combatOnlySpellRule(true, spell->getEffect(0).getDuration(), shortName, spell->getAiType(),
                               healingOrHarming);
}
