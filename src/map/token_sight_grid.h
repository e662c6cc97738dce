#pragma once
// What a token's creature sees: one byte per map square (1 = seen), computed
// on demand through the map window's vision and kept until something that
// affects sight clears its computed flag.
#include <cstdint>
#include <vector>

#include "base/flagged_int.h"
#include "base/flagged_int_pair.h"
#include "base/rectangles.h"

class cCreature;
class cCreatureToken;

class cTokenSightGrid {
public:
    cTokenSightGrid() = default;
    // A copy takes the cells and numbers but keeps its own token.
    cTokenSightGrid(const cTokenSightGrid& source) { copyCells(source); }
    cTokenSightGrid& operator=(const cTokenSightGrid& source)
    {
        if (this != &source) copyCells(source);
        return *this;
    }

    // Computes the grid for the token's creature: the seeing area is the
    // creature's footprint or the given area, the range at least 1 (in a fight
    // raised above the creature's reach when raiseToReach).
    void compute(int32_t range, const cFlaggedRect* area, bool raiseToReach);
    // Whether square (x, y) is seen; an uncomputed grid of a token with a
    // creature is computed first with the creature's sight range. No bounds
    // check: callers pass squares of the map.
    bool canSee(int32_t x, int32_t y);
    // The first square of the creature's footprint (column by column) this
    // grid sees; a squeezing creature whose own grid is computed is seen on
    // its other squares only where its own grid sees them too.
    bool findVisibleSquareOf(const cCreature& creature, cFlaggedIntPair* square);

    // Empties both cell vectors and clears the flag and every number.
    void reset();
    void attach(cCreatureToken* owner)
    {
        token = owner;
        reset();
    }
    void saveState();
    void restoreState();

    bool isComputed() const { return computed != 0; }
    void setComputed(bool v) { computed = v ? 1 : 0; }
    cCreatureToken* getToken() const { return token; }
    void setToken(cCreatureToken* t) { token = t; }
    std::vector<int8_t>& getGrid() { return grid; }
    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
    void setBounds(int32_t minXValue, int32_t maxXValue, int32_t minYValue, int32_t maxYValue)
    {
        minX = minXValue;
        maxX = maxXValue;
        minY = minYValue;
        maxY = maxYValue;
    }
    int32_t getMinX() const { return minX; }
    int32_t getMaxX() const { return maxX; }
    int32_t getMinY() const { return minY; }
    int32_t getMaxY() const { return maxY; }
    int32_t getOriginX() const { return originX; }
    int32_t getOriginY() const { return originY; }
    int32_t getAreaWidth() const { return areaWidth; }
    int32_t getAreaHeight() const { return areaHeight; }
    int32_t getRange() const { return range; }
    // Sizes the cells for a map (new cells 0).
    void sizeFor(int32_t mapWidth, int32_t mapHeight);

private:
    void copyCells(const cTokenSightGrid& source);

    cCreatureToken* token = nullptr;
    std::vector<int8_t> grid;
    uint8_t computed = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t minX = 0;
    int32_t maxX = 0;
    int32_t minY = 0;
    int32_t maxY = 0;
    std::vector<int8_t> savedGrid;
    int32_t originX = 0;
    int32_t originY = 0;
    int32_t areaWidth = 0;
    int32_t areaHeight = 0;
    int32_t range = 0;
    int32_t savedOriginX = 0;
    int32_t savedOriginY = 0;
    int32_t savedAreaWidth = 0;
    int32_t savedAreaHeight = 0;
    int32_t savedRange = 0;
};
