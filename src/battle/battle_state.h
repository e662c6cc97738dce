#pragma once
// The battle state: everything the running game keeps between frames while a
// module is played, in and out of combat. Whether a fight is on, the acting
// creature's turn, the combatants and creature lists of the fight, the game
// state the per-frame dispatcher runs on, the pending spell or ability use,
// the attack being resolved, the two display-event queues, the combat log
// with its stored breakdowns, the two layers of square effects, the computer
// opponent's evaluation record and the interface flags and modes.
//
// Every index-taking look-up answers a neutral value (none, 0, "") outside
// its range, and the square-effect layers are never read outside the map they
// were sized for.
#include <cstdarg>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/int_grid.h"
#include "base/modifier_list.h"
#include "base/flagged_int.h"
#include "base/flagged_int_pair.h"
#include "base/sorted_list.h"
#include "battle/ai_action_scores.h"
#include "battle/attack_count.h"
#include "battle/attack_outcome_display.h"
#include "battle/attack_record.h"
#include "battle/combat_action_table.h"
#include "battle/combatant.h"
#include "battle/cover_info.h"
#include "battle/damage_event_queue.h"
#include "battle/item_use_record.h"
#include "battle/path_records.h"
#include "battle/pending_action.h"
#include "battle/square_effect.h"
#include "battle/turn_start_checks.h"
#include "battle/turn_state.h"
#include "rules/spell_name_groups.h"

class cBattleServices;
class cSortList;
class cCreature;
class cCreatureList;
class cMapData;
class cSpell;
class cSpellList;
class cWeapon;
namespace soundManager {
class SoundBufferManager;
}
struct cViewArea;

// A square whose layer entries have been written.
struct cEffectSquare {
    std::int32_t column = 0;
    std::int32_t row = 0;
};

// The questions of computeSquareGrid beyond the creature.
struct cSquareGridRequest {
    bool diagonals = true;
    bool extendToReach = false;
    bool testEachSquare = true;
    bool markNextSquares = false;
    // Reach in squares when its flag is set; else worked out from the creature.
    cFlaggedInt reach;
    // Also fill the reach-left grid (aiGridA).
    bool fillReachLeft = false;
    // Size of the shown map in squares.
    std::int32_t mapWidth = 0;
    std::int32_t mapHeight = 0;
    // Whether the creature can attack into the square (reach, walls, levels);
    // without one every square inside the map is accepted.
    std::function<bool(std::int32_t column, std::int32_t row, std::int32_t reach)> canAttackSquare;
    // The movement overlay code of a square (34 marks a square next to the
    // reached area); needed only to mark next squares.
    std::function<std::int32_t(std::int32_t column, std::int32_t row)> movementOverlay;
};

class cBattleState {
public:
    // The display timings, in the order the combat-speed options write them.
    enum eTiming : int {
        kTurnStartDelay = 0,  // also the life of a floating text
        kDamageDisplay,
        kTokenHighlight,
        kParticleDisplay,
        kSparkleDisplay,
        kExplosionDisplay,
        kGasDisplay,
        kLightningDisplay,
        kPentagramDisplay,
        kRingsDisplay,
        kCloudDisplay,
        kTimingCount
    };
    static constexpr int kAnimationDelayCount = kTimingCount;

    cBattleState();
    ~cBattleState();
    cBattleState(const cBattleState&) = delete;
    cBattleState& operator=(const cBattleState&) = delete;

    // ---- lifetime --------------------------------------------------------------
    // Frees and re-creates the owned records, resets with all three switches
    // and sets the defaults (a module is started or a game loaded).
    void fullReset();
    // The reset for a new combat. clearLog empties the combat log text,
    // clearLists the combat creature and enemy lists, clearFightSquare the
    // party leader's saved square and facing.
    void resetBattleState(bool clearLog, bool clearLists, bool clearFightSquare);
    void freeOwnedRecords();
    // The current module's spell list, kept by the pending action.
    void attachSpellList(cSpellList* spells) { m_pendingAction.setSpellList(spells); }
    void setServices(cBattleServices* services) { m_services = services; }
    cBattleServices* getServices() const { return m_services; }

    // ---- owned records -----------------------------------------------------------
    cPathRoute* getPathRoute() const { return m_pathRoute.get(); }
    cModifierList* getModifierScratch() const { return m_modifierScratch.get(); }
    cAttackRecord* getCurrentAttack() const { return m_currentAttack.get(); }

    // ---- display timings ---------------------------------------------------------
    // The row of timings the combat-speed options write.
    std::int32_t* getAnimationDelays() { return m_timings; }
    std::int32_t getTiming(int which) const { return which >= 0 && which < kTimingCount ? m_timings[which] : 0; }
    void setTiming(int which, std::int32_t frames)
    {
        if (which >= 0 && which < kTimingCount)
            m_timings[which] = frames;
    }
    std::int32_t getTurnStartDelayFrames() const { return m_timings[kTurnStartDelay]; }
    std::int32_t getDamageDisplayFrames() const { return m_timings[kDamageDisplay]; }
    std::int32_t getTokenHighlightValue() const { return m_timings[kTokenHighlight]; }
    std::int32_t getParticleDisplayFrames() const { return m_timings[kParticleDisplay]; }
    std::int32_t getSparkleDisplayFrames() const { return m_timings[kSparkleDisplay]; }
    std::int32_t getExplosionDisplayFrames() const { return m_timings[kExplosionDisplay]; }
    std::int32_t getGasDisplayFrames() const { return m_timings[kGasDisplay]; }
    std::int32_t getLightningDisplayFrames() const { return m_timings[kLightningDisplay]; }
    std::int32_t getPentagramDisplayFrames() const { return m_timings[kPentagramDisplay]; }
    std::int32_t getRingsDisplayFrames() const { return m_timings[kRingsDisplay]; }
    std::int32_t getCloudDisplayFrames() const { return m_timings[kCloudDisplay]; }
    // Frames a display event of the kind stays on screen.
    std::int32_t getEffectDisplayFrames(const std::string& kind) const;

    // ---- combatants and participants ---------------------------------------------
    // Entry i, or none outside the array.
    cCombatant* getCombatant(std::int32_t i);
    const cCombatant* getCombatant(std::int32_t i) const;
    cCreature* getCombatantCreatureAt(std::int32_t i) const;
    cCombatant* getLastCombatant();
    // The acting combatant, or none when nobody acts.
    cCombatant* getActingCombatant();
    const cCombatant* getActingCombatant() const;
    cCreature* getActingCreature() const;
    // The value of the acting-combatant reference, whether or not its flag is set.
    std::int32_t getActingCombatantIndex() const { return m_currentAction.getActingCombatantRef().value; }
    std::string getActingCreatureTag() const;
    std::string getActiveCreatureName() const;
    // The referenced combatant's name; "" when the reference is clear or names none.
    std::string getCombatantName(const cFlaggedInt& ref) const;
    // In a fight: whether the creature is the acting one (null when nobody acts).
    bool isActingCreature(const cCreature* creature) const;
    bool canTakeFiveFootStep(const cCreature* creature) const;

    void refreshParticipantCount() { m_participantCount = static_cast<std::int32_t>(m_combatCreatures.size()); }
    // The creature before / after c among the combat creatures, wrapping
    // round; a creature not in the list gives the last / the first. None when
    // the list is empty.
    cCreature* previousParticipant(const cCreature* c);
    cCreature* nextParticipant(const cCreature* c);
    bool isParticipant(const cCreature* c);

    // Element i of a creature list; none outside it, where a write changes nothing.
    cCreature* getCombatCreature(std::int32_t i) const { return elementOf(m_combatCreatures, i); }
    void setCombatCreature(std::int32_t i, cCreature* c) { setElementOf(m_combatCreatures, i, c); }
    cCreature* getEnemy(std::int32_t i) const { return elementOf(m_enemies, i); }
    void setEnemy(std::int32_t i, cCreature* c) { setElementOf(m_enemies, i, c); }
    cCreature* getNearbyCreature(std::int32_t i) const { return elementOf(m_nearbyCreatures, i); }
    void setNearbyCreature(std::int32_t i, cCreature* c) { setElementOf(m_nearbyCreatures, i, c); }
    cCreature* getHelperCreature(std::int32_t i) const { return elementOf(m_helperCreatures, i); }
    void setHelperCreature(std::int32_t i, cCreature* c) { setElementOf(m_helperCreatures, i, c); }
    cCreature* getTargetCreature(std::int32_t i) const { return elementOf(m_targetCreatures, i); }
    void setTargetCreature(std::int32_t i, cCreature* c) { setElementOf(m_targetCreatures, i, c); }
    std::string getForceCombatGroup(std::int32_t i) const;
    std::string getForecastText(std::int32_t i) const;
    std::string getSpellName(std::int32_t i) const;
    std::int32_t getInitiativeValue(std::int32_t i) const;
    void setInitiativeValue(std::int32_t i, std::int32_t value);
    cSquareEffect* getTurnStartEffect(std::int32_t i);
    // Effect square i packed (column low, row high); 0 outside the list.
    std::uint64_t getEffectSquare(std::int32_t i) const;

    // ---- combatant helpers ---------------------------------------------------------
    // Without skipObjects the number of combatants; with it the index of the
    // first combatant whose creature is a map object (the count when none is).
    std::int32_t firstCombatantWithFlag(bool skipObjects) const;
    // The last combatant whose creature is missing or is no map object.
    cCombatant* lastCreatureCombatant();
    cCombatant* findCombatantByName(const std::string& name, std::int32_t* index = nullptr);
    // Index of the first combatant named by the creature's tag; flag clear when none.
    cFlaggedInt findCombatantIndex(const cCreature* creature) const;
    // Marks every combatant's creature as a combatant with its index.
    void numberCombatants();
    void clearCombatantMarks();
    void copyCombatantMarks();
    // Empties the watched name of every combatant that watches this name.
    void clearCombatantTargetName(const std::string& name);
    void clearCombatantDrawMarks();
    // Removes the first copy of the text from every combatant's token texts.
    void removeTextFromCombatants(const std::string& text);
    // Per-battle uses of special abilities back to their maximum.
    void restorePerBattleUses();
    void removeNearbyCreature(const cCreature* creature);
    void removeAiCandidate(const cCreature* creature);
    // The number of combatants standing on the square (shown on the map).
    std::int32_t countCombatantsAt(std::int32_t column, std::int32_t row) const;
    // The combatant's creature, or the creature of its name in the list when
    // the pointer is lost; none when neither exists.
    cCreature* resolveCombatantCreature(std::int32_t i, cCreatureList* creatures) const;
    cFlaggedInt findTargetIndex(const cCreature* creature) const;
    // Ends the grapple the creature is in, for its partner (found in the
    // creature's own list) as well.
    void releaseGrapple(cCreature& creature);
    // The display of a creature brought back into play and of one unsummoned
    // (returning_creatures.cpp). scriptRunning: a script is being executed,
    // which holds these displays back unless the targeting mode is 10.
    void showCreatureReturned(cCreature& creature, bool scriptRunning);
    void showUnsummoned(cCreature& creature);
    void clearDisplayAfterScriptedUnsummon(bool scriptRunning);
    // Stops a display of the second event queue and empties that queue.
    void stopSparkleDisplay();
    void setAiPair(const cFlaggedIntPair& pair) { m_aiDestination = pair; }
    void setActingHighlight(bool on) { m_actingTokenHighlighted = on; }

    // ---- action spending ---------------------------------------------------------
    void spendFullRoundAction(bool checkMobility);
    void spendStandardAction();
    void spendMoveAction();
    // Free the first time in a turn, a move action the second time.
    void spendManoeuvreAction();
    void spendFreeAction();
    // The acting action resumes after an attack of opportunity; true when the
    // turn goes on.
    bool resumeInterruptedAction();

    // ---- modes and markers ---------------------------------------------------------
    // Stores the code; a new round (5) also advances the in-game clock.
    void setGameState(std::int32_t code);
    void setSpellTargetMode(std::int32_t mode);
    // The turn's action mode lies between 9 and 13 (the cursor keeps its mode).
    bool isChoosingTarget() const
    {
        return m_currentAction.getActionMode() >= 9 && m_currentAction.getActionMode() <= 13;
    }
    // Targeting modes 9 to 13: placements during which no order can be given.
    bool isPlacementTargeting() const { return m_targetingMode >= 9 && m_targetingMode <= 13; }
    void resetBattleMarkers();
    // Marking a creature stops the display timer.
    void setMarkedCreature(cCreature* creature);
    void setManoeuvreShowing(bool showing);
    void clearResolverSteps();
    bool isWandInUse() const { return m_itemUse.isItemInUse() && m_itemUse.isWand(); }
    bool isItemActivationInCombat() const { return m_inCombat && m_currentAction.isItemActivation(); }
    bool canPlayerGiveOrders() const;
    void clearCleaveRecord() { m_cleaveRecord.clear(); }
    // The column and row differences squared and added.
    static std::int32_t squaredDistance(std::int32_t column1, std::int32_t row1, std::int32_t column2,
                                        std::int32_t row2);
    // The name up to its first "(" with one trailing blank dropped.
    static std::string spellBaseName(const std::string& name);
    // The creature, placed at the square, would stand in a hazard of the
    // square type (with onlyNew: and does not already where it is).
    static bool wouldStandInHazard(cCreature& creature, std::int32_t column, std::int32_t row,
                                   std::int32_t hazardType, bool allSquares, bool onlyNew);

    // ---- the pending action -------------------------------------------------------
    void resetPendingAction();
    // The chosen spell or power activation of a creature begins (game state 3).
    void startActivation(cSpell* spell, cCreature* creature);
    std::int32_t getPendingSpellIndex() const { return m_pendingAction.getSpellIndex(); }
    void setPendingSpellIndex(std::int32_t v) { m_pendingAction.setSpellIndex(v); }
    cSpell* getPendingSpell() const { return m_pendingAction.getSpell(); }
    void setPendingSpell(cSpell* spell) { m_pendingAction.setSpell(spell); }
    std::string getPendingSpellPlainName() const { return m_pendingAction.getPlainSpellName(); }
    void setPendingSpellPlainName(const std::string& name) { m_pendingAction.setPlainSpellName(name); }
    std::int32_t getPendingMetamagic() const { return m_pendingAction.getMetamagic(); }
    void setPendingMetamagic(std::int32_t v) { m_pendingAction.setMetamagic(v); }
    std::string getPendingMetamagicName() const { return m_pendingAction.getMetamagicName(); }
    std::int32_t getPendingCastingValueA() const { return m_pendingAction.getCastingValueA(); }
    void setPendingCastingValueA(std::int32_t v) { m_pendingAction.setCastingValueA(v); }
    bool isPendingCastingFlagA() const { return m_pendingAction.isCastingFlagA(); }
    void setPendingCastingFlagA(bool v) { m_pendingAction.setCastingFlagA(v); }
    cIntGrid& getPendingAreaGrid() { return m_pendingAction.getAreaGrid(); }
    // The activation entry the pending use comes from: the acting combatant's
    // stored activation, else entry activationIndex of the module screen's
    // list; none otherwise.
    const cActivableEntry* getPendingActivationEntry(const cActivableList* moduleList) const;

    // ---- attacks -----------------------------------------------------------------
    void setAttackOutcomeDisplay(cWeapon* weapon, bool rangedAttack, const std::string& outcome,
                                 const std::string& secondText, bool criticalHit);
    // The sound of the recorded attack outcome ("" for none).
    static std::string attackSoundFor(const cAttackOutcomeDisplay& outcome);
    // Plays the sound of the recorded outcome (when a sound manager is given)
    // and clears the record.
    void playAttackSound(soundManager::SoundBufferManager* sounds);

    // ---- combat log --------------------------------------------------------------
    // Formats the message and appends it to the log, folding repeated line
    // breaks and trimming the log when it grows too long; returns the
    // formatter's count, 0 when the message was dropped.
    std::int32_t formatCombatMessage(const char* format, ...) __attribute__((format(printf, 2, 3)));
    std::int32_t formatCombatMessageV(const char* format, va_list args);
    // Copies the breakdown into the store under the link id, then compacts.
    void storeLogBreakdown(const cModifierList& breakdown);
    void compactLogBreakdowns();
    // Stored breakdown i; an empty list outside the store.
    const cModifierList& getLogBreakdown(std::int32_t i) const;
    std::vector<cModifierList>* getLogBreakdownStore() const { return m_breakdowns.get(); }
    // Sizes the store to its capacity with empty lists (the module screen does
    // this before breakdowns are stored).
    void prepareLogBreakdownStore();
    void refreshCombatLogBox();

    // ---- display events -------------------------------------------------------------
    // Starts showing the event at the main queue's current index.
    void startDisplayEvent(bool centreAlways);
    // Puts a label above the creature for the floating-text time.
    void showFloatingText(const std::string& text, cCreature* creature);
    // Sets the action-list-shown flag (with show) and shows or hides the list.
    void refreshGameScreen(bool show);
    // Whether the view must move to show a point (pixels) of the map.
    static bool viewMustFollow(const cViewArea& view, std::int32_t x, std::int32_t y);
    // In combat, the first combatant covering the square that is shown, has a
    // token and is not except; with a list every such creature is listed once.
    cCreature* getCreatureAtSquare(std::int32_t column, std::int32_t row, const cCreature* except,
                                   std::vector<cCreature*>* list);

    // ---- square effects and grids ----------------------------------------------------
    std::int32_t getEffectGridWidth() const { return m_effectGridWidth; }
    std::int32_t getEffectGridHeight() const { return m_effectGridHeight; }
    std::vector<cSquareEffect>& getTerrainGrid() { return m_terrainGrid; }
    std::vector<cSquareEffect>& getVisionGrid() { return m_visionGrid; }
    // The square's entry of a layer; none outside the layer's map.
    cSquareEffect* getTerrainEffect(std::int32_t column, std::int32_t row);
    cSquareEffect* getVisionEffect(std::int32_t column, std::int32_t row);
    // Both layers as large as the map (width x height empty entries).
    void sizeSquareEffectLayers(std::int32_t width, std::int32_t height);
    void sizeSquareEffectLayers(const cMapData* map);
    // The value of the per-square grid; 0 outside it.
    std::int32_t getSquareGridValue(std::int32_t column, std::int32_t row) const;
    // Paints the squares the creature can attack into the per-square grid with
    // their side codes; 1 when a creature was given.
    std::int32_t computeSquareGrid(cCreature* creature, const cSquareGridRequest& request);
    // Whether a stands on a square that b can attack.
    bool isCreatureInGridOf(const cCreature& a, cCreature& b, const cSquareGridRequest& request);
    // The reach of a creature in squares.
    static std::int32_t creatureReach(const cCreature& creature);

    // ---- creatures leaving -------------------------------------------------------------
    // Out of combat, no combatants, and no attack record pointing into the
    // list being read.
    void endCombatForListRead();
    // Every pointer that designates the creature becomes none (list entries
    // in place); the resume name is emptied when it is the creature's tag.
    void forgetCreature(const cCreature* creature);

    // Spell-name tests of the healing and wounding spells; they read nothing
    // of the battle state.
    bool isSingleTargetHealingSpell(const std::string& spellName, bool cutSuffix) const
    {
        return isSingleTargetHealingSpellName(spellName, cutSuffix);
    }
    bool isInflictSpell(const std::string& spellName, bool cutSuffix) const { return isInflictSpellName(spellName, cutSuffix); }
    bool isCureSpell(const std::string& spellName, bool cutSuffix) const { return isCureSpellName(spellName, cutSuffix); }

    // ---- members -----------------------------------------------------------------
    // ---- fight, turn and combatants ---------------------------------------------
    // A fight is on.
    bool isInCombat() const { return m_inCombat; }
    void setInCombat(bool v) { m_inCombat = v; }
    // The acting creature's turn record.
    cTurnState& getCurrentAction() { return m_currentAction; }
    const cTurnState& getCurrentAction() const { return m_currentAction; }
    // One entry per creature taking part, in initiative order.
    std::vector<cCombatant>& getCombatants() { return m_combatants; }
    const std::vector<cCombatant>& getCombatants() const { return m_combatants; }
    // An extra cleave or great cleave attack is pending after a kill.
    bool isCleavePending() const { return m_cleavePending; }
    void setCleavePending(bool v) { m_cleavePending = v; }
    // The pending extra attack is a great cleave.
    bool isGreatCleavePending() const { return m_greatCleavePending; }
    void setGreatCleavePending(bool v) { m_greatCleavePending = v; }
    // Allies took part in the fight: the victory screen awards 60 %.
    bool hasAlliedCombatants() const { return m_alliedCombatants; }
    void setAlliedCombatants(bool v) { m_alliedCombatants = v; }
    // The neighbours of a square that can be stepped to, with their side codes.
    cIntGrid& getAdjacencyGrid() { return m_adjacencyGrid; }
    const cIntGrid& getAdjacencyGrid() const { return m_adjacencyGrid; }
    // The squares of a footprint being tested, marked 1.
    cIntGrid& getOccupancyGrid() { return m_occupancyGrid; }
    const cIntGrid& getOccupancyGrid() const { return m_occupancyGrid; }
    // The attack area of a creature or the sectors around it (side codes 1 to 9).
    cIntGrid& getSideGrid() { return m_sideGrid; }
    const cIntGrid& getSideGrid() const { return m_sideGrid; }
    // "Set PCs are surprised" has run.
    bool isPcsSurprised() const { return m_pcsSurprised; }
    void setPcsSurprised(bool v) { m_pcsSurprised = v; }
    // The fight began with a surprise round.
    bool isSurpriseRound() const { return m_surpriseRound; }
    void setSurpriseRound(bool v) { m_surpriseRound = v; }
    // "Remove surprise" has run.
    bool isSurpriseRemoved() const { return m_surpriseRemoved; }
    void setSurpriseRemoved(bool v) { m_surpriseRemoved = v; }
    // Groups named by "Force combat with".
    std::vector<std::string>& getForceCombatGroups() { return m_forceCombatGroups; }
    const std::vector<std::string>& getForceCombatGroups() const { return m_forceCombatGroups; }
    // "Force combat" has run.
    bool isCombatForced() const { return m_combatForced; }
    void setCombatForced(bool v) { m_combatForced = v; }
    // Count of the combat creatures.
    std::int32_t getParticipantCount() const { return m_participantCount; }
    // The creatures taking part in the fight.
    std::vector<cCreature*>& getCombatCreatures() { return m_combatCreatures; }
    const std::vector<cCreature*>& getCombatCreatures() const { return m_combatCreatures; }
    // Enemies that can make an attack of opportunity on a creature.
    std::vector<cCreature*>& getEnemyList() { return m_enemies; }
    const std::vector<cCreature*>& getEnemyList() const { return m_enemies; }
    // Creatures around a square.
    std::vector<cCreature*>& getNearbyCreatures() { return m_nearbyCreatures; }
    const std::vector<cCreature*>& getNearbyCreatures() const { return m_nearbyCreatures; }
    // Working list of the cleave step and of reference relinking.
    std::vector<cCreature*>& getHelperCreatures() { return m_helperCreatures; }
    const std::vector<cCreature*>& getHelperCreatures() const { return m_helperCreatures; }
    // The opponents are all surprised.
    bool isAllOpponentsSurprised() const { return m_allOpponentsSurprised; }
    void setAllOpponentsSurprised(bool v) { m_allOpponentsSurprised = v; }
    // A game script finished outside a fight.
    bool isScriptJustRan() const { return m_scriptJustRan; }
    void setScriptJustRan(bool v) { m_scriptJustRan = v; }
    // ---- combat log --------------------------------------------------------------
    // The combat log, rich text.
    const std::string& getCombatLogText() const { return m_combatLogText; }
    void setCombatLogText(const std::string& v) { m_combatLogText = v; }
    // Number of the next breakdown to store, printed as the link number.
    std::uint32_t getLogLinkId() const { return m_logLinkId; }
    void setLogLinkId(std::uint32_t v) { m_logLinkId = v; }
    // An append that would pass this length trims the log first.
    std::int32_t getMaxLogLength() const { return m_maxLogLength; }
    // Characters dropped from the front when trimming.
    std::int32_t getLogTrimLength() const { return m_logTrimLength; }
    // Set by each compaction call; the module screen clears it.
    bool isBreakdownsRenumbered() const { return m_breakdownsRenumbered; }
    void setBreakdownsRenumbered(bool v) { m_breakdownsRenumbered = v; }
    // Creature entries sorted by a key (initiative rolls, targeting).
    cSortList& getTargetEntryList() { return *m_targetEntryList; }
    const cSortList& getTargetEntryList() const { return *m_targetEntryList; }
    // Breakdowns the store holds.
    std::int32_t getMaxBreakdowns() const { return m_maxBreakdowns; }
    // Breakdowns dropped at each compaction.
    std::int32_t getBreakdownDropCount() const { return m_breakdownDropCount; }
    // Per-combatant values of the combat start.
    std::vector<std::int32_t>& getInitiativeValues() { return m_initiativeValues; }
    const std::vector<std::int32_t>& getInitiativeValues() const { return m_initiativeValues; }
    // ---- game state and the pending action ----------------------------------
    // The game state code the per-frame dispatcher runs on.
    std::int32_t getGameState() const { return m_gameState; }
    // Game state to enter when the running action ends; -1 none.
    std::int32_t getResumeState() const { return m_resumeState; }
    void setResumeState(std::int32_t v) { m_resumeState = v; }
    // Spell or ability targeting mode.
    std::int32_t getTargetingMode() const { return m_targetingMode; }
    // Targeting mode to set when the running action ends; -1 none.
    std::int32_t getPendingTargetingMode() const { return m_pendingTargetingMode; }
    void setPendingTargetingMode(std::int32_t v) { m_pendingTargetingMode = v; }
    // Values kept with a resumed spellcasting.
    std::int32_t getResumeParamA() const { return m_resumeParamA; }
    void setResumeParamA(std::int32_t v) { m_resumeParamA = v; }
    std::int32_t getResumeParamB() const { return m_resumeParamB; }
    void setResumeParamB(std::int32_t v) { m_resumeParamB = v; }
    // The spell, power or ability being prepared or carried out.
    cPendingAction& getSpellUseRecord() { return m_pendingAction; }
    const cPendingAction& getSpellUseRecord() const { return m_pendingAction; }
    // Checks made at the start of the acting creature's turn.
    cTurnStartChecks& getTurnStartChecks() { return m_turnStartChecks; }
    const cTurnStartChecks& getTurnStartChecks() const { return m_turnStartChecks; }
    std::int32_t getExtraAttackCount() const { return m_extraAttackCount; }
    void setExtraAttackCount(std::int32_t v) { m_extraAttackCount = v; }
    // List index of the creature being aimed at.
    cFlaggedInt& getAimedCreatureIndex() { return m_aimedCreatureIndex; }
    const cFlaggedInt& getAimedCreatureIndex() const { return m_aimedCreatureIndex; }
    bool isReturnPressed() const { return m_returnPressed; }
    void setReturnPressed(bool v) { m_returnPressed = v; }
    bool isPlayerTurnStarted() const { return m_playerTurnStarted; }
    void setPlayerTurnStarted(bool v) { m_playerTurnStarted = v; }
    bool isReadyApproachShown() const { return m_readyApproachShown; }
    void setReadyApproachShown(bool v) { m_readyApproachShown = v; }
    // The next placement starts afresh.
    bool isPlacementReset() const { return m_placementReset; }
    void setPlacementReset(bool v) { m_placementReset = v; }
    // A path or reach overlay is computed and drawn.
    bool isPathPreviewShown() const { return m_pathPreviewShown; }
    void setPathPreviewShown(bool v) { m_pathPreviewShown = v; }
    bool isPathOrderGiven() const { return m_pathOrderGiven; }
    void setPathOrderGiven(bool v) { m_pathOrderGiven = v; }
    std::int32_t getGrappleMoveCount() const { return m_grappleMoveCount; }
    void setGrappleMoveCount(std::int32_t v) { m_grappleMoveCount = v; }
    // Name of the readied or resumed action.
    const std::string& getResumeActionName() const { return m_resumeActionName; }
    void setResumeActionName(const std::string& v) { m_resumeActionName = v; }
    // Some one-square step is possible.
    bool isOneSquareStepFound() const { return m_oneSquareStepFound; }
    void setOneSquareStepFound(bool v) { m_oneSquareStepFound = v; }
    // The path is valid for the five-foot step and the computer opponent.
    bool isPathEndsInDanger() const { return m_pathEndsInDanger; }
    void setPathEndsInDanger(bool v) { m_pathEndsInDanger = v; }
    // Movement cost of the previewed path, in feet.
    std::int32_t getPathLength() const { return m_pathLength; }
    void setPathLength(std::int32_t v) { m_pathLength = v; }
    bool isTokenRedrawRequested() const { return m_tokenRedrawRequested; }
    void setTokenRedrawRequested(bool v) { m_tokenRedrawRequested = v; }
    // Frames left for the display event on show.
    std::int32_t getDisplayTimer() const { return m_displayTimer; }
    void setDisplayTimer(std::int32_t v) { m_displayTimer = v; }
    // The creature of the display event on show.
    cCreature* getMarkedCreature() const { return m_markedCreature; }
    bool isActivationShown() const { return m_activationShown; }
    void setActivationShown(bool v) { m_activationShown = v; }
    bool isActivationFlagA() const { return m_activationFlagA; }
    void setActivationFlagA(bool v) { m_activationFlagA = v; }
    bool isActivationFlagB() const { return m_activationFlagB; }
    void setActivationFlagB(bool v) { m_activationFlagB = v; }
    // The display timer counts down.
    bool isDisplayTimerRunning() const { return m_displayTimerRunning; }
    void setDisplayTimerRunning(bool v) { m_displayTimerRunning = v; }
    // Attack number within the sequence under way; -1 none.
    std::int32_t getAttackCounter() const { return m_attackCounter; }
    void setAttackCounter(std::int32_t v) { m_attackCounter = v; }
    // The attack counter kept with an interrupted action.
    std::int32_t getSavedAttackCounter() const { return m_savedAttackCounter; }
    void setSavedAttackCounter(std::int32_t v) { m_savedAttackCounter = v; }
    // ---- attack in progress ----------------------------------------------------
    cCreature* getCurrentAttacker() const { return m_currentAttacker; }
    void setCurrentAttacker(cCreature* v) { m_currentAttacker = v; }
    cCreature* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(cCreature* v) { m_currentTarget = v; }
    // Target of the order in progress (charge, attack after a step, cleave).
    cCreature* getOrderTarget() const { return m_orderTarget; }
    void setOrderTarget(cCreature* v) { m_orderTarget = v; }
    // Creature aimed at by the spell being placed.
    cCreature* getSpellTargetCreature() const { return m_spellTargetCreature; }
    void setSpellTargetCreature(cCreature* v) { m_spellTargetCreature = v; }
    // A script command started an action; the resolvers wait for it.
    bool isScriptActionRunning() const { return m_scriptActionRunning; }
    void setScriptActionRunning(bool v) { m_scriptActionRunning = v; }
    bool isAttackerChanged() const { return m_attackerChanged; }
    void setAttackerChanged(bool v) { m_attackerChanged = v; }
    // Name of the activation chosen by the computer opponent.
    const std::string& getAiCastText() const { return m_aiCastText; }
    void setAiCastText(const std::string& v) { m_aiCastText = v; }
    bool isAiSpellChosen() const { return m_aiSpellChosen; }
    void setAiSpellChosen(bool v) { m_aiSpellChosen = v; }
    // The acting or selected creature.
    cCreature* getActiveCreature() const { return m_activeCreature; }
    void setActiveCreature(cCreature* v) { m_activeCreature = v; }
    // Texture index of the effect animation under way; -1 none.
    std::int32_t getParticleEffect() const { return m_particleEffect; }
    void setParticleEffect(std::int32_t v) { m_particleEffect = v; }
    // The next attack is a coup de grace.
    bool isCoupDeGrace() const { return m_coupDeGrace; }
    void setCoupDeGrace(bool v) { m_coupDeGrace = v; }
    bool isMeleeCoupDeGraceShown() const { return m_meleeCoupDeGraceShown; }
    void setMeleeCoupDeGraceShown(bool v) { m_meleeCoupDeGraceShown = v; }
    // A moving creature was stopped by another.
    bool isStoppedByCreature() const { return m_stoppedByCreature; }
    void setStoppedByCreature(bool v) { m_stoppedByCreature = v; }
    // The consumable or wand being used.
    cItemUseRecord& getItemUse() { return m_itemUse; }
    const cItemUseRecord& getItemUse() const { return m_itemUse; }
    // Main display-event queue.
    cDamageEventQueue& getDamageEventQueue() { return m_damageEvents; }
    const cDamageEventQueue& getDamageEventQueue() const { return m_damageEvents; }
    // The last line of sight found a creature (soft cover) at this square.
    bool isLineCreatureFound() const { return m_lineCreatureFound; }
    void setLineCreatureFound(bool v) { m_lineCreatureFound = v; }
    std::int32_t getLineCreatureX() const { return m_lineCreatureX; }
    void setLineCreatureX(std::int32_t v) { m_lineCreatureX = v; }
    std::int32_t getLineCreatureY() const { return m_lineCreatureY; }
    void setLineCreatureY(std::int32_t v) { m_lineCreatureY = v; }
    bool isMoveOrActivationStarted() const { return m_moveOrActivationStarted; }
    void setMoveOrActivationStarted(bool v) { m_moveOrActivationStarted = v; }
    // An activation was taken up again from a readied action.
    bool isActivationResumed() const { return m_activationResumed; }
    void setActivationResumed(bool v) { m_activationResumed = v; }
    // The acting creature's movement was cut to its speed by an action.
    bool isMoveBeforeAttack() const { return m_moveBeforeAttack; }
    void setMoveBeforeAttack(bool v) { m_moveBeforeAttack = v; }
    // Copy of the turn record kept while a creature resumes spellcasting.
    cTurnState& getSavedTurn() { return m_savedTurn; }
    const cTurnState& getSavedTurn() const { return m_savedTurn; }
    // Fade step of the floating texts; not changed by the options.
    std::int32_t getFloatingTextFrames() const { return m_floatingTextFrames; }
    // Action mode to give the turn record when the running action ends.
    std::int32_t getPendingActionMode() const { return m_pendingActionMode; }
    void setPendingActionMode(std::int32_t v) { m_pendingActionMode = v; }
    // Action mode of an action interrupted by an attack of opportunity.
    std::int32_t getSavedActionMode() const { return m_savedActionMode; }
    void setSavedActionMode(std::int32_t v) { m_savedActionMode = v; }
    // An activation was chosen from a window, the quickbar or a shortcut.
    bool isActivationChosen() const { return m_activationChosen; }
    void setActivationChosen(bool v) { m_activationChosen = v; }
    // ---- interface ---------------------------------------------------------------
    // The mouse cursor drawn over the map (4 is the resting value).
    std::int32_t getCursorCode() const { return m_cursorCode; }
    void setCursorCode(std::int32_t v) { m_cursorCode = v; }
    std::int32_t getPreviousCursorCode() const { return m_previousCursorCode; }
    void setPreviousCursorCode(std::int32_t v) { m_previousCursorCode = v; }
    // Display events are queued and being shown.
    bool isDisplayPending() const { return m_displayPending; }
    void setDisplayPending(bool v) { m_displayPending = v; }
    // The combat action list is shown and rebuilt.
    bool isFullRefreshRequested() const { return m_fullRefreshRequested; }
    void setFullRefreshRequested(bool v) { m_fullRefreshRequested = v; }
    bool isTokenOverlayShown() const { return m_tokenOverlayShown; }
    void setTokenOverlayShown(bool v) { m_tokenOverlayShown = v; }
    const std::string& getActionCaption() const { return m_actionCaption; }
    void setActionCaption(const std::string& v) { m_actionCaption = v; }
    bool isOrderTooltipFlag() const { return m_orderTooltipFlag; }
    void setOrderTooltipFlag(bool v) { m_orderTooltipFlag = v; }
    // A manoeuvre's display sequence runs.
    bool isManoeuvreShowing() const { return m_manoeuvreShowing; }
    // Counters of "Ready Versus Approach" triggers.
    std::int32_t getApproachCount() const { return m_approachCount; }
    void setApproachCount(std::int32_t v) { m_approachCount = v; }
    std::int32_t getApproachStep() const { return m_approachStep; }
    void setApproachStep(std::int32_t v) { m_approachStep = v; }
    // Damage dealt by the attack under way.
    std::int32_t getAttackDamageTotal() const { return m_attackDamageTotal; }
    void setAttackDamageTotal(std::int32_t v) { m_attackDamageTotal = v; }
    // The creature in the line of fire that gives soft cover.
    cCreature* getStrayArrowTarget() const { return m_strayArrowTarget; }
    void setStrayArrowTarget(cCreature* v) { m_strayArrowTarget = v; }
    // Divisors of the forecast chances (0: none).
    std::int32_t getSoftCoverDivisor() const { return m_softCoverDivisor; }
    void setSoftCoverDivisor(std::int32_t v) { m_softCoverDivisor = v; }
    std::int32_t getGrappleDivisor() const { return m_grappleDivisor; }
    void setGrappleDivisor(std::int32_t v) { m_grappleDivisor = v; }
    // Chance to hit the creature giving soft cover; -1 none.
    std::int32_t getForecastHitChance() const { return m_forecastHitChance; }
    void setForecastHitChance(std::int32_t v) { m_forecastHitChance = v; }
    std::int32_t getMirrorImageDivisor() const { return m_mirrorImageDivisor; }
    void setMirrorImageDivisor(std::int32_t v) { m_mirrorImageDivisor = v; }
    std::int32_t getIncorporealDivisor() const { return m_incorporealDivisor; }
    void setIncorporealDivisor(std::int32_t v) { m_incorporealDivisor = v; }
    // Chance of the forecast attack or manoeuvre; -1 none.
    std::int32_t getHitChance() const { return m_hitChance; }
    void setHitChance(std::int32_t v) { m_hitChance = v; }
    // Natural d20 roll needed to hit.
    std::int32_t getRollNeeded() const { return m_rollNeeded; }
    void setRollNeeded(std::int32_t v) { m_rollNeeded = v; }
    // Follow-up display-event queue.
    cDamageEventQueue& getSparkleEventQueue() { return m_sparkleEvents; }
    const cDamageEventQueue& getSparkleEventQueue() const { return m_sparkleEvents; }
    // The follow-up queue is on show.
    bool isSparkleQueueShown() const { return m_sparkleQueueShown; }
    void setSparkleQueueShown(bool v) { m_sparkleQueueShown = v; }
    // The attack under way is made out of turn.
    bool isAttackOfOpportunityShown() const { return m_attackOfOpportunityShown; }
    void setAttackOfOpportunityShown(bool v) { m_attackOfOpportunityShown = v; }
    // Name of the attack in progress ("Grapple" or the entry's name).
    const std::string& getRoundText() const { return m_roundText; }
    void setRoundText(const std::string& v) { m_roundText = v; }
    // Lines of the attack tooltip.
    std::vector<std::string>& getForecastTexts() { return m_forecastTexts; }
    const std::vector<std::string>& getForecastTexts() const { return m_forecastTexts; }
    // What the last attack did.
    cAttackOutcomeDisplay& getAttackOutcomeDisplay() { return m_attackOutcomeDisplay; }
    const cAttackOutcomeDisplay& getAttackOutcomeDisplay() const { return m_attackOutcomeDisplay; }
    // Cover of the line of sight last walked.
    cCoverInfo& getCoverInfo() { return m_cover; }
    const cCoverInfo& getCoverInfo() const { return m_cover; }
    // Working list of reference relinking.
    std::vector<void*>& getLinkedRecords() { return m_linkedRecords; }
    const std::vector<void*>& getLinkedRecords() const { return m_linkedRecords; }
    // Follow-through flags of the melee order and of the cleave resolvers.
    bool isAttackClickPending() const { return m_attackClickPending; }
    void setAttackClickPending(bool v) { m_attackClickPending = v; }
    bool isCleaveFollowThrough() const { return m_cleaveFollowThrough; }
    void setCleaveFollowThrough(bool v) { m_cleaveFollowThrough = v; }
    // Attack bookkeeping of cleaves and attack counting.
    cAttackCount& getCleaveRecord() { return m_cleaveRecord; }
    const cAttackCount& getCleaveRecord() const { return m_cleaveRecord; }
    bool isManoeuvreDone() const { return m_manoeuvreDone; }
    void setManoeuvreDone(bool v) { m_manoeuvreDone = v; }
    // Direction word of the attack.
    const std::string& getManoeuvreText() const { return m_manoeuvreText; }
    void setManoeuvreText(const std::string& v) { m_manoeuvreText = v; }
    bool isActingTokenHighlighted() const { return m_actingTokenHighlighted; }
    // Melee-order flags; the second: the acting creature is grappling.
    bool isOrderWithCharge() const { return m_orderWithCharge; }
    void setOrderWithCharge(bool v) { m_orderWithCharge = v; }
    bool isOrderWithGrappling() const { return m_orderWithGrappling; }
    void setOrderWithGrappling(bool v) { m_orderWithGrappling = v; }
    bool isOrderWithFlag() const { return m_orderWithFlag; }
    void setOrderWithFlag(bool v) { m_orderWithFlag = v; }
    // The combat action table.
    cCombatActionTable& getCombatActions() { return m_combatActions; }
    const cCombatActionTable& getCombatActions() const { return m_combatActions; }
    // Targets of the pending action.
    std::vector<cCreature*>& getTargetCreatures() { return m_targetCreatures; }
    const std::vector<cCreature*>& getTargetCreatures() const { return m_targetCreatures; }
    std::int32_t getCleaveAttackLimit() const { return m_cleaveAttackLimit; }
    void setCleaveAttackLimit(std::int32_t v) { m_cleaveAttackLimit = v; }
    // Weapon of the attack in progress.
    cWeapon* getLastWeapon() const { return m_lastWeapon; }
    void setLastWeapon(cWeapon* v) { m_lastWeapon = v; }
    bool isActivationPrepared() const { return m_activationPrepared; }
    void setActivationPrepared(bool v) { m_activationPrepared = v; }
    bool isQuickbarActivation() const { return m_quickbarActivation; }
    void setQuickbarActivation(bool v) { m_quickbarActivation = v; }
    bool isActivationHeld() const { return m_activationHeld; }
    void setActivationHeld(bool v) { m_activationHeld = v; }
    cCreature* getActivationCaster() const { return m_activationCaster; }
    void setActivationCaster(cCreature* v) { m_activationCaster = v; }
    bool isNewRoundDraw() const { return m_newRoundDraw; }
    void setNewRoundDraw(bool v) { m_newRoundDraw = v; }
    // Death scripts already run in this fight.
    std::vector<std::string>& getRunDeathScripts() { return m_runDeathScripts; }
    const std::vector<std::string>& getRunDeathScripts() const { return m_runDeathScripts; }
    // Square grids of the computer opponent; the first holds the reach left.
    cIntGrid& getAiGridA() { return m_aiGridA; }
    const cIntGrid& getAiGridA() const { return m_aiGridA; }
    cIntGrid& getAiGridB() { return m_aiGridB; }
    const cIntGrid& getAiGridB() const { return m_aiGridB; }
    cIntGrid& getAiGridC() { return m_aiGridC; }
    const cIntGrid& getAiGridC() const { return m_aiGridC; }
    bool isAiPreciseShotChosen() const { return m_aiPreciseShotChosen; }
    void setAiPreciseShotChosen(bool v) { m_aiPreciseShotChosen = v; }
    cIntGrid& getAiGridD() { return m_aiGridD; }
    const cIntGrid& getAiGridD() const { return m_aiGridD; }
    cIntGrid& getAiGridE() { return m_aiGridE; }
    const cIntGrid& getAiGridE() const { return m_aiGridE; }
    cFlaggedInt& getAiChoiceRef() { return m_aiChoiceRef; }
    const cFlaggedInt& getAiChoiceRef() const { return m_aiChoiceRef; }
    // The computer opponent's evaluation record.
    cAiActionScores& getAIScores() { return m_aiScores; }
    const cAiActionScores& getAIScores() const { return m_aiScores; }
    std::int32_t getAiReachLimit() const { return m_aiReachLimit; }
    std::int32_t getAiRangeLimit() const { return m_aiRangeLimit; }
    cWeapon* getAiWeapon() const { return m_aiWeapon; }
    void setAiWeapon(cWeapon* v) { m_aiWeapon = v; }
    // Square chosen by the computer opponent as its destination.
    cFlaggedIntPair& getAiDestination() { return m_aiDestination; }
    const cFlaggedIntPair& getAiDestination() const { return m_aiDestination; }
    cFlaggedInt& getResolverChoice() { return m_resolverChoice; }
    const cFlaggedInt& getResolverChoice() const { return m_resolverChoice; }
    // The combat log changed since the end-of-action step.
    bool isLogDirty() const { return m_logDirty; }
    void setLogDirty(bool v) { m_logDirty = v; }
    // Square-effects-done flag, next-effect index of the forced-movement resolvers.
    bool isResolverHold() const { return m_resolverHold; }
    void setResolverHold(bool v) { m_resolverHold = v; }
    bool isResolverStepDone() const { return m_resolverStepDone; }
    void setResolverStepDone(bool v) { m_resolverStepDone = v; }
    std::int32_t getResolverStepCount() const { return m_resolverStepCount; }
    void setResolverStepCount(std::int32_t v) { m_resolverStepCount = v; }
    // Square effects acting on the acting creature at the start of its turn.
    std::vector<cSquareEffect>& getTurnStartEffects() { return m_turnStartEffects; }
    const std::vector<cSquareEffect>& getTurnStartEffects() const { return m_turnStartEffects; }
    // The acting computer creature chose to wait.
    bool isAiWaitChosen() const { return m_aiWaitChosen; }
    void setAiWaitChosen(bool v) { m_aiWaitChosen = v; }
    // An action was interrupted by an attack of opportunity.
    bool isActionInterrupted() const { return m_actionInterrupted; }
    void setActionInterrupted(bool v) { m_actionInterrupted = v; }
    // Each new square effect instance takes the counter + 1.
    std::int32_t getEffectIdCounter() const { return m_effectIdCounter; }
    void setEffectIdCounter(std::int32_t v) { m_effectIdCounter = v; }
    // A "\n\n" was the last thing appended to the log.
    // A lone "\n" was the last thing appended to the log.
    std::int32_t getBullRushCount() const { return m_bullRushCount; }
    void setBullRushCount(std::int32_t v) { m_bullRushCount = v; }
    std::int32_t getRoundNumber() const { return m_roundNumber; }
    void setRoundNumber(std::int32_t v) { m_roundNumber = v; }
    bool isInventoryChangeAllowed() const { return m_inventoryChangeAllowed; }
    void setInventoryChangeAllowed(bool v) { m_inventoryChangeAllowed = v; }
    bool isAttackOrderLocked() const { return m_attackOrderLocked; }
    void setAttackOrderLocked(bool v) { m_attackOrderLocked = v; }
    // Cleave values kept by the cleave resolver.
    bool isCleaveFlagA() const { return m_cleaveFlagA; }
    void setCleaveFlagA(bool v) { m_cleaveFlagA = v; }
    bool isCleaveFlagB() const { return m_cleaveFlagB; }
    void setCleaveFlagB(bool v) { m_cleaveFlagB = v; }
    std::int32_t getCleaveCount() const { return m_cleaveCount; }
    void setCleaveCount(std::int32_t v) { m_cleaveCount = v; }
    const std::string& getTokenText() const { return m_tokenText; }
    void setTokenText(const std::string& v) { m_tokenText = v; }
    // Set by "Set fast combat", cleared at the end of every fight; read by the computer opponent.
    bool isFastCombat() const { return m_fastCombat; }
    void setFastCombat(bool v) { m_fastCombat = v; }
    // The party leader's column, row and facing saved when a fight starts.
    std::int32_t getFightColumn() const { return m_fightColumn; }
    void setFightColumn(std::int32_t v) { m_fightColumn = v; }
    std::int32_t getFightRow() const { return m_fightRow; }
    void setFightRow(std::int32_t v) { m_fightRow = v; }
    std::int32_t getFightFacing() const { return m_fightFacing; }
    void setFightFacing(std::int32_t v) { m_fightFacing = v; }
    bool isDrawPending() const { return m_drawPending; }
    void setDrawPending(bool v) { m_drawPending = v; }
    std::int32_t getManoeuvreFrame() const { return m_manoeuvreFrame; }
    void setManoeuvreFrame(std::int32_t v) { m_manoeuvreFrame = v; }
    bool isEffectApplied() const { return m_effectApplied; }
    void setEffectApplied(bool v) { m_effectApplied = v; }
    // Squares whose layer entries have been written, each listed once.
    std::vector<cEffectSquare>& getEffectSquares() { return m_effectSquares; }
    const std::vector<cEffectSquare>& getEffectSquares() const { return m_effectSquares; }
    // The enemies were defeated quickly.
    bool isQuickVictory() const { return m_quickVictory; }
    void setQuickVictory(bool v) { m_quickVictory = v; }
    // The round text, weapon and chosen action kept with an interrupted action.
    const std::string& getSavedRoundText() const { return m_savedRoundText; }
    void setSavedRoundText(const std::string& v) { m_savedRoundText = v; }
    cWeapon* getSavedWeapon() const { return m_savedWeapon; }
    void setSavedWeapon(cWeapon* v) { m_savedWeapon = v; }
    cFlaggedInt& getSavedChosenAction() { return m_savedChosenAction; }
    const cFlaggedInt& getSavedChosenAction() const { return m_savedChosenAction; }
    std::vector<std::string>& getSpellNames() { return m_spellNames; }
    const std::vector<std::string>& getSpellNames() const { return m_spellNames; }
    const std::string& getResolverText() const { return m_resolverText; }
    void setResolverText(const std::string& v) { m_resolverText = v; }
    std::int32_t getCleaveTargetColumn() const { return m_cleaveTargetColumn; }
    void setCleaveTargetColumn(std::int32_t v) { m_cleaveTargetColumn = v; }
    std::int32_t getCleaveTargetRow() const { return m_cleaveTargetRow; }
    void setCleaveTargetRow(std::int32_t v) { m_cleaveTargetRow = v; }
    // The attack square written by the attack-square search.
    std::int32_t getAttackSquareColumn() const { return m_attackSquareColumn; }
    void setAttackSquareColumn(std::int32_t v) { m_attackSquareColumn = v; }
    std::int32_t getAttackSquareRow() const { return m_attackSquareRow; }
    void setAttackSquareRow(std::int32_t v) { m_attackSquareRow = v; }
    bool isFeintShown() const { return m_feintShown; }
    void setFeintShown(bool v) { m_feintShown = v; }
    bool isFeintLostDex() const { return m_feintLostDex; }
    void setFeintLostDex(bool v) { m_feintLostDex = v; }
    const std::string& getShortcutText() const { return m_shortcutText; }
    void setShortcutText(const std::string& v) { m_shortcutText = v; }
    bool isShortcutUsed() const { return m_shortcutUsed; }
    void setShortcutUsed(bool v) { m_shortcutUsed = v; }
    const std::string& getOrderText() const { return m_orderText; }
    void setOrderText(const std::string& v) { m_orderText = v; }


private:
    template <typename T>
    static T* elementOf(const std::vector<T*>& list, std::int32_t i)
    {
        return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : nullptr;
    }
    template <typename T>
    static void setElementOf(std::vector<T*>& list, std::int32_t i, T* value)
    {
        if (i >= 0 && static_cast<std::size_t>(i) < list.size())
            list[static_cast<std::size_t>(i)] = value;
    }
    void setDefaults();
    void appendToLog(const std::string& message);
    cSquareEffect* layerEntry(std::vector<cSquareEffect>& layer, std::int32_t column, std::int32_t row);
    void spendMovement(cCreature& creature, bool clearStandard);

    cBattleServices* m_services = nullptr;
    std::unique_ptr<cPathRoute> m_pathRoute;
    std::unique_ptr<cModifierList> m_modifierScratch;
    std::unique_ptr<std::vector<cModifierList>> m_breakdowns;
    std::unique_ptr<cAttackRecord> m_currentAttack;
    std::int32_t m_timings[kTimingCount] = {100, 45, 100, 28, 48, 54, 100, 44, 100, 50, 100};
    std::int32_t m_effectGridWidth = 0;
    std::int32_t m_effectGridHeight = 0;
    std::vector<cSquareEffect> m_terrainGrid;
    std::vector<cSquareEffect> m_visionGrid;
    cModifierList m_noBreakdown;

    // ---- fight, turn and combatants ---------------------------------------------
    bool m_inCombat = false;
    cTurnState m_currentAction;
    std::vector<cCombatant> m_combatants;
    bool m_cleavePending = false;
    bool m_greatCleavePending = false;
    bool m_alliedCombatants = false;
    cIntGrid m_adjacencyGrid;
    cIntGrid m_occupancyGrid;
    cIntGrid m_sideGrid;
    bool m_pcsSurprised = false;
    bool m_surpriseRound = false;
    bool m_surpriseRemoved = false;
    std::vector<std::string> m_forceCombatGroups;
    bool m_combatForced = false;
    std::int32_t m_participantCount = 0;
    std::vector<cCreature*> m_combatCreatures;
    std::vector<cCreature*> m_enemies;
    std::vector<cCreature*> m_nearbyCreatures;
    std::vector<cCreature*> m_helperCreatures;
    bool m_allOpponentsSurprised = false;
    bool m_scriptJustRan = false;
    // ---- combat log --------------------------------------------------------------
    std::string m_combatLogText;
    std::uint32_t m_logLinkId = 0;
    std::int32_t m_maxLogLength = 10000;
    std::int32_t m_logTrimLength = 3000;
    bool m_breakdownsRenumbered = false;
    std::unique_ptr<cSortList> m_targetEntryList;
    std::int32_t m_maxBreakdowns = 99;
    std::int32_t m_breakdownDropCount = 29;
    std::vector<std::int32_t> m_initiativeValues;
    // ---- game state and the pending action ----------------------------------
    std::int32_t m_gameState = 0;
    std::int32_t m_resumeState = -1;
    std::int32_t m_targetingMode = 0;
    std::int32_t m_pendingTargetingMode = -1;
    std::int32_t m_resumeParamA = 0;
    std::int32_t m_resumeParamB = 0;
    cPendingAction m_pendingAction;
    cTurnStartChecks m_turnStartChecks;
    std::int32_t m_extraAttackCount = 0;
    cFlaggedInt m_aimedCreatureIndex;
    bool m_returnPressed = false;
    bool m_playerTurnStarted = false;
    bool m_readyApproachShown = false;
    bool m_placementReset = false;
    bool m_pathPreviewShown = false;
    bool m_pathOrderGiven = false;
    std::int32_t m_grappleMoveCount = 0;
    std::string m_resumeActionName;
    bool m_oneSquareStepFound = true;
    bool m_pathEndsInDanger = false;
    std::int32_t m_pathLength = 0;
    bool m_tokenRedrawRequested = false;
    std::int32_t m_displayTimer = 0;
    cCreature* m_markedCreature = nullptr;
    bool m_activationShown = false;
    bool m_activationFlagA = false;
    bool m_activationFlagB = false;
    bool m_displayTimerRunning = false;
    std::int32_t m_attackCounter = -1;
    std::int32_t m_savedAttackCounter = -1;
    // ---- attack in progress ----------------------------------------------------
    cCreature* m_currentAttacker = nullptr;
    cCreature* m_currentTarget = nullptr;
    cCreature* m_orderTarget = nullptr;
    cCreature* m_spellTargetCreature = nullptr;
    bool m_scriptActionRunning = false;
    bool m_attackerChanged = false;
    std::string m_aiCastText;
    bool m_aiSpellChosen = false;
    cCreature* m_activeCreature = nullptr;
    std::int32_t m_particleEffect = -1;
    bool m_coupDeGrace = false;
    bool m_meleeCoupDeGraceShown = false;
    bool m_stoppedByCreature = false;
    cItemUseRecord m_itemUse;
    cDamageEventQueue m_damageEvents;
    bool m_lineCreatureFound = false;
    std::int32_t m_lineCreatureX = -1;
    std::int32_t m_lineCreatureY = -1;
    bool m_moveOrActivationStarted = false;
    bool m_activationResumed = false;
    bool m_moveBeforeAttack = false;
    cTurnState m_savedTurn;
    std::int32_t m_floatingTextFrames = 51;
    std::int32_t m_pendingActionMode = -1;
    std::int32_t m_savedActionMode = -1;
    bool m_activationChosen = false;
    // ---- interface ---------------------------------------------------------------
    std::int32_t m_cursorCode = 4;
    std::int32_t m_previousCursorCode = 4;
    bool m_displayPending = false;
    bool m_fullRefreshRequested = true;
    bool m_tokenOverlayShown = false;
    std::string m_actionCaption;
    bool m_orderTooltipFlag = false;
    bool m_manoeuvreShowing = false;
    std::int32_t m_approachCount = 0;
    std::int32_t m_approachStep = 0;
    std::int32_t m_attackDamageTotal = 0;
    cCreature* m_strayArrowTarget = nullptr;
    std::int32_t m_softCoverDivisor = 0;
    std::int32_t m_grappleDivisor = 0;
    std::int32_t m_forecastHitChance = -1;
    std::int32_t m_mirrorImageDivisor = 0;
    std::int32_t m_incorporealDivisor = 0;
    std::int32_t m_hitChance = -1;
    std::int32_t m_rollNeeded = 0;
    cDamageEventQueue m_sparkleEvents;
    bool m_sparkleQueueShown = false;
    bool m_attackOfOpportunityShown = false;
    std::string m_roundText;
    std::vector<std::string> m_forecastTexts;
    cAttackOutcomeDisplay m_attackOutcomeDisplay;
    cCoverInfo m_cover;
    std::vector<void*> m_linkedRecords;
    bool m_attackClickPending = false;
    bool m_cleaveFollowThrough = false;
    cAttackCount m_cleaveRecord;
    bool m_manoeuvreDone = false;
    std::string m_manoeuvreText;
    bool m_actingTokenHighlighted = false;
    bool m_orderWithCharge = false;
    bool m_orderWithGrappling = false;
    bool m_orderWithFlag = false;
    cCombatActionTable m_combatActions;
    std::vector<cCreature*> m_targetCreatures;
    std::int32_t m_cleaveAttackLimit = 0;
    cWeapon* m_lastWeapon = nullptr;
    bool m_activationPrepared = false;
    bool m_quickbarActivation = false;
    bool m_activationHeld = false;
    cCreature* m_activationCaster = nullptr;
    bool m_newRoundDraw = false;
    std::vector<std::string> m_runDeathScripts;
    cIntGrid m_aiGridA;
    cIntGrid m_aiGridB;
    cIntGrid m_aiGridC;
    bool m_aiPreciseShotChosen = false;
    cIntGrid m_aiGridD;
    cIntGrid m_aiGridE;
    cFlaggedInt m_aiChoiceRef;
    cAiActionScores m_aiScores;
    std::int32_t m_aiReachLimit = -100;
    std::int32_t m_aiRangeLimit = 25;
    cWeapon* m_aiWeapon = nullptr;
    cFlaggedIntPair m_aiDestination;
    cFlaggedInt m_resolverChoice;
    bool m_logDirty = false;
    bool m_resolverHold = false;
    bool m_resolverStepDone = false;
    std::int32_t m_resolverStepCount = 0;
    std::vector<cSquareEffect> m_turnStartEffects;
    bool m_aiWaitChosen = false;
    bool m_actionInterrupted = false;
    std::int32_t m_effectIdCounter = 0;
    bool m_logBlankLineWritten = false;
    bool m_logLineBreakWritten = false;
    std::int32_t m_bullRushCount = 0;
    std::int32_t m_roundNumber = 0;
    bool m_inventoryChangeAllowed = false;
    bool m_attackOrderLocked = false;
    bool m_cleaveFlagA = false;
    bool m_cleaveFlagB = false;
    std::int32_t m_cleaveCount = 0;
    std::string m_tokenText;
    bool m_fastCombat = false;
    std::int32_t m_fightColumn = 0;
    std::int32_t m_fightRow = 0;
    std::int32_t m_fightFacing = 0;
    bool m_drawPending = false;
    std::int32_t m_manoeuvreFrame = 0;
    bool m_effectApplied = false;
    std::vector<cEffectSquare> m_effectSquares;
    bool m_quickVictory = false;
    std::string m_savedRoundText;
    cWeapon* m_savedWeapon = nullptr;
    cFlaggedInt m_savedChosenAction;
    std::vector<std::string> m_spellNames;
    std::string m_resolverText;
    std::int32_t m_cleaveTargetColumn = 0;
    std::int32_t m_cleaveTargetRow = 0;
    std::int32_t m_attackSquareColumn = 0;
    std::int32_t m_attackSquareRow = 0;
    bool m_feintShown = false;
    bool m_feintLostDex = false;
    std::string m_shortcutText;
    bool m_shortcutUsed = false;
    std::string m_orderText;

};

// Appends a display event to the queue. With a battle state the display
// starts at once unless one is already running.
void queueDamageEvent(cDamageEventQueue& queue, const std::string& kind, std::int32_t amount, cCreature* creature,
                      std::int32_t frames, const std::string& sound, bool soundPlayed, cBattleState* battle,
                      const std::string& floatingText, const std::string& caption);

// The creature of a combatant reference; none when the reference is clear,
// negative or outside the combatants.
cCreature* findCreatureByRef(const cFlaggedInt& ref, const cBattleState& battle);
