#pragma once
// The battle state. So far the animation delays that the combat-speed
// options set, the direction-mark flag of the movement marks, the flags and
// modes the mouse cursor depends on, the combatants and the creature pointers
// that must be forgotten when a creature leaves its list, and the fight's
// modifier lists for the combat log; everything else of the battle state
// joins it here.
#include "base/modifier_list.h"
#include "rules/spell_name_groups.h"
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class cCreature;

// One creature taking part in the combat.
struct cCombatant {
    std::string creatureTag;
    cCreature* creature = nullptr;
    const std::string& getCreatureTag() const { return creatureTag; }
    void setCreature(cCreature* c) { creature = c; }
};

// The record of the spell or ability being used.
class cPendingAction {
public:
    cCreature* getCaster() const { return m_caster; }
    void setCaster(cCreature* c) { m_caster = c; }
    cCreature* getSecondCreature() const { return m_secondCreature; }
    void setSecondCreature(cCreature* c) { m_secondCreature = c; }
    // Aiming: a spell or ability is being aimed (targeting modes 2 to 8).
    bool isTargeting() const { return m_aiming; }
    void setTargeting(bool aiming) { m_aiming = aiming; }

private:
    cCreature* m_caster = nullptr;
    cCreature* m_secondCreature = nullptr;
    bool m_aiming = false;
};

// One combat result queued for display on the map.
struct cDisplayEvent {
    std::string kind = "Damage None";  // "Damage None": nothing to draw
    int32_t amount = 0;
    cCreature* creature = nullptr;     // not owned; may be none
    std::string sound;                 // played when the event is first drawn
    int32_t soundPlayed = 0;
    int32_t frames = 0;                // how many frames the event is shown
    std::string floatingText;          // put above the creature when the event starts
    std::string caption;               // drawn with the event's picture
};

// A queue of display events with the index of the one on show.
struct cDamageEventQueue {
    std::vector<cDisplayEvent> events;
    int32_t index = 0;
    cDisplayEvent defaultEvent;  // returned wherever the index lies past the end

    const cDisplayEvent& current() const
    {
        return (index >= 0 && static_cast<std::size_t>(index) < events.size())
                   ? events[static_cast<std::size_t>(index)]
                   : defaultEvent;
    }
};

// The record of the current action: its state code (the action mode).
class cTurnState {
public:
    int32_t getActionMode() const { return m_actionMode; }
    void setActionState(int32_t code) { m_actionMode = code; }

private:
    int32_t m_actionMode = 0;
};

class cBattleState {
public:
    static constexpr int kAnimationDelayCount = 11;

    // The eleven animation delays (frames), in the order the combat-speed
    // options set them. Out-of-range indexes are ignored and read as 0.
    void setAnimationDelay(int index, int32_t frames)
    {
        if (index >= 0 && index < kAnimationDelayCount) m_animationDelays[index] = frames;
    }
    // The whole row, as the combat-speed options write it.
    int32_t* getAnimationDelays() { return m_animationDelays; }
    int32_t getAnimationDelay(int index) const
    {
        return (index >= 0 && index < kAnimationDelayCount) ? m_animationDelays[index] : 0;
    }

    // The delays whose meaning is known by name.
    int32_t getDamageDisplayFrames() const { return m_animationDelays[1]; }
    int32_t getStarsDisplayFrames() const { return m_animationDelays[3]; }
    int32_t getSparkleDisplayFrames() const { return m_animationDelays[4]; }
    int32_t getExplosionDisplayFrames() const { return m_animationDelays[5]; }
    int32_t getGasDisplayFrames() const { return m_animationDelays[6]; }

    // Set whenever a direction mark (codes 25 to 32) is written into a movement
    // grid; the module screen clears it before a movement recompute.
    void setDirectionMarkFlag(uint8_t flag) { m_directionMarkFlag = flag; }
    uint8_t getDirectionMarkFlag() const { return m_directionMarkFlag; }

    // Spell-name tests of the healing and wounding spells. The name is compared
    // whole; with cutSuffix it is first cut before its first "(". They read
    // nothing of the battle state.
    bool isSingleTargetHealingSpell(const std::string& spellName, bool cutSuffix) const
    {
        return isSingleTargetHealingSpellName(spellName, cutSuffix);
    }
    bool isInflictSpell(const std::string& spellName, bool cutSuffix) const { return isInflictSpellName(spellName, cutSuffix); }
    bool isCureSpell(const std::string& spellName, bool cutSuffix) const { return isCureSpellName(spellName, cutSuffix); }

    // ---- combat flags and modes -------------------------------------------
    // The in-combat flag (set while a battle is under way).
    void setInCombat(bool inCombat) { m_inCombat = inCombat; }
    bool getBattleFlag0() const { return m_inCombat; }

    // The game state code: 1 = the player's turn, 5 = a new round.
    int32_t getGameState() const { return m_gameState; }
    void setGameState(int32_t code) { m_gameState = code; }

    // The interface mode that selects the mouse cursor (0 normal, 4 plain).
    int32_t getScreenMode() const { return m_screenMode; }
    void setScreenMode(int32_t mode) { m_screenMode = mode; }

    // Set by the computer opponent while it shows the acting creature before
    // it decides.
    bool isComputerThinking() const { return m_computerThinking; }
    void setComputerThinking(bool thinking) { m_computerThinking = thinking; }

    // Whether the player may give orders now.
    bool canPlayerGiveOrders() const { return m_playerCanGiveOrders; }
    void setPlayerCanGiveOrders(bool can) { m_playerCanGiveOrders = can; }

    cTurnState& getCurrentAction() { return m_currentAction; }
    const cTurnState& getCurrentAction() const { return m_currentAction; }
    // True while the action mode is between 9 and 13 (a target is chosen).
    bool isChoosingTarget() const
    {
        return m_currentAction.getActionMode() >= 9 && m_currentAction.getActionMode() <= 13;
    }

    cPendingAction& getSpellUseRecord() { return m_spellUse; }
    const cPendingAction& getSpellUseRecord() const { return m_spellUse; }
    // The spell targeting mode; 2 to 8 mark the spell-use record as aiming.
    int32_t getTargetingMode() const { return m_targetingMode; }
    void setSpellTargetMode(int32_t mode)
    {
        m_targetingMode = mode;
        m_spellUse.setTargeting(mode >= 2 && mode <= 8);
    }

    // ---- the parts a waiting script keeps across its nested loop ------------
    bool isCleavePending() const { return m_cleavePending; }
    void setCleavePending(bool pending) { m_cleavePending = pending; }
    bool isGreatCleave() const { return m_greatCleave; }
    void setGreatCleave(bool great) { m_greatCleave = great; }
    int32_t getFoeDropped() const { return m_foeDropped; }
    void setFoeDropped(int32_t dropped) { m_foeDropped = dropped; }

    // The main and the follow-up display event queues.
    cDamageEventQueue& getDamageEventQueue() { return m_damageEvents; }
    cDamageEventQueue& getSparkleEventQueue() { return m_sparkleEvents; }
    // Has the follow-up queue emptied at the next opportunity.
    bool isSparkleClearPending() const { return m_sparkleClearPending; }
    void setSparkleClearPending(bool pending) { m_sparkleClearPending = pending; }

    int32_t getAttackCounter() const { return m_attackCounter; }
    void setAttackCounter(int32_t count) { m_attackCounter = count; }
    int32_t isStoppedByCreature() const { return m_stoppedByCreature; }
    void setStoppedByCreature(int32_t stopped) { m_stoppedByCreature = stopped; }

    // Frames left for the display event on show.
    int32_t getDisplayTimer() const { return m_displayTimer; }
    void setDisplayTimer(int32_t frames) { m_displayTimer = frames; }

    // ---- combatants and creature pointers ----------------------------------
    std::vector<cCombatant>& combatants() { return m_combatants; }
    const std::vector<cCombatant>& combatants() const { return m_combatants; }

    std::vector<cCreature*>& getCombatCreatures() { return m_combatCreatures; }
    std::vector<cCreature*>& getEnemyList() { return m_enemies; }
    std::vector<cCreature*>& getNearbyCreatures() { return m_nearbyCreatures; }
    std::vector<cCreature*>& getCleaveCandidates() { return m_cleaveCandidates; }
    std::vector<cCreature*>& getExtraCreatures() { return m_extraCreatures; }

    cCreature* getMarkedCreature() const { return m_markedCreature; }
    // Marking a creature stops the display timer.
    void setMarkedCreature(cCreature* c)
    {
        m_markedCreature = c;
        m_displayTimerRunning = false;
    }
    cCreature* getActiveCreature() const { return m_activeCreature; }
    void setActiveCreature(cCreature* c) { m_activeCreature = c; }
    cCreature* getCurrentAttacker() const { return m_currentAttacker; }
    void setCurrentAttacker(cCreature* c) { m_currentAttacker = c; }
    cCreature* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(cCreature* c) { m_currentTarget = c; }
    cCreature* getOrderTarget() const { return m_orderTarget; }
    void setOrderTarget(cCreature* c) { m_orderTarget = c; }
    cCreature* getSpellTargetCreature() const { return m_spellTargetCreature; }
    void setSpellTargetCreature(cCreature* c) { m_spellTargetCreature = c; }

    bool isDisplayTimerRunning() const { return m_displayTimerRunning; }
    void setDisplayTimerRunning(bool running) { m_displayTimerRunning = running; }

    // The modifier lists of the current fight, kept for the combat log's links.
    cModifierListVector& getModifierLists() { return m_modifierLists; }
    // The list at the index; outside the vector a blank scratch list.
    cModifierList& getModifierListAt(int32_t index) { return ::getModifierListAt(m_modifierLists, index); }

    // The name of the action to resume (a creature tag or empty).
    const std::string& getResumeActionName() const { return m_resumeActionName; }
    void setResumeActionName(const std::string& name) { m_resumeActionName = name; }

    // Takes the battle out of combat and drops its combatants (done before a
    // creature list is read, since they point into it).
    void endCombatForListRead();
    // Forgets the creature, which is about to leave its list: every single
    // pointer to it becomes none, every list entry equal to it becomes none
    // in place, and the resume name is emptied when it is the creature's tag.
    void forgetCreature(const cCreature* creature);

private:
    bool m_inCombat = false;
    int32_t m_gameState = 0;
    int32_t m_screenMode = 0;
    bool m_computerThinking = false;
    bool m_playerCanGiveOrders = false;
    cTurnState m_currentAction;
    cPendingAction m_spellUse;
    int32_t m_targetingMode = 0;
    bool m_cleavePending = false;
    bool m_greatCleave = false;
    int32_t m_foeDropped = 0;
    cDamageEventQueue m_damageEvents;
    cDamageEventQueue m_sparkleEvents;
    bool m_sparkleClearPending = false;
    int32_t m_attackCounter = 0;
    int32_t m_stoppedByCreature = 0;
    int32_t m_displayTimer = 0;
    std::vector<cCombatant> m_combatants;
    std::vector<cCreature*> m_combatCreatures;
    std::vector<cCreature*> m_enemies;
    std::vector<cCreature*> m_nearbyCreatures;
    std::vector<cCreature*> m_cleaveCandidates;
    std::vector<cCreature*> m_extraCreatures;
    cCreature* m_markedCreature = nullptr;
    cCreature* m_activeCreature = nullptr;
    cCreature* m_currentAttacker = nullptr;
    cCreature* m_currentTarget = nullptr;
    cCreature* m_orderTarget = nullptr;
    cCreature* m_spellTargetCreature = nullptr;
    bool m_displayTimerRunning = false;
    std::string m_resumeActionName;
    cModifierListVector m_modifierLists;
    uint8_t m_directionMarkFlag = 0;
    // Normal combat speed.
    int32_t m_animationDelays[kAnimationDelayCount] = {100, 45, 100, 28, 48, 54, 100, 44, 100, 50, 100};
};
