#include "ui/rich_text.h"

#include <cctype>

#include "base/enum_names.h"
#include "base/text_helpers.h"

namespace cp {

void cRichTextWord::setStyleFrom(const ByteText& label) { drawable = label; }

void cRichTextWord::setText(const std::string& t)
{
    text = t;
    drawable.setString(t);
}

namespace {

struct NamedColour {
    const char* name;
    uint8_t r, g, b;
};

const NamedColour RunColours[] = {
    {"blue white", 127, 255, 224}, {"white", 255, 255, 255},  {"light brown", 203, 127, 127},
    {"brown", 114, 52, 6},         {"red", 255, 0, 0},        {"dark red", 127, 0, 0},
    {"orange", 255, 127, 0},       {"yellow", 255, 255, 0},   {"dark orange", 230, 100, 0},
    {"green", 0, 255, 0},          {"dark green", 0, 127, 0}, {"teal", 20, 220, 220},
    {"light blue", 66, 171, 252},  {"blue", 0, 0, 255},       {"dark blue", 0, 0, 127},
    {"purple", 255, 0, 255},       {"black", 0, 0, 0},
};

const NamedColour LinkColours[] = {
    {"Blue", 60, 60, 190},    {"Dark Blue", 0, 0, 127}, {"Green", 60, 190, 60},
    {"Dark Green", 0, 127, 0}, {"Purple", 150, 0, 227}, {"Brown", 114, 52, 6},
    {"Black", 0, 0, 0},       {"Dark Orange", 230, 100, 0}, {"Dark Red", 127, 0, 0},
};

}  // namespace

sf::Color colourByName(const std::string& name, const sf::Color& highlight)
{
    const std::string lower = toLowerCopy(name);
    for (const NamedColour& c : RunColours)
        if (lower == c.name) return sf::Color(c.r, c.g, c.b, 255);
    return highlight;
}

bool namedLinkColour(const std::string& name, sf::Color& out)
{
    for (const NamedColour& c : LinkColours)
        if (name == c.name) {
            out = sf::Color(c.r, c.g, c.b, 255);
            return true;
        }
    return false;
}

bool glowForPictureWidth(int32_t width, cRichTextGlow& out)
{
    out = cRichTextGlow();
    switch (width) {
    case 32:
        // The 64-pixel glow stretched to 96 pixels, centred on the picture.
        out.picture = "Graphics/Glows/Glow64x64Filled.png";
        out.scale = 96.f / 64.f;
        out.offset = 32;
        return true;
    case 64:
        out.picture = "Graphics/Glows/Glow64x64Filled.png";
        break;
    case 128:
        out.picture = "Graphics/Glows/Glow128x128Filled.png";
        break;
    case 192:
        out.picture = "Graphics/Glows/Glow192x192Filled.png";
        break;
    case 256:
        out.picture = "Graphics/Glows/Glow256x256Filled.png";
        break;
    default:
        return false;
    }
    out.offset = 64;
    return true;
}

void cRichTextWord::setColour(const sf::Color& c, bool byName, int32_t index, const std::vector<std::string>* names)
{
    sf::Color chosen = c;
    if (byName && names && index >= 0 && static_cast<size_t>(index) < names->size()) {
        sf::Color named;
        if (namedLinkColour((*names)[static_cast<size_t>(index)], named)) chosen = named;
    }
    colour = chosen;
    drawable.setColor(chosen);
}

namespace {

bool endsWithPictureExtension(const std::string& name)
{
    if (name.size() <= 4) return false;
    const std::string ext = toLowerCopy(name.substr(name.size() - 4));
    return ext == ".png" || ext == ".jpg";
}

// A piece of a mark's shown part, and whether a gap follows it.
struct Piece {
    std::string text;
    int32_t source = 0;
    bool gapAfter = false;
    int32_t gapSource = 0;
    char gapChar = ' ';
};

// Cuts the characters [from, to) of s at spaces and underscores (and, when
// cutAtBar, stops at the first "|").
std::vector<Piece> cutPieces(const std::string& s, size_t from, size_t to, bool cutAtBar)
{
    std::vector<Piece> out;
    Piece cur;
    cur.source = static_cast<int32_t>(from);
    for (size_t k = from; k < to; ++k) {
        const char ch = s[k];
        if (cutAtBar && ch == '|') break;
        if (ch == ' ' || ch == '_') {
            cur.gapAfter = true;
            cur.gapSource = static_cast<int32_t>(k);
            cur.gapChar = ch;
            out.push_back(cur);
            cur = Piece();
            cur.source = static_cast<int32_t>(k + 1);
            continue;
        }
        cur.text += ch;
    }
    if (!cur.text.empty()) out.push_back(cur);
    return out;
}

class Tokenizer {
public:
    Tokenizer(const std::string& text, const cRichTextStyle& style, const cRichTextServices& services,
              std::vector<cRichTextWord>& out)
        : s(text), style(style), services(services), out(out)
    {
        s.push_back('\0');
    }

    void run();

private:
    cRichTextWord fresh() const
    {
        cRichTextWord w(style.renderTarget, style.context);
        if (style.label) w.setStyleFrom(*style.label);
        return w;
    }
    void plain(const std::string& t, size_t source)
    {
        cRichTextWord w = fresh();
        w.setText(t);
        w.sourceIndex = static_cast<int32_t>(source);
        out.push_back(w);
    }
    void pending(size_t i)
    {
        if (start < i) plain(s.substr(start, i - start), start);
    }
    void closeRun(size_t i);
    void closeMark(size_t i);

    std::string s;
    const cRichTextStyle& style;
    const cRichTextServices& services;
    std::vector<cRichTextWord>& out;
    size_t start = 0;
    int32_t marks = 0;
    bool inRun = false;
    bool inLink = false;
};

void Tokenizer::closeRun(size_t i)
{
    const size_t open = start;
    if (i == open + 1) {
        plain(std::string(2, PoundSign), open);
        return;
    }
    const std::string content = s.substr(open + 1, i - open - 1);
    const size_t bar = content.find('|');
    const std::string name = bar == std::string::npos ? std::string() : content.substr(bar + 1);
    const sf::Color colour = colourByName(name, style.highlightColour);

    std::vector<Piece> pieces = style.editable ? cutPieces(s, open, i + 1, false) : cutPieces(s, open + 1, i, true);
    if (!style.editable && !pieces.empty()) pieces.front().source = static_cast<int32_t>(open);
    for (const Piece& p : pieces) {
        if (!p.text.empty()) {
            cRichTextWord w = fresh();
            w.setText(p.text);
            w.sourceIndex = p.source;
            w.highlighted = true;
            w.setColour(colour, false, 0, nullptr);
            out.push_back(w);
        }
        if (p.gapAfter) {
            cRichTextWord g = fresh();
            g.setText(style.editable ? std::string(1, p.gapChar) : std::string(" "));
            g.sourceIndex = p.gapSource;
            g.highlighted = true;
            g.setColour(colour, false, 0, nullptr);
            out.push_back(g);
        }
    }
}

void Tokenizer::closeMark(size_t i)
{
    const size_t open = start;
    ++marks;
    if (i == open + 1) {
        plain("@@", open);
        return;
    }
    const std::string whole = s.substr(open, i - open + 1);
    const std::string content = s.substr(open + 1, i - open - 1);
    const size_t bar = content.find('|');
    const bool hasArg = bar != std::string::npos;
    const std::string name = hasArg ? content.substr(0, bar) : content;
    const std::string arg = hasArg ? content.substr(bar + 1) : std::string();

    bool isPicture = endsWithPictureExtension(name);
    if (!isPicture && whole.size() > 9) {
        const std::string cell = whole.substr(whole.size() - 9, 5);
        isPicture = cell == ".png/" || cell == ".jpg/";
    }
    if (isPicture) {
        cRichTextWord w = fresh();
        w.picture = true;
        w.setText(name);
        w.sprite = services.getSprite(name);
        const sf::IntRect r = w.sprite.getTextureRect();
        w.fullLeft = r.left;
        w.fullTop = r.top;
        w.fullRight = r.left + r.width;
        w.fullBottom = r.top + r.height;
        w.sourceIndex = static_cast<int32_t>(open + 1);
        if (hasArg && !style.editable) {
            if (arg == "OUTGLOW") {
                w.outerGlow = true;
            } else {
                w.helpLink = true;
                w.page = services.findHelpKeyword("@" + arg + "@");
            }
        }
        out.push_back(w);
        return;
    }

    enum { Numbered, Help, Spell } kind = Help;
    int32_t number = 0;
    int32_t page = 0;
    const cSpell* spell = nullptr;
    if (hasArg) {
        kind = Numbered;
        number = stringToInt(arg);
    } else {
        page = services.findHelpKeyword(whole);
        if (page == 0) {
            spell = services.findSpell(content);
            if (spell) kind = Spell;
        }
    }

    std::vector<Piece> pieces = style.editable ? cutPieces(s, open, i + 1, false) : cutPieces(s, open + 1, i, true);
    if (!style.editable && !pieces.empty()) pieces.front().source = static_cast<int32_t>(open);
    auto dress = [&](cRichTextWord& w) {
        w.setColour(style.linkColour, style.namedLinkColours, kind == Numbered ? number : 0, style.colourNames);
        if (style.editable) return;
        w.linkOrdinal = marks;
        if (kind == Numbered) {
            w.numberedLink = true;
            w.page = number;
        } else if (kind == Help) {
            w.helpLink = true;
            w.page = page;
        } else {
            w.spellLink = true;
            w.spellName = content;
            w.spell = spell;
        }
    };
    for (const Piece& p : pieces) {
        if (!p.text.empty()) {
            cRichTextWord w = fresh();
            const bool asWritten = style.editable || kind == Numbered;
            w.setText(asWritten ? p.text : capitaliseKeepingAbbreviations(p.text, true));
            w.sourceIndex = p.source;
            dress(w);
            out.push_back(w);
        }
        if (p.gapAfter) {
            cRichTextWord g = fresh();
            g.setText(style.editable ? std::string(1, p.gapChar) : std::string(" "));
            g.sourceIndex = p.gapSource;
            dress(g);
            if (kind == Spell && !style.editable) g.helpLink = true;  // page 0
            out.push_back(g);
        }
    }
}

void Tokenizer::run()
{
    const size_t n = s.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = s[i];
        const bool marksOpen = inRun || inLink;
        const bool delimiter =
            c == ' ' || c == '\n' || c == '\0' || c == PoundSign || c == '@' || (c == '_' && !marksOpen);
        if (!delimiter) continue;
        const char first = s[start];

        if ((c == PoundSign && first != PoundSign) || (c == '@' && first != '@')) {
            // A mark opens; whatever was pending (an unclosed mark too) is plain.
            pending(i);
            start = i;
            inRun = c == PoundSign;
            inLink = c == '@';
            continue;
        }
        if (c == PoundSign && start < i) {
            closeRun(i);
            start = i + 1;
            inRun = false;
            continue;
        }
        if (c == '@' && start < i) {
            closeMark(i);
            start = i + 1;
            inLink = false;
            continue;
        }
        if (c == PoundSign || c == '@') {
            // The mark starts right here (start == i).
            inRun = c == PoundSign;
            inLink = c == '@';
            continue;
        }
        if ((c == '_' || (c == ' ' && !marksOpen)) && start < i) {
            pending(i);
            cRichTextWord g = fresh();
            g.setText(style.editable && c == '_' ? "_" : " ");
            g.sourceIndex = static_cast<int32_t>(i);
            out.push_back(g);
            start = i + 1;
            continue;
        }
        if (c == '\n' && start < i) {
            pending(i);
            plain("\n", i);
            start = i + 1;
            inRun = inLink = false;
            continue;
        }
        if (c == '\0' && start < i) {
            pending(i);
            if (style.editable) plain("", i);
            start = i + 1;
            continue;
        }
        if (i == n - 1 || (first != PoundSign && first != '@')) {
            plain(c == '\0' ? std::string() : s.substr(start, i - start + 1), start);
            start = i + 1;
        }
    }
}

}  // namespace

void tokenizeRichText(const std::string& text, const cRichTextStyle& style, const cRichTextServices& services,
                      std::vector<cRichTextWord>& out)
{
    if (text.empty()) return;
    Tokenizer(text, style, services, out).run();
}

}  // namespace cp
