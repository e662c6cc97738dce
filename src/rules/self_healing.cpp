// Whether a creature can heal itself now, for the computer opponent.
#include "rules/creature.h"
#include "rules/creature_casting_queries.h"
#include "rules/spell_rule_helpers.h"

bool cCreature::canHealItselfNow()
{
    // The spell checks need the game, reached through the map token.
    cGameServices* game = getMapToken() ? application_ : nullptr;
    if (game) {
        auto usable = [&](const char* spell) {
            return !cannotUseNamedSpell(spell, *this, game, std::string(), true, false, nullptr, false);
        };
        // The lightest cure only with a slot left, and only a spell of its own.
        if (hasAnyCastingLeft() &&
            findSpellSource("Cure Light Wounds", true, false, nullptr, false, nullptr, nullptr, game, std::string()) &&
            usable("Cure Light Wounds"))
            return true;
        for (const char* spell : {"Cure Moderate Wounds", "Cure Serious Wounds", "Cure Critical Wounds", "Heal",
                                  "Cell Division", "Psionic Life Drain", "Mind Leech"})
            if (usable(spell)) return true;
    }
    return specialAbilities_.lifeDrainUsesLeft() > 0;
}
