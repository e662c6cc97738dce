#pragma once
// Small plain records passed by value all over the game: optional integers and
// pairs (a flag and a value instead of a sentinel), rectangles with and without
// a flag, a few fixed tuples, and the arithmetic helpers of the battle grid.
#include <cstdint>
#include <cstdio>
#include <string>

// ---------------------------------------------------------------------------
// Optional integer: a flag and a value.
struct cFlaggedInt {
    unsigned char flag = 0;
    int32_t value = 0;

    cFlaggedInt() = default;
    cFlaggedInt(bool isSet, int32_t v) : flag(isSet ? 1 : 0), value(v) {}

    bool isSet() const { return flag != 0; }
    int32_t getValue() const { return value; }
    void setFlag(bool f) { flag = f ? 1 : 0; }
    void setValue(int32_t v) { value = v; }
    // Clears flag and value (three names for one operation).
    void reset() { flag = 0; value = 0; }
    void clearFlagAndValue() { reset(); }
    // value - 1; the flag stays as it is.
    void decrementValue() { --value; }
};

inline bool flaggedIntIsSet(const cFlaggedInt& f) { return f.flag != 0; }
inline int32_t flaggedIntGetValue(const cFlaggedInt& f) { return f.value; }
inline void flaggedIntSetFlag(cFlaggedInt& f, bool flag) { f.setFlag(flag); }
inline void flaggedIntSetValue(cFlaggedInt& f, int32_t v) { f.value = v; }
inline void flaggedIntClear(cFlaggedInt& f) { f.reset(); }

// ---------------------------------------------------------------------------
// Optional pair of integers. isSet(true) reads the flag once and clears it,
// for click and selection events that must be acted on only once.
struct cFlaggedIntPair {
    int32_t first = 0;
    int32_t second = 0;
    unsigned char flag = 0;

    cFlaggedIntPair() = default;
    cFlaggedIntPair(int32_t a, int32_t b, bool f = true) : first(a), second(b), flag(f ? 1 : 0) {}

    void clear() { first = 0; second = 0; flag = 0; }
    int32_t getFirst() const { return first; }
    int32_t getSecond() const { return second; }
    void setFirst(int32_t v) { first = v; }
    void setSecond(int32_t v) { second = v; }
    void setFlag(bool f) { flag = f ? 1 : 0; }
    // Returns the flag; when consume is true the flag is cleared afterwards.
    bool isSet(bool consume = false)
    {
        const bool was = flag != 0;
        if (consume) flag = 0;
        return was;
    }
    bool peekSet() const { return flag != 0; }
    // first in the low 32 bits, second in the high 32 bits.
    uint64_t getPair() const
    {
        return static_cast<uint64_t>(static_cast<uint32_t>(first)) |
               (static_cast<uint64_t>(static_cast<uint32_t>(second)) << 32);
    }

    // 9 bytes: first, second (32-bit little-endian each), flag (1 byte).
    // write reports whether every byte was written; read whether every byte was read.
    bool write(FILE* stream) const;
    bool read(FILE* stream);
};

inline int32_t intPairGetFirst(const cFlaggedIntPair& p) { return p.first; }
inline int32_t intPairGetSecond(const cFlaggedIntPair& p) { return p.second; }
inline void intPairSetSecond(cFlaggedIntPair& p, int32_t v) { p.second = v; }

// ---------------------------------------------------------------------------
struct cFlaggedFloat {
    unsigned char flag = 0;
    float value = 0.0f;

    cFlaggedFloat() = default;
    cFlaggedFloat(bool isSet, float v) : flag(isSet ? 1 : 0), value(v) {}

    bool isSet() const { return flag != 0; }
    void setFlag(bool f) { flag = f ? 1 : 0; }
    float getValue() const { return value; }
    void setValue(float v) { value = v; }
};

// A flag followed directly by an unaligned 32-bit value (little-endian bytes).
struct cPackedFlaggedInt {
    unsigned char flag = 0;
    unsigned char valueBytes[4] = {0, 0, 0, 0};

    bool isSet() const { return flag != 0; }
    void setFlag(bool f) { flag = f ? 1 : 0; }
    int32_t getValue() const
    {
        const uint32_t u = static_cast<uint32_t>(valueBytes[0]) | (static_cast<uint32_t>(valueBytes[1]) << 8) |
                           (static_cast<uint32_t>(valueBytes[2]) << 16) |
                           (static_cast<uint32_t>(valueBytes[3]) << 24);
        return static_cast<int32_t>(u);
    }
    void setValue(int32_t v)
    {
        const uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) valueBytes[i] = static_cast<unsigned char>((u >> (8 * i)) & 0xFF);
    }
};

// ---------------------------------------------------------------------------
// Rectangles.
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

// ---------------------------------------------------------------------------
// Tuples.
struct cIntTriple {
    int32_t a = 0, b = 0, c = 0;

    cIntTriple() = default;
    cIntTriple(int32_t a_, int32_t b_, int32_t c_) : a(a_), b(b_), c(c_) {}

    int32_t getA() const { return a; }
    int32_t getB() const { return b; }
    int32_t getC() const { return c; }
    void setA(int32_t v) { a = v; }
    void setB(int32_t v) { b = v; }
    void setC(int32_t v) { c = v; }
};

// Two integers and a name (doors and portcullises between squares).
struct cIntPairWithText {
    int32_t first = 0;
    int32_t second = 0;
    std::string name;

    int32_t getFirst() const { return first; }
    int32_t getSecond() const { return second; }
    void setFirst(int32_t v) { first = v; }
    void setSecond(int32_t v) { second = v; }
    const std::string& getName() const { return name; }
    void setName(const std::string& n) { name = n; }
};

// A cached condition of a square: a known flag and a value, then nine
// (known, value) byte pairs. Indexes outside 0..8 read as 0 and are not stored.
struct cSquareConditionCache {
    static constexpr int kPairCount = 9;

    unsigned char known = 0;
    int32_t value = 0;
    unsigned char pairKnown[kPairCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    unsigned char pairValue[kPairCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0};

    bool isKnown() const { return known != 0; }
    int32_t getValue() const { return value; }
    void setValue(int32_t v) { value = v; known = 1; }

    unsigned char getPairKnown(int i) const { return inRange(i) ? pairKnown[i] : 0; }
    unsigned char getPairValue(int i) const { return inRange(i) ? pairValue[i] : 0; }
    void setPairKnown(int i, unsigned char k)
    {
        if (inRange(i)) pairKnown[i] = k;
    }
    void setPairValue(int i, unsigned char v)
    {
        if (!inRange(i)) return;
        pairValue[i] = v;
        pairKnown[i] = 1;
    }

private:
    static bool inRange(int i) { return i >= 0 && i < kPairCount; }
};

// ---------------------------------------------------------------------------
// Arithmetic helpers.

// Grid distance between two squares: 5 per straight step, 7 per diagonal step.
int32_t squareDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

inline int32_t maxInt(int32_t a, int32_t b) { return a > b ? a : b; }
inline int32_t minInt(int32_t a, int32_t b) { return a < b ? a : b; }
// The first argument when both are equal.
inline float maxFloat(float a, float b) { return b > a ? b : a; }
inline float minFloat(float a, float b) { return b < a ? b : a; }
// The larger plus a quarter of the smaller.
inline float addQuarterOfSmaller(float a, float b) { return a >= b ? a + 0.25f * b : b + 0.25f * a; }
// floor(x + 0.5)
float roundToNearest(float x);

// Fills m (16 floats, column-major) with the orthographic projection of the
// rectangle from x - w to x + w across and y - h (top) to y + h (bottom), and
// returns m. A zero half size leaves that axis' scale and translation at 0.
float* orthoMatrixForView(float* m, float x, float y, float w, float h);
