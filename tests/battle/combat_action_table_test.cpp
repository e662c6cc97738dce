// The combat action table: the master rows and the actions offered now.
#include <gtest/gtest.h>

#include "battle/combat_action_table.h"

TEST(CombatActionTable, MasterRows)
{
    cCombatActionTable table;
    ASSERT_EQ(table.getRowCount(), 79);
    const struct {
        std::int32_t row;
        const char* caption;
        std::int32_t topic;
    } rows[] = {
        {0, "None", 0},
        {1, "End Turn (Space)", 42280},
        {5, "Bull Rush (B)", 42140},
        {8, "Slide Confirm", 42144},
        {14, "Reload (Shift+L)", 42290},
        {32, "Rearm (Shift+K)", 132028},
        {39, "Blinding Strike (Sft+B)", 38610},
        {54, "Battle March", 38280},
        {56, "Produce Flame", 133320},
        {77, "Blindness", 23440},
        {78, "Auto Flurry  (Shift+H)", 38540},
        {79, "", 0},
        {-1, "", 0},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(table.getActionCaption(r.row), r.caption) << r.row;
        EXPECT_EQ(table.getActionHelpTopic(r.row), r.topic) << r.row;
    }
    // Rows that share a help page.
    EXPECT_EQ(table.getActionHelpTopic(12), table.getActionHelpTopic(13));
    EXPECT_EQ(table.getActionHelpTopic(41), table.getActionHelpTopic(78));
    table.buildCombatActionTable();
    EXPECT_EQ(table.getRowCount(), 79);
}

TEST(CombatActionTable, OfferedActions)
{
    cCombatActionTable table;
    EXPECT_FALSE(table.offersAction(14));
    table.addOfferedAction(14, "", 0);
    table.addOfferedAction(35, "Breath Weapon", 2);
    EXPECT_TRUE(table.offersAction(14));
    EXPECT_EQ(table.getOfferedCount(), 2);
    EXPECT_EQ(table.getOfferedRow(1), 35);
    EXPECT_EQ(table.getOfferedName(1), "Breath Weapon");
    EXPECT_EQ(table.getOfferedValue(1), 2);
    EXPECT_EQ(table.getOfferedRow(2), -1);
    EXPECT_EQ(table.getOfferedName(-1), "");
    table.clearOfferedRows();
    EXPECT_FALSE(table.offersAction(14));
    EXPECT_EQ(table.getOfferedNames().size(), 2u);  // the caller empties names and values

    table.setMeleeAttackCaption("Melee Attack 2/3 (Shift+A)");
    EXPECT_EQ(table.getMeleeAttackCaption(), "Melee Attack 2/3 (Shift+A)");
}
