#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

TEST(TestHarness, RunsWithTemporaryHome)
{
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(std::string(home).rfind("/tmp/qirth2-test-home-", 0), 0u);
}
