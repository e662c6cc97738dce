// The movement grid marks the start square when the footprint fits there.
#include <gtest/gtest.h>

#include "battle/movement_grid.h"
#include "map/map_data.h"
#include "map/map_square.h"

TEST(MovementGrid, MarksTheStartOnlyWhereTheFootprintFits)
{
    cMapData map;
    map.resize(4, 4);
    map.findSquare(2, 1)->setSideEdge("Bottom", kEdgeWall);
    battle::cMovementGridSettings settings;
    settings.squaresPerSide = 2;
    struct Case {
        int column, row;
        bool wallTest;
        bool fits;
    } cases[] = {{0, 0, true, true}, {3, 0, true, false}, {2, 1, true, false}, {2, 1, false, true}, {-1, 0, true, false}};
    for (const Case& k : cases) {
        settings.wallTest = k.wallTest;
        const std::vector<std::int8_t> grid = battle::computeMovementGrid(map, k.column, k.row, settings);
        int marked = 0;
        for (std::int8_t v : grid) marked += v;
        EXPECT_EQ(k.fits ? 1 : 0, marked) << k.column << "," << k.row;
        EXPECT_EQ(k.fits, battle::footprintFits(map, k.column, k.row, settings));
    }
}
