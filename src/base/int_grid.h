#pragma once
// Per-square integer values of a map (path costs, reachable squares, danger
// scores, direction marks, line-of-sight results), stored row by row: the
// cell (column, row) is element column + row * width. Squares found are
// returned packed: column in the low 32 bits, row in the high 32 bits.
//
// Cell access does not check bounds: the caller keeps columns in 0..width-1
// and rows in 0..height-1. The scans are safe on an empty grid.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/dice.h"


uint64_t packSquare(int32_t column, int32_t row);
int32_t packedColumn(uint64_t packed);
int32_t packedRow(uint64_t packed);

struct cGridCellValue {
    int32_t column = 0;
    int32_t row = 0;
    int32_t value = 0;
};

class cIntGrid {
public:
    cIntGrid() = default;

    void resize(int32_t width, int32_t height);  // all cells 0; a negative size makes an empty grid
    void reset(int32_t width, int32_t height) { resize(width, height); }
    void clear();
    void fill(int32_t value);

    int32_t get(int32_t column, int32_t row) const { return m_cells[index(column, row)]; }
    int32_t getAt(int32_t column, int32_t row) const { return get(column, row); }
    void set(int32_t column, int32_t row, int32_t value) { m_cells[index(column, row)] = value; }
    // With onlyRaise the value is stored only when greater than the cell's.
    void setMax(int32_t column, int32_t row, int32_t value, bool onlyRaise);
    void add(int32_t column, int32_t row, int32_t amount) { m_cells[index(column, row)] += amount; }

    int32_t getWidth() const { return m_width; }
    int32_t getHeight() const { return m_height; }
    std::vector<int32_t>& getCellVector() { return m_cells; }
    const std::vector<int32_t>& getCellVector() const { return m_cells; }
    int32_t getCellCount() const { return static_cast<int32_t>(m_cells.size()); }

    // The first cell holding value, scanning each column from the top, column
    // by column; packed (0, 0) when none does.
    uint64_t find(int32_t value) const;
    // The first cell with the greatest value in that order within the given bounds
    // (clipped to the grid); (0, 0, 0) on an empty grid.
    void findMax(cGridCellValue& result, int32_t width, int32_t height) const;
    // One of the (at most 1000 first) cells with the greatest value, chosen with one die.
    static void pickRandomMax(cGridCellValue& result, tRandomGenerator& random, const std::vector<int32_t>& cells,
                              int32_t width, int32_t height);
    // Writes a movement mark code: code 33 with a counter adds amount to it;
    // codes 25..32 set the direction-mark flag (the battle state's, when
    // given); a cell that is not -1 keeps its hundreds layer (100 or 200).
    void setMark(uint8_t* directionMarkFlag, int32_t column, int32_t row, int32_t code, int32_t* counter, int32_t amount);

private:
    size_t index(int32_t column, int32_t row) const
    {
        return static_cast<size_t>(column) + static_cast<size_t>(row) * static_cast<size_t>(m_width);
    }

    std::vector<int32_t> m_cells;
    int32_t m_width = 0;
    int32_t m_height = 0;
};

// The smallest value over raw cells in the same scan order as cIntGrid::findMax.
void findMinCell(cGridCellValue& result, const std::vector<int32_t>& cells, int32_t width, int32_t height);

// The grid of movement cells that the movement grid keeps, one cell per square,
// every byte 0 after a resize.
template <typename Cell>
class cMovementCellGrid {
public:
    void init()
    {
        m_cells.clear();
        m_width = m_height = 0;
    }
    void free() { std::vector<Cell>().swap(m_cells); }
    void resize(int32_t width, int32_t height)
    {
        m_cells.clear();
        if (width < 0 || height < 0) width = height = 0;
        m_cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Cell());
        m_width = width;
        m_height = height;
    }
    Cell& getAt(int32_t column, int32_t row)
    {
        return m_cells[static_cast<size_t>(column) + static_cast<size_t>(row) * static_cast<size_t>(m_width)];
    }
    const Cell& getAt(int32_t column, int32_t row) const
    {
        return m_cells[static_cast<size_t>(column) + static_cast<size_t>(row) * static_cast<size_t>(m_width)];
    }
    int32_t getCellCount() const { return static_cast<int32_t>(m_cells.size()); }
    int32_t getWidth() const { return m_width; }
    int32_t getHeight() const { return m_height; }

private:
    std::vector<Cell> m_cells;
    int32_t m_width = 0;
    int32_t m_height = 0;
};

// Square-distance searches (5 per straight step, 7 per diagonal step).
// The square of the rectangle nearest to the point; ties keep the first met,
// scanning column by column from the left, each from the top.
uint64_t nearestSquareOfRectangle(int32_t column, int32_t row, int32_t left, int32_t top, int32_t width,
                                  int32_t height);
// The smallest distance from the point to any of the packed squares; 0 for none.
int32_t minDistanceToSquares(int32_t column, int32_t row, const std::vector<uint64_t>& squares);
