#include "base/sorted_list.h"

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
