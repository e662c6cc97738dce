// Square effects and their per-creature lists, the two effect layers on a
// small map, and the attack area painted into the per-square grid.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/square_effect.h"
#include "map/map_data.h"
#include "rules/creature.h"

TEST(SquareEffect, ResetEmptiesEveryTextAndList)
{
    cSquareEffect e;
    e.setName("Web");
    e.setEffectId(4);
    e.setKind(5);
    e.setSourceName("mage");
    e.setCreatorName("Mage");
    e.setMetamagicName("Metamagic Widen");
    e.setDamageText("Chaotic Evil");
    e.setDamageFlagD(true);
    e.appendAffected("orc", 2, true, 6);
    e.appendAffected("elf", 3, false, 0);
    e.reset();
    EXPECT_EQ(e.getName(), "");
    EXPECT_EQ(e.getEffectId(), 0);
    EXPECT_TRUE(e.isKindNone());
    EXPECT_EQ(e.getSourceName(), "");
    EXPECT_EQ(e.getCreatorName(), "");
    EXPECT_EQ(e.getMetamagicName(), "");
    EXPECT_EQ(e.getDamageText(), "");
    EXPECT_FALSE(e.isDamageFlagD());
    EXPECT_TRUE(e.getAffectedNames().empty());
    EXPECT_TRUE(e.getRoundsActed().empty());
    EXPECT_TRUE(e.getActedThisRound().empty());
    EXPECT_TRUE(e.getLastDamageList().empty());
    EXPECT_FALSE(e.findAffectedName("orc"));
}

TEST(SquareEffect, PerCreatureListsByName)
{
    cSquareEffect e;
    e.appendAffected("orc", 2, true, 6);
    e.appendAffected("elf", 3, false, 0);
    e.appendAffected("orc", 9, false, 1);
    std::int32_t index = -1;
    EXPECT_TRUE(e.findAffectedName("elf", &index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(e.getRoundsActedFor("orc"), 2);  // the first occurrence
    EXPECT_EQ(e.getRoundsActedFor("dwarf"), 0);
    EXPECT_TRUE(e.hasActed(0));
    EXPECT_EQ(e.getLastDamage(2), 1);
    for (std::int32_t i : {-1, 3}) {
        EXPECT_EQ(e.getAffectedName(i), "");
        EXPECT_EQ(e.getRoundActed(i), 0);
        EXPECT_FALSE(e.hasActed(i));
        EXPECT_EQ(e.getLastDamage(i), 0);
        e.setRoundActed(i, 5);
        e.setActed(i, true);
        e.setLastDamage(i, 5);
    }
    EXPECT_EQ(e.getAffectedNames().size(), 3u);
    e.setLastDamage(1, 8);
    EXPECT_EQ(e.getLastDamage(1), 8);
}

TEST(SquareEffect, GroundOrCloud)
{
    cSquareEffect e;
    for (const char* cloud : {"Stinking cloud", "Silence", "Fog", "Psionic fog"}) {
        e.setName(cloud);
        EXPECT_FALSE(e.isGroundEffect()) << cloud;
    }
    for (const char* ground : {"Web", "Stinking Cloud", "", "Grease"}) {
        e.setName(ground);
        EXPECT_TRUE(e.isGroundEffect()) << ground;
    }
}

TEST(EffectLayers, SizedFromTheMapAndNeverReadOutsideIt)
{
    cMapData map;
    map.resize(3, 2);
    cBattleState battle;
    battle.sizeSquareEffectLayers(&map);
    EXPECT_EQ(battle.getEffectGridWidth(), 3);
    EXPECT_EQ(battle.getEffectGridHeight(), 2);
    EXPECT_EQ(battle.getTerrainGrid().size(), 6u);
    EXPECT_EQ(battle.getVisionGrid().size(), 6u);
    // Column + row x width.
    battle.getTerrainEffect(2, 1)->setName("Web");
    battle.getVisionEffect(0, 1)->setName("Darkness");
    EXPECT_EQ(battle.getTerrainGrid()[5].getName(), "Web");
    EXPECT_EQ(battle.getVisionGrid()[3].getName(), "Darkness");
    for (auto square : {std::pair<int, int>{3, 0}, {0, 2}, {-1, 0}, {0, -1}, {2, 5}}) {
        EXPECT_EQ(battle.getTerrainEffect(square.first, square.second), nullptr);
        EXPECT_EQ(battle.getVisionEffect(square.first, square.second), nullptr);
    }

    // Sizing again empties them, whatever they held.
    battle.sizeSquareEffectLayers(30, 20);
    EXPECT_EQ(battle.getTerrainGrid().size(), 600u);
    EXPECT_EQ(battle.getTerrainEffect(2, 1)->getName(), "");
    battle.sizeSquareEffectLayers(nullptr);
    EXPECT_TRUE(battle.getTerrainGrid().empty());
    EXPECT_EQ(battle.getEffectGridWidth(), 0);
    EXPECT_EQ(battle.getTerrainEffect(0, 0), nullptr);
    battle.sizeSquareEffectLayers(-4, 5);
    EXPECT_TRUE(battle.getVisionGrid().empty());
}

namespace {

cCreature creatureAt(std::int32_t column, std::int32_t row, std::int32_t size)
{
    cCreature c;
    c.setGridX(column);
    c.setGridY(row);
    c.squareSize().current = static_cast<std::int8_t>(size);
    return c;
}

cSquareGridRequest onMap(std::int32_t width, std::int32_t height, std::int32_t reach = 1)
{
    cSquareGridRequest r;
    r.mapWidth = width;
    r.mapHeight = height;
    r.reach = cFlaggedInt(true, reach);
    return r;
}

}  // namespace

TEST(ReachGrid, TheRingAroundAFootprint)
{
    cBattleState battle;
    cCreature big = creatureAt(5, 5, 2);
    EXPECT_EQ(battle.computeSquareGrid(&big, onMap(10, 10)), 1);
    const struct {
        std::int32_t column, row, code;
    } cases[] = {{4, 4, 1}, {7, 4, 2}, {4, 7, 3}, {7, 7, 4}, {4, 5, 5}, {4, 6, 5}, {7, 5, 6},
                 {5, 4, 7}, {6, 4, 7}, {5, 7, 8}, {5, 5, 0}, {6, 6, 0}, {3, 5, 0}, {8, 8, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(battle.getSquareGridValue(c.column, c.row), c.code) << c.column << "," << c.row;

    // At the map's edge nothing is written outside it.
    cCreature corner = creatureAt(0, 0, 1);
    battle.computeSquareGrid(&corner, onMap(3, 3));
    EXPECT_EQ(battle.getSideGrid().getWidth(), 3);
    EXPECT_EQ(battle.getSquareGridValue(1, 0), 6);
    EXPECT_EQ(battle.getSquareGridValue(1, 1), 4);
    EXPECT_EQ(battle.getSquareGridValue(-1, 0), 0);

    // Without a creature the grid is only cleared.
    EXPECT_EQ(battle.computeSquareGrid(nullptr, onMap(3, 3)), 0);
    EXPECT_EQ(battle.getSquareGridValue(1, 0), 0);
}

TEST(ReachGrid, ExtendedToReachWithTheReachLeft)
{
    cBattleState battle;
    cCreature c = creatureAt(5, 5, 1);
    cSquareGridRequest request = onMap(10, 10, 2);
    request.extendToReach = true;
    request.fillReachLeft = true;
    battle.computeSquareGrid(&c, request);
    EXPECT_EQ(battle.getSquareGridValue(3, 3), 1);
    EXPECT_EQ(battle.getSquareGridValue(3, 5), 5);
    EXPECT_EQ(battle.getSquareGridValue(7, 4), 2);
    EXPECT_EQ(battle.getSquareGridValue(5, 8), 0);
    EXPECT_EQ(battle.getAiGridA().get(4, 4), 1);
    EXPECT_EQ(battle.getAiGridA().get(3, 3), 0);
    EXPECT_EQ(battle.getAiGridA().get(4, 5), 1);

    // The attack test removes squares; the next squares of the movement overlay get 9.
    request.canAttackSquare = [](std::int32_t column, std::int32_t, std::int32_t) { return column != 4; };
    request.markNextSquares = true;
    request.movementOverlay = [](std::int32_t column, std::int32_t row) { return column == 2 && row == 5 ? 34 : 0; };
    battle.computeSquareGrid(&c, request);
    EXPECT_EQ(battle.getSquareGridValue(4, 5), 0);
    EXPECT_EQ(battle.getSquareGridValue(3, 5), 5);
    EXPECT_EQ(battle.getSquareGridValue(2, 5), 9);

    // Whether a creature stands on a square another can attack.
    cCreature neighbour = creatureAt(6, 6, 1);
    cCreature distant = creatureAt(8, 8, 1);
    EXPECT_TRUE(battle.isCreatureInGridOf(neighbour, c, onMap(10, 10)));
    EXPECT_FALSE(battle.isCreatureInGridOf(distant, c, onMap(10, 10)));
}

TEST(ReachGrid, ReachOfACreature)
{
    cCreature c;
    EXPECT_EQ(cBattleState::creatureReach(c), 1);
    c.specialAbilities().abilities = {{"Reach", "", {15}}};
    EXPECT_EQ(cBattleState::creatureReach(c), 3);
    c.specialAbilities().abilities = {{"Reach", "", {5}}};
    EXPECT_EQ(cBattleState::creatureReach(c), 1);
}
