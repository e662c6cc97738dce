#include "base/expression.h"

#include "base/dice.h"
#include "base/text_helpers.h"

#include <cmath>
#include <cstdlib>

namespace {

void skipSpaces(const char*& c)
{
    while (*c == ' ') ++c;
}

void fail(cExpressionStatus& status, int32_t error, const char* at)
{
    // Too deep a text is the one error reported: the levels it unwinds would
    // each add an unbalanced parenthesis of their own.
    if (status.error == cExpressionStatus::TooDeep) return;
    status.error = error;
    status.errorAt = at;
}

// Truncation toward zero to a 32-bit integer that never overflows.
bool truncateToInt(float v, int32_t& out)
{
    if (!(v > -2147483904.0f && v < 2147483648.0f)) return false;  // NaN or out of range
    out = static_cast<int32_t>(v);
    return true;
}

// One operator of a term; false on a zero divisor.
bool applyTermOperator(char op, float& value, float rhs)
{
    switch (op) {
    case '*':
        value *= rhs;
        return true;
    case '/':
        if (rhs == 0.0f) return false;
        value /= rhs;
        return true;
    default: {  // '%': the remainder of both operands truncated toward zero
        int32_t a = 0, b = 0;
        const bool aOk = truncateToInt(value, a);
        const bool bOk = truncateToInt(rhs, b);
        if (bOk && b == 0) return false;
        if (aOk && bOk) {
            value = b == -1 ? 0.0f : static_cast<float>(a % b);  // MIN % -1 would trap
            return true;
        }
        // Operands beyond 32 bits: the same remainder in floating point.
        value = std::fmod(std::trunc(value), std::trunc(rhs));
        return true;
    }
    }
}

// A term after its first factor: the "*", "/" and "%" loop.
float termLoop(cExpressionStatus& status, const char*& cursor, float value)
{
    skipSpaces(cursor);
    while (*cursor == '*' || *cursor == '/' || *cursor == '%') {
        const char* op = cursor++;
        const float rhs = parsePrimary(status, cursor);
        if (!applyTermOperator(*op, value, rhs)) {
            fail(status, cExpressionStatus::DivisionByZero, op);
            return 0.0f;
        }
        skipSpaces(cursor);
    }
    return value;
}

}  // namespace

float parsePrimary(cExpressionStatus& status, const char*& cursor)
{
    skipSpaces(cursor);
    bool negate = false;
    if (*cursor == '-') {
        negate = true;
        ++cursor;
    }
    if (*cursor == '+') ++cursor;

    float value;
    if (*cursor == '(') {
        if (status.depth >= cExpressionStatus::MaxDepth) {
            fail(status, cExpressionStatus::TooDeep, cursor);
            return 0.0f;
        }
        ++cursor;
        ++status.depth;
        value = parseSum(status, cursor);
        if (*cursor != ')') {
            fail(status, cExpressionStatus::UnbalancedParentheses, cursor);
            return 0.0f;
        }
        ++cursor;
        --status.depth;
    } else {
        char* end = nullptr;
        const double number = std::strtod(cursor, &end);
        if (end == cursor) {
            fail(status, cExpressionStatus::NumberExpected, cursor);
            return 0.0f;
        }
        value = static_cast<float>(number);
        cursor = end;
    }
    return negate ? -value : value;
}

float parseTerm(cExpressionStatus& status, const char*& cursor)
{
    const float first = parsePrimary(status, cursor);
    return termLoop(status, cursor, first);
}

float parseSum(cExpressionStatus& status, const char*& cursor)
{
    float value = parseTerm(status, cursor);
    for (;;) {
        skipSpaces(cursor);
        if (*cursor != '+' && *cursor != '-') return value;
        const char op = *cursor++;
        const float term = parseTerm(status, cursor);
        value = op == '+' ? value + term : value - term;
    }
}

namespace {

float parseWholeText(cExpressionStatus& status, const char* text)
{
    const char* cursor = text;
    const float value = parseSum(status, cursor);
    if (status.depth != 0 || *cursor == ')') {
        fail(status, cExpressionStatus::UnbalancedParentheses, cursor);
        return 0.0f;
    }
    if (*cursor != '\0') {
        fail(status, cExpressionStatus::NumberExpected, cursor);
        return 0.0f;
    }
    return value;
}

}  // namespace

float parseExpressionText(cExpressionStatus& status, const char* text)
{
    status = cExpressionStatus();
    if (!text) text = "";
    const float value = parseWholeText(status, text);
    if (status.errorAt) status.errorPosition = static_cast<int32_t>(status.errorAt - text);
    status.errorAt = nullptr;
    return value;
}

std::string replaceRolls(std::string text, tRandomGenerator& random)
{
    static const std::string opener = "roll(";
    // A replacement is a number, which can never form "roll(" with the text
    // around it, so one pass from left to right finds every roll.
    std::string out;
    size_t from = 0;
    for (;;) {
        const size_t start = text.find(opener, from);
        if (start == std::string::npos) break;
        const size_t close = text.find(')', start);
        if (close == std::string::npos) break;
        const size_t sidesAt = start + opener.size();
        const int32_t sides = stringToInt(close > sidesAt ? text.substr(sidesAt, close - sidesAt) : std::string());
        out.append(text, from, start - from);
        out += toString(rollDice(random, sides, 1));
        from = close + 1;
    }
    if (from == 0) return text;
    out.append(text, from, std::string::npos);
    return out;
}

float evaluateExpression(cExpressionStatus& status, std::string text, tRandomGenerator& random)
{
    text = replaceRolls(std::move(text), random);
    return parseExpressionText(status, text.c_str());
}

int32_t evaluateExpressionTruncated(cExpressionStatus& status, const std::string& text, tRandomGenerator& random)
{
    int32_t out = 0;
    truncateToInt(evaluateExpression(status, text, random), out);
    return out;
}

int32_t evaluateIntExpression(const std::string& text, tRandomGenerator& random)
{
    cExpressionStatus status;
    return evaluateExpressionTruncated(status, text, random);
}

float evaluateFloatExpression(const std::string& text, tRandomGenerator& random)
{
    cExpressionStatus status;
    return evaluateExpression(status, text, random);
}
