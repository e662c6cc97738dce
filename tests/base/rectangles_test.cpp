#include "base/rectangles.h"

#include <gtest/gtest.h>

TEST(Rectangles, EmptyValuesAreUnset)
{
    EXPECT_FALSE(noFlaggedRect.isSet());
}
