// Lifecycle, estimate blocks, candidates, node grid and the best action of
// the computer opponent's working record.
#include "battle/ai_action_scores.h"

#include <algorithm>

namespace {

template <typename T>
T elementOr(const std::vector<T>& list, std::int32_t i, T none)
{
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : none;
}

void emptyWithRoom(std::vector<std::int32_t>& list, std::size_t room)
{
    list.clear();
    list.reserve(room);
}

}  // namespace

void cDamageEstimate::clear()
{
    hitDamage = criticalDamage = criticalChance = extraDamage = extraCriticalDamage = 0;
    emptyWithRoom(strongEffectChances, 5);
    emptyWithRoom(mediumEffectChances, 5);
    emptyWithRoom(weakEffectChances, 5);
}

void cAiActionScores::reset()
{
    releaseOwned();
    resetToDefaults();
}

void cAiActionScores::releaseOwned()
{
    m_spareNode.reset();
    m_nodeGrid.reset();
    m_candidateList.reset();
}

void cAiActionScores::resetToDefaults()
{
    m_healthiestNonEnemy = m_nearestReachableCreature = m_nearestReachable = nullptr;
    m_farthestReachableEnemy = m_weakestEnemy = m_spareCreature = m_leastArmouredEnemy = nullptr;
    m_gridWidth = m_gridHeight = 0;
    m_enemyInReach = m_anyCreatureInReach = m_actorGrappling = false;
    m_onlyObjectsInReach = m_allEnemyPathsTight = false;
    m_threatA = 22;
    m_threatB = 9;
    m_spareWeight = 28;
    m_casterThreat = 17;
    m_manoeuvreValue = 7;
    m_threatC = 29;
    m_rangedBonusA = 29;
    m_rangedBonusB = 9;
    clearEstimate();
    clearSecondEstimate();
    m_canMove = true;
    m_rangedPossible = false;
    m_leaveBadSquare = false;
    m_groundEffectName.clear();
    m_cloudEffectName.clear();
    m_actionAlreadyChosen = m_chosenSpellCastable = false;
    m_chargeTargetSquares.clear();
    m_chargeTargetSquares.reserve(50);
    m_chargeSquares.clear();
    m_chargeSquares.reserve(50);
    clearScores();
    m_chargeThreatTallies.clear();
    m_areaSpellOption = false;
    m_areaSpellKind = 0;
    m_lifeDrainOption = false;
}

void cAiActionScores::clearChoiceTexts()
{
    m_leaveBadSquare = false;
    m_groundEffectName.clear();
    m_cloudEffectName.clear();
}

void cAiActionScores::clearEstimate()
{
    m_useAlternative = false;
    m_first.clear();
    m_hitDamageTotal = 0;
    m_secondTargetDamage = 0;
}

void cAiActionScores::clearSecondEstimate()
{
    m_second.clear();
    m_useAlternative = false;
}

void cAiActionScores::clearScores()
{
    m_scoreFullMelee = m_scoreFullRanged = m_scoreWhirlwind = m_scoreBreathWeapon = m_scoreSpell = 0.0f;
    m_scoreBullRush = m_scoreCarefulShot = m_scoreCriticalShot = m_scoreTurnUndead = 0.0f;
}

void cAiActionScores::forgetCreature(const cCreature* creature)
{
    if (!creature)
        return;
    for (cCreature** p : {&m_healthiestNonEnemy, &m_nearestReachableCreature, &m_nearestReachable,
                          &m_farthestReachableEnemy, &m_weakestEnemy, &m_spareCreature, &m_leastArmouredEnemy})
        if (*p == creature)
            *p = nullptr;
}

cPathSquareTally& cAiActionScores::getSpareNode()
{
    if (!m_spareNode)
        m_spareNode = std::make_unique<cPathSquareTally>();
    return *m_spareNode;
}

std::vector<cPathSquareTally>& cAiActionScores::getNodeGrid()
{
    if (!m_nodeGrid)
        m_nodeGrid = std::make_unique<std::vector<cPathSquareTally>>();
    return *m_nodeGrid;
}

void cAiActionScores::setGridSize(std::int32_t width, std::int32_t height)
{
    m_gridWidth = std::max(width, 0);
    m_gridHeight = std::max(height, 0);
    std::vector<cPathSquareTally>& grid = getNodeGrid();
    grid.clear();
    grid.resize(static_cast<std::size_t>(m_gridWidth) * static_cast<std::size_t>(m_gridHeight));
}

cPathSquareTally* cAiActionScores::getNode(std::int32_t column, std::int32_t row)
{
    if (!m_nodeGrid || column < 0 || row < 0 || column >= m_gridWidth || row >= m_gridHeight)
        return nullptr;
    const std::size_t index = static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * m_gridWidth;
    return index < m_nodeGrid->size() ? &(*m_nodeGrid)[index] : nullptr;
}

void cAiActionScores::setHitDamage(std::int32_t v)
{
    selected().hitDamage = v;
    if (!m_useAlternative)
        m_hitDamageTotal = m_first.hitDamage + m_first.extraDamage;
}

void cAiActionScores::setExtraDamage(std::int32_t v)
{
    selected().extraDamage = v;
    if (!m_useAlternative)
        m_hitDamageTotal = m_first.hitDamage + m_first.extraDamage;
}

std::vector<cCreature*>& cAiActionScores::getCandidateList()
{
    if (!m_candidateList) {
        m_candidateList = std::make_unique<std::vector<cCreature*>>();
        m_candidateList->reserve(50);
    }
    return *m_candidateList;
}

cCreature* cAiActionScores::getCandidate(std::int32_t i) const
{
    return m_candidateList ? elementOr<cCreature*>(*m_candidateList, i, nullptr) : nullptr;
}

bool cAiActionScores::isCandidate(const cCreature* creature) const
{
    return m_candidateList &&
           std::find(m_candidateList->begin(), m_candidateList->end(), creature) != m_candidateList->end();
}

std::uint64_t cAiActionScores::getChargeTargetSquare(std::int32_t i) const
{
    return elementOr<std::uint64_t>(m_chargeTargetSquares, i, 0);
}

std::uint64_t cAiActionScores::getChargeSquare(std::int32_t i) const
{
    return elementOr<std::uint64_t>(m_chargeSquares, i, 0);
}

std::int32_t cAiActionScores::getChargeThreatTally(std::int32_t i) const
{
    return elementOr<std::int32_t>(m_chargeThreatTallies, i, 0);
}

float cAiActionScores::getBestAIAction(std::string* name) const
{
    const std::pair<float, const char*> scores[] = {
        {m_scoreFullMelee, "Full Melee Attack"}, {m_scoreFullRanged, "Full Ranged Attack"},
        {m_scoreWhirlwind, "Whirlwind Attack"},  {m_scoreBreathWeapon, "Breath Weapon"},
        {m_scoreTurnUndead, "Turn Undead"},      {m_scoreSpell, "Spell"},
        {m_scoreBullRush, "Bull Rush"},          {m_scoreCarefulShot, "Careful Shot"},
        {m_scoreCriticalShot, "Critical Shot"},
    };
    if (name)
        name->clear();
    float best = 0.0f;
    for (const auto& score : scores) {
        if (score.first > best) {
            best = score.first;
            if (name)
                *name = score.second;
        }
    }
    return best;
}

bool cAiActionScores::hasScoreOfOne() const
{
    for (float score : {m_scoreFullMelee, m_scoreFullRanged, m_scoreWhirlwind, m_scoreBreathWeapon, m_scoreTurnUndead,
                        m_scoreSpell, m_scoreBullRush, m_scoreCarefulShot, m_scoreCriticalShot})
        if (score >= 1.0f)
            return true;
    return false;
}
