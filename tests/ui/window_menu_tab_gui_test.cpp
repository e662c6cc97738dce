// Labelled windows (children, modal move and resize modes, clicked buttons),
// button menus, the menu bar and the tab list.
#include <algorithm>
#include <cmath>

#include "ui/button.h"
#include "ui/labelled_window.h"
#include "ui/menu_bar.h"
#include "ui/tab_list.h"
#include "support/widget_fixture.h"

using namespace cp;

TEST_F(WidgetTest, WindowServesChildrenAndIgnoresItsBodyUnderThem)
{
    cpLabelledWindow win;
    win.create(context.get(), "Dialog", true, true, true, 100, 100, 300, 200, nullptr, true);
    cpButton a, b;
    a.create(context.get(), "A", &win, "", 120, 150, 60, 24);
    b.create(context.get(), "B", &win, "", 200, 150, 60, 24);
    win.addWidget(&a, false);
    win.addWidget(&b, false);
    win.addButton(&a);
    win.addButton(&b);

    click(130, 160);
    EXPECT_NE(StateLeftDown, win.getLastState()) << "the window leaves a frame under a child alone";
    EXPECT_NE(StateClick, win.getLastState());
    EXPECT_TRUE(a.isClicked());
    // Both latched: the earlier one is taken, later ones keep theirs.
    click(210, 160);
    a.setShown(true);
    EXPECT_EQ(&b, win.takeClickedButton());

    // An empty part of the body reports the base codes.
    moveMouse(300, 250);
    frame();
    pressLeft(300, 250);
    frame();
    EXPECT_EQ(StateLeftDown, win.getLastState());
    releaseLeft(300, 250);
    frame();
    EXPECT_EQ(StateClick, win.getLastState());
}

TEST_F(WidgetTest, MoveModeTakesAllInputUntilConfirmed)
{
    cpLabelledWindow win;
    win.create(context.get(), "Movable", true, false, true, 100, 100, 300, 200, nullptr, true);
    cpButton elsewhere;
    elsewhere.create(context.get(), "Elsewhere", nullptr, "", 600, 500, 100, 30);
    context->syncObjectLists();

    click(200, 105);  // the title bar
    ASSERT_TRUE(win.isMoving());
    EXPECT_TRUE(context->isWindowMoving());

    // Nothing else gets input while the mode lasts: the press goes to the
    // moving window, which takes it as the confirmation.
    click(620, 510);
    EXPECT_FALSE(elsewhere.isClicked());
    EXPECT_FALSE(win.isMoving());
    EXPECT_EQ(100.f, win.getX());
}

TEST_F(WidgetTest, MoveModeKeysMoveByFiveAndReturnConfirms)
{
    cpLabelledWindow win;
    win.create(context.get(), "Movable", true, false, true, 100, 100, 300, 200, nullptr, true);
    click(200, 105);
    ASSERT_TRUE(win.isMoving());
    moveMouse(900, 700);
    frame();
    tapKey(KeyRight);
    EXPECT_EQ(105.f, win.getX());
    keyDown(KeyPageUp);
    keyDown(KeyLeft);
    frame();
    EXPECT_EQ(105.f, win.getX()) << "Left and Page Up cancel across";
    EXPECT_EQ(95.f, win.getY());
    keyUp(KeyPageUp);
    keyUp(KeyLeft);
    frame();
    tapKey(KeyReturn);
    EXPECT_FALSE(win.isMoving());
    EXPECT_FALSE(context->isWindowMoving());
}

TEST_F(WidgetTest, ResizeModeKeepsLimits)
{
    cpLabelledWindow win;
    win.create(context.get(), "R", true, true, true, 100, 100, 130, 90, nullptr, true);
    // The strip lies along the bottom edge.
    click(150, 100 + 90 - 2);
    ASSERT_TRUE(win.isResizing());
    moveMouse(900, 700);
    frame();
    for (int i = 0; i < 4; ++i) tapKey(KeyUp);
    EXPECT_EQ(80.f, win.getHeight());
    for (int i = 0; i < 4; ++i) tapKey(KeyLeft);
    EXPECT_EQ(120.f, win.getWidth());
    for (int i = 0; i < 200; ++i) tapKey(KeyRight);
    EXPECT_EQ(900.f, win.getWidth()) << "clipped at the right edge of the screen";
    tapKey(KeyReturn);
    EXPECT_FALSE(win.isResizing());
}

TEST_F(WidgetTest, ButtonMenuGrowsWithoutMovingItsButtons)
{
    cpButtonMenu menu;
    menu.create(context.get(), 1, "Menu", false, false, 100, 50, true, nullptr);
    cpButton* first = menu.addButton("First", 11, "", "", "", true);
    for (int i = 0; i < 30; ++i) menu.addButton("More " + std::to_string(i), 100 + i, "", "", "", true);
    // The window's child list still points at the first button.
    EXPECT_EQ(first, menu.getChildren().front());
    EXPECT_EQ("First", first->getText());
    const float h = menu.getTitleHeight() + 2;
    EXPECT_EQ(50 + h + 20 + 60 * 3, menu.getMenuButton(3).getY());
    EXPECT_EQ(h + 20 + 60 * 31, menu.getHeight());

    menu.setButtonSpacing(60);
    context->syncObjectLists();
    click(200, static_cast<int>(menu.getMenuButton(2).getY() + 10));
    EXPECT_TRUE(menu.isChosen());
    EXPECT_EQ(101, menu.takeChosenAction(true));
}

TEST_F(WidgetTest, ButtonMenuFadesInAfterItsDelay)
{
    cpButtonMenu menu;
    menu.create(context.get(), 2, "Menu", false, false, 100, 50, true, nullptr);
    menu.addButton("Only", 1, "", "", "", true);
    menu.startFade(0.5f, 1.0f);
    EXPECT_FALSE(menu.getMenuButton(0).isEnabled());
    EXPECT_EQ(0, menu.getMenuButton(0).getTopColour().a);
    clock->advance(400);
    menu.stepFade();
    EXPECT_FALSE(menu.getMenuButton(0).isEnabled());
    clock->advance(200);
    menu.stepFade();
    EXPECT_TRUE(menu.getMenuButton(0).isEnabled());
    clock->advance(500);
    menu.stepFade();
    const int a = menu.getMenuButton(0).getTopColour().a;
    EXPECT_GT(a, 100);
    EXPECT_LT(a, 160);
    clock->advance(600);
    menu.stepFade();
    EXPECT_EQ(0.f, menu.getFadeDuration());
    EXPECT_EQ(255, menu.getMenuButton(0).getTopColour().a);
}

namespace {
int actionOpen, actionSave, actionTool1, actionTool2;
}

TEST_F(WidgetTest, MenuBarOpensChoosesAndKeepsListsInPlace)
{
    cpMenu menu;
    menu.create(context.get(), 1, nullptr, 10, 10, 20);
    menu.addEntry("File", false, 501, 0, 0);
    menu.addEntry("Tools", true, 502, 0, 0);
    menu.addItem("File", "Open", KeyLControl, KeyO, &actionOpen, "");
    menu.addItem("File", "Save", 0, 0, &actionSave, "");
    cpSelectionBox* fileList = &menu.getEntryList(0);
    // Many categories: each submenu keeps the address the context holds.
    menu.addItem("Tools", "Walls", 0, 0, nullptr, "");
    menu.addItem("Tools", "Stone", 0, 0, &actionTool1, "Walls");
    cpSelectionBox* firstSub = &menu.getEntry(1).getSubmenu(0);
    for (int i = 0; i < 20; ++i) {
        const std::string cat = "Cat " + std::to_string(i);
        menu.addItem("Tools", cat, 0, 0, nullptr, "");
        menu.addItem("Tools", cat + " item", 0, 0, &actionTool2, cat);
    }
    EXPECT_EQ(firstSub, &menu.getEntry(1).getSubmenu(0));
    EXPECT_EQ(fileList, &menu.getEntryList(0));
    EXPECT_TRUE(context->isRegistered(firstSub));
    context->syncObjectLists();

    // Press on "File" opens it; moving across opens "Tools" without a click.
    cpButton& fileTitle = menu.getEntry(0).getTitle();
    cpButton& toolsTitle = menu.getEntry(1).getTitle();
    click(static_cast<int>(fileTitle.getX() + 5), 15);
    ASSERT_TRUE(menu.isOpen());
    EXPECT_TRUE(menu.getEntryList(0).isShown());
    moveMouse(static_cast<int>(toolsTitle.getX() + 5), 16);
    frame();
    EXPECT_TRUE(menu.getEntryList(1).isShown());
    EXPECT_FALSE(menu.getEntryList(0).isShown());

    // Left on the first title wraps to the last, Right back to the first.
    tapKey(KeyRight);
    EXPECT_TRUE(menu.getEntryList(0).isShown());
    tapKey(KeyLeft);
    EXPECT_TRUE(menu.getEntryList(1).isShown());

    // Escape closes.
    tapKey(KeyEscape);
    EXPECT_FALSE(menu.isOpen());

    // A shortcut chooses without opening.
    keyDown(KeyLControl);
    keyDown(KeyO);
    frame();
    EXPECT_EQ(&actionOpen, menu.getChosenAction());
    EXPECT_EQ("Open", menu.getChoice().second);
    EXPECT_FALSE(menu.isOpen());
    keyUp(KeyO);
    keyUp(KeyLControl);
    frame();
    menu.close();
    EXPECT_EQ(nullptr, menu.getChosenAction());

    // Right press on a closed title asks for its help page.
    moveMouse(static_cast<int>(toolsTitle.getX() + 5), 15);
    frame();
    pressRight(static_cast<int>(toolsTitle.getX() + 5), 15);
    frame();
    EXPECT_TRUE(menu.getHelpRequest().isSet());
    EXPECT_EQ(502, menu.getHelpRequest().getNumber());
    EXPECT_FALSE(menu.isOpen());
    releaseRight(static_cast<int>(toolsTitle.getX() + 5), 15);
    frame();
    EXPECT_FALSE(menu.getHelpRequest().isSet()) << "lives one frame";

    // Ticking a submenu item ticks its category and clears the rest.
    menu.tickItem("Tools", "Stone", true);
    EXPECT_TRUE(menu.isTicked("Tools", "Walls"));
    EXPECT_EQ(&actionTool1, menu.findTickedAction());
    menu.tickItem("Tools", "Cat 3 item", true);
    EXPECT_FALSE(menu.isTicked("Tools", "Walls"));
    EXPECT_TRUE(menu.isTicked("Tools", "Cat 3"));
}

TEST_F(WidgetTest, MenuBarChoosesAnItemByClick)
{
    cpMenu menu;
    menu.create(context.get(), 1, nullptr, 10, 10, 20);
    menu.addEntry("File", false, 0, 0, 0);
    menu.addItem("File", "Open", 0, 0, &actionOpen, "");
    menu.addItem("File", "Save", 0, 0, &actionSave, "");
    context->syncObjectLists();
    cpButton& title = menu.getEntry(0).getTitle();
    click(static_cast<int>(title.getX() + 5), 15);
    ASSERT_TRUE(menu.isOpen());
    drawFrame();
    cpSelectionBox& list = menu.getEntryList(0);
    const float top = list.getY() + (list.getHeight() - list.getVisibleRows() * list.getRowPitch()) / 2;
    const int rowY = static_cast<int>(top + list.getRowPitch() * 1.5f);
    moveMouse(static_cast<int>(list.getX() + 30), rowY);
    frame();
    pressLeft(static_cast<int>(list.getX() + 30), rowY);
    frame();
    releaseLeft(static_cast<int>(list.getX() + 30), rowY);
    frame();
    EXPECT_EQ(&actionSave, menu.getChosenAction());
    EXPECT_FALSE(menu.isOpen());
}

TEST_F(WidgetTest, TabListSwitchesPagesAndScrollsItsTabs)
{
    cpTabList tabs;
    tabs.create(context.get(), "Tabs", 8, false, false, 100, 200, 400, 250, true, nullptr, true);
    cpLabelledWindow pages[8];
    for (int i = 0; i < 8; ++i) {
        pages[i].create(context.get(), "Page " + std::to_string(i), false, false, false, 100, 200, 400, 250, &tabs,
                        true);
        tabs.addTab("Page " + std::to_string(i), &pages[i], i == 3 ? "Third tip" : "");
    }
    tabs.addTab("Ninth", nullptr, "");
    EXPECT_EQ(8, tabs.getTabCount()) << "no more than the maximum";
    tabs.rebuildTabs(true, tabs.getTitleCharacterSize());
    EXPECT_TRUE(pages[0].isShown());
    EXPECT_FALSE(pages[1].isShown());
    EXPECT_LT(tabs.getVisibleCount(), 8) << "eight tabs do not fit in 400 pixels";
    EXPECT_TRUE(tabs.getLeftArrow().isShown());
    context->syncObjectLists();

    cpShapeButton& second = tabs.getTabButton(1);
    const int tx = static_cast<int>(second.getX() + 30), ty = static_cast<int>(second.getY() + 8);
    click(tx, ty);
    EXPECT_EQ(1, tabs.getCurrent());
    EXPECT_TRUE(pages[1].isShown());
    EXPECT_FALSE(pages[0].isShown());
    EXPECT_EQ("Page 1", tabs.getTitle(false));
    EXPECT_EQ(1, tabs.getClickedTab(true).getValue());
    EXPECT_EQ("Page 0", tabs.getPreviousTabName());

    // Without select on click, the click is only recorded.
    tabs.setSelectOnClick(false);
    const int fx = static_cast<int>(tabs.getTabButton(0).getX() + 30);
    click(fx, ty);
    EXPECT_EQ(1, tabs.getCurrent());
    EXPECT_TRUE(tabs.hasClickedTab());
    // A right click is recorded and changes nothing.
    moveMouse(fx, ty);
    frame();
    pressRight(fx, ty);
    frame();
    releaseRight(fx, ty);
    frame();
    EXPECT_EQ(0, tabs.getRightClickedTab(true).getValue());
    EXPECT_EQ(1, tabs.getCurrent());

    const int first = tabs.getFirstVisible();
    // The focused list scrolls its row with the Right key.
    moveMouse(900, 700);
    frame();
    context->setFocus(&tabs);
    tapKey(KeyRight);
    EXPECT_EQ(first + 1, tabs.getFirstVisible());

    EXPECT_TRUE(tabs.hasTabNamed("Page 3"));
    tabs.renameCurrentTab("Page 1*");
    EXPECT_TRUE(tabs.hasTabNamed("Page 1"));
    EXPECT_FALSE(tabs.trySelectTabByName("Nothing"));
    tabs.setMapTab("cave", "Goblin Lair");
    EXPECT_EQ("cave.map\n(Goblin Lair)", tabs.getTabs()[std::size_t(tabs.getCurrent())].tooltip);
}

// A child in front of its window keeps last frame's hover; that must not
// block its own window every other frame.
TEST_F(WidgetTest, ChildrenBroughtInFrontOfTheirWindowStillGetTheMouse)
{
    cpLabelledWindow win;
    win.create(context.get(), "Dialog", false, false, true, 100, 100, 300, 200, nullptr, true);
    cpButton ok;
    ok.create(context.get(), "OK", &win, "", 150, 150, 60, 24);
    win.addWidget(&ok, false);
    context->syncObjectLists();
    context->setFocus(&win);  // the window's children come to the front with it
    ASSERT_EQ(&ok, context->getOrderList().front());
    moveMouse(160, 160);
    frame(3);
    pressLeft(160, 160);
    frame();
    releaseLeft(160, 160);
    frame();
    EXPECT_TRUE(ok.isClicked());
}

namespace {

struct CountingButton : cpButton {
    int clicks = 0;
    void onClick() override { ++clicks; }
};

// A dialog built the way every screen is: input goes to process() of the
// first shown child window, else of the dialog itself.
struct Dialog : cpLabelledWindow {
    int handleInput(LiveInput& in) override { return dialogHandleInput(in); }
    void process(LiveInput& in) override
    {
        int state = 0;
        if (dialogProcess(in, state) && takeEscapePressed(true)) setActive(false, false);
    }
    void draw() override { drawWithChildWindows(true); }
};

}  // namespace

TEST_F(WidgetTest, ShownChildWindowTakesAllInputOfItsDialog)
{
    Dialog outer, inner;
    outer.create(context.get(), "Outer", false, false, true, 100, 100, 500, 400, nullptr, true);
    CountingButton behind, front;
    behind.create(context.get(), "Behind", &outer, "", 120, 150, 100, 30);
    outer.addWidget(&behind, false);
    outer.addButton(&behind);
    inner.create(context.get(), "Inner", false, false, true, 300, 200, 200, 150, &outer, true);
    front.create(context.get(), "Front", &inner, "", 320, 250, 100, 30);
    inner.addWidget(&front, false);
    inner.addButton(&front);
    outer.addChildWindow(&inner, true);
    context->syncObjectLists();

    click(130, 160);
    EXPECT_EQ(1, behind.clicks);

    inner.setActive(true, false);
    click(130, 160);
    EXPECT_EQ(1, behind.clicks) << "the dialog behind a shown child window takes nothing";
    click(330, 260);
    EXPECT_EQ(1, front.clicks);

    // Drawn with the modal shade over the dialog behind.
    moveMouse(990, 720);
    frame();
    window().clear();
    drawFrame();
    const sf::Color shaded = pixel(110, 380);
    EXPECT_GT(shaded.r, 60);
    EXPECT_LT(shaded.r, 240);

    // The child closes itself on Escape.
    tapKey(KeyEscape);
    EXPECT_FALSE(inner.isShown());
    EXPECT_TRUE(outer.isShown());
}

TEST_F(WidgetTest, PictureStyleTabsSizeToTheirLabelsAndBrightenTheChosenOne)
{
    cpTabList tabs;
    tabs.create(context.get(), "Tabs", 4, false, false, 100, 200, 600, 300, true, nullptr, false);
    tabs.addTab("Equipment and belongings", nullptr, "");
    tabs.addTab("Spells", nullptr, "");
    tabs.rebuildTabs(true, 13);
    ASSERT_EQ(2, tabs.getTabButtonCount());
    cpShapeButton& first = tabs.getTabButton(0);
    EXPECT_TRUE(first.isTabStyle());
    const float lw = first.labelWidth();
    EXPECT_LE(lw, 95.f) << "names wider than the tab width are shortened";
    EXPECT_EQ(std::floor(lw + 20 + 0.5f), first.getWidth());
    EXPECT_EQ(17.f, first.getHeight());
    EXPECT_EQ(static_cast<int>(std::max(0.f, lw + 20 - 46)), first.getTabMiddle().getSubRect().right);
    EXPECT_EQ(200.f - 23.f, first.getY());
    // The chosen tab shows the bright pictures.
    EXPECT_NE(first.getTabLeft().getTexture(), tabs.getTabButton(1).getTabLeft().getTexture());
    tabs.selectTab(1);
    EXPECT_EQ(first.getTabLeft().getTexture(), tabs.getTabButton(0).getTabLeft().getTexture());
    EXPECT_NE(tabs.getTabButton(1).getTabLeft().getTexture(), tabs.getTabButton(0).getTabLeft().getTexture());
}

TEST_F(WidgetTest, MovingAWindowCarriesChildrenAndRecentresCentredChildWindows)
{
    cpLabelledWindow parent, centred, carried;
    parent.create(context.get(), "Parent", true, false, true, 100, 100, 400, 300, nullptr, true);
    cpButton child;
    child.create(context.get(), "Child", &parent, "", 150, 150, 60, 24);
    parent.addWidget(&child, false);
    centred.create(context.get(), "Centred", false, false, true, 0, 0, 200, 100, &parent, true);
    centred.centreOnScreen(true);
    carried.create(context.get(), "Carried", false, false, true, 120, 130, 100, 80, &parent, true);
    parent.addChildWindow(&centred, false);
    parent.addChildWindow(&carried, false);

    parent.setPosition(130.4f, 90.6f);
    EXPECT_EQ(130.f, parent.getX());
    EXPECT_EQ(91.f, parent.getY());
    EXPECT_EQ(180.f, child.getX());
    EXPECT_EQ(141.f, child.getY());
    EXPECT_EQ(150.f, carried.getX());
    EXPECT_EQ(121.f, carried.getY());
    EXPECT_EQ(400.f, centred.getX()) << "(1000 - 200) / 2";
    EXPECT_EQ(315.f, centred.getY()) << "(730 - 100) / 2";
    EXPECT_EQ(131.f, parent.getTitleButton().getX());

    EXPECT_EQ("Module", [] {
        cpLabelledWindow w;
        w.create(nullptr, "Module*", false, false, true, 0, 0, 10, 10, nullptr, false);
        w.getTitleButton().setText("Module*");
        return w.getTitle(true);
    }());
}

// The right press focuses the button, which then stands in front of its menu
// with last frame's hover.
TEST_F(WidgetTest, ButtonMenuReportsRightClicks)
{
    cpButtonMenu menu;
    menu.create(context.get(), 2, "Menu", false, false, 100, 50, true, nullptr);
    menu.addButton("One", 1, "Help for one", "", "", true);
    menu.addButton("Two", 2, "", "", "", true);
    context->syncObjectLists();
    const int y = static_cast<int>(menu.getMenuButton(1).getY() + 10);
    moveMouse(200, y);
    frame();
    pressRight(200, y);
    frame();
    releaseRight(200, y);
    frame();
    EXPECT_TRUE(menu.isRightClicked());
    EXPECT_EQ(2, menu.takeRightClickedAction(true));
    EXPECT_FALSE(menu.isRightClicked());
    EXPECT_FALSE(menu.isChosen());
}
