// The help screen: pages and history, closing keys, search, modifier table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include <SFML/System/Clock.hpp>

#include "battle/battle_state.h"
#include "platform/live_input.h"
#include "rules/spell_list.h"
#include "screens/help_screen.h"
#include "screens/screen_services.h"
#include "ui/gui_context.h"
#include "ui/help_database.h"
#include "ui/list_box.h"
#include "ui/text_box.h"
#include "ui/text_input_box.h"

#include "support/context_fixture.h"

using namespace optionsHelpAndCredits;

namespace {

// A program for the screens: a spell list, a battle state and a clock.
class ScreenHost : public cp::cpStandaloneHost, public cScreenServices {
public:
    const cSpellList* getHelpSpellList() const override { return &spells; }
    cBattleState* getBattleState() const override { return &battle; }
    sf::Clock* getModeSwitchClock() override { return &clock; }

    cSpellList spells;
    mutable cBattleState battle;
    sf::Clock clock;
};

// Spell links of the combat log: one spell with its description.
class OneSpell : public cp::cRichTextSpellSource {
public:
    OneSpell() { spell.setName("Magic Missile"); }
    const cSpell* findSpell(const std::string& name) const override
    {
        return name == "Magic Missile" ? &spell : nullptr;
    }
    std::string spellDescription(const std::string& name) const override
    {
        return name == "Magic Missile" ? "Level 1: five darts." : "";
    }
    cSpell spell;
};

class HelpScreenTest : public ContextFixture {
protected:
    void SetUp() override
    {
        ContextFixture::SetUp();
        program.setWindow(&window());
        pages.addPage(10000, 10000, "Help Index", "Welcome to the help.");
        pages.addPage(10030, 10000, "combat basics", "How attack rolls work. See @AC@.");
        pages.addPage(42, 10030, "armour class", "Your armour_class protects you.");
        pages.addPage(43, 10030, "Sneak Attack", "Flanking foes take extra damage.");
        pages.addHelpKeyword("@AC@", 42);
        pages.buildPageIndex();
        pages.buildKeywordMap();
        ctx->setHelpPages(&pages);
        constructHelpScreen(screen);
        buildHelpScreen(screen, ctx.get(), nullptr, false);
        ctx->syncObjectLists();
    }
    void TearDown() override
    {
        ctx->unregisterWidget(&screen, true);
        ContextFixture::TearDown();
    }
    cp::cpHost* host() override { return &program; }
    void send(const sf::Event& e) { input.handle(e, clock->nowMs()); }
    void press(int32_t key)
    {
        send(inputEvents::keyDown(key));
        frame();
        send(inputEvents::keyUp(key));
        frame();
    }
    void moveTo(float x, float y, int frames = 2)
    {
        send(inputEvents::mouseMove(static_cast<int>(x), static_cast<int>(y)));
        for (int i = 0; i < frames; ++i) frame();
    }
    // A click, and one more frame, in which the page box carries out what a
    // button asked of it.
    void clickAt(float x, float y, int button = MouseLeft)
    {
        moveTo(x, y);
        send(inputEvents::mouseDown(button, static_cast<int>(x), static_cast<int>(y)));
        frame();
        send(inputEvents::mouseUp(button, static_cast<int>(x), static_cast<int>(y)));
        frame();
        frame();
    }
    static sf::Vector2f centre(const cp::cpObject& o) { return {o.getX() + o.getWidth() / 2, o.getY() + o.getHeight() / 2}; }
    // The middle of the first word of the page box that is a link.
    sf::Vector2f linkPosition(const cHelpScreen& s)
    {
        for (const cp::cRichTextWord& w : const_cast<cHelpScreen&>(s).getHelpPageBox().getWords())
            if (w.isLink() && w.textVisible) {
                const sf::FloatRect r = w.drawable.measure();
                return {r.left + r.width / 2, r.top + r.height / 2};
            }
        ADD_FAILURE() << "no link shown";
        return {0, 0};
    }
    static cModifierList armourClass()
    {
        cModifierList list;
        initModifierList(list);
        list.name = "Armour Class";
        list.helpTopic = 10030;
        list.totalText = "+15";
        for (auto [name, value, topic] : {std::tuple<const char*, const char*, int32_t>{"Dexterity", "+03", 42},
                                          {"Natural Armour Of The Dragon", "+12", 0}}) {
            cModifier m;
            m.name = name;
            m.valueText = value;
            m.helpTopic = topic;
            list.entries.push_back(m);
        }
        return list;
    }

    ScreenHost program;
    cHelpPages pages;
    cHelpScreen screen;
};

// The pixels of one colour (give or take anti-aliasing) inside a rectangle of
// a capture: how many, and the columns they span.
struct ColourSpan {
    int count = 0;
    int left = 1 << 30;
    int right = -1;
    float centre() const { return (left + right + 1) / 2.f; }
    int width() const { return right - left + 1; }
};
ColourSpan findColour(const sf::Image& shot, const sf::Color& colour, float left, float top, float right,
                      float bottom)
{
    ColourSpan span;
    for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y)
        for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
            const sf::Color c = shot.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            if (std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) > 24) continue;
            ++span.count;
            span.left = std::min(span.left, x);
            span.right = std::max(span.right, x);
        }
    return span;
}

}  // namespace

TEST_F(HelpScreenTest, BuiltHiddenAtTheIndexAndOpensAtATopic)
{
    EXPECT_FALSE(screen.isShown());
    EXPECT_EQ(screen.getCurrentPage(), cHelpScreen::HelpIndex);
    EXPECT_FLOAT_EQ(screen.getWidth(), 800.f);
    openHelpScreen(screen);
    EXPECT_TRUE(screen.isShown());
    showHelpPage(screen, 10030, true);
    EXPECT_EQ(screen.getCurrentPage(), 10030);
    EXPECT_EQ(screen.getHelpPageBox().getHistory().size(), 1u);
}

TEST_F(HelpScreenTest, SpaceClosesAndEmptyReturnCloses)
{
    openHelpScreen(screen);
    frame();
    press(KeySpace);
    EXPECT_FALSE(screen.isShown());

    openHelpScreen(screen);
    frame();
    press(KeyReturn);
    EXPECT_FALSE(screen.isShown());
}

TEST_F(HelpScreenTest, BackspaceClosesOnTheFirstPageOfTheHistory)
{
    openHelpScreen(screen);
    frame();
    press(KeyBack);
    EXPECT_FALSE(screen.isShown());
}

TEST_F(HelpScreenTest, SearchResultTexts)
{
    EXPECT_EQ(helpSearchResultText(&pages, nullptr, "ar"), "Search string too small");
    EXPECT_EQ(helpSearchResultText(&pages, nullptr, "zebra"), "Zero results found for this search string");
    EXPECT_EQ(helpSearchResultText(&pages, nullptr, "Armour Class"),
              "Found 1 search results:\n\n@ARMOUR CLASS@");
    // A space also matches "_" and "-" in the texts.
    EXPECT_EQ(helpSearchResultText(&pages, nullptr, "armour class"), "Found 1 search results:\n\n@ARMOUR CLASS@");
    const std::string attack = helpSearchResultText(&pages, nullptr, "attack");
    EXPECT_EQ(attack, "Found 2 search results:\n\n@COMBAT BASICS@\n@SNEAK ATTACK@");
}

TEST_F(HelpScreenTest, ModifierListShownAsATableWithATotalRow)
{
    openHelpScreen(screen);
    cModifierList list;
    initModifierList(list);
    list.name = "Armour Class";
    list.totalText = "+15";
    cModifier dex;
    dex.name = "Dexterity";
    dex.valueText = "+03";
    list.entries.push_back(dex);
    showModifierListOnHelpScreen(screen, &list);
    EXPECT_TRUE(screen.isModifierTableShown());
    EXPECT_FALSE(screen.getHelpPageBox().isShown());
    EXPECT_EQ(screen.getModifierTable().getRowCount(), 2);
    EXPECT_EQ(screen.getShownList().name, "Armour Class");

    cModifierList empty;
    initModifierList(empty);
    empty.name = "Nothing";
    showModifierListOnHelpScreen(screen, &empty);
    EXPECT_EQ(screen.getModifierTable().getRowCount(), 1);

    // Showing a page hides the table again.
    showHelpPage(screen, 42, true);
    EXPECT_FALSE(screen.isModifierTableShown());
    EXPECT_TRUE(screen.getHelpPageBox().isShown());
}

TEST_F(HelpScreenTest, ReturnWithASearchTextSearches)
{
    openHelpScreen(screen);
    frame();
    // Return on the opened screen is the focused Okay button's: typing goes
    // to the search box once it has the focus.
    screen.getHelpSearchBox().takeFocus();
    for (char c : std::string("attack"))
        ctx->dispatchEvent(inputEvents::textEntered(static_cast<uint32_t>(c)));
    EXPECT_EQ(screen.getHelpSearchBox().getTypedText(), "attack");
    press(KeyReturn);
    EXPECT_TRUE(screen.isShown());
    EXPECT_NE(screen.getHelpPageBox().getText().find("@SNEAK ATTACK@"), std::string::npos)
        << screen.getHelpPageBox().getText();
    EXPECT_EQ(screen.getCurrentPage(), cHelpScreen::SearchResultsPage);
}

// What the table draws: each row's texts in their colours, the names centred
// in the first column and the values, in the fixed-width font, in the second;
// no header row and nothing at the window's corner.
TEST_F(HelpScreenTest, ModifierTableIsDrawnWithItsRowsInTheirColumns)
{
    openHelpScreen(screen);
    const cModifierList list = armourClass();
    showModifierListOnHelpScreen(screen, &list);
    frame();
    ctx->draw();
    const sf::Image shot = capture();

    cp::cpListBox& table = screen.getModifierTable();
    const float left = table.getInnerLeft();
    const float split = left + 640, end = split + 80;
    const float rowSlot = static_cast<float>(table.getRowHeight() + 1);
    const float firstRow = table.getInnerTop() + table.getHeaderHeight();
    const sf::Color entry(0, 100, 50), total(0, 50, 100);
    struct Row {
        const char* name;
        const char* value;
        sf::Color colour;
    };
    const Row rows[] = {{"Dexterity", "+03", entry},
                        {"Natural Armour Of The Dragon", "+12", entry},
                        {"Total: Armour Class", "+15", total}};
    const sf::Font* mono = ctx->getMonoFont(16);
    ASSERT_NE(mono, nullptr);
    for (int r = 0; r < 3; ++r) {
        const Row& row = rows[r];
        const float top = firstRow + static_cast<float>(r) * rowSlot;
        ByteText name = cp::listBoxReadCell(table, 0, r).get()->getString();
        name.setString(row.name);
        const ColourSpan nameSpan = findColour(shot, row.colour, left, top, split, top + rowSlot);
        ASSERT_GT(nameSpan.count, 20) << row.name;
        EXPECT_NEAR(nameSpan.centre(), (left + split) / 2, 3.f) << row.name;
        EXPECT_NEAR(nameSpan.width(), name.measure().width, 4.f) << row.name;

        const ByteText value(row.value, *mono, 16);
        const ColourSpan valueSpan = findColour(shot, row.colour, split, top, end, top + rowSlot);
        ASSERT_GT(valueSpan.count, 5) << row.value;
        EXPECT_NEAR(valueSpan.centre(), (split + end) / 2, 3.f) << row.value;
        EXPECT_NEAR(valueSpan.width(), value.measure().width, 4.f) << row.value;
    }
    // Nothing below the last row, nothing in the header strip, nothing of the
    // rows at the window's top-left corner.
    EXPECT_EQ(findColour(shot, entry, left, firstRow + 3 * rowSlot, end, table.getInnerBottom()).count, 0);
    EXPECT_EQ(findColour(shot, total, left, firstRow + 3 * rowSlot, end, table.getInnerBottom()).count, 0);
    int dark = 0;
    for (int y = static_cast<int>(table.getInnerTop()); y < static_cast<int>(firstRow); ++y)
        for (int x = static_cast<int>(left); x < static_cast<int>(table.getInnerRight()); ++x) {
            const sf::Color c = shot.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            if (c.r + c.g + c.b < 150) ++dark;
        }
    EXPECT_EQ(dark, 0) << "no column headers in the header strip";
    EXPECT_EQ(findColour(shot, entry, 0, 0, 200, 60).count, 0);
    EXPECT_EQ(findColour(shot, total, 0, 0, 200, 60).count, 0);
}

// The page box and the table take turns, also when the screen is opened again.
TEST_F(HelpScreenTest, PageBoxAndTableAreExclusive)
{
    openHelpScreen(screen);
    EXPECT_TRUE(screen.getHelpPageBox().isShown());
    EXPECT_FALSE(screen.getModifierTable().isShown());
    const cModifierList list = armourClass();
    showModifierListOnHelpScreen(screen, &list);
    closeHelpScreen(screen);
    openHelpScreen(screen);
    EXPECT_TRUE(screen.getModifierTable().isShown());
    EXPECT_FALSE(screen.getHelpPageBox().isShown());
    showHelpPage(screen, 42, true);
    closeHelpScreen(screen);
    openHelpScreen(screen);
    EXPECT_TRUE(screen.getHelpPageBox().isShown());
    EXPECT_FALSE(screen.getModifierTable().isShown());
}

// Over the table: a row's help topic shows its capitalised title and a click
// opens it; off the rows the list's own topic does, and the click is taken.
TEST_F(HelpScreenTest, TableRowsAndTheRestOfTheTableOpenTheirTopics)
{
    openHelpScreen(screen);
    frame();
    const cModifierList list = armourClass();
    showModifierListOnHelpScreen(screen, &list);
    cp::cpListBox& table = screen.getModifierTable();
    const float x = table.getInnerLeft() + 300;
    const float rowSlot = static_cast<float>(table.getRowHeight() + 1);
    const float firstRow = table.getInnerTop() + table.getHeaderHeight();

    moveTo(x, firstRow + rowSlot / 2, 3);
    EXPECT_EQ(ctx->getTooltipText(), "Armour Class");
    EXPECT_EQ(ctx->getTooltipRequestedWidth(), 800.f);
    moveTo(x, firstRow + rowSlot * 1.5f, 2);
    EXPECT_EQ(ctx->getTooltipText(), "") << "a row without a topic shows nothing";
    clickAt(x, firstRow + rowSlot * 1.5f);
    EXPECT_TRUE(screen.isModifierTableShown());

    clickAt(x, firstRow + rowSlot / 2);
    EXPECT_FALSE(screen.isModifierTableShown());
    EXPECT_EQ(screen.getCurrentPage(), 42);
    ASSERT_EQ(screen.getHelpPageBox().getHistory().size(), 2u);
    EXPECT_EQ(screen.getHelpPageBox().getHistory()[0].page, cHelpScreen::ModifierTablePage);

    // Below the rows: the list's own topic, and the press is locked.
    showModifierListOnHelpScreen(screen, &list);
    const float below = firstRow + rowSlot * 8;
    moveTo(x, below, 3);
    EXPECT_EQ(ctx->getTooltipText(), "Combat Basics");
    send(inputEvents::mouseDown(MouseLeft, static_cast<int>(x), static_cast<int>(below)));
    frame();
    EXPECT_FALSE(input.isMouseButtonDown(MouseLeft));
    EXPECT_TRUE(input.isPureMouseButtonDown(MouseLeft));
    EXPECT_EQ(screen.getCurrentPage(), 10030);
    send(inputEvents::mouseUp(MouseLeft, static_cast<int>(x), static_cast<int>(below)));
    frame();
}

// The page box is a help browser: links open inside it, the screen's Back,
// Forward and Up walk its history, and the history buttons and the title give
// capitalised tooltips.
TEST_F(HelpScreenTest, LinksHistoryButtonsAndTheirTooltips)
{
    openHelpScreen(screen);
    showHelpPage(screen, 10030, true);
    frame();
    const sf::Vector2f link = linkPosition(screen);
    clickAt(link.x, link.y);
    EXPECT_EQ(screen.getCurrentPage(), 42);
    EXPECT_EQ(screen.getHelpPageBox().getHistory().size(), 2u);

    moveTo(centre(screen.getUpButton()).x, centre(screen.getUpButton()).y);
    EXPECT_EQ(ctx->getTooltipText(), "Combat Basics");
    moveTo(centre(screen.getBackButton()).x, centre(screen.getBackButton()).y);
    EXPECT_EQ(ctx->getTooltipText(), "Combat Basics");
    clickAt(centre(screen.getBackButton()).x, centre(screen.getBackButton()).y);
    EXPECT_EQ(screen.getCurrentPage(), 10030);
    moveTo(centre(screen.getForwardButton()).x, centre(screen.getForwardButton()).y);
    EXPECT_EQ(ctx->getTooltipText(), "Armour Class");
    clickAt(centre(screen.getForwardButton()).x, centre(screen.getForwardButton()).y);
    EXPECT_EQ(screen.getCurrentPage(), 42);
    clickAt(centre(screen.getUpButton()).x, centre(screen.getUpButton()).y);
    EXPECT_EQ(screen.getCurrentPage(), 10030);

    // The page box's title (cut when long) as a tooltip.
    cp::cpButton& title = screen.getHelpPageBox().getTitleButton();
    moveTo(title.getX() + 20, title.getY() + title.getHeight() / 2);
    EXPECT_EQ(ctx->getTooltipText(), "combat basics");
}

TEST_F(HelpScreenTest, SearchFindsSpellsByNameOrText)
{
    cSpell missile, shield;
    missile.setName("Magic Missile");
    missile.setDescription("Darts of force.");
    shield.setName("Shield");
    shield.setDescription("An unseen disc of force.");
    program.spells.getSpells() = {missile, shield};
    EXPECT_EQ(helpSearchResultText(&pages, &program.spells, "missile"),
              "Found 1 search results:\n\n@Magic Missile@ [Spell]");
    EXPECT_EQ(helpSearchResultText(&pages, &program.spells, "of force"),
              "Found 2 search results:\n\n@Magic Missile@ [Spell]\n@Shield@ [Spell]");
    EXPECT_EQ(helpSearchResultText(&pages, &program.spells, "attack"),
              "Found 2 search results:\n\n@COMBAT BASICS@\n@SNEAK ATTACK@");

    // The screen searches the program's list.
    openHelpScreen(screen);
    frame();
    screen.getHelpSearchBox().takeFocus();
    for (char c : std::string("unseen")) ctx->dispatchEvent(inputEvents::textEntered(static_cast<uint32_t>(c)));
    press(KeyReturn);
    EXPECT_EQ(screen.getHelpPageBox().getText(), "Found 1 search results:\n\n@Shield@ [Spell]");
}

// The links of a combat log open in the link target: a help page, a modifier
// list of the fight and a spell's description.
TEST_F(HelpScreenTest, CombatLogLinksOpenInTheLinkTarget)
{
    // The log stands on its own here; its owner would serve it as a child window.
    cHelpScreen log, target;
    constructHelpScreen(log);
    log.setCombatLogMode(true);
    buildHelpScreen(log, ctx.get(), nullptr, false);
    openHelpScreen(log);
    constructHelpScreen(target);
    buildHelpScreen(target, ctx.get(), &log, true);
    log.setLinkTarget(&target);
    OneSpell spells;
    cp::setRichTextSpellSource(&spells);
    ctx->syncObjectLists();

    auto showLog = [&](const std::string& text) {
        closeHelpScreen(target);
        showHelpEntry(log, text, "Combat Log", "");
        frame();
        frame();
    };
    showLog("Hit! See @AC@ for more.");
    sf::Vector2f link = linkPosition(log);
    clickAt(link.x, link.y);
    EXPECT_TRUE(target.isShown());
    EXPECT_EQ(target.getCurrentPage(), 42);
    EXPECT_EQ(target.getHelpPageBox().getHistory().size(), 1u);
    EXPECT_EQ(log.getHelpPageBox().getText(), "Hit! See @AC@ for more.") << "the log stays";

    // A list link waits while the fight holds no list.
    showLog("Roll: @18|0@ to hit.");
    link = linkPosition(log);
    clickAt(link.x, link.y);
    EXPECT_FALSE(target.isShown());
    const cModifierList list = armourClass();
    program.battle.prepareLogBreakdownStore();
    program.battle.storeLogBreakdown(list);
    clickAt(link.x, link.y);
    ASSERT_TRUE(target.isShown());
    EXPECT_TRUE(target.isModifierTableShown());
    EXPECT_EQ(target.getShownList().name, "Armour Class");

    showLog("Cast @Magic Missile@ now.");
    link = linkPosition(log);
    clickAt(link.x, link.y);
    ASSERT_TRUE(target.isShown());
    EXPECT_FALSE(target.isModifierTableShown());
    EXPECT_EQ(target.getHelpPageBox().getTitleCopy(), "Magic Missile");
    EXPECT_EQ(target.getHelpPageBox().getText(), "Level 1: five darts.");
    cp::setRichTextSpellSource(nullptr);
    ctx->unregisterWidget(&log, true);
}

// Windows that keep a help screen of their own, and the mode-switch clock.
TEST_F(HelpScreenTest, OwnedHelpScreensAndTheModeSwitchClock)
{
    cp::cpLabelledWindow owner;
    owner.create(ctx.get(), "Options", false, false, true, 0, 0, 1000, 730, nullptr, true);
    std::unique_ptr<cHelpScreen> help;
    cHelpScreen& made = ensureOwnedHelpScreen(owner, help);
    EXPECT_EQ(&ensureOwnedHelpScreen(owner, help), &made) << "made once";
    EXPECT_EQ(made.getOwner(), &owner);
    ASSERT_EQ(owner.getChildWindows().size(), 1u);
    EXPECT_FALSE(made.isShown());

    openOwnedHelpScreen(owner, help, 43);
    EXPECT_TRUE(made.isShown());
    EXPECT_EQ(made.getCurrentPage(), 43);
    EXPECT_EQ(made.getHelpPageBox().getHistory().size(), 1u);
    openOptionsHelp(owner, help);
    EXPECT_EQ(made.getCurrentPage(), OptionsHelpTopic);
    openOwnedHelpScreen(owner, help, 0);
    EXPECT_EQ(made.getCurrentPage(), OptionsHelpTopic) << "topic 0 keeps the page";

    destroyOwnedHelpScreen(owner, help);
    EXPECT_EQ(help, nullptr);
    EXPECT_TRUE(owner.getChildWindows().empty());
    ctx->unregisterWidget(&owner, true);

    EXPECT_EQ(getModeSwitchClock(screen), &program.clock);
    const cp::cpLabelledWindow notCreated;  // no context, no program
    EXPECT_EQ(getModeSwitchClock(notCreated), nullptr);
}
