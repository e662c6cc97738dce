#include <gtest/gtest.h>

#include "map/map_data.h"

namespace {

class MapSquares : public ::testing::Test {
protected:
    void SetUp() override { map.resize(6, 6); }
    cMapSquare& at(int32_t x, int32_t y) { return *map.getSquare(x, y); }
    // A wall on the side between two squares, written on both as the editor does.
    void wallRightOf(int32_t x, int32_t y)
    {
        at(x, y).setRightEdge(kEdgeWall);
        at(x + 1, y).setLeftEdge(kEdgeWall);
    }
    void wallBelow(int32_t x, int32_t y)
    {
        at(x, y).setBottomEdge(kEdgeWall);
        at(x, y + 1).setTopEdge(kEdgeWall);
    }
    cMapData map;
};

}  // namespace

TEST_F(MapSquares, SideAccessorsByName)
{
    cMapSquare s;
    s.setSideEdge("Left", 7);
    s.setSideDoorNumber("Left", 3);
    s.setSideEdge("left", 9);  // not a side: nothing written
    EXPECT_EQ(7, s.getSideEdge("Left"));
    EXPECT_EQ(3, s.getSideDoorNumber("Left"));
    EXPECT_EQ(0, s.getSideEdge("Middle"));
    EXPECT_EQ("Bottom", oppositeSide("Top"));
    EXPECT_EQ("", oppositeSide("Up"));
}

TEST_F(MapSquares, EdgeCodesBlockStepsAndSightByKind)
{
    const struct {
        int code;
        bool stepCoverPassable, stepCoverBlocks, movement, sight, closedDoor;
        const char* description;
    } cases[] = {
        {0, false, false, false, false, false, "Empty"},
        {1, true, true, true, true, false, "Inter-Square Wall"},
        {2, true, true, true, true, true, "Closed Inter-Square Door"},
        {3, false, false, false, false, false, "Open Inter-Square Door"},
        {6, true, true, true, true, true, "Closed Inter-Square Door"},
        {20, true, true, true, true, true, "Closed Inter-Square Door"},
        {21, false, false, false, false, false, "Open Inter-Square Door"},
        {22, false, false, false, false, false, "Inter-Square Ladder"},
        {23, true, true, false, false, true, "Closed Inter-Square Portcullis"},
        {24, false, false, false, false, false, "Open Inter-Square Portcullis"},
        {41, true, true, false, false, true, "Closed Inter-Square Portcullis"},
        {43, false, false, false, false, false, "Half Cover"},
        {44, false, true, true, false, false, "Cover"},
        {45, false, true, true, false, false, "Improved Cover"},
        {46, false, false, false, false, false, "None"},
        {255, false, false, false, false, false, "None"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        at(2, 2).setTopEdge(c.code);
        EXPECT_EQ(c.stepCoverPassable, map.isSideBlocked(2, 2, "Top", true, false, true));
        EXPECT_EQ(c.stepCoverBlocks, map.isSideBlocked(2, 2, "Top", true, false, false));
        EXPECT_EQ(c.movement, map.isSideBlockingMovement(2, 2, "Top", false));
        EXPECT_EQ(c.sight, map.isSideBlockingSight(2, 2, "Top"));
        EXPECT_EQ(c.closedDoor, map.isClosedDoorOnSide(2, 2, "Top", true));
        EXPECT_EQ(c.description, map.getSideDescription(2, 2, "Top"));
    }
    EXPECT_FALSE(map.isSideBlockingMovement(2, 2, "Top", true) && at(2, 2).getTopEdge() == kEdgeCover);
    EXPECT_EQ("None", map.getSideDescription(-1, 0, "Top"));
    EXPECT_EQ("Empty", map.getSideDescription(0, 0, "Up"));
    EXPECT_FALSE(map.isSideBlockingSight(6, 0, "Top"));
}

TEST_F(MapSquares, AltitudeBarsStepsExceptOverSlopesAndLadders)
{
    at(1, 1).setAltitude(15);
    // Plain squares of different altitude.
    EXPECT_TRUE(map.isSideBlocked(1, 1, "Right", true, true, false));
    EXPECT_FALSE(map.isSideBlocked(1, 1, "Right", true, false, false));
    // A slope on either side.
    at(2, 1).setType(kSquareSlope);
    EXPECT_FALSE(map.isSideBlocked(1, 1, "Right", true, true, false));
    at(1, 1).setType(kSquareSlope);
    at(2, 1).setType(kSquareEmpty);
    EXPECT_FALSE(map.isSideBlocked(1, 1, "Right", true, true, false));
    // A ladder on the side.
    at(1, 1).setType(kSquareEmpty);
    at(1, 1).setRightEdge(kEdgeLadder);
    EXPECT_FALSE(map.isSideBlocked(1, 1, "Right", true, true, false));
    // At the map's edge there is no square across to differ from.
    at(0, 0).setAltitude(-20);
    EXPECT_FALSE(map.isSideBlocked(0, 0, "Top", true, true, false));
    EXPECT_FALSE(map.isSideBlocked(0, 0, "Left", true, true, false));
    EXPECT_FALSE(map.isSideBlocked(-1, 0, "Left", true, true, false));
}

TEST_F(MapSquares, SquareAcrossSideStaysInsideTheMap)
{
    EXPECT_FALSE(map.getSquareAcrossSide(2, 0, "Top").peekSet());
    const cFlaggedIntPair below = map.getSquareAcrossSide(2, 0, "Bottom");
    EXPECT_TRUE(below.peekSet());
    EXPECT_EQ(1, below.second);
    EXPECT_FALSE(map.getSquareAcrossSide(5, 5, "Right").peekSet());
    EXPECT_FALSE(map.getSquareAcrossSide(5, 5, "Bottom").peekSet());
    EXPECT_TRUE(map.getSquareAcrossSide(5, 5, "Left").peekSet());
    EXPECT_FALSE(map.getSquareAcrossSide(2, 2, "Diagonal").peekSet());
}

TEST_F(MapSquares, HazardSquaresAreTheDamagingTypesAndThePit)
{
    for (int type = 0; type < 24; ++type) {
        at(3, 3).setType(type);
        EXPECT_EQ(type >= 10 && type <= 17, map.isHazardSquare(3, 3)) << type;
    }
    EXPECT_FALSE(map.isHazardSquare(6, 3));
}

TEST_F(MapSquares, PassageShapes)
{
    // A lone passage.
    at(0, 0).setType(kSquarePassage);
    EXPECT_EQ("Single square", map.classifyPassageShape(0, 0));
    // An isolated 2 x 2 block: each corner names its shape.
    for (int32_t y = 2; y <= 3; ++y)
        for (int32_t x = 2; x <= 3; ++x) at(x, y).setType(kSquarePassage);
    EXPECT_EQ("Two by two shape 1", map.classifyPassageShape(2, 2));
    EXPECT_EQ("Two by two shape 2", map.classifyPassageShape(3, 2));
    EXPECT_EQ("Two by two shape 3", map.classifyPassageShape(2, 3));
    EXPECT_EQ("Two by two shape 4", map.classifyPassageShape(3, 3));
    // A 3 x 2 block fits no shape.
    at(4, 2).setType(kSquarePassage);
    at(4, 3).setType(kSquarePassage);
    EXPECT_EQ("Unknown", map.classifyPassageShape(3, 2));
}

TEST_F(MapSquares, SquareTypeCodesByName)
{
    map.setSquareTypeCode("Water", 8);
    EXPECT_EQ(8, map.getSquareTypeCode("Water"));
    EXPECT_EQ(0, map.getSquareTypeCode("Lava"));
}

TEST_F(MapSquares, FieldOfViewOfRadiusOneIsTheOriginAlone)
{
    const std::vector<int8_t>& seen = map.computeFieldOfView(2, 2, 1, false);
    EXPECT_EQ(1, std::count(seen.begin(), seen.end(), 1));
    EXPECT_EQ(1, map.isSeen(2, 2));
    EXPECT_EQ(2, map.getVisibilityOriginX());
}

TEST_F(MapSquares, FieldOfViewStopsAtWallsAndSightBlockingSquares)
{
    // A wall across the map below row 2, open everywhere else.
    for (int32_t x = 0; x < 6; ++x) wallBelow(x, 2);
    map.computeFieldOfView(2, 1, 10, false);
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(y <= 2 ? 1 : 0, map.isSeen(x, y)) << x << "," << y;

    // A high obstacle in the sight grid hides what lies behind it in line.
    cMapData open;
    open.resize(7, 1);
    open.getSquare(3, 0)->setType(kSquareHighObstacle);
    open.rebuildSightGrid();
    open.computeFieldOfView(0, 0, 10, false);
    EXPECT_EQ(1, open.isSeen(2, 0));
    EXPECT_EQ(1, open.isSeen(3, 0));  // the obstacle itself is seen
    EXPECT_EQ(0, open.isSeen(5, 0));
    // Ignoring the sight grid, the corridor is open.
    open.computeFieldOfView(0, 0, 10, true);
    EXPECT_EQ(1, open.isSeen(5, 0));
}

TEST_F(MapSquares, OriginWithTopAndLeftWallsSkipsItsUpLeftOctants)
{
    at(3, 3).setTopEdge(kEdgeWall);
    map.computeFieldOfView(3, 3, 10, false);
    EXPECT_EQ(1, map.isSeen(0, 0));  // a top wall alone leaves the octants open
    at(3, 3).setLeftEdge(kEdgeWall);
    map.computeFieldOfView(3, 3, 10, false);
    EXPECT_EQ(0, map.isSeen(0, 0));
    EXPECT_EQ(1, map.isSeen(5, 5));
}

TEST_F(MapSquares, LargeCreatureSeesWhatAnyOfItsSquaresSees)
{
    // A wall column right of column 2 with a gap only at row 4.
    for (int32_t y = 0; y < 6; ++y)
        if (y != 4) wallRightOf(2, y);
    // From (1, 1) alone the far side at (5, 4) is hidden...
    map.computeFieldOfView(1, 1, 10, false);
    EXPECT_EQ(0, map.isSeen(5, 5));
    // ... a 2 x 4 creature standing at (1, 1) reaches down to the gap's row.
    map.computeFieldOfViewForSize(1, 1, 2, 4, 10, false);
    EXPECT_EQ(1, map.isSeen(5, 4));
    EXPECT_EQ(1, map.isSeen(1, 1));
}
