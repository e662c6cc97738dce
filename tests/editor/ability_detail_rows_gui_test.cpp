// The special-ability rows appended to a two-column details list box.
#include <gtest/gtest.h>

#include "editor/ability_detail_rows.h"
#include "ui/list_box.h"
#include "support/widget_fixture.h"

using namespace cp;

class SpecialAbilityListRowTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        box.create(context.get(), 2, "", false, false, false, 100, 100, 300, 200, false, true, false, false,
                   false, nullptr, "");
        box.addColumn("Details", 220, 1, true, "");
        box.addColumn("Qty", 60, 4, true, "");
    }
    cpListBox box;
};

TEST_F(SpecialAbilityListRowTest, OneRowPerByteLabelThenValue)
{
    listBoxClearRows(box, true);
    specialAbilityListRow("Rage", {2, 1, 4, static_cast<std::int8_t>(254)}, box);
    box.updateAfterChange(false);
    ASSERT_EQ(box.getRowCount(), 4);
    EXPECT_EQ(cellHandleGetText(listBoxCellAt(box, 0, 0)), "Base Number Of Uses");
    EXPECT_EQ(cellHandleGetNumber(listBoxCellAt(box, 1, 0)), 2);
    EXPECT_EQ(cellHandleGetText(listBoxCellAt(box, 0, 3)), "Effective Maximum Number Of Uses");
    EXPECT_EQ(cellHandleGetNumber(listBoxCellAt(box, 1, 3)), -2);

    // A second call without clearing appends the same rows again.
    specialAbilityListRow("Rage", {2, 1, 4, 3}, box);
    EXPECT_EQ(box.getRowCount(), 8);
    EXPECT_EQ(cellHandleGetText(listBoxCellAt(box, 0, 4)), "Base Number Of Uses");
}

TEST_F(SpecialAbilityListRowTest, UnknownNamesAndShortEntriesAddNothingExtra)
{
    listBoxClearRows(box, true);
    specialAbilityListRow("Pounce", {1, 2}, box);
    specialAbilityListRow("Smite ", {1, 2, 3, 4}, box);
    EXPECT_EQ(box.getRowCount(), 0);
    specialAbilityListRow("Breath Weapon", {0, 30}, box);
    EXPECT_EQ(box.getRowCount(), 2);
}
