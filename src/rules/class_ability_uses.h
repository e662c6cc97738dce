#pragma once
// Limited-use class abilities and the full restore of a creature.
//
// "Rage" and "Smite" keep {base uses, remaining, bonus or reset flag, effective
// maximum}; the recompute works the effective maximum out, and a refill copies
// it into the remaining uses. "Bard Songs" and the spell-like abilities refill
// from their maximum (byte 0).
#include <cstdint>

#include "rules/creature_fwd.h"

class cWeaponTable;

// Recomputes the owner; with refill, remaining bard songs := maximum. Nothing
// without a "Bard Songs" entry.
void refreshBardSongs(cSpecialAbilityList& list, myMain::cMyApp* app, bool refill);
// Base rage uses (a new entry is {n, n, 4, n} with detail "Normal"); recomputes
// the owner; with refill, remaining := effective maximum.
void setRageUses(cSpecialAbilityList& list, myMain::cMyApp* app, int baseUses, bool refill);
// The Death Knight's "Life Drain (Death Knight)" spell-like ability: max(1,
// Charisma / 2 - 5) castings, + 2 "Extra Life Drain", + 1 "Improved Life
// Drain", + 1 "Swift Life Drain" (which also makes it a free action).
void setDeathKnightLifeDrain(cSpecialAbilityList& list, myMain::cMyApp* app, bool refill);
// Base smite uses (a new entry is {n, n, reset flag, n} with detail "Evil" or
// "All"); with an application the owner is recomputed; with refill, remaining
// := effective maximum.
void setSmiteUses(cSpecialAbilityList& list, myMain::cMyApp* app, int baseUses, bool refill, bool resetAtEndOfCombat,
                  bool evilOnly);

// Brings a creature back to full strength: short effects end, every per-day
// and per-battle use is refilled, power points, spells and hit points go to
// their maximum and the uses of its weapons are reset; unless keepAiPercentages
// the AI percentages are derived again. weapons is the current module's weapon
// table (may be null: weapon uses are then left alone and no weapon counts as
// two-handed).
void applyClassAbilityUses(cCreature& creature, myMain::cMyApp* app, bool keepAiPercentages,
                           cWeaponTable* weapons = nullptr);
