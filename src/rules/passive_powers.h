#pragma once
// Passive powers of a creature that the class rules rely on: feat of strength
// and energy damage on hit.
// (Only what the class rules need so far.) The recompute's passive-powers step,
// cCreature::applyPassivePowers, and its table of grants live in
// passive_powers.cpp as well.
#include <string>

#include "rules/creature_fwd.h"


// "Flurry Of Blows" {attacks, bonus 1 ... bonus 5} (detail "None").
void setFlurryOfBlows(cSpecialAbilityList& list, int attacks, int bonus1, int bonus2, int bonus3, int bonus4,
                      int bonus5);
// The flurry of blows of the owner's class level (the list must have an owner).
void setFlurryOfBlowsByLevel(cSpecialAbilityList& list);
void setFeatOfStrengthUses(cSpecialAbilityList& list, int uses, bool refill);
void setEnergyDamageOnHit(cSpecialAbilityList& list, const std::string& damageKind, int dieType, int dice);
