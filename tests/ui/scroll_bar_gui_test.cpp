// Scroll-bar arithmetic, thumb pictures, arrow repeat and paging.
#include "ui/scroll_bar.h"
#include "ui/selection_box.h"
#include "support/widget_fixture.h"

using namespace cp;

TEST_F(WidgetTest, ScrollBarCountsLinesFromThumbOffset)
{
    cScrollBar bar;
    bar.create(context.get(), 10, 100, true, nullptr, 200, 300, 100);
    EXPECT_EQ(17.f, bar.getThumbLength());
    EXPECT_FLOAT_EQ(151.f / 90.f, bar.getStep());
    bar.setPosition(17);
    EXPECT_EQ(0, bar.getFirstLine(true));
    bar.setPosition(168);
    EXPECT_EQ(90, bar.getFirstLine(true));

    // At the ends, scrolling further clamps to the track.
    bar.setPosition(17);
    bar.scrollBy(-1);
    EXPECT_EQ(17.f, bar.getPosition());
    bar.scrollToEnd();
    const float end = bar.getPosition();
    bar.scrollBy(1);
    EXPECT_EQ(end, bar.getPosition());
    // One step moves exactly one line.
    bar.scrollToStart();
    bar.scrollBy(1);
    EXPECT_EQ(1, bar.getFirstLine(true));
}

TEST_F(WidgetTest, ScrollBarThumbRuleAndSmallThumbPictures)
{
    cScrollBar bar;
    bar.create(context.get(), 10, 100, true, nullptr, 332, 300, 100);  // track 300
    // The rule raises floor(0.3 + 0.5) = 0 to 10 on a long track; the layout
    // that setCounts runs then shows the tiny thumb picture, 9 long.
    bar.setCounts(1, 1000);
    EXPECT_EQ(9.f, bar.getThumbLength());
    EXPECT_FLOAT_EQ((300.f - 9.f) / 999.f, bar.getStep());

    cScrollBar shortBar;
    shortBar.create(context.get(), 10, 100, true, nullptr, 112, 300, 100);  // track 80
    shortBar.setCounts(1, 1000);
    EXPECT_EQ(1.f, shortBar.getThumbLength());
    shortBar.layout();
    EXPECT_EQ(1.f, shortBar.getThumbLength());

    // A 20-pixel thumb becomes the 17-pixel small picture, the step follows.
    cScrollBar mid;
    mid.create(context.get(), 1, 10, true, nullptr, 232, 300, 100);  // track 200, thumb 20
    ASSERT_EQ(20.f, mid.getThumbLength());
    mid.layout();
    EXPECT_EQ(17.f, mid.getThumbLength());
    EXPECT_FLOAT_EQ((200.f - 17.f) / 9.f, mid.getStep());

    // Total 0 is stored as 1; the thumb fills the track and the line is 0.
    cScrollBar empty;
    empty.create(context.get(), 5, 0, false, nullptr, 100, 0, 0);
    EXPECT_EQ(1, empty.getTotal());
    EXPECT_EQ(1, empty.getVisible());
    EXPECT_EQ(0, empty.getFirstLine(true));
}

TEST_F(WidgetTest, ScrollBarArrowRepeatsAndTrackPagesOnce)
{
    cScrollBar bar;
    bar.create(context.get(), 10, 100, true, nullptr, 200, 300, 100);
    bar.layout();
    auto pass = [&]() {
        clock->advance(15);
        context->update(input);  // ticks the input and tracks the mouse
        return bar.handleInput(input, false);
    };
    // Hold the down arrow: one line at the press, more only after the delay.
    moveMouse(307, 100 + 200 - 8);
    pass();
    pressLeft(307, 292);
    EXPECT_EQ(1, pass());
    for (int i = 0; i < 20; ++i) pass();  // 300 ms: still one
    EXPECT_EQ(1, bar.getFirstLine(true));
    for (int i = 0; i < 20; ++i) pass();  // past 500 ms: repeats at 50 ms
    const int repeated = bar.getFirstLine(true);
    EXPECT_GE(repeated, 3);
    EXPECT_LE(repeated, 6);
    releaseLeft(307, 292);
    pass();

    // A press on the track below the thumb pages once, however long held.
    bar.scrollToStart();
    moveMouse(307, 250);
    pass();
    pressLeft(307, 250);
    pass();
    EXPECT_EQ(9, bar.getFirstLine(true));
    for (int i = 0; i < 60; ++i) pass();
    EXPECT_EQ(9, bar.getFirstLine(true));
    releaseLeft(307, 250);
    pass();

    // Blocked: nothing starts.
    pressLeft(307, 250);
    clock->advance(15);
    context->update(input);
    bar.handleInput(input, true);
    EXPECT_EQ(9, bar.getFirstLine(true));
    releaseLeft(307, 250);
    pass();
}

TEST_F(WidgetTest, ScrollBarThumbDragFollowsMouseAndWaitsAtTheEnd)
{
    cScrollBar bar;
    bar.create(context.get(), 10, 100, true, nullptr, 200, 300, 100);
    bar.layout();
    auto pass = [&]() {
        clock->advance(15);
        context->update(input);
        return bar.handleInput(input, false);
    };
    moveMouse(305, 100 + 17 + 5);
    pass();
    pressLeft(305, 122);
    pass();
    EXPECT_TRUE(bar.isDragging());
    EXPECT_TRUE(context->isScrollThumbDragged());
    moveMouse(305, 122 + 40);
    pass();
    EXPECT_EQ(17.f + 40.f, bar.getPosition());
    // Far past the end: the thumb stops at the end and waits.
    moveMouse(305, 600);
    pass();
    EXPECT_TRUE(bar.isAtEnd());
    moveMouse(305, 400);
    pass();
    EXPECT_TRUE(bar.isAtEnd()) << "the mouse is still beyond the track";
    releaseLeft(305, 400);
    pass();
    EXPECT_FALSE(bar.isDragging());
    EXPECT_FALSE(context->isScrollThumbDragged());
}

TEST_F(WidgetTest, SelectionBoxRowsWheelAndPaging)
{
    cpSelectionBox box;
    box.create(context.get(), false, false, nullptr, 100, 100, 200, 100);
    EXPECT_EQ(4, box.getVisibleRows()) << "trunc(95 / 21)";
    for (int i = 0; i < 4; ++i) box.addItem("Entry " + std::to_string(i), 0, 0, nullptr, i * 10);
    EXPECT_FALSE(box.isScrollBarShown());
    EXPECT_EQ("SmallTextButtonBright", box.getFrame().getStyleName());

    // All rows visible: a wheel notch up moves the selection and flags it.
    box.setSelected(2);
    context->setFocus(&box);
    box.setWheelDelta(1);
    box.handleInput(input);
    EXPECT_EQ(1, box.getSelected());
    EXPECT_TRUE(box.hasChanged());
    box.setSelected(0);
    box.setWheelDelta(1);
    box.handleInput(input);
    EXPECT_TRUE(box.hasChanged()) << "flagged even when the selection stays";

    for (int i = 4; i < 12; ++i) box.addItem("Entry " + std::to_string(i), 0, 0, nullptr, i * 10);
    EXPECT_TRUE(box.isScrollBarShown());

    // Page Down moves by visible rows - 1 without the changed flags; Down sets them.
    box.setSelected(0);
    box.takeChangedLatch(true);
    keyDown(KeyPageDown);
    frame();  // the context serves the focused box
    EXPECT_EQ(3, box.getSelected());
    EXPECT_FALSE(box.takeChangedLatch(true));
    keyUp(KeyPageDown);
    keyDown(KeyDown);
    frame();
    EXPECT_EQ(4, box.getSelected());
    EXPECT_TRUE(box.takeChangedLatch(true));
    keyUp(KeyDown);
    frame();

    // Removing an entry puts the thumb back at the top.
    box.getScrollBar().scrollToEnd();
    box.removeItem("Entry 0");
    EXPECT_EQ(11, box.getCount());
    EXPECT_TRUE(box.getScrollBar().isAtStart());
    while (box.getCount() > 0) box.removeLastItem();
    EXPECT_EQ(0, box.getSelected());
    EXPECT_EQ(1, box.getScrollBar().getTotal());
}

TEST_F(WidgetTest, SelectionBoxShortcutsAndWidth)
{
    cpSelectionBox box;
    box.create(context.get(), false, true, nullptr, 100, 100, 200, 300);
    box.addItem("Open", KeyLControl, KeyO, nullptr, 0);
    box.addItem("Quit", KeyQ, 0, nullptr, 0);
    keyDown(KeyQ);
    frame();
    EXPECT_TRUE(box.selectByShortcut(input));
    EXPECT_EQ(1, box.getSelected());
    EXPECT_FALSE(box.selectByShortcut(input)) << "locked after use";
    keyUp(KeyQ);
    keyDown(KeyRControl);
    keyDown(KeyO);
    frame();
    EXPECT_TRUE(box.selectByShortcut(input));
    EXPECT_EQ(0, box.getSelected());
    keyUp(KeyO);
    keyUp(KeyRControl);
    frame();

    // A very wide entry widens the box to at most 700 and keeps it inside the window.
    box.addItem(std::string(200, 'W'), 0, 0, nullptr, 0);
    EXPECT_EQ(700.f, box.getWidth());
    EXPECT_LE(box.getX() + box.getWidth() + 21, 1000.f);

    box.setTicked(1, true);
    EXPECT_EQ(1, box.getLastTicked().getValue());
    box.setTicked(1, false);
    EXPECT_FALSE(box.getLastTicked().isSet());
}
