#pragma once
// Passive powers of a creature that the class rules rely on: hit points set
// through the one setter, feat of strength and energy damage on
// hit, weapon-group proficiencies and the removal of a named condition.
// (Only what the class rules need so far.) The recompute's passive-powers step,
// cCreature::applyPassivePowers, and its table of grants live in
// passive_powers.cpp as well.
#include <string>

#include "rules/creature_fwd.h"

// Stores the current hit points. The side effects of a hit-point change in play
// (good fortune, wounded script, dying) belong to creatures on a map and are not
// run for the creatures these rules work on.
void healOrHarm(cCreature& creature, int hitPoints, bool flag);

// "Flurry Of Blows" {attacks, bonus 1 ... bonus 5} (detail "None").
void setFlurryOfBlows(cSpecialAbilityList& list, int attacks, int bonus1, int bonus2, int bonus3, int bonus4,
                      int bonus5);
// The flurry of blows of the owner's class level (the list must have an owner).
void setFlurryOfBlowsByLevel(cSpecialAbilityList& list);
void setFeatOfStrengthUses(cSpecialAbilityList& list, int uses, bool refill);
void setEnergyDamageOnHit(cSpecialAbilityList& list, const std::string& damageKind, int dieType, int dice);
// The thirteen weapon-group proficiency feats, added with their side effects.
void grantAllWeaponGroupProficiencies(cCreature& creature);
// Removes every "Condition" effect of that name and rebuilds the condition flags.
void removeConditionByName(cCreature& creature, const std::string& condition);

// The grapple percentages after a recompute: a creature with a "Swallow Whole"
// entry raises "Attempt grapple %" to 80 when it also has "Rake" or
// "Constrict", else to 50.
void setGrapplePercents(cCreature& creature, cGameServices* game);
