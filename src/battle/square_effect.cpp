// Reset, per-creature look-ups and the ground-or-cloud test of square effects.
#include "battle/square_effect.h"

#include <algorithm>

namespace {

// Effects that hang in the air or fill a zone rather than lie on the ground.
const char* const kCloudAndZoneEffects[] = {
    "Fog cloud", "Stinking cloud", "Incendiary cloud", "Solid fog", "Insect plague",
    "Creeping doom", "Silence", "Darkness", "Catapsi", "Acid fog",
    "Antimagic cloud", "Psionic fog", "Cloudkill", "Poison", "Fog",
};

template <typename T>
bool inRange(const std::vector<T>& list, std::int32_t i)
{
    return i >= 0 && static_cast<std::size_t>(i) < list.size();
}

}  // namespace

void cSquareEffect::reset()
{
    *this = cSquareEffect();
}

bool cSquareEffect::isGroundEffect() const
{
    return std::none_of(std::begin(kCloudAndZoneEffects), std::end(kCloudAndZoneEffects),
                        [this](const char* name) { return m_name == name; });
}

bool cSquareEffect::findAffectedName(const std::string& name, std::int32_t* index) const
{
    const auto found = std::find(m_affectedNames.begin(), m_affectedNames.end(), name);
    if (found == m_affectedNames.end())
        return false;
    if (index)
        *index = static_cast<std::int32_t>(found - m_affectedNames.begin());
    return true;
}

std::int32_t cSquareEffect::getRoundsActedFor(const std::string& name) const
{
    std::int32_t index = 0;
    return findAffectedName(name, &index) ? getRoundActed(index) : 0;
}

void cSquareEffect::appendAffected(const std::string& name, std::int32_t roundActed, bool acted,
                                   std::int32_t lastDamage)
{
    m_affectedNames.push_back(name);
    m_roundsActed.push_back(roundActed);
    m_actedThisRound.push_back(acted);
    m_lastDamageList.push_back(lastDamage);
}

std::string cSquareEffect::getAffectedName(std::int32_t i) const
{
    return inRange(m_affectedNames, i) ? m_affectedNames[static_cast<std::size_t>(i)] : std::string();
}

std::int32_t cSquareEffect::getRoundActed(std::int32_t i) const
{
    return inRange(m_roundsActed, i) ? m_roundsActed[static_cast<std::size_t>(i)] : 0;
}

void cSquareEffect::setRoundActed(std::int32_t i, std::int32_t value)
{
    if (inRange(m_roundsActed, i))
        m_roundsActed[static_cast<std::size_t>(i)] = value;
}

bool cSquareEffect::hasActed(std::int32_t i) const
{
    return inRange(m_actedThisRound, i) && m_actedThisRound[static_cast<std::size_t>(i)];
}

void cSquareEffect::setActed(std::int32_t i, bool acted)
{
    if (inRange(m_actedThisRound, i))
        m_actedThisRound[static_cast<std::size_t>(i)] = acted;
}

std::int32_t cSquareEffect::getLastDamage(std::int32_t i) const
{
    return inRange(m_lastDamageList, i) ? m_lastDamageList[static_cast<std::size_t>(i)] : 0;
}

void cSquareEffect::setLastDamage(std::int32_t i, std::int32_t value)
{
    if (inRange(m_lastDamageList, i))
        m_lastDamageList[static_cast<std::size_t>(i)] = value;
}
