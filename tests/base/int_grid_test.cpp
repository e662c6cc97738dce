#include "base/int_grid.h"

#include "base/square_condition_cache.h"

#include <gtest/gtest.h>

TEST(IntGrid, LayoutSetMaxAndFind)
{
    cIntGrid grid;
    grid.resize(3, 2);
    ASSERT_EQ(grid.getCellCount(), 6);
    grid.set(2, 1, 9);
    EXPECT_EQ(grid.getCellVector()[5], 9);
    grid.set(0, 0, 7);
    grid.setMax(0, 0, 4, true);
    EXPECT_EQ(grid.get(0, 0), 7);
    grid.setMax(0, 0, 4, false);
    EXPECT_EQ(grid.get(0, 0), 4);
    grid.add(0, 0, 3);
    EXPECT_EQ(grid.getAt(0, 0), 7);

    EXPECT_EQ(grid.find(7), packSquare(0, 0));
    EXPECT_EQ(grid.find(12345), packSquare(0, 0));
    grid.set(1, 1, 5);
    grid.set(2, 0, 5);
    EXPECT_EQ(grid.find(5), packSquare(1, 1)) << "column by column, each from the top";

    cIntGrid empty;
    EXPECT_EQ(empty.find(0), 0u);
    cGridCellValue r;
    empty.findMax(r, 10, 10);
    EXPECT_EQ(r.value, 0);
    grid.clear();
    EXPECT_EQ(grid.getWidth(), 0);
}

TEST(IntGrid, PeakSearches)
{
    tRandomGenerator random(11);
    cIntGrid grid;
    grid.resize(3, 3);
    grid.fill(4);
    cGridCellValue r;
    grid.findMax(r, 3, 3);
    EXPECT_EQ(r.column, 0);
    EXPECT_EQ(r.row, 0);
    grid.set(1, 2, 9);
    grid.set(2, 0, 9);
    grid.findMax(r, 50, 50);  // bounds beyond the grid are clipped
    EXPECT_EQ(r.column, 1);
    EXPECT_EQ(r.row, 2);
    EXPECT_EQ(r.value, 9);
    grid.set(2, 2, -3);
    findMinCell(r, grid.getCellVector(), 3, 3);
    EXPECT_EQ(r.value, -3);

    bool sawFirst = false, sawSecond = false;
    for (int i = 0; i < 100; ++i) {
        cIntGrid::pickRandomMax(r, random, grid.getCellVector(), 3, 3);
        ASSERT_EQ(r.value, 9);
        sawFirst |= r.column == 1;
        sawSecond |= r.column == 2;
    }
    EXPECT_TRUE(sawFirst && sawSecond);
}

TEST(IntGrid, MarksKeepTheirHundredsLayer)
{
    cIntGrid grid;
    grid.resize(4, 1);
    grid.set(0, 0, 150);
    grid.set(1, 0, 230);
    grid.set(2, 0, -1);
    uint8_t directionMarked = 0;
    grid.setMark(&directionMarked, 0, 0, 26, nullptr, 0);
    grid.setMark(&directionMarked, 1, 0, 26, nullptr, 0);
    grid.setMark(&directionMarked, 2, 0, 26, nullptr, 0);
    EXPECT_EQ(grid.get(0, 0), 126);
    EXPECT_EQ(grid.get(1, 0), 226);
    EXPECT_EQ(grid.get(2, 0), 26);
    EXPECT_EQ(directionMarked, 1);

    int32_t counter = 1;
    uint8_t quiet = 0;
    grid.setMark(&quiet, 3, 0, 33, &counter, 4);
    EXPECT_EQ(counter, 5);
    EXPECT_EQ(quiet, 0);
}

TEST(IntGrid, NearestSquareOfRectangle)
{
    EXPECT_EQ(nearestSquareOfRectangle(5, 5, 0, 0, 3, 3), packSquare(2, 2));
    EXPECT_EQ(nearestSquareOfRectangle(1, 2, 0, 0, 3, 3), packSquare(1, 2));
    EXPECT_EQ(nearestSquareOfRectangle(5, 5, 0, 0, 0, 3), packSquare(0, 0));
    EXPECT_EQ(nearestSquareOfRectangle(-4, 1, 0, 0, 3, 3), packSquare(0, 1));
    EXPECT_EQ(minDistanceToSquares(0, 0, {packSquare(3, 1), packSquare(0, 4)}), 17);
    EXPECT_EQ(minDistanceToSquares(0, 0, {}), 0);

    cMovementCellGrid<cSquareConditionCache> cells;
    cells.resize(2, 2);
    cells.getAt(1, 1).setPairValue(3, 1);
    EXPECT_EQ(cells.getAt(1, 1).getPairKnown(3), 1);
    EXPECT_EQ(cells.getCellCount(), 4);
}
