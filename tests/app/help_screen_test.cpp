// The help screen's page history as the application opens it.
#include <gtest/gtest.h>

#include "app/help_screen.h"

using namespace optionsHelpAndCredits;

TEST(HelpScreen, StartsAtTheIndexAndRestartsAtAGivenTopic)
{
    cHelpScreen screen;
    constructHelpScreen(screen);
    buildHelpScreen(screen, nullptr, nullptr, true);
    EXPECT_FALSE(screen.isShown());
    EXPECT_EQ(screen.getCurrentPage(), cHelpScreen::HelpIndex);

    openHelpScreen(screen);
    EXPECT_TRUE(screen.isShown());
    EXPECT_TRUE(screen.isJustOpened());
    // Topic 0 keeps the page last shown.
    EXPECT_EQ(screen.getCurrentPage(), 10000);

    showHelpPage(screen, 10030, true);
    EXPECT_EQ(screen.getCurrentPage(), 10030);
    EXPECT_EQ(screen.getHistory().size(), 1u);
    // Without restart a page is entered only into an empty history.
    showHelpPage(screen, 42, false);
    EXPECT_EQ(screen.getCurrentPage(), 10030);

    closeHelpScreen(screen);
    EXPECT_FALSE(screen.isShown());
}

TEST(HelpScreen, ModifierTablePage)
{
    cHelpScreen screen;
    constructHelpScreen(screen);
    buildHelpScreen(screen, nullptr, nullptr, true);
    showModifierListOnHelpScreen(screen, nullptr);  // no list: nothing changes
    EXPECT_FALSE(screen.isModifierTableShown());
    EXPECT_EQ(screen.getCurrentPage(), cHelpScreen::HelpIndex);
}
