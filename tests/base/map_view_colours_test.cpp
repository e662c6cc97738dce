#include "base/map_view_colours.h"

#include <gtest/gtest.h>

TEST(MapViewColours, MarkFillIsTranslucent)
{
    EXPECT_EQ(squareMarkFill, sf::Color(240, 123, 104, 128));
    EXPECT_EQ(mapLineBlue, sf::Color(7, 20, 149, 255));
}
