#include "battle/movement_grid.h"

#include "map/map_data.h"

namespace battle {

bool footprintFits(const cMapData& map, std::int32_t column, std::int32_t row, const cMovementGridSettings& settings)
{
    const std::int32_t side = settings.squaresPerSide < 1 ? 1 : settings.squaresPerSide;
    for (std::int32_t dy = 0; dy < side; ++dy)
        for (std::int32_t dx = 0; dx < side; ++dx)
        {
            const std::int32_t x = column + dx;
            const std::int32_t y = row + dy;
            if (!map.isInside(x, y)) return false;
            if (settings.obstacleTest && map.isObstacleSquare(x, y, true) != 0) return false;
            if (!settings.wallTest) continue;
            // Each wall between two footprint squares, seen from either side.
            if (dx + 1 < side &&
                (map.isSideBlockingMovement(x, y, "Right", true) || map.isSideBlockingMovement(x + 1, y, "Left", true)))
                return false;
            if (dy + 1 < side &&
                (map.isSideBlockingMovement(x, y, "Bottom", true) || map.isSideBlockingMovement(x, y + 1, "Top", true)))
                return false;
        }
    return true;
}

std::vector<std::int8_t> computeMovementGrid(const cMapData& map, std::int32_t column, std::int32_t row,
                                             const cMovementGridSettings& settings)
{
    std::vector<std::int8_t> grid(static_cast<std::size_t>(map.getWidth()) * static_cast<std::size_t>(map.getHeight()),
                                  0);
    if (map.isInside(column, row) && footprintFits(map, column, row, settings))
        grid[static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * map.getWidth()] = 1;
    return grid;
}

} // namespace battle
