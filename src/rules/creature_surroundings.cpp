// The surroundings step: squeezing, the terrain clean-up, the battle
// sections in their order (hazard squares here, the other sections in their
// own files) and the out-of-battle clean-up.
#include <string>

#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/square_kinds.h"
#include "rules/surroundings_pass.h"

namespace {

// Map-wide conditions: each goes when the map's special terrain differs or no
// battle is on ("Balancing" has no terrain and goes whenever no battle is on).
struct cMapWideCondition
{
    const char* name;
    const char* terrain;  // null: only the battle decides
};
const cMapWideCondition kMapWideConditions[] = {
    {"Sweltering", "Sweltering"},
    {"Freezing", "Freezing"},
    {"Underwater", "Underwater"},
    {"Balancing", nullptr},
};

// Square conditions removed on every pass while their flag is set.
const char* const kSquareConditions[] = {
    "Swimming",     "Forest",      "Jungle",       "Rubble",
    "Natural Fog",  "Acid Square", "Fire Square",  "Cold Square",
    "Electricity Square", "Sonic Square", "Spikes Square", "Poison Cloud",
    "Instant Death Square", "Slope Square", "Low Ceiling", "Concealment Versus Melee Attacks",
    "Concealment Versus Ranged Attacks",
};

// Energy squares, in the order they are tested.
struct cEnergySquare
{
    int kind;
    const char* energy;
    const char* condition;
    const char* originator;
    const char* icon;
    bool anyAmountImmunity;  // an "Immunity" effect of any amount protects (else only amount 0)
};
const cEnergySquare kEnergySquares[] = {
    {kSquareFire, "Fire", "Fire Square", "Fire square", "Graphics/EffectIcons/Fire.png", false},
    {kSquareCold, "Cold", "Cold Square", "Cold square", "Graphics/EffectIcons/Cold.png", false},
    {kSquareElectricity, "Electricity", "Electricity Square", "Electricity square",
     "Graphics/EffectIcons/Electricity.png", false},
    {kSquareAcid, "Acid", "Acid Square", "Acid square", "Graphics/EffectIcons/Acid.png", false},
    {kSquareSonic, "Sonic", "Sonic Square", "Sonic square", "Graphics/EffectIcons/Sonic.png", true},
};
constexpr int kEnergySquareHelpTopic = 132141;
constexpr int kConcentrationCheckDC = 14;

// Squares whose condition follows with no immunity and no concentration check.
struct cPlainHazardSquare
{
    int kind;
    const char* condition;
    const char* originator;
    int helpTopic;
};
const cPlainHazardSquare kPlainHazardSquares[] = {
    {kSquareSpikes, "Spikes Square", "Spikes square", 133520},
    {kSquareInstantDeath, "Instant Death Square", "Instant death square", 133020},
    {kSquareSlope, "Slope Square", "Slope square", 133480},
};

constexpr int kMediumSize = 3;
struct cLowCeilingPenalty
{
    const char* against;
    int helpTopic;
};
const cLowCeilingPenalty kLowCeilingPenalties[] = {
    {"Attack Rolls", 41003},
    {"Damage Rolls", 41004},
    {"Armour Class", 41005},
};

} // namespace

// An effect added with the step's defaults: "Generic", permanent, no rounds,
// no spell, no saving throw, side effects on, no game.
void addSurroundingsEffect(cCreature& creature, const std::string& type, const std::string& name, int amount,
                           const std::string& origin, const std::string& originator, int helpTopic,
                           const std::string& icon, int durationType)
{
    creature.addEffect(type, name, amount, "Generic", durationType, 0, 0, origin, originator, std::string(), 0, 0, 0,
                       icon, helpTopic, 0);
}

void addConcentrationCheckOnce(cCreature& creature, const std::string& originator, int amount)
{
    if (flaggedIntIsSet(creature.findConditionEffectIndex(kConcentrationCheck, "Ongoing", originator, std::string())))
        return;
    addSurroundingsEffect(creature, "Condition", kConcentrationCheck, amount, "Ongoing", originator,
                          kConcentrationCheckHelpTopic, std::string(), kDurationCondition);
}

void cCreature::applySurroundings(cGameServices* game)
{
    if (game == nullptr) return;
    cSurroundingsPass pass;
    pass.game = game;
    applySqueezing(pass);
    pass.hadFreedomOfMovement = isFreedomOfMovement() != 0;
    pass.specialTerrain = game->getMapSpecialTerrain();
    cCreatureBattleQueries* queries = creatureBattleQueries(game);
    pass.battleInProgress = queries != nullptr && queries->isCombatOn();
    clearTerrainConditions(pass);
    if (!pass.battleInProgress)
    {
        clearEnergySquareChecksOutOfBattle(pass);
        return;
    }
    applyHazardSquares(pass);
    applyForestAndJungle(pass);
    applyWaterAndSpecialTerrain(pass);
    applyRubbleFogAndPoisonSquares(pass);
    applyCombatantAuras(pass);
    applyEntanglingAreasWebsAndGrease(pass);
    applyAntimagicCatapsiSilenceAndDarkness(pass);
    applyFogCloudAndAcidFog(pass);
    applyCloudsAndFogs(pass);
    applySwarmsBladeWallsAndWebRelease(pass);
    applyEnergyWalls(pass);
}

void cCreature::applySqueezing(cSurroundingsPass& pass)
{
    if (isSqueezing() != 0)
    {
        // Every "Squeezing" goes, whatever its origin.
        for (int position = static_cast<int>(effects_.size()) - 1; position >= 0; --position)
        {
            const cMagicEffect& effect = effects_[static_cast<std::size_t>(position)];
            if (effect.type == "Condition" && effect.name == "Squeezing") removeEffectAt(position);
        }
        setConditionFlagByName("Squeezing", 0);
        markEffectIconsChanged(true);
    }
    const int side = sizeInfo().second();
    if (side < 2) return;
    cCreatureBattleQueries* queries = creatureBattleQueries(pass.game);
    // Without a map the footprint counts as fitting.
    if (queries == nullptr || queries->footprintFitsAt(getGridX(), getGridY(), side)) return;
    addSurroundingsEffect(*this, "Condition", "Squeezing", 0, "Terrain", "Obstacles", 133534,
                          "Graphics/EffectIcons/Squeezing.png");
}

void cCreature::clearTerrainConditions(cSurroundingsPass& pass)
{
    for (const cMapWideCondition& row : kMapWideConditions)
    {
        const bool terrainDiffers = row.terrain != nullptr && pass.specialTerrain != row.terrain;
        if (!pass.battleInProgress || terrainDiffers)
            removeConditionEffects(row.name, "Terrain", std::string(), std::string());
    }
    for (const char* name : kSquareConditions)
        if (hasConditionByName(name) != 0) removeConditionEffects(name, "Terrain", std::string(), std::string());
}

void cCreature::dropConcentrationCheckUnlessFlagged(const std::string& squareCondition)
{
    if (hasConditionByName(squareCondition) == 0)
        removeConditionEffects(kConcentrationCheck, "Ongoing", squareCondition, std::string());
}

void cCreature::applyHazardSquares(cSurroundingsPass&)
{
    for (const cEnergySquare& row : kEnergySquares)
    {
        int dice = 0;
        const bool onSquare = standsInHazard(row.kind, false, &dice, nullptr, nullptr, nullptr);
        if (onSquare)
        {
            const int level = immunityLevel(row.energy);
            const cFlaggedInt immunity = row.anyAmountImmunity ? findEffectIndexByKind("Immunity", row.energy)
                                                               : findZeroAmountEffectIndex("Immunity", row.energy);
            const bool immune = level == kImmunityImmune || flaggedIntIsSet(immunity);
            if (!immune)
            {
                addSurroundingsEffect(*this, "Condition", row.condition, dice, "Terrain", row.originator,
                                      kEnergySquareHelpTopic, row.icon);
                if (level != kImmunityReverse) addConcentrationCheckOnce(*this, row.condition, kConcentrationCheckDC);
            }
        }
        dropConcentrationCheckUnlessFlagged(row.condition);
    }

    for (const cPlainHazardSquare& row : kPlainHazardSquares)
    {
        int dice = 0;
        if (!standsInHazard(row.kind, false, &dice, nullptr, nullptr, nullptr)) continue;
        addSurroundingsEffect(*this, "Condition", row.condition, dice, "Terrain", row.originator, row.helpTopic);
    }

    if (!standsInHazard(kSquareLowCeiling, false, nullptr, nullptr, nullptr, nullptr)) return;
    addSurroundingsEffect(*this, "Condition", "Low Ceiling", 0, "Terrain", "Low Ceiling", 133072);
    const int size = sizeCategory().second();
    if (size < kMediumSize) return;
    const int penalty = 2 * size - 4;
    for (const cLowCeilingPenalty& row : kLowCeilingPenalties)
        addSurroundingsEffect(*this, "Penalty", row.against, penalty, "Condition", "Low Ceiling", row.helpTopic);
}

void cCreature::clearEnergySquareChecksOutOfBattle(cSurroundingsPass&)
{
    for (const cEnergySquare& row : kEnergySquares) dropConcentrationCheckUnlessFlagged(row.condition);
}
