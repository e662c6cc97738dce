// The spell-name tests of the battle state.
#include "battle/battle_state.h"

#include <initializer_list>

#include "app/text_helpers.h"

namespace {

bool nameIsOneOf(const std::string& spellName, bool cutSuffix, std::initializer_list<const char*> names)
{
    const std::string name = cutSuffix ? stripParenthesisSuffix(spellName, true) : spellName;
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
}

}  // namespace

bool cBattleState::isSingleTargetHealingSpell(const std::string& spellName, bool cutSuffix) const
{
    return nameIsOneOf(spellName, cutSuffix,
                       {"Cell Division", "Lend Life", "Curing", "Rejuvenation", "Cure Light Wounds",
                        "Cure Moderate Wounds", "Cure Serious Wounds", "Cure Critical Wounds", "Heal"});
}

bool cBattleState::isInflictSpell(const std::string& spellName, bool cutSuffix) const
{
    return nameIsOneOf(spellName, cutSuffix,
                       {"Inflict Light Wounds", "Inflict Moderate Wounds", "Inflict Serious Wounds",
                        "Inflict Critical Wounds", "Mass Inflict Light Wounds", "Mass Inflict Moderate Wounds",
                        "Mass Inflict Serious Wounds", "Mass Inflict Critical Wounds", "Harm", "Mass Harm",
                        "Wilting"});
}

bool cBattleState::isCureSpell(const std::string& spellName, bool cutSuffix) const
{
    return nameIsOneOf(spellName, cutSuffix,
                       {"Cure Light Wounds", "Cure Moderate Wounds", "Cure Serious Wounds", "Cure Critical Wounds",
                        "Mass Cure Light Wounds", "Mass Cure Moderate Wounds", "Mass Cure Serious Wounds",
                        "Mass Cure Critical Wounds", "Heal", "Mass Heal", "Curing"});
}
