#include "base/flagged_int.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(FlaggedInt, DecrementKeepsFlagAndClearResetsBoth)
{
    EXPECT_FALSE(noFlaggedInt.isSet());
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

TEST(FlaggedInt, PackedValueReadsBackExactlyAsWritten)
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
