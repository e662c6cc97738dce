// The attack record's lifetime and copy, the battle state's per-attack
// clearing, the end of an attack roll and the critical multiplication of
// breakdowns.
#include "battle/attack_record.h"

#include "battle/battle_state.h"
#include "rules/creature.h"

namespace {

std::unique_ptr<cModifierList> copyOf(const std::unique_ptr<cModifierList>& source)
{
    if (!source)
        return nullptr;
    auto list = std::make_unique<cModifierList>();
    *list = *source;
    return list;
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

cAttackRecord::cAttackRecord()
    : m_armourClassModifiers(std::make_unique<cModifierList>()),
      m_damageModifiers(std::make_unique<cModifierList>()),
      m_criticalModifiers(std::make_unique<cModifierList>()),
      m_extraModifiers(std::make_unique<cModifierList>())
{
    reset();
}

cAttackRecord::cAttackRecord(const cAttackRecord& other) { copyFrom(other); }

cAttackRecord& cAttackRecord::operator=(const cAttackRecord& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

void cAttackRecord::copyFrom(const cAttackRecord& other)
{
    m_battleState = other.m_battleState;
    m_attacker = other.m_attacker;
    m_target = other.m_target;
    m_attackEntryIndex = other.m_attackEntryIndex;
    m_listOptionA = other.m_listOptionA;
    m_forecastOnly = other.m_forecastOnly;
    m_grappleAttack = other.m_grappleAttack;
    m_grappleOnly = other.m_grappleOnly;
    m_copyOutAttackList = other.m_copyOutAttackList;
    m_entryOut = other.m_entryOut;
    m_sunderAttack = other.m_sunderAttack;
    m_disarmAttack = other.m_disarmAttack;
    m_feintAttack = other.m_feintAttack;
    m_smiteAttack = other.m_smiteAttack;
    m_opposingTotal = other.m_opposingTotal;
    m_attackTotal = other.m_attackTotal;
    m_attackRoll = other.m_attackRoll;
    m_naturalRoll = other.m_naturalRoll;
    m_concealmentCheck = other.m_concealmentCheck;
    m_concealmentRoll = other.m_concealmentRoll;
    m_fortificationRoll = other.m_fortificationRoll;
    m_repeatedAttack = other.m_repeatedAttack;
    m_redirected = other.m_redirected;
    m_rangedAttack = other.m_rangedAttack;
    m_touchAttack = other.m_touchAttack;
    m_hit = other.m_hit;
    m_threatRange = other.m_threatRange;
    m_weapon = other.m_weapon;
    m_skewer = other.m_skewer;
    m_naturalAttack = other.m_naturalAttack;
    m_attackName = other.m_attackName;
    m_criticalHit = other.m_criticalHit;
    m_criticalThreat = other.m_criticalThreat;
    m_automaticSuccess = other.m_automaticSuccess;
    m_manoeuvreSucceeded = other.m_manoeuvreSucceeded;
    m_concealmentFailed = other.m_concealmentFailed;
    m_targetArmourClass = other.m_targetArmourClass;
    m_defenceValue = other.m_defenceValue;
    m_coupDeGrace = other.m_coupDeGrace;
    m_attackOfOpportunity = other.m_attackOfOpportunity;
    m_turnRecord = other.m_turnRecord;
    m_actingCreature = other.m_actingCreature;
    m_attackList = other.m_attackList;
    m_outcome = other.m_outcome;
    m_attackDecided = other.m_attackDecided;
    m_skipToDamage = other.m_skipToDamage;
    m_concealmentPercent = other.m_concealmentPercent;
    m_concealmentSource = other.m_concealmentSource;
    m_concealingSpell = other.m_concealingSpell;
    m_damageReductionEntryA = other.m_damageReductionEntryA;
    m_damageReductionEntryB = other.m_damageReductionEntryB;
    m_damageFlagA = other.m_damageFlagA;
    m_damageValueC = other.m_damageValueC;
    m_damageFlagB = other.m_damageFlagB;
    m_criticalMultiples = other.m_criticalMultiples;
    m_damageMultiplier = other.m_damageMultiplier;
    m_slashingHit = other.m_slashingHit;
    m_undeadDestroyed = other.m_undeadDestroyed;
    m_damageEntry = other.m_damageEntry;
    m_damageEntryIndex = other.m_damageEntryIndex;
    m_extraEnergyDice = other.m_extraEnergyDice;
    m_spellAttack = other.m_spellAttack;
    m_keptRolls = other.m_keptRolls;
    m_skipSightTest = other.m_skipSightTest;
    m_mayRend = other.m_mayRend;
    m_energyBonusApplied = other.m_energyBonusApplied;
    m_targetSquareX = other.m_targetSquareX;
    m_targetSquareY = other.m_targetSquareY;
    m_sourceText = other.m_sourceText;
    m_hitPointsLost = other.m_hitPointsLost;
    m_greaseSave = other.m_greaseSave;
    m_reflexHalf = other.m_reflexHalf;
    m_savedAttacker = other.m_savedAttacker;
    m_savedTarget = other.m_savedTarget;
    m_finalOption = other.m_finalOption;
    m_armourClassModifiers = copyOf(other.m_armourClassModifiers);
    m_damageModifiers = copyOf(other.m_damageModifiers);
    m_criticalModifiers = copyOf(other.m_criticalModifiers);
    m_extraModifiers = copyOf(other.m_extraModifiers);
    m_listOptions = other.m_listOptions;
}

void cAttackRecord::reset()
{
    m_attacker = nullptr;
    m_target = nullptr;
    m_attackEntryIndex = 0;
    m_listOptionA = false;
    m_forecastOnly = false;
    m_grappleAttack = false;
    m_grappleOnly = false;
    m_copyOutAttackList = nullptr;
    m_entryOut = nullptr;
    m_sunderAttack = false;
    m_disarmAttack = false;
    m_feintAttack = false;
    m_smiteAttack = false;
    m_opposingTotal = 0;
    m_attackTotal = 0;
    m_attackRoll = 0;
    m_naturalRoll = 0;
    m_concealmentCheck = 0;
    m_concealmentRoll = 0;
    m_fortificationRoll = 0;
    m_repeatedAttack = false;
    m_redirected = false;
    m_rangedAttack = false;
    m_touchAttack = false;
    m_hit = false;
    m_threatRange = 0;
    m_weapon = nullptr;
    m_skewer = false;
    m_naturalAttack = nullptr;
    m_attackName.clear();
    m_criticalHit = false;
    m_criticalThreat = false;
    m_automaticSuccess = false;
    m_manoeuvreSucceeded = false;
    m_concealmentFailed = false;
    m_targetArmourClass = 0;
    m_defenceValue = 0;
    m_coupDeGrace = false;
    m_attackOfOpportunity = false;
    m_turnRecord = nullptr;
    m_actingCreature = nullptr;
    m_attackList = nullptr;
    m_outcome.clear();
    m_attackDecided = false;
    m_skipToDamage = false;
    m_concealmentPercent = 0;
    m_concealmentSource.clear();
    m_damageReductionEntryA = -1;
    m_damageReductionEntryB = -1;
    m_damageFlagA = false;
    m_damageValueC = -1;
    m_damageFlagB = false;
    m_criticalMultiples = -1;
    m_damageMultiplier = 1;
    m_slashingHit = false;
    m_undeadDestroyed = false;
    m_damageEntry = nullptr;
    m_damageEntryIndex = 0;
    m_extraEnergyDice = false;
    m_spellAttack = false;
    m_skipSightTest = false;
    m_mayRend = false;
    m_energyBonusApplied = false;
    m_targetSquareX = 0;
    m_targetSquareY = 0;
    m_sourceText.clear();
    m_hitPointsLost = 0;
    m_greaseSave = false;
    m_reflexHalf = false;
    m_savedAttacker = nullptr;
    m_savedTarget = nullptr;
    m_finalOption = false;
    m_listOptions.fill(false);
    if (m_armourClassModifiers)
        clearModifierList(*m_armourClassModifiers);
}

void cAttackRecord::releaseModifierLists()
{
    if (m_armourClassModifiers)
        clearModifierList(*m_armourClassModifiers);
}

void cAttackRecord::clearBattleAttackState()
{
    if (!m_battleState)
        return;
    cBattleState& b = *m_battleState;
    b.setAttackDamageTotal(0);
    b.getDamageEventQueue().clear();
    b.setForecastHitChance(-1);
    b.setHitChance(-1);
    b.setStrayArrowTarget(nullptr);
    b.getSparkleEventQueue().clear();
    if (cModifierList* scratch = b.getModifierScratch())
        clearModifierList(*scratch);
    b.setSparkleQueueShown(false);
    b.setAttackOfOpportunityShown(false);
}

void cAttackRecord::restoreBattleCreatures()
{
    if (!m_battleState)
        return;
    m_battleState->setCurrentAttacker(m_savedAttacker);
    m_battleState->setCurrentTarget(m_savedTarget);
}

bool cAttackRecord::isAttackSuccess() const
{
    return m_outcome == "Attack Success Not Killed" || m_outcome == "Attack Success Knock Out" ||
           m_outcome == "Attack Success Petrified" || m_outcome == "Attack Success Killed";
}

bool cAttackRecord::finishAttackRoll(bool checkTrueStrike)
{
    if (!m_attackDecided)
        return false;
    if (m_forecastOnly)
        return true;
    if (checkTrueStrike && !m_redirected && m_attacker && m_attacker->isTrueStrike())
        m_attacker->updateConditions("True Strike", false, false, nullptr, true, false, 0);
    if (m_battleState)
        m_battleState->refreshCombatLogBox();
    return m_attackDecided;
}

// ---------------------------------------------------------------------------
// Critical multiplication

bool cAttackRecord::isBonusEntry(const cModifier& entry)
{
    return entry.value > 0 && !endsWith(entry.name, "Roll Result");
}

std::int32_t cAttackRecord::makeCriticalDamageList(cModifierList& list) const
{
    list.name = "Critical " + list.name.substr(std::min<std::size_t>(13, list.name.size()));
    if (m_criticalMultiples > 0)
        multiplyBonuses(list);
    return 1;
}

void cAttackRecord::multiplyBonuses(cModifierList& list) const
{
    // Names first: multiplying changes no name, and the lookup is by name.
    std::vector<std::string> names;
    for (const cModifier& entry : list.entries)
        if (isBonusEntry(entry))
            names.push_back(entry.name);
    for (const std::string& name : names)
        multiplyBonus(list, name, false);
}

void cAttackRecord::multiplyBonus(cModifierList& list, const std::string& name, bool prefix) const
{
    cModifier* entry = findModifierByPrefix(list, name, prefix);
    if (!entry || entry->value <= 0)
        return;
    const std::int32_t added = entry->value * m_criticalMultiples;
    entry->value += added;
    entry->valueText = std::to_string(entry->value);
    list.total += added;
}

void cAttackRecord::addScaledBonuses(const cModifierList& source, cModifierList& target, std::int32_t factor)
{
    for (const cModifier& entry : source.entries)
        if (isBonusEntry(entry))
            addScaledBonus(source, target, entry.name, false, factor);
}

void cAttackRecord::addScaledBonus(const cModifierList& source, cModifierList& target, const std::string& name,
                                   bool prefix, std::int32_t factor)
{
    const cModifier* from = findModifierByPrefix(source, name, prefix);
    cModifier* to = findModifierByPrefix(target, name, prefix);
    if (!from || !to || from->value <= 0)
        return;
    const std::int32_t added = from->value * factor;
    to->value += added;
    to->valueText = std::to_string(to->value);
    target.total += added;
}
