#pragma once
// What the start of a combatant's turn does with the magic effects of a
// creature: each effect whose turn combatant is the combatant now acting acts
// once. An effect added during the current turn waits for the next one,
// except "Underwater", "Sweltering" and "Freezing".
// (So far the effects that act on their own creature: fast healing.)
#include <cstdint>

class cBattleState;
class cCreature;

namespace battle {

// Acts on the creature's effects for the acting combatant; the messages go to
// the battle's combat log. Returns how many effects acted.
int applyStartOfTurnEffects(cBattleState& battle, cCreature& creature, std::int32_t actingCombatant);

}  // namespace battle
