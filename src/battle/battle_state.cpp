// The battle state's handling of creatures leaving their list.
#include "battle/battle_state.h"

#include <initializer_list>

#include "rules/creature.h"

void cBattleState::endCombatForListRead()
{
    m_inCombat = false;
    m_combatants.clear();
}

void cBattleState::forgetCreature(const cCreature* creature)
{
    if (!creature)
        return;
    for (cCreature** p : {&m_markedCreature, &m_currentAttacker, &m_currentTarget, &m_orderTarget,
                          &m_spellTargetCreature, &m_activeCreature})
        if (*p == creature)
            *p = nullptr;
    if (m_spellUse.getCaster() == creature)
        m_spellUse.setCaster(nullptr);
    if (m_spellUse.getSecondCreature() == creature)
        m_spellUse.setSecondCreature(nullptr);
    for (std::vector<cCreature*>* list :
         {&m_cleaveCandidates, &m_combatCreatures, &m_enemies, &m_nearbyCreatures, &m_extraCreatures})
        for (cCreature*& entry : *list)
            if (entry == creature)
                entry = nullptr;
    if (!m_resumeActionName.empty() && m_resumeActionName == creature->getTag())
        m_resumeActionName.clear();
}
