#include "base/enum_names.h"

#include "base/square_condition_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(EnumNames, ActionTypesAndDirections)
{
    EXPECT_EQ(actionTypeName(0), "Free Action");
    EXPECT_EQ(actionTypeName(3), "Full Action");
    EXPECT_EQ(actionTypeName(4), "");
    EXPECT_EQ(actionTypeName(-1), "");

    EXPECT_EQ(directionNameFromAngle(0.3926990816875), "Top");
    EXPECT_EQ(directionNameFromAngle(-0.3926990816875), "Top Left");
    EXPECT_EQ(directionNameFromAngle(3.1415926535), "Bottom");
    EXPECT_EQ(directionNameFromAngle(-1.5708), "Left");
    EXPECT_EQ(directionNameFromAngle(1.5708), "Right");
    EXPECT_EQ(directionNameFromAngle(5.0), "Left");
    EXPECT_EQ(directionNameFromAngle(std::numeric_limits<double>::quiet_NaN()), "");
}

TEST(EnumNames, SidesByName)
{
    cSquareConditionCache cell;
    setSideFlagByName(cell, "Top-Right", 1);
    EXPECT_EQ(sideKnownByName(cell, "TopRight"), 1);
    EXPECT_EQ(sideFlagByName(cell, "Top Right"), 1);
    EXPECT_EQ(sideFlagByName(cell, "Right"), 0);
    EXPECT_EQ(sideFlagByName(cell, "top right"), 0);
    setSideFlagByName(cell, "Up", 1);
    setSideFlagByName(cell, "left", 1);
    for (int i = 0; i < cSquareConditionCache::kPairCount; ++i) {
        if (i == 1) continue;
        EXPECT_EQ(cell.getPairKnown(i), 0) << i;
    }
    setSideKnownByName(cell, "Top Left", 1);
    EXPECT_EQ(sideKnownByName(cell, "Top-Left"), 1);
    EXPECT_EQ(sideFlagByName(cell, "TopLeft"), 0);
    EXPECT_EQ(sideIndexByName("Bottom-Left"), 5);
}

TEST(EnumNames, CapitalisationKeepsAbbreviationsAndNumerals)
{
    struct Case {
        const char* text;
        bool words;
        const char* expected;
    };
    const Case cases[] = {
        {"HD", true, "HD"},
        {"ITEM NAME", false, "Item name"},
        {"ITEM NAME", true, "Item Name"},
        {"Resistance II", false, "Resistance II"},
        {"Resistance II", true, "Resistance II"},
        {"wand of lightning iii", true, "Wand Of Lightning III"},
        {"(MONK) FLURRY-OF BLOWS", true, "(Monk) Flurry-Of Blows"},
        {"(x", false, "(x"},
        {"", true, ""},
        {"\xA3TEXT", true, "\xA3text"},
        {"iiwi", false, "iiwi"},
        {"SKILL II (RANK III)", false, "Skill II (rank III)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(capitaliseKeepingAbbreviations(c.text, c.words), c.expected) << c.text;
}
