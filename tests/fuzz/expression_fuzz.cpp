// Expressions of module scripts: rolls replaced, then parsed and evaluated.
// A text, not a file: there is no writer to round-trip through. Checked: the
// replacement leaves no roll it could still replace, the status is sound, and
// a text that evaluated once evaluates the same again (its rolls aside).
#include <cstring>
#include <string>

#include "base/expression.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    tRandomGenerator random(1);

    const std::string replaced = replaceRolls(text, random);
    FUZZ_CHECK(replaceRolls(replaced, random) == replaced);

    cExpressionStatus status;
    const float value = parseExpressionText(status, replaced.c_str());
    FUZZ_CHECK(status.errorAt == nullptr);
    FUZZ_CHECK(status.error >= cExpressionStatus::None && status.error <= cExpressionStatus::TooDeep);
    FUZZ_CHECK(status.errorPosition >= -1 &&
               status.errorPosition <= static_cast<int32_t>(std::strlen(replaced.c_str())));
    FUZZ_CHECK((status.error == cExpressionStatus::None) == (status.errorPosition == -1));
    if (status.error == cExpressionStatus::None) {
        cExpressionStatus again;
        const float second = parseExpressionText(again, replaced.c_str());
        FUZZ_CHECK(again.error == cExpressionStatus::None);
        FUZZ_CHECK(std::memcmp(&second, &value, sizeof value) == 0);
    }

    cExpressionStatus full;
    evaluateExpressionTruncated(full, text, random);
    FUZZ_CHECK(full.errorAt == nullptr);
    return 0;
}
