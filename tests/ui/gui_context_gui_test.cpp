// The GUI context: registry, focus and z-order, serving and drawing order,
// event dispatch, drag states, fonts, tooltips and screenshot numbering.
#include <gtest/gtest.h>

#include <algorithm>

#include <SFML/Window/Event.hpp>

#include <boost/filesystem.hpp>

#include "ui/gui_context.h"
#include "ui/screenshot.h"
#include "ui/tooltip.h"
#include "platform/live_input.h"
#include "ui/drop_down_box.h"
#include "ui/labelled_window.h"
#include "ui/object.h"

#include "support/context_fixture.h"

namespace fs = boost::filesystem;

namespace {

std::vector<std::string>* g_log = nullptr;

// A plain widget that notes when it is served and drawn.
class Probe : public cp::cpObject {
public:
    void make(cp::cpContext* c, const std::string& name, cp::cpObject* parent = nullptr,
              float x = 0, float y = 0, float w = 50, float h = 50)
    {
        init(c, name, 0, parent, false, x, y, w, h);
        setSize(w, h);
    }
    int handleInput(LiveInput& input) override
    {
        if (g_log)
            g_log->push_back("in:" + getLabelText());
        const int state = cpObject::handleInput(input);
        if (overMouse)
            setMouseOver(true);
        return state;
    }
    void draw() override
    {
        if (g_log)
            g_log->push_back("draw:" + getLabelText());
    }
    bool overMouse = false;
};

class ContextTest : public ContextFixture {
protected:
    void SetUp() override
    {
        ContextFixture::SetUp();
        g_log = &log;
    }
    void TearDown() override
    {
        g_log = nullptr;
        ContextFixture::TearDown();
    }
    std::vector<std::string> names(const std::vector<cp::cpObject*>& list)
    {
        std::vector<std::string> out;
        for (cp::cpObject* w : list)
            out.push_back(w->getLabelText());
        return out;
    }

    std::vector<std::string> log;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(ContextTest, RemovalSwapsTheLastWidgetIntoTheFreedPlace)
{
    Probe a, b, c;
    a.make(ctx.get(), "a");
    b.make(ctx.get(), "b");
    c.make(ctx.get(), "c");
    ctx->unregisterWidget(&a, false);
    EXPECT_EQ(names(ctx->getOrderList()), (Names{"c", "b"}));
    EXPECT_EQ(ctx->getWidgetCount(), 2);
    EXPECT_FALSE(a.isRegistered());
}

TEST_F(ContextTest, RemovingWithChildrenFollowsParentPointers)
{
    Probe top, child, grandchild, other;
    top.make(ctx.get(), "top");
    child.make(ctx.get(), "child", &top);
    grandchild.make(ctx.get(), "grandchild", &child);
    other.make(ctx.get(), "other");
    ctx->unregisterWidget(&top, true);
    EXPECT_EQ(names(ctx->getInputList()), (Names{"other"}));
    EXPECT_FALSE(grandchild.isRegistered());
}

TEST_F(ContextTest, FocusingAWindowBringsItsChildrenInFrontOfIt)
{
    Probe before;
    before.make(ctx.get(), "before");
    cp::cpLabelledWindow window;
    window.create(ctx.get(), "window", false, false, false, 10, 10, 300, 200, nullptr, true);
    Probe first, last;
    first.make(ctx.get(), "first", &window);
    last.make(ctx.get(), "last", &window);
    window.addWidget(&first, false);
    window.addWidget(&last, false);
    ctx->syncObjectLists();

    ctx->setFocus(&window);
    const Names order = names(ctx->getOrderList());
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order[0], "last");
    EXPECT_EQ(order[1], "first");
    EXPECT_EQ(order[2], "window");
    EXPECT_TRUE(window.hasFocus());

    // Focusing the focused widget again changes nothing, not even the order.
    ctx->bringToFront(&before);
    const Names moved = names(ctx->getOrderList());
    ctx->setFocus(&window);
    EXPECT_EQ(names(ctx->getOrderList()), moved);
}

TEST_F(ContextTest, TopmostIsServedFirstAndDrawnLast)
{
    Probe a, b, c;
    a.make(ctx.get(), "a");
    b.make(ctx.get(), "b");
    c.make(ctx.get(), "c");
    ctx->syncObjectLists();
    ctx->bringToFront(&c);
    frame();
    ctx->draw();
    EXPECT_EQ(log, (Names{"in:c", "in:a", "in:b", "draw:b", "draw:a", "draw:c"}));

    // Hidden, disabled and child widgets are not served by the context.
    log.clear();
    b.setShown(false);
    a.setEnabled(false);
    Probe child;
    child.make(ctx.get(), "child", &c);
    frame();
    EXPECT_EQ(log, (Names{"in:c"}));
}

TEST_F(ContextTest, WheelGoesOnlyToTheFocusedWidgetThatTakesIt)
{
    Probe a, b;
    a.make(ctx.get(), "a");
    b.make(ctx.get(), "b");
    a.setTakesWheel(true);
    b.setTakesWheel(true);
    ctx->setFocus(&b);
    ctx->dispatchEvent(inputEvents::wheel(2.f));
    EXPECT_EQ(a.getWheelDelta(), 0);
    EXPECT_EQ(b.getWheelDelta(), 2);
    b.setWheelDelta(0);
    b.setTakesWheel(false);
    ctx->dispatchEvent(inputEvents::wheel(1.f));
    EXPECT_EQ(a.getWheelDelta(), 0);
    EXPECT_EQ(b.getWheelDelta(), 0);
}

TEST_F(ContextTest, WheelStepsAddUpAndKeepTheirFractions)
{
    Probe a;
    a.make(ctx.get(), "a");
    a.setTakesWheel(true);
    ctx->setFocus(&a);
    ctx->dispatchEvent(inputEvents::wheel(1.f));
    ctx->dispatchEvent(inputEvents::wheel(1.f));
    EXPECT_EQ(a.getWheelDelta(), 2);  // two notches before the widget's pass
    a.setWheelDelta(0);
    ctx->dispatchEvent(inputEvents::wheel(0.5f));
    EXPECT_EQ(a.getWheelDelta(), 0);
    ctx->dispatchEvent(inputEvents::wheel(0.5f));
    EXPECT_EQ(a.getWheelDelta(), 1);  // two half steps of a smooth wheel make one
}

TEST_F(ContextTest, HoldingTheLeftButtonOnEmptySpaceTakesTheFocusThenDrags)
{
    Probe a;
    a.make(ctx.get(), "a", nullptr, 0, 0, 10, 10);
    input.handle(inputEvents::mouseMove(500, 500), clock->nowMs());
    input.handle(inputEvents::mouseDown(0, 500, 500), clock->nowMs());
    for (int i = 1; i <= 3; ++i) {
        ctx->setFocus(&a);
        frame();
        EXPECT_FALSE(a.hasFocus()) << i;
        EXPECT_EQ(ctx->getLeftDragState(), 0) << i;
    }
    frame();
    EXPECT_EQ(ctx->getLeftDragState(), 1);
    input.handle(inputEvents::mouseUp(0, 500, 500), clock->nowMs());
    frame();
    EXPECT_EQ(ctx->getLeftDragState(), 0);
    EXPECT_EQ(ctx->getLeftHeldFrames(), 0);
}

TEST_F(ContextTest, HoldingOverABusyWidgetGivesDragStateTwo)
{
    Probe a;
    a.make(ctx.get(), "a");
    a.overMouse = true;
    input.handle(inputEvents::mouseDown(1, 5, 5), clock->nowMs());
    for (int i = 0; i < 4; ++i)
        frame();
    EXPECT_TRUE(ctx->isBusy());
    EXPECT_EQ(ctx->getRightDragState(), 2);
    EXPECT_TRUE(ctx->isRightPressed());
    ctx->draw();
    EXPECT_EQ(ctx->getCursorPictureName(), "Graphics/Cursors/Gauntlet2.png");
}

TEST_F(ContextTest, FontsComeFromTheCache)
{
    sf::Font* regular = ctx->getFont("Graphics/Text/Vera.ttf", 16);
    ASSERT_NE(regular, nullptr);
    EXPECT_EQ(ctx->getRegularFont(16), regular);
    EXPECT_NE(ctx->getBoldFont(16), regular);
    // A font that cannot be loaded gives a usable one.
    EXPECT_EQ(ctx->getFont("Graphics/Text/Missing.ttf", 16), regular);
}

TEST_F(ContextTest, TooltipWidthsAndStickiness)
{
    struct Row {
        size_t length;
        float width;
    };
    for (const Row& r : {Row{50, 0.f}, Row{51, 250.f}, Row{70, 250.f}, Row{71, 350.f}}) {
        frame();
        ctx->showTooltip(std::string(r.length, 'a'), false, 0.f, 0.f);
        EXPECT_EQ(ctx->getTooltipRequestedWidth(), r.width) << r.length;
    }

    // Each frame starts without a tooltip.
    ctx->showTooltip("Hello", false, 0.f, 0.f);
    frame();
    EXPECT_TRUE(ctx->isTooltipEmpty());

    // A sticky one survives until the mouse moves 25 pixels away.
    input.handle(inputEvents::mouseMove(100, 100), clock->nowMs());
    frame();
    ctx->showTooltip("Sticky", true, 0.f, 0.f);
    input.handle(inputEvents::mouseMove(124, 100), clock->nowMs());
    frame();
    ctx->showTooltip("Other", false, 0.f, 0.f);
    EXPECT_EQ(ctx->getTooltipText(), "Sticky");
    input.handle(inputEvents::mouseMove(125, 100), clock->nowMs());
    frame();
    EXPECT_TRUE(ctx->isTooltipEmpty());
}

TEST_F(ContextTest, ShortTooltipIsAsWideAsItsText)
{
    frame();
    ctx->showTooltip("Click to select", false, 0.f, 0.f);
    ctx->draw();
    cp::cpTooltip* box = ctx->getTooltipBox();
    const float textWidth = box->measurePlain("Click to select");
    ASSERT_GT(textWidth, 0.f);
    EXPECT_FLOAT_EQ(ctx->getTooltipBoxSize().first, box->getLeftInset() + textWidth);
    EXPECT_FLOAT_EQ(ctx->getTooltipBoxSize().second, box->getTopInset() + box->getLineHeight());

    // A long text wraps at the fitted width of 220 and grows line by line.
    frame();
    const std::string longText(
        "This is a rather long tooltip text that cannot fit on one line of the box at all");
    ctx->showTooltip(longText, false, 0.f, 0.f);
    ctx->drawTooltip();
    EXPECT_GT(box->getLines().size(), 1u);
    EXPECT_TRUE(box->showsAllText());
    EXPECT_LE(ctx->getTooltipBoxSize().first, 350.f);
}

TEST_F(ContextTest, SquareKindsAndNamedColours)
{
    EXPECT_TRUE(cp::cpContext::isSquareKindImpassable(3));
    EXPECT_FALSE(cp::cpContext::isSquareKindOpaque(3));
    EXPECT_TRUE(cp::cpContext::isSquareKindOpaque(21));
    EXPECT_FALSE(cp::cpContext::isSquareKindImpassable(4));
    EXPECT_EQ(ctx->getColourByName("red"), sf::Color(255, 0, 0, 255));
    EXPECT_EQ(ctx->getColourByName("Purple"), sf::Color(170, 0, 170, 255));
    EXPECT_EQ(ctx->getDefaultSoundVolume("Page flip scroll.wav"), 10.f);
    EXPECT_EQ(ctx->getDefaultSoundVolume("Anything.wav"), 100.f);
}

TEST(ScreenshotNumbers, NextFreeNumberFromOne)
{
    const fs::path folder = fs::temp_directory_path() / fs::unique_path("qirth2-shots-%%%%%%");
    fs::create_directories(folder);
    EXPECT_EQ(nextScreenshotPath(folder).filename().string(), "1.jpg");
    for (const char* n : {"1.jpg", "2.jpg"})
        std::fclose(std::fopen((folder / n).string().c_str(), "wb"));
    EXPECT_EQ(nextScreenshotPath(folder).filename().string(), "3.jpg");
    fs::remove(folder / "2.jpg");
    EXPECT_EQ(nextScreenshotPath(folder).filename().string(), "2.jpg");
    EXPECT_EQ(screenshotNumberOf((folder / "2.jpg").string()), "2");
    fs::remove_all(folder);
}

TEST_F(ContextTest, DropDownBoxAndItsListTravelTogether)
{
    Probe a;
    a.make(ctx.get(), "a");
    cp::cpDropDownBox box;
    box.create(ctx.get(), "box", nullptr, 10, 10, 200);
    box.addEntry("One", 1);
    box.addEntry("Two", 2);
    Probe b;
    b.make(ctx.get(), "b");
    ctx->syncObjectLists();
    cp::cpObject* list = box.getList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isRegistered());

    ctx->setFocus(&box);
    ASSERT_GE(ctx->getOrderList().size(), 2u);
    EXPECT_EQ(ctx->getOrderList()[0], &box);
    EXPECT_EQ(ctx->getOrderList()[1], list);

    ctx->setFocus(&b);
    EXPECT_EQ(ctx->getOrderList()[0], &b);
    ctx->setFocus(list);  // the list brings its box along, in front of it
    EXPECT_EQ(ctx->getOrderList()[0], &box);
    EXPECT_EQ(ctx->getOrderList()[1], list);
}

TEST_F(ContextTest, OpenListClosesWhenAnotherWidgetTakesTheFocus)
{
    cp::cpDropDownBox box;
    box.create(ctx.get(), "box", nullptr, 10, 10, 200);
    box.addEntry("One", 1);
    box.addEntry("Two", 2);
    Probe other;
    other.make(ctx.get(), "other", nullptr, 500, 500, 20, 20);
    ctx->syncObjectLists();
    box.getList()->setShown(true);
    ctx->setFocus(box.getList());
    frame();
    EXPECT_TRUE(box.getList()->isShown());
    ctx->setFocus(&other);
    frame();
    EXPECT_FALSE(box.getList()->isShown());
}

TEST_F(ContextTest, RemovingAWindowTreeKeepsTheOthersInOrder)
{
    Probe a, top, child, b;
    a.make(ctx.get(), "a");
    top.make(ctx.get(), "top");
    child.make(ctx.get(), "child", &top);
    b.make(ctx.get(), "b");
    ctx->syncObjectLists();
    ctx->unregisterWindowTree(&top);
    EXPECT_EQ(names(ctx->getInputList()), (Names{"a", "b"}));
    EXPECT_EQ(names(ctx->getFocusCycleList()), (Names{"a", "b"}));
    EXPECT_FALSE(child.isRegistered());
}

TEST_F(ContextTest, FocusCyclingSkipsHiddenAndDisabledWidgets)
{
    Probe a, b, c;
    a.make(ctx.get(), "a");
    b.make(ctx.get(), "b");
    c.make(ctx.get(), "c");
    ctx->syncObjectLists();
    b.setEnabled(false);
    ctx->setFocus(&a);
    ctx->focusNext();
    EXPECT_TRUE(c.hasFocus());
    c.setShown(false);
    ctx->focusNext();
    EXPECT_TRUE(a.hasFocus());
}

TEST_F(ContextTest, MovingWindowIsTheOnlyOneServedAndIsDrawnPlain)
{
    Probe a;
    a.make(ctx.get(), "a");
    cp::cpLabelledWindow window;
    window.create(ctx.get(), "window", true, false, true, 10, 10, 300, 200, nullptr, true);
    ctx->syncObjectLists();
    ctx->setFocus(&window);
    ctx->setWindowMoving(true);
    ctx->setMovingWindow(&window);
    log.clear();
    frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "in:a"), 0);
    EXPECT_FALSE(ctx->isBusy());
    ctx->draw();  // the window draws as its plain shape; the probe as itself
    EXPECT_EQ(std::count(log.begin(), log.end(), "draw:a"), 1);
    ctx->setWindowMoving(false);
    ctx->setMovingWindow(nullptr);
}

TEST_F(ContextTest, CursorIsDrawnAtTheMouseOverEverything)
{
    input.handle(inputEvents::mouseMove(300, 200), clock->nowMs());
    frame();
    ctx->draw();
    EXPECT_EQ(ctx->getCursorPictureName(), "Graphics/Cursors/Gauntlet.png");
    // The hot spot is the picture's top-left corner.
    const sf::Color atCursor = pixel(302, 202);
    EXPECT_NE(atCursor, sf::Color::Black);
    EXPECT_EQ(pixel(290, 190), sf::Color::Black);
    input.handle(inputEvents::mouseDown(0, 300, 200), clock->nowMs());
    frame();
    ctx->draw();
    EXPECT_EQ(ctx->getCursorPictureName(), "Graphics/Cursors/Gauntlet2.png");
}

TEST_F(ContextTest, WindowLayoutRoundTrip)
{
    Probe a, b;
    a.make(ctx.get(), "a", nullptr, 10, 20, 30, 40);
    b.make(ctx.get(), "b", nullptr, 50, 60, 70, 80);
    a.setLayoutKey(7);
    const fs::path file = fs::temp_directory_path() / fs::unique_path("qirth2-layout-%%%%%%.dat");
    ASSERT_TRUE(cp::writeWindowLayout(*ctx, file.string()));
    EXPECT_EQ(fs::file_size(file), 2u * 20u);  // the screen record and one widget
    a.setPosition(0, 0);
    a.setSize(1, 1);
    b.setPosition(5, 5);
    ASSERT_TRUE(cp::readWindowLayout(*ctx, file.string()));
    EXPECT_FLOAT_EQ(a.getX(), 10.f);
    EXPECT_FLOAT_EQ(a.getY(), 20.f);
    EXPECT_FLOAT_EQ(a.getWidth(), 30.f);
    EXPECT_FLOAT_EQ(b.getX(), 5.f);  // no layout key: untouched
    fs::remove(file);
    EXPECT_FALSE(cp::readWindowLayout(*ctx, file.string()));
}
