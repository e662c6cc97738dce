#include "map/token_sight_grid.h"

#include <algorithm>

#include "map/creature_token.h"
#include "map/creature_token_list.h"
#include "map/map_game_services.h"
#include "map/map_window_link.h"
#include "rules/creature.h"

void cTokenSightGrid::reset()
{
    grid.clear();
    savedGrid.clear();
    computed = 0;
    width = height = 0;
    minX = maxX = minY = maxY = 0;
    originX = originY = areaWidth = areaHeight = range = 0;
    savedOriginX = savedOriginY = savedAreaWidth = savedAreaHeight = savedRange = 0;
}

void cTokenSightGrid::copyCells(const cTokenSightGrid& s)
{
    grid = s.grid;
    computed = s.computed;
    width = s.width;
    height = s.height;
    minX = s.minX;
    maxX = s.maxX;
    minY = s.minY;
    maxY = s.maxY;
    savedGrid = s.savedGrid;
    originX = s.originX;
    originY = s.originY;
    areaWidth = s.areaWidth;
    areaHeight = s.areaHeight;
    range = s.range;
    savedOriginX = s.savedOriginX;
    savedOriginY = s.savedOriginY;
    savedAreaWidth = s.savedAreaWidth;
    savedAreaHeight = s.savedAreaHeight;
    savedRange = s.savedRange;
}

void cTokenSightGrid::sizeFor(int32_t mapWidth, int32_t mapHeight)
{
    const int64_t cells = static_cast<int64_t>(std::max(0, mapWidth)) * std::max(0, mapHeight);
    grid.resize(static_cast<size_t>(cells), 0);
}

void cTokenSightGrid::saveState()
{
    savedGrid = grid;
    savedOriginX = originX;
    savedOriginY = originY;
    savedAreaWidth = areaWidth;
    savedAreaHeight = areaHeight;
    savedRange = range;
}

void cTokenSightGrid::restoreState()
{
    grid = savedGrid;
    originX = savedOriginX;
    originY = savedOriginY;
    areaWidth = savedAreaWidth;
    areaHeight = savedAreaHeight;
    range = savedRange;
}

void cTokenSightGrid::compute(int32_t wantedRange, const cFlaggedRect* area, bool raiseToReach)
{
    const cCreature* creature = token ? token->getCreature() : nullptr;
    cCreatureTokenList* list = token ? token->getMap() : nullptr;
    cMapWindowLink* window = list ? list->getMapWindow() : nullptr;
    cMapGameServices* game = list ? list->getGameServices() : nullptr;

    cFlaggedRect seeing;
    bool squeezing = false;
    if (area && area->isSet()) {
        seeing = cFlaggedRect{1, area->x, area->y, area->width, area->height};
    } else if (creature) {
        const cGridPoint grid0 = creature->getGridPosition();
        const int32_t n = creature->squareSize().current;
        seeing = cFlaggedRect{1, grid0.x, grid0.y, n, n};
        squeezing = creature->isSqueezing() != 0;
    }
    width = window ? window->getMapWidth() : 0;
    height = window ? window->getMapHeight() : 0;
    int32_t r = wantedRange <= 0 ? 1 : wantedRange;
    if (raiseToReach && creature && game && game->isBattleOn()) {
        const int32_t reach = game->getReachSquares(*creature);
        if (r <= reach) r = reach + 1;
    }
    grid = window ? window->computeSightGrid(seeing, r, squeezing) : std::vector<int8_t>();
    originX = seeing.x;
    originY = seeing.y;
    areaWidth = seeing.width;
    areaHeight = seeing.height;
    range = r;
    computed = 1;
    minX = std::max(0, originX - (r - 1));
    maxX = std::min(width - 1, originX + areaWidth + r - 2);
    minY = std::max(0, originY - (r - 1));
    maxY = std::min(height - 1, originY + areaHeight + r - 2);
}

bool cTokenSightGrid::canSee(int32_t x, int32_t y)
{
    if (!computed) {
        const cCreature* creature = token ? token->getCreature() : nullptr;
        if (!creature) return false;
        compute(creature->getSightRange() / 5, nullptr, true);
    }
    // A grid the window could not fill sees nothing.
    const int64_t i = static_cast<int64_t>(x) + static_cast<int64_t>(y) * width;
    if (x < 0 || y < 0 || x >= width || i >= static_cast<int64_t>(grid.size())) return false;
    return grid[static_cast<size_t>(i)] == 1;
}

bool cTokenSightGrid::findVisibleSquareOf(const cCreature& creature, cFlaggedIntPair* square)
{
    const cGridPoint origin = creature.getGridPosition();
    const int32_t n = creature.squareSize().current;
    cCreatureToken* otherToken = creature.getMapToken();
    cTokenSightGrid* own = otherToken ? &otherToken->getSightGrid() : nullptr;
    const bool squeezing = creature.isSqueezing() != 0 && own && own->isComputed();
    for (int32_t x = origin.x; x < origin.x + n; ++x) {
        for (int32_t y = origin.y; y < origin.y + n; ++y) {
            if (!canSee(x, y)) continue;
            const bool topLeft = x == origin.x && y == origin.y;
            if (squeezing && !topLeft && !own->canSee(x, y)) continue;
            if (square) *square = cFlaggedIntPair(x, y, true);
            return true;
        }
    }
    return false;
}
