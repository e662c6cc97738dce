// Questions the rules database answers about a weapon, an item or a spell
// record: counted uses and the combat-only spell rule applied to a spell.
#include "rules/rules_data.h"

#include "app/application.h"
#include "app/gui_context.h"
#include "battle/battle_state.h"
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
    myMain::cMyApp* app = context ? context->getApp() : nullptr;
    const std::string shortName = spell->getDisplayName(true, app);
    bool healingOrHarming = false;
    if (cBattleState* battle = app ? app->getBattleState() : nullptr)
        healingOrHarming = battle->isSingleTargetHealingSpell(shortName, false) ||
                           battle->isInflictSpell(shortName, false) || battle->isCureSpell(shortName, false);
    return combatOnlySpellRule(true, spell->getEffect(0).getDuration(), shortName, spell->getAiType(),
                               healingOrHarming);
}
