#pragma once
// Class choices: rogue specialisations, monk ways, familiars and the ascension
// paths. A choice lives on the creature as a "[Class] ..." feat; applying it
// adds that feat with everything the choice brings, and the same call with
// apply false takes them away. Replacing a choice is an undo of the old one
// followed by an apply of the new one, both made by the caller.
#include <string>

#include "rules/creature_fwd.h"

class cClassDescription;

// "Assassin", "Fencer", "Ninja", "Swashbuckler", or the feat name.
void applyRogueSpecialisation(cCreature& creature, const std::string& name, bool apply);
// "Candle", "Heavens", "Oasis", "Pillar", "Seer", "Way Of The ..." or the feat name.
void applyMonkWay(cCreature& creature, const std::string& name, bool apply);
// "Toad (+3 Hit Points)" or "Toad", and so on for the eight familiars.
void applyFamiliarChoice(cCreature& creature, const std::string& name, bool apply);
// "Path to Lichdom", "Celestial Ascent", "Construct Transformation",
// "Astral Projection", "Elemental Form".
void applyAscensionPath(cCreature& creature, const std::string& name, bool apply);
// Armour, shield and weapon-group proficiencies of the class's first level.
void grantClassProficiencies(cCreature& creature, const cClassDescription& description);

// Castings of the monk ways' spell-like abilities by class level.
int monkEnergyShieldCount(int classLevel);
int monkVisionCount(int classLevel);
// Re-grants the spell-like ability of a monk's way for its class level; the
// remaining castings are set only with refill. Nothing for other classes.
void refreshMonkWay(cSpecialAbilityList& list, bool refill);
