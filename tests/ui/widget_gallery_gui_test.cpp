// Picture check: one window holding a button, a check box, a drop-down box, a
// text input box, a selection box, a menu bar, a scroll bar and a tab list,
// drawn by the context and taken as a screenshot. The picture is also kept
// beside the tests (widget_gallery.png) for a look by eye; the test checks
// that every widget put visible detail into its own area.
#include <set>

#include <SFML/Graphics/Image.hpp>

#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/drop_down_box.h"
#include "ui/labelled_window.h"
#include "ui/menu_bar.h"
#include "ui/scroll_bar.h"
#include "ui/selection_box.h"
#include "ui/tab_list.h"
#include "ui/text_input_box.h"
#include "support/widget_fixture.h"

using namespace cp;

namespace {

// A bare widget owning a horizontal scroll bar, as a slider would.
struct ScrollStrip : cpObject {
    cScrollBar bar;
    void create(cpContext* c, cpObject* parent, float x, float y, float length)
    {
        init(c, "", TypePlain, parent, false, x, y, length, 15);
        bar.create(c, 5, 40, false, this, length, x, y);
        bar.setLine(12);
        bar.layout();
    }
    int handleInput(LiveInput& input) override
    {
        const int s = cpObject::handleInput(input);
        bar.handleInput(input, false);
        return s;
    }
    void draw() override { bar.draw(); }
};

// Distinct colours inside a rectangle: a drawn widget has many.
std::size_t coloursIn(const sf::Image& image, int x, int y, int w, int h)
{
    std::set<sf::Uint32> seen;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) seen.insert(image.getPixel(unsigned(i), unsigned(j)).toInteger());
    return seen.size();
}

int actionNew;

}  // namespace

TEST_F(WidgetTest, GalleryShowsEveryWidgetLegibly)
{
    cpLabelledWindow win;
    win.create(context.get(), "Widget gallery", false, false, true, 20, 20, 960, 690, nullptr, true);
    win.getFrame().build(&win, "ScrollPaperWindow", sf::Color::Black);

    cpMenu menu;
    menu.create(context.get(), 2, &win, 40, 50, 20);
    menu.addEntry("File", false, 0, 0, 0);
    menu.addEntry("Edit", false, 0, 0, 0);
    menu.addItem("File", "New", 0, 0, &actionNew, "");
    menu.addItem("File", "Open", 0, 0, &actionNew, "");
    win.addWidget(&menu, false);

    cpButton button;
    button.create(context.get(), "Press me", &win, "", 60, 110, 140, 30);
    win.addWidget(&button, false);

    cpCheckBox check;
    check.create(context.get(), "Ticked", &win, 240, 112);
    check.setTicked(true);
    check.setLabelShown(true);
    win.addWidget(&check, false);

    cpTextInputBox text;
    text.create(context.get(), "Typed text", 13, &win, 60, 170, 220, 30);
    win.addWidget(&text, false);

    cpDropDownBox drop;
    drop.create(context.get(), "", &win, 340, 110, 220);
    drop.addEntries({"Fighter", "Wizard", "Cleric", "Rogue"}, true, false, "");
    win.addWidget(&drop, false);

    cpSelectionBox list;
    list.create(context.get(), false, false, &win, 60, 240, 220, 150);
    for (const char* e : {"Longsword", "Dagger", "Mace", "Quarterstaff", "Shortbow", "Spear", "Club", "Sling"})
        list.addItem(e, 0, 0, nullptr, 0);
    list.setSelected(1);
    win.addWidget(&list, false);

    ScrollStrip strip;
    strip.create(context.get(), &win, 340, 200, 220);
    win.addWidget(&strip, false);

    cpTabList tabs;
    tabs.create(context.get(), "Tabs", 4, false, false, 340, 290, 580, 360, true, &win, true);
    cpLabelledWindow pages[3];
    const char* names[] = {"Abilities", "Skills", "Feats"};
    for (int i = 0; i < 3; ++i) {
        pages[i].create(context.get(), names[i], false, false, true, 340, 290, 580, 360, &tabs, true);
        tabs.addTab(names[i], &pages[i], "");
    }
    tabs.setDrawFrame(true);
    tabs.rebuildTabs(true, tabs.getTitleCharacterSize());
    win.addWidget(&tabs, false);
    context->syncObjectLists();

    moveMouse(990, 720);
    frame(2);
    window().clear();
    drawFrame();
    // The game's own screenshot operation writes the picture (a JPEG in the
    // user's Screenshots folder); the checks below read the exact pixels.
    const std::string screenshot = context->saveScreenshot();
    ASSERT_FALSE(screenshot.empty());
    sf::Image written;
    ASSERT_TRUE(written.loadFromFile(screenshot));
    EXPECT_EQ(sf::Vector2u(1000, 730), written.getSize());
    const sf::Image shot = capture();
    ASSERT_EQ(1000u, shot.getSize().x);
    shot.saveToFile(testsupport::programFolder() + "/widget_gallery.png");

    struct Area {
        const char* what;
        int x, y, w, h;
    };
    const Area areas[] = {
        {"menu bar", 40, 50, 90, 20},       {"button", 60, 110, 140, 30},   {"check box", 240, 112, 80, 22},
        {"text input", 60, 170, 220, 30},   {"drop-down", 340, 110, 220, 18}, {"selection box", 60, 240, 220, 150},
        {"scroll bar", 340, 200, 220, 15},  {"tab list", 340, 268, 300, 60},
    };
    for (const Area& a : areas) EXPECT_GT(coloursIn(shot, a.x, a.y, a.w, a.h), 8u) << a.what;

    // Labels are drawn in the text colours over their backgrounds: the
    // button's white outlined label leaves white pixels inside it.
    bool white = false;
    for (int j = 110; j < 140 && !white; ++j)
        for (int i = 60; i < 200 && !white; ++i) white = shot.getPixel(unsigned(i), unsigned(j)) == sf::Color::White;
    EXPECT_TRUE(white);
}
