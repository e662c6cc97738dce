#include "base/area_effect_tally.h"

#include <algorithm>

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
