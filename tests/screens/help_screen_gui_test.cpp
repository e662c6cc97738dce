// The help screen: pages and history, closing keys, search, modifier table.
#include <gtest/gtest.h>

#include "ui/gui_context.h"
#include "screens/help_screen.h"
#include "platform/live_input.h"
#include "ui/help_database.h"
#include "ui/list_box.h"
#include "ui/text_box.h"
#include "ui/text_input_box.h"

#include "support/context_fixture.h"

using namespace optionsHelpAndCredits;

namespace {

class HelpScreenTest : public ContextFixture {
protected:
    void SetUp() override
    {
        ContextFixture::SetUp();
        pages.addPage(10000, 10000, "Help Index", "Welcome to the help.");
        pages.addPage(10030, 10000, "Combat Basics", "How attack rolls work.");
        pages.addPage(42, 10030, "Armour Class", "Your armour_class protects you.");
        pages.addPage(43, 10030, "Sneak Attack", "Flanking foes take extra damage.");
        pages.buildPageIndex();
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
    void press(int32_t key)
    {
        input.handle(inputEvents::keyDown(key), clock->nowMs());
        frame();
        input.handle(inputEvents::keyUp(key), clock->nowMs());
        frame();
    }

    cHelpPages pages;
    cHelpScreen screen;
};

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
    EXPECT_EQ(helpSearchResultText(&pages, "ar"), "Search string too small");
    EXPECT_EQ(helpSearchResultText(&pages, "zebra"), "Zero results found for this search string");
    EXPECT_EQ(helpSearchResultText(&pages, "Armour Class"),
              "Found 1 search results:\n\n@ARMOUR CLASS@");
    // A space also matches "_" and "-" in the texts.
    EXPECT_EQ(helpSearchResultText(&pages, "armour class"), "Found 1 search results:\n\n@ARMOUR CLASS@");
    const std::string attack = helpSearchResultText(&pages, "attack");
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
