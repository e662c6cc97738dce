// Where a creature stands, which way its token faces and whether it is
// shown, with the bookkeeping the map view needs when that changes, and
// square tests made as if the creature stood elsewhere.
#include <algorithm>

#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/creature_token_hooks.h"
#include "rules/facing.h"

cCreatureTokenHooks& creatureTokenHooks()
{
    static cCreatureTokenHooks hooks;
    return hooks;
}

namespace {

void markPlacementChanged(cCreatureToken* token)
{
    if (token == nullptr) return;
    if (auto mark = creatureTokenHooks().markPlacementChanged) mark(token);
}

// A grid coordinate of a creature with a token changed: its sight is
// recomputed on next use and, unless asked not to, the game refreshes
// occupancy and what the party sees.
void gridCoordinateChanged(cCreatureToken* token, bool noVisionRefresh)
{
    if (token == nullptr) return;
    if (auto clear = creatureTokenHooks().clearSightComputed) clear(token);
    if (!noVisionRefresh) markPlacementChanged(token);
}

// A neighbour-direction code of the creature's square (1 top-left ... 8
// below, seen from the target) turns it the other way round: index = code.
constexpr int kFacingFromNeighbourCode[9] = {0, 8, 7, 6, 5, 4, 3, 2, 1};

} // namespace

void cCreature::setGridX(std::int32_t column, bool quiet, bool noVisionRefresh)
{
    const bool changed = column != map_.gridX;
    map_.gridX = column;
    if (changed && !quiet) gridCoordinateChanged(map_.mapToken, noVisionRefresh);
}

void cCreature::setGridY(std::int32_t row, bool quiet, bool noVisionRefresh)
{
    const bool changed = row != map_.gridY;
    map_.gridY = row;
    if (changed && !quiet) gridCoordinateChanged(map_.mapToken, noVisionRefresh);
}

bool cCreature::isTokenInPlace() const
{
    const auto tokenSquare = creatureTokenHooks().tokenSquare;
    if (map_.mapToken == nullptr || tokenSquare == nullptr) return false;
    int column = 0;
    int row = 0;
    return tokenSquare(map_.mapToken, &column, &row) && column == map_.gridX && row == map_.gridY;
}

cGameServices* cCreature::tokenApp() const
{
    const auto tokenGame = creatureTokenHooks().tokenGame;
    return map_.mapToken != nullptr && tokenGame != nullptr ? tokenGame(map_.mapToken) : nullptr;
}

bool cCreature::canSwallowCreature(const cCreature& other) const
{
    cCreatureBattleQueries* queries = creatureBattleQueries(tokenApp());
    return queries != nullptr && queries->canSwallow(*this, other);
}

void cCreature::faceTowardsSquare(int column, int row)
{
    cCreatureBattleQueries* queries = creatureBattleQueries(tokenApp());
    const auto setFacing = creatureTokenHooks().setFacing;
    if (queries == nullptr || setFacing == nullptr) return;
    const int width = queries->mapWidth();
    const int height = queries->mapHeight();
    if (width <= 0 || height <= 0) return;
    const cGridPoint nearest = queries->nearestFootprintSquare(*this, column, row);
    const int x = std::clamp(nearest.x, 0, width - 1);
    const int y = std::clamp(nearest.y, 0, height - 1);
    const int code = queries->neighbourDirectionCode(column, row, x, y);
    column = std::clamp(column, 0, width - 1);
    row = std::clamp(row, 0, height - 1);
    int facing = code >= 1 && code <= 8 ? kFacingFromNeighbourCode[code] : 0;
    if (const int byPosition = facingOfStep((column > x) - (column < x), (row > y) - (row < y))) facing = byPosition;
    if (facing != 0) setFacing(map_.mapToken, facing);
}

void cCreature::setStateByte(int value)
{
    const std::uint8_t byte = static_cast<std::uint8_t>(value);
    if (byte != map_.isShown) markPlacementChanged(map_.mapToken);
    map_.isShown = byte;
}

void cCreature::setGridPositionPair(std::uint64_t position)
{
    const std::int32_t column = static_cast<std::int32_t>(static_cast<std::uint32_t>(position & 0xFFFFFFFFu));
    const std::int32_t row = static_cast<std::int32_t>(static_cast<std::uint32_t>(position >> 32));
    if (column != map_.gridX) markPlacementChanged(map_.mapToken);
    map_.gridX = column;
    if (row != map_.gridY) markPlacementChanged(map_.mapToken);
    map_.gridY = row;
}

void cCreature::setGridPosition(int column, int row, const std::string& mapName)
{
    if (column != map_.gridX) markPlacementChanged(map_.mapToken);
    map_.gridX = column;
    if (row != map_.gridY) markPlacementChanged(map_.mapToken);
    map_.gridY = row;
    if (!mapName.empty()) map_.mapName = mapName;
    map_.savedGridX = column;
    map_.savedGridY = row;
    map_.pixelX = squareToPixel(column);
    map_.pixelY = squareToPixel(row);
    if (map_.mapToken != nullptr)
        if (auto settle = creatureTokenHooks().settleOnSquare) settle(map_.mapToken);
}

bool cCreature::wouldStandInHazardAt(int column, int row, int squareKind, bool allSquares, bool onlyNewHazard)
{
    const std::int32_t realX = map_.gridX;
    const std::int32_t realY = map_.gridY;
    map_.gridX = column;
    map_.gridY = row;
    bool result = standsInHazard(squareKind, allSquares);
    map_.gridX = realX;
    map_.gridY = realY;
    if (result && onlyNewHazard && standsInHazard(squareKind, allSquares)) result = false;
    return result;
}

bool cCreature::wouldStandOnTerrainAt(int column, int row, bool strict)
{
    const std::int32_t realX = map_.gridX;
    const std::int32_t realY = map_.gridY;
    map_.gridX = column;
    map_.gridY = row;
    const bool result = standsOnSpecialSquare(strict);
    map_.gridX = realX;
    map_.gridY = realY;
    return result;
}
