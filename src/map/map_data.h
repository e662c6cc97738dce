// The map record: the squares, layers, objects and per-draw state of one
// map. Only the size and the blink counter are here so far; the rest of the
// record joins them with the map data subsystem.
#pragma once

#include <cstdint>

class cMapData {
public:
    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
    // Resizes the map to columns x rows squares (at least 0 each).
    void resize(int32_t columns, int32_t rows);

    // Counts 0..19, one step per drawing of the map: map markers blink with it.
    int32_t getBlinkCounter() const { return blinkCounter; }
    void setBlinkCounter(int32_t value) { blinkCounter = value; }
    void advanceBlinkCounter() { blinkCounter = (blinkCounter + 1) % 20; }

private:
    int32_t width = 0;
    int32_t height = 0;
    int32_t blinkCounter = 0;
};
