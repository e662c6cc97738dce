#pragma once
// The AI's tally of what an area spell would cover: per square effect the
// squares on each side, and the creatures it reaches.
#include <cstdint>
#include <string>
#include <vector>

struct cAreaEffectTally {
    std::string name;         // the square effect's name; empty for a creature entry
    int32_t id = 0;
    int32_t enemyCount = 0;
    int32_t allyCount = 0;
    int32_t value = 0;        // the AI's score of the entry
    uint8_t isCreature = 0;
    const void* target = nullptr;  // the square effect or creature counted (not owned)
    int32_t percent = 0;      // 0..100
    int32_t effectIndex = 0;  // position of the square effect in the battle state's list

    const std::string& getName() const { return name; }
};

class cAreaEffectTallyList {
public:
    // Effect: any square-effect record with getName().
    template <typename Effect>
    void countEnemySide(int32_t id, const Effect* effect, int32_t effectIndex)
    {
        if (cAreaEffectTally* e = find(id)) ++e->enemyCount;
        else m_entries.push_back(effectEntry(id, effect, effectIndex, 1, 0));
    }
    template <typename Effect>
    void countAllySide(int32_t id, const Effect* effect, int32_t effectIndex)
    {
        if (cAreaEffectTally* e = find(id)) ++e->allyCount;
        else m_entries.push_back(effectEntry(id, effect, effectIndex, 0, 1));
    }
    void markCreature(int32_t id, const void* creature);
    // Points every entry at the effect at its index, after the effect vector moved.
    // Entries whose index lies outside the vector get no target.
    template <typename Effect>
    void relinkTargets(const std::vector<Effect>& effects)
    {
        for (cAreaEffectTally& e : m_entries)
            e.target = (e.effectIndex >= 0 && static_cast<size_t>(e.effectIndex) < effects.size())
                           ? static_cast<const void*>(&effects[static_cast<size_t>(e.effectIndex)])
                           : nullptr;
    }
    // False when a creature entry's id is missing from ids.
    bool allCreaturesIn(const std::vector<int32_t>& ids) const;
    // The weighted sum of values and creatures, over the entries whose id is in
    // filter (all entries without a filter).
    float score(const std::vector<int32_t>* filter = nullptr) const;

    cAreaEffectTally& getAt(int32_t position) { return m_entries[static_cast<size_t>(position)]; }
    const cAreaEffectTally& getAt(int32_t position) const { return m_entries[static_cast<size_t>(position)]; }
    int32_t getCount() const { return static_cast<int32_t>(m_entries.size()); }
    std::vector<cAreaEffectTally>& getVector() { return m_entries; }

private:
    cAreaEffectTally* find(int32_t id);
    template <typename Effect>
    static cAreaEffectTally effectEntry(int32_t id, const Effect* effect, int32_t effectIndex, int32_t enemy,
                                        int32_t ally)
    {
        cAreaEffectTally e;
        if (effect) e.name = effect->getName();
        e.id = id;
        e.enemyCount = enemy;
        e.allyCount = ally;
        e.target = effect;
        e.effectIndex = effectIndex;
        return e;
    }

    std::vector<cAreaEffectTally> m_entries;
};
