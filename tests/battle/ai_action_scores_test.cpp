// The computer opponent's working record: defaults, the node grid, the two
// estimate blocks, the candidate list and the best action.
#include <gtest/gtest.h>

#include "battle/ai_action_scores.h"
#include "battle/battle_state.h"
#include "rules/creature.h"

TEST(AiActionScores, DefaultsAndReset)
{
    cAiActionScores s;
    EXPECT_FALSE(s.isUseAlternative());
    EXPECT_TRUE(s.canMove());
    const std::int32_t weights[] = {s.getThreatA(), s.getThreatB(), s.getSpareWeight(), s.getCasterThreat(),
                                    s.getManoeuvreValue(), s.getThreatC(), s.getRangedBonusA(), s.getRangedBonusB()};
    EXPECT_EQ(std::vector<std::int32_t>(std::begin(weights), std::end(weights)),
              (std::vector<std::int32_t>{22, 9, 28, 17, 7, 29, 29, 9}));
    EXPECT_FALSE(s.ownsSpareNode() || s.ownsNodeGrid() || s.ownsCandidateList());

    cCreature c;
    s.setNearestReachable(&c);
    s.setScoreSpell(2.0f);
    s.setCanMove(false);
    s.getSpareNode();
    s.getCandidateList().push_back(&c);
    s.setGridSize(2, 2);
    s.setLeaveBadSquare(true);
    s.setGroundEffectName("Web");
    s.reset();
    EXPECT_EQ(s.getNearestReachable(), nullptr);
    EXPECT_EQ(s.getScoreSpell(), 0.0f);
    EXPECT_TRUE(s.canMove());
    EXPECT_FALSE(s.ownsSpareNode() || s.ownsNodeGrid() || s.ownsCandidateList());
    EXPECT_EQ(s.getGridWidth(), 0);
    EXPECT_FALSE(s.isLeaveBadSquare());
    EXPECT_EQ(s.getGroundEffectName(), "");
}

TEST(AiActionScores, NodeGrid)
{
    cAiActionScores s;
    EXPECT_EQ(s.getNode(0, 0), nullptr);
    s.setGridSize(3, 2);
    EXPECT_EQ(s.getNodeGrid().size(), 6u);
    ASSERT_NE(s.getNode(2, 1), nullptr);
    EXPECT_TRUE(s.getNode(2, 1)->isZero());
    s.getNode(2, 1)->set(cPathSquareTally::kPathCost, 9);
    EXPECT_EQ(s.getNodeGrid()[5].get(cPathSquareTally::kPathCost), 9);
    for (auto square : {std::pair<int, int>{3, 0}, {0, 2}, {-1, 1}})
        EXPECT_EQ(s.getNode(square.first, square.second), nullptr);
    s.setGridSize(2, 2);
    EXPECT_EQ(s.getNodeGrid().size(), 4u);
    EXPECT_TRUE(s.getNode(1, 1)->isZero());
    EXPECT_TRUE(s.getSpareNode().isZero());
}

TEST(AiActionScores, EstimateBlocks)
{
    cAiActionScores s;
    s.setHitDamage(3);
    s.setExtraDamage(10);
    EXPECT_EQ(s.getHitDamageTotal(), 13);
    s.setHitDamage(4);
    EXPECT_EQ(s.getHitDamageTotal(), 14);

    s.setUseAlternative(true);
    s.setExtraDamage(20);
    s.setCriticalChance(15);
    s.getWeakEffectChances().push_back(30);
    EXPECT_EQ(s.getFirstEstimate().extraDamage, 10);
    EXPECT_EQ(s.getSecondEstimate().extraDamage, 20);
    EXPECT_EQ(s.getHitDamageTotal(), 14);

    // Clearing the first block while the second is selected leaves no stale
    // values in the first (the selector is cleared first).
    s.setUseAlternative(false);
    s.setCriticalChance(40);
    s.getStrongEffectChances().push_back(100);
    s.setSecondTargetDamage(6);
    s.setUseAlternative(true);
    s.clearEstimate();
    EXPECT_FALSE(s.isUseAlternative());
    EXPECT_EQ(s.getCriticalChance(), 0);
    EXPECT_EQ(s.getExtraDamage(), 0);
    EXPECT_EQ(s.getHitDamage(), 0);
    EXPECT_TRUE(s.getStrongEffectChances().empty());
    EXPECT_EQ(s.getHitDamageTotal(), 0);
    EXPECT_EQ(s.getSecondTargetDamage(), 0);
    EXPECT_EQ(s.getSecondEstimate().criticalChance, 15);

    s.setUseAlternative(true);
    s.clearSecondEstimate();
    EXPECT_FALSE(s.isUseAlternative());
    EXPECT_EQ(s.getSecondEstimate().criticalChance, 0);
    EXPECT_TRUE(s.getSecondEstimate().weakEffectChances.empty());
}

TEST(AiActionScores, CandidatesWithoutAListAreNone)
{
    cCreature a, b;
    cAiActionScores s;
    EXPECT_EQ(s.getCandidate(0), nullptr);
    EXPECT_FALSE(s.isCandidate(&a));
    EXPECT_FALSE(s.ownsCandidateList());
    s.getCandidateList() = {&a, &b, &a};
    EXPECT_GE(s.getCandidateList().capacity(), 3u);
    EXPECT_TRUE(s.isCandidate(&b));
    EXPECT_EQ(s.getCandidate(2), &a);
    EXPECT_EQ(s.getCandidate(3), nullptr);

    cBattleState battle;
    battle.getAIScores().getCandidateList() = {&a, &b, &a};
    battle.removeAiCandidate(&a);
    EXPECT_EQ(battle.getAIScores().getCandidateList(), (std::vector<cCreature*>{&b, &a}));
    battle.getNearbyCreatures() = {&a, &b, &a};
    battle.removeNearbyCreature(&a);
    battle.removeNearbyCreature(nullptr);
    EXPECT_EQ(battle.getNearbyCreatures(), (std::vector<cCreature*>{&b, &a}));

    s.getChargeTargetSquares().push_back(cFlaggedIntPair(4, 7).getPair());
    EXPECT_EQ(s.getChargeTargetSquare(0), (std::uint64_t{7} << 32) + 4);
    EXPECT_EQ(s.getChargeTargetSquare(1), 0u);
    EXPECT_EQ(s.getChargeThreatTally(0), 0);
}

TEST(AiActionScores, BestActionInTheFixedOrder)
{
    const struct {
        float melee, spell, turnUndead, critical;
        float best;
        const char* name;
    } cases[] = {
        {0.0f, -1.0f, 0.0f, 0.0f, 0.0f, ""},
        {3.0f, 3.0f, 0.0f, 0.0f, 3.0f, "Full Melee Attack"},
        {0.0f, 2.0f, 2.0f, 0.0f, 2.0f, "Turn Undead"},
        {1.0f, 2.0f, 0.0f, 2.5f, 2.5f, "Critical Shot"},
    };
    for (const auto& c : cases) {
        cAiActionScores s;
        s.setScoreFullMelee(c.melee);
        s.setScoreSpell(c.spell);
        s.setScoreTurnUndead(c.turnUndead);
        s.setScoreCriticalShot(c.critical);
        std::string name = "previous";
        EXPECT_EQ(s.getBestAIAction(&name), c.best);
        EXPECT_EQ(name, c.name);
    }
    cAiActionScores s;
    s.setScoreBullRush(0.99f);
    EXPECT_FALSE(s.hasScoreOfOne());
    s.setScoreCarefulShot(1.0f);
    EXPECT_TRUE(s.hasScoreOfOne());
    s.clearScores();
    EXPECT_EQ(s.getBestAIAction(nullptr), 0.0f);
}
