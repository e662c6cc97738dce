#pragma once
// Texts with numbers beside them: a text and a number and their list, and a
// text with two numbers.
#include <cstdint>
#include <string>
#include <vector>

struct cTextAndNumber {
    std::string text;
    int32_t number = 0;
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

struct cTextAndTwoNumbers {
    std::string text;
    int32_t first = 0;
    int32_t second = 0;
};
