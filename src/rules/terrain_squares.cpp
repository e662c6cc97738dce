// Battle sections of the surroundings step for the squares that hide,
// slow or hold a creature: forest, jungle and water squares with the map's
// special terrain, rubble, natural fog and poison squares, and the areas
// that entangle it or make it keep its balance.
#include <cstdint>
#include <iterator>
#include <string>

#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/square_kinds.h"
#include "rules/surroundings_pass.h"

namespace {


// One effect of a section's table. A null data or originator stands for the
// block's own name, a negative amount or help topic for the block's own.
struct cTerrainEffectRow
{
    const char* type;
    const char* data;
    int amount;
    const char* origin;
    const char* originator;
    int helpTopic;
    const char* bonusType = "Generic";
};

// What the rows of one block leave open: its name, amount and help topic.
struct cTerrainBlock
{
    const char* name;
    int amount;
    int helpTopic;
};

int addTerrainEffect(cCreature& creature, const std::string& type, const std::string& data, int amount,
                     const std::string& bonusType, const std::string& origin, const std::string& originator,
                     int helpTopic, const std::string& icon = std::string(),
                     const std::string& originSpell = std::string(), int dc = 0)
{
    return creature.addEffect(type, data, amount, bonusType, kDurationPermanent, 0, 0, origin, originator,
                              originSpell, dc, 0, 0, icon, helpTopic, 0);
}

// Adds the first count rows of the table (all of them by default).
template <std::size_t N>
void addRows(cCreature& creature, const cTerrainEffectRow (&rows)[N], const cTerrainBlock& block,
             std::size_t count = N)
{
    for (std::size_t i = 0; i < count && i < N; ++i)
    {
        const cTerrainEffectRow& row = rows[i];
        addTerrainEffect(creature, row.type, row.data ? row.data : block.name,
                         row.amount < 0 ? block.amount : row.amount, row.bonusType, row.origin,
                         row.originator ? row.originator : block.name,
                         row.helpTopic < 0 ? block.helpTopic : row.helpTopic);
    }
}

// Forest and jungle; the last two rows only for a creature without the subtype "Forest".
const cTerrainEffectRow kWoodlandRows[] = {
    {"Condition", nullptr, 0, "Terrain", nullptr, -1},
    {"Bonus", "Armour Class", 2, "Condition", nullptr, 41005},
    {"Bonus", "Reflex Saving Throws", 1, "Condition", nullptr, 21140},
    {"Condition", "Concealment", -1, "Condition", nullptr, 41015},
    {"Condition", "Cannot Charge", 0, "Condition", nullptr, 132410},
    {"Condition", "No Five Foot Step", 0, "Condition", nullptr, 133210},
};
constexpr std::size_t kWoodlandRowsForForestKin = 4;

struct cWoodland
{
    int kind;
    const char* name;
    int helpTopic;
    int concealment;
};
const cWoodland kWoodlands[] = {
    {kSquareForest, "Forest", 132790, 20},
    {kSquareJungle, "Jungle", 133050, 30},
};

const cTerrainEffectRow kAffinityRows[] = {
    {"Bonus", "Attack Rolls", 2, "Feat", nullptr, -1, "Circumstance"},
    {"Bonus", "Armour Class", 2, "Feat", nullptr, -1, "Circumstance"},
};

const cTerrainEffectRow kSwimmingRows[] = {
    {"Condition", "Swimming", 0, "Terrain", "Water", 133590},
    {"Bonus", "Armour Class Versus Ranged Non-Touch Attacks", 8, "Condition", "Swimming", 41005},
    {"Bonus", "Armour Class Versus Ranged Touch Attacks", 8, "Condition", "Swimming", 41005},
    {"Bonus", "Reflex Saving Throws", 4, "Condition", "Swimming", 21140},
};

// Swimming without the subtype "Water" and the underwater penalties share
// their first five rows; the last two are underwater only.
const cTerrainEffectRow kHinderedInWaterRows[] = {
    {"Penalty", "Attack Rolls", 2, "Condition", nullptr, 41003},
    {"Penalty", "Armour Class Versus Melee Non-Touch Attacks", 2, "Condition", nullptr, 41005},
    {"Penalty", "Armour Class Versus Melee Touch Attacks", 2, "Condition", nullptr, 41005},
    {"Condition", "Cannot Charge", 0, "Condition", nullptr, 132410},
    {"Condition", "No Five Foot Step", 0, "Condition", nullptr, 133210},
    {"Condition", "No Ranged Non Touch Attacks", 0, "Condition", nullptr, 133220},
    {"Condition", "Cannot Be Targeted By Ranged Non Touch Attacks", 0, "Condition", nullptr, 132405},
};
constexpr std::size_t kSwimmingPenaltyRows = 5;

// Map-wide special terrain kept as a standing condition.
struct cMapWideTerrain
{
    const char* name;
    int helpTopic;
    const char* icon;
};
const cMapWideTerrain kMapWideTerrains[] = {
    {"Sweltering", 133580, ""},
    {"Freezing", 132850, ""},
    {"Underwater", 133660, "Graphics/EffectIcons/Underwater.png"},
};

// The limits of a creature hindered by rubble or unable to see through fog.
const cTerrainEffectRow kHinderedMovementRows[] = {
    {"Condition", "Cannot Charge", 0, "Condition", nullptr, 132410},
    {"Condition", "No Five Foot Step", 0, "Condition", nullptr, 133210},
};

// Natural fog and poison squares: the square's condition first, then the
// effects of the block's name.
const cTerrainEffectRow kNaturalFogRows[] = {
    {"Condition", "Natural Fog", 0, "Terrain", "Natural fog", 132740},
    {"Condition", "Concealment Versus Melee Attacks", 20, "Condition", nullptr, 41015},
    {"Condition", "Concealment Versus Ranged Attacks", 50, "Condition", nullptr, 41015},
};
const cTerrainEffectRow kPoisonCloudRows[] = {
    {"Condition", "Poison Cloud", 0, "Terrain", "Poison Cloud", 133280},
    {"Condition", "Fog Cloud", 0, "Condition", nullptr, 132740},
    {"Condition", "Concealment Versus Melee Attacks", 20, "Condition", nullptr, 41015},
    {"Condition", "Concealment Versus Ranged Attacks", 50, "Condition", nullptr, 41015},
};

// Areas that entangle, in the order they are tested.
const char* const kEntanglingAreas[] = {"Entangle", "Quicksand", "Web", "Resilient web", "Ranger web"};
// Grease areas: the first found gives the difficulty.
const char* const kGreaseAreas[] = {"Grease", "Resilient grease"};

bool onSquareKind(const cCreature& creature, int kind)
{
    return creature.standsInHazard(kind, false, nullptr, nullptr, nullptr, nullptr);
}

} // namespace

bool seesThroughFog(const cCreature& creature)
{
    return creature.vision().current == "Blindsight" || creature.isBlindsight() != 0 || creature.isFogCloak() != 0;
}

void cCreature::applyForestAndJungle(cSurroundingsPass&)
{
    const bool forestKin = movementMode("Forest");
    bool inWoodland = false;
    for (const cWoodland& woodland : kWoodlands)
    {
        if (!onSquareKind(*this, woodland.kind)) continue;
        inWoodland = true;
        const std::size_t rows = forestKin ? kWoodlandRowsForForestKin : std::size(kWoodlandRows);
        addRows(*this, kWoodlandRows, {woodland.name, woodland.concealment, woodland.helpTopic}, rows);
    }
    if (inWoodland && hasFeat("Forest Affinity") != 0) addRows(*this, kAffinityRows, {"Forest Affinity", 0, 32175});
}

void cCreature::applyWaterAndSpecialTerrain(cSurroundingsPass& pass)
{
    const bool onWaterSquare = onSquareKind(*this, kSquareWater);
    const bool waterKin = movementMode("Water");
    if (onWaterSquare && !movementMode("Flying"))
    {
        addRows(*this, kSwimmingRows, {"Swimming", 0, 0});
        if (!waterKin) addRows(*this, kHinderedInWaterRows, {"Swimming", 0, 0}, kSwimmingPenaltyRows);
    }

    for (const cMapWideTerrain& terrain : kMapWideTerrains)
    {
        if (pass.specialTerrain != terrain.name) continue;
        if (hasConditionByName(terrain.name) == 0)
            addTerrainEffect(*this, "Condition", terrain.name, 0, "Generic", "Terrain", terrain.name,
                             terrain.helpTopic, terrain.icon);
    }
    const bool underwater = pass.specialTerrain == "Underwater";
    if (underwater && !waterKin) addRows(*this, kHinderedInWaterRows, {"Underwater", 0, 0});

    if ((underwater || onWaterSquare) && hasFeat("Water Affinity") != 0)
        addRows(*this, kAffinityRows, {"Water Affinity", 0, 32174});
}

void cCreature::applyRubbleFogAndPoisonSquares(cSurroundingsPass&)
{
    if (onSquareKind(*this, kSquareRubble))
    {
        addTerrainEffect(*this, "Condition", "Rubble", 0, "Generic", "Terrain", "Rubble", 133430);
        if (!movementMode("Flying")) addRows(*this, kHinderedMovementRows, {"Rubble", 0, 0});
    }
    const bool seesThrough = seesThroughFog(*this);
    if (onSquareKind(*this, kSquareFog))
    {
        addRows(*this, kNaturalFogRows, {"Natural Fog", 0, 0});
        if (!seesThrough) addRows(*this, kHinderedMovementRows, {"Natural Fog", 0, 0});
    }
    if (onSquareKind(*this, kSquarePoison))
    {
        addRows(*this, kPoisonCloudRows, {"Poison Cloud", 0, 0});
        if (!seesThrough) addRows(*this, kHinderedMovementRows, {"Poison Cloud", 0, 0});
    }
}

void cCreature::applyEntanglingAreasWebsAndGrease(cSurroundingsPass& pass)
{
    cCreatureBattleQueries* battle = creatureBattleQueries(pass.game);
    const bool flies = movementMode("Flying");

    if (isEntangled() != 0) removeConditionEffects("Entangled", "Terrain", std::string(), std::string());
    const bool canBeHeld = immunityLevel("Hampering") != kImmunityImmune && !flies && !pass.hadFreedomOfMovement;
    for (const char* area : kEntanglingAreas)
        if (canBeHeld && battle != nullptr && battle->footprintHasSquareEffect(*this, area))
            addTerrainEffect(*this, "Condition", "Entangled", 0, "Generic", "Terrain", area, 131074);

    if (isBalancing() != 0) removeConditionEffects("Balancing", "Terrain", std::string(), std::string());
    if (battle == nullptr) return;
    std::int32_t saveDC = 0;
    bool inGrease = false;
    for (const char* area : kGreaseAreas)
        if (battle->footprintSquareEffectSaveDC(*this, area, &saveDC))
        {
            inGrease = true;
            break;
        }
    if (!inGrease) return;
    if (immunityLevel("Trip And Prone") == kImmunityImmune || flies || flaggedIntIsSet(findEffect("Perfect Balance")))
        return;
    // The effect keeps the difficulty in one byte.
    addTerrainEffect(*this, "Condition", "Balancing", 0, "Generic", "Terrain", "Grease", 132060,
                     "Graphics/EffectIcons/Balancing.png", "Grease", static_cast<std::int8_t>(saveDC));
}
