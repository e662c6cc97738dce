// The base input protocol's state codes, clicks on release, key and button
// locks, focus and z-order, through injected input.
#include <cmath>

#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/frame.h"
#include "ui/labelled_window.h"
#include "support/widget_fixture.h"

using namespace cp;

namespace {

// A plain widget whose last state code the test reads.
struct Probe : cpObject {
    void create(cpContext* c, float x, float y, float w, float h, cpObject* parent = nullptr)
    {
        init(c, "probe", TypePlain, parent, true, x, y, w, h);
    }
};

}  // namespace

TEST_F(WidgetTest, StateCodesFollowPressDragAndRelease)
{
    Probe p;
    p.create(context.get(), 100, 100, 50, 40);
    // Entering and pressing in the same frame reports the press.
    moveMouse(120, 120);
    pressLeft(120, 120);
    frame();
    EXPECT_EQ(StateLeftDown, p.getLastState());
    frame();
    EXPECT_EQ(StateLeftDown, p.getLastState()) << "4 repeats while held";
    // Dragging out and back in keeps the press; the release over it clicks.
    moveMouse(300, 300);
    frame();
    EXPECT_EQ(StateLeft, p.getLastState());
    moveMouse(110, 110);
    frame();
    releaseLeft(110, 110);
    frame();
    EXPECT_EQ(StateClick, p.getLastState());
    frame();
    EXPECT_EQ(StateOver, p.getLastState());

    // A press dragged out and released outside is no click.
    pressLeft(110, 110);
    frame();
    moveMouse(400, 400);
    frame();
    releaseLeft(400, 400);
    frame();
    moveMouse(110, 110);
    frame();
    EXPECT_EQ(StateEntered, p.getLastState());
    EXPECT_FALSE(p.isLeftPressed());
}

TEST_F(WidgetTest, HiddenWidgetKeepsItsStateAndFocusedWidgetSeesReturn)
{
    Probe p;
    p.create(context.get(), 100, 100, 50, 40);
    moveMouse(120, 120);
    frame();
    const int before = p.getLastState();
    p.setShown(false);
    EXPECT_EQ(StateIdle, p.handleInput(input));
    EXPECT_EQ(before, p.getLastState());

    p.setShown(true);
    context->setFocus(&p);
    moveMouse(500, 500);
    frame();
    keyDown(KeyReturn);
    frame();
    EXPECT_EQ(StateReturnDown, p.getLastState());
    frame();
    EXPECT_EQ(StateReturnDown, p.getLastState());
    keyUp(KeyReturn);
    frame();
    EXPECT_EQ(StateReturnUp, p.getLastState());

    context->setReturnKeyEnabled(false);
    keyDown(KeyReturn);
    frame();
    EXPECT_NE(StateReturnDown, p.getLastState());
    keyUp(KeyReturn);
    frame();
    EXPECT_NE(StateReturnUp, p.getLastState());

    // Showing a focused widget drops its focus.
    p.setShown(true);
    EXPECT_FALSE(p.hasFocus());
}

TEST_F(WidgetTest, PositionsRoundAndHitAreasDifferByKind)
{
    Probe p;
    p.create(context.get(), 0, 0, 0, 10);
    EXPECT_TRUE(p.isSizeFollowingLabel());
    p.setSize(40, 20);
    EXPECT_FALSE(p.isSizeFollowingLabel());
    p.setPosition(10.5f, 3.49f);
    EXPECT_EQ(11.f, p.getX());
    EXPECT_EQ(3.f, p.getY());
    p.setPosition(-0.5f, -1.5f);
    EXPECT_EQ(0.f, p.getX());
    EXPECT_EQ(-1.f, p.getY());

    // Default area: the right edge x + width is outside; a small text button
    // reaches one pixel further and three below.
    p.setPosition(100, 100);
    cpButton b;
    b.create(context.get(), "OK", nullptr, "SmallTextButton", 200, 100, 40, 20);
    moveMouse(140, 110);
    frame();
    EXPECT_FALSE(p.isMouseInside());
    moveMouse(240, 123);
    frame();
    EXPECT_TRUE(b.isMouseInside());
    moveMouse(240, 124);
    frame();
    EXPECT_FALSE(b.isMouseInside());
}

TEST_F(WidgetTest, ButtonClicksOnReleaseOnlyAndNotAfterAPressElsewhere)
{
    cpButton b;
    b.create(context.get(), "Go", nullptr, "", 100, 100, 80, 30);
    moveMouse(120, 110);
    frame();
    pressLeft(120, 110);
    frame();
    EXPECT_FALSE(b.isClicked()) << "no click on the press";
    EXPECT_TRUE(b.isLeftHeld());
    releaseLeft(120, 110);
    frame();
    EXPECT_TRUE(b.takeClicked(true));
    EXPECT_FALSE(b.takeClicked(true));

    // Pressed outside, released over it: no click.
    moveMouse(400, 400);
    frame();
    pressLeft(400, 400);
    frame();
    moveMouse(120, 110);
    frame();
    EXPECT_TRUE(b.isPressedElsewhere());
    releaseLeft(120, 110);
    frame();
    EXPECT_FALSE(b.isClicked());

    // Pressed over it, released outside: no click.
    pressLeft(120, 110);
    frame();
    moveMouse(400, 400);
    frame();
    releaseLeft(400, 400);
    frame();
    EXPECT_FALSE(b.isClicked());
}

TEST_F(WidgetTest, FocusedButtonClicksWhenReturnComesUp)
{
    cpButton b;
    b.create(context.get(), "Go", nullptr, "", 100, 100, 80, 30);
    context->setFocus(&b);
    keyDown(KeyReturn);
    frame();
    EXPECT_TRUE(b.isReturnPressEvent());
    EXPECT_FALSE(b.isClicked());
    keyUp(KeyReturn);
    frame();
    EXPECT_TRUE(b.isClicked());
}

TEST_F(WidgetTest, ButtonLayoutAndColours)
{
    cpButton wide;
    wide.create(context.get(), "A label far too wide for it", nullptr, "", 10, 10, 60, 24);
    EXPECT_TRUE(wide.isLabelShortened());
    EXPECT_LE(wide.getDisplayLabel()->localRect().width, 60 - 6);
    const std::string shown = wide.getDisplayLabel()->getString();
    EXPECT_EQ("...", shown.substr(shown.size() - 3));
    EXPECT_EQ("A", shown.substr(0, 1));

    cpButton fit;
    fit.create(context.get(), "Label", nullptr, "", 10, 50, 0, 0);
    EXPECT_EQ(std::floor(fit.labelWidth() + 10 + 0.5f), fit.getWidth());
    EXPECT_FALSE(fit.isLabelShortened());

    fit.setTopColour(sf::Color(100, 60, 255));
    EXPECT_EQ(sf::Color(30, 0, 185, 255), fit.getBottomColour());
}

TEST_F(WidgetTest, ShortcutKeysRespectControlAndLocks)
{
    cpButtonWithHelpEntryAndShortcutKey copy, other;
    copy.create(context.get(), "Copy", nullptr, 10, 10, 60, 24);
    copy.setShortcutKey(KeyLControl);
    copy.setSecondKey(KeyC);
    other.create(context.get(), "Plain C", nullptr, 100, 10, 60, 24);
    other.setShortcutKey(KeyC);
    moveMouse(500, 500);
    frame();

    // C alone: only the plain shortcut fires.
    keyDown(KeyC);
    frame();
    EXPECT_TRUE(other.takeClicked(true));
    EXPECT_FALSE(copy.takeClicked(true));
    frame();
    EXPECT_FALSE(other.takeClicked(true)) << "the lock makes one press act once";
    keyUp(KeyC);
    frame();

    // Control + C: the Control shortcut fires and the plain one does not.
    for (int32_t ctrl : {int32_t(KeyLControl), int32_t(KeyRControl)}) {
        keyDown(ctrl);
        keyDown(KeyC);
        frame();
        EXPECT_TRUE(copy.wasShortcutPressed()) << ctrl;
        EXPECT_TRUE(copy.takeClicked(true));
        EXPECT_FALSE(other.takeClicked(true));
        keyUp(KeyC);
        keyUp(ctrl);
        frame();
    }
}

TEST_F(WidgetTest, ZOrderServesTopmostFirstAndDrawsItLast)
{
    cpButton below, above;
    below.create(context.get(), "Below", nullptr, "None", 100, 100, 100, 40);
    above.create(context.get(), "Above", nullptr, "None", 150, 110, 100, 40);
    below.setTopColour(sf::Color(255, 0, 0));
    above.setTopColour(sf::Color(0, 0, 255));
    context->syncObjectLists();
    // Registration order puts the later widget at the bottom; focusing one
    // brings it to the top.
    context->setFocus(&below);
    ASSERT_EQ(&below, context->getOrderList().front());
    click(170, 120);
    EXPECT_TRUE(below.takeClicked(true));
    EXPECT_FALSE(above.takeClicked(true)) << "the lower widget finds the mouse taken";

    context->setFocus(&above);
    ASSERT_EQ(&above, context->getOrderList().front());
    click(170, 120);
    EXPECT_TRUE(above.takeClicked(true));
    EXPECT_FALSE(below.takeClicked(true));

    moveMouse(900, 700);
    frame();
    window().clear();
    drawFrame();
    const sf::Color overlap = pixel(175, 113);
    EXPECT_GT(overlap.b, overlap.r) << "the topmost widget is drawn last";
}

TEST_F(WidgetTest, CheckBoxTogglesOnClickAndKeepsTheLatch)
{
    cpCheckBox box;
    box.create(context.get(), "Tick", nullptr, 100, 100);
    EXPECT_GE(box.getWidth(), 20.f);
    EXPECT_FALSE(box.isLabelShown());
    click(105, 105);
    EXPECT_TRUE(box.isTicked());
    EXPECT_TRUE(box.takeClicked(true));
    box.setSize(200, 200);
    EXPECT_EQ(box.getWidth(), box.getHeight());
    EXPECT_LT(box.getWidth(), 200.f);
    click(105, 105);
    EXPECT_FALSE(box.isTicked());
}

TEST_F(WidgetTest, FrameTakesStyleDefaultsAndFolders)
{
    cpButton b;
    b.create(context.get(), "Framed", nullptr, "ScrollPaperWindow", 10, 10, 200, 100);
    cDynamicSizeFrame* f = b.getFrame(true);
    ASSERT_NE(nullptr, f);
    EXPECT_EQ("Graphics/DynamicSize/ScrollPaperWindow", f->getFolderPath());
    EXPECT_EQ(12u, f->pieceCount());
    f->build(&b, "Graphics/DynamicSize/SmallTextButton", sf::Color::Black);
    EXPECT_EQ("SmallTextButton", f->getStyleName());
    EXPECT_EQ(sf::Color(236, 197, 137, 255), f->getFillColour());
    f->build(&b, "SmallTextButton", sf::Color(1, 2, 3));
    EXPECT_EQ(sf::Color(1, 2, 3), f->getFillColour());
    f->build(&b, "RedGemWindow", sf::Color::Black);
    EXPECT_EQ(sf::Color::Black, f->getFillColour());
    EXPECT_NE(nullptr, f->piece(cDynamicSizeFrame::Back).image()) << "stand-in pictures are laid";

    // A size change re-cuts the background to the new size.
    f->build(&b, "SmallTextButton", sf::Color::Black);
    b.setSize(300, 150);
    EXPECT_EQ(302, f->piece(cDynamicSizeFrame::Back).getSubRect().right);
    EXPECT_EQ(152, f->piece(cDynamicSizeFrame::Back).getSubRect().bottom);
}

TEST_F(WidgetTest, WidgetUnderAnEarlierOneKeepsItsHoverAndTakesPressesOnlyWhenFocused)
{
    Probe top, under;
    top.create(context.get(), 100, 100, 100, 100);
    under.create(context.get(), 150, 150, 100, 100);
    context->syncObjectLists();  // top is served first
    moveMouse(260, 260);
    frame();
    moveMouse(240, 240);  // over `under` alone
    frame();
    ASSERT_TRUE(under.isMouseOver());
    moveMouse(170, 170);  // both: the earlier widget has the mouse
    frame();
    EXPECT_EQ(StateIdle, under.getLastState());
    EXPECT_TRUE(under.isMouseOver()) << "kept while the mouse is taken";
    pressLeft(170, 170);
    frame();
    EXPECT_EQ(StateIdle, under.getLastState()) << "no press while another widget has the mouse";
    releaseLeft(170, 170);
    frame();

    under.setFocused(true);  // focus without a change of z-order
    pressLeft(170, 170);
    frame();
    EXPECT_EQ(StateLeftDown, under.getLastState()) << "a focused widget still takes the press";
    releaseLeft(170, 170);
    frame();
}

TEST_F(WidgetTest, DestroyedWidgetsLeaveTheContextAndAWidgetMayOutliveIt)
{
    {
        cpButton b;
        b.create(context.get(), "Go", nullptr, "", 100, 100, 80, 30);
        cpLabelledWindow win;
        win.create(context.get(), "Dialog", false, false, true, 300, 100, 300, 200, nullptr, true);
        context->setFocus(&b);
        context->setActiveWindow(&win);
        EXPECT_TRUE(context->isRegistered(&b));
    }
    EXPECT_TRUE(context->getInputList().empty());
    EXPECT_TRUE(context->getOrderList().empty());
    EXPECT_EQ(nullptr, context->getActiveWindow());
    click(120, 110);  // serving and drawing must not reach the destroyed widgets
    drawFrame();

    auto survivor = std::make_unique<Probe>();
    survivor->create(context.get(), 10, 10, 20, 20);
    context.reset();
    survivor.reset();  // no call back into the gone context
}
