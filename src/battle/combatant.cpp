// The combatant entry's reset, readied actions, programmed spells and damage
// tallies.
#include "battle/combatant.h"

namespace {

// Position of a damage kind in the tallies; -1 for any other kind.
int damageTallyIndex(const std::string& kind)
{
    static const char* const kKinds[] = {"Physical", "Fire", "Cold", "Acid", "Electricity", "Sonic", "Negative", "Force"};
    if (kind == "Positive")
        return 6;
    for (int i = 0; i < 8; ++i)
        if (kind == kKinds[i])
            return i;
    return -1;
}

}  // namespace

void cCombatant::reset()
{
    const std::string name = m_name;
    cCreature* const creature = m_creature;
    const std::int32_t initiative = m_initiative;
    const cActivableEntry storedActivation = m_storedActivation;
    const bool storedFlag = m_storedFlag;
    const std::int32_t storedInt = m_storedInt;
    const std::string storedText = m_storedText;
    const std::int32_t tacticsKind = m_tacticsKind;

    *this = cCombatant();
    m_name = name;
    m_creature = creature;
    m_initiative = initiative;
    m_storedActivation = storedActivation;
    m_storedFlag = storedFlag;
    m_storedInt = storedInt;
    m_storedText = storedText;
    m_tacticsKind = tacticsKind;
}

void cCombatant::clearReadiedState()
{
    m_readiedAction = 0;
    m_readiedParams.fill(0);
    m_storedTextA.clear();
    m_storedActionName.clear();
    m_resumeParamA = m_resumeParamB = m_resumeSpellLevel = m_resumeSlotLevel = 0;
    m_resumeCastingOption.clear();
    m_resumeCastingNote.clear();
}

void cCombatant::clearReadiedAction()
{
    clearReadiedState();
    m_resumePlainName.clear();
    m_readiedValues.clear();
}

bool cCombatant::resumesAtNextTurn() const
{
    return m_readiedAction == 24 || m_readiedAction == 25 || m_readiedAction == 26 || m_readiedAction == 30;
}

cProgrammedSpell* cCombatant::findUnusedProgrammedSpell(const std::string& spellName)
{
    for (cProgrammedSpell& entry : m_programmedSpells)
        if (entry.getSpellName() == spellName && !entry.isSequentialUsed())
            return &entry;
    return nullptr;
}

void cCombatant::addDamageTally(const std::string& damageKind, std::int32_t amount)
{
    const int i = damageTallyIndex(damageKind);
    if (i < 0)
        return;
    m_damageThisRound[static_cast<std::size_t>(i)] += amount;
    m_damageThisFight[static_cast<std::size_t>(i)] += amount;
}

std::int32_t cCombatant::getDamageTally(const std::string& damageKind, bool secondTally) const
{
    const int i = damageTallyIndex(damageKind);
    if (i < 0)
        return 0;
    return (secondTally ? m_damageThisFight : m_damageThisRound)[static_cast<std::size_t>(i)];
}
