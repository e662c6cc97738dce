#pragma once
// Arithmetic expressions of module scripts, with dice written as "roll(6)".
// Each roll is replaced by one die's result, then the text is parsed by
// recursive descent and evaluated in 32-bit floating point:
//   expression: term { ("+" | "-") term }
//   term:       factor { ("*" | "/" | "%") factor }
//   factor:     spaces ["-"]["+"] ( "(" expression ")" | number )
// Nothing throws: a faulty text gives a value (usually 0) and a status.
// Parentheses nest at most MaxDepth deep, so no text can exhaust the stack.
#include <cstdint>
#include <string>

#include "base/dice.h"


struct cExpressionStatus {
    enum Error : int32_t {
        None = 0,
        UnbalancedParentheses = 1,
        NumberExpected = 2,
        DivisionByZero = 3,
        TooDeep = 4  // parentheses nested deeper than MaxDepth
    };
    static constexpr int32_t MaxDepth = 200;

    int32_t depth = 0;               // "(" opened and not yet closed
    int32_t error = None;            // the last error met
    int32_t errorPosition = -1;      // offset of the last error in the text after roll replacement
    const char* errorAt = nullptr;   // the same as a pointer, while the parse runs (null afterwards)
};

// Each "roll(" is rolled on the given generator.
float evaluateExpression(cExpressionStatus& status, std::string text, tRandomGenerator& random);
int32_t evaluateExpressionTruncated(cExpressionStatus& status, const std::string& text, tRandomGenerator& random);
int32_t evaluateIntExpression(const std::string& text, tRandomGenerator& random);
float evaluateFloatExpression(const std::string& text, tRandomGenerator& random);

// The parser over a zero-terminated text; each advances the cursor.
float parsePrimary(cExpressionStatus& status, const char*& cursor);
float parseSum(cExpressionStatus& status, const char*& cursor);
float parseTerm(cExpressionStatus& status, const char*& cursor);
// Parses the whole text (no roll replacement) with the whole-text check.
float parseExpressionText(cExpressionStatus& status, const char* text);

// Replaces every "roll(N)" by the result of one N-sided die, left to right
// in one pass (N runs to the first ")" after the roll); returns the new text.
std::string replaceRolls(std::string text, tRandomGenerator& random);
