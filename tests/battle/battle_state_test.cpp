// The battle state: what each reset clears and keeps, member by member; the
// participants, markers and modes; look-ups by index; the game state; and the
// forgetting of creatures that leave their list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/flagged_int.h"
#include "base/flagged_int_pair.h"
#include "battle/battle_services.h"
#include "battle/battle_state.h"
#include "rules/creature.h"

namespace {

// One member of the battle state: how to move it off its default, whether it
// is back at its default, and whether each reset keeps it.
struct cMemberCase {
    const char* name;
    std::function<void(cBattleState&)> change;
    std::function<bool(cBattleState&)> isDefault;
    bool keptByBattleReset;
    bool keptByFullReset;
};

cCreature someCreature;
int someRecord;

#define FLAG(get, set, def, kb, kf) \
    {#get, [](cBattleState& b) { b.set(!(def)); }, [](cBattleState& b) { return b.get() == (def); }, kb, kf}
#define VALUE(get, set, def, kb, kf) \
    {#get, [](cBattleState& b) { b.set((def) + 7); }, [](cBattleState& b) { return b.get() == (def); }, kb, kf}
#define TEXT(get, set, kb, kf) \
    {#get, [](cBattleState& b) { b.set("changed"); }, [](cBattleState& b) { return b.get().empty(); }, kb, kf}
#define POINTER(get, set, kb, kf)                                                            \
    {#get, [](cBattleState& b) { b.set(reinterpret_cast<decltype(b.get())>(&someRecord)); }, \
     [](cBattleState& b) { return b.get() == nullptr; }, kb, kf}
#define LIST(get, kb, kf) \
    {#get, [](cBattleState& b) { b.get().resize(3); }, [](cBattleState& b) { return b.get().empty(); }, kb, kf}
#define FLAGGED(get, kb, kf) \
    {#get, [](cBattleState& b) { b.get() = cFlaggedInt(true, 4); }, [](cBattleState& b) { return !b.get().isSet(); }, kb, kf}
#define PAIR(get, kb, kf)                                             \
    {#get, [](cBattleState& b) { b.get() = cFlaggedIntPair(2, 3); }, \
     [](cBattleState& b) { return !b.get().peekSet() && b.get().getFirst() == 0; }, kb, kf}
#define GRID(get, kb, kf) \
    {#get, [](cBattleState& b) { b.get().resize(3, 2); }, [](cBattleState& b) { return b.get().getWidth() == 0; }, kb, kf}

std::vector<cMemberCase> memberCases()
{
    return {
        FLAG(isInCombat, setInCombat, false, false, false),
        LIST(getCombatants, false, false),
        FLAG(isCleavePending, setCleavePending, false, false, false),
        FLAG(isGreatCleavePending, setGreatCleavePending, false, false, false),
        FLAG(hasAlliedCombatants, setAlliedCombatants, false, false, false),
        FLAG(isPcsSurprised, setPcsSurprised, false, false, false),
        FLAG(isSurpriseRound, setSurpriseRound, false, false, false),
        FLAG(isSurpriseRemoved, setSurpriseRemoved, false, false, false),
        LIST(getForceCombatGroups, false, false),
        FLAG(isCombatForced, setCombatForced, false, false, false),
        LIST(getCombatCreatures, true, false),
        LIST(getEnemyList, true, false),
        LIST(getNearbyCreatures, false, false),
        LIST(getHelperCreatures, false, false),
        FLAG(isAllOpponentsSurprised, setAllOpponentsSurprised, false, false, false),
        FLAG(isScriptJustRan, setScriptJustRan, false, false, false),
        TEXT(getCombatLogText, setCombatLogText, true, false),
        VALUE(getLogLinkId, setLogLinkId, 0, false, false),
        FLAG(isBreakdownsRenumbered, setBreakdownsRenumbered, false, true, false),
        LIST(getInitiativeValues, false, false),
        VALUE(getGameState, setGameState, 0, false, false),
        VALUE(getResumeState, setResumeState, -1, false, false),
        VALUE(getTargetingMode, setSpellTargetMode, 0, false, false),
        VALUE(getPendingTargetingMode, setPendingTargetingMode, -1, false, false),
        VALUE(getResumeParamA, setResumeParamA, 0, false, false),
        VALUE(getResumeParamB, setResumeParamB, 0, false, false),
        VALUE(getExtraAttackCount, setExtraAttackCount, 0, false, false),
        FLAGGED(getAimedCreatureIndex, true, true),
        FLAG(isReturnPressed, setReturnPressed, false, false, false),
        FLAG(isPlayerTurnStarted, setPlayerTurnStarted, false, false, false),
        FLAG(isReadyApproachShown, setReadyApproachShown, false, false, false),
        FLAG(isPlacementReset, setPlacementReset, false, false, false),
        FLAG(isPathPreviewShown, setPathPreviewShown, false, false, false),
        FLAG(isPathOrderGiven, setPathOrderGiven, false, false, false),
        VALUE(getGrappleMoveCount, setGrappleMoveCount, 0, false, false),
        TEXT(getResumeActionName, setResumeActionName, true, true),
        FLAG(isOneSquareStepFound, setOneSquareStepFound, true, false, false),
        FLAG(isPathEndsInDanger, setPathEndsInDanger, false, false, false),
        VALUE(getPathLength, setPathLength, 0, false, false),
        FLAG(isTokenRedrawRequested, setTokenRedrawRequested, false, false, false),
        VALUE(getDisplayTimer, setDisplayTimer, 0, false, false),
        POINTER(getMarkedCreature, setMarkedCreature, false, false),
        FLAG(isActivationShown, setActivationShown, false, false, false),
        FLAG(isActivationFlagA, setActivationFlagA, false, false, false),
        FLAG(isActivationFlagB, setActivationFlagB, false, false, false),
        FLAG(isDisplayTimerRunning, setDisplayTimerRunning, false, false, false),
        VALUE(getAttackCounter, setAttackCounter, -1, false, false),
        VALUE(getSavedAttackCounter, setSavedAttackCounter, -1, false, false),
        POINTER(getCurrentAttacker, setCurrentAttacker, false, false),
        POINTER(getCurrentTarget, setCurrentTarget, false, false),
        POINTER(getOrderTarget, setOrderTarget, false, false),
        POINTER(getSpellTargetCreature, setSpellTargetCreature, false, false),
        FLAG(isScriptActionRunning, setScriptActionRunning, false, false, false),
        FLAG(isAttackerChanged, setAttackerChanged, false, false, false),
        TEXT(getAiCastText, setAiCastText, true, true),
        FLAG(isAiSpellChosen, setAiSpellChosen, false, false, false),
        POINTER(getActiveCreature, setActiveCreature, false, false),
        VALUE(getParticleEffect, setParticleEffect, -1, false, false),
        FLAG(isCoupDeGrace, setCoupDeGrace, false, false, false),
        FLAG(isMeleeCoupDeGraceShown, setMeleeCoupDeGraceShown, false, false, false),
        FLAG(isStoppedByCreature, setStoppedByCreature, false, false, false),
        FLAG(isLineCreatureFound, setLineCreatureFound, false, false, false),
        VALUE(getLineCreatureX, setLineCreatureX, -1, false, false),
        VALUE(getLineCreatureY, setLineCreatureY, -1, false, false),
        FLAG(isMoveOrActivationStarted, setMoveOrActivationStarted, false, false, false),
        FLAG(isActivationResumed, setActivationResumed, false, false, false),
        FLAG(isMoveBeforeAttack, setMoveBeforeAttack, false, false, false),
        VALUE(getPendingActionMode, setPendingActionMode, -1, false, false),
        VALUE(getSavedActionMode, setSavedActionMode, -1, false, false),
        FLAG(isActivationChosen, setActivationChosen, false, false, false),
        VALUE(getCursorCode, setCursorCode, 4, false, false),
        VALUE(getPreviousCursorCode, setPreviousCursorCode, 4, false, false),
        FLAG(isDisplayPending, setDisplayPending, false, false, false),
        FLAG(isFullRefreshRequested, setFullRefreshRequested, true, false, false),
        FLAG(isTokenOverlayShown, setTokenOverlayShown, false, false, false),
        TEXT(getActionCaption, setActionCaption, false, false),
        FLAG(isOrderTooltipFlag, setOrderTooltipFlag, false, false, false),
        FLAG(isManoeuvreShowing, setManoeuvreShowing, false, false, false),
        VALUE(getApproachCount, setApproachCount, 0, false, false),
        VALUE(getApproachStep, setApproachStep, 0, false, false),
        VALUE(getAttackDamageTotal, setAttackDamageTotal, 0, false, false),
        POINTER(getStrayArrowTarget, setStrayArrowTarget, false, false),
        VALUE(getSoftCoverDivisor, setSoftCoverDivisor, 0, false, false),
        VALUE(getGrappleDivisor, setGrappleDivisor, 0, false, false),
        VALUE(getForecastHitChance, setForecastHitChance, -1, false, false),
        VALUE(getMirrorImageDivisor, setMirrorImageDivisor, 0, false, false),
        VALUE(getIncorporealDivisor, setIncorporealDivisor, 0, false, false),
        VALUE(getHitChance, setHitChance, -1, false, false),
        VALUE(getRollNeeded, setRollNeeded, 0, false, false),
        FLAG(isSparkleQueueShown, setSparkleQueueShown, false, false, false),
        FLAG(isAttackOfOpportunityShown, setAttackOfOpportunityShown, false, false, false),
        TEXT(getRoundText, setRoundText, false, false),
        LIST(getForecastTexts, true, true),
        LIST(getLinkedRecords, false, false),
        FLAG(isAttackClickPending, setAttackClickPending, false, false, false),
        FLAG(isCleaveFollowThrough, setCleaveFollowThrough, false, false, false),
        FLAG(isManoeuvreDone, setManoeuvreDone, false, false, false),
        TEXT(getManoeuvreText, setManoeuvreText, false, false),
        FLAG(isActingTokenHighlighted, setActingHighlight, false, false, false),
        FLAG(isOrderWithCharge, setOrderWithCharge, false, false, false),
        FLAG(isOrderWithGrappling, setOrderWithGrappling, false, false, false),
        FLAG(isOrderWithFlag, setOrderWithFlag, false, false, false),
        LIST(getTargetCreatures, false, false),
        VALUE(getCleaveAttackLimit, setCleaveAttackLimit, 0, false, false),
        POINTER(getLastWeapon, setLastWeapon, false, false),
        FLAG(isActivationPrepared, setActivationPrepared, false, false, false),
        FLAG(isQuickbarActivation, setQuickbarActivation, false, false, false),
        FLAG(isActivationHeld, setActivationHeld, false, false, false),
        POINTER(getActivationCaster, setActivationCaster, false, false),
        FLAG(isNewRoundDraw, setNewRoundDraw, false, false, false),
        LIST(getRunDeathScripts, false, false),
        FLAG(isAiPreciseShotChosen, setAiPreciseShotChosen, false, false, false),
        FLAGGED(getAiChoiceRef, false, false),
        POINTER(getAiWeapon, setAiWeapon, false, false),
        PAIR(getAiDestination, false, false),
        FLAGGED(getResolverChoice, false, false),
        FLAG(isLogDirty, setLogDirty, false, false, false),
        FLAG(isResolverHold, setResolverHold, false, false, false),
        FLAG(isResolverStepDone, setResolverStepDone, false, false, false),
        VALUE(getResolverStepCount, setResolverStepCount, 0, false, false),
        LIST(getTurnStartEffects, false, false),
        FLAG(isAiWaitChosen, setAiWaitChosen, false, false, false),
        FLAG(isActionInterrupted, setActionInterrupted, false, false, false),
        VALUE(getEffectIdCounter, setEffectIdCounter, 0, false, false),
        VALUE(getBullRushCount, setBullRushCount, 0, false, false),
        VALUE(getRoundNumber, setRoundNumber, 0, false, false),
        FLAG(isInventoryChangeAllowed, setInventoryChangeAllowed, false, false, false),
        FLAG(isAttackOrderLocked, setAttackOrderLocked, false, false, false),
        FLAG(isCleaveFlagA, setCleaveFlagA, false, true, false),
        FLAG(isCleaveFlagB, setCleaveFlagB, false, true, false),
        VALUE(getCleaveCount, setCleaveCount, 0, true, false),
        TEXT(getTokenText, setTokenText, false, false),
        FLAG(isFastCombat, setFastCombat, false, true, false),
        VALUE(getFightColumn, setFightColumn, 0, true, false),
        VALUE(getFightRow, setFightRow, 0, true, false),
        VALUE(getFightFacing, setFightFacing, 0, true, false),
        FLAG(isDrawPending, setDrawPending, false, false, false),
        VALUE(getManoeuvreFrame, setManoeuvreFrame, 0, false, false),
        FLAG(isEffectApplied, setEffectApplied, false, false, false),
        LIST(getEffectSquares, false, false),
        FLAG(isQuickVictory, setQuickVictory, false, false, false),
        TEXT(getSavedRoundText, setSavedRoundText, false, false),
        POINTER(getSavedWeapon, setSavedWeapon, false, false),
        FLAGGED(getSavedChosenAction, false, false),
        LIST(getSpellNames, false, false),
        TEXT(getResolverText, setResolverText, false, false),
        VALUE(getCleaveTargetColumn, setCleaveTargetColumn, 0, false, false),
        VALUE(getCleaveTargetRow, setCleaveTargetRow, 0, false, false),
        VALUE(getAttackSquareColumn, setAttackSquareColumn, 0, false, false),
        VALUE(getAttackSquareRow, setAttackSquareRow, 0, false, false),
        FLAG(isFeintShown, setFeintShown, false, false, false),
        FLAG(isFeintLostDex, setFeintLostDex, false, false, false),
        TEXT(getShortcutText, setShortcutText, false, false),
        FLAG(isShortcutUsed, setShortcutUsed, false, false, false),
        TEXT(getOrderText, setOrderText, false, false),
        GRID(getAdjacencyGrid, true, true),
        GRID(getOccupancyGrid, true, true),
        GRID(getSideGrid, true, true),
        GRID(getAiGridA, true, true),
        GRID(getAiGridC, true, true),
        GRID(getAiGridD, true, true),
        GRID(getAiGridE, true, true),
        {"aiGridB filled with 0",
         [](cBattleState& b) { b.getAiGridB().resize(2, 2); b.getAiGridB().set(1, 1, 5); },
         [](cBattleState& b) { return b.getAiGridB().getWidth() == 0 || b.getAiGridB().get(1, 1) == 0; }, false, false},
        {"currentAction", [](cBattleState& b) {
             b.getCurrentAction().setActionState(5);
             b.getCurrentAction().setActingCombatant(cFlaggedInt(true, 2));
         },
         [](cBattleState& b) {
             return b.getCurrentAction().getActionMode() == 0 && !b.getCurrentAction().getActingCombatant().isSet();
         }, false, false},
        {"savedTurn", [](cBattleState& b) { b.getSavedTurn().setActionState(7); },
         [](cBattleState& b) { return b.getSavedTurn().getActionMode() == 0; }, true, true},
        {"pendingAction", [](cBattleState& b) { b.getSpellUseRecord().setSpellLevel(3); },
         [](cBattleState& b) { return b.getSpellUseRecord().getSpellLevel() == 0; }, false, false},
        {"turnStartChecks", [](cBattleState& b) { b.getTurnStartChecks().set(3, true); },
         [](cBattleState& b) { return !b.getTurnStartChecks().isSet(3); }, true, true},
        {"itemUse", [](cBattleState& b) { b.getItemUse().setWand(true); },
         [](cBattleState& b) { return !b.getItemUse().isWand(); }, true, true},
        {"damageEvents", [](cBattleState& b) { b.getDamageEventQueue().append(cDamageEvent()); },
         [](cBattleState& b) { return b.getDamageEventQueue().isEmpty(); }, true, true},
        {"sparkleEvents", [](cBattleState& b) { b.getSparkleEventQueue().append(cDamageEvent()); },
         [](cBattleState& b) { return b.getSparkleEventQueue().isEmpty(); }, true, true},
        {"attackOutcomeDisplay", [](cBattleState& b) { b.getAttackOutcomeDisplay().setPending(true); },
         [](cBattleState& b) { return !b.getAttackOutcomeDisplay().isPending(); }, true, true},
        {"cover", [](cBattleState& b) { b.getCoverInfo().setForest(true); },
         [](cBattleState& b) { return !b.getCoverInfo().isForest(); }, false, false},
        {"cleaveRecord", [](cBattleState& b) { b.getCleaveRecord().setAttackNumber(2); },
         [](cBattleState& b) { return b.getCleaveRecord().getAttackNumber() == 0; }, true, true},
        {"combatActions offered rows", [](cBattleState& b) { b.getCombatActions().addOfferedAction(14, "", 0); },
         [](cBattleState& b) { return b.getCombatActions().getOfferedCount() == 0; }, true, true},
        {"targetEntryList", [](cBattleState& b) { b.getTargetEntryList().getVector().resize(2); },
         [](cBattleState& b) { return b.getTargetEntryList().getCount() == 0; }, true, true},
        {"aiScores", [](cBattleState& b) { b.getAIScores().setScoreSpell(2.0f); },
         [](cBattleState& b) { return b.getAIScores().getScoreSpell() == 0.0f; }, false, false},
    };
}

}  // namespace

TEST(BattleStateResets, EachResetClearsOrKeepsEveryMember)
{
    for (const cMemberCase& c : memberCases()) {
        cBattleState fresh;
        EXPECT_TRUE(c.isDefault(fresh)) << c.name << " after construction";

        cBattleState battle;
        c.change(battle);
        ASSERT_FALSE(c.isDefault(battle)) << c.name << " did not change";
        battle.resetBattleState(false, false, false);
        EXPECT_EQ(c.isDefault(battle), !c.keptByBattleReset) << c.name << " after the reset for a new combat";

        cBattleState full;
        c.change(full);
        full.fullReset();
        EXPECT_EQ(c.isDefault(full), !c.keptByFullReset) << c.name << " after the full reset";
    }
}

TEST(BattleStateResets, TheSwitchesClearTheLogTheListsAndTheFightSquare)
{
    cCreature a, b;
    for (int mask = 0; mask < 8; ++mask) {
        cBattleState battle;
        battle.setCombatLogText("log");
        battle.getCombatCreatures() = {&a, &b};
        battle.getEnemyList() = {&b};
        battle.setFightColumn(3);
        battle.setFightRow(4);
        battle.setFightFacing(5);
        battle.resetBattleState(mask & 1, mask & 2, mask & 4);
        EXPECT_EQ(battle.getCombatLogText().empty(), (mask & 1) != 0) << mask;
        EXPECT_EQ(battle.getCombatCreatures().empty(), (mask & 2) != 0) << mask;
        EXPECT_EQ(battle.getEnemyList().empty(), (mask & 2) != 0) << mask;
        EXPECT_EQ(battle.getFightColumn() == 0 && battle.getFightRow() == 0 && battle.getFightFacing() == 0,
                  (mask & 4) != 0)
            << mask;
        // The count is taken before the lists are emptied.
        EXPECT_EQ(battle.getParticipantCount(), 2) << mask;
    }
}

TEST(BattleStateResets, FullResetRebuildsTheOwnedRecordsAndDefaults)
{
    cBattleState battle;
    battle.setTiming(cBattleState::kDamageDisplay, 18);
    battle.sizeSquareEffectLayers(4, 3);
    cAttackRecord* firstAttack = battle.getCurrentAttack();
    ASSERT_NE(firstAttack, nullptr);
    EXPECT_EQ(firstAttack->getBattleState(), &battle);

    battle.fullReset();
    battle.fullReset();
    ASSERT_NE(battle.getCurrentAttack(), nullptr);
    EXPECT_EQ(battle.getCurrentAttack()->getBattleState(), &battle);
    ASSERT_NE(battle.getLogBreakdownStore(), nullptr);
    EXPECT_TRUE(battle.getLogBreakdownStore()->empty());
    ASSERT_NE(battle.getPathRoute(), nullptr);
    ASSERT_NE(battle.getModifierScratch(), nullptr);
    EXPECT_GE(battle.getCombatCreatures().capacity(), 50u);
    EXPECT_GE(battle.getTargetCreatures().capacity(), 100u);
    EXPECT_EQ(battle.getMaxLogLength(), 10000);
    EXPECT_EQ(battle.getLogTrimLength(), 3000);
    EXPECT_EQ(battle.getMaxBreakdowns(), 99);
    EXPECT_EQ(battle.getBreakdownDropCount(), 29);
    EXPECT_EQ(battle.getFloatingTextFrames(), 51);
    EXPECT_EQ(battle.getAiReachLimit(), -100);
    EXPECT_EQ(battle.getAiRangeLimit(), 25);
    const std::int32_t normal[] = {100, 45, 100, 28, 48, 54, 100, 44, 100, 50, 100};
    for (int i = 0; i < cBattleState::kTimingCount; ++i)
        EXPECT_EQ(battle.getTiming(i), normal[i]) << i;
    // The layers go with their size.
    EXPECT_EQ(battle.getEffectGridWidth(), 0);
    EXPECT_TRUE(battle.getTerrainGrid().empty());
    EXPECT_TRUE(battle.getVisionGrid().empty());
    EXPECT_EQ(battle.getTerrainEffect(0, 0), nullptr);
}

TEST(BattleStateResets, TheResetKeepsTheLayersAndTheirSize)
{
    cBattleState battle;
    battle.sizeSquareEffectLayers(4, 3);
    battle.getTerrainEffect(1, 2)->setName("Web");
    battle.resetBattleState(true, true, true);
    ASSERT_NE(battle.getTerrainEffect(1, 2), nullptr);
    EXPECT_EQ(battle.getTerrainEffect(1, 2)->getName(), "Web");
}

// ---------------------------------------------------------------------------
// Participants, markers and modes

TEST(BattleStateParticipants, PreviousAndNextWrapRound)
{
    cCreature a, b, c, stranger;
    cBattleState battle;
    EXPECT_EQ(battle.nextParticipant(&a), nullptr);
    EXPECT_EQ(battle.previousParticipant(&a), nullptr);
    battle.getCombatCreatures() = {&a, &b, &c};
    const struct {
        cCreature* given;
        cCreature* next;
        cCreature* previous;
    } cases[] = {
        {&a, &b, &c},
        {&b, &c, &a},
        {&c, &a, &b},
        // A creature not in the list counts as the first (not as before it).
        {&stranger, &a, &c},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(battle.nextParticipant(t.given), t.next);
        EXPECT_EQ(battle.previousParticipant(t.given), t.previous);
    }
    EXPECT_TRUE(battle.isParticipant(&b));
    EXPECT_FALSE(battle.isParticipant(&stranger));
    EXPECT_EQ(battle.getParticipantCount(), 3);
}

TEST(BattleStateModes, TargetingModesAndOrders)
{
    cBattleState battle;
    for (int mode = 0; mode <= 14; ++mode) {
        battle.setSpellTargetMode(mode);
        EXPECT_EQ(battle.getSpellUseRecord().isAreaPlacement(), mode >= 2 && mode <= 8) << mode;
        EXPECT_EQ(battle.isPlacementTargeting(), mode >= 9 && mode <= 13) << mode;
        // Out of a fight only the placement and the three blocking flags count.
        EXPECT_EQ(battle.canPlayerGiveOrders(), !(mode >= 9 && mode <= 13)) << mode;
    }
    battle.setSpellTargetMode(0);
    for (auto block : {&cBattleState::setManoeuvreShowing, &cBattleState::setDisplayPending,
                       &cBattleState::setStoppedByCreature}) {
        (battle.*block)(true);
        EXPECT_FALSE(battle.canPlayerGiveOrders());
        (battle.*block)(false);
        EXPECT_TRUE(battle.canPlayerGiveOrders());
    }

    // In a fight: the player's turn (state 1), no action carried out, a
    // player-controlled creature, and no "Computer Battle".
    battle.setInCombat(true);
    battle.setGameState(1);
    battle.getCurrentAction().setPlayerControlled(true);
    EXPECT_TRUE(battle.canPlayerGiveOrders());
    battle.setGameState(2);
    EXPECT_FALSE(battle.canPlayerGiveOrders());
    battle.setGameState(1);
    battle.getCurrentAction().setActionState(13);
    EXPECT_FALSE(battle.canPlayerGiveOrders());
    battle.getCurrentAction().setActionState(0);
    cTurnState::setComputerBattle(true);
    EXPECT_FALSE(battle.canPlayerGiveOrders());
    cTurnState::setComputerBattle(false);
    EXPECT_TRUE(battle.canPlayerGiveOrders());
}

TEST(BattleStateModes, MarkersManoeuvreAndResolverSteps)
{
    cBattleState battle;
    battle.setPendingActionMode(3);
    battle.setPendingTargetingMode(4);
    battle.setResumeState(2);
    battle.resetBattleMarkers();
    EXPECT_EQ(battle.getPendingActionMode(), -1);
    EXPECT_EQ(battle.getPendingTargetingMode(), -1);
    EXPECT_EQ(battle.getResumeState(), -1);

    battle.setManoeuvreFrame(9);
    battle.setManoeuvreShowing(false);
    EXPECT_EQ(battle.getManoeuvreFrame(), 9);
    battle.setManoeuvreShowing(true);
    EXPECT_EQ(battle.getManoeuvreFrame(), 0);

    battle.setResolverHold(true);
    battle.setResolverStepDone(true);
    battle.setResolverStepCount(3);
    battle.clearResolverSteps();
    EXPECT_FALSE(battle.isResolverHold() || battle.isResolverStepDone());
    EXPECT_EQ(battle.getResolverStepCount(), 0);

    battle.setDisplayTimerRunning(true);
    battle.setMarkedCreature(nullptr);
    EXPECT_FALSE(battle.isDisplayTimerRunning());

    battle.getItemUse().setItemInUse(true);
    EXPECT_FALSE(battle.isWandInUse());
    battle.getItemUse().setWand(true);
    EXPECT_TRUE(battle.isWandInUse());
    EXPECT_EQ(cBattleState::squaredDistance(1, 2, 4, 6), 25);
    EXPECT_EQ(cBattleState::spellBaseName("Elemental Weapon (Flaming)"), "Elemental Weapon");
    EXPECT_EQ(cBattleState::spellBaseName("(Odd) Name"), "(Odd) Name");
    EXPECT_EQ(cBattleState::spellBaseName("Fireball"), "Fireball");
}

namespace {

class FakeServices : public cBattleServices {
public:
    int roundsAdvanced = 0;
    int logRefreshes = 0;
    std::vector<bool> actionListShown;
    bool hasView = false;
    cViewArea view;
    std::vector<cCreature*> centredOn;
    cCreature* tokenCreature = nullptr;

    void advanceClockOneRound() override { ++roundsAdvanced; }
    void refreshCombatLogBox() override { ++logRefreshes; }
    void showCombatActions(bool show) override { actionListShown.push_back(show); }
    bool getMapView(cViewArea& area) const override
    {
        area = view;
        return hasView;
    }
    void centreViewOn(cCreature& creature) override { centredOn.push_back(&creature); }
    cCreature* findTokenCreatureAtSquare(int, int, const cCreature*) const override { return tokenCreature; }
};

}  // namespace

TEST(BattleStateGameState, ANewRoundAdvancesTheClockOncePerCall)
{
    FakeServices services;
    cBattleState battle;
    battle.setServices(&services);
    const struct {
        std::int32_t code;
        int rounds;
    } steps[] = {{0, 0}, {1, 0}, {5, 1}, {5, 2}, {4, 2}, {7, 2}, {8, 2}, {3, 2}, {5, 3}};
    for (const auto& step : steps) {
        battle.setGameState(step.code);
        EXPECT_EQ(battle.getGameState(), step.code);
        EXPECT_EQ(services.roundsAdvanced, step.rounds) << step.code;
    }
    // Without services a new round changes only the code.
    battle.setServices(nullptr);
    battle.setGameState(5);
    EXPECT_EQ(services.roundsAdvanced, 3);
}

// ---------------------------------------------------------------------------
// Combatants

TEST(BattleStateCombatants, LookUpsOutsideTheirRangeAnswerNone)
{
    cCreature a;
    a.setTag("a");
    cBattleState battle;
    EXPECT_EQ(battle.getLastCombatant(), nullptr);
    battle.getCombatants() = {cCombatant("a", &a)};
    battle.getCombatCreatures() = {&a};
    battle.getForecastTexts() = {"line"};
    battle.getInitiativeValues() = {12};
    battle.getEffectSquares().push_back({4, 7});
    for (std::int32_t i : {-1, 1, 1000}) {
        EXPECT_EQ(battle.getCombatant(i), nullptr) << i;
        EXPECT_EQ(battle.getCombatantCreatureAt(i), nullptr) << i;
        EXPECT_EQ(battle.getCombatCreature(i), nullptr) << i;
        EXPECT_EQ(battle.getEnemy(i), nullptr) << i;
        EXPECT_EQ(battle.getTargetCreature(i), nullptr) << i;
        EXPECT_EQ(battle.getForecastText(i), "") << i;
        EXPECT_EQ(battle.getInitiativeValue(i), 0) << i;
        EXPECT_EQ(battle.getEffectSquare(i), 0u) << i;
        EXPECT_EQ(battle.getTurnStartEffect(i), nullptr) << i;
        EXPECT_EQ(&battle.getLogBreakdown(i), &battle.getLogBreakdown(-5)) << i;
        battle.setCombatCreature(i, nullptr);
        battle.setInitiativeValue(i, 3);
    }
    EXPECT_EQ(battle.getCombatCreature(0), &a);
    EXPECT_EQ(battle.getInitiativeValue(0), 12);
    EXPECT_EQ(battle.getEffectSquare(0), (std::uint64_t{7} << 32) + 4);
    EXPECT_EQ(battle.getLastCombatant()->getName(), "a");

    // A reference with its flag set and an index beyond the array names nobody.
    battle.getCurrentAction().setActingCombatant(cFlaggedInt(true, 5));
    EXPECT_EQ(battle.getActingCombatant(), nullptr);
    EXPECT_EQ(battle.getCombatantName(cFlaggedInt(true, 5)), "");
    EXPECT_EQ(findCreatureByRef(cFlaggedInt(true, 5), battle), nullptr);
    EXPECT_EQ(findCreatureByRef(cFlaggedInt(true, -1), battle), nullptr);
    EXPECT_EQ(findCreatureByRef(cFlaggedInt(false, 0), battle), nullptr);
    EXPECT_EQ(findCreatureByRef(cFlaggedInt(true, 0), battle), &a);
}

TEST(BattleStateCombatants, OrderingNamesAndMarks)
{
    cCreature fighter[3], object[2];
    cBattleState battle;
    const char* tags[] = {"f0", "f1", "f2", "o0", "o1"};
    for (int i = 0; i < 3; ++i) {
        fighter[i].setTag(tags[i]);
        battle.getCombatants().push_back(cCombatant(tags[i], &fighter[i]));
    }
    for (int i = 0; i < 2; ++i) {
        object[i].setTag(tags[3 + i]);
        object[i].setMapObject(1);
        battle.getCombatants().push_back(cCombatant(tags[3 + i], &object[i]));
    }
    EXPECT_EQ(battle.firstCombatantWithFlag(true), 3);
    EXPECT_EQ(battle.firstCombatantWithFlag(false), 5);
    EXPECT_EQ(battle.lastCreatureCombatant()->getName(), "f2");

    std::int32_t index = -1;
    EXPECT_EQ(battle.findCombatantByName("f1", &index), battle.getCombatant(1));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(battle.findCombatantByName("nobody", &index), nullptr);
    EXPECT_EQ(battle.findCombatantIndex(&fighter[2]).value, 2);
    EXPECT_TRUE(battle.findCombatantIndex(&fighter[2]).isSet());
    cCreature stranger;
    stranger.setTag("stranger");
    EXPECT_FALSE(battle.findCombatantIndex(&stranger).isSet());

    battle.numberCombatants();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fighter[i].isCombatant(), 1);
        EXPECT_EQ(fighter[i].getCombatantIndex(), i);
    }

    battle.getCombatant(0)->setProvokedThisMove(true);
    battle.copyCombatantMarks();
    EXPECT_TRUE(battle.getCombatant(0)->isThreatCounted());
    EXPECT_FALSE(battle.getCombatant(1)->isThreatCounted());
    battle.clearCombatantMarks();
    EXPECT_FALSE(battle.getCombatant(0)->isProvokedThisMove());

    battle.getCombatant(1)->setStoredActionName("o0");
    battle.getCombatant(2)->setStoredActionName("f0");
    battle.clearCombatantTargetName("o0");
    EXPECT_EQ(battle.getCombatant(1)->getStoredActionName(), "");
    EXPECT_EQ(battle.getCombatant(2)->getStoredActionName(), "f0");

    battle.getCombatant(0)->getTokenTexts() = {"x", "swallowed", "y", "swallowed"};
    battle.removeTextFromCombatants("swallowed");
    EXPECT_EQ(battle.getCombatant(0)->getTokenTexts(), (std::vector<std::string>{"x", "swallowed", "y"}));
}

TEST(BattleStateCombatants, ActingCreatureAndFiveFootStep)
{
    cCreature a, b;
    a.setTag("a");
    cBattleState battle;
    battle.getCombatants() = {cCombatant("a", &a), cCombatant("b", &b)};
    battle.getCurrentAction().setActingCombatant(cFlaggedInt(true, 0));
    battle.getCurrentAction().setFiveFootStep(true);
    battle.getCurrentAction().setFiveFootStepPossible(true);
    EXPECT_FALSE(battle.isActingCreature(&a));  // no fight
    EXPECT_FALSE(battle.canTakeFiveFootStep(&a));
    battle.setInCombat(true);
    EXPECT_TRUE(battle.isActingCreature(&a));
    EXPECT_FALSE(battle.isActingCreature(&b));
    EXPECT_TRUE(battle.canTakeFiveFootStep(&a));
    EXPECT_FALSE(battle.canTakeFiveFootStep(&b));
    battle.getCurrentAction().setFiveFootStepPossible(false);
    EXPECT_FALSE(battle.canTakeFiveFootStep(&a));
    EXPECT_EQ(battle.getActingCreatureTag(), "a");

    battle.getCurrentAction().getActingCombatantRef().reset();
    EXPECT_TRUE(battle.isActingCreature(nullptr));
    EXPECT_FALSE(battle.isActingCreature(&a));
    EXPECT_EQ(battle.getActingCreatureTag(), "");
}

// ---------------------------------------------------------------------------
// Creatures leaving

TEST(BattleStateCreatures, ForgettingACreatureClearsEveryPointerToItAndNoOther)
{
    cCreature gone, kept;
    gone.setTag("orc_1");
    kept.setTag("orc_2");
    cBattleState b;
    b.setMarkedCreature(&gone);
    b.setActiveCreature(&gone);
    b.setCurrentAttacker(&gone);
    b.setCurrentTarget(&kept);
    b.setOrderTarget(&gone);
    b.setSpellTargetCreature(&gone);
    b.setStrayArrowTarget(&gone);
    b.getSpellUseRecord().setCaster(&gone);
    b.getSpellUseRecord().setEffectCreature(&kept);
    b.getCurrentAction().setBlockingCreature(&gone);
    b.getCombatCreatures() = {&kept, &gone, &kept};
    b.getEnemyList() = {&gone};
    b.getNearbyCreatures() = {&gone, &gone};
    b.getHelperCreatures() = {&kept};
    b.getTargetCreatures() = {&kept, &gone};
    b.getCombatants() = {cCombatant("orc_1", &gone), cCombatant("orc_2", &kept)};
    cDamageEvent event;
    event.setCreature(&gone);
    b.getDamageEventQueue().append(event);
    b.setResumeActionName("orc_1");
    // The attack record and the attack list it points at.
    cAttackRecord& attack = *b.getCurrentAttack();
    attack.setAttacker(&kept);
    attack.setTarget(&gone);
    attack.setAttackList(&kept.attackList());
    kept.attackList().attacker = &kept;
    kept.attackList().target = &gone;

    b.forgetCreature(&gone);

    EXPECT_EQ(b.getMarkedCreature(), nullptr);
    EXPECT_EQ(b.getActiveCreature(), nullptr);
    EXPECT_EQ(b.getCurrentAttacker(), nullptr);
    EXPECT_EQ(b.getCurrentTarget(), &kept);
    EXPECT_EQ(b.getOrderTarget(), nullptr);
    EXPECT_EQ(b.getSpellTargetCreature(), nullptr);
    EXPECT_EQ(b.getStrayArrowTarget(), nullptr);
    EXPECT_EQ(b.getSpellUseRecord().getCaster(), nullptr);
    EXPECT_EQ(b.getSpellUseRecord().getEffectCreature(), &kept);
    EXPECT_EQ(b.getCurrentAction().getBlockingCreature(), nullptr);
    // List entries become none in place: positions keep their meaning.
    EXPECT_EQ(b.getCombatCreatures(), (std::vector<cCreature*>{&kept, nullptr, &kept}));
    EXPECT_EQ(b.getEnemyList(), (std::vector<cCreature*>{nullptr}));
    EXPECT_EQ(b.getNearbyCreatures(), (std::vector<cCreature*>{nullptr, nullptr}));
    EXPECT_EQ(b.getHelperCreatures(), (std::vector<cCreature*>{&kept}));
    EXPECT_EQ(b.getTargetCreatures(), (std::vector<cCreature*>{&kept, nullptr}));
    EXPECT_EQ(b.getCombatant(0)->getCombatantCreature(), nullptr);
    EXPECT_EQ(b.getCombatant(1)->getCombatantCreature(), &kept);
    EXPECT_EQ(b.getDamageEventQueue().event(0).getCreature(), nullptr);
    EXPECT_EQ(b.getResumeActionName(), "");
    EXPECT_EQ(attack.getAttacker(), &kept);
    EXPECT_EQ(attack.getTarget(), nullptr);
    EXPECT_EQ(attack.getAttackList(), &kept.attackList());
    EXPECT_EQ(kept.attackList().attacker, &kept);
    EXPECT_EQ(kept.attackList().target, nullptr);

    // The attacker leaving takes its own attack list with it.
    b.forgetCreature(&kept);
    EXPECT_EQ(attack.getAttacker(), nullptr);
    EXPECT_EQ(attack.getAttackList(), nullptr);

    // Another creature's tag leaves the resume name alone.
    b.setResumeActionName("orc_1");
    b.forgetCreature(&kept);
    EXPECT_EQ(b.getResumeActionName(), "orc_1");
}

TEST(BattleStateCreatures, ReadingAListEndsTheCombatAndDropsTheAttack)
{
    cCreature c;
    cBattleState b;
    b.setInCombat(true);
    b.getCombatants().push_back(cCombatant("orc_1", &c));
    cAttackRecord& attack = *b.getCurrentAttack();
    attack.setAttacker(&c);
    attack.setTarget(&c);
    attack.setAttackList(&c.attackList());
    c.attackList().attacker = &c;
    b.endCombatForListRead();
    EXPECT_FALSE(b.isInCombat());
    EXPECT_TRUE(b.getCombatants().empty());
    EXPECT_EQ(attack.getAttacker(), nullptr);
    EXPECT_EQ(attack.getTarget(), nullptr);
    EXPECT_EQ(attack.getAttackList(), nullptr);
    EXPECT_EQ(c.attackList().attacker, nullptr);
}

// ---------------------------------------------------------------------------
// Spell names

TEST(BattleStateSpellNames, HealingInflictingAndCureSpells)
{
    const cBattleState battle;
    const struct { const char* name; bool cut; bool healing, inflict, cure; } cases[] = {
        {"Cure Light Wounds", false, true, false, true},
        {"Cell Division", false, true, false, false},
        {"Mass Heal", false, false, false, true},
        {"Wilting", false, false, true, false},
        {"Harm", false, false, true, false},
        {"Harm (Cleric)", false, false, false, false},
        {"Harm (Cleric)", true, false, true, false},
        {"Curing (Druid)", true, true, false, true},
        {"heal", false, false, false, false},
        {"Fireball", true, false, false, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.healing, battle.isSingleTargetHealingSpell(c.name, c.cut)) << c.name;
        EXPECT_EQ(c.inflict, battle.isInflictSpell(c.name, c.cut)) << c.name;
        EXPECT_EQ(c.cure, battle.isCureSpell(c.name, c.cut)) << c.name;
    }
}
