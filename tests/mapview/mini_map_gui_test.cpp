// The mini map on a small map: the square layout, the fogged backdrop, the
// blinking party-leader marker, the view rectangle (a picture check), and
// clicks that centre the map view or ask for help in the editor.
#include <memory>

#include "media/big_image.h"
#include "map/creature_token.h"
#include "map/map_data.h"
#include "mapview/tile_window.h"
#include "module/player_state.h"
#include "rules/creature.h"
#include "mapview/mini_map.h"
#include "support/widget_fixture.h"

namespace {

const sf::Color Grass(0, 200, 0);

// A 10 x 10 map of 64-pixel squares with a plain green backdrop, shown in a
// 320 x 320 view (5 x 5 squares); the party explored columns 0 to 4.
class MiniMapTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        map.resize(10, 10);
        view.create(context.get(), "TestMap", false, false, false, 0, 0, 320, 320, nullptr, false);
        view.setShown(false);
        view.setMap(&map);
        backdrop = std::make_shared<bigimage::cBigImage>();
        ASSERT_TRUE(backdrop->LoadFromPixels(std::vector<sf::Color>(640 * 640, Grass), 640, 640, -1, -1));
        view.getBackdrop().setImage(backdrop.get());

        party.getMapMemory().addIfAbsent("TestMap.map", 10, 10);
        cMapMemoryEntry& memory = *party.getMapMemory().find("TestMap.map");
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 5; ++col) memory.setCell(col, row, 1);
        leader.setGridX(2);
        leader.setGridY(7);
        token.setCreature(&leader);
        leader.setMapToken(&token);
        party.setPartyLeader(&leader);

        mini.create(context.get(), "Minimap", false, false, false, 800, 600, 98, 98, &view, nullptr,
                    "SmallTextButton");
        mini.setFogCellSize(4);
        mini.setPartyStateSource(&party);
        mini.setModeNameSource("Game");
        mini.setShown(true);
    }
    void TearDown() override
    {
        leader.setMapToken(nullptr);
        WidgetTest::TearDown();
    }
    sf::Image drawn()
    {
        window().clear(sf::Color::Black);
        mini.draw();
        return capture();
    }

    cMapData map;
    cp::cpTileWindow view;
    std::shared_ptr<bigimage::cBigImage> backdrop;
    cPlayerState party;
    cCreature leader;
    cCreatureToken token;
    cp::cpMiniMap mini;
};

bool greenish(const sf::Color& c) { return c.g > 60 && c.g > c.r + 30 && c.g > c.b + 30; }

}  // namespace

TEST_F(MiniMapTest, SquareLayoutOfA98PixelWindow)
{
    EXPECT_EQ(92.f, mini.getSquareSide());
    EXPECT_EQ(803.f, mini.getSquareLeft());
    EXPECT_EQ(603.f, mini.getSquareTop());
    EXPECT_EQ(895.f, mini.getSquareRight());
    EXPECT_EQ(695.f, mini.getSquareBottom());
    mini.setPosition(700, 500);
    EXPECT_EQ(703.f, mini.getSquareLeft());
    EXPECT_EQ(503.f, mini.getSquareTop());
}

TEST_F(MiniMapTest, DrawsFogLeaderMarkerAndViewRectangle)
{
    map.setBlinkCounter(15);
    const sf::Image on = drawn();
    // Explored left half shows the backdrop; the unexplored right half is fogged black.
    EXPECT_TRUE(greenish(on.getPixel(810, 680)));
    EXPECT_EQ(sf::Color::Black, on.getPixel(880, 680));
    EXPECT_EQ(sf::Color::Black, on.getPixel(880, 620));
    // The view rectangle (columns and rows 0 to 5) brightens what it covers.
    const sf::FloatRect r = mini.getViewRectangle();
    EXPECT_EQ(803.f, r.left);
    EXPECT_EQ(603.f, r.top);
    EXPECT_EQ(803.f + 55, r.left + r.width);
    EXPECT_EQ(603.f + 55, r.top + r.height);
    const sf::Color inView = on.getPixel(810, 620), outside = on.getPixel(810, 680);
    EXPECT_GT(inView.r, outside.r);

    // The leader (column 2, row 7) blinks: shown in the second half of the cycle only.
    map.setBlinkCounter(5);
    const sf::Image off = drawn();
    const unsigned mx = 803 + 18, my = 603 + 64;
    EXPECT_NE(on.getPixel(mx, my), off.getPixel(mx, my));
    EXPECT_TRUE(greenish(off.getPixel(mx, my)));

    // In the editor the whole picture shows, without fog or marker.
    mini.setModeNameSource("Editor");
    map.setBlinkCounter(15);
    const sf::Image editor = drawn();
    EXPECT_TRUE(greenish(editor.getPixel(880, 680)));
    EXPECT_TRUE(greenish(editor.getPixel(mx, my)));
}

TEST_F(MiniMapTest, WithoutBackdropOrMapDrawsTheBackgroundSquare)
{
    view.getBackdrop().setImage(nullptr);
    const sf::Image plain = drawn();
    EXPECT_EQ(sf::Color(239, 212, 181), plain.getPixel(880, 680));
    // The view rectangle still shows over it.
    EXPECT_NE(plain.getPixel(810, 620), plain.getPixel(880, 680));

    view.setMap(nullptr);
    const sf::Image none = drawn();
    EXPECT_EQ(sf::Color(239, 212, 181), none.getPixel(810, 620));
}

TEST_F(MiniMapTest, LeftPressCentresTheViewAndEdgesCount)
{
    moveMouse(803 + 46, 603 + 46);
    frame();
    pressLeft(803 + 46, 603 + 46);
    frame();
    // px = 46 * 640 / 92 = 320: the view's 320-pixel area starts at 160.
    EXPECT_EQ(160, view.getScrollX());
    EXPECT_EQ(160, view.getScrollY());
    releaseLeft(803 + 46, 603 + 46);
    frame();
    moveMouse(895, 695);
    frame();
    pressLeft(895, 695);
    frame();
    EXPECT_EQ(320, view.getScrollX());
    EXPECT_EQ(5, view.getFirstVisibleColumn());
    releaseLeft(895, 695);
    frame();
    // Outside the square nothing scrolls.
    view.setScroll(0, 0);
    click(801, 650);
    EXPECT_EQ(0, view.getScrollX());
    // In play the right button centres too.
    moveMouse(803 + 46, 603 + 46);
    frame();
    pressRight(803 + 46, 603 + 46);
    frame();
    EXPECT_EQ(160, view.getScrollX());
    EXPECT_EQ(0, mini.takeHelpRequest(true));
    releaseRight(803 + 46, 603 + 46);
    frame();
}

TEST_F(MiniMapTest, RightPressInTheEditorAsksForHelpWithoutScrolling)
{
    cp::cpLabelledWindow editor;
    editor.create(context.get(), "Map Editor", false, false, false, 0, 0, 1000, 730, nullptr, false);
    editor.setShown(false);
    view.setParent(&editor);
    moveMouse(850, 650);
    frame();
    pressRight(850, 650);
    frame();
    EXPECT_EQ(1, mini.takeHelpRequest(false));
    EXPECT_EQ(1, mini.takeHelpRequest(true));
    EXPECT_EQ(0, mini.takeHelpRequest(true));
    EXPECT_EQ(0, view.getScrollX());
    releaseRight(850, 650);
    frame();
    view.setParent(nullptr);
}
