#pragma once
// The checks made at the start of the acting creature's turn, one flag each,
// so that every check runs once per turn although the turn-start step runs
// again on later frames while display events are shown.
#include <array>
#include <cstdint>

class cTurnStartChecks {
public:
    static constexpr int kCount = 26;
    // Set when the creature takes no action this turn: later checks are skipped.
    static constexpr int kNoActionThisTurn = 3;

    // Flag i; false outside 0 .. kCount - 1, where a write changes nothing.
    bool isSet(int i) const { return i >= 0 && i < kCount && m_flags[static_cast<std::size_t>(i)]; }
    void set(int i, bool value)
    {
        if (i >= 0 && i < kCount)
            m_flags[static_cast<std::size_t>(i)] = value;
    }
    void clear() { m_flags.fill(false); }

private:
    std::array<bool, kCount> m_flags{};
};
