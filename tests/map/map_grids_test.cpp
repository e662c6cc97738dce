#include <gtest/gtest.h>

#include <set>

#include "map/creature_token_list.h"
#include "map/map_data.h"
#include "map/map_game_services.h"
#include "rules/creature.h"

namespace {

// A battle with walls of stone on some squares, combatants and enemies.
struct FakeBattle : cMapGameServices {
    bool isBattleOn() const override { return battle; }
    bool hasWallOfStone(int32_t x, int32_t y) const override { return walls.count({x, y}) != 0; }
    int32_t getCombatantCount() const override { return static_cast<int32_t>(combatants.size()); }
    cCreature* getCombatantCreature(int32_t i) const override { return combatants[static_cast<size_t>(i)]; }
    bool areEnemies(const cCreature& a, const cCreature& b) const override
    {
        return enemies.count({&a, &b}) != 0;
    }
    bool isGridsStale() const override { return stale; }
    void setGridsStale(bool s) override { stale = s; }

    bool battle = false;
    bool stale = false;
    std::set<std::pair<int32_t, int32_t>> walls;
    std::vector<cCreature*> combatants;
    std::set<std::pair<const cCreature*, const cCreature*>> enemies;
};

class MapGrids : public ::testing::Test {
protected:
    void SetUp() override
    {
        map.setGameServices(&battle);
        map.resize(6, 4);
        for (int i = 0; i < 4; ++i) {
            creatures[i].setStateByte(1);
            creatures[i].squareSize().current = i == 3 ? 2 : 1;
        }
    }
    void place(int i, int32_t x, int32_t y)
    {
        creatures[i].setGridPosition(x, y, "");
        map.getTokenList()->addCreatureToken("c", "", x, y, false, 0, &creatures[i], nullptr);
        battle.combatants.push_back(&creatures[i]);
    }
    int occupancy(int32_t x, int32_t y) const { return map.getSquareValue(x, y); }

    cCreature creatures[4];  // outlive the map whose tokens point at them
    FakeBattle battle;
    cMapData map;
};

}  // namespace

TEST_F(MapGrids, ObstacleTypesAndWallsOfStone)
{
    const int blocking[] = {1, 2, 3, 9, 18, 21};
    for (int type = 0; type < 24; ++type) {
        map.getSquare(0, 0)->setType(type);
        const bool expected = std::find(std::begin(blocking), std::end(blocking), type) != std::end(blocking);
        EXPECT_EQ(expected ? 1 : 0, map.isObstacleSquare(0, 0, true)) << type;
    }
    battle.walls.insert({1, 1});
    EXPECT_EQ(0, map.isObstacleSquare(1, 1, true));  // no fight
    battle.battle = true;
    EXPECT_EQ(1, map.isObstacleSquare(1, 1, true));
    EXPECT_EQ(0, map.isObstacleSquare(1, 1, false));
    // Sight: a wall of stone enters the sight grid only during a fight, but
    // the sight-blocker test asked about walls reports it either way.
    map.rebuildSightGrid();
    EXPECT_EQ(1, map.getSightValue(1, 1));
    battle.battle = false;
    map.rebuildSightGrid();
    EXPECT_EQ(0, map.getSightValue(1, 1));
    EXPECT_EQ(1, map.isSightBlocker(1, 1, true));
    EXPECT_EQ(0, map.isSightBlocker(1, 1, false));
    EXPECT_EQ(0, map.isSightBlocker(-1, 1, true));
    EXPECT_EQ(0, map.isWallOfStoneInBattle(1, 1));
}

TEST_F(MapGrids, BlockingSquareTestAndItsResultFlags)
{
    bool wall = true, edge = true;
    map.getSquare(0, 0)->setType(kSquareCampfire);
    EXPECT_EQ(1, map.isBlockingSquare(0, 0, &wall, &edge, false, true));
    EXPECT_EQ(0, map.isSightBlocker(0, 0, true));  // a campfire hides nothing
    EXPECT_FALSE(wall);
    map.getSquare(2, 0)->setLeftEdge(kEdgeWall);
    EXPECT_EQ(1, map.isBlockingSquare(2, 0, &wall, &edge, false, true));
    EXPECT_TRUE(edge);
    EXPECT_EQ(0, map.isBlockingSquare(2, 0, &wall, &edge, false, false));
    EXPECT_FALSE(edge);
    map.getSquare(3, 0)->setLeftEdge(23);  // a closed portcullis lets sight through
    EXPECT_EQ(0, map.isBlockingSquare(3, 0, nullptr, nullptr, false, true));
    battle.walls.insert({4, 0});
    EXPECT_EQ(0, map.isBlockingSquare(4, 0, &wall, nullptr, false, true));
    EXPECT_TRUE(wall);
    EXPECT_EQ(1, map.isBlockingSquare(4, 0, nullptr, nullptr, true, false));
    EXPECT_EQ(0, map.isBlockingSquare(9, 9, nullptr, nullptr, true, true));
}

TEST_F(MapGrids, OccupancyEqualsObstaclesOutsideABattle)
{
    map.getSquare(2, 2)->setType(kSquareHighObstacle);
    place(0, 0, 0);
    map.rebuildMovementGrids(nullptr, true, true);
    EXPECT_TRUE(map.getOccupancyGrid() == map.getObstacleGrid());
    EXPECT_EQ(1, occupancy(2, 2));
    EXPECT_EQ(1, map.getSightValue(2, 2));
}

TEST_F(MapGrids, OccupancyMarksCreaturesInABattle)
{
    battle.battle = true;
    place(0, 0, 0);  // the creature the grid is built for
    place(1, 2, 0);  // its enemy
    place(2, 4, 0);  // a neutral
    place(3, 4, 2);  // an object creature of 2 x 2
    creatures[3].setMapObject(1);
    battle.enemies.insert({&creatures[0], &creatures[1]});

    map.rebuildMovementGrids(nullptr, true, true);  // for no creature: all 4
    EXPECT_EQ(4, occupancy(0, 0));
    EXPECT_EQ(4, occupancy(2, 0));
    EXPECT_EQ(4, occupancy(5, 3));

    map.rebuildMovementGrids(&creatures[0], true, true);
    EXPECT_EQ(0, occupancy(0, 0));  // its own square keeps its obstacle value
    EXPECT_EQ(5, occupancy(2, 0));
    EXPECT_EQ(4, occupancy(4, 0));
    EXPECT_EQ(5, occupancy(4, 2));
    EXPECT_EQ(5, occupancy(5, 3));
    EXPECT_EQ(0, occupancy(3, 3));

    // A hidden creature marks nothing.
    creatures[2].setStateByte(0);
    map.rebuildMovementGrids(&creatures[0], true, true);
    EXPECT_EQ(0, occupancy(4, 0));
}

TEST_F(MapGrids, RebuildIsSkippedWhileTheGridsAreCurrent)
{
    map.rebuildMovementGrids(nullptr, true, true);
    map.getSquare(1, 1)->setType(kSquareLowObstacle);
    map.rebuildMovementGrids(nullptr, true, false);
    EXPECT_EQ(0, map.getObstacleValue(1, 1));  // same creature and flag: skipped
    battle.stale = true;
    map.rebuildMovementGrids(nullptr, true, false);
    EXPECT_EQ(1, map.getObstacleValue(1, 1));
    EXPECT_FALSE(battle.stale);
    map.getSquare(2, 1)->setType(kSquareLowObstacle);
    map.rebuildMovementGrids(nullptr, false, false);  // another flag rebuilds
    EXPECT_EQ(1, map.getObstacleValue(2, 1));
}

TEST_F(MapGrids, StepAcrossSide)
{
    const struct {
        int code;
        bool barred;
    } codes[] = {{0, false}, {1, true}, {6, true}, {7, false}, {22, false}, {23, true},
                 {24, false}, {43, false}, {44, true}, {45, true}, {46, false}};
    for (const auto& c : codes) {
        map.getSquare(0, 0)->setTopEdge(c.code);
        // Row 0: no neighbour above, the side's own code still counts.
        EXPECT_EQ(c.barred, map.isStepAcrossSideBlocked(0, 0, "Top", true, true)) << c.code;
    }
    map.getSquare(3, 2)->setType(kSquareCanvass);
    EXPECT_TRUE(map.isStepAcrossSideBlocked(2, 2, "Right", true, true));
    EXPECT_FALSE(map.isStepAcrossSideBlocked(2, 2, "Left", true, true));
    EXPECT_TRUE(map.isStepAcrossSideBlocked(3, 2, "Left", true, true));
    EXPECT_FALSE(map.isStepAcrossSideBlocked(-1, 2, "Left", true, true));
    EXPECT_FALSE(map.isStepAcrossSideBlocked(2, 2, "Sideways", true, true));
}
