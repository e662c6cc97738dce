// Spell areas lying on the creature's squares in battle: antimagic, catapsi,
// silence, darkness, the fogs and clouds, swarms, blade walls, webs and
// energy walls.
// Each area's own condition is a standing entry (origin "Terrain") that the
// section removes and gives again; what a fog or cloud imposes besides is a
// derived entry (origin "Condition") that the recompute's clean-up removes.
#include <string>

#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/surroundings_pass.h"

namespace {

void addCondition(cCreature& creature, const std::string& name, int amount, const std::string& origin,
                  const std::string& originator, int helpTopic)
{
    addSurroundingsEffect(creature, "Condition", name, amount, origin, originator, helpTopic);
}

// Whether a square of the footprint holds the named square effect; the first
// one found gives its dice when asked.
bool standsInArea(const cCreature& creature, const cSurroundingsPass& pass, const std::string& squareEffect,
                  int* dice = nullptr)
{
    if (dice != nullptr) *dice = 0;
    cCreatureBattleQueries* queries = creatureBattleQueries(pass.game);
    return queries != nullptr && queries->footprintHasSquareEffect(creature, squareEffect, dice);
}

// Removes the creature's standing condition of an area (origin "Terrain", any originator).
void removeStandingCondition(cCreature& creature, const std::string& condition)
{
    creature.removeConditionEffects(condition, "Terrain", std::string(), std::string());
}

// Areas giving a single standing condition while the creature is in them.
struct cPlainArea
{
    const char* squareEffect;
    const char* condition;
    const char* originator;
    int helpTopic;
    bool amountFromDice;  // the amount is the square effect's dice
};
const cPlainArea kSpellAreas[] = {
    {"Antimagic cloud", "Antimagic Cloud", "Antimagic cloud", 132170, false},
    {"Catapsi", "Catapsi", "Catapsi", 0, true},
    {"Silence", "Silenced", "Silence", 131072, false},
};

// Fogs and clouds: what each gives besides its own condition.
struct cFogArea
{
    const char* condition;
    const char* squareEffect;
    int helpTopic;
    bool addsFogCloud;     // a "Fog Cloud" condition from the square effect
    bool rangedLimits;     // no ranged non-touch attacks, in or out
    bool hampersMovement;  // the movement rule instead of the sight rule alone
    bool movementPenalties;
    bool concentrationCheck;  // 10 + the square effect's dice
};
const cFogArea kSpellFogs[] = {
    {"Fog Cloud", "Fog cloud", 132740, false, false, false, false, false},
    {"Acid Fog", "Acid fog", 132130, false, true, true, false, false},
};
const cFogArea kClouds[] = {
    {"Solid Fog", "Solid fog", 133490, false, true, true, true, false},
    {"Stinking Cloud", "Stinking cloud", 133538, true, false, false, false, false},
    {"Cloudkill", "Cloudkill", 132450, true, false, false, false, false},
    {"Incendiary Cloud", "Incendiary cloud", 133000, true, false, false, false, false},
    {"Psionic Fog", "Psionic fog", 133350, true, false, false, false, true},
};

struct cDerivedRow
{
    const char* type;
    const char* name;
    int amount;
    int helpTopic;
};
const cDerivedRow kConcealments[] = {
    {"Condition", "Concealment Versus Melee Attacks", 20, 41015},
    {"Condition", "Concealment Versus Ranged Attacks", 50, 41015},
};
const cDerivedRow kRangedLimits[] = {
    {"Condition", "No Ranged Non Touch Attacks", 0, 133220},
    {"Condition", "Cannot Be Targeted By Ranged Non Touch Attacks", 0, 132405},
};
const cDerivedRow kBlindInFog[] = {
    {"Condition", "Cannot Charge", 0, 132410},
    {"Condition", "No Five Foot Step", 0, 133210},
};
const cDerivedRow kSpeedFive = {"Condition", "Move At Speed Five", 0, 133140};
const cDerivedRow kMovementPenalties[] = {
    {"Penalty", "Attack Rolls", 2, 41003},
    {"Penalty", "Damage Rolls", 2, 41004},
};

void addDerived(cCreature& creature, const cDerivedRow& row, const std::string& originator)
{
    addSurroundingsEffect(creature, row.type, row.name, row.amount, "Condition", originator, row.helpTopic);
}
template <std::size_t N>
void addDerivedRows(cCreature& creature, const cDerivedRow (&rows)[N], const std::string& originator)
{
    for (const cDerivedRow& row : rows) addDerived(creature, row, originator);
}

void applyFog(cCreature& creature, const cSurroundingsPass& pass, const cFogArea& fog)
{
    if (creature.hasConditionByName(fog.condition) != 0) removeStandingCondition(creature, fog.condition);
    int dice = 0;
    if (!standsInArea(creature, pass, fog.squareEffect, &dice)) return;
    addCondition(creature, fog.condition, 0, "Terrain", fog.squareEffect, fog.helpTopic);
    if (fog.addsFogCloud) addCondition(creature, "Fog Cloud", 0, "Condition", fog.squareEffect, 132740);
    addDerivedRows(creature, kConcealments, fog.condition);
    if (fog.rangedLimits) addDerivedRows(creature, kRangedLimits, fog.condition);
    if (fog.concentrationCheck)
        addSurroundingsEffect(creature, "Condition", kConcentrationCheck, 10 + dice, "Condition",
                      fog.condition, kConcentrationCheckHelpTopic, std::string(), kDurationCondition);
    const bool movesFreely = pass.hadFreedomOfMovement || creature.immunityLevel("Hampering") == kImmunityImmune;
    if (fog.hampersMovement && !movesFreely)
    {
        addDerived(creature, kSpeedFive, fog.condition);
        if (fog.movementPenalties) addDerivedRows(creature, kMovementPenalties, fog.condition);
        addDerivedRows(creature, kBlindInFog, fog.condition);
        return;
    }
    if (!seesThroughFog(creature)) addDerivedRows(creature, kBlindInFog, fog.condition);
}

// Swarms and blade walls: a standing condition and, for swarms, a
// concentration requirement that lasts while the swarm's flag is set.
struct cSwarmArea
{
    const char* condition;
    const char* squareEffect;
    int helpTopic;
    int concentrationCheck;  // 0: none
};
const cSwarmArea kSwarms[] = {
    {"Insect Plague", "Insect plague", 133010, 16},
    {"Creeping Doom", "Creeping doom", 132492, 10},
    {"Wall Of Blades", "Wall of blades", 133690, 0},
};

const char* const kWebs[] = {"Web", "Resilient web", "Ranger web"};
const char* const kWebConditions[] = {"Entangled", "Stuck"};

struct cEnergyWall
{
    const char* energy;
    const char* condition;
    const char* squareEffect;
    const char* originator;
    const char* icon;
};
const cEnergyWall kEnergyWalls[] = {
    {"Fire", "Energy Wall (Fire)", "Wall of fire", "Energy wall (fire)", "Graphics/EffectIcons/Fire.png"},
    {"Cold", "Energy Wall (Cold)", "Wall of cold", "Energy wall (cold)", "Graphics/EffectIcons/Cold.png"},
    {"Electricity", "Energy Wall (Electricity)", "Wall of electricity", "Energy wall (electricity)",
     "Graphics/EffectIcons/Electricity.png"},
    {"Acid", "Energy Wall (Acid)", "Wall of acid", "Energy wall (acid)", "Graphics/EffectIcons/Acid.png"},
    {"Sonic", "Energy Wall (Sonic)", "Wall of sonic", "Energy wall (sonic)", "Graphics/EffectIcons/Sonic.png"},
};
constexpr int kEnergyWallHelpTopic = 132141;
constexpr int kEnergyWallCheck = 14;

} // namespace

void cCreature::applyAntimagicCatapsiSilenceAndDarkness(cSurroundingsPass& pass)
{
    for (const cPlainArea& area : kSpellAreas)
    {
        if (hasConditionByName(area.condition) != 0) removeStandingCondition(*this, area.condition);
        int dice = 0;
        if (standsInArea(*this, pass, area.squareEffect, &dice))
            addCondition(*this, area.condition, area.amountFromDice ? dice : 0, "Terrain",
                         area.originator, area.helpTopic);
    }

    if (hasConditionByName("Darkness") != 0) removeStandingCondition(*this, "Darkness");
    if (hasConditionByName("Concealment") != 0)
        removeConditionEffects("Concealment", "Terrain", "Darkness", std::string());
    if (!standsInArea(*this, pass, "Darkness")) return;
    addCondition(*this, "Concealment", 50, "Terrain", "Darkness", 41015);
    const bool seesInDark = vision().stringPairSecond() != "Normal" ||
                            flaggedIntIsSet(findEffect("Blindsight", "Blinded", "True Seeing", "Darkvision")) ||
                            immunityLevel("Darkness") == kImmunityImmune;
    if (!seesInDark) addCondition(*this, "Darkness", 0, "Terrain", "Darkness", 132520);
}

void cCreature::applyFogCloudAndAcidFog(cSurroundingsPass& pass)
{
    for (const cFogArea& fog : kSpellFogs) applyFog(*this, pass, fog);
}

void cCreature::applyCloudsAndFogs(cSurroundingsPass& pass)
{
    for (const cFogArea& cloud : kClouds) applyFog(*this, pass, cloud);
}

void cCreature::applySwarmsBladeWallsAndWebRelease(cSurroundingsPass& pass)
{
    for (const cSwarmArea& swarm : kSwarms)
    {
        if (hasConditionByName(swarm.condition) != 0) removeStandingCondition(*this, swarm.condition);
        if (standsInArea(*this, pass, swarm.squareEffect))
        {
            addCondition(*this, swarm.condition, 0, "Terrain", swarm.squareEffect, swarm.helpTopic);
            if (swarm.concentrationCheck != 0) addConcentrationCheckOnce(*this, swarm.condition, swarm.concentrationCheck);
        }
        if (swarm.concentrationCheck != 0) dropConcentrationCheckUnlessFlagged(swarm.condition);
    }

    for (const char* web : kWebs)
    {
        if (standsInArea(*this, pass, web)) continue;
        for (const char* condition : kWebConditions)
            if (hasConditionByName(condition) != 0 &&
                flaggedIntIsSet(findConditionEffectIndex(condition, "Terrain", web, std::string())))
                removeConditionEffects(condition, "Terrain", web, std::string());
    }
}

void cCreature::applyEnergyWalls(cSurroundingsPass& pass)
{
    for (const cEnergyWall& wall : kEnergyWalls)
    {
        removeStandingCondition(*this, wall.condition);
        const int level = immunityLevel(wall.energy);
        int dice = 0;
        if (level != kImmunityImmune && standsInArea(*this, pass, wall.squareEffect, &dice))
        {
            addSurroundingsEffect(*this, "Condition", wall.condition, dice, "Terrain", wall.originator,
                          kEnergyWallHelpTopic, wall.icon);
            if (level != kImmunityReverse) addConcentrationCheckOnce(*this, wall.condition, kEnergyWallCheck);
        }
        dropConcentrationCheckUnlessFlagged(wall.condition);
    }
}
