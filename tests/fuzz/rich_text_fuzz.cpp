// Rich text: the tokenizer and the line breaking of every text box.
// A text, not a file: there is no writer to round-trip through. Checked:
// every word points into the text, and breaking the same words again at the
// same width places them the same.
#include <string>
#include <vector>

#include <SFML/Graphics/Sprite.hpp>

#include "fuzz_support.h"
#include "ui/help_database.h"
#include "ui/rich_text.h"
#include "ui/rich_text_layout.h"

namespace {

// Lookups without a program: two keywords, one spell name, no pictures.
class Services : public cp::cRichTextServices {
public:
    int32_t findHelpKeyword(const std::string& key) const override
    {
        return key == "@HP@" ? 21030 : key == "@AC@" ? 42 : 0;
    }
    const cSpell* findSpell(const std::string&) const override { return nullptr; }
    std::string spellDescription(const std::string&) const override { return ""; }
    cHelpPage helpEntry(int32_t) const override { return cHelpPage(); }
    std::string helpPageTitle(int32_t) const override { return ""; }
    sf::Sprite getSprite(const std::string&) const override { return sf::Sprite(); }
};

// Every byte but a line end is 7 pixels wide.
class SevenPixels : public cp::cRichTextMeasure {
public:
    float width(const std::string& text) const override
    {
        float w = 0;
        for (char c : text)
            if (c != '\n')
                w += 7;
        return w;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte: the line width and whether the box is editable.
    const float width = 14.f + static_cast<float>(data[0] & 0x7F) * 4.f;
    const bool editable = (data[0] & 0x80) != 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    static const Services services;
    static const SevenPixels measure;
    static const std::vector<std::string> colourNames{"Dark Blue", "Red"};
    cp::cRichTextStyle style;
    style.editable = editable;
    style.namedLinkColours = true;
    style.colourNames = &colourNames;
    std::vector<cp::cRichTextWord> words;
    cp::tokenizeRichText(text, style, services, words);
    for (const cp::cRichTextWord& w : words)
        FUZZ_CHECK(w.sourceIndex >= 0 && static_cast<size_t>(w.sourceIndex) <= text.size());

    std::vector<cp::cRichTextWord> copy = words;
    const cp::cRichTextLines lines = cp::breakRichTextLines(words, width, 17.f, editable, measure);
    FUZZ_CHECK(lines.lineCount >= 0);
    const cp::cRichTextLines again = cp::breakRichTextLines(copy, width, 17.f, editable, measure);
    FUZZ_CHECK(again.lineCount == lines.lineCount && again.wrapped == lines.wrapped);
    FUZZ_CHECK(copy.size() == words.size());
    for (size_t i = 0; i < words.size(); ++i)
        FUZZ_CHECK(copy[i].line == words[i].line && copy[i].x == words[i].x && copy[i].text == words[i].text);
    return 0;
}
