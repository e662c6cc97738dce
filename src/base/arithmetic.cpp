#include "base/arithmetic.h"

#include <cmath>
#include <cstdlib>

int32_t squareDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int64_t dx = std::llabs(static_cast<int64_t>(x1) - x2);
    const int64_t dy = std::llabs(static_cast<int64_t>(y1) - y2);
    const int64_t lo = dx < dy ? dx : dy;
    const int64_t hi = dx < dy ? dy : dx;
    return static_cast<int32_t>(7 * lo + 5 * (hi - lo));
}

float roundToNearest(float x) { return std::floor(x + 0.5f); }

float* orthoMatrixForView(float* m, float x, float y, float w, float h)
{
    if (!m) return m;
    for (int i = 0; i < 16; ++i) m[i] = 0.0f;
    if (w != 0.0f) {
        m[0] = 1.0f / w;
        m[12] = -x / w;
    }
    if (h != 0.0f) {
        m[5] = -1.0f / h;
        m[13] = y / h;
    }
    m[10] = 1.0f;
    m[15] = 1.0f;
    return m;
}
