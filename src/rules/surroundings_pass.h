#pragma once
// What one pass of a creature's surroundings step holds while it runs its
// sections: the game, the map-wide special terrain and whether a battle is
// in progress, read once, and the notes the sections hand on to each other.
#include <cstdint>
#include <string>

#include "rules/creature_fwd.h"
#include "rules/creature_records.h"

struct cSurroundingsPass
{
    cGameServices* game = nullptr;
    // "None", "Sweltering", "Freezing", "Underwater", or empty without a running module.
    std::string specialTerrain;
    bool battleInProgress = false;
    // Whether "Freedom Of Movement" was set before the clean-up removed anything.
    bool hadFreedomOfMovement = false;
};

// The condition that makes casting need a concentration check, and its help topic.
inline constexpr const char* kConcentrationCheck = "Casting Requires Concentration Check";
inline constexpr int kConcentrationCheckHelpTopic = 41021;

// An effect added with the step's defaults: "Generic", no rounds, no spell,
// no saving throw, side effects on, no game.
void addSurroundingsEffect(cCreature& creature, const std::string& type, const std::string& name, int amount,
                           const std::string& origin, const std::string& originator, int helpTopic,
                           const std::string& icon = std::string(), int durationType = kDurationPermanent);
// Adds the concentration requirement a square or an area imposes (origin
// "Ongoing") unless one from the same originator is already there.
void addConcentrationCheckOnce(cCreature& creature, const std::string& originator, int amount);
// Whether the creature sees through fog: blindsight (its vision or the
// condition) or "Fog Cloak".
bool seesThroughFog(const cCreature& creature);
