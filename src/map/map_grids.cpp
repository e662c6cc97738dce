// The per-square grids that movement and sight read (obstacles, occupancy,
// sight), the walls of stone a fight raises, and the field of view of a
// creature that covers several squares.
#include "map/map_data.h"

#include <algorithm>

#include "map/creature_token_list.h"
#include "map/map_game_services.h"
#include "rules/creature.h"

bool cMapData::isBattleOn() const { return gameServices && gameServices->isBattleOn(); }

bool cMapData::isWallOfStone(int32_t x, int32_t y) const { return gameServices && gameServices->hasWallOfStone(x, y); }

int cMapData::isObstacleSquare(int32_t x, int32_t y, bool withWallOfStone) const
{
    if (isObstacleType(getSquare(x, y)->type)) return 1;
    if (!withWallOfStone || !gameServices || !isBattleOn()) return 0;
    return isWallOfStone(x, y) ? 1 : 0;
}

void cMapData::rebuildSightGrid()
{
    const bool battle = isBattleOn();
    sightGrid.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            if (isSightBlockingType(getSquare(x, y)->type) || (battle && isWallOfStone(x, y)))
                sightGrid[index(x, y)] = 1;
}

void cMapData::rebuildMovementGrids(const cCreature* creature, bool withWallOfStone, bool force)
{
    const bool stale = gameServices && gameServices->isGridsStale();
    if (!force && creature == obstacleGridCreature && (withWallOfStone ? 1 : 0) == obstacleGridFlag && !stale) return;
    if (gameServices) gameServices->setGridsStale(false);
    obstacleGridCreature = creature;
    obstacleGridFlag = withWallOfStone ? 1 : 0;
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    obstacleGrid.assign(n, 0);
    for (int32_t x = 0; x < width; ++x)
        for (int32_t y = 0; y < height; ++y) obstacleGrid[index(x, y)] = static_cast<int8_t>(isObstacleSquare(x, y, withWallOfStone));
    rebuildSightGrid();
    occupancyGrid = obstacleGrid;
    if (!tokenList || tokenList->getCount() == 0 || !isBattleOn()) return;
    const int32_t combatants = gameServices->getCombatantCount();
    for (int32_t i = 0; i < combatants; ++i) {
        const cCreature* occupant = gameServices->getCombatantCreature(i);
        if (!occupant || occupant->getStateByte() == 0 || !occupant->getMapToken() || occupant == creature) continue;
        int8_t mark = 4;
        if (creature && (gameServices->areEnemies(*creature, *occupant) || occupant->isMapObject())) mark = 5;
        const cGridPoint origin = occupant->getGridPosition();
        const int32_t n = occupant->squareSize().current;
        for (int32_t x = origin.x; x < origin.x + n; ++x)
            for (int32_t y = origin.y; y < origin.y + n; ++y)
                if (isInside(x, y)) occupancyGrid[index(x, y)] = mark;
    }
}

bool cMapData::isStepAcrossSideBlocked(int32_t x, int32_t y, const std::string& side, bool checkBounds,
                                       bool withWallOfStone) const
{
    (void)checkBounds;  // a square off the map bars nothing
    if (!isInside(x, y)) return false;
    if (isObstacleSquare(x, y, withWallOfStone)) return true;
    const cFlaggedIntPair across = getSquareAcrossSide(x, y, side);
    if (across.peekSet() && isObstacleType(getSquare(across.first, across.second)->type)) return true;
    return isStepBarringCode(getSquare(x, y)->getSideEdge(side), true);
}

int cMapData::isSightBlocker(int32_t x, int32_t y, bool askWallOfStone) const
{
    if (!isInside(x, y)) return 0;
    if (isSightBlockingType(getSquare(x, y)->type)) return 1;
    return askWallOfStone && isWallOfStone(x, y) ? 1 : 0;
}

int cMapData::isBlockingSquare(int32_t x, int32_t y, bool* wallOfStoneFound, bool* blockedEdgeFound,
                               bool wallOfStoneDecides, bool askEdges) const
{
    if (wallOfStoneFound) *wallOfStoneFound = false;
    if (blockedEdgeFound) *blockedEdgeFound = false;
    if (!isInside(x, y)) return 0;
    const int type = getSquare(x, y)->type;
    if (isSightBlockingType(type) || type == kSquareLowObstacle || type == kSquareCampfire) return 1;
    if ((wallOfStoneFound || wallOfStoneDecides) && gameServices && isWallOfStone(x, y)) {
        if (wallOfStoneFound) *wallOfStoneFound = true;
        if (wallOfStoneDecides) return 1;
    }
    if (!askEdges) return 0;
    for (const char* side : {"Top", "Bottom", "Left", "Right"}) {
        if (isSideBlockingSight(x, y, side)) {
            if (blockedEdgeFound) *blockedEdgeFound = true;
            return 1;
        }
    }
    return 0;
}

int cMapData::isWallOfStoneInBattle(int32_t x, int32_t y) const { return isBattleOn() && isWallOfStone(x, y) ? 1 : 0; }

const std::vector<int8_t>& cMapData::computeFieldOfViewForSize(int32_t x, int32_t y, int32_t w, int32_t h,
                                                                int32_t radius, bool checkSteps)
{
    if (w == 1 && h == 1) return computeFieldOfView(x, y, radius, true);
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<int8_t> seen(n, 0);
    std::vector<int8_t> fromFirst;
    const bool stepsChecked = checkSteps && gameServices && gameServices->isModuleRunning();
    for (int32_t sx = x; sx < x + w; ++sx) {
        for (int32_t sy = y; sy < y + h; ++sy) {
            const bool first = sx == x && sy == y;
            if (!first) {
                if (!isInside(sx, sy) || fromFirst.empty() || fromFirst[index(sx, sy)] != 1) continue;
                if (stepsChecked && !gameServices->checkStep(sx, sy, x, y)) continue;
            }
            computeFieldOfView(sx, sy, radius, false);
            if (first) fromFirst = visibleGrid;
            for (size_t i = 0; i < n; ++i)
                if (visibleGrid[i] == 1) seen[i] = 1;
        }
    }
    visibleGrid = seen;
    return visibleGrid;
}
