#include "ui/rich_text_layout.h"

#include <cctype>
#include <cmath>

namespace cp {

float cByteTextMeasure::width(const std::string& text) const
{
    probe.setString(text);
    return probe.localRect().width;
}

namespace {

std::string trimRight(const std::string& t)
{
    size_t end = t.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(t[end - 1]))) --end;
    return t.substr(0, end);
}

bool isGap(const cRichTextWord& w) { return w.text == " "; }

bool isTrailingPunctuation(const std::string& t)
{
    static const char* const marks[] = {",", ".", ":", ";", ")", ").", "]", "]."};
    for (const char* m : marks)
        if (t == m) return true;
    return false;
}

class LineBreaker {
public:
    LineBreaker(std::vector<cRichTextWord>& words, float avail, float lineHeight, bool editable,
                const cRichTextMeasure& measure)
        : words(words), avail(avail), lineHeight(lineHeight), editable(editable), measure(measure)
    {
    }

    cRichTextLines run();

private:
    float fitWidth(const std::string& t) const { return measure.width(trimRight(t)); }
    std::string glueGroup(size_t i) const;
    void placeLine(size_t last);
    void closeLine(size_t next)
    {
        ++lineCount;
        lineText.clear();
        lineWords = 0;
        lineFirst = next;
    }
    void placePicture(size_t i);

    std::vector<cRichTextWord>& words;
    float avail;
    float lineHeight;
    bool editable;
    const cRichTextMeasure& measure;
    std::string lineText;
    size_t lineFirst = 0;
    int32_t lineWords = 0;
    int32_t lineCount = 0;
    bool wrapped = false;
};

// The word together with the words that must not be split from it.
std::string LineBreaker::glueGroup(size_t i) const
{
    const std::string& t = words[i].text;
    const size_t last = words.size() - 1;
    if (i >= last) return t;
    std::string group = t;
    const bool opens = t.find('(') != std::string::npos;
    if (!opens && !isGap(words[i])) {
        const std::string& next = words[i + 1].text;
        const unsigned char c0 = next.empty() ? 0 : static_cast<unsigned char>(next[0]);
        if (!(std::isalpha(c0) || c0 == '*' || c0 == '.')) return t;
        for (size_t j = i + 1; j < last; ++j) {
            group += words[j].text;
            if (isGap(words[j])) break;
        }
        return group;
    }
    if (opens && t.find(')') == std::string::npos) {
        for (size_t j = i + 1; j < last; ++j) {
            group += words[j].text;
            if (words[j].text.find(')') != std::string::npos || isGap(words[j])) break;
        }
    }
    return group;
}

void LineBreaker::placeLine(size_t last)
{
    float x = 0;
    for (size_t k = lineFirst; k <= last && k < words.size(); ++k) {
        cRichTextWord& w = words[k];
        if (w.picture) continue;
        w.x = x;
        w.y = static_cast<float>(lineCount) * lineHeight;
        w.line = lineCount;
        x += measure.width(w.text);
    }
}

void LineBreaker::placePicture(size_t i)
{
    // Words waiting on the line go first.
    if (lineWords > 0) {
        placeLine(i - 1);
        closeLine(i);
    }
    cRichTextWord& w = words[i];
    const sf::FloatRect r = w.sprite.getGlobalBounds();
    w.width = r.width;
    w.height = r.height;
    w.lineSpan = static_cast<int32_t>(std::ceil(w.height / lineHeight));
    if (w.lineSpan < 1) w.lineSpan = 1;
    const cRichTextWord* prev = i > 0 ? &words[i - 1] : nullptr;
    if (prev && prev->picture && prev->height >= w.height && prev->x + prev->width + 2 + w.width <= avail) {
        w.x = prev->x + prev->width + 2;
        w.y = prev->y;
        w.line = lineCount - w.lineSpan;
    } else {
        w.x = 0;
        w.y = static_cast<float>(lineCount) * lineHeight;
        w.line = lineCount;
        lineCount += w.lineSpan;
    }
    lineText.clear();
    lineWords = 0;
    lineFirst = i + 1;
}

cRichTextLines LineBreaker::run()
{
    size_t i = 0;
    while (i < words.size()) {
        if (words[i].picture) {
            placePicture(i);
            ++i;
            continue;
        }
        const bool first = lineWords == 0;
        cRichTextWord& w = words[i];

        if (first && w.text.size() > 1 && fitWidth(w.text) > avail) {
            // Hyphenate a word that is wider than a line on its own.
            const std::string hyphen = editable ? "" : "-";
            std::string prefix;
            size_t cut = 0;
            for (size_t k = 0; k < w.text.size(); ++k) {
                if (!prefix.empty() && measure.width(prefix + w.text[k] + hyphen) >= avail) {
                    cut = k;
                    break;
                }
                prefix += w.text[k];
            }
            if (cut > 0) {
                cRichTextWord rest = w;
                rest.setText(w.text.substr(cut));
                rest.sourceIndex = w.sourceIndex + static_cast<int32_t>(cut);
                w.setText(prefix + hyphen);
                w.x = 0;
                w.y = static_cast<float>(lineCount) * lineHeight;
                w.line = lineCount;
                words.insert(words.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
                wrapped = true;
                closeLine(i + 1);
                ++i;
                continue;
            }
        }

        if (!first) {
            bool close = fitWidth(lineText + glueGroup(i)) > avail;
            if (!close && i + 1 < words.size() && isTrailingPunctuation(words[i + 1].text))
                close = fitWidth(lineText + w.text + words[i + 1].text) > avail;
            if (close) {
                placeLine(i - 1);
                wrapped = true;
                if (isGap(w) && !editable) {
                    words.erase(words.begin() + static_cast<std::ptrdiff_t>(i));
                    closeLine(i);
                } else {
                    closeLine(i);
                }
                continue;
            }
        }

        lineText += w.text;
        ++lineWords;
        if (lineText.find('\n') != std::string::npos || i + 1 == words.size()) {
            placeLine(i);
            closeLine(i + 1);
        }
        ++i;
    }
    return cRichTextLines{lineCount, wrapped};
}

}  // namespace

cRichTextLines breakRichTextLines(std::vector<cRichTextWord>& words, float availableWidth, float lineHeight,
                                  bool editable, const cRichTextMeasure& measure)
{
    return LineBreaker(words, availableWidth, lineHeight, editable, measure).run();
}

}  // namespace cp
