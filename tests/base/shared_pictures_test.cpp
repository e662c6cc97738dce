#include "base/shared_pictures.h"

#include <gtest/gtest.h>

TEST(SharedPictures, TickMarkIsACellOfTheIconSheet)
{
    EXPECT_STREQ(tickMarkPicture, "Graphics/Icons3.png/0_0");
}
