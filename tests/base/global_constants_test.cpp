#include "base/global_constants.h"

#include "base/conditional_string.h"
#include "base/flagged_int.h"
#include "base/rectangles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(GlobalConstants, TextsToolNamesAndEmptyValues)
{
    EXPECT_STREQ(versionText, "Version 1.64");
    EXPECT_STREQ(tickMarkPicture, "Graphics/Icons3.png/0_0");
    ASSERT_EQ(kMapEditorToolCount, 141);
    EXPECT_STREQ(mapEditorToolNames[0], "Add Inter-Square Walls (L)");
    EXPECT_STREQ(mapEditorToolNames[140], "Edit & Select Items & Weapons (Shift+S)");
    std::set<std::string> unique(mapEditorToolNames, mapEditorToolNames + kMapEditorToolCount);
    EXPECT_EQ(unique.size(), 141u);

    EXPECT_EQ(squareMarkFill, sf::Color(240, 123, 104, 128));
    EXPECT_EQ(mapLineBlue, sf::Color(7, 20, 149, 255));
    EXPECT_FALSE(noFlaggedInt.isSet());
    EXPECT_FALSE(noFlaggedRect.isSet());
    EXPECT_FALSE(emptyConditionalString.isSet());
}
