#include <gtest/gtest.h>

#include "map/map_data.h"
#include "map/map_drawing_layout.h"

TEST(MapDrawingLayout, SquareLabelsByField)
{
    cMapSquare campfire;
    campfire.setType(kSquareCampfire);
    campfire.setHazardValue(3);
    std::vector<cMapLabel> labels = squareLabels(campfire, 100, 200);
    ASSERT_EQ(1u, labels.size());
    EXPECT_EQ("3 uses", labels[0].text);
    EXPECT_EQ(102, labels[0].x);
    EXPECT_EQ(204, labels[0].y);

    cMapSquare fire;
    fire.setType(kSquareFire);
    fire.setHazardValue(2);
    fire.setAltitude(10);
    fire.setTriggerNumber(4);
    labels = squareLabels(fire, 0, 0);
    ASSERT_EQ(3u, labels.size());
    EXPECT_EQ("2d6", labels[0].text);
    EXPECT_EQ("10FT", labels[1].text);
    EXPECT_EQ(18, labels[1].y);
    EXPECT_EQ(sf::Color(230, 230, 255, 255), labels[1].colour);
    EXPECT_EQ("#4", labels[2].text);
    EXPECT_EQ(32, labels[2].y);

    cMapSquare pit;
    pit.setAltitude(-20);
    EXPECT_EQ("-20FT", squareLabels(pit, 0, 0)[0].text);
    EXPECT_TRUE(squareLabels(cMapSquare(), 0, 0).empty());
}

TEST(MapDrawingLayout, DoorNumbersLabelEveryInnerSideOnce)
{
    cMapSquare s;
    s.setTopDoorNumber(1);
    s.setLeftDoorNumber(3);
    s.setBottomDoorNumber(12);
    s.setRightDoorNumber(2);
    const std::vector<cMapLabel> inner = doorNumberLabels(s, 64, 64, false, false);
    ASSERT_EQ(2u, inner.size());
    EXPECT_EQ("12", inner[0].text);
    EXPECT_EQ(96 - 10, inner[0].x);  // five pixels to the left per digit
    EXPECT_EQ(122, inner[0].y);
    EXPECT_EQ(128 - 1 - 5, inner[1].x);
    EXPECT_EQ(90, inner[1].y);
    const std::vector<cMapLabel> corner = doorNumberLabels(s, 64, 64, true, true);
    ASSERT_EQ(4u, corner.size());
    EXPECT_EQ(61, corner[0].y);
    EXPECT_EQ(64 + 2 - 5, corner[2].x);
}

TEST(MapDrawingLayout, VisibleRangeStopsAtTheMapEdge)
{
    cMapData map;
    map.setup(nullptr, nullptr, 10, 8, 64, 640, 512, 730, 0);
    cMapViewGeometry& g = map.getViewGeometry();
    g.firstVisibleColumn = 7;
    g.firstVisibleRow = 2;
    g.visibleColumns = 5;
    g.visibleRows = 3;
    g.extraSquare = 1;
    g.scrollRemainderX = 10;
    const cVisibleRange r = visibleRange(map);
    EXPECT_EQ(3, r.columns);  // columns 7 to 9
    EXPECT_EQ(5, r.rows);     // rows 2 to 6
    map.setViewScreenPosition(20.7f, 5.0f);
    EXPECT_EQ(std::make_pair(2 * 64 + 20 - 10, 64 + 5), visibleSquarePosition(map, 1, 2));
}

TEST(MapDrawingLayout, ObjectPicturesAndOverBlending)
{
    cActivableObject o;
    o.setRect(0, 63, 0, 127);
    EXPECT_EQ(std::make_pair(-17, 43), objectPictureCorner(o, 97, 41));  // floor(31.5 - 48.5), floor(63.5 - 20.5)
    // Over a transparent target the picture stays as it is.
    EXPECT_EQ(sf::Color(10, 20, 30, 128), blendOver(sf::Color(0, 0, 0, 0), sf::Color(10, 20, 30, 128)));
    // An opaque picture covers; a transparent one leaves the target.
    EXPECT_EQ(sf::Color(9, 9, 9, 255), blendOver(sf::Color(200, 0, 0, 255), sf::Color(9, 9, 9, 255)));
    EXPECT_EQ(sf::Color(200, 0, 0, 255), blendOver(sf::Color(200, 0, 0, 255), sf::Color(9, 9, 9, 0)));
    const sf::Color half = blendOver(sf::Color(255, 0, 0, 255), sf::Color(0, 0, 255, 128));
    EXPECT_EQ(255, half.a);
    EXPECT_EQ(127, half.r);
    EXPECT_EQ(128, half.b);
    EXPECT_EQ(sf::Color(0, 0, 0, 0), blendOver(sf::Color(5, 5, 5, 0), sf::Color(9, 9, 9, 0)));
}
