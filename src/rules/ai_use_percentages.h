#pragma once
// The computer opponent's use percentages ("Use charge %", "Attempt trip %",
// "Use spell or psionic %" ...), derived from a creature's class role, feats,
// special abilities, size and scores. Most rules only raise a percentage or
// fill one that is 0 or missing, so a higher value set by hand survives.
#include "rules/creature_fwd.h"

class cRulesData;
class cSpellList;

// From the class's role ("Pure Melee", "Hybrid Melee", "Hybrid Caster", "Pure
// Caster") and the class name, then setAIBehaviourFromFeats. The role is taken
// from rules (or, when null, from the application's rules database); a class
// without a description counts as having no role.
void setAIBehaviourFromProfile(cCreature& creature, cGameServices* game, const cRulesData* rules = nullptr,
                               bool wieldsTwoHandedWeapon = false);

// From feats, special abilities, size, Strength and Intelligence.
// wieldsTwoHandedWeapon tells whether the creature fights with a weapon of
// category "Two-handed weapon"; spells is the current module's spell list (may
// be null: then no spell-like ability makes the creature a melee caster).
void setAIBehaviourFromFeats(cCreature& creature, bool wieldsTwoHandedWeapon, const cSpellList* spells,
                             cGameServices* game);
