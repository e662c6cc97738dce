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
    pixelX_ = column * 64;
    pixelY_ = row * 64;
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

bool cCreature::standsInHazard(int squareKind, bool allSquares) const
{
    const auto squareAt = creatureTokenHooks().squareAt;
    if (mapToken_ == nullptr || squareAt == nullptr) return false;
    const int side = squareSize_.current;
    bool anyMatch = false;
    bool anyOther = false;
    for (int dy = 0; dy < side; ++dy)
        for (int dx = 0; dx < side; ++dx)
        {
            int kind = 0;
            int second = 0;
            if (!squareAt(mapToken_, gridX_ + dx, gridY_ + dy, &kind, &second)) continue;
            if (kind == squareKind) anyMatch = true;
            else anyOther = true;
        }
    return allSquares ? (anyMatch && !anyOther) : anyMatch;
}

bool cCreature::standsOnSpecialTerrain(bool strict) const
{
    const auto squareAt = creatureTokenHooks().squareAt;
    if (mapToken_ == nullptr || squareAt == nullptr) return false;
    const int side = squareSize_.current;
    bool special = false;
    bool ordinary = false;
    for (int dy = 0; dy < side; ++dy)
        for (int dx = 0; dx < side; ++dx)
        {
            int kind = 0;
            int second = 0;
            if (!squareAt(mapToken_, gridX_ + dx, gridY_ + dy, &kind, &second)) continue;
            if ((kind >= 0 && kind <= 3) || kind == 21) ordinary = true;
            else special = true;
        }
    return strict ? (special && !ordinary) : special;
}
