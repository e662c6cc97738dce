#include "base/optional_colour.h"

#include <gtest/gtest.h>

TEST(OptionalColour, StartsUnsetWithItsDefaultColour)
{
    EXPECT_EQ(cOptionalColour().colour, sf::Color(0, 51, 240, 255));
    EXPECT_FALSE(cOptionalColour().isSet());
    EXPECT_EQ(defaultOptionalColour.colour, sf::Color(0, 51, 240, 255));
}
