#pragma once
// Rectangles with and without a flag: integer rectangles, flagged rectangles
// (a flag before or after the four values), a flagged rectangle with a mark,
// the rectangle of squares of movement and sight, and a float rectangle.
#include <cstdint>

#include "base/flagged_int_pair.h"

struct cIntRect {
    int32_t left = 0, top = 0, width = 0, height = 0;

    cIntRect() = default;
    cIntRect(int32_t l, int32_t t, int32_t w, int32_t h) : left(l), top(t), width(w), height(h) {}
    // (left, top) as one pair, (width, height) as another.
    cIntRect(const cFlaggedIntPair& leftTop, const cFlaggedIntPair& size)
        : left(leftTop.first), top(leftTop.second), width(size.first), height(size.second)
    {
    }

    int32_t getLeft() const { return left; }
    int32_t getTop() const { return top; }
    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
    void setLeft(int32_t v) { left = v; }
    void setTop(int32_t v) { top = v; }
    void setWidth(int32_t v) { width = v; }
    void setHeight(int32_t v) { height = v; }
};

struct cFlaggedIntRect {
    int32_t left = 0, top = 0, width = 0, height = 0;
    unsigned char flag = 0;

    cFlaggedIntRect() = default;
    cFlaggedIntRect(int32_t l, int32_t t, int32_t w, int32_t h, bool f)
        : left(l), top(t), width(w), height(h), flag(f ? 1 : 0)
    {
    }

    bool isSet() const { return flag != 0; }
    void setFlag(bool f) { flag = f ? 1 : 0; }
    int32_t getLeft() const { return left; }
    int32_t getTop() const { return top; }
    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
};

struct cFlaggedRect {
    unsigned char flag = 0;
    int32_t x = 0, y = 0, width = 0, height = 0;

    cFlaggedRect() = default;
    cFlaggedRect(int32_t x_, int32_t y_, int32_t w, int32_t h, bool f)
        : flag(f ? 1 : 0), x(x_), y(y_), width(w), height(h)
    {
    }

    bool isSet() const { return flag != 0; }
    void setFlag(bool f) { flag = f ? 1 : 0; }
    int32_t getX() const { return x; }
    int32_t getY() const { return y; }
    int32_t getWidth() const { return width; }
    int32_t getHeight() const { return height; }
};

// A flagged rectangle with a mark byte after it.
struct cMarkedFlaggedRect : cFlaggedRect {
    unsigned char mark = 0;

    cMarkedFlaggedRect() = default;
    cMarkedFlaggedRect(int32_t x_, int32_t y_, int32_t w, int32_t h, bool f, unsigned char m)
        : cFlaggedRect(x_, y_, w, h, f), mark(m)
    {
    }

    unsigned char getMark() const { return mark; }
    void setMark(unsigned char m) { mark = m; }
};

// A rectangle of squares (movement and sight).
struct cSquareRect : cFlaggedRect {
    using cFlaggedRect::cFlaggedRect;
};

struct cFloatRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    cFloatRect() = default;
    cFloatRect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    float getX() const { return x; }
    float getY() const { return y; }
    float getWidth() const { return width; }
    float getHeight() const { return height; }
};

// Empty values returned by lookups that find nothing.
inline constexpr cFlaggedRect noFlaggedRect{};
inline constexpr cFlaggedIntRect defaultFlaggedIntRect{};
inline constexpr cSquareRect noSquareRect{};
