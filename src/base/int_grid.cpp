#include "base/int_grid.h"

#include "base/arithmetic.h"
#include "base/dice.h"

uint64_t packSquare(int32_t column, int32_t row)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(column)) | (static_cast<uint64_t>(static_cast<uint32_t>(row)) << 32);
}

int32_t packedColumn(uint64_t packed) { return static_cast<int32_t>(static_cast<uint32_t>(packed & 0xFFFFFFFFu)); }

int32_t packedRow(uint64_t packed) { return static_cast<int32_t>(static_cast<uint32_t>(packed >> 32)); }

namespace {

// Visits the cells of a raw grid in scan order (each column from the top,
// column by column), within bounds clipped to what the cells hold.
template <typename Visit>
void scanCells(const std::vector<int32_t>& cells, int32_t stride, int32_t width, int32_t height, Visit visit)
{
    if (stride <= 0 || width <= 0 || height <= 0) return;
    if (width > stride) width = stride;
    const int64_t rowsHeld = static_cast<int64_t>(cells.size()) / stride;
    if (height > rowsHeld) height = static_cast<int32_t>(rowsHeld);
    for (int32_t c = 0; c < width; ++c)
        for (int32_t r = 0; r < height; ++r)
            if (!visit(c, r, cells[static_cast<size_t>(c) + static_cast<size_t>(r) * static_cast<size_t>(stride)])) return;
}

template <typename Better>
void findExtreme(cGridCellValue& result, const std::vector<int32_t>& cells, int32_t stride, int32_t width,
                 int32_t height, Better better)
{
    result = cGridCellValue();
    if (cells.empty()) return;
    result.value = cells[0];
    scanCells(cells, stride, width, height, [&](int32_t c, int32_t r, int32_t v) {
        if (better(v, result.value)) result = {c, r, v};
        return true;
    });
}

}  // namespace

void cIntGrid::resize(int32_t width, int32_t height)
{
    m_cells.clear();
    if (width < 0 || height < 0) width = height = 0;
    m_cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    m_width = width;
    m_height = height;
}

void cIntGrid::clear()
{
    m_cells.clear();
    m_width = m_height = 0;
}

void cIntGrid::fill(int32_t value) { m_cells.assign(m_cells.size(), value); }

void cIntGrid::setMax(int32_t column, int32_t row, int32_t value, bool onlyRaise)
{
    int32_t& cell = m_cells[index(column, row)];
    if (!onlyRaise || value > cell) cell = value;
}

uint64_t cIntGrid::find(int32_t value) const
{
    uint64_t found = 0;
    scanCells(m_cells, m_width, m_width, m_height, [&](int32_t c, int32_t r, int32_t v) {
        if (v != value) return true;
        found = packSquare(c, r);
        return false;
    });
    return found;
}

void cIntGrid::findMax(cGridCellValue& result, int32_t width, int32_t height) const
{
    findExtreme(result, m_cells, m_width, width, height, [](int32_t v, int32_t best) { return v > best; });
}

void findMinCell(cGridCellValue& result, const std::vector<int32_t>& cells, int32_t width, int32_t height)
{
    findExtreme(result, cells, width, width, height, [](int32_t v, int32_t best) { return v < best; });
}

void cIntGrid::pickRandomMax(cGridCellValue& result, tRandomGenerator& random, const std::vector<int32_t>& cells,
                             int32_t width, int32_t height)
{
    findExtreme(result, cells, width, width, height, [](int32_t v, int32_t best) { return v > best; });
    if (cells.empty()) return;
    std::vector<cGridCellValue> holders;
    scanCells(cells, width, width, height, [&](int32_t c, int32_t r, int32_t v) {
        if (v == result.value) holders.push_back({c, r, v});
        return holders.size() < 1000;
    });
    if (holders.size() > 1) {
        const int32_t roll = rollDice(random, static_cast<int32_t>(holders.size()), 1);
        if (roll >= 1 && static_cast<size_t>(roll) <= holders.size()) result = holders[static_cast<size_t>(roll - 1)];
    }
}

void cIntGrid::setMark(uint8_t* directionMarkFlag, int32_t column, int32_t row, int32_t code, int32_t* counter, int32_t amount)
{
    if (code == 33 && counter && amount > 0) *counter += amount;
    if (code >= 25 && code <= 32 && directionMarkFlag) *directionMarkFlag = 1;
    int32_t& cell = m_cells[index(column, row)];
    int32_t stored = code;
    if (cell != -1) {
        if (cell >= 200) stored += 200;
        else if (cell >= 100) stored += 100;
    }
    cell = stored;
}

uint64_t nearestSquareOfRectangle(int32_t column, int32_t row, int32_t left, int32_t top, int32_t width, int32_t height)
{
    uint64_t best = packSquare(left, top);
    int32_t bestDistance = squareDistance(column, row, left, top);
    if ((column == left && row == top) || (width == 1 && height == 1) || width <= 0 || height <= 0) return best;
    for (int32_t c = left; c < left + width; ++c) {
        for (int32_t r = top; r < top + height; ++r) {
            const int32_t d = squareDistance(column, row, c, r);
            if (d < bestDistance) {
                bestDistance = d;
                best = packSquare(c, r);
            }
        }
    }
    return best;
}

int32_t minDistanceToSquares(int32_t column, int32_t row, const std::vector<uint64_t>& squares)
{
    if (squares.empty()) return 0;
    int32_t best = INT32_MAX;
    for (uint64_t s : squares) best = minInt(best, squareDistance(column, row, packedColumn(s), packedRow(s)));
    return best;
}
