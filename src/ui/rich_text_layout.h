// Line breaking of rich-text words at a width: places every word (x, y and
// line), hyphenates words wider than a line, keeps glued words and trailing
// punctuation with the word before them, and stacks inline pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/rich_text.h"

namespace cp {

// Width of a text as drawn in the box's style (trailing blanks included).
class cRichTextMeasure {
public:
    virtual ~cRichTextMeasure() = default;
    virtual float width(const std::string& text) const = 0;
};

// Measures through a copy of a label's font, size and style.
class cByteTextMeasure : public cRichTextMeasure {
public:
    explicit cByteTextMeasure(const ByteText& style) : probe(style) {}
    float width(const std::string& text) const override;

private:
    mutable ByteText probe;
};

struct cRichTextLines {
    int32_t lineCount = 0;
    bool wrapped = false;  // some line was broken automatically
};

// Breaks the words into lines of at most availableWidth pixels.
cRichTextLines breakRichTextLines(std::vector<cRichTextWord>& words, float availableWidth, float lineHeight,
                                  bool editable, const cRichTextMeasure& measure);

}  // namespace cp
