#include "app/expression.h"

#include <gtest/gtest.h>

TEST(Expression, PrecedenceParenthesesAndErrors)
{
    struct Case {
        const char* text;
        float value;
        int32_t error;
    };
    const Case cases[] = {
        {"2+3*4", 14, 0},   {"(2+3)*4", 20, 0},  {"8-2-1", 5, 0},   {"8/2/2", 2, 0},
        {"7%3", 1, 0},      {"-7%3", -1, 0},     {"7.9%3", 1, 0},   {"-(2+3)", -5, 0},
        {"- (2+3)", 0, 2},  {" 2 * ( 3 + 4 ) ", 14, 0},             {"2+", 2, 2},
        {"2*", 0, 2},       {"(2+3", 0, 1},      {"2+3)", 0, 1},    {"2 x", 0, 2},
        {"", 0, 2},         {"5/0", 0, 3},       {"1+5/0", 1, 3},   {"1+5/0*2", 0, 2},
        {"--4", 4, 0},      {"-+4", -4, 0},      {"5%0.5", 0, 3},   {"1e10%3", 1, 0},
        {"-2147483648%-1", 0, 0},
    };
    for (const Case& c : cases) {
        cExpressionStatus status;
        const float value = evaluateExpression(status, c.text, nullptr);
        EXPECT_FLOAT_EQ(value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(status.error, c.error) << '"' << c.text << '"';
        EXPECT_EQ(status.errorAt, nullptr);
    }
    cExpressionStatus status;
    evaluateExpression(status, "2 x", nullptr);
    EXPECT_EQ(status.errorPosition, 2);
}

TEST(Expression, RollsAreReplacedByOneDieEach)
{
    for (int i = 0; i < 200; ++i) {
        const int32_t one = evaluateIntExpression("roll(6)", nullptr);
        EXPECT_GE(one, 1);
        EXPECT_LE(one, 6);
        const int32_t two = evaluateIntExpression("roll(6)+roll(6)+2", nullptr);
        EXPECT_GE(two, 4);
        EXPECT_LE(two, 14);
    }
    EXPECT_EQ(replaceRolls("roll(1)*roll( 1)", nullptr), "1*1");
    EXPECT_EQ(replaceRolls("roll(x)", nullptr), "0") << "no sides: the roller gives 0";

    cExpressionStatus status;
    EXPECT_FLOAT_EQ(evaluateExpression(status, "roll(6", nullptr), 0.0f);
    EXPECT_EQ(status.error, 2);
}

TEST(Expression, IntegerResultsTruncateTowardZero)
{
    EXPECT_EQ(evaluateIntExpression("7/2", nullptr), 3);
    EXPECT_EQ(evaluateIntExpression("-7/2", nullptr), -3);
    EXPECT_EQ(evaluateIntExpression("1e30", nullptr), 0) << "out of range does not overflow";
    EXPECT_FLOAT_EQ(evaluateFloatExpression("1/4", nullptr), 0.25f);
}
