// Spending the acting creature's actions, the once-per-turn actions, the
// resumption of an action interrupted by an attack of opportunity, the
// per-battle uses and the release of a grapple.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "rules/creature.h"
#include "rules/creature_list.h"

namespace {

// A fight in which the given creature acts with all its actions left.
struct ActingFight {
    cCreature creature;
    cBattleState battle;

    explicit ActingFight(std::int32_t speed, std::int32_t movementLeft, bool mobility = false, bool wadeIn = false)
    {
        creature.setTag("acting");
        creature.speed().current = speed;
        if (mobility)
            creature.addFeat("[All] Mobility", false);
        if (wadeIn)
            creature.addFeat("[Fighter] Wade In", false);
        battle.setInCombat(true);
        battle.getCombatants() = {cCombatant("acting", &creature)};
        cTurnState& t = turn();
        t.setActingCombatant(cFlaggedInt(true, 0));
        t.setMoveAction(true);
        t.setStandardAction(true);
        t.setFullRoundAction(true);
        t.setRemainingMovement(movementLeft);
    }
    cTurnState& turn() { return battle.getCurrentAction(); }
};

}  // namespace

TEST(ActionSpending, StandardAndMoveActions)
{
    const struct {
        bool move;  // spend a move action (else a standard one)
        std::int32_t speed, left;
        bool mobility;
        std::int32_t leftAfter;
        bool moveFlag, standardFlag, ended, cut;
    } cases[] = {
        // Not moved yet: movement is cut to the speed.
        {false, 6, 12, false, 6, true, false, false, true},
        {true, 6, 12, false, 6, true, true, false, true},
        // Moved: with "[All] Mobility" and more than the speed left, the speed goes.
        {false, 6, 8, true, 2, false, false, false, false},
        {false, 6, 8, false, 8, false, false, true, false},
        {false, 6, 6, true, 6, false, false, true, false},
        {true, 6, 8, true, 2, false, false, false, false},
        {true, 6, 5, false, 5, false, false, true, false},
    };
    for (const auto& c : cases) {
        ActingFight f(c.speed, c.left, c.mobility);
        f.turn().setMeleeSequenceBegun(true);
        f.turn().setTurnHoldA(true);
        if (c.move)
            f.battle.spendMoveAction();
        else
            f.battle.spendStandardAction();
        const cTurnState& t = f.turn();
        EXPECT_EQ(t.getRemainingMovement(), c.leftAfter) << c.move << c.left;
        EXPECT_EQ(t.hasMoveAction(), c.moveFlag) << c.move << c.left;
        EXPECT_EQ(t.hasStandardAction(), c.standardFlag) << c.move << c.left;
        EXPECT_EQ(t.isMovementEnded(), c.ended) << c.move << c.left;
        EXPECT_EQ(f.battle.isMoveBeforeAttack(), c.cut) << c.move << c.left;
        EXPECT_FALSE(t.hasFullRoundAction());
        // Only a move action ends the attack sequences.
        EXPECT_EQ(t.isMeleeSequenceBegun(), !c.move);
        EXPECT_EQ(t.isTurnHoldA(), !c.move);
    }
}

TEST(ActionSpending, FullRoundActionAndWadeIn)
{
    const struct {
        bool check, mobility, wadeIn, standardLeft;
        std::int32_t left, leftAfter;
        bool ended;
    } cases[] = {
        {false, true, true, true, 20, 20, true},
        {true, true, false, true, 20, 20, true},
        {true, true, true, true, 20, 14, false},
        {true, true, true, true, 6, 0, true},
        {true, true, true, true, 4, 0, true},
        {true, true, true, false, 20, 20, false},  // the standard action was gone: movement untouched
    };
    for (const auto& c : cases) {
        ActingFight f(6, c.left, c.mobility, c.wadeIn);
        f.turn().setStandardAction(c.standardLeft);
        f.battle.spendFullRoundAction(c.check);
        const cTurnState& t = f.turn();
        EXPECT_FALSE(t.hasMoveAction() || t.hasStandardAction() || t.hasFullRoundAction());
        EXPECT_EQ(t.getRemainingMovement(), c.leftAfter) << c.left;
        EXPECT_EQ(t.isMovementEnded(), c.ended) << c.left;
    }
}

TEST(ActionSpending, NothingOutsideAFightOrWithoutAnActingCreature)
{
    ActingFight outside(6, 12);
    outside.battle.setInCombat(false);
    outside.battle.spendFullRoundAction(false);
    outside.battle.spendStandardAction();
    outside.battle.spendMoveAction();
    outside.battle.spendFreeAction();
    EXPECT_TRUE(outside.turn().hasFullRoundAction() && outside.turn().hasStandardAction());
    EXPECT_FALSE(outside.turn().isFreeActionUsed());

    ActingFight nobody(6, 12);
    nobody.turn().getActingCombatantRef().reset();
    nobody.battle.spendStandardAction();
    EXPECT_TRUE(nobody.turn().hasStandardAction());
}

TEST(ActionSpending, OncePerTurnActionsCostAMoveTheSecondTime)
{
    ActingFight f(6, 12);
    f.battle.spendManoeuvreAction();
    EXPECT_TRUE(f.turn().isSpecialMoveUsed());
    EXPECT_TRUE(f.turn().hasStandardAction());
    EXPECT_EQ(f.turn().getRemainingMovement(), 12);
    f.battle.spendManoeuvreAction();
    EXPECT_EQ(f.turn().getRemainingMovement(), 6);  // a move action
    EXPECT_FALSE(f.turn().hasFullRoundAction());

    ActingFight g(6, 12);
    g.battle.spendFreeAction();
    EXPECT_TRUE(g.turn().isFreeActionUsed());
    EXPECT_TRUE(g.turn().hasFullRoundAction());
    g.battle.spendFreeAction();
    EXPECT_FALSE(g.turn().hasFullRoundAction());
}

TEST(InterruptedAction, ResumesOnceAndPutsTheActionBack)
{
    ActingFight f(6, 12);
    cCreature blocker;
    cTurnState& t = f.turn();
    cBattleState& b = f.battle;
    // Nothing interrupted, or an attack still counting: no resumption.
    EXPECT_FALSE(b.resumeInterruptedAction());
    b.setActionInterrupted(true);
    b.setAttackCounter(2);
    EXPECT_FALSE(b.resumeInterruptedAction());

    b.setAttackCounter(-1);
    t.setPendingBlockingCreature(&blocker);
    b.setSavedActionMode(5);
    b.setSavedAttackCounter(1);
    b.setSavedRoundText("Longsword");
    b.setSavedWeapon(reinterpret_cast<cWeapon*>(&blocker));
    b.getSavedChosenAction() = cFlaggedInt(true, 25);
    t.setCheckSquaresPending(true);
    b.getCleaveRecord().setSequenceIdle(false);
    ASSERT_TRUE(b.resumeInterruptedAction());
    EXPECT_EQ(t.getBlockingCreature(), &blocker);
    EXPECT_EQ(t.getPendingBlockingCreature(), nullptr);
    EXPECT_EQ(t.getActionMode(), 5);
    EXPECT_FALSE(t.isCheckSquaresPending());  // a movement mode
    EXPECT_TRUE(b.getCleaveRecord().isSequenceIdle());
    EXPECT_EQ(b.getAttackCounter(), 1);
    EXPECT_EQ(b.getRoundText(), "Longsword");
    EXPECT_EQ(b.getLastWeapon(), reinterpret_cast<cWeapon*>(&blocker));
    EXPECT_EQ(t.getChosenAction().value, 25);
    EXPECT_EQ(b.getSavedActionMode(), -1);
    EXPECT_EQ(b.getSavedAttackCounter(), -1);
    EXPECT_EQ(b.getSavedRoundText(), "");
    EXPECT_EQ(b.getSavedWeapon(), nullptr);
    EXPECT_FALSE(b.getSavedChosenAction().isSet());
    // Resumed once: a later call in the turn changes nothing.
    EXPECT_FALSE(b.isActionInterrupted());
    b.setAttackCounter(-1);
    t.setBlockingCreature(&blocker);
    EXPECT_FALSE(b.resumeInterruptedAction());
    EXPECT_EQ(t.getBlockingCreature(), &blocker);
}

TEST(InterruptedAction, WithoutASavedModeOnlyTheBlockerReturns)
{
    ActingFight f(6, 12);
    cCreature blocker;
    f.battle.setActionInterrupted(true);
    f.battle.setAttackCounter(-1);
    f.turn().setPendingBlockingCreature(&blocker);
    f.turn().setActionState(8);
    f.turn().setCheckSquaresPending(true);
    EXPECT_TRUE(f.battle.resumeInterruptedAction());
    EXPECT_EQ(f.turn().getBlockingCreature(), &blocker);
    EXPECT_EQ(f.turn().getActionMode(), 8);
    EXPECT_TRUE(f.turn().isCheckSquaresPending());
    EXPECT_FALSE(f.battle.isActionInterrupted());
}

TEST(InterruptedAction, AProneCreatureLosesItsChosenAction)
{
    ActingFight f(6, 12);
    f.creature.addEffect("Condition", "Prone", 0, "", 0, 1, 1, "Combat", "", "", 0, 0, 0, "", 0, 0);
    f.battle.setActionInterrupted(true);
    f.battle.setAttackCounter(-1);
    f.battle.setSavedActionMode(8);
    f.battle.getSavedChosenAction() = cFlaggedInt(true, 25);
    f.turn().getChosenAction() = cFlaggedInt(true, 3);
    ASSERT_TRUE(f.battle.resumeInterruptedAction());
    EXPECT_FALSE(f.turn().getChosenAction().isSet());
}

TEST(BattleUses, PerBattleAbilitiesAreRestored)
{
    cCreature c;
    c.specialAbilities().abilities = {
        {"Stunning Fist", "", {3, 0}},
        {"Smite", "", {2, 1}},
        {"Breath Weapon", "Fire", {0, 0, 0, 0, 0, 0, 0, 5, 6}},
        {"Rage", "", {4, 1}},
    };
    cBattleState battle;
    battle.getCombatants() = {cCombatant("c", &c)};
    battle.restorePerBattleUses();
    EXPECT_EQ(c.specialAbilities().at(0).getDataByte(1), 3);
    EXPECT_EQ(c.specialAbilities().at(1).getDataByte(1), 2);
    EXPECT_EQ(c.specialAbilities().at(2).getDataByte(7), 0);
    EXPECT_EQ(c.specialAbilities().at(2).getDataByte(8), 0);
    EXPECT_EQ(c.specialAbilities().at(3).getDataByte(1), 1);
}

TEST(Grapple, ReleaseFreesBothPartners)
{
    cCreatureList list;
    for (const char* tag : {"wrestler", "partner"}) {
        cCreature c;
        c.setTag(tag);
        list.creatures().push_back(c);
    }
    list.renumber();
    for (cCreature& c : list.creatures()) c.setOwnerList(&list);  // the partner is found in the own list
    cCreature& wrestler = *list.at(0);
    cCreature& partner = *list.at(1);
    wrestler.addEffect("Condition", "Grappling", 0, "", 0, 1, 1, "Combat", "partner", "", 0, 0, 0, "", 0, 0);
    partner.addEffect("Condition", "Grappling", 0, "", 0, 1, 1, "Combat", "wrestler", "", 0, 0, 0, "", 0, 0);
    partner.addEffect("Condition", "Pinned", 0, "", 0, 1, 1, "Combat", "wrestler", "", 0, 0, 0, "", 0, 0);
    ASSERT_TRUE(wrestler.isGrappling());
    cBattleState battle;
    battle.releaseGrapple(wrestler);
    EXPECT_FALSE(wrestler.isGrappling());
    EXPECT_FALSE(partner.isGrappling());
    EXPECT_EQ(partner.findMagicEffect("Pinned"), nullptr);

    // A flag without its effect: nothing is removed.
    cCreature flagOnly;
    flagOnly.addEffect("Condition", "Grappling", 0, "", 0, 1, 1, "Combat", "x", "", 0, 0, 0, "", 0, 0);
    flagOnly.effects().clear();
    ASSERT_TRUE(flagOnly.isGrappling());
    battle.releaseGrapple(flagOnly);
    EXPECT_TRUE(flagOnly.isGrappling());
}
