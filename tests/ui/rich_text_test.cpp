// Rich-text tokenizer and line breaking, without a display: lookups come from
// a small fake and every character measures 10 pixels.
#include <gtest/gtest.h>

#include <map>

#include "rules/spell.h"
#include "rules/spell_list.h"
#include "ui/help_database.h"
#include "ui/rich_text.h"
#include "ui/rich_text_layout.h"
#include "rules/rich_text_spells.h"

using namespace cp;

namespace {

class FakeServices : public cRichTextServices {
public:
    std::map<std::string, int32_t> keywords{{"@HP@", 21030}, {"@SAVING_THROW@", 21140}, {"@MAIN_INDEX@", 10000}};
    cSpell magicMissile;
    FakeServices() { magicMissile.setName("Magic Missile"); }
    int32_t findHelpKeyword(const std::string& key) const override
    {
        auto it = keywords.find(key);
        return it == keywords.end() ? 0 : it->second;
    }
    const cSpell* findSpell(const std::string& name) const override
    {
        return name == "Magic Missile" ? &magicMissile : nullptr;
    }
    std::string spellDescription(const std::string&) const override { return ""; }
    cHelpPage helpEntry(int32_t) const override { return cHelpPage(); }
    std::string helpPageTitle(int32_t) const override { return ""; }
    sf::Sprite getSprite(const std::string&) const override { return sf::Sprite(); }
};

class TenPixels : public cRichTextMeasure {
public:
    float width(const std::string& t) const override
    {
        float w = 0;
        for (char c : t)
            if (c != '\n') w += 10;
        return w;
    }
};

std::vector<cRichTextWord> tokens(const std::string& text, bool editable = false,
                                  const std::vector<std::string>* names = nullptr)
{
    static FakeServices services;
    cRichTextStyle style;
    style.editable = editable;
    style.colourNames = names;
    style.namedLinkColours = names != nullptr;
    std::vector<cRichTextWord> out;
    tokenizeRichText(text, style, services, out);
    return out;
}

std::vector<std::string> texts(const std::vector<cRichTextWord>& words)
{
    std::vector<std::string> out;
    for (const auto& w : words) out.push_back(w.text);
    return out;
}

using Texts = std::vector<std::string>;

}  // namespace

TEST(RichTextTokenizer, ColourRunsTakeTheirNamedColourOrTheHighlight)
{
    auto w = tokens("\xA3Game Successfully Loaded|dark blue\xA3");
    EXPECT_EQ((Texts{"Game", " ", "Successfully", " ", "Loaded", ""}), texts(w));
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(w[i].highlighted) << i;
        EXPECT_EQ(sf::Color(0, 0, 127), w[i].colour) << i;
    }
    EXPECT_EQ(0, w[0].sourceIndex);  // the opening mark
    EXPECT_EQ(5, w[1].sourceIndex);  // the gap's own index
    EXPECT_EQ(6, w[2].sourceIndex);  // its own first character

    auto plainRun = tokens("a \xA3hot\xA3 b");
    EXPECT_EQ(sf::Color(10, 140, 10), plainRun[2].colour);
    EXPECT_TRUE(plainRun[2].highlighted);
    EXPECT_FALSE(plainRun[0].highlighted);

    // Unknown names fall back to the highlight colour; names ignore case.
    EXPECT_EQ(sf::Color(10, 140, 10), colourByName("mauve", sf::Color(10, 140, 10)));
    EXPECT_EQ(sf::Color(127, 255, 224), colourByName("Blue White", sf::Color::Black));

    // Two pound signs with nothing between show as written.
    EXPECT_EQ((Texts{"x", " ", "\xA3\xA3", " ", "y"}), texts(tokens("x \xA3\xA3 y")));
}

TEST(RichTextTokenizer, LinksFindKeywordsSpellsAndNumbers)
{
    auto help = tokens("@HP@");
    ASSERT_GE(help.size(), 1u);
    EXPECT_EQ("HP", help[0].text);  // rules abbreviations stay
    EXPECT_TRUE(help[0].helpLink);
    EXPECT_EQ(21030, help[0].page);
    EXPECT_EQ(1, help[0].linkOrdinal);
    EXPECT_EQ(sf::Color(60, 60, 190), help[0].colour);

    auto kw = tokens("\xA3" "12\xA3 @SAVING_THROW@ @12|3@. ");
    // "Saving" gap "Throw" all belong to the second mark; "12" is numbered link 3.
    auto t = texts(kw);
    ASSERT_EQ((Texts{"12", " ", "Saving", " ", "Throw", " ", "12", ".", " ", ""}), t);
    EXPECT_TRUE(kw[2].helpLink && kw[3].helpLink && kw[4].helpLink);
    EXPECT_EQ(21140, kw[3].page);
    EXPECT_EQ(1, kw[2].linkOrdinal);
    EXPECT_TRUE(kw[6].numberedLink);
    EXPECT_EQ(3, kw[6].page);
    EXPECT_EQ(2, kw[6].linkOrdinal);
    EXPECT_FALSE(kw[7].isLink());

    auto spell = tokens("@Magic Missile@");
    ASSERT_GE(spell.size(), 3u);
    EXPECT_EQ((Texts{"Magic", " ", "Missile", ""}), texts(spell));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(spell[i].spellLink) << i;
        EXPECT_EQ("Magic Missile", spell[i].spellName);
        EXPECT_NE(nullptr, spell[i].spell);
    }
    EXPECT_TRUE(spell[1].helpLink);  // the gap also reads as a help link to page 0
    EXPECT_EQ(0, spell[1].page);

    auto unknown = tokens("@NOWHERE@");
    EXPECT_TRUE(unknown[0].helpLink);
    EXPECT_EQ(0, unknown[0].page);

    EXPECT_EQ("@@", tokens("@@")[0].text);
}

TEST(RichTextTokenizer, NamedLinkColoursPickByLinkNumber)
{
    const std::vector<std::string> names{"Dark Red", "nonsense"};
    auto w = tokens("@Yes|0@ @No|1@ @Maybe|7@", false, &names);
    EXPECT_EQ(sf::Color(127, 0, 0), w[0].colour);
    EXPECT_EQ(sf::Color(60, 60, 190), w[2].colour);  // unknown name keeps the link colour
    EXPECT_EQ(sf::Color(60, 60, 190), w[4].colour);  // number outside the list
}

TEST(RichTextTokenizer, PicturesByExtensionOrSheetCell)
{
    struct Case {
        const char* text;
        bool picture;
    } cases[] = {
        {"@Graphics/Icons/Sword.png@", true},
        {"@Graphics/Icons/Sword.PNG@", true},
        {"@Graphics/Back.jpg@", true},
        {"@Graphics/Icons1.png/3_3@", true},
        {"@Graphics/Icons1.png/12_3@", false},
        {"@png@", false},
    };
    for (const Case& c : cases) {
        auto w = tokens(c.text);
        ASSERT_FALSE(w.empty()) << c.text;
        EXPECT_EQ(c.picture, w[0].picture) << c.text;
    }
    auto glow = tokens("@Graphics/A.png|OUTGLOW@");
    EXPECT_TRUE(glow[0].outerGlow);
    EXPECT_FALSE(glow[0].helpLink);
    EXPECT_EQ("Graphics/A.png", glow[0].text);
    EXPECT_EQ(1, glow[0].sourceIndex);
    auto linked = tokens("@Graphics/A.png|HP@");
    EXPECT_TRUE(linked[0].helpLink);
    EXPECT_EQ(21030, linked[0].page);
    auto unknown = tokens("@Graphics/A.png|NOPE@");
    EXPECT_TRUE(unknown[0].helpLink);
    EXPECT_EQ(0, unknown[0].page);
}

TEST(RichTextTokenizer, SeparatorsAndBrokenMarkup)
{
    EXPECT_EQ((Texts{"two", " ", "words"}), texts(tokens("two_words")));
    EXPECT_EQ((Texts{"a", "\n", "\n", "b"}), texts(tokens("a\n\nb")));
    EXPECT_TRUE(tokens("").empty());
    // An unclosed run shows as written up to the end.
    EXPECT_EQ((Texts{"say", " ", "\xA3open end"}), texts(tokens("say \xA3open end")));
    // Marks do not nest: the open part closes as a plain word.
    EXPECT_EQ((Texts{"\xA3" "a", "@b", "\xA3"}), texts(tokens("\xA3" "a@b\xA3")));
    // A line end inside an open mark ends it as plain text.
    auto nl = tokens("@ab\ncd");
    EXPECT_EQ((Texts{"@ab", "\n", "cd"}), texts(nl));
}

TEST(RichTextTokenizer, EditableKeepsMarksVisibleWithoutLinkData)
{
    auto w = tokens("x \xA3hot stuff|red\xA3 @HP@ a_b", true);
    EXPECT_EQ((Texts{"x", " ", "\xA3hot", " ", "stuff|red\xA3", " ", "@HP@", " ", "a", "_", "b", ""}), texts(w));
    EXPECT_EQ(sf::Color(255, 0, 0), w[2].colour);
    EXPECT_FALSE(w[6].helpLink);
    EXPECT_EQ(0, w[6].page);
    EXPECT_EQ(sf::Color(60, 60, 190), w[6].colour);
    EXPECT_EQ(7, w[4].sourceIndex);
}

namespace {
struct Laid {
    std::vector<cRichTextWord> words;
    cRichTextLines lines;
};
Laid layout(const std::string& text, float width, bool editable = false)
{
    Laid l;
    l.words = tokens(text, editable);
    l.lines = breakRichTextLines(l.words, width, 17, editable, TenPixels());
    return l;
}
// Each line's text, words joined.
std::vector<std::string> lineTexts(const Laid& l)
{
    std::vector<std::string> out(static_cast<size_t>(l.lines.lineCount));
    for (const auto& w : l.words)
        if (!w.picture && w.line < l.lines.lineCount) out[static_cast<size_t>(w.line)] += w.text;
    return out;
}
}  // namespace

TEST(RichTextLayout, WrapsAtTheWidthAndPlacesWords)
{
    auto l = layout("aaa bbb ccc", 75);
    EXPECT_EQ(2, l.lines.lineCount);
    EXPECT_TRUE(l.lines.wrapped);
    EXPECT_EQ((Texts{"aaa bbb ", "ccc"}), lineTexts(l));
    EXPECT_EQ(40.f, l.words[2].x);
    EXPECT_EQ(17.f, l.words.back().y);

    // Line ends do not count as wrapping.
    auto n = layout("one\ntwo", 500);
    EXPECT_EQ(2, n.lines.lineCount);
    EXPECT_FALSE(n.lines.wrapped);

    auto empty = layout("", 100);
    EXPECT_EQ(0, empty.lines.lineCount);
    EXPECT_TRUE(empty.words.empty());
}

TEST(RichTextLayout, UnderscoresBreakLikeSpaces)
{
    auto l = layout("alpha_beta", 70);
    EXPECT_EQ((Texts{"alpha ", "beta"}), lineTexts(l));
}

TEST(RichTextLayout, HyphenatesWordsWiderThanTheBox)
{
    auto l = layout("abcdefghij", 50);
    // "abc" + "d" + "-" reaches 50: the split comes before the "d".
    EXPECT_EQ((Texts{"abc-", "def-", "ghij"}), lineTexts(l));
    EXPECT_EQ(3, l.words[1].sourceIndex);
    EXPECT_EQ(6, l.words[2].sourceIndex);
    // Editable boxes split without the hyphen.
    auto e = layout("abcdefghij", 50, true);
    EXPECT_EQ("abcd", e.words[0].text);  // "abcd" + "e" = 50
}

TEST(RichTextLayout, PunctuationAndGluedWordsStayTogether)
{
    // "word." would leave the period alone on the next line: the word goes too.
    auto p = layout("aaaa bbbb.", 90);
    EXPECT_EQ((Texts{"aaaa ", "bbbb."}), lineTexts(p));
    // A word followed without a space by a colour run is measured with it.
    auto g = layout("aaaa bb\xA3" "cc\xA3", 75);
    EXPECT_EQ((Texts{"aaaa ", "bbcc"}), lineTexts(g));
    // A parenthesis opened in one word and closed in a later word.
    auto q = layout("aaaa (bb\xA3" "c)\xA3", 90);
    EXPECT_EQ((Texts{"aaaa ", "(bbc)"}), lineTexts(q));
}

TEST(HelpDatabase, FirstRegistrationWinsAndZeroFindsNothing)
{
    cHelpDatabase db;
    db.addPage(5000, 10000, "Modifier List", "x");
    db.addPage(10000, 10000, "Main Index", "index");
    db.addPage(32418, 30800, "First", "a");
    db.addPage(32418, 30800, "Second", "b");
    db.buildPageIndex();
    db.addHelpKeyword("@TURN_RESISTANCE@", 38590);
    db.addHelpKeyword("@TURN_RESISTANCE@", 38584);
    db.addHelpKeyword("@MAIN_INDEX@", 10000);
    db.buildKeywordMap();
    EXPECT_EQ("First", db.getPageTitle(32418));
    EXPECT_EQ(4u, db.getPages().size());
    EXPECT_EQ(38590, db.getKeywordPage("@TURN_RESISTANCE@"));
    EXPECT_EQ(0, db.getKeywordPage("MAIN_INDEX"));
    EXPECT_EQ(0, db.getKeywordPage(""));
    EXPECT_EQ(0, db.getPage(0).id);
    EXPECT_EQ(0, db.getPageIndex(777));
    EXPECT_EQ(10000, db.getPageParent(10000));
    EXPECT_EQ(0, findHelpKeyword(nullptr, "@MAIN_INDEX@"));
}

TEST(RichTextGlow, ChosenByPictureWidth)
{
    struct Case {
        int32_t width;
        bool glows;
        const char* picture;
        float offset;
        float scale;
    } cases[] = {
        {32, true, "Graphics/Glows/Glow64x64Filled.png", 32, 1.5f},
        {64, true, "Graphics/Glows/Glow64x64Filled.png", 64, 1},
        {128, true, "Graphics/Glows/Glow128x128Filled.png", 64, 1},
        {192, true, "Graphics/Glows/Glow192x192Filled.png", 64, 1},
        {256, true, "Graphics/Glows/Glow256x256Filled.png", 64, 1},
        {48, false, "", 0, 1},
    };
    for (const Case& c : cases) {
        cRichTextGlow g;
        EXPECT_EQ(c.glows, glowForPictureWidth(c.width, g)) << c.width;
        EXPECT_EQ(c.picture, g.picture) << c.width;
        EXPECT_EQ(c.offset, g.offset) << c.width;
        EXPECT_EQ(c.scale, g.scale) << c.width;
    }
    // 96 pixels wide, centred on the 32-pixel picture.
    EXPECT_EQ(32.f, (64 * 1.5f - 32) / 2);
}

