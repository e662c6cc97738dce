#pragma once
// Limited-use class abilities and the full restore of a creature.
//
// "Rage" and "Smite" keep {base uses, remaining, bonus or reset flag, effective
// maximum}; the recompute works the effective maximum out, and a refill copies
// it into the remaining uses. "Bard Songs" and the spell-like abilities refill
// from their maximum (byte 0).
#include <cstdint>
#include <string>

#include "rules/creature_fwd.h"

class cItemTable;
class cRulesData;
class cSpellList;
class cWeaponTable;

// Recomputes the owner; with refill, remaining bard songs := maximum. Nothing
// without a "Bard Songs" entry.
void refreshBardSongs(cSpecialAbilityList& list, cGameServices* game, bool refill);
// Base rage uses (a new entry is {n, n, 4, n} with detail "Normal"); recomputes
// the owner; with refill, remaining := effective maximum.
void setRageUses(cSpecialAbilityList& list, cGameServices* game, int baseUses, bool refill);
// The Death Knight's "Life Drain (Death Knight)" spell-like ability: max(1,
// Charisma / 2 - 5) castings, + 2 "Extra Life Drain", + 1 "Improved Life
// Drain", + 1 "Swift Life Drain" (which also makes it a free action).
void setDeathKnightLifeDrain(cSpecialAbilityList& list, cGameServices* game, bool refill);
// Base smite uses (a new entry is {n, n, reset flag, n} with detail "Evil" or
// "All"); with an application the owner is recomputed; with refill, remaining
// := effective maximum.
void setSmiteUses(cSpecialAbilityList& list, cGameServices* game, int baseUses, bool refill, bool resetAtEndOfCombat,
                  bool evilOnly);

// Brings a creature back to full strength: short effects end, every per-day
// and per-battle use is refilled, power points, spells and hit points go to
// their maximum and the uses of its weapons and items are reset; unless
// keepAiPercentages the AI percentages are derived again. weapons, items and
// spells are the current module's: a table not given is the game's current
// module's (none without a game or module; the uses of what only a missing
// table holds are then left alone, without weapons no weapon counts as
// two-handed, and without spells no spell-like ability makes a melee caster).
void applyClassAbilityUses(cCreature& creature, cGameServices* game, bool keepAiPercentages,
                           cWeaponTable* weapons = nullptr, cItemTable* items = nullptr,
                           const cSpellList* spells = nullptr);

// Whether an entry in the "Arms" slot holds an item of the table worn as
// "Arms item (Bardic)" whose instrument is the given one ("Flute", "Harp",
// "Lute", "Bagpipes"). False without an item table.
bool hasBardicInstrument(const cEquipmentList& equipment, cItemTable* items, const std::string& instrument);

// Whether the entry's thing is spent by counted uses: its name is looked up
// among the weapons first, then among the items (either table may be null).
bool hasLimitedUses(const cEquipmentEntry& entry, const cRulesData& rules, cWeaponTable* weapons,
                    cItemTable* items);
