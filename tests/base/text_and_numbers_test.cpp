#include "base/text_and_numbers.h"

#include <gtest/gtest.h>

TEST(TextAndNumberList, ReadsBackAndGivesEmptyValuesOutOfRange)
{
    cTextAndNumberList list;
    list.append("Bless", 40);
    EXPECT_EQ(list.getNumber(0), 40);
    EXPECT_EQ(list.getText(3), "");
}
