// The text parsers of the base helpers: numbers, pieces, braces, rich text
// made plain, name prefixes and suffixes, the settings' version text. Texts,
// not files: checked are what each promises of its result.
#include <string>
#include <vector>

#include "base/game_options.h"
#include "base/text_helpers.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char delimiter = size > 0 ? text[0] : ',';

    stringToInt(text);
    stringToFloat(text);
    settingsVersionNumber(text);

    // The pieces and their delimiters give the text back (a last empty piece
    // is not kept).
    std::vector<std::string> pieces{"kept"};
    splitString(text, pieces, delimiter);
    if (text.empty()) {
        FUZZ_CHECK(pieces.size() == 1 && pieces[0] == "kept");
    } else {
        std::string joined;
        for (size_t i = 0; i < pieces.size(); ++i)
            joined += (i ? std::string(1, delimiter) : std::string()) + pieces[i];
        if (text.back() == delimiter)
            joined += delimiter;
        FUZZ_CHECK(joined == text);
    }

    size_t after = 0;
    const std::string inside = textBetweenBraces(text, size / 2, &after);
    FUZZ_CHECK(inside.find('}') == std::string::npos);
    FUZZ_CHECK(after <= size);

    const std::string plain = plainTextFromRichText(text);
    FUZZ_CHECK(plain.find_first_of("\xA3@|") == std::string::npos);

    FUZZ_CHECK(stripParenthesisSuffix(text, true).size() <= size);
    FUZZ_CHECK(stripBracketPrefix(text).size() <= size);
    FUZZ_CHECK(stripFeatPrefix(text, true).size() <= size + 1);
    FUZZ_CHECK(toLowerCopy(text).size() == size && toUpperCopy(text).size() == size);
    FUZZ_CHECK(removeSpaces(text).find(' ') == std::string::npos);

    // Replacing a piece of the text by another.
    if (size >= 4) {
        const std::string needle = text.substr(1, 1 + (data[1] & 1));
        const std::string replacement = text.substr(2, data[2] & 3);
        replaceInString(text, needle, replacement, (data[3] & 1) != 0);
    }
    return 0;
}
