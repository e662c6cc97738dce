// Rich text: the markup every text box shows, and the tokenizer that turns a
// marked-up byte string into words.
//
// Markup (bytes, Latin-1):
//  - "\xA3...\xA3" is a colour run; "|name" before the closing mark picks a
//    colour by name (else the highlight colour);
//  - "@...@" is a picture when its name ends in ".png"/".jpg" (or names a
//    sheet cell, "x.png/3_4"), with "|OUTGLOW" for a dark glow or "|KEYWORD"
//    for a help link; else a numbered link with "|number"; else a help
//    keyword ("@HP@" as written) or, failing that, a spell name;
//  - spaces, underscores (shown as spaces) and line ends separate words.
// Markup errors never fail: unclosed or interleaved marks show as written.
//
// The tokenizer needs no display: lookups go through cRichTextServices and
// measuring happens later, in the line breaking (rich_text_layout.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include "platform/byte_text.h"

class cSpell;
struct cHelpPage;
namespace sf {
class RenderTarget;
}

namespace cp {

class cpContext;

constexpr char PoundSign = '\xA3';

// One laid-out word, gap, line end or inline picture.
class cRichTextWord {
public:
    cRichTextWord() = default;
    cRichTextWord(sf::RenderTarget* target, cpContext* context) : context(context), renderTarget(target) {}

    // Font, size, style and colour of the box's label.
    void setStyleFrom(const ByteText& label);
    void setText(const std::string& t);
    bool isBlank() const { return text.empty() || text == " "; }
    // Stores the colour; with byName and an index inside names, a known
    // name at that index picks the colour instead.
    void setColour(const sf::Color& c, bool byName, int32_t index, const std::vector<std::string>* names);
    bool isLink() const { return helpLink || numberedLink || spellLink; }

    float x = 0;
    float y = 0;
    float height = 0;
    float width = 0;
    int32_t lineSpan = 0;
    int32_t line = 0;
    int32_t linkOrdinal = 0;
    cpContext* context = nullptr;
    sf::RenderTarget* renderTarget = nullptr;
    ByteText drawable;
    sf::Color colour = sf::Color::Black;
    int32_t page = 0;
    std::string text;
    bool textVisible = false;
    bool helpLink = false;
    bool numberedLink = false;
    bool picture = false;
    bool pictureVisible = false;
    sf::Sprite sprite;
    int32_t fullLeft = 0, fullTop = 0, fullRight = 0, fullBottom = 0;
    int32_t sourceIndex = 0;
    bool highlighted = false;
    bool outerGlow = false;
    bool spellLink = false;
    std::string spellName;
    const cSpell* spell = nullptr;
};

// The colour of a colour run by its (case-insensitive) name; unknown or
// empty names give the highlight colour.
sf::Color colourByName(const std::string& name, const sf::Color& highlight);
// The colour of a named link colour ("Dark Blue", exact case); false when unknown.
bool namedLinkColour(const std::string& name, sf::Color& out);

// The dark glow drawn behind a picture marked "|OUTGLOW", by the picture's
// width: the glow picture, its scale and its offset up and left of the
// picture. False for widths that get no glow.
struct cRichTextGlow {
    std::string picture;
    float scale = 1;
    float offset = 0;
};
bool glowForPictureWidth(int32_t width, cRichTextGlow& out);

// What links and pictures are looked up in.
class cRichTextServices {
public:
    virtual ~cRichTextServices() = default;
    // Page of a keyword written with both "@" ("@HP@"); 0 when unknown.
    virtual int32_t findHelpKeyword(const std::string& key) const = 0;
    // The spell of that name in the base list, then the current module's.
    virtual const cSpell* findSpell(const std::string& name) const = 0;
    virtual std::string spellDescription(const std::string& name) const = 0;
    virtual cHelpPage helpEntry(int32_t page) const = 0;
    virtual std::string helpPageTitle(int32_t page) const = 0;
    virtual sf::Sprite getSprite(const std::string& name) const = 0;
};

// How the tokenizer styles the words.
struct cRichTextStyle {
    bool editable = false;
    sf::Color linkColour = sf::Color(60, 60, 190);
    sf::Color highlightColour = sf::Color(10, 140, 10);
    bool namedLinkColours = false;
    const std::vector<std::string>* colourNames = nullptr;
    const ByteText* label = nullptr;  // style copied into every word (may be null)
    sf::RenderTarget* renderTarget = nullptr;
    cpContext* context = nullptr;
};

// Appends the words of text to out, in text order.
void tokenizeRichText(const std::string& text, const cRichTextStyle& style, const cRichTextServices& services,
                      std::vector<cRichTextWord>& out);

}  // namespace cp
