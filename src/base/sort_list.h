#pragma once
// Small value records shared by the rules and screens: sortable entries and
// their list, texts with numbers, coloured texts, optional colours, a square
// with a side name, a pausable clock and the area-effect tally the AI fills
// when it weighs an area spell.
#include <cstdint>
#include <string>
#include <vector>

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Clock.hpp>


// ---------------------------------------------------------------------------
struct cSortEntry {
    int32_t index = 0;     // what the entry stands for
    int32_t intKey = 0;
    float floatKey = 0.0f;
    int64_t longKey = 0;
    std::string text;

    int32_t getIndex() const { return index; }
    void setIndex(int32_t v) { index = v; }
    int32_t getIntKey() const { return intKey; }
    void setIntKey(int32_t v) { intKey = v; }
    float getFloatKey() const { return floatKey; }
    void setFloatKey(float v) { floatKey = v; }
    int64_t getLongKey() const { return longKey; }
    void setLongKey(int64_t v) { longKey = v; }
    const std::string& getText() const { return text; }
    void setText(const std::string& t) { text = t; }
};

// Sorts are the standard unstable sort, ascending: up to 16 entries keep the
// order of equal keys, longer lists may not.
class cSortList {
public:
    std::vector<cSortEntry>& getVector() { return m_entries; }
    const std::vector<cSortEntry>& getVector() const { return m_entries; }
    // The caller keeps the position in range.
    cSortEntry& getAt(int32_t position) { return m_entries[static_cast<size_t>(position)]; }
    const cSortEntry& getAt(int32_t position) const { return m_entries[static_cast<size_t>(position)]; }
    int32_t getCount() const { return static_cast<int32_t>(m_entries.size()); }

    void sort();            // by intKey
    void sortByText();      // bytes compared as unsigned values
    void sortByLongKey();
    void sortByFloatKey();  // a NaN key sorts after every number

private:
    std::vector<cSortEntry> m_entries;
};

// ---------------------------------------------------------------------------
struct cTextAndNumber {
    std::string text;
    int32_t number = 0;

    const std::string& getText() const { return text; }
    void setText(const std::string& t) { text = t; }
    int32_t getNumber() const { return number; }
    void setNumber(int32_t n) { number = n; }
};

class cTextAndNumberList {
public:
    void append(const std::string& text, int32_t number) { m_entries.push_back({text, number}); }
    // Out of range: the empty text and 0.
    std::string getText(int32_t position) const
    {
        return inRange(position) ? m_entries[static_cast<size_t>(position)].text : std::string();
    }
    int32_t getNumber(int32_t position) const
    {
        return inRange(position) ? m_entries[static_cast<size_t>(position)].number : 0;
    }
    int32_t getCount() const { return static_cast<int32_t>(m_entries.size()); }
    void clear() { m_entries.clear(); }

private:
    bool inRange(int32_t p) const { return p >= 0 && static_cast<size_t>(p) < m_entries.size(); }
    std::vector<cTextAndNumber> m_entries;
};

struct cColouredText {
    std::string text;
    sf::Color colour = sf::Color(0, 0, 0, 255);

    const std::string& getText() const { return text; }
    void setText(const std::string& t) { text = t; }
    const sf::Color& getColour() const { return colour; }
    void setColour(const sf::Color& c) { colour = c; }
};

struct cOptionalColour {
    uint8_t flag = 0;
    sf::Color colour = sf::Color(0, 51, 240, 255);

    bool isSet() const { return flag != 0; }
    void setFlag(bool f) { flag = f ? 1 : 0; }
    const sf::Color& getColour() const { return colour; }
    void setColour(const sf::Color& c) { colour = c; }
};

struct cSquareWithSide {
    int32_t column = 0;
    int32_t row = 0;
    std::string side;  // a side name: "Top", "TopRight", ...

    int32_t getColumn() const { return column; }
    void setColumn(int32_t c) { column = c; }
    int32_t getRow() const { return row; }
    void setRow(int32_t r) { row = r; }
    const std::string& getSide() const { return side; }
    void setSide(const std::string& s) { side = s; }
    // Column in the low 32 bits, row in the high 32 bits.
    uint64_t getPackedSquare() const
    {
        return static_cast<uint64_t>(static_cast<uint32_t>(column)) |
               (static_cast<uint64_t>(static_cast<uint32_t>(row)) << 32);
    }
};

struct cTextAndTwoNumbers {
    std::string text;
    int32_t first = 0;
    int32_t second = 0;

    const std::string& getText() const { return text; }
    void setText(const std::string& t) { text = t; }
    int32_t getFirst() const { return first; }
    void setFirst(int32_t v) { first = v; }
    int32_t getSecond() const { return second; }
    void setSecond(int32_t v) { second = v; }
};

// A clock that can be paused: elapsed seconds accumulate across pauses.
class cPausableClock {
public:
    explicit cPausableClock(bool paused = false) : m_paused(paused ? 1 : 0) {}
    void start(bool paused);
    void pause();
    void resume();
    float getElapsed() const;
    bool isPaused() const { return m_paused != 0; }

private:
    uint8_t m_paused = 0;
    float m_accumulated = 0.0f;
    sf::Clock m_clock;
};

// ---------------------------------------------------------------------------
// The AI's tally of what an area spell would cover.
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
