// The choice of the mouse cursor from the screen mode and what the screen
// shows.
#include <gtest/gtest.h>

#include <string>

#include "ui/cursor_mode.h"

namespace {

cCursorFacts onModuleScreen()
{
    cCursorFacts f;
    f.moduleScreen = true;
    return f;
}

}  // namespace

TEST(CursorMode, CorrectionPerSituation)
{
    struct Case {
        const char* what;
        int mode;
        cCursorFacts facts;
        int expected;
    };
    cCursorFacts inCombat = onModuleScreen();
    inCombat.inCombat = true;
    cCursorFacts playerOrders = inCombat;
    playerOrders.gameState = 1;
    playerOrders.canGiveOrders = true;
    cCursorFacts thinking = inCombat;
    thinking.thinkingFlag = true;
    cCursorFacts targetingOverPanel = inCombat;
    targetingOverPanel.targeting = true;
    targetingOverPanel.overPanel = true;
    cCursorFacts targeting = targetingOverPanel;
    targeting.overPanel = false;
    cCursorFacts menu;
    menu.interfaceScreenShown = true;
    cCursorFacts grabbing = inCombat;
    grabbing.inventoryShown = true;
    grabbing.dragging = true;
    cCursorFacts grabbingKept = grabbing;
    grabbingKept.keepCursorWhenMovingItems = true;
    cCursorFacts choosing = onModuleScreen();
    choosing.choosingTarget = true;
    cCursorFacts overlay = inCombat;
    overlay.moduleOverlayShown = true;

    const Case cases[] = {
        {"combat mode kept", 12, inCombat, 12},
        {"nothing to do outside combat is plain", 0, onModuleScreen(), 4},
        {"choosing a target outside combat stays normal", 0, choosing, 0},
        {"in combat without orders stays normal", 0, inCombat, 0},
        {"player may give orders", 0, playerOrders, 4},
        {"computer thinking resets the mode", 12, thinking, 0},
        {"thinking needs a module screen", 12, [] { cCursorFacts f; f.thinkingFlag = true; return f; }(), 12},
        {"aiming resets the mode", 13, targeting, 0},
        {"aiming over a panel shows the wand", 12, targetingOverPanel, 14},
        {"main menu or editor is plain", 12, menu, 4},
        {"module screen overlay is plain", 11, overlay, 4},
        {"dragging in the inventory resets", 7, grabbing, 0},
        {"dragging keeps the cursor by option", 7, grabbingKept, 7},
        {"grab in the inventory is kept", 9, grabbing, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(correctScreenMode(c.mode, c.facts), c.expected) << c.what;
}

TEST(CursorMode, DrawnUnlessThinkingOrNormalOnTheModuleScreen)
{
    EXPECT_TRUE(isCursorDrawn(0, cCursorFacts()));
    EXPECT_FALSE(isCursorDrawn(0, onModuleScreen()));
    EXPECT_TRUE(isCursorDrawn(12, onModuleScreen()));
    cCursorFacts dialogue = onModuleScreen();
    dialogue.dialogueShown = true;
    EXPECT_TRUE(isCursorDrawn(0, dialogue));
    dialogue.dialogueBlocking = true;
    EXPECT_FALSE(isCursorDrawn(0, dialogue));
    cCursorFacts thinking;
    thinking.thinkingFlag = true;
    EXPECT_FALSE(isCursorDrawn(4, thinking));
}

TEST(CursorMode, PicturesPerMode)
{
    EXPECT_EQ(std::string(cursorPictureFor(12, false)), "Graphics/Cursors/Sword.png");
    EXPECT_EQ(std::string(cursorPictureFor(14, true)), "Graphics/Cursors/Wand.png");
    EXPECT_EQ(std::string(cursorPictureFor(35, false)), "Graphics/Cursors/Impossible.png");
    EXPECT_EQ(std::string(cursorPictureFor(16, true)), "Graphics/Cursors/Impossible2.png");
    EXPECT_EQ(std::string(cursorPictureFor(4, true)), "Graphics/Cursors/Gauntlet2.png");
    EXPECT_EQ(std::string(cursorPictureFor(0, false)), "Graphics/Cursors/Gauntlet.png");
}
