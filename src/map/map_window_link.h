#pragma once
// What the map record and its tokens reach of the map view window that shows
// them. The view (a higher layer) implements it and binds itself to the map's
// token list; map code without a window (a map read for inspection, tests)
// simply has none.
#include <cstdint>
#include <utility>
#include <vector>

#include "base/rectangles.h"

class cMapInformation;

class cMapWindowLink {
public:
    virtual ~cMapWindowLink() = default;

    // The game information of the map the window shows.
    virtual cMapInformation& getMapInformation() = 0;
    // The view: scroll position in map pixels and visible size in pixels.
    virtual int32_t getScrollX() const = 0;
    virtual int32_t getScrollY() const = 0;
    virtual int32_t getViewWidth() const = 0;
    virtual int32_t getViewHeight() const = 0;
    // Pixels per square (64 on maps).
    virtual int32_t getSquareSize() const { return 64; }
    // The shown map's size in squares.
    virtual int32_t getMapWidth() const = 0;
    virtual int32_t getMapHeight() const = 0;

    // Restarts the looping sounds of the map's sound-source objects.
    virtual void updateSoundSources(bool reset) { (void)reset; }
    // Refreshes the map's occupancy for no creature (walls of stone counted).
    virtual void rebuildMovementGrids() {}
    // The squares seen from an area of squares with a range (1 per seen
    // square, width x height bytes); empty when the window cannot tell.
    virtual std::vector<int8_t> computeSightGrid(const cFlaggedRect& area, int32_t range, bool squeezing)
    {
        (void)area;
        (void)range;
        (void)squeezing;
        return {};
    }
    // A window position in map pixels.
    virtual std::pair<int32_t, int32_t> screenToMap(float x, float y) const
    {
        return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
    }
    // The editor drag: current drag square minus drag start square, and the
    // end of the drag (both drag flags cleared).
    virtual std::pair<int32_t, int32_t> getDragSquareOffset() const { return {0, 0}; }
    virtual void endDrag() {}
};
