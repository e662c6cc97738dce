#include "base/small_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

TEST(SmallRecords, SquareDistanceCountsFivePerStraightAndSevenPerDiagonalStep)
{
    struct Case { int x1, y1, x2, y2, expected; };
    const Case cases[] = {
        {0, 0, 3, 1, 17}, {0, 0, 2, 2, 14}, {0, 0, 0, 4, 20}, {3, 1, 0, 0, 17}, {-2, -2, 2, 2, 28}, {5, 5, 5, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(squareDistance(c.x1, c.y1, c.x2, c.y2), c.expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

TEST(SmallRecords, FlaggedIntDecrementKeepsFlagAndClearResetsBoth)
{
    cFlaggedInt f;
    EXPECT_FALSE(flaggedIntIsSet(f));
    f.decrementValue();
    EXPECT_EQ(flaggedIntGetValue(f), -1);
    EXPECT_FALSE(f.isSet());
    flaggedIntSetFlag(f, true);
    f.decrementValue();
    EXPECT_TRUE(f.isSet());
    EXPECT_EQ(f.getValue(), -2);
    flaggedIntClear(f);
    EXPECT_FALSE(f.isSet());
    EXPECT_EQ(f.getValue(), 0);
}

TEST(SmallRecords, FlaggedIntPairConsumingReadClearsTheFlagOnce)
{
    cFlaggedIntPair p(3, -4);
    EXPECT_TRUE(p.isSet(false));
    EXPECT_TRUE(p.isSet(true));
    EXPECT_FALSE(p.isSet(true));
    EXPECT_EQ(intPairGetFirst(p), 3);
    EXPECT_EQ(intPairGetSecond(p), -4);
    EXPECT_EQ(p.getPair(), (uint64_t{0xFFFFFFFCu} << 32) | 3u);
}

TEST(SmallRecords, PackedFlaggedIntReadsBackExactlyAsWritten)
{
    static_assert(sizeof(cPackedFlaggedInt) == 5, "the value follows the flag without padding");
    cPackedFlaggedInt p;
    for (int32_t v : {0, 1, -1, 0x12345678, INT32_MIN, INT32_MAX}) {
        p.setValue(v);
        EXPECT_EQ(p.getValue(), v);
    }
    p.setValue(0x01020304);
    EXPECT_EQ(p.valueBytes[0], 4);
    EXPECT_EQ(p.valueBytes[3], 1);
}

TEST(SmallRecords, FloatHelpers)
{
    EXPECT_FLOAT_EQ(addQuarterOfSmaller(4.0f, 8.0f), 9.0f);
    EXPECT_FLOAT_EQ(addQuarterOfSmaller(8.0f, 4.0f), 9.0f);
    EXPECT_FLOAT_EQ(roundToNearest(2.5f), 3.0f);
    EXPECT_FLOAT_EQ(roundToNearest(-2.5f), -2.0f);
    EXPECT_FLOAT_EQ(roundToNearest(-2.6f), -3.0f);
    EXPECT_EQ(maxInt(-3, 2), 2);
    EXPECT_EQ(minInt(-3, 2), -3);
}

TEST(SmallRecords, OrthoMatrixMapsTheViewRectangleToClipSpace)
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

TEST(SmallRecords, SquareConditionCacheIgnoresIndexesOutsideItsNinePairs)
{
    cSquareConditionCache c;
    c.setValue(7);
    EXPECT_TRUE(c.isKnown());
    c.setPairValue(8, 3);
    EXPECT_EQ(c.getPairKnown(8), 1);
    EXPECT_EQ(c.getPairValue(8), 3);
    c.setPairValue(9, 5);
    c.setPairKnown(-1, 1);
    EXPECT_EQ(c.getPairValue(9), 0);
    EXPECT_EQ(c.getPairKnown(-1), 0);
}
