#pragma once
// Arithmetic helpers: the grid distance of the battle map, minimum and
// maximum, rounding, score blending and the orthographic matrix of a view.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Grid distance between two squares: 5 per straight step, 7 per diagonal step.
int32_t squareDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

inline int32_t maxInt(int32_t a, int32_t b) { return a > b ? a : b; }
inline int32_t minInt(int32_t a, int32_t b) { return a < b ? a : b; }
// The first argument when both are equal.
inline float maxFloat(float a, float b) { return b > a ? b : a; }
inline float minFloat(float a, float b) { return b < a ? b : a; }
// The larger plus a quarter of the smaller.
inline float addQuarterOfSmaller(float a, float b) { return a >= b ? a + 0.25f * b : b + 0.25f * a; }
// The integer part of a value (truncated toward zero), kept inside the range
// of T; a value that is not a number gives 0.
template <typename T>
T integerPart(float value)
{
    if (std::isnan(value)) return 0;
    const double part = std::trunc(static_cast<double>(value));
    if (part >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (part <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(part);
}
// A wide value kept inside the range of T (32 bits or a signed byte below).
template <typename T>
T clampedTo(std::int64_t value)
{
    return static_cast<T>(std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}
inline std::int32_t int32Count(std::int64_t value) { return clampedTo<std::int32_t>(value); }
inline std::int8_t byteCount(std::int64_t value) { return clampedTo<std::int8_t>(value); }
// floor(x + 0.5)
float roundToNearest(float x);

// Fills m (16 floats, column-major) with the orthographic projection of the
// rectangle from x - w to x + w across and y - h (top) to y + h (bottom), and
// returns m. A zero half size leaves that axis' scale and translation at 0.
float* orthoMatrixForView(float* m, float x, float y, float w, float h);
