// The battle answering the attack-roll rules: flanking, a surrounded target,
// a target engaged in melee and where the attack sequence stands.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "battle/battle_creature_queries.h"
#include "battle/battle_state.h"
#include "map/creature_token.h"
#include "map/map_data.h"
#include "rules/creature.h"

namespace {

const char kHostile[] = "Attacks the PCs and their allies";

class AttackGeometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        map.resize(12, 12);
        battle.sizeSquareEffectLayers(&map);
        queries.setShownMap(&map);
        battle.setInCombat(true);
    }

    // A shown combatant on its square; hostile ones fight the party.
    cCreature& place(const std::string& tag, int column, int row, bool hostile, int side = 1)
    {
        creatures.emplace_back();
        cCreature& c = creatures.back();
        c.setTag(tag);
        c.squareSize().base = c.squareSize().current = static_cast<std::int8_t>(side);
        c.setGridX(column, true, true);
        c.setGridY(row, true, true);
        if (hostile) c.setAllegiance(kHostile);
        c.setMapToken(&token);
        c.setStateByte(1);
        battle.getCombatants().emplace_back(tag, &c);
        return c;
    }

    cMapData map;
    cBattleState battle;
    cBattleCreatureQueries queries{battle};
    cCreatureToken token;
    std::deque<cCreature> creatures;
};

}  // namespace

TEST_F(AttackGeometry, FlankingNeedsAnActiveAllyOnTheOtherSide)
{
    cCreature& attacker = place("A", 4, 5, false);
    cCreature& target = place("T", 5, 5, true);
    EXPECT_FALSE(queries.isFlanking(attacker, target));
    cCreature& ally = place("B", 6, 6, false);  // diagonal, not opposite
    EXPECT_FALSE(queries.isFlanking(attacker, target));
    ally.setGridY(5, true, true);
    EXPECT_TRUE(queries.isFlanking(attacker, target));
    EXPECT_FALSE(queries.isFlanking(target, attacker));  // the hostile side has no ally there
    ally.setConditionFlagByName("Dead", 1);
    ally.addEffect("Condition", "Dead", 0, "", kDurationPermanent, 0, 0, "", "", "", 0, 0, 0, "", 0, 0);
    EXPECT_FALSE(queries.isFlanking(attacker, target));

    // A large target: the ally opposite along a row of its two.
    cCreature& giant = place("G", 8, 1, true, 2);
    cCreature& left = place("L", 7, 2, false);
    EXPECT_FALSE(queries.isFlanking(left, giant));
    place("R", 10, 1, false);
    EXPECT_TRUE(queries.isFlanking(left, giant));
}

TEST_F(AttackGeometry, SurroundedWhenEverySquareAroundHoldsAnEnemy)
{
    cCreature& target = place("T", 0, 0, true);  // in the corner: three squares around it on the map
    place("A", 1, 0, false);
    place("B", 0, 1, false);
    EXPECT_FALSE(queries.isSurrounded(target));
    cCreature& third = place("C", 1, 1, true);  // an ally of the target
    EXPECT_FALSE(queries.isSurrounded(target));
    third.setAllegiance("");
    EXPECT_TRUE(queries.isSurrounded(target));
}

TEST_F(AttackGeometry, EngagedInMeleeByAnotherEnemy)
{
    cCreature& archer = place("A", 0, 5, false);
    cCreature& target = place("T", 5, 5, true);
    EXPECT_FALSE(queries.isEngagedInMelee(target, archer));
    place("B", 8, 8, false);
    EXPECT_FALSE(queries.isEngagedInMelee(target, archer));
    place("C", 6, 4, false);
    EXPECT_TRUE(queries.isEngagedInMelee(target, archer));
    archer.setGridX(4, true, true);  // the attacker itself does not count
    EXPECT_TRUE(queries.isEngagedInMelee(target, archer));
}

TEST_F(AttackGeometry, AttackSequenceFromTheTurnRecord)
{
    cTurnState& turn = battle.getCurrentAction();
    turn.setMeleeSequenceBegun(true);
    turn.setMeleeAttacksMade(3);
    turn.setGrappleSequenceBegun(true);
    turn.getGrappleAttacksMade() = cFlaggedInt(true, 2);
    cAttackSequenceState s = queries.attackSequenceState();
    EXPECT_EQ(3, s.sequenceAttacksMade);
    EXPECT_TRUE(s.grappleSequence);
    EXPECT_EQ(2, s.grappleAttacksMade);
    EXPECT_TRUE(s.grappleAttacksKnown);
    EXPECT_FALSE(s.hasBlockingCreature);
    EXPECT_FALSE(s.hasCurrentAttacker);
    turn.setMeleeSequenceBegun(false);
    turn.setRangedSequenceBegun(true);
    turn.setRangedAttacksMade(1);
    EXPECT_EQ(1, queries.attackSequenceState().sequenceAttacksMade);
}
