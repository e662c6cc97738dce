// Named groups of spells: single-target healing, inflicting and curing.
#include "rules/spell_name_groups.h"

#include <initializer_list>

#include "base/text_helpers.h"

namespace {

bool nameIsOneOf(const std::string& spellName, bool cutSuffix, std::initializer_list<const char*> names)
{
    return textIsOneOf(cutSuffix ? stripParenthesisSuffix(spellName, true) : spellName, names);
}

}  // namespace

bool isSingleTargetHealingSpellName(const std::string& spellName, bool cutSuffix)
{
    return nameIsOneOf(spellName, cutSuffix,
                       {"Cell Division", "Lend Life", "Curing", "Rejuvenation", "Cure Light Wounds",
                        "Cure Moderate Wounds", "Cure Serious Wounds", "Cure Critical Wounds", "Heal"});
}

bool isInflictSpellName(const std::string& spellName, bool cutSuffix)
{
    return nameIsOneOf(spellName, cutSuffix,
                       {"Inflict Light Wounds", "Inflict Moderate Wounds", "Inflict Serious Wounds",
                        "Inflict Critical Wounds", "Mass Inflict Light Wounds", "Mass Inflict Moderate Wounds",
                        "Mass Inflict Serious Wounds", "Mass Inflict Critical Wounds", "Harm", "Mass Harm",
                        "Wilting"});
}

bool isCureSpellName(const std::string& spellName, bool cutSuffix)
{
    return nameIsOneOf(spellName, cutSuffix,
                       {"Cure Light Wounds", "Cure Moderate Wounds", "Cure Serious Wounds", "Cure Critical Wounds",
                        "Mass Cure Light Wounds", "Mass Cure Moderate Wounds", "Mass Cure Serious Wounds",
                        "Mass Cure Critical Wounds", "Heal", "Mass Heal", "Curing"});
}
