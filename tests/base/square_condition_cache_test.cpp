#include "base/square_condition_cache.h"

#include <gtest/gtest.h>

TEST(SquareConditionCache, IgnoresIndexesOutsideItsNinePairs)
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
