#pragma once
// Records that travel with a movement path: the per-square tally of what a
// path crosses, the result of a path search and the route handed to a
// token. So far only their fields; the path search fills them.
#include <array>
#include <cstdint>
#include <vector>

#include "base/flagged_int.h"
#include "base/flagged_int_pair.h"

// Twenty-eight counters of what the path crosses up to a square.
class cPathSquareTally {
public:
    static constexpr int kCount = 28;
    enum eCounter : int {
        kProvokedThreats = 0,
        kPathCost = 13,
        kThreateningEnemies = 14,
    };

    // Counter i; 0 outside 0 .. kCount - 1, where a write changes nothing.
    std::int32_t get(int i) const { return i >= 0 && i < kCount ? m_counters[static_cast<std::size_t>(i)] : 0; }
    void set(int i, std::int32_t value)
    {
        if (i >= 0 && i < kCount)
            m_counters[static_cast<std::size_t>(i)] = value;
    }
    bool isZero() const
    {
        for (std::int32_t c : m_counters)
            if (c != 0)
                return false;
        return true;
    }

private:
    std::array<std::int32_t, kCount> m_counters{};
};

// The result of a path search.
class cPathResult {
public:
    bool isFound() const { return m_found; }
    void setFound(bool v) { m_found = v; }
    // Square where the path really ends (column low, row high).
    std::uint64_t getEnd() const { return cFlaggedIntPair(m_endColumn, m_endRow).getPair(); }
    std::int32_t getEndColumn() const { return m_endColumn; }
    std::int32_t getEndRow() const { return m_endRow; }
    void setEnd(std::int32_t column, std::int32_t row)
    {
        m_endColumn = column;
        m_endRow = row;
    }
    // Squares in the path, start excluded.
    std::int32_t getLength() const { return m_length; }
    void setLength(std::int32_t v) { m_length = v; }
    bool crossesEnemySquare() const { return m_crossesEnemySquare; }
    void setCrossesEnemySquare(bool v) { m_crossesEnemySquare = v; }
    bool crossesTightSquare() const { return m_crossesTightSquare; }
    void setCrossesTightSquare(bool v) { m_crossesTightSquare = v; }
    // 5 per straight and 7 per diagonal step.
    std::int32_t getCostFeet() const { return m_costFeet; }
    void setCostFeet(std::int32_t v) { m_costFeet = v; }
    bool isDestinationReached() const { return m_destinationReached; }
    void setDestinationReached(bool v) { m_destinationReached = v; }
    bool isAllowanceExceeded() const { return m_allowanceExceeded; }
    void setAllowanceExceeded(bool v) { m_allowanceExceeded = v; }
    bool isNewMoveNeeded() const { return m_needsNewMove; }
    void setNewMoveNeeded(bool v) { m_needsNewMove = v; }
    bool isReachedThisTurn() const { return m_reachedThisTurn; }
    void setReachedThisTurn(bool v) { m_reachedThisTurn = v; }
    std::uint64_t getLastReachable() const
    {
        return cFlaggedIntPair(m_lastReachableColumn, m_lastReachableRow).getPair();
    }
    void setLastReachable(std::int32_t column, std::int32_t row)
    {
        m_lastReachableColumn = column;
        m_lastReachableRow = row;
    }

    void clear() { *this = cPathResult(); }

private:
    bool m_found = false;
    std::int32_t m_endColumn = 0;
    std::int32_t m_endRow = 0;
    std::int32_t m_length = 0;
    bool m_crossesEnemySquare = false;
    bool m_crossesTightSquare = false;
    std::int32_t m_costFeet = 0;
    bool m_destinationReached = false;
    bool m_allowanceExceeded = false;
    bool m_needsNewMove = false;
    bool m_reachedThisTurn = false;
    std::int32_t m_lastReachableColumn = 0;
    std::int32_t m_lastReachableRow = 0;
};

// A path result with its squares, packed (column low, row high).
class cPathRoute : public cPathResult {
public:
    cPathRoute() { m_squares.reserve(50); }

    std::vector<std::uint64_t>& getSquares() { return m_squares; }
    const std::vector<std::uint64_t>& getSquares() const { return m_squares; }
    std::int32_t getSquareCount() const { return static_cast<std::int32_t>(m_squares.size()); }
    // Square i; 0 outside the route.
    std::uint64_t getSquare(std::int32_t i) const
    {
        return i >= 0 && i < getSquareCount() ? m_squares[static_cast<std::size_t>(i)] : 0;
    }

private:
    std::vector<std::uint64_t> m_squares;
};
