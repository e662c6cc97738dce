// The surroundings step on a small battle map: squeezing, the terrain
// clean-up and the hazard squares, with creatures placed by their map tokens.
#include <string>

#include "battle/surroundings_fixture.h"

namespace {

const char* const kCheck = "Casting Requires Concentration Check";

class Surroundings : public SurroundingsMap {
protected:
    void square(int column, int row, int kind, int dice = 0)
    {
        cMapSquare* s = map.findSquare(column, row);
        s->type = static_cast<uint8_t>(kind);
        s->hazardValue = static_cast<uint8_t>(dice);
    }

    static int amountOf(const cCreature& c, const std::string& name)
    {
        for (const cMagicEffect& e : c.effects())
            if (e.type == "Condition" && e.name == name) return e.amount;
        return -1;
    }
};

}  // namespace

TEST_F(Surroundings, WithoutAGameNothingChanges)
{
    square(2, 2, 10, 3);
    cCreature& c = place(2, 2);
    c.addEffect("Condition", "Fire Square", 3, "Generic", 5, 0, 0, "Terrain", "Fire square", "", 0, 0, 0, "", 0, 0);
    const size_t before = c.effects().size();
    c.applySurroundings(nullptr);
    EXPECT_EQ(before, c.effects().size());
    EXPECT_EQ(1, c.isFireSquare());
}

TEST_F(Surroundings, SqueezingFollowsTheFootprint)
{
    // A wall between the two columns at (5, 5)-(6, 5), an obstacle at (1, 6).
    map.findSquare(5, 5)->setSideEdge("Right", kEdgeWall);
    square(1, 6, kSquareHighObstacle);
    struct Case {
        int side, column, row;
        bool squeezed;
    } cases[] = {
        {2, 7, 2, true},   // right column beyond the map
        {2, 6, 2, false},  // one square inwards
        {2, 5, 4, true},   // a wall between two of its squares
        {2, 0, 5, true},   // an obstacle under it
        {1, 7, 7, false},  // one square wide never squeezes
        {2, 2, 2, false},  // another creature in the footprint does not count
    };
    place(3, 3);
    for (const Case& k : cases) {
        cCreature& c = place(k.column, k.row, k.side);
        // A "Squeezing" of another origin goes and comes back only if it must.
        c.addEffect("Condition", "Squeezing", 0, "Generic", 5, 0, 0, "Spell", "x", "", 0, 0, 0, "", 0, 0);
        c.applySurroundings(&game);
        c.applySurroundings(&game);
        SCOPED_TRACE(std::to_string(k.column) + "," + std::to_string(k.row));
        EXPECT_EQ(k.squeezed ? 1 : 0, count(c, "Condition", "Squeezing"));
        EXPECT_EQ(k.squeezed ? 1 : 0, count(c, "Condition", "Squeezing", "Terrain", "Obstacles"));
        EXPECT_EQ(k.squeezed ? 1 : 0, c.isSqueezing());
    }
    // Out of battle too, and moving inwards clears it.
    battle.setInCombat(false);
    cCreature& c = place(7, 0, 2);
    c.applySurroundings(&game);
    EXPECT_EQ(1, c.isSqueezing());
    c.setGridPosition(6, 0, "");
    c.applySurroundings(&game);
    EXPECT_EQ(0, c.isSqueezing());
}

TEST_F(Surroundings, TerrainCleanUpOfMapWideConditions)
{
    struct Case {
        const char* condition;
        const char* terrain;
        bool battleOn;
        bool kept;
    } cases[] = {
        {"Sweltering", "Sweltering", true, true},   {"Sweltering", "Sweltering", false, false},
        {"Sweltering", "Freezing", true, false},    {"Freezing", "Freezing", true, true},
        {"Underwater", "None", true, false},        {"Underwater", "", true, false},
        {"Balancing", "None", true, true},          {"Balancing", "Sweltering", false, false},
    };
    for (const Case& k : cases) {
        game.specialTerrain = k.terrain;
        battle.setInCombat(k.battleOn);
        cCreature& c = place(1, 1);
        c.addEffect("Condition", k.condition, 0, "Generic", 5, 0, 0, "Terrain", "Map", "", 0, 0, 0, "", 0, 0);
        c.applySurroundings(&game);
        SCOPED_TRACE(std::string(k.condition) + " on " + k.terrain);
        EXPECT_EQ(k.kept ? 1 : 0, count(c, "Condition", k.condition));
        EXPECT_EQ(k.kept ? 1 : 0, c.hasConditionByName(k.condition));
    }
}

TEST_F(Surroundings, SquareConditionsOfOtherOriginsSurviveTheCleanUp)
{
    cCreature& c = place(1, 1);
    c.addEffect("Condition", "Swimming", 0, "Generic", 5, 0, 0, "Terrain", "Water", "", 0, 0, 0, "", 0, 0);
    c.addEffect("Condition", "Swimming", 0, "Generic", 5, 0, 0, "Spell", "Water Walk", "", 0, 0, 0, "", 0, 0);
    c.addEffect("Condition", "Low Ceiling", 0, "Generic", 5, 0, 0, "Terrain", "Low Ceiling", "", 0, 0, 0, "", 0, 0);
    c.applySurroundings(&game);
    EXPECT_EQ(1, count(c, "Condition", "Swimming"));
    EXPECT_EQ(1, count(c, "Condition", "Swimming", "Spell"));
    EXPECT_EQ(1, c.isSwimming());
    EXPECT_EQ(0, c.isLowCeiling());
}

TEST_F(Surroundings, HazardSquaresGiveTheirConditionsAndGoWhenLeft)
{
    struct Case {
        int kind;
        const char* condition;
        const char* originator;
        bool check;
    } cases[] = {
        {10, "Fire Square", "Fire square", true},
        {12, "Cold Square", "Cold square", true},
        {11, "Electricity Square", "Electricity square", true},
        {13, "Acid Square", "Acid square", true},
        {14, "Sonic Square", "Sonic square", true},
        {15, "Spikes Square", "Spikes square", false},
        {17, "Instant Death Square", "Instant death square", false},
        {19, "Slope Square", "Slope square", false},
    };
    for (const Case& k : cases) {
        map.resize(8, 8);
        square(3, 3, k.kind, 4);
        cCreature& c = place(3, 3);
        SCOPED_TRACE(k.condition);
        for (int pass = 0; pass < 2; ++pass) {
            c.applySurroundings(&game);
            EXPECT_EQ(1, count(c, "Condition", k.condition, "Terrain", k.originator));
            EXPECT_EQ(4, amountOf(c, k.condition));
            EXPECT_EQ(k.check ? 1 : 0, count(c, "Condition", kCheck, "Ongoing", k.condition));
        }
        // Stepping out: the condition and its concentration check go.
        c.setGridPosition(5, 5, "");
        c.applySurroundings(&game);
        EXPECT_EQ(0, count(c, "Condition", k.condition));
        EXPECT_EQ(0, c.hasConditionByName(k.condition));
        EXPECT_EQ(0, count(c, "Condition", kCheck));
    }
}

TEST_F(Surroundings, TheStrongestFireSquareGivesTheAmount)
{
    square(2, 2, 10, 2);
    square(3, 3, 10, 5);
    cCreature& c = place(2, 2, 2);
    c.applySurroundings(&game);
    EXPECT_EQ(1, count(c, "Condition", "Fire Square"));
    EXPECT_EQ(5, amountOf(c, "Fire Square"));
    for (const cMagicEffect& e : c.effects()) {
        if (e.name == "Fire Square") {
            EXPECT_EQ("Graphics/EffectIcons/Fire.png", e.icon);
            EXPECT_EQ(132141, e.helpTopic);
            EXPECT_EQ(5, e.durationType);
        }
        if (e.name == kCheck) {
            EXPECT_EQ(14, e.amount);
            EXPECT_EQ(4, e.durationType);
            EXPECT_EQ(41021, e.helpTopic);
        }
    }
    // Out of battle the square condition is gone after one pass.
    battle.setInCombat(false);
    c.applySurroundings(&game);
    EXPECT_EQ(0, count(c, "Condition", "Fire Square"));
}

TEST_F(Surroundings, ImmunitiesAgainstEnergySquares)
{
    struct Case {
        int kind;
        const char* energy;
        const char* condition;
        int level;           // immunity level of the energy
        int immunityAmount;  // amount of an "Immunity" effect, -1 for none
        bool condition_;
        bool check;
    } cases[] = {
        {10, "Fire", "Fire Square", 1, -1, false, false},
        {12, "Cold", "Cold Square", 5, -1, true, false},
        {10, "Fire", "Fire Square", 2, -1, true, true},
        {10, "Fire", "Fire Square", 4, -1, true, true},
        {10, "Fire", "Fire Square", 6, -1, true, true},
        {10, "Fire", "Fire Square", 9, -1, true, true},
        {10, "Fire", "Fire Square", 0, 0, false, false},
        {10, "Fire", "Fire Square", 0, 3, true, true},
        {14, "Sonic", "Sonic Square", 0, 3, false, false},
    };
    for (const Case& k : cases) {
        map.resize(8, 8);
        square(4, 4, k.kind, 2);
        cCreature& c = place(4, 4);
        c.immunities().slotByName(k.energy)->current = static_cast<int8_t>(k.level);
        if (k.immunityAmount >= 0)
            c.addEffect("Immunity", k.energy, k.immunityAmount, "Generic", 5, 0, 0, "Spell", "x", "", 0, 0, 0, "", 0,
                        0);
        // A check left from an earlier stay goes when the creature is immune.
        if (!k.condition_)
            c.addEffect("Condition", kCheck, 14, "Generic", 4, 0, 0, "Ongoing", k.condition, "", 0, 0, 0, "", 0, 0);
        c.applySurroundings(&game);
        SCOPED_TRACE(std::string(k.energy) + " level " + std::to_string(k.level) + " immunity " +
                     std::to_string(k.immunityAmount));
        EXPECT_EQ(k.condition_ ? 1 : 0, count(c, "Condition", k.condition, "Terrain"));
        EXPECT_EQ(k.check ? 1 : 0, count(c, "Condition", kCheck, "Ongoing", k.condition));
    }
}

TEST_F(Surroundings, LowCeilingPenalisesMediumAndLarger)
{
    struct Case {
        int size, penalty;
    } cases[] = {{2, 0}, {3, 2}, {4, 4}, {7, 10}};
    for (const Case& k : cases) {
        map.resize(8, 8);
        square(6, 6, 20);
        cCreature& c = place(6, 6);
        c.sizeCategory().current = static_cast<int8_t>(k.size);
        c.applySurroundings(&game);
        SCOPED_TRACE(k.size);
        EXPECT_EQ(1, count(c, "Condition", "Low Ceiling", "Terrain", "Low Ceiling"));
        for (const char* against : {"Attack Rolls", "Damage Rolls", "Armour Class"}) {
            EXPECT_EQ(k.penalty ? 1 : 0, count(c, "Penalty", against, "Condition", "Low Ceiling"));
            for (const cMagicEffect& e : c.effects())
                if (e.type == "Penalty" && e.name == against) EXPECT_EQ(k.penalty, e.amount);
        }
    }
}
