// The battle state's lifetime, look-ups by index, participants, markers and
// the forgetting of creatures that leave their list.
#include "battle/battle_state.h"

#include <algorithm>
#include <initializer_list>

#include "base/flagged_int.h"
#include "base/flagged_int_pair.h"
#include "base/sorted_list.h"
#include "base/text_helpers.h"
#include "battle/battle_services.h"
#include "rules/creature.h"
#include "rules/creature_list.h"

namespace {

template <typename T>
bool inRange(const std::vector<T>& list, std::int32_t i)
{
    return i >= 0 && static_cast<std::size_t>(i) < list.size();
}

}  // namespace

cBattleState::cBattleState() : m_targetEntryList(std::make_unique<cSortList>())
{
    m_targetCreatures.reserve(100);
    fullReset();
}

cBattleState::~cBattleState() { freeOwnedRecords(); }

// ---------------------------------------------------------------------------
// Lifetime

void cBattleState::freeOwnedRecords()
{
    m_pathRoute.reset();
    m_modifierScratch.reset();
    m_breakdowns.reset();
    m_currentAttack.reset();
}

void cBattleState::fullReset()
{
    freeOwnedRecords();
    resetBattleState(true, true, true);
    setDefaults();
    m_pathRoute = std::make_unique<cPathRoute>();
    m_modifierScratch = std::make_unique<cModifierList>();
    m_breakdowns = std::make_unique<std::vector<cModifierList>>();
    m_currentAttack = std::make_unique<cAttackRecord>();
    m_currentAttack->setBattleState(this);
    for (std::vector<cCreature*>* list : {&m_combatCreatures, &m_enemies, &m_nearbyCreatures, &m_helperCreatures})
        list->reserve(50);
    m_cleaveFlagA = m_cleaveFlagB = false;
    m_cleaveCount = 0;
    m_fastCombat = false;
}

void cBattleState::setDefaults()
{
    // The layers are emptied with their size, so that size and content agree.
    m_effectGridWidth = m_effectGridHeight = 0;
    m_terrainGrid.clear();
    m_visionGrid.clear();
    m_maxLogLength = 10000;
    m_logTrimLength = 3000;
    m_breakdownsRenumbered = false;
    m_maxBreakdowns = 99;
    m_breakdownDropCount = 29;
    static const std::int32_t kNormalSpeed[kTimingCount] = {100, 45, 100, 28, 48, 54, 100, 44, 100, 50, 100};
    std::copy(std::begin(kNormalSpeed), std::end(kNormalSpeed), m_timings);
    m_floatingTextFrames = 51;
    m_aiReachLimit = -100;
    m_aiRangeLimit = 25;
}

void cBattleState::resetBattleState(bool clearLog, bool clearLists, bool clearFightSquare)
{
    // 1. The turn and the combatants.
    m_currentAction.reset(true);
    m_combatants.clear();
    // 2 to 4. Flags, codes, markers and creature pointers; what is kept
    // across fights is left alone.
    m_participantCount = static_cast<std::int32_t>(m_combatCreatures.size());
    m_gameState = 0;
    m_targetingMode = 0;
    m_pendingAction.resetSpellUseRecord();
    m_inCombat = false;
    m_cleavePending = false;
    m_greatCleavePending = false;
    m_alliedCombatants = false;
    m_pcsSurprised = false;
    m_surpriseRound = false;
    m_surpriseRemoved = false;
    m_forceCombatGroups.clear();
    m_combatForced = false;
    m_nearbyCreatures.clear();
    m_helperCreatures.clear();
    m_allOpponentsSurprised = false;
    m_scriptJustRan = false;
    m_logLinkId = 0;
    m_initiativeValues.clear();
    m_resumeState = -1;
    m_pendingTargetingMode = -1;
    m_resumeParamA = 0;
    m_resumeParamB = 0;
    m_extraAttackCount = 0;
    m_returnPressed = false;
    m_playerTurnStarted = false;
    m_readyApproachShown = false;
    m_placementReset = false;
    m_pathPreviewShown = false;
    m_pathOrderGiven = false;
    m_grappleMoveCount = 0;
    m_oneSquareStepFound = true;
    m_pathEndsInDanger = false;
    m_pathLength = 0;
    m_tokenRedrawRequested = false;
    m_displayTimer = 0;
    m_markedCreature = nullptr;
    m_activationShown = false;
    m_activationFlagA = false;
    m_activationFlagB = false;
    m_displayTimerRunning = false;
    m_attackCounter = -1;
    m_savedAttackCounter = -1;
    m_currentAttacker = nullptr;
    m_currentTarget = nullptr;
    m_orderTarget = nullptr;
    m_spellTargetCreature = nullptr;
    m_scriptActionRunning = false;
    m_attackerChanged = false;
    m_aiSpellChosen = false;
    m_activeCreature = nullptr;
    m_particleEffect = -1;
    m_coupDeGrace = false;
    m_meleeCoupDeGraceShown = false;
    m_stoppedByCreature = false;
    m_lineCreatureFound = false;
    m_lineCreatureX = -1;
    m_lineCreatureY = -1;
    m_moveOrActivationStarted = false;
    m_activationResumed = false;
    m_moveBeforeAttack = false;
    m_pendingActionMode = -1;
    m_savedActionMode = -1;
    m_activationChosen = false;
    m_cursorCode = 4;
    m_previousCursorCode = 4;
    m_displayPending = false;
    m_fullRefreshRequested = true;
    m_tokenOverlayShown = false;
    m_actionCaption.clear();
    m_orderTooltipFlag = false;
    m_manoeuvreShowing = false;
    m_approachCount = 0;
    m_approachStep = 0;
    m_attackDamageTotal = 0;
    m_strayArrowTarget = nullptr;
    m_softCoverDivisor = 0;
    m_grappleDivisor = 0;
    m_forecastHitChance = -1;
    m_mirrorImageDivisor = 0;
    m_incorporealDivisor = 0;
    m_hitChance = -1;
    m_rollNeeded = 0;
    m_sparkleQueueShown = false;
    m_attackOfOpportunityShown = false;
    m_roundText.clear();
    m_linkedRecords.clear();
    m_attackClickPending = false;
    m_cleaveFollowThrough = false;
    m_manoeuvreDone = false;
    m_manoeuvreText.clear();
    m_orderWithCharge = false;
    m_orderWithGrappling = false;
    m_orderWithFlag = false;
    m_cleaveAttackLimit = 0;
    m_lastWeapon = nullptr;
    m_activationPrepared = false;
    m_quickbarActivation = false;
    m_activationHeld = false;
    m_activationCaster = nullptr;
    m_newRoundDraw = false;
    m_aiPreciseShotChosen = false;
    m_aiChoiceRef.reset();
    m_aiWeapon = nullptr;
    m_aiDestination.clear();
    m_resolverChoice.reset();
    m_logDirty = false;
    m_resolverHold = false;
    m_resolverStepDone = false;
    m_resolverStepCount = 0;
    m_turnStartEffects.clear();
    m_aiWaitChosen = false;
    m_actionInterrupted = false;
    m_effectIdCounter = 0;
    m_logBlankLineWritten = false;
    m_logLineBreakWritten = false;
    m_bullRushCount = 0;
    m_roundNumber = 0;
    m_inventoryChangeAllowed = false;
    m_attackOrderLocked = false;
    m_tokenText.clear();
    m_drawPending = false;
    m_manoeuvreFrame = 0;
    m_effectApplied = false;
    m_effectSquares.clear();
    m_quickVictory = false;
    m_savedRoundText.clear();
    m_savedWeapon = nullptr;
    m_savedChosenAction.reset();
    m_spellNames.clear();
    m_resolverText.clear();
    m_cleaveTargetColumn = 0;
    m_cleaveTargetRow = 0;
    m_attackSquareColumn = 0;
    m_attackSquareRow = 0;
    m_feintShown = false;
    m_feintLostDex = false;
    m_shortcutText.clear();
    m_shortcutUsed = false;
    m_orderText.clear();
    // 5. The cover record, working lists and the computer opponent's record.
    m_cover.reset();
    m_targetCreatures.clear();
    m_runDeathScripts.clear();
    m_runDeathScripts.reserve(10);
    m_aiScores.reset();
    m_aiGridB.fill(0);
    // 6.
    setActingHighlight(false);
    // 7. What the switches ask for.
    if (clearLog)
        m_combatLogText.clear();
    if (clearLists) {
        m_combatCreatures.clear();
        m_enemies.clear();
    }
    if (clearFightSquare)
        m_fightColumn = m_fightRow = m_fightFacing = 0;
}

// ---------------------------------------------------------------------------
// Look-ups by index

cCombatant* cBattleState::getCombatant(std::int32_t i)
{
    return inRange(m_combatants, i) ? &m_combatants[static_cast<std::size_t>(i)] : nullptr;
}

const cCombatant* cBattleState::getCombatant(std::int32_t i) const
{
    return inRange(m_combatants, i) ? &m_combatants[static_cast<std::size_t>(i)] : nullptr;
}

cCreature* cBattleState::getCombatantCreatureAt(std::int32_t i) const
{
    const cCombatant* c = getCombatant(i);
    return c ? c->getCombatantCreature() : nullptr;
}

cCombatant* cBattleState::getLastCombatant()
{
    return m_combatants.empty() ? nullptr : &m_combatants.back();
}

cCombatant* cBattleState::getActingCombatant()
{
    const cFlaggedInt ref = m_currentAction.getActingCombatant();
    return ref.isSet() ? getCombatant(ref.value) : nullptr;
}

const cCombatant* cBattleState::getActingCombatant() const
{
    const cFlaggedInt ref = m_currentAction.getActingCombatant();
    return ref.isSet() ? getCombatant(ref.value) : nullptr;
}

cCreature* cBattleState::getActingCreature() const
{
    const cCombatant* acting = getActingCombatant();
    return acting ? acting->getCombatantCreature() : nullptr;
}

std::string cBattleState::getActingCreatureTag() const
{
    const cCombatant* acting = getActingCombatant();
    if (!acting)
        return std::string();
    return acting->getCombatantCreature() ? acting->getCombatantCreature()->getTag() : acting->getName();
}

std::string cBattleState::getActiveCreatureName() const
{
    return m_activeCreature ? m_activeCreature->getName() : std::string();
}

std::string cBattleState::getCombatantName(const cFlaggedInt& ref) const
{
    const cCombatant* c = ref.isSet() ? getCombatant(ref.value) : nullptr;
    return c ? c->getName() : std::string();
}

cCreature* findCreatureByRef(const cFlaggedInt& ref, const cBattleState& battle)
{
    if (!ref.isSet() || ref.value < 0)
        return nullptr;
    return battle.getCombatantCreatureAt(ref.value);
}

bool cBattleState::isActingCreature(const cCreature* creature) const
{
    if (!m_inCombat)
        return false;
    const cFlaggedInt ref = m_currentAction.getActingCombatant();
    if (!ref.isSet() || ref.value < 0)
        return creature == nullptr;
    return creature == getCombatantCreatureAt(ref.value);
}

bool cBattleState::canTakeFiveFootStep(const cCreature* creature) const
{
    if (!m_inCombat || !creature || creature != getActingCreature())
        return false;
    return m_currentAction.hasFiveFootStep() && m_currentAction.isFiveFootStepPossible();
}

std::string cBattleState::getForceCombatGroup(std::int32_t i) const
{
    return inRange(m_forceCombatGroups, i) ? m_forceCombatGroups[static_cast<std::size_t>(i)] : std::string();
}

std::string cBattleState::getForecastText(std::int32_t i) const
{
    return inRange(m_forecastTexts, i) ? m_forecastTexts[static_cast<std::size_t>(i)] : std::string();
}

std::string cBattleState::getSpellName(std::int32_t i) const
{
    return inRange(m_spellNames, i) ? m_spellNames[static_cast<std::size_t>(i)] : std::string();
}

std::int32_t cBattleState::getInitiativeValue(std::int32_t i) const
{
    return inRange(m_initiativeValues, i) ? m_initiativeValues[static_cast<std::size_t>(i)] : 0;
}

void cBattleState::setInitiativeValue(std::int32_t i, std::int32_t value)
{
    if (inRange(m_initiativeValues, i))
        m_initiativeValues[static_cast<std::size_t>(i)] = value;
}

cSquareEffect* cBattleState::getTurnStartEffect(std::int32_t i)
{
    return inRange(m_turnStartEffects, i) ? &m_turnStartEffects[static_cast<std::size_t>(i)] : nullptr;
}

std::uint64_t cBattleState::getEffectSquare(std::int32_t i) const
{
    if (!inRange(m_effectSquares, i))
        return 0;
    const cEffectSquare& square = m_effectSquares[static_cast<std::size_t>(i)];
    return cFlaggedIntPair(square.column, square.row).getPair();
}

// ---------------------------------------------------------------------------
// Participants

cCreature* cBattleState::previousParticipant(const cCreature* c)
{
    refreshParticipantCount();
    if (m_combatCreatures.empty())
        return nullptr;
    const auto found = std::find(m_combatCreatures.begin(), m_combatCreatures.end(), c);
    if (found == m_combatCreatures.end() || found == m_combatCreatures.begin())
        return m_combatCreatures.back();
    return *(found - 1);
}

cCreature* cBattleState::nextParticipant(const cCreature* c)
{
    refreshParticipantCount();
    if (m_combatCreatures.empty())
        return nullptr;
    const auto found = std::find(m_combatCreatures.begin(), m_combatCreatures.end(), c);
    if (found == m_combatCreatures.end() || found + 1 == m_combatCreatures.end())
        return m_combatCreatures.front();
    return *(found + 1);
}

bool cBattleState::isParticipant(const cCreature* c)
{
    refreshParticipantCount();
    return std::find(m_combatCreatures.begin(), m_combatCreatures.end(), c) != m_combatCreatures.end();
}

// ---------------------------------------------------------------------------
// Modes and markers

void cBattleState::setGameState(std::int32_t code)
{
    m_gameState = code;
    if (code == 5 && m_services)
        m_services->advanceClockOneRound();
}

void cBattleState::setSpellTargetMode(std::int32_t mode)
{
    m_targetingMode = mode;
    m_pendingAction.setAreaPlacement(mode >= 2 && mode <= 8);
}

void cBattleState::resetBattleMarkers()
{
    m_pendingActionMode = -1;
    m_pendingTargetingMode = -1;
    m_resumeState = -1;
}

void cBattleState::setMarkedCreature(cCreature* creature)
{
    m_markedCreature = creature;
    m_displayTimerRunning = false;
}

void cBattleState::setManoeuvreShowing(bool showing)
{
    m_manoeuvreShowing = showing;
    if (showing)
        m_manoeuvreFrame = 0;
}

void cBattleState::clearResolverSteps()
{
    m_resolverHold = false;
    m_resolverStepDone = false;
    m_resolverStepCount = 0;
}

bool cBattleState::canPlayerGiveOrders() const
{
    if (m_inCombat && (m_gameState != 1 || m_currentAction.getActionMode() == 13))
        return false;
    if (isPlacementTargeting())
        return false;
    if (m_inCombat && !m_currentAction.isPlayerControlled())
        return false;
    return !m_manoeuvreShowing && !m_displayPending && !m_stoppedByCreature;
}

std::int32_t cBattleState::squaredDistance(std::int32_t column1, std::int32_t row1, std::int32_t column2,
                                           std::int32_t row2)
{
    const std::int32_t dc = column1 - column2;
    const std::int32_t dr = row1 - row2;
    return dc * dc + dr * dr;
}

std::string cBattleState::spellBaseName(const std::string& name)
{
    return stripParenthesisSuffix(name, true);
}

bool cBattleState::wouldStandInHazard(cCreature& creature, std::int32_t column, std::int32_t row,
                                      std::int32_t hazardType, bool allSquares, bool onlyNew)
{
    return creature.wouldStandInHazardAt(column, row, hazardType, allSquares, onlyNew);
}

std::int32_t cBattleState::getEffectDisplayFrames(const std::string& kind) const
{
    static const struct {
        const char* kind;
        int timing;
    } kFrames[] = {
        {"On targets: particles", kParticleDisplay},     {"On area: particles", kParticleDisplay},
        {"Damage Red Stars", kParticleDisplay},          {"Damage Blue Stars", kParticleDisplay},
        {"Damage Green Stars", kParticleDisplay},        {"Damage Orange Stars", kParticleDisplay},
        {"Damage Yellow Stars", kParticleDisplay},       {"Damage Purple Stars", kParticleDisplay},
        {"Damage Pink Stars", kParticleDisplay},         {"Damage Random Stars", kParticleDisplay},
        {"Damage Rainbow Stars", kParticleDisplay},      {"Damage Paralysis", kParticleDisplay},
        {"Damage Asleep", kParticleDisplay},             {"On targets: sparkles", kSparkleDisplay},
        {"On area: sparkles", kSparkleDisplay},          {"Damage Red Sparkle", kSparkleDisplay},
        {"Damage Blue Sparkle", kSparkleDisplay},        {"Damage Green Sparkle", kSparkleDisplay},
        {"Damage Orange Sparkle", kSparkleDisplay},      {"Damage Yellow Sparkle", kSparkleDisplay},
        {"Damage Purple Sparkle", kSparkleDisplay},      {"Damage Pink Sparkle", kSparkleDisplay},
        {"Damage Random Sparkle", kSparkleDisplay},      {"Damage Rainbow Sparkle", kSparkleDisplay},
        {"Damage Blindness", kSparkleDisplay},           {"Damage Awakened", kSparkleDisplay},
        {"On targets: explosion", kExplosionDisplay},    {"On area: explosion", kExplosionDisplay},
        {"On targets: gas", kGasDisplay},                {"On area: gas", kGasDisplay},
        {"On area: lightning", kLightningDisplay},       {"On area: pentagram", kPentagramDisplay},
        {"On area: runic pentagram", kPentagramDisplay}, {"On area: single runic pentagram", kPentagramDisplay},
        {"On area: rings", kRingsDisplay},               {"On area: cloud", kCloudDisplay},
    };
    for (const auto& f : kFrames)
        if (kind == f.kind)
            return m_timings[f.timing];
    return m_timings[kDamageDisplay];
}

// ---------------------------------------------------------------------------
// Creatures leaving

void cBattleState::endCombatForListRead()
{
    m_inCombat = false;
    m_combatants.clear();
    // The attack record and its attack list point into the list being read.
    if (m_currentAttack) {
        if (cAttackList* list = m_currentAttack->getAttackList()) {
            list->attacker = nullptr;
            list->target = nullptr;
        }
        m_currentAttack->setAttackList(nullptr);
        m_currentAttack->setAttacker(nullptr);
        m_currentAttack->setTarget(nullptr);
        m_currentAttack->setSavedCreatures(nullptr, nullptr);
    }
}

void cBattleState::forgetCreature(const cCreature* creature)
{
    if (!creature)
        return;
    if (m_currentAttack) {
        cAttackRecord& attack = *m_currentAttack;
        if (cAttackList* list = attack.getAttackList()) {
            if (list == &creature->attackList()) {
                // The creature's own list goes with it.
                attack.setAttackList(nullptr);
            } else {
                if (list->attacker == creature)
                    list->attacker = nullptr;
                if (list->target == creature)
                    list->target = nullptr;
            }
        }
        if (attack.getAttacker() == creature)
            attack.setAttacker(nullptr);
        if (attack.getTarget() == creature)
            attack.setTarget(nullptr);
    }
    for (cCreature** p : {&m_markedCreature, &m_currentAttacker, &m_currentTarget, &m_orderTarget,
                          &m_spellTargetCreature, &m_activeCreature, &m_strayArrowTarget, &m_activationCaster})
        if (*p == creature)
            *p = nullptr;
    if (m_pendingAction.getCaster() == creature)
        m_pendingAction.setCaster(nullptr);
    if (m_pendingAction.getEffectCreature() == creature)
        m_pendingAction.setEffectCreature(nullptr);
    for (cTurnState* turn : {&m_currentAction, &m_savedTurn}) {
        if (turn->getBlockingCreature() == creature)
            turn->setBlockingCreature(nullptr);
        if (turn->getPendingBlockingCreature() == creature)
            turn->setPendingBlockingCreature(nullptr);
    }
    if (m_itemUse.getUser() == creature)
        m_itemUse.setUser(nullptr);
    m_aiScores.forgetCreature(creature);
    for (cCombatant& combatant : m_combatants) {
        if (combatant.getCombatantCreature() == creature)
            combatant.setCombatantCreature(nullptr);
        if (combatant.getLastAttackTarget() == creature)
            combatant.setLastAttackTarget(nullptr);
    }
    for (cDamageEventQueue* queue : {&m_damageEvents, &m_sparkleEvents})
        for (cDamageEvent& event : queue->getEvents())
            if (event.getCreature() == creature)
                event.setCreature(nullptr);
    for (std::vector<cCreature*>* list :
         {&m_helperCreatures, &m_combatCreatures, &m_enemies, &m_nearbyCreatures, &m_targetCreatures})
        for (cCreature*& entry : *list)
            if (entry == creature)
                entry = nullptr;
    if (!m_resumeActionName.empty() && m_resumeActionName == creature->getTag())
        m_resumeActionName.clear();
}
