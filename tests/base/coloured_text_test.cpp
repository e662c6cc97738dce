#include "base/coloured_text.h"

#include <gtest/gtest.h>

TEST(ColouredText, StartsBlack)
{
    EXPECT_EQ(cColouredText().colour, sf::Color::Black);
}
