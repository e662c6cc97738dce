#pragma once
// Setters of the special abilities that hold limited uses and class-feature
// values (sneak attack, auras, bard songs, stunning fist, monk and ranger
// values, turn undead ...). A setter changes the values it sets on the first
// entry of its name and appends the entry, with all its values, when it is
// missing. The owner of the list (its creature) supplies class, level and feats.
// The counters, pools, damage dice and class-feature setters are operations of
// cSpecialAbilityList (creature_records.h, defined in limited_use_rules.cpp);
// the free forms below that name one of them hand over to it.
#include <string>

#include "rules/creature_fwd.h"

// Dice of "Sneak Attack" (die type 6); a Rogue of class level 4 or more always
// gets the detail "Improved".
void setSneakAttackDice(cSpecialAbilityList& list, int dice, bool improved);
void setImprovedSneakAttack(cSpecialAbilityList& list);
void setBardSongUses(cSpecialAbilityList& list, int uses, bool refill);
void setBardSongBonus(cSpecialAbilityList& list, int bonus);
void setFastBardSongs(cSpecialAbilityList& list);
void setBlindingStrikeUses(cSpecialAbilityList& list, int uses, bool refill);
void setStunningFistUses(cSpecialAbilityList& list, int uses, bool refill);
void setTurnUndeadUses(cSpecialAbilityList& list, int uses, bool refill);
void setSpiritAnimalUses(cSpecialAbilityList& list, int uses, bool refill);
// Remaining uses of "Turn Undead", 0 without the entry.
int turnUndeadRemaining(const cSpecialAbilityList& list);
void setRageBonus(cSpecialAbilityList& list, int bonus);
void setTirelessRage(cSpecialAbilityList& list);
void setSamuraiSingleWeaponDamage(cSpecialAbilityList& list, int dice);
void setTigersLeap(cSpecialAbilityList& list, int dieType, int dice, int third);

// Refills: remaining uses := maximum (byte 0), or := effective maximum (byte 3)
// for "Smite" and "Rage".
void refillSmite(cSpecialAbilityList& list);
void refillRage(cSpecialAbilityList& list);
void refillStunningFist(cSpecialAbilityList& list);
void refillBlindingStrike(cSpecialAbilityList& list);
void refillBardSongs(cSpecialAbilityList& list);
void refillLifeDrain(cSpecialAbilityList& list);
void refillSpellLikeAbilities(cSpecialAbilityList& list);
// Bytes 7 and 8 (the wait before the next use) of every breath weapon and gaze attack to 0.
void resetBreathWeaponWaits(cSpecialAbilityList& list);

