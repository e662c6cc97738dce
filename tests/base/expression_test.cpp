#include "base/expression.h"

#include <gtest/gtest.h>

TEST(Expression, PrecedenceParenthesesAndErrors)
{
    tRandomGenerator random(7);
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
        const float value = evaluateExpression(status, c.text, random);
        EXPECT_FLOAT_EQ(value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(status.error, c.error) << '"' << c.text << '"';
        EXPECT_EQ(status.errorAt, nullptr);
    }
    cExpressionStatus status;
    evaluateExpression(status, "2 x", random);
    EXPECT_EQ(status.errorPosition, 2);
}

TEST(Expression, RollsAreReplacedByOneDieEach)
{
    tRandomGenerator random(7);
    for (int i = 0; i < 200; ++i) {
        const int32_t one = evaluateIntExpression("roll(6)", random);
        EXPECT_GE(one, 1);
        EXPECT_LE(one, 6);
        const int32_t two = evaluateIntExpression("roll(6)+roll(6)+2", random);
        EXPECT_GE(two, 4);
        EXPECT_LE(two, 14);
    }
    EXPECT_EQ(replaceRolls("roll(1)*roll( 1)", random), "1*1");
    EXPECT_EQ(replaceRolls("roll(x)", random), "0") << "no sides: the roller gives 0";

    cExpressionStatus status;
    EXPECT_FLOAT_EQ(evaluateExpression(status, "roll(6", random), 0.0f);
    EXPECT_EQ(status.error, 2);
}

TEST(Expression, IntegerResultsTruncateTowardZero)
{
    tRandomGenerator random(7);
    EXPECT_EQ(evaluateIntExpression("7/2", random), 3);
    EXPECT_EQ(evaluateIntExpression("-7/2", random), -3);
    EXPECT_EQ(evaluateIntExpression("1e30", random), 0) << "out of range does not overflow";
    EXPECT_FLOAT_EQ(evaluateFloatExpression("1/4", random), 0.25f);
}

TEST(Expression, NestingIsBoundedWithAnErrorInsteadOfExhaustingTheStack)
{
    tRandomGenerator random(7);
    auto nested = [](int depth) { return std::string(depth, '(') + "1" + std::string(depth, ')'); };
    cExpressionStatus status;
    EXPECT_FLOAT_EQ(evaluateExpression(status, nested(cExpressionStatus::MaxDepth), random), 1.0f);
    EXPECT_EQ(status.error, cExpressionStatus::None);

    for (int depth : {cExpressionStatus::MaxDepth + 1, 30000, 200000}) {
        EXPECT_FLOAT_EQ(evaluateExpression(status, nested(depth), random), 0.0f) << depth;
        EXPECT_EQ(status.error, cExpressionStatus::TooDeep) << depth;
        EXPECT_EQ(status.errorPosition, cExpressionStatus::MaxDepth) << depth;
    }
    // Unclosed, and behind signs.
    EXPECT_FLOAT_EQ(evaluateExpression(status, std::string(100000, '(') + "-" + std::string(50000, '('), random), 0.0f);
    EXPECT_EQ(status.error, cExpressionStatus::TooDeep);
    std::string signs;
    for (int i = 0; i < 50000; ++i) signs += "-(";
    evaluateExpression(status, signs, random);
    EXPECT_EQ(status.error, cExpressionStatus::TooDeep);
}

TEST(Expression, RollsAreReplacedInOnePassFromLeftToRight)
{
    tRandomGenerator random(7);
    // The sides run to the first ")" after the roll, so a roll inside a
    // roll's sides is no number and gives 0; the ")" after it stays.
    EXPECT_EQ(replaceRolls("roll(roll(1))+1", random), "0)+1");
    EXPECT_EQ(replaceRolls("2*roll(1)-roll(1)roll(", random), "2*1-1roll(");
    EXPECT_EQ(replaceRolls("no dice", random), "no dice");
    std::string many;
    for (int i = 0; i < 20000; ++i) many += "roll(1)+";
    const std::string replaced = replaceRolls(many + "0", random);
    EXPECT_EQ(replaced.size(), 20000u * 2 + 1);
    EXPECT_EQ(evaluateIntExpression(many + "0", random), 20000);
}
