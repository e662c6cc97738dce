#pragma once
// Sortable entries and their list, which order creatures and texts.
#include <cstdint>
#include <string>
#include <vector>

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
    void setFloatKey(float v) { floatKey = v; }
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
