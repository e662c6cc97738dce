// The rich-text box in a window: layout at the box's width, links clicked
// through injected input, scroll requests, the help browser's history and
// editing with the key tables.
#include <cmath>

#include <SFML/Graphics/RenderWindow.hpp>

#include "rules/spell.h"
#include "ui/help_database.h"
#include "ui/text_box.h"
#include "support/widget_fixture.h"

using namespace cp;

namespace {

std::string manyLines(const std::string& tag, int n)
{
    std::string t;
    for (int i = 0; i < n; ++i) t += tag + " line " + std::to_string(i) + "\n";
    return t;
}

class FakeSpells : public cRichTextSpellSource {
public:
    cSpell fireball;
    FakeSpells() { fireball.setName("Fireball"); }
    const cSpell* findSpell(const std::string& name) const override
    {
        return name == "Fireball" ? &fireball : nullptr;
    }
    std::string spellDescription(const std::string& name) const override
    {
        return name == "Fireball" ? manyLines("Boom", 30) : std::string();
    }
};

class TextBoxTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        pages.addPage(10000, 10000, "Main Index", "Welcome. See @COMBAT@.");
        pages.addPage(5005, 10000, "Search Results", "");
        pages.addPage(2, 10000, "Combat", manyLines("Combat", 40) + "Next: @GRAPPLE@ or @Fireball@");
        pages.addPage(3, 2, "Combat / Grapple", manyLines("Grapple", 40));
        pages.buildPageIndex();
        pages.addHelpKeyword("@COMBAT@", 2);
        pages.addHelpKeyword("@GRAPPLE@", 3);
        pages.addHelpKeyword("@HP@", 10000);
        pages.buildKeywordMap();
        context->setHelpPages(&pages);
        setRichTextSpellSource(&spells);
    }
    void TearDown() override
    {
        setRichTextSpellSource(nullptr);
        WidgetTest::TearDown();
    }

    // Index of the first word with this text, or -1.
    static int find(const cpTextBox& box, const std::string& text)
    {
        for (size_t i = 0; i < box.getWords().size(); ++i)
            if (box.getWords()[i].text == text) return static_cast<int>(i);
        return -1;
    }
    // A point inside a shown word.
    static sf::Vector2i pointOn(const cpTextBox& box, int index)
    {
        const cRichTextWord& w = box.getWord(index);
        const sf::Vector2f p = w.drawable.getPosition();
        return {static_cast<int>(p.x) + 2, static_cast<int>(p.y + 0.25f * 16 + 6)};
    }
    void pressOn(const cpTextBox& box, int index)
    {
        const sf::Vector2i p = pointOn(box, index);
        moveMouse(p.x, p.y);
        frame();
        pressLeft(p.x, p.y);
        frame();
    }
    void release(const cpTextBox& box, int index)
    {
        const sf::Vector2i p = pointOn(box, index);
        releaseLeft(p.x, p.y);
        frame();
    }

    cHelpPages pages;
    FakeSpells spells;
};

}  // namespace

TEST_F(TextBoxTest, ShortTextFitsAndIsCentredLongTextScrolls)
{
    cpTextBox box;
    box.create(context.get(), "", false, false, false, 100, 100, 300, 200, false, true, false, nullptr, "");
    EXPECT_EQ(TypeTextBox, box.getTypeCode());
    // (200 + 1 + 1 - 2) / 17 = 11 lines.
    EXPECT_EQ(11, box.getVisibleLines());
    box.setText("one two three", true);
    EXPECT_EQ(1, box.getLineCount());
    EXPECT_TRUE(box.isAllVisible());
    // The lines are centred by half the spare height: (202 - 187) / 2 = 7.5.
    const cRichTextWord& first = box.getWord(0);
    EXPECT_EQ(std::floor(100 + 7.5f - 4 + 0.5f), first.drawable.getPosition().y);
    EXPECT_EQ(102.f, first.drawable.getPosition().x);

    box.setText(manyLines("x", 30), true);
    EXPECT_EQ(31, box.getLineCount());  // the empty word after the last line end
    EXPECT_FALSE(box.isAllVisible());
    context->setFocus(&box);
    frame();
    tapKey(KeyEnd);
    EXPECT_EQ(20, box.getFirstVisibleLine());
    tapKey(KeyHome);
    EXPECT_EQ(0, box.getFirstVisibleLine());
    keyDown(KeyDown);
    frame();
    EXPECT_EQ(1, box.getFirstVisibleLine());
    keyUp(KeyDown);
    frame();

    // Wrapping happens at the box width less the scroll bar margin.
    box.setText(std::string(60, 'w'), true);
    EXPECT_GT(box.getLineCount(), 1);
    EXPECT_TRUE(box.hasHyphenatedWord());
    EXPECT_LE(box.getContentWidth(), 300 - 21);

    // Bad word indexes give an empty word.
    EXPECT_EQ("", box.getWord(-1).text);
    EXPECT_EQ("", box.getWord(100000).text);
}

TEST_F(TextBoxTest, NumberedLinkClickLastsOnePassAndHoverLightsTheWholeLink)
{
    cpTextBox box;
    box.create(context.get(), "", false, false, false, 100, 100, 400, 200, false, true, false, nullptr, "");
    box.setText("Answer @Go north|4@ or @Stay|5@", true);
    context->setFocus(&box);
    frame();
    const int go = find(box, "Go");
    ASSERT_GE(go, 0);

    const sf::Vector2i p = pointOn(box, go);
    moveMouse(p.x, p.y);
    frame();
    EXPECT_TRUE(box.isHoverActive());
    EXPECT_EQ(4, box.getHoveredLinkNumber().getValue());
    EXPECT_EQ(box.getWord(go).linkOrdinal, box.getWord(go + 2).linkOrdinal);  // "north" lights up too
    EXPECT_EQ("Hyperlink", context->getTooltipText());

    pressLeft(p.x, p.y);
    frame();
    EXPECT_TRUE(box.getClickedLinkNumber().isSet());
    EXPECT_EQ(4, box.getClickedLinkNumber().getValue());
    frame();
    EXPECT_FALSE(box.getClickedLinkNumber().isSet()) << "the next pass clears it";
    releaseLeft(p.x, p.y);
    frame();

    // A box without the focus does not react to links.
    box.setFocused(false);
    moveMouse(p.x, p.y);
    frame();
    EXPECT_FALSE(box.getHoveredLinkNumber().isSet());
}

TEST_F(TextBoxTest, HelpLinksReportTheirPageAndUnknownKeywordsDoNothing)
{
    cpTextBox box;
    box.create(context.get(), "", false, false, false, 100, 100, 400, 200, false, true, false, nullptr, "");
    box.setText("@HP@ and @NOWHERE@", true);
    context->setFocus(&box);
    frame();
    pressOn(box, find(box, "HP"));
    EXPECT_TRUE(box.getClickedHelpPage().isSet());
    EXPECT_EQ(10000, box.getClickedHelpPage().getValue());
    EXPECT_EQ("Main Index", context->getTooltipText());
    release(box, find(box, "HP"));

    pressOn(box, find(box, "Nowhere"));
    EXPECT_FALSE(box.getClickedHelpPage().isSet());
    release(box, find(box, "Nowhere"));
}

TEST_F(TextBoxTest, FollowEndKeepsALogAtItsNewestLine)
{
    cpTextBox box;
    box.create(context.get(), "", false, false, false, 100, 100, 300, 120, false, true, false, nullptr, "");
    std::string log = manyLines("entry", 20);
    box.setText(log, true);
    frame();
    box.requestScrollToEnd();
    frame();
    ASSERT_TRUE(box.getScrollBar().isAtEnd());
    log += "newest\n";
    box.setText(log, false, true);
    frame();
    EXPECT_TRUE(box.getScrollBar().isAtEnd());
    EXPECT_EQ(box.getLineCount() - box.getVisibleLines(), box.getFirstVisibleLine());

    // Moved up, the view stays where it is.
    box.getScrollBar().scrollToStart();
    box.onScroll();
    log += "more\n";
    box.setText(log, false, true);
    frame();
    EXPECT_EQ(0, box.getFirstVisibleLine());

    // The last line with text ("more", above the empty last line) at the bottom.
    box.requestScrollToLastText();
    frame();
    EXPECT_EQ(box.getLineCount() - 1 - box.getVisibleLines(), box.getFirstVisibleLine());
}

TEST_F(TextBoxTest, HelpBrowserGoesBackForwardAndUpKeepingScrollPositions)
{
    cpTextBox box;
    box.create(context.get(), "Help", false, false, true, 100, 100, 500, 300, true, true, false, nullptr, "");
    box.setTitleFromEntries(true);
    box.showHelpEntry(10000, true, true);
    context->setFocus(&box);
    frame();
    EXPECT_EQ("Main Index", box.getTitle(false));

    // Follow "Combat" (page 2), scroll it down, then follow "Grapple" (page 3).
    pressOn(box, find(box, "Combat"));
    release(box, find(box, "Combat"));
    EXPECT_EQ(2, box.getCurrentPage());
    EXPECT_EQ(0, box.getFirstVisibleLine());
    tapKey(KeyEnd);
    const int combatLine = box.getFirstVisibleLine();
    ASSERT_GT(combatLine, 0);
    pressOn(box, find(box, "Grapple"));
    release(box, find(box, "Grapple"));
    EXPECT_EQ(3, box.getCurrentPage());
    EXPECT_EQ(3u, box.getHistory().size());

    // Back twice, forward once: page 2 where it was left.
    box.requestBack();
    frame();
    EXPECT_EQ(2, box.getCurrentPage());
    EXPECT_EQ(combatLine, box.getFirstVisibleLine());
    box.requestBack();
    frame();
    EXPECT_EQ(10000, box.getCurrentPage());
    EXPECT_EQ(0, box.getHistoryIndex());
    box.requestBack();  // at the first entry: nothing happens
    frame();
    EXPECT_EQ(10000, box.getCurrentPage());
    box.requestForward();
    frame();
    EXPECT_EQ(2, box.getCurrentPage());
    EXPECT_EQ(combatLine, box.getFirstVisibleLine());
    frame();
    EXPECT_EQ(combatLine, box.getFirstVisibleLine()) << "no pending scroll-to-top undoes it";

    // Opening a link now drops the entries ahead (page 3).
    pressOn(box, find(box, "Fireball"));
    release(box, find(box, "Fireball"));
    ASSERT_EQ(3u, box.getHistory().size());
    EXPECT_EQ("Fireball", box.getHistory()[2].spellName);
    EXPECT_EQ("Fireball", box.getTitle(false));
    EXPECT_EQ("Fireball", box.getClickedSpellName().getText());
    box.requestBack();
    frame();
    EXPECT_EQ(2, box.getCurrentPage());
    box.requestForward();
    frame();
    EXPECT_EQ("Fireball", box.getTitle(false));
    EXPECT_NE(std::string::npos, box.getText().find("Boom"));

    // Up from the search results opens the main index.
    box.startSearchResults(false);
    EXPECT_EQ(5005, box.getCurrentPage());
    EXPECT_EQ(10000, box.getParentPage());
    box.requestUp();
    frame();
    EXPECT_EQ(10000, box.getCurrentPage());
    // The main index is its own parent: Up does nothing.
    const size_t before = box.getHistory().size();
    box.requestUp();
    frame();
    EXPECT_EQ(before, box.getHistory().size());

    EXPECT_EQ(0, box.getHistoryEntry(-1).page);
    EXPECT_EQ(0, box.getHistoryEntry(99).page);
}

TEST_F(TextBoxTest, MissingPagesShowEmpty)
{
    cpTextBox box;
    box.create(context.get(), "", false, false, true, 100, 100, 400, 200, true, true, false, nullptr, "");
    box.showHelpEntry(424242, true, true);
    EXPECT_EQ("", box.getText());
    EXPECT_EQ(0, box.getParentPage());
    EXPECT_EQ(0, box.getLineCount());
}

namespace {
class EditBoxTest : public TextBoxTest {
protected:
    void SetUp() override
    {
        TextBoxTest::SetUp();
        box.create(context.get(), "", false, false, false, 100, 100, 300, 200, false, true, true, nullptr, "");
        box.setText("", true);
        box.takeFocus();
        moveMouse(700, 700);
        frame();
    }
    void press(int32_t key)
    {
        keyDown(key);
        frame();
        keyUp(key);
        frame();
    }
    // The GUI context hands every window event to every text box.
    void typeByEvent(char c)
    {
        context->dispatchEvent(inputEvents::textEntered(static_cast<unsigned char>(c)));
        frame();
    }
    cpTextBox box;
};
}  // namespace

TEST_F(EditBoxTest, TypesThroughTheKeyTables)
{
    EXPECT_TRUE(box.isEditable());
    EXPECT_TRUE(box.hasScrollBar());
    press(KeyH);
    press(KeyI);
    keyDown(KeyLShift);
    frame();
    press(KeyNum3);  // the pound sign
    press(KeyA);
    keyUp(KeyLShift);
    frame();
    press(KeyNum3);
    EXPECT_EQ("hi\xA3" "A3", box.getText());
    EXPECT_EQ(5, box.getCaretIndex());

    // The period comes from text events, twice within 0.2 s gives one.
    typeByEvent('.');
    typeByEvent('.');
    EXPECT_EQ("hi\xA3" "A3.", box.getText());
    clock->advance(300);
    typeByEvent('|');
    EXPECT_EQ("hi\xA3" "A3.|", box.getText());
    // A character that no key of the tables gives comes from its text event.
    typeByEvent('\xE9');
    EXPECT_EQ("hi\xA3" "A3.|\xE9", box.getText());

    press(KeyBack);
    press(KeyBack);
    EXPECT_EQ("hi\xA3" "A3.", box.getText());
    press(KeyHome);
    press(KeyDelete);
    EXPECT_EQ("i\xA3" "A3.", box.getText());
    EXPECT_EQ(0, box.getCaretIndex());

    // Control+Delete empties the box in one press.
    keyDown(KeyLControl);
    frame();
    press(KeyDelete);
    keyUp(KeyLControl);
    frame();
    EXPECT_EQ("", box.getText());
}

TEST_F(EditBoxTest, ColourRunsColourAsTheyAreTypedAndMarksStayVisible)
{
    box.insertAtCaret("a \xA3red|red\xA3 b");
    const int run = find(box, "\xA3red|red\xA3");
    ASSERT_GE(run, 0);
    EXPECT_EQ(sf::Color(255, 0, 0), box.getWord(run).colour);
    EXPECT_EQ(static_cast<int32_t>(box.getText().size()), box.getCaretIndex());
}

TEST_F(EditBoxTest, ReturnAndArrowsCrossLines)
{
    box.insertAtCaret("abc");
    press(KeyReturn);
    press(KeyD);
    EXPECT_EQ("abc\nd", box.getText());
    EXPECT_EQ(1, box.getCaretLine());

    press(KeyHome);
    press(KeyLeft);  // from the start of line 1 to the end of line 0
    EXPECT_EQ(0, box.getCaretLine());
    EXPECT_EQ(3, box.getCaretColumn());
    EXPECT_EQ(3, box.getCaretIndex());
    press(KeyRight);  // past the end: the start of the next line
    EXPECT_EQ(1, box.getCaretLine());
    EXPECT_EQ(0, box.getCaretColumn());

    // Down from a long line to a short one, and back up to the kept column.
    box.setText("abcdef\nxy", true);
    box.placeCaretAt(5, false);
    EXPECT_EQ(0, box.getCaretLine());
    press(KeyDown);
    EXPECT_EQ(1, box.getCaretLine());
    EXPECT_EQ(2, box.getCaretColumn());
    press(KeyUp);
    EXPECT_EQ(5, box.getCaretColumn());

    box.setReturnInsertsNewLine(false);
    const std::string before = box.getText();
    press(KeyReturn);
    EXPECT_EQ(before, box.getText());
}

TEST_F(TextBoxTest, PicturesTakeLinesStandSideBySideAndAreClippedToTheArea)
{
    cpTextBox box;
    box.create(context.get(), "", false, false, false, 100, 100, 400, 60, false, true, false, nullptr, "");
    const std::string glow = "@Graphics/Glows/Glow64x64Filled.png@";
    box.setText(glow + glow + "\nafter", true);
    const cRichTextWord& a = box.getWord(0);
    const cRichTextWord& b = box.getWord(1);
    ASSERT_TRUE(a.picture && b.picture);
    EXPECT_EQ(64.f, a.width);
    EXPECT_EQ(4, a.lineSpan);  // 64 / 17 rounded up
    EXPECT_EQ(66.f, b.x);      // beside the first, 2 pixels apart
    EXPECT_EQ(a.y, b.y);
    const int after = find(box, "after");
    ASSERT_GE(after, 0);
    // The line end after the pictures makes a line of its own.
    EXPECT_EQ(5, box.getWord(after).line);
    EXPECT_TRUE(a.pictureVisible);
    EXPECT_EQ(3, box.getVisibleLines());
    EXPECT_EQ(51, a.sprite.getTextureRect().height) << "cut at the bottom of the three shown lines";

    // Two lines down, the picture's top is cut off at the text area.
    context->setFocus(&box);
    frame();
    keyDown(KeyDown);
    frame();
    keyUp(KeyDown);
    frame();
    keyDown(KeyDown);
    frame();
    keyUp(KeyDown);
    frame();
    ASSERT_EQ(2, box.getFirstVisibleLine());
    EXPECT_TRUE(box.getWord(0).pictureVisible);
    EXPECT_EQ(64 - 34, box.getWord(0).sprite.getTextureRect().height);
    EXPECT_EQ(34, box.getWord(0).sprite.getTextureRect().top);
    drawFrame();  // draws the clipped pictures without trouble

    // A glowing picture keeps its glow flag; an argument links to a keyword.
    box.setText("@Graphics/Glows/Glow64x64Filled.png|OUTGLOW@ @Graphics/Glows/Glow64x64Filled.png|HP@", true);
    EXPECT_TRUE(box.getWord(0).outerGlow);
    EXPECT_TRUE(box.getWord(2).helpLink);
    EXPECT_EQ(10000, box.getWord(2).page);
    drawFrame();
}

TEST_F(TextBoxTest, SpellLinksRightClicksTooltipsAndTheWheel)
{
    cpTextBox box;
    box.create(context.get(), "", false, false, false, 100, 100, 400, 120, false, true, false, nullptr, "");
    box.setText("Cast @Fireball@ or pick @Run|7@.\n" + manyLines("filler", 20), true);
    box.setLinkTooltips({"", "", "", "", "", "", "", "Flee the fight"});
    EXPECT_TRUE(box.getText().find("Fireball") != std::string::npos);
    context->setFocus(&box);
    frame();

    // setText empties the tooltips; set them after the text.
    box.setText(box.getText(), true);
    box.setLinkTooltips({"", "", "", "", "", "", "", "Flee the fight"});
    pressOn(box, find(box, "Fireball"));
    EXPECT_EQ("Fireball", box.getClickedSpellName().getText());
    ASSERT_NE(nullptr, box.getClickedSpell());
    EXPECT_FALSE(box.getClickedHelpPage().isSet()) << "a spell, not a help page";
    EXPECT_EQ(0, box.getCurrentPage()) << "without navigation buttons the owner opens it";
    release(box, find(box, "Fireball"));

    const sf::Vector2i p = pointOn(box, find(box, "Run"));
    moveMouse(p.x, p.y);
    frame();
    EXPECT_EQ("Flee the fight", context->getTooltipText());
    pressRight(p.x, p.y);
    frame();
    EXPECT_EQ(7, box.getRightClickedLinkNumber().getValue());
    EXPECT_FALSE(box.getClickedLinkNumber().isSet());
    releaseRight(p.x, p.y);
    frame();

    // Two lines per notch of the wheel.
    moveMouse(110, 150);
    context->dispatchEvent(inputEvents::wheel(-1, 110, 150));
    frame();
    EXPECT_EQ(2, box.getFirstVisibleLine());
    context->dispatchEvent(inputEvents::wheel(1, 110, 150));
    frame();
    EXPECT_EQ(0, box.getFirstVisibleLine());
}

TEST_F(TextBoxTest, ColourSettersRecolourTheWordsAtOnce)
{
    cpTextBox box;
    box.create(context.get(), "", false, false, false, 100, 100, 400, 120, false, true, false, nullptr, "");
    box.setText("plain \xA3hot|red\xA3 @HP@", true);
    const int plain = find(box, "plain"), hot = find(box, "hot"), hp = find(box, "HP");
    box.setPlainTextColour(sf::Color(1, 2, 3));
    box.setLinkColour(sf::Color(4, 5, 6));
    box.setHighlightColour(sf::Color(7, 8, 9));
    EXPECT_EQ(sf::Color(1, 2, 3), box.getWord(plain).colour);
    EXPECT_EQ(sf::Color(4, 5, 6), box.getWord(hp).colour);
    EXPECT_EQ(sf::Color(7, 8, 9), box.getWord(hot).colour) << "even a run that named its colour";
    // Later layouts use the stored colours.
    box.setText("again @HP@", true);
    EXPECT_EQ(sf::Color(1, 2, 3), box.getWord(0).colour);
    EXPECT_EQ(sf::Color(4, 5, 6), box.getWord(find(box, "HP")).colour);

    // Named link colours for a dialogue's answers, numbered from 0.
    box.setNamedLinkColours(true);
    box.getColourNames() = {"Dark Green", "Purple"};
    box.setText("@Yes|0@ @No|1@", true);
    EXPECT_EQ(sf::Color(0, 127, 0), box.getWord(0).colour);
    EXPECT_EQ(sf::Color(150, 0, 227), box.getWord(2).colour);

    // A hidden box does nothing and reports 0.
    box.setShownFlag(false);
    EXPECT_EQ(0, box.handleInput(input));
}

TEST_F(EditBoxTest, ClickPlacesTheCaretInAWordOrAfterTheLine)
{
    box.insertAtCaret("hello world\nsecond");
    const int hello = find(box, "hello");
    const sf::Vector2f p = box.getWord(hello).drawable.getPosition();
    // Between the "e" and the first "l".
    ByteText probe = box.getWord(hello).drawable;
    probe.setString("he");
    const int mx = static_cast<int>(p.x + probe.localRect().width - 2);
    const int my = static_cast<int>(p.y + 0.25f * 16 + 6);
    moveMouse(mx, my);
    frame();
    pressLeft(mx, my);
    frame();
    releaseLeft(mx, my);
    frame();
    EXPECT_EQ(1, box.getCaretIndex());
    EXPECT_EQ(1, box.getTextIndexAtMouse().getValue());

    // Right of the words of line 0: after its last word.
    const int farRight = static_cast<int>(box.getX() + 200);
    moveMouse(farRight, my);
    frame();
    pressLeft(farRight, my);
    frame();
    releaseLeft(farRight, my);
    frame();
    EXPECT_EQ(11, box.getCaretIndex()) << "the end of line 0, before its line end";
    EXPECT_FALSE(box.getTextIndexAtMouse().isSet());
}

TEST_F(TextBoxTest, HoveredLinkIsDrawnInTheHoverColourWordsAndGapAlike)
{
    cpTextBox box;
    box.create(context.get(), "", false, false, false, 100, 100, 400, 120, false, true, false, nullptr, "");
    box.setText("Go @Far North|2@ now", true);
    context->setFocus(&box);
    const int far = find(box, "Far"), north = find(box, "North");
    ASSERT_GE(north, 0);
    const sf::Vector2i p = pointOn(box, far);
    moveMouse(p.x, p.y);
    frame();
    ASSERT_TRUE(box.isHoverActive());
    moveMouse(900, 700);  // the cursor picture stays clear of the words
    drawFrame();
    const sf::Image shot = capture();
    auto hasColour = [&](int index, const sf::Color& c) {
        const cRichTextWord& w = box.getWord(index);
        const sf::FloatRect r = w.drawable.measure();
        for (unsigned y = static_cast<unsigned>(r.top); y < r.top + r.height + 4; ++y)
            for (unsigned x = static_cast<unsigned>(r.left); x < r.left + r.width; ++x)
                if (shot.getPixel(x, y) == c) return true;
        return false;
    };
    const sf::Color hover(200, 30, 100);
    EXPECT_TRUE(hasColour(far, hover));
    EXPECT_TRUE(hasColour(north, hover)) << "the second word of the hovered link";
    EXPECT_FALSE(hasColour(find(box, "now"), hover));
}

TEST_F(TextBoxTest, BackButtonAndArrowKeysWalkTheHistory)
{
    cpTextBox box;
    box.create(context.get(), "Help", false, false, true, 100, 100, 500, 300, true, true, false, nullptr, "");
    box.showHelpEntry(10000, true, true);
    context->setFocus(&box);
    frame();
    pressOn(box, find(box, "Combat"));
    release(box, find(box, "Combat"));
    ASSERT_EQ(2, box.getCurrentPage());

    // The back button sits right of the shortened title.
    cpButton* back = box.getBackButton();
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(box.getX() + box.getTitleWidth() + 3, back->getX());
    click(static_cast<int>(back->getX() + 7), static_cast<int>(back->getY() + 5));
    EXPECT_EQ(10000, box.getCurrentPage());

    tapKey(KeyRight);
    EXPECT_EQ(2, box.getCurrentPage());
    tapKey(KeyLeft);
    EXPECT_EQ(10000, box.getCurrentPage());
    tapKey(KeyBack);
    EXPECT_EQ(10000, box.getCurrentPage()) << "nothing before the first entry";
}

// A held sticky tooltip stops the focused box's keys; a left button held past a
// fresh press (the context's drag state) stops its scrolling keys.
TEST_F(TextBoxTest, StickyTooltipAndHeldLeftButtonStopTheScrollKeys)
{
    cpTextBox box;
    box.create(context.get(), "", false, false, false, 100, 100, 300, 200, false, true, false, nullptr, "");
    box.setText(manyLines("x", 30), true);
    context->setFocus(&box);
    moveMouse(600, 600);
    frame();

    context->showTooltip("Held", true, 0, 0);
    frame();
    ASSERT_TRUE(context->isTooltipSticky());
    tapKey(KeyEnd);
    EXPECT_EQ(0, box.getFirstVisibleLine());
    // Moving 25 pixels away lets the tooltip go and the keys work again.
    moveMouse(630, 600);
    frame();
    EXPECT_FALSE(context->isTooltipSticky());
    context->setFocus(&box);
    tapKey(KeyEnd);
    EXPECT_EQ(20, box.getFirstVisibleLine());

    // Holding the left button on empty space: from the fourth frame the drag
    // state is set and Home waits; after the release it works.
    pressLeft(630, 600);
    frame(4);
    ASSERT_NE(0, context->getLeftDragState());
    context->setFocus(&box);
    tapKey(KeyHome);
    EXPECT_EQ(20, box.getFirstVisibleLine());
    releaseLeft(630, 600);
    frame();
    context->setFocus(&box);
    tapKey(KeyHome);
    EXPECT_EQ(0, box.getFirstVisibleLine());
}
