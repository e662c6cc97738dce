#include "base/flagged_int_pair.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(FlaggedIntPair, ConsumingReadClearsTheFlagOnce)
{
    cFlaggedIntPair p(3, -4);
    EXPECT_TRUE(p.isSet(false));
    EXPECT_TRUE(p.isSet(true));
    EXPECT_FALSE(p.isSet(true));
    EXPECT_EQ(intPairGetFirst(p), 3);
    EXPECT_EQ(intPairGetSecond(p), -4);
    EXPECT_EQ(p.getPair(), (uint64_t{0xFFFFFFFCu} << 32) | 3u);
}
