#pragma once
// Arithmetic helpers: the grid distance of the battle map, minimum and
// maximum, rounding, score blending and the orthographic matrix of a view.
#include <cstdint>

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
