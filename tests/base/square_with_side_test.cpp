#include "base/square_with_side.h"

#include <gtest/gtest.h>

TEST(SquareWithSide, PacksColumnLowAndRowHigh)
{
    cSquareWithSide s;
    s.column = 3;
    s.row = -1;
    EXPECT_EQ(s.getPackedSquare(), 0xFFFFFFFF00000003ull);
}
