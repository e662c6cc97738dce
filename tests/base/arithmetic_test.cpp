#include "base/arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Arithmetic, SquareDistanceCountsFivePerStraightAndSevenPerDiagonalStep)
{
    struct Case { int x1, y1, x2, y2, expected; };
    const Case cases[] = {
        {0, 0, 3, 1, 17}, {0, 0, 2, 2, 14}, {0, 0, 0, 4, 20}, {3, 1, 0, 0, 17}, {-2, -2, 2, 2, 28}, {5, 5, 5, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(squareDistance(c.x1, c.y1, c.x2, c.y2), c.expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

TEST(Arithmetic, FloatHelpers)
{
    EXPECT_FLOAT_EQ(addQuarterOfSmaller(4.0f, 8.0f), 9.0f);
    EXPECT_FLOAT_EQ(addQuarterOfSmaller(8.0f, 4.0f), 9.0f);
    EXPECT_FLOAT_EQ(roundToNearest(2.5f), 3.0f);
    EXPECT_FLOAT_EQ(roundToNearest(-2.5f), -2.0f);
    EXPECT_FLOAT_EQ(roundToNearest(-2.6f), -3.0f);
    EXPECT_EQ(maxInt(-3, 2), 2);
    EXPECT_EQ(minInt(-3, 2), -3);
}

TEST(Arithmetic, OrthoMatrixMapsTheViewRectangleToClipSpace)
{
    float m[16];
    orthoMatrixForView(m, 500.0f, 365.0f, 500.0f, 365.0f);
    auto apply = [&](float px, float py, float& cx, float& cy) {
        cx = m[0] * px + m[4] * py + m[12];
        cy = m[1] * px + m[5] * py + m[13];
    };
    float cx, cy;
    apply(0.0f, 0.0f, cx, cy);  // top left
    EXPECT_FLOAT_EQ(cx, -1.0f);
    EXPECT_FLOAT_EQ(cy, 1.0f);
    apply(1000.0f, 730.0f, cx, cy);  // bottom right
    EXPECT_FLOAT_EQ(cx, 1.0f);
    EXPECT_FLOAT_EQ(cy, -1.0f);
    EXPECT_FLOAT_EQ(m[10], 1.0f);
    EXPECT_FLOAT_EQ(m[15], 1.0f);

    orthoMatrixForView(m, 1.0f, 1.0f, 0.0f, 0.0f);  // degenerate view: no infinities
    for (float v : m) EXPECT_TRUE(std::isfinite(v));
}
