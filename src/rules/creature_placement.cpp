// Where a creature stands and whether it is shown, with the bookkeeping the
// map view needs when that changes, and square tests made as if the creature
// stood elsewhere.
#include "rules/creature.h"
#include "rules/creature_token_hooks.h"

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

} // namespace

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
    const bool result = standsOnSpecialTerrain(strict);
    map_.gridX = realX;
    map_.gridY = realY;
    return result;
}
