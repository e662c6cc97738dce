#include "base/program_texts.h"

#include <gtest/gtest.h>

TEST(ProgramTexts, Version)
{
    EXPECT_STREQ(versionText, "Version 1.64");
}
