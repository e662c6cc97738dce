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
    if (byte != isShown_) markPlacementChanged(mapToken_);
    isShown_ = byte;
}

void cCreature::setGridPositionPair(std::uint64_t position)
{
    const std::int32_t column = static_cast<std::int32_t>(static_cast<std::uint32_t>(position & 0xFFFFFFFFu));
    const std::int32_t row = static_cast<std::int32_t>(static_cast<std::uint32_t>(position >> 32));
    if (column != gridX_) markPlacementChanged(mapToken_);
    gridX_ = column;
    if (row != gridY_) markPlacementChanged(mapToken_);
    gridY_ = row;
}

void cCreature::setGridPosition(int column, int row, const std::string& mapName)
{
    if (column != gridX_) markPlacementChanged(mapToken_);
    gridX_ = column;
    if (row != gridY_) markPlacementChanged(mapToken_);
    gridY_ = row;
    if (!mapName.empty()) mapName_ = mapName;
    savedGridX_ = column;
    savedGridY_ = row;
    pixelX_ = squareToPixel(column);
    pixelY_ = squareToPixel(row);
    if (mapToken_ != nullptr)
        if (auto settle = creatureTokenHooks().settleOnSquare) settle(mapToken_);
}

bool cCreature::wouldStandInHazardAt(int column, int row, int squareKind, bool allSquares, bool onlyNewHazard)
{
    const std::int32_t realX = gridX_;
    const std::int32_t realY = gridY_;
    gridX_ = column;
    gridY_ = row;
    bool result = standsInHazard(squareKind, allSquares);
    gridX_ = realX;
    gridY_ = realY;
    if (result && onlyNewHazard && standsInHazard(squareKind, allSquares)) result = false;
    return result;
}

bool cCreature::wouldStandOnTerrainAt(int column, int row, bool strict)
{
    const std::int32_t realX = gridX_;
    const std::int32_t realY = gridY_;
    gridX_ = column;
    gridY_ = row;
    const bool result = standsOnSpecialTerrain(strict);
    gridX_ = realX;
    gridY_ = realY;
    return result;
}
