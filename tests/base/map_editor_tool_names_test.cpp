#include "base/map_editor_tool_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(MapEditorToolNames, HundredAndFortyOneDistinctNamesInMenuOrder)
{
    ASSERT_EQ(kMapEditorToolCount, 141);
    EXPECT_STREQ(mapEditorToolNames[0], "Add Inter-Square Walls (L)");
    EXPECT_STREQ(mapEditorToolNames[140], "Edit & Select Items & Weapons (Shift+S)");
    std::set<std::string> unique(mapEditorToolNames, mapEditorToolNames + kMapEditorToolCount);
    EXPECT_EQ(unique.size(), 141u);
}
