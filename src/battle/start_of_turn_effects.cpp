#include "battle/start_of_turn_effects.h"

#include <algorithm>
#include <string>

#include "battle/battle_state.h"
#include "rules/creature.h"

namespace {

// Effects that act at the start of the turn in which they were added.
bool actsInItsOwnTurn(const cMagicEffect& effect)
{
    return effect.name == "Underwater" || effect.name == "Sweltering" || effect.name == "Freezing";
}

// A "Fast Healing" condition heals up to its amount, never past the maximum.
void applyFastHealing(cBattleState& battle, cCreature& creature, const cMagicEffect& effect)
{
    const std::int32_t missing = creature.maxHitPoints().current - creature.getHitPoints();
    if (missing <= 0) {
        battle.formatCombatMessage("\xA3" "Fast Healing:\xA3 \xA3%s\xA3 already has full @HIT_POINTS@. ",
                                   creature.getName().c_str());
        return;
    }
    const std::int32_t healed = std::min(std::max<std::int32_t>(effect.amount, 0), missing);
    creature.setHitPoints(creature.getHitPoints() + healed);
    battle.formatCombatMessage("\xA3" "Fast Healing:\xA3 \xA3%s\xA3 gains \xA3%i\xA3 @HP@. ", creature.getName().c_str(),
                               static_cast<int>(healed));
}

}  // namespace

namespace battle {

int applyStartOfTurnEffects(cBattleState& battle, cCreature& creature, std::int32_t actingCombatant)
{
    int acted = 0;
    // Healing changes no effect, so the list stays as it is while it is read.
    for (int k = 0; k < creature.effectCount(); ++k) {
        const cMagicEffect& effect = creature.effectAt(k);
        if (effect.originatorInitiative != actingCombatant) continue;
        if (effect.marks[cMagicEffect::kMarkNew] != 0 && !actsInItsOwnTurn(effect)) continue;
        if (effect.type == "Condition" && effect.name == "Fast Healing" && creature.isFastHealing() != 0) {
            applyFastHealing(battle, creature, effect);
            ++acted;
        }
    }
    return acted;
}

}  // namespace battle
