#include "base/conditional_string.h"

#include <gtest/gtest.h>

TEST(ConditionalString, FlagTextAndNumberAreIndependentAndClearedTogether)
{
    EXPECT_FALSE(emptyConditionalString.isSet());
    tools::cConditionalStringAndInteger record;
    EXPECT_FALSE(record.getFlag());
    record.setText("Open");
    EXPECT_FALSE(record.isSet()) << "setting the text does not set the flag";
    record.setFlag(true);
    record.setInteger(7);
    EXPECT_EQ(record.getText(), "Open");

    const tools::cConditionalStringAndInteger copy = record;
    EXPECT_TRUE(copy.getFlag());
    EXPECT_EQ(copy.getText(), "Open");
    EXPECT_EQ(copy.getInteger(), 7);

    tools::cConditionalString& base = record;
    base.clear();
    EXPECT_FALSE(record.getFlag());
    EXPECT_EQ(record.getText(), "");
    EXPECT_EQ(record.getInteger(), 0) << "clear through the base also zeroes the number";
}
