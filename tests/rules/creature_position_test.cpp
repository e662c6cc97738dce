// A creature on the map: its grid coordinates and what a change asks of the
// map, turning its token towards a square, its ways of moving, the hazards
// that harm it and the squares under its footprint.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "effect_test_support.h"
#include "rules/creature.h"
#include "rules/creature_token_hooks.h"
#include "rules/fake_battle_queries.h"

namespace {

using effecttest::fakeToken;
using testsupport::FakeRunningGame;

// What the map side of the hooks saw, and the squares it serves.
struct cMapSide
{
    int placementMarks = 0;
    int sightClears = 0;
    int facing = 0;
    int tokenColumn = 0;
    int tokenRow = 0;
    FakeRunningGame* game = nullptr;
    std::map<std::pair<int, int>, std::pair<int, int>> squares;  // (kind, strength)
    std::vector<std::pair<int, int>> hidden;
    int width = 10;
    int height = 10;
};
cMapSide gMap;

class CreaturePosition : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gMap = cMapSide();
        gMap.game = &game;
        saved_ = creatureTokenHooks();
        cCreatureTokenHooks& hooks = creatureTokenHooks();
        hooks.markPlacementChanged = [](cCreatureToken*) { ++gMap.placementMarks; };
        hooks.clearSightComputed = [](cCreatureToken*) { ++gMap.sightClears; };
        hooks.setFacing = [](cCreatureToken*, int facing) { gMap.facing = facing; };
        hooks.tokenGame = [](const cCreatureToken*) -> cGameServices* { return gMap.game; };
        hooks.tokenSquare = [](const cCreatureToken*, int* column, int* row) {
            *column = gMap.tokenColumn;
            *row = gMap.tokenRow;
            return true;
        };
        hooks.squareAt = [](const cCreatureToken*, int column, int row, int* kind, int* strength) {
            if (column < 0 || row < 0 || column >= gMap.width || row >= gMap.height) return false;
            const auto found = gMap.squares.find({column, row});
            *kind = found != gMap.squares.end() ? found->second.first : 0;
            *strength = found != gMap.squares.end() ? found->second.second : 0;
            return true;
        };
        hooks.isSquareHiddenFromSight = [](cCreatureToken*, int column, int row) {
            for (const auto& square : gMap.hidden)
                if (square == std::make_pair(column, row)) return true;
            return false;
        };
    }
    void TearDown() override { creatureTokenHooks() = saved_; }

    // A creature of footprint side n on (column, row), with a token unless asked.
    static cCreature placed(int column, int row, int side = 1, bool withToken = true)
    {
        cCreature c;
        c.squareSize().base = static_cast<std::int8_t>(side);
        c.squareSize().current = static_cast<std::int8_t>(side);
        c.setGridX(column, true);
        c.setGridY(row, true);
        if (withToken) c.setMapToken(fakeToken());
        return c;
    }

    FakeRunningGame game;
    cCreatureTokenHooks saved_;
};

constexpr int kFire = 10;
constexpr int kGrass = 22;
constexpr int kSoftEdge = 21;

} // namespace

TEST_F(CreaturePosition, ChangingAGridCoordinateRefreshesWhatTheCallerAllows)
{
    struct Case
    {
        const char* what;
        bool token;
        int newColumn;
        bool quiet;
        bool noVisionRefresh;
        int placementMarks;
        int sightClears;
    };
    const Case cases[] = {
        {"a move", true, 4, false, false, 1, 1},
        {"a move without vision refresh", true, 4, false, true, 0, 1},
        {"a quiet trial move", true, 4, true, false, 0, 0},
        {"the same column again", true, 2, false, false, 0, 0},
        {"a creature without token", false, 4, false, false, 0, 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        cCreature c = placed(2, 2, 1, test.token);
        gMap.placementMarks = gMap.sightClears = 0;
        c.setGridX(test.newColumn, test.quiet, test.noVisionRefresh);
        EXPECT_EQ(test.newColumn, c.getGridX());
        EXPECT_EQ(test.placementMarks, gMap.placementMarks);
        EXPECT_EQ(test.sightClears, gMap.sightClears);
        gMap.placementMarks = gMap.sightClears = 0;
        c.setGridY(7, test.quiet, test.noVisionRefresh);
        EXPECT_EQ(7, c.getGridY());
        EXPECT_EQ(test.token && !test.quiet && !test.noVisionRefresh ? 1 : 0, gMap.placementMarks);
    }
}

TEST_F(CreaturePosition, TokenInPlaceGameAndSwallowGoThroughTheToken)
{
    cCreature c = placed(3, 4);
    gMap.tokenColumn = 3;
    gMap.tokenRow = 4;
    EXPECT_TRUE(c.isTokenInPlace());
    gMap.tokenRow = 5;
    EXPECT_FALSE(c.isTokenInPlace());
    EXPECT_EQ(&game, c.tokenApp());

    cCreature morsel;
    morsel.setName("Morsel");
    game.battle.swallowable = "Morsel";
    EXPECT_TRUE(c.canSwallowCreature(morsel));
    cCreature tokenless = placed(3, 4, 1, false);
    EXPECT_FALSE(tokenless.isTokenInPlace());
    EXPECT_EQ(nullptr, tokenless.tokenApp());
    EXPECT_FALSE(tokenless.canSwallowCreature(morsel));
}

TEST_F(CreaturePosition, FacingTowardsASquare)
{
    struct Case
    {
        const char* what;
        int column, row, side;
        int targetColumn, targetRow;
        int expected;  // 0: the facing stays
    };
    const Case cases[] = {
        {"two right, one up", 5, 5, 1, 7, 4, 6},
        {"same column below", 5, 5, 1, 5, 8, 2},
        {"same column above", 5, 5, 1, 5, 1, 1},
        {"left on its row", 5, 5, 1, 1, 5, 3},
        {"right on its row", 5, 5, 1, 9, 5, 4},
        {"up and left", 5, 5, 1, 3, 2, 5},
        {"down and left", 5, 5, 1, 4, 6, 7},
        {"down and right", 5, 5, 1, 6, 6, 8},
        {"a square of its own footprint", 3, 3, 3, 4, 5, 0},
        {"a large creature towards a square below its footprint", 3, 3, 2, 4, 7, 2},
        {"off the map on its own side", 0, 5, 1, -3, 5, 0},
        {"off the map beyond the last column", 9, 5, 1, 14, 5, 0},
        {"off the map diagonally, clamped onto its row", 9, 5, 1, 14, 9, 2},
    };
    // The neighbour grid agrees with the positions: from the target, the
    // square to its left is 5, above 7, top-left 1 ...
    game.battle.neighbourCodes = {{{-1, 0}, 5}, {{1, 0}, 6}, {{0, -1}, 7}, {{0, 1}, 8},
                                  {{-1, -1}, 1}, {{1, -1}, 2}, {{-1, 1}, 3}, {{1, 1}, 4}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        cCreature c = placed(test.column, test.row, test.side);
        gMap.facing = 0;
        c.faceTowardsSquare(test.targetColumn, test.targetRow);
        EXPECT_EQ(test.expected, gMap.facing);
    }
    // A neighbour one step off gets the facing from the grid's code as well.
    cCreature c = placed(4, 5);
    c.faceTowardsSquare(5, 5);
    EXPECT_EQ(4, gMap.facing);
}

TEST_F(CreaturePosition, FacingNeedsATokenAndAGameWithAMap)
{
    cCreature tokenless = placed(5, 5, 1, false);
    tokenless.faceTowardsSquare(7, 5);
    EXPECT_EQ(0, gMap.facing);
    cCreature c = placed(5, 5);
    gMap.game = nullptr;
    c.faceTowardsSquare(7, 5);
    EXPECT_EQ(0, gMap.facing);
    gMap.game = &game;
    game.battle.width = 0;
    c.faceTowardsSquare(7, 5);
    EXPECT_EQ(0, gMap.facing);
}

TEST_F(CreaturePosition, MovementModesFromSubtypesAndFlags)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> subtypes;
        std::vector<const char*> flags;
        const char* mode;
        bool expected;
    };
    const Case cases[] = {
        {"a flying subtype", {"Flying"}, {}, "Flying", true},
        {"a prone flyer", {"Flying"}, {"Prone"}, "Flying", false},
        {"the flying flag", {}, {"Flying"}, "Flying", true},
        {"the eagle spirit", {}, {"Spirit Animal Eagle"}, "Flying", true},
        {"the eagle spirit, prone", {}, {"Spirit Animal Eagle", "Prone"}, "Flying", false},
        {"the crocodile spirit swims", {}, {"Spirit Animal Crocodile"}, "Water", true},
        {"the crocodile spirit does not fly", {}, {"Spirit Animal Crocodile"}, "Flying", false},
        {"a prone swimmer still swims", {"Water"}, {"Prone"}, "Water", true},
        {"any other subtype", {"Incorporeal"}, {}, "Incorporeal", true},
        {"nothing at all", {}, {}, "Incorporeal", false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        cCreature c;
        c.subtypes() = test.subtypes;
        for (const char* flag : test.flags) c.setConditionFlagByName(flag, 1);
        EXPECT_EQ(test.expected, c.movementMode(test.mode));
    }
}

TEST_F(CreaturePosition, WhichHazardsHarmTheCreature)
{
    struct Case
    {
        const char* hazard;
        const char* immunity;  // "" for none
        int value;
        bool flying;
        bool expected;
    };
    const Case cases[] = {
        {"Fire", "", 0, false, true},
        {"Fire", "", 0, true, false},  // flies over the ground
        {"Fire", "Fire", 1, false, false},
        {"Fire", "Fire", 5, false, false},
        {"Fire", "Fire", 3, false, true},  // resistance is no immunity
        {"Sonic", "Sonic", 5, false, false},
        {"Spikes", "", 0, false, true},
        {"Spikes", "", 0, true, false},
        {"Poison", "", 0, true, true},  // clouds reach flyers
        {"Poison", "Poison", 1, false, false},
        {"Cloudkill", "Poison", 5, false, true},
        {"Cloudkill", "Poison", 1, true, false},
        {"Incendiary Cloud", "", 0, true, true},
        {"Incendiary Cloud", "Fire", 5, true, false},
        {"Psionic Fog", "Mind Affecting", 1, false, false},
        {"Acid Fog", "Acid", 5, true, false},
        {"Acid Fog", "Fire", 1, true, true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::string(test.hazard) + " / " + test.immunity + " " + std::to_string(test.value) +
                     (test.flying ? " flying" : ""));
        cCreature c;
        if (*test.immunity) c.immunities().slotByName(test.immunity)->current = static_cast<std::int8_t>(test.value);
        if (test.flying) c.subtypes().push_back("Flying");
        EXPECT_EQ(test.expected, c.isAffectedByHazard(test.hazard));
        if (std::string(test.hazard) == "Fire") {
            EXPECT_EQ(test.expected, c.isAffectedByFireSquare());
        }
    }
}

TEST_F(CreaturePosition, HazardSquaresUnderTheFootprint)
{
    cCreature c = placed(2, 2, 2);
    gMap.squares[{3, 3}] = {kFire, 3};
    int strength = -1;
    EXPECT_TRUE(c.standsInHazard(kFire, false, &strength));
    EXPECT_EQ(3, strength);
    EXPECT_FALSE(c.standsInHazard(kFire, true, &strength));
    EXPECT_FALSE(c.standsInHazard(8, false, &strength));
    EXPECT_EQ(0, strength);

    // All four on fire: the strongest square's strength, an unsigned byte.
    gMap.squares = {{{2, 2}, {kFire, 2}}, {{3, 2}, {kFire, 200}}, {{2, 3}, {kFire, 1}}, {{3, 3}, {kFire, 4}}};
    EXPECT_TRUE(c.standsInHazard(kFire, true, &strength));
    EXPECT_EQ(200, strength);

    // Squares off the map are skipped: a creature half off the map stands
    // wholly in the fire on its squares that are on it.
    cCreature edge = placed(9, 9, 2);
    gMap.squares = {{{9, 9}, {kFire, 1}}};
    EXPECT_TRUE(edge.standsInHazard(kFire, true));

    // Without a token the squares come from the game's shown map; without
    // either there is nothing to stand on.
    cCreature tokenless = placed(0, 0, 1, false);
    game.battle.squares[{0, 0}] = {kFire, 6};
    EXPECT_FALSE(tokenless.standsInHazard(kFire, false));
    EXPECT_TRUE(tokenless.standsInHazard(kFire, false, &strength, nullptr, nullptr, &game));
    EXPECT_EQ(6, strength);
}

TEST_F(CreaturePosition, ASqueezingCreatureIgnoresTheSquaresItCannotSee)
{
    cCreature c = placed(2, 2, 2);
    gMap.squares[{3, 3}] = {kFire, 1};
    gMap.squares[{2, 2}] = {kFire, 1};
    gMap.hidden = {{3, 3}, {2, 2}};
    EXPECT_TRUE(c.standsInHazard(kFire, false));
    c.setConditionFlagByName("Squeezing", 1);
    gMap.squares.erase({2, 2});
    EXPECT_FALSE(c.standsInHazard(kFire, false));  // (3, 3) is hidden
    gMap.squares[{2, 2}] = {kFire, 1};
    EXPECT_TRUE(c.standsInHazard(kFire, false));  // the top-left square always counts
}

TEST_F(CreaturePosition, SpecialSquaresUnderTheFootprint)
{
    cCreature one = placed(1, 1);
    int strength = -1;
    gMap.squares[{1, 1}] = {kGrass, 7};
    EXPECT_TRUE(one.standsOnSpecialSquare(false, &strength));
    EXPECT_EQ(7, strength);
    gMap.squares[{1, 1}] = {kSoftEdge, 7};
    EXPECT_FALSE(one.standsOnSpecialSquare(false, &strength));
    EXPECT_EQ(0, strength);
    gMap.squares[{1, 1}] = {3, 0};  // "Low Obstacle" is plain
    EXPECT_FALSE(one.standsOnSpecialSquare(false));

    // Any special square answers with the first one's strength; all special
    // answers with the strongest.
    cCreature big = placed(4, 4, 2);
    gMap.squares = {{{4, 4}, {kGrass, 2}}, {{5, 4}, {4, 9}}, {{4, 5}, {kFire, 5}}};
    EXPECT_TRUE(big.standsOnSpecialSquare(false, &strength));
    EXPECT_EQ(2, strength);
    EXPECT_FALSE(big.standsOnSpecialSquare(true, &strength));
    gMap.squares[{5, 5}] = {kGrass, 1};
    EXPECT_TRUE(big.standsOnSpecialSquare(true, &strength));
    EXPECT_EQ(9, strength);
}
