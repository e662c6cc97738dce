// The turn record's reset, action modes and action tests.
#include "battle/turn_state.h"

namespace {
bool computerBattle = false;
}

bool cTurnState::isComputerBattle() { return computerBattle; }

void cTurnState::setComputerBattle(bool on) { computerBattle = on; }

void cTurnState::reset(bool clearActingCombatant)
{
    // Fields the turn set-up leaves to their writers keep their values.
    const cFlaggedInt acting = m_actingCombatant;
    const std::int32_t flurryAttackCount = m_flurryAttackCount;
    const tools::cConditionalString aiNoteB = m_aiNoteB;
    const cMagicEffect turnEffects = m_turnEffects;
    const bool effectShown = m_effectShown;

    *this = cTurnState();
    m_fullRoundActionLeft = false;
    m_standardActionLeft = false;
    m_fiveFootStepLeft = false;
    m_fiveFootStepPossible = false;
    m_playerControlled = false;
    m_aiOptionI = false;

    if (!clearActingCombatant)
        m_actingCombatant = acting;
    m_flurryAttackCount = flurryAttackCount;
    m_aiNoteB = aiNoteB;
    m_turnEffects = turnEffects;
    m_effectShown = effectShown;
}

bool cTurnState::isMovementMode(std::int32_t mode)
{
    return mode == 1 || mode == 5 || mode == 6 || mode == 7 || mode == 11;
}

void cTurnState::setActionState(std::int32_t mode)
{
    m_actionMode = mode;
    if (isMovementMode(mode))
        m_checkSquaresPending = false;
}

bool cTurnState::canTakeFullRoundAction() const
{
    if (m_movementEnded || m_moveLocked)
        return false;
    return m_fullRoundAsStandard ? m_standardActionLeft : m_fullRoundActionLeft;
}
