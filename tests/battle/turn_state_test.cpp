// The turn record: its construction and turn reset member by member, the
// action modes and the tests of what the acting creature may still do.
#include <gtest/gtest.h>

#include <functional>

#include "battle/turn_state.h"
#include "rules/creature.h"

namespace {

struct cTurnMember {
    const char* name;
    std::function<void(cTurnState&)> change;
    std::function<bool(const cTurnState&, bool afterReset)> isDefault;
    bool keptByReset;
};

cCreature someCreature;

// Flags: the value after construction and after the reset.
#define FLAG(get, set, constructed, reset, kept)                                        \
    {#get, [](cTurnState& t) { t.set(!(reset)); },                                       \
     [](const cTurnState& t, bool afterReset) { return t.get() == (afterReset ? (reset) : (constructed)); }, kept}
#define VALUE(get, set, kept) \
    {#get, [](cTurnState& t) { t.set(7); }, [](const cTurnState& t, bool) { return t.get() == 0; }, kept}
#define TEXT(get, set, kept) \
    {#get, [](cTurnState& t) { t.set("changed"); }, [](const cTurnState& t, bool) { return t.get().empty(); }, kept}
#define POINTER(get, set, kept)                                    \
    {#get, [](cTurnState& t) { t.set(&someCreature); },             \
     [](const cTurnState& t, bool) { return t.get() == nullptr; }, kept}
#define FLAGGED(get, kept)                                          \
    {#get, [](cTurnState& t) { t.get() = cFlaggedInt(true, 3); },   \
     [](const cTurnState& t, bool) { return !t.get().isSet(); }, kept}
#define NOTE(get, kept)                                             \
    {#get, [](cTurnState& t) { t.get().set("note"); },               \
     [](const cTurnState& t, bool) { return !t.get().isSet() && t.get().getText().empty(); }, kept}

std::vector<cTurnMember> turnMembers()
{
    return {
        FLAGGED(getActingCombatantRef, false),
        VALUE(getRemainingMovement, setRemainingMovement, false),
        FLAG(hasMoveAction, setMoveAction, false, false, false),
        FLAG(hasFullRoundAction, setFullRoundAction, true, false, false),
        FLAG(hasStandardAction, setStandardAction, true, false, false),
        FLAG(hasFiveFootStep, setFiveFootStep, true, false, false),
        FLAG(isFiveFootStepPossible, setFiveFootStepPossible, true, false, false),
        FLAG(isMovementEnded, setMovementEnded, false, false, false),
        VALUE(getActionMode, setActionState, false),
        VALUE(getActionSubCode, setActionSubCode, false),
        POINTER(getBlockingCreature, setBlockingCreature, false),
        POINTER(getPendingBlockingCreature, setPendingBlockingCreature, false),
        FLAG(isPlayerControlled, setPlayerControlled, true, false, false),
        VALUE(getAttacksMade, setAttacksMade, false),
        VALUE(getAttackEntryIndex, setAttackEntryIndex, false),
        VALUE(getEntryAttackCount, setEntryAttackCount, false),
        VALUE(getMeleeAttacksMade, setMeleeAttacksMade, false),
        VALUE(getMeleeAttackCount, setMeleeAttackCount, false),
        VALUE(getFlurryAttackCount, setFlurryAttackCount, true),
        VALUE(getRangedAttacksMade, setRangedAttacksMade, false),
        VALUE(getRangedAttackCount, setRangedAttackCount, false),
        FLAG(isSpecialMoveUsed, setSpecialMoveUsed, false, false, false),
        FLAG(isMeleeSequenceBegun, setMeleeSequenceBegun, false, false, false),
        FLAG(isRangedSequenceBegun, setRangedSequenceBegun, false, false, false),
        FLAGGED(getChosenAction, false),
        FLAG(isTurnHoldA, setTurnHoldA, false, false, false),
        FLAG(isTurnHoldB, setTurnHoldB, false, false, false),
        FLAG(isCleaveUsed, setCleaveUsed, false, false, false),
        FLAG(isMoveLocked, setMoveLocked, false, false, false),
        FLAG(isSpiritBullRushUsed, setSpiritBullRushUsed, false, false, false),
        FLAG(isDrawUsed, setDrawUsed, false, false, false),
        FLAG(isFreeActionUsed, setFreeActionUsed, false, false, false),
        NOTE(getOrderNote, false),
        FLAG(isAiFlagA, setAiFlagA, false, false, false),
        FLAG(isAiFlagB, setAiFlagB, false, false, false),
        FLAG(isSpellUsePlanned, setSpellUsePlanned, true, true, false),
        FLAGGED(getWadeInRef, false),
        FLAG(isExtraAttackAvailable, setExtraAttackAvailable, false, false, false),
        FLAG(isExtraAttackEarned, setExtraAttackEarned, false, false, false),
        FLAGGED(getTargetRef, false),
        FLAG(isBreathWeaponChosen, setBreathWeaponChosen, false, false, false),
        FLAG(isTurnUndeadChosen, setTurnUndeadChosen, false, false, false),
        FLAG(isItemActivation, setItemActivation, false, false, false),
        FLAG(isWandActivation, setWandActivation, false, false, false),
        TEXT(getAbilityText, setAbilityText, false),
        FLAG(isPowerActivation, setPowerActivation, false, false, false),
        NOTE(getAiNoteA, false),
        VALUE(getAttackStyle, setAttackStyle, false),
        NOTE(getAiNoteB, true),
        FLAG(isAiSpellFlag, setAiSpellFlag, false, false, false),
        FLAGGED(getAiSpellRef, false),
        FLAG(isAiOptionA, setAiOptionA, true, true, false),
        FLAG(isAiOptionB, setAiOptionB, false, false, false),
        FLAG(isFullRoundAsStandard, setFullRoundAsStandard, false, false, false),
        FLAG(isWhirlwindPlanned, setWhirlwindPlanned, false, false, false),
        FLAG(isBullRushPlanned, setBullRushPlanned, false, false, false),
        FLAG(isDisarmPlanned, setDisarmPlanned, false, false, false),
        FLAG(isTripPlanned, setTripPlanned, false, false, false),
        FLAG(isFeintPlanned, setFeintPlanned, false, false, false),
        FLAG(isSunderPlanned, setSunderPlanned, false, false, false),
        FLAG(isAiOptionI, setAiOptionI, true, false, false),
        FLAG(isThinkingShown, setThinkingShown, false, false, false),
        FLAG(isCheckSquaresPending, setCheckSquaresPending, false, false, false),
        TEXT(getOrderText, setOrderText, false),
        FLAG(isAiCanMove, setAiCanMove, true, true, false),
        VALUE(getSavedAttackEntryIndex, setSavedAttackEntryIndex, false),
        VALUE(getSavedAttacksMade, setSavedAttacksMade, false),
        FLAG(isEffectShown, setEffectShown, false, false, true),
        FLAG(isAiEffectFlag, setAiEffectFlag, false, false, false),
        FLAG(isActivationDone, setActivationDone, false, false, false),
        FLAG(isAttackOfOpportunityTaken, setAttackOfOpportunityTaken, false, false, false),
        {"turnEffects", [](cTurnState& t) { t.getTurnEffects().name = "Haste"; },
         [](const cTurnState& t, bool) { return t.getTurnEffects().name.empty(); }, true},
    };
}

}  // namespace

TEST(TurnState, ConstructionAndTurnResetMemberByMember)
{
    for (const cTurnMember& m : turnMembers()) {
        const cTurnState fresh;
        EXPECT_TRUE(m.isDefault(fresh, false)) << m.name << " after construction";
        cTurnState turn;
        m.change(turn);
        ASSERT_FALSE(m.isDefault(turn, true)) << m.name << " did not change";
        turn.reset(true);
        EXPECT_EQ(m.isDefault(turn, true), !m.keptByReset) << m.name << " after the reset";
    }
}

TEST(TurnState, ResetClearsTheActingCombatantOnlyWhenAsked)
{
    cTurnState turn;
    turn.setActingCombatant(cFlaggedInt(true, 2));
    turn.reset(false);
    EXPECT_TRUE(turn.getActingCombatant().isSet());
    EXPECT_EQ(turn.getActingCombatant().value, 2);
    turn.reset(true);
    EXPECT_FALSE(turn.getActingCombatant().isSet());
}

TEST(TurnState, MovementModesClearTheSquareCheck)
{
    for (std::int32_t mode = 0; mode <= 46; ++mode) {
        cTurnState turn;
        turn.setCheckSquaresPending(true);
        turn.setActionState(mode);
        const bool movement = mode == 1 || mode == 5 || mode == 6 || mode == 7 || mode == 11;
        EXPECT_EQ(turn.getActionMode(), mode);
        EXPECT_EQ(turn.isMovementMode(), movement) << mode;
        EXPECT_EQ(turn.isCheckSquaresPending(), !movement) << mode;
    }
}

TEST(TurnState, WhatTheCreatureMayStillDo)
{
    cTurnState turn;
    turn.reset(true);
    // Once-per-turn uses: free the first time, then only with a move action left.
    EXPECT_TRUE(turn.canTakeFreeAction());
    turn.setFreeActionUsed(true);
    EXPECT_FALSE(turn.canTakeFreeAction());
    turn.setMoveAction(true);
    EXPECT_TRUE(turn.canTakeFreeAction());
    turn.setSpecialMoveUsed(true);
    turn.setSpiritBullRushUsed(true);
    EXPECT_TRUE(turn.canUseSpecialMove());
    EXPECT_TRUE(turn.canUseSpiritBullRush());
    turn.setMoveAction(false);
    EXPECT_FALSE(turn.canUseSpecialMove());
    EXPECT_FALSE(turn.canUseSpiritBullRush());
    EXPECT_FALSE(turn.canDrawWeapon());
    turn.setMoveAction(true);
    EXPECT_TRUE(turn.canDrawWeapon());
    turn.setDrawUsed(true);
    EXPECT_FALSE(turn.canDrawWeapon());

    // The full-round action, or the standard one when it stands in for it.
    turn.setFullRoundAsStandard(true);
    turn.setStandardAction(true);
    EXPECT_TRUE(turn.canTakeFullRoundAction());
    turn.setMoveLocked(true);
    EXPECT_FALSE(turn.canTakeFullRoundAction());
    turn.setMoveLocked(false);
    turn.setFullRoundAsStandard(false);
    EXPECT_FALSE(turn.canTakeFullRoundAction());
    turn.setFullRoundAction(true);
    EXPECT_TRUE(turn.canTakeFullRoundAction());
    turn.setMovementEnded(true);
    EXPECT_FALSE(turn.canTakeFullRoundAction());

    turn.setMeleeAttackCount(3);
    turn.setMeleeAttacksMade(2);
    EXPECT_EQ(turn.getMeleeAttacksAllowed(), 1);
    EXPECT_EQ(turn.getMeleeAttackNumber(), 1);
    turn.setMeleeSequenceBegun(true);
    EXPECT_EQ(turn.getMeleeAttacksAllowed(), 3);
    EXPECT_EQ(turn.getMeleeAttackNumber(), 2);
    turn.setRangedAttackCount(2);
    EXPECT_EQ(turn.getRangedAttacksAllowed(), 1);
    turn.setRangedSequenceBegun(true);
    EXPECT_EQ(turn.getRangedAttacksAllowed(), 2);
    turn.setAttackStyle(1);
    EXPECT_TRUE(turn.isAttackStyleOne());

    turn.setPlayerControlled(true);
    EXPECT_TRUE(turn.isPlayerControlled());
    cTurnState::setComputerBattle(true);
    EXPECT_FALSE(turn.isPlayerControlled());
    cTurnState::setComputerBattle(false);
    turn.addRemainingMovement(30);
    turn.addRemainingMovement(-7);
    EXPECT_EQ(turn.getRemainingMovement(), 23);
}
