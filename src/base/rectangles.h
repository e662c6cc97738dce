#pragma once
// Rectangles with and without a flag: integer rectangles, flagged rectangles
// (a flag before or after the four values), a flagged rectangle with a mark,
// the rectangle of squares of movement and sight, and a float rectangle.
#include <cstdint>

struct cIntRect {
    int32_t left = 0, top = 0, width = 0, height = 0;
};

struct cFlaggedIntRect {
    int32_t left = 0, top = 0, width = 0, height = 0;
    unsigned char flag = 0;
};

struct cFlaggedRect {
    unsigned char flag = 0;
    int32_t x = 0, y = 0, width = 0, height = 0;

    bool isSet() const { return flag != 0; }
    void setFlag(bool f) { flag = f ? 1 : 0; }
};

// A flagged rectangle with a mark byte after it.
struct cMarkedFlaggedRect : cFlaggedRect {
    unsigned char mark = 0;
};

// A rectangle of squares (movement and sight).
struct cSquareRect : cFlaggedRect {
};

struct cFloatRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

// Empty values returned by lookups that find nothing.
inline constexpr cFlaggedRect noFlaggedRect{};
inline constexpr cFlaggedIntRect defaultFlaggedIntRect{};
inline constexpr cSquareRect noSquareRect{};
