// The battle state answering the creature rules: effects on the squares a
// creature stands on, readied and stored actions, reach and neighbours.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_creature_queries.h"
#include "battle/battle_state.h"
#include "map/map_data.h"
#include "rules/creature.h"
#include "surroundings_fixture.h"

namespace {

class BattleCreatureQueries : public ::testing::Test {
protected:
    void SetUp() override
    {
        map.resize(12, 12);
        battle.sizeSquareEffectLayers(&map);
        queries.setShownMap(&map);
    }

    void putSquare(int column, int row, int kind, int strength, const char* terrainEffect)
    {
        cMapSquare* square = map.findSquare(column, row);
        square->type = static_cast<uint8_t>(kind);
        square->hazardValue = static_cast<uint8_t>(strength);
        if (terrainEffect)
            battle.getTerrainEffect(column, row)->setName(terrainEffect);
    }

    cMapData map;
    cBattleState battle;
    cBattleCreatureQueries queries{battle};
    testsupport::SurroundingsGame game{queries};
};

constexpr int kFire = 10;
constexpr int kFog = 5;

}  // namespace

TEST_F(BattleCreatureQueries, TheStrongestHazardSquareGivesTheEffect)
{
    cCreature c;
    c.squareSize().current = 2;
    c.setGridX(1);
    c.setGridY(1);
    putSquare(1, 1, kFire, 2, "first fire");
    putSquare(2, 1, kFire, 1, "weak fire");
    putSquare(2, 2, kFire, 5, "strong fire");
    cSquareEffect effect;
    int strength = 0;
    float danger = -1.0f;
    EXPECT_TRUE(c.standsInHazard(kFire, false, &strength, &effect, &danger, &game));
    EXPECT_EQ(5, strength);
    EXPECT_EQ("strong fire", effect.getName());
    EXPECT_EQ(0.0f, danger);
    // Without the strength only the first square's effect is taken.
    cSquareEffect first;
    EXPECT_TRUE(c.standsInHazard(kFire, false, nullptr, &first, nullptr, &game));
    EXPECT_EQ("first fire", first.getName());
    EXPECT_FALSE(c.standsInHazard(kFire, true, nullptr, nullptr, nullptr, &game));

    // Fog lies in the vision layer.
    putSquare(1, 2, kFog, 0, nullptr);
    battle.getVisionEffect(1, 2)->setName("Fog Cloud");
    cSquareEffect fog;
    EXPECT_TRUE(c.standsInHazard(kFog, false, nullptr, &fog, nullptr, &game));
    EXPECT_EQ("Fog Cloud", fog.getName());
}

TEST_F(BattleCreatureQueries, ReadiedAndStoredActionsOfTheCombatants)
{
    cCreature hero;
    hero.setTag("Hero");
    battle.getCombatants().emplace_back("Other", nullptr);
    battle.getCombatants().emplace_back("Hero", &hero);
    battle.getCombatants().back().setReadiedAction(22);
    battle.getCombatants().back().setReadiedParam(0, 3);
    std::int32_t kind = 0;
    std::int32_t param0 = 0;
    EXPECT_TRUE(queries.readiedActionOf("Hero", &kind, &param0));
    EXPECT_EQ(22, kind);
    EXPECT_EQ(3, param0);
    EXPECT_FALSE(queries.readiedActionOf("Nobody", &kind, &param0));

    EXPECT_TRUE(hero.canMakeAttacksOfOpportunity(&game));
    battle.getCombatants().back().setReadiedAction(26);
    EXPECT_TRUE(hero.hasStoredActivation(&game));
    battle.setInCombat(true);
    battle.setResumeActionName("Charge");
    EXPECT_FALSE(hero.canMakeAttacksOfOpportunity(&game));
}

TEST_F(BattleCreatureQueries, ReachNeighboursAndFootprint)
{
    cCreature c;
    c.squareSize().current = 1;
    c.setGridX(5);
    c.setGridY(5);
    EXPECT_TRUE(c.isSquareInReach(&game, 6, 6));
    EXPECT_FALSE(c.isSquareInReach(&game, 7, 5));
    c.specialAbilities().abilities.push_back(cSpecialAbility{"Reach", "None", {10}});
    EXPECT_TRUE(c.isSquareInReach(&game, 7, 5));
    EXPECT_FALSE(c.isSquareInReach(&game, 8, 5));

    EXPECT_EQ(5, queries.neighbourDirectionCode(4, 4, 3, 4));  // left of the target
    EXPECT_EQ(4, queries.neighbourDirectionCode(4, 4, 5, 5));
    EXPECT_EQ(0, queries.neighbourDirectionCode(4, 4, 6, 4));
    EXPECT_EQ(0, queries.neighbourDirectionCode(0, 0, -1, 0));  // off the map

    c.squareSize().current = 3;
    const cGridPoint nearest = queries.nearestFootprintSquare(c, 0, 6);
    EXPECT_EQ(5, nearest.x);
    EXPECT_EQ(6, nearest.y);
    EXPECT_EQ(12, queries.mapWidth());
}

TEST_F(BattleCreatureQueries, ThePendingActionAndSquareEffectsUnderAFootprint)
{
    cCreature large;
    large.setTag("large");
    large.squareSize().current = 2;
    large.setGridX(3);
    large.setGridY(3);
    EXPECT_FALSE(queries.footprintHasSquareEffect(large, "Silence"));
    battle.getVisionEffect(4, 4)->setName("Silence");  // the far corner, on the vision layer
    EXPECT_TRUE(queries.footprintHasSquareEffect(large, "Silence"));
    EXPECT_FALSE(queries.footprintHasSquareEffect(large, "Silenc"));
    battle.getTerrainEffect(5, 3)->setName("Web");  // beside the footprint
    EXPECT_FALSE(queries.footprintHasSquareEffect(large, "Web"));
    large.setGridX(11);  // partly off the map
    EXPECT_FALSE(queries.footprintHasSquareEffect(large, "Silence"));

    battle.setPendingMetamagic(2);
    EXPECT_EQ(2, queries.pendingMetamagic());
    cCreature first;
    first.setTag("first");
    battle.getTargetCreatures() = {&first, nullptr, &large};
    EXPECT_EQ((std::vector<std::string>{"first", "large"}), queries.pendingTargetTags());
}

TEST_F(BattleCreatureQueries, TheActingCreatureAndItsMovementLeft)
{
    cCreature hero, other;
    battle.getCombatants().emplace_back("Other", &other);
    battle.getCombatants().emplace_back("Hero", &hero);
    battle.getCurrentAction().setActingCombatant(cFlaggedInt(true, 1));
    EXPECT_FALSE(queries.isActingCreature(hero));  // no fight on
    battle.setInCombat(true);
    EXPECT_TRUE(queries.isActingCreature(hero));
    EXPECT_FALSE(queries.isActingCreature(other));

    battle.getCurrentAction().setRemainingMovement(25);
    EXPECT_EQ(queries.remainingMovement(), 25);
    queries.setRemainingMovement(10);
    EXPECT_EQ(battle.getCurrentAction().getRemainingMovement(), 10);
}
