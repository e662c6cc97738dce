#pragma once
// The turn record of the acting creature: who acts, what it may still do
// this turn, the action mode under way, the counters of its attack sequence
// and the per-turn flags of the rounds, the resolvers, the player's commands
// and the computer opponent.
#include <cstdint>
#include <string>

#include "base/conditional_string.h"
#include "base/flagged_int.h"
#include "rules/creature_records.h"

class cCreature;

class cTurnState {
public:
    // Every field to its turn-start default; the acting combatant is cleared
    // only when asked.
    void reset(bool clearActingCombatant);

    // The global debug "Computer Battle" switch: while it is on no creature is
    // player-controlled.
    static bool isComputerBattle();
    static void setComputerBattle(bool on);

    cFlaggedInt getActingCombatant() const { return m_actingCombatant; }
    void setActingCombatant(const cFlaggedInt& v) { m_actingCombatant = v; }
    void addRemainingMovement(std::int32_t n) { m_remainingMovement += n; }
    // Sets the action mode; the movement modes 1, 5, 6, 7 and 11 also clear
    // the square-checking flag.
    void setActionState(std::int32_t mode);
    bool isMovementMode() const { return isMovementMode(m_actionMode); }
    static bool isMovementMode(std::int32_t mode);
    bool isPlayerControlled() const { return m_playerControlled && !isComputerBattle(); }
    bool canTakeFullRoundAction() const;
    bool canDrawWeapon() const { return m_moveActionLeft && !m_drawUsed; }
    bool canUseSpiritBullRush() const { return !m_spiritBullRushUsed || m_moveActionLeft; }
    bool canTakeFreeAction() const { return !m_freeActionUsed || m_moveActionLeft; }
    bool canUseSpecialMove() const { return !m_specialMoveUsed || m_moveActionLeft; }
    std::int32_t getMeleeAttacksAllowed() const { return m_meleeSequenceBegun ? m_meleeAttackCount : 1; }
    std::int32_t getRangedAttacksAllowed() const { return m_rangedSequenceBegun ? m_rangedAttackCount : 1; }
    // The attack number captioned while a full sequence runs, else 1.
    std::int32_t getMeleeAttackNumber() const { return m_meleeSequenceBegun ? m_meleeAttacksMade : 1; }
    std::int32_t getRangedAttackNumber() const { return m_rangedSequenceBegun ? m_rangedAttacksMade : 1; }
    bool isAttackStyleOne() const { return m_attackStyle == 1; }

    // Index of the acting creature's combatant entry; flag clear: nobody acts.
    cFlaggedInt& getActingCombatantRef() { return m_actingCombatant; }
    const cFlaggedInt& getActingCombatantRef() const { return m_actingCombatant; }
    // Movement left this turn, in feet (the units of the creature's speed).
    std::int32_t getRemainingMovement() const { return m_remainingMovement; }
    void setRemainingMovement(std::int32_t v) { m_remainingMovement = v; }
    // The move action is still available.
    bool hasMoveAction() const { return m_moveActionLeft; }
    void setMoveAction(bool v) { m_moveActionLeft = v; }
    // The full-round action is still available.
    bool hasFullRoundAction() const { return m_fullRoundActionLeft; }
    void setFullRoundAction(bool v) { m_fullRoundActionLeft = v; }
    // The standard action is still available.
    bool hasStandardAction() const { return m_standardActionLeft; }
    void setStandardAction(bool v) { m_standardActionLeft = v; }
    // A five-foot step is still allowed.
    bool hasFiveFootStep() const { return m_fiveFootStepLeft; }
    void setFiveFootStep(bool v) { m_fiveFootStepLeft = v; }
    // The creature's conditions allow a five-foot step this turn.
    bool isFiveFootStepPossible() const { return m_fiveFootStepPossible; }
    void setFiveFootStepPossible(bool v) { m_fiveFootStepPossible = v; }
    // The creature may not move any further this turn.
    bool isMovementEnded() const { return m_movementEnded; }
    void setMovementEnded(bool v) { m_movementEnded = v; }
    // Action mode of the turn; written through setActionState.
    std::int32_t getActionMode() const { return m_actionMode; }
    // With action mode 13: the code of the action just carried out (31: no target found).
    std::int32_t getActionSubCode() const { return m_actionSubCode; }
    void setActionSubCode(std::int32_t v) { m_actionSubCode = v; }
    // The creature that stopped a move along a path.
    cCreature* getBlockingCreature() const { return m_blockingCreature; }
    void setBlockingCreature(cCreature* v) { m_blockingCreature = v; }
    // The blocking creature kept while an action is interrupted.
    cCreature* getPendingBlockingCreature() const { return m_pendingBlockingCreature; }
    void setPendingBlockingCreature(cCreature* v) { m_pendingBlockingCreature = v; }
    // The acting creature takes orders from the player.
    void setPlayerControlled(bool v) { m_playerControlled = v; }
    // Attacks made with the current attack entry.
    std::int32_t getAttacksMade() const { return m_attacksMade; }
    void setAttacksMade(std::int32_t v) { m_attacksMade = v; }
    // Entry of the attacker's attack list used for the next attack.
    std::int32_t getAttackEntryIndex() const { return m_attackEntryIndex; }
    void setAttackEntryIndex(std::int32_t v) { m_attackEntryIndex = v; }
    // Attacks allowed with the current entry.
    std::int32_t getEntryAttackCount() const { return m_entryAttackCount; }
    void setEntryAttackCount(std::int32_t v) { m_entryAttackCount = v; }
    // Melee attacks made in the full attack.
    std::int32_t getMeleeAttacksMade() const { return m_meleeAttacksMade; }
    void setMeleeAttacksMade(std::int32_t v) { m_meleeAttacksMade = v; }
    // Melee attacks of the full attack.
    std::int32_t getMeleeAttackCount() const { return m_meleeAttackCount; }
    void setMeleeAttackCount(std::int32_t v) { m_meleeAttackCount = v; }
    // Attacks of a flurry of blows.
    std::int32_t getFlurryAttackCount() const { return m_flurryAttackCount; }
    void setFlurryAttackCount(std::int32_t v) { m_flurryAttackCount = v; }
    // Ranged attacks made in the full attack.
    std::int32_t getRangedAttacksMade() const { return m_rangedAttacksMade; }
    void setRangedAttacksMade(std::int32_t v) { m_rangedAttacksMade = v; }
    // Ranged attacks of the full attack.
    std::int32_t getRangedAttackCount() const { return m_rangedAttackCount; }
    void setRangedAttackCount(std::int32_t v) { m_rangedAttackCount = v; }
    // A manoeuvre has been made this turn.
    bool isSpecialMoveUsed() const { return m_specialMoveUsed; }
    void setSpecialMoveUsed(bool v) { m_specialMoveUsed = v; }
    // A full melee attack sequence has begun.
    bool isMeleeSequenceBegun() const { return m_meleeSequenceBegun; }
    void setMeleeSequenceBegun(bool v) { m_meleeSequenceBegun = v; }
    // A full ranged attack sequence has begun.
    bool isRangedSequenceBegun() const { return m_rangedSequenceBegun; }
    void setRangedSequenceBegun(bool v) { m_rangedSequenceBegun = v; }
    // The combat action chosen from the action list or by a shortcut key.
    cFlaggedInt& getChosenAction() { return m_chosenAction; }
    const cFlaggedInt& getChosenAction() const { return m_chosenAction; }
    // Flags that keep the turn open; cleared with the sequence flags when a move action is spent.
    bool isTurnHoldA() const { return m_turnHoldA; }
    void setTurnHoldA(bool v) { m_turnHoldA = v; }
    bool isTurnHoldB() const { return m_turnHoldB; }
    void setTurnHoldB(bool v) { m_turnHoldB = v; }
    // A cleave attack has been made this turn.
    bool isCleaveUsed() const { return m_cleaveUsed; }
    void setCleaveUsed(bool v) { m_cleaveUsed = v; }
    // The movement step has ended the creature's moving for the turn.
    bool isMoveLocked() const { return m_moveLocked; }
    void setMoveLocked(bool v) { m_moveLocked = v; }
    // The extra bull rush, pull or slide of "Spirit Animal Bull" has been used.
    bool isSpiritBullRushUsed() const { return m_spiritBullRushUsed; }
    void setSpiritBullRushUsed(bool v) { m_spiritBullRushUsed = v; }
    // A weapon has been drawn this turn.
    bool isDrawUsed() const { return m_drawUsed; }
    void setDrawUsed(bool v) { m_drawUsed = v; }
    // A free action has been used this turn.
    bool isFreeActionUsed() const { return m_freeActionUsed; }
    void setFreeActionUsed(bool v) { m_freeActionUsed = v; }
    tools::cConditionalString& getOrderNote() { return m_orderNote; }
    const tools::cConditionalString& getOrderNote() const { return m_orderNote; }
    bool isAiFlagA() const { return m_aiFlagA; }
    void setAiFlagA(bool v) { m_aiFlagA = v; }
    bool isAiFlagB() const { return m_aiFlagB; }
    void setAiFlagB(bool v) { m_aiFlagB = v; }
    // The computer-controlled creature is to use a spell or power this turn.
    bool isSpellUsePlanned() const { return m_spellUsePlanned; }
    void setSpellUsePlanned(bool v) { m_spellUsePlanned = v; }
    cFlaggedInt& getWadeInRef() { return m_wadeInRef; }
    const cFlaggedInt& getWadeInRef() const { return m_wadeInRef; }
    // An extra attack earned by a cleave is still to be made.
    bool isExtraAttackAvailable() const { return m_extraAttackAvailable; }
    void setExtraAttackAvailable(bool v) { m_extraAttackAvailable = v; }
    // A kill has earned an extra attack.
    bool isExtraAttackEarned() const { return m_extraAttackEarned; }
    void setExtraAttackEarned(bool v) { m_extraAttackEarned = v; }
    cFlaggedInt& getTargetRef() { return m_targetRef; }
    const cFlaggedInt& getTargetRef() const { return m_targetRef; }
    bool isBreathWeaponChosen() const { return m_breathWeaponChosen; }
    void setBreathWeaponChosen(bool v) { m_breathWeaponChosen = v; }
    bool isTurnUndeadChosen() const { return m_turnUndeadChosen; }
    void setTurnUndeadChosen(bool v) { m_turnUndeadChosen = v; }
    // The pending activation comes from an item.
    bool isItemActivation() const { return m_itemActivation; }
    void setItemActivation(bool v) { m_itemActivation = v; }
    // The activated item is a wand held in the hand.
    bool isWandActivation() const { return m_wandActivation; }
    void setWandActivation(bool v) { m_wandActivation = v; }
    // Name of the activated item's power or of a special ability.
    const std::string& getAbilityText() const { return m_abilityText; }
    void setAbilityText(const std::string& v) { m_abilityText = v; }
    // The pending activation is a psionic power.
    bool isPowerActivation() const { return m_powerActivation; }
    void setPowerActivation(bool v) { m_powerActivation = v; }
    tools::cConditionalString& getAiNoteA() { return m_aiNoteA; }
    const tools::cConditionalString& getAiNoteA() const { return m_aiNoteA; }
    std::int32_t getAttackStyle() const { return m_attackStyle; }
    void setAttackStyle(std::int32_t v) { m_attackStyle = v; }
    tools::cConditionalString& getAiNoteB() { return m_aiNoteB; }
    const tools::cConditionalString& getAiNoteB() const { return m_aiNoteB; }
    bool isAiSpellFlag() const { return m_aiSpellFlag; }
    void setAiSpellFlag(bool v) { m_aiSpellFlag = v; }
    cFlaggedInt& getAiSpellRef() { return m_aiSpellRef; }
    const cFlaggedInt& getAiSpellRef() const { return m_aiSpellRef; }
    bool isAiOptionA() const { return m_aiOptionA; }
    void setAiOptionA(bool v) { m_aiOptionA = v; }
    bool isAiOptionB() const { return m_aiOptionB; }
    void setAiOptionB(bool v) { m_aiOptionB = v; }
    // What needs the full-round action needs only the standard action.
    bool isFullRoundAsStandard() const { return m_fullRoundAsStandard; }
    void setFullRoundAsStandard(bool v) { m_fullRoundAsStandard = v; }
    bool isWhirlwindPlanned() const { return m_whirlwindPlanned; }
    void setWhirlwindPlanned(bool v) { m_whirlwindPlanned = v; }
    bool isBullRushPlanned() const { return m_bullRushPlanned; }
    void setBullRushPlanned(bool v) { m_bullRushPlanned = v; }
    bool isDisarmPlanned() const { return m_disarmPlanned; }
    void setDisarmPlanned(bool v) { m_disarmPlanned = v; }
    bool isTripPlanned() const { return m_tripPlanned; }
    void setTripPlanned(bool v) { m_tripPlanned = v; }
    bool isFeintPlanned() const { return m_feintPlanned; }
    void setFeintPlanned(bool v) { m_feintPlanned = v; }
    // A sequence of grapple attacks is under way, and the grapple attacks
    // made in it (flag clear before the first).
    bool isGrappleSequenceBegun() const { return m_grappleSequenceBegun; }
    void setGrappleSequenceBegun(bool v) { m_grappleSequenceBegun = v; }
    cFlaggedInt& getGrappleAttacksMade() { return m_grappleAttacksMade; }
    const cFlaggedInt& getGrappleAttacksMade() const { return m_grappleAttacksMade; }
    // Attacks made so far in the current melee (else ranged) sequence; 0
    // when none has begun.
    std::int32_t getSequenceAttackCount() const
    {
        return m_meleeSequenceBegun ? m_meleeAttacksMade : m_rangedSequenceBegun ? m_rangedAttacksMade : 0;
    }
    bool isSunderPlanned() const { return m_sunderPlanned; }
    void setSunderPlanned(bool v) { m_sunderPlanned = v; }
    bool isAiOptionI() const { return m_aiOptionI; }
    void setAiOptionI(bool v) { m_aiOptionI = v; }
    // "(Thinking)" is shown over the acting creature.
    bool isThinkingShown() const { return m_thinkingShown; }
    void setThinkingShown(bool v) { m_thinkingShown = v; }
    // A resolver goes on checking squares; cleared by the movement modes.
    bool isCheckSquaresPending() const { return m_checkSquaresPending; }
    void setCheckSquaresPending(bool v) { m_checkSquaresPending = v; }
    const std::string& getOrderText() const { return m_orderText; }
    void setOrderText(const std::string& v) { m_orderText = v; }
    // Copy of the computer opponent's can-move flag.
    bool isAiCanMove() const { return m_aiCanMove; }
    void setAiCanMove(bool v) { m_aiCanMove = v; }
    // Working record of spell effects.
    cMagicEffect& getTurnEffects() { return m_turnEffects; }
    const cMagicEffect& getTurnEffects() const { return m_turnEffects; }
    // Attack entry index and attacks made, copied back by a melee resolver.
    std::int32_t getSavedAttackEntryIndex() const { return m_savedAttackEntryIndex; }
    void setSavedAttackEntryIndex(std::int32_t v) { m_savedAttackEntryIndex = v; }
    std::int32_t getSavedAttacksMade() const { return m_savedAttacksMade; }
    void setSavedAttacksMade(std::int32_t v) { m_savedAttacksMade = v; }
    bool isEffectShown() const { return m_effectShown; }
    void setEffectShown(bool v) { m_effectShown = v; }
    bool isAiEffectFlag() const { return m_aiEffectFlag; }
    void setAiEffectFlag(bool v) { m_aiEffectFlag = v; }
    bool isActivationDone() const { return m_activationDone; }
    void setActivationDone(bool v) { m_activationDone = v; }
    // The creature has made its attack of opportunity this round.
    bool isAttackOfOpportunityTaken() const { return m_attackOfOpportunityTaken; }
    void setAttackOfOpportunityTaken(bool v) { m_attackOfOpportunityTaken = v; }


private:
    cFlaggedInt m_actingCombatant;
    std::int32_t m_remainingMovement = 0;
    bool m_moveActionLeft = false;
    bool m_fullRoundActionLeft = true;
    bool m_standardActionLeft = true;
    bool m_fiveFootStepLeft = true;
    bool m_fiveFootStepPossible = true;
    bool m_movementEnded = false;
    std::int32_t m_actionMode = 0;
    std::int32_t m_actionSubCode = 0;
    cCreature* m_blockingCreature = nullptr;
    cCreature* m_pendingBlockingCreature = nullptr;
    bool m_playerControlled = true;
    std::int32_t m_attacksMade = 0;
    std::int32_t m_attackEntryIndex = 0;
    std::int32_t m_entryAttackCount = 0;
    std::int32_t m_meleeAttacksMade = 0;
    std::int32_t m_meleeAttackCount = 0;
    std::int32_t m_flurryAttackCount = 0;
    std::int32_t m_rangedAttacksMade = 0;
    std::int32_t m_rangedAttackCount = 0;
    bool m_specialMoveUsed = false;
    bool m_meleeSequenceBegun = false;
    bool m_rangedSequenceBegun = false;
    cFlaggedInt m_chosenAction;
    bool m_turnHoldA = false;
    bool m_turnHoldB = false;
    bool m_cleaveUsed = false;
    bool m_moveLocked = false;
    bool m_spiritBullRushUsed = false;
    bool m_drawUsed = false;
    bool m_freeActionUsed = false;
    tools::cConditionalString m_orderNote;
    bool m_aiFlagA = false;
    bool m_aiFlagB = false;
    bool m_spellUsePlanned = true;
    cFlaggedInt m_wadeInRef;
    bool m_extraAttackAvailable = false;
    bool m_extraAttackEarned = false;
    cFlaggedInt m_targetRef;
    bool m_breathWeaponChosen = false;
    bool m_turnUndeadChosen = false;
    bool m_itemActivation = false;
    bool m_wandActivation = false;
    std::string m_abilityText;
    bool m_powerActivation = false;
    tools::cConditionalString m_aiNoteA;
    std::int32_t m_attackStyle = 0;
    tools::cConditionalString m_aiNoteB;
    bool m_aiSpellFlag = false;
    cFlaggedInt m_aiSpellRef;
    bool m_aiOptionA = true;
    bool m_aiOptionB = false;
    bool m_fullRoundAsStandard = false;
    bool m_whirlwindPlanned = false;
    bool m_bullRushPlanned = false;
    bool m_disarmPlanned = false;
    bool m_tripPlanned = false;
    bool m_feintPlanned = false;
    bool m_grappleSequenceBegun = false;
    cFlaggedInt m_grappleAttacksMade;
    bool m_sunderPlanned = false;
    bool m_aiOptionI = true;
    bool m_thinkingShown = false;
    bool m_checkSquaresPending = false;
    std::string m_orderText;
    bool m_aiCanMove = true;
    cMagicEffect m_turnEffects;
    std::int32_t m_savedAttackEntryIndex = 0;
    std::int32_t m_savedAttacksMade = 0;
    bool m_effectShown = false;
    bool m_aiEffectFlag = false;
    bool m_activationDone = false;
    bool m_attackOfOpportunityTaken = false;

};
