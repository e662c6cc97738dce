// Combatant helpers, the spending of the acting creature's actions, the
// resumption of an interrupted action and the release of a grapple.
#include <algorithm>

#include "battle/battle_state.h"
#include "rules/creature.h"
#include "rules/creature_list.h"

// ---------------------------------------------------------------------------
// Combatant helpers

std::int32_t cBattleState::firstCombatantWithFlag(bool skipObjects) const
{
    const std::int32_t count = static_cast<std::int32_t>(m_combatants.size());
    if (!skipObjects)
        return count;
    for (std::int32_t i = 0; i < count; ++i) {
        const cCreature* c = m_combatants[static_cast<std::size_t>(i)].getCombatantCreature();
        if (c && c->isMapObject())
            return i;
    }
    return count;
}

cCombatant* cBattleState::lastCreatureCombatant()
{
    for (auto it = m_combatants.rbegin(); it != m_combatants.rend(); ++it)
        if (!it->getCombatantCreature() || !it->getCombatantCreature()->isMapObject())
            return &*it;
    return nullptr;
}

cCombatant* cBattleState::findCombatantByName(const std::string& name, std::int32_t* index)
{
    for (std::size_t i = 0; i < m_combatants.size(); ++i) {
        if (m_combatants[i].getName() == name) {
            if (index)
                *index = static_cast<std::int32_t>(i);
            return &m_combatants[i];
        }
    }
    return nullptr;
}

cFlaggedInt cBattleState::findCombatantIndex(const cCreature* creature) const
{
    if (creature)
        for (std::size_t i = 0; i < m_combatants.size(); ++i)
            if (m_combatants[i].getName() == creature->getTag())
                return cFlaggedInt(true, static_cast<std::int32_t>(i));
    return cFlaggedInt();
}

void cBattleState::numberCombatants()
{
    for (std::size_t i = 0; i < m_combatants.size(); ++i)
        if (cCreature* c = m_combatants[i].getCombatantCreature()) {
            c->setCombatant(1);
            c->setCombatantIndex(static_cast<std::int32_t>(i));
        }
}

void cBattleState::clearCombatantMarks()
{
    for (cCombatant& c : m_combatants)
        c.setProvokedThisMove(false);
}

void cBattleState::copyCombatantMarks()
{
    for (cCombatant& c : m_combatants)
        c.setThreatCounted(c.isProvokedThisMove());
}

void cBattleState::clearCombatantTargetName(const std::string& name)
{
    for (cCombatant& c : m_combatants)
        if (c.getStoredActionName() == name)
            c.setStoredActionName(std::string());
}

void cBattleState::clearCombatantDrawMarks()
{
    for (cCombatant& c : m_combatants)
        c.getAooHitChance().reset();
}

void cBattleState::removeTextFromCombatants(const std::string& text)
{
    for (cCombatant& c : m_combatants) {
        std::vector<std::string>& texts = c.getTokenTexts();
        const auto found = std::find(texts.begin(), texts.end(), text);
        if (found == texts.end())
            continue;
        *found = texts.back();
        texts.pop_back();
    }
}

void cBattleState::restorePerBattleUses()
{
    for (cCombatant& combatant : m_combatants) {
        cCreature* c = combatant.getCombatantCreature();
        if (!c)
            continue;
        for (cSpecialAbility& ability : c->specialAbilities().abilities) {
            const std::string& name = ability.name;
            if (name == "Stunning Fist" || name == "Blinding Strike" || name == "Smite")
                ability.setDataByte(1, ability.getDataByte(0));
            else if (name == "Breath Weapon" || name == "Breath Weapon Or Gaze Attack" || name == "Gaze Attack") {
                ability.setDataByte(7, 0);
                ability.setDataByte(8, 0);
            }
        }
    }
}

namespace {

// Removes the first entry equal to the creature; the entries behind it move up.
void removeFirst(std::vector<cCreature*>& list, const cCreature* creature)
{
    const auto found = std::find(list.begin(), list.end(), creature);
    if (found != list.end())
        list.erase(found);
}

}  // namespace

void cBattleState::removeNearbyCreature(const cCreature* creature) { removeFirst(m_nearbyCreatures, creature); }

void cBattleState::removeAiCandidate(const cCreature* creature)
{
    removeFirst(m_aiScores.getCandidateList(), creature);
}

std::int32_t cBattleState::countCombatantsAt(std::int32_t column, std::int32_t row) const
{
    std::int32_t count = 0;
    for (const cCombatant& combatant : m_combatants) {
        const cCreature* c = combatant.getCombatantCreature();
        if (c && c->getStateByte() && c->getMapToken() && c->occupiesSquare(column, row))
            ++count;
    }
    return count;
}

cCreature* cBattleState::resolveCombatantCreature(std::int32_t i, cCreatureList* creatures) const
{
    const cCombatant* c = getCombatant(i);
    if (!c)
        return nullptr;
    if (c->getCombatantCreature())
        return c->getCombatantCreature();
    return creatures ? creatures->findByTag(c->getName()) : nullptr;
}

cFlaggedInt cBattleState::findTargetIndex(const cCreature* creature) const
{
    const auto found = std::find(m_targetCreatures.begin(), m_targetCreatures.end(), creature);
    if (found == m_targetCreatures.end())
        return cFlaggedInt();
    return cFlaggedInt(true, static_cast<std::int32_t>(found - m_targetCreatures.begin()));
}

void cBattleState::releaseGrapple(cCreature& creature)
{
    creature.endGrapple();
}

// ---------------------------------------------------------------------------
// Action spending

void cBattleState::spendFullRoundAction(bool checkMobility)
{
    if (!m_inCombat)
        return;
    cTurnState& turn = m_currentAction;
    const bool hadStandard = turn.hasStandardAction();
    turn.setMoveAction(false);
    turn.setFullRoundAction(false);
    turn.setStandardAction(false);
    cCreature* acting = getActingCreature();
    if (checkMobility && acting && acting->hasFeat("[All] Mobility") && acting->hasFeat("Wade In", false, true)) {
        if (!hadStandard)
            return;
        turn.addRemainingMovement(-acting->speed().current);
        if (turn.getRemainingMovement() > 0)
            return;
        turn.setRemainingMovement(0);
    }
    turn.setMovementEnded(true);
}

void cBattleState::spendMovement(cCreature& creature, bool clearStandard)
{
    cTurnState& turn = m_currentAction;
    const std::int32_t speed = creature.speed().current;
    if (turn.getRemainingMovement() < 2 * speed) {
        // The creature has moved this turn.
        if (clearStandard)
            turn.setStandardAction(false);
        turn.setMoveAction(false);
        if (creature.hasFeat("[All] Mobility") && turn.getRemainingMovement() > speed)
            turn.addRemainingMovement(-speed);
        else
            turn.setMovementEnded(true);
    } else {
        m_moveBeforeAttack = true;
        turn.setRemainingMovement(speed);
    }
}

void cBattleState::spendStandardAction()
{
    cCreature* acting = getActingCreature();
    if (!m_inCombat || !acting)
        return;
    m_currentAction.setFullRoundAction(false);
    m_currentAction.setStandardAction(false);
    spendMovement(*acting, false);
}

void cBattleState::spendMoveAction()
{
    cCreature* acting = getActingCreature();
    if (!m_inCombat || !acting)
        return;
    cTurnState& turn = m_currentAction;
    turn.setFullRoundAction(false);
    turn.setMeleeSequenceBegun(false);
    turn.setRangedSequenceBegun(false);
    turn.setTurnHoldA(false);
    turn.setTurnHoldB(false);
    spendMovement(*acting, true);
}

void cBattleState::spendManoeuvreAction()
{
    if (!m_currentAction.isSpecialMoveUsed())
        m_currentAction.setSpecialMoveUsed(true);
    else
        spendMoveAction();
}

void cBattleState::spendFreeAction()
{
    if (!m_inCombat)
        return;
    if (!m_currentAction.isFreeActionUsed())
        m_currentAction.setFreeActionUsed(true);
    else
        spendMoveAction();
}

// ---------------------------------------------------------------------------
// Interrupted actions

bool cBattleState::resumeInterruptedAction()
{
    if (!m_actionInterrupted || m_attackCounter != -1)
        return false;
    cTurnState& turn = m_currentAction;
    turn.setBlockingCreature(turn.getPendingBlockingCreature());
    turn.setPendingBlockingCreature(nullptr);
    if (m_savedActionMode == -1) {
        m_actionInterrupted = false;
        return true;
    }
    m_cleaveRecord.setSequenceIdle(true);
    turn.setActionState(m_savedActionMode);
    m_savedActionMode = -1;
    m_attackCounter = m_savedAttackCounter;
    m_savedAttackCounter = -1;
    m_roundText = m_savedRoundText;
    m_savedRoundText.clear();
    m_lastWeapon = m_savedWeapon;
    m_savedWeapon = nullptr;
    cCreature* acting = getActingCreature();
    if (acting && acting->findMagicEffect("Prone", "Disarmed"))
        turn.getChosenAction().reset();
    else
        turn.getChosenAction() = m_savedChosenAction;
    m_savedChosenAction.reset();
    m_actionInterrupted = false;
    return true;
}
