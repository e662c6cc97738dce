#include "base/sort_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void cSortList::sort()
{
    std::sort(m_entries.begin(), m_entries.end(),
              [](const cSortEntry& a, const cSortEntry& b) { return a.intKey < b.intKey; });
}

void cSortList::sortByText()
{
    std::sort(m_entries.begin(), m_entries.end(), [](const cSortEntry& a, const cSortEntry& b) {
        const size_t n = std::min(a.text.size(), b.text.size());
        const int c = std::memcmp(a.text.data(), b.text.data(), n);  // unsigned bytes
        return c != 0 ? c < 0 : a.text.size() < b.text.size();
    });
}

void cSortList::sortByLongKey()
{
    std::sort(m_entries.begin(), m_entries.end(),
              [](const cSortEntry& a, const cSortEntry& b) { return a.longKey < b.longKey; });
}

void cSortList::sortByFloatKey()
{
    // NaN keys are kept together after the numbers, so the order stays strict and weak.
    std::sort(m_entries.begin(), m_entries.end(), [](const cSortEntry& a, const cSortEntry& b) {
        const bool aNan = std::isnan(a.floatKey), bNan = std::isnan(b.floatKey);
        if (aNan || bNan) return !aNan && bNan;
        return a.floatKey < b.floatKey;
    });
}

// ---------------------------------------------------------------------------
void cPausableClock::start(bool paused)
{
    m_paused = paused ? 1 : 0;
    m_accumulated = 0.0f;
    m_clock.restart();
}

void cPausableClock::pause()
{
    if (m_paused) return;
    m_paused = 1;
    m_accumulated += m_clock.getElapsedTime().asSeconds();
}

void cPausableClock::resume()
{
    if (!m_paused) return;
    m_clock.restart();
    m_paused = 0;
}

float cPausableClock::getElapsed() const
{
    return m_paused ? m_accumulated : m_accumulated + m_clock.getElapsedTime().asSeconds();
}

// ---------------------------------------------------------------------------
cAreaEffectTally* cAreaEffectTallyList::find(int32_t id)
{
    for (cAreaEffectTally& e : m_entries)
        if (e.id == id) return &e;
    return nullptr;
}

void cAreaEffectTallyList::markCreature(int32_t id, const void* creature)
{
    if (cAreaEffectTally* e = find(id)) {
        e->isCreature = 1;
        return;
    }
    cAreaEffectTally e;
    e.id = id;
    e.isCreature = 1;
    e.target = creature;
    m_entries.push_back(e);
}

bool cAreaEffectTallyList::allCreaturesIn(const std::vector<int32_t>& ids) const
{
    for (const cAreaEffectTally& e : m_entries)
        if (e.isCreature && std::find(ids.begin(), ids.end(), e.id) == ids.end()) return false;
    return true;
}

float cAreaEffectTallyList::score(const std::vector<int32_t>* filter) const
{
    float sum = 0.0f;
    for (const cAreaEffectTally& e : m_entries) {
        if (filter && std::find(filter->begin(), filter->end(), e.id) == filter->end()) continue;
        const float weight = e.percent >= 71 ? 0.7f : e.percent >= 35 ? 0.4f : 0.2f;
        if (e.value != 0) sum += static_cast<float>(e.value) * weight;
        if (e.isCreature) {
            sum += e.percent >= 71 ? 1.0f : e.percent >= 35 ? 0.6f : 0.3f;
            if (sum <= 0.0f) sum = 0.1f;
        }
    }
    return sum;
}
