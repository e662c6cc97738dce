// The square-effect layers and the per-square grids sized from the shown
// map: the attack area of a creature with the side code of each square, the
// reach left at each square, and whether a creature stands in that area.
// Nothing here reads or writes outside the map the grids were sized for.
#include <algorithm>

#include "battle/battle_state.h"
#include "map/map_data.h"
#include "rules/creature.h"

namespace {

bool insideGrid(const cIntGrid& grid, std::int32_t column, std::int32_t row)
{
    return column >= 0 && row >= 0 && column < grid.getWidth() && row < grid.getHeight();
}

}  // namespace

// ---------------------------------------------------------------------------
// Square-effect layers

void cBattleState::sizeSquareEffectLayers(std::int32_t width, std::int32_t height)
{
    m_effectGridWidth = std::max(width, 0);
    m_effectGridHeight = std::max(height, 0);
    const std::size_t count = static_cast<std::size_t>(m_effectGridWidth) * static_cast<std::size_t>(m_effectGridHeight);
    m_terrainGrid.clear();
    m_terrainGrid.resize(count);
    m_visionGrid.clear();
    m_visionGrid.resize(count);
}

void cBattleState::sizeSquareEffectLayers(const cMapData* map)
{
    sizeSquareEffectLayers(map ? map->getWidth() : 0, map ? map->getHeight() : 0);
}

cSquareEffect* cBattleState::layerEntry(std::vector<cSquareEffect>& layer, std::int32_t column, std::int32_t row)
{
    if (column < 0 || row < 0 || column >= m_effectGridWidth || row >= m_effectGridHeight)
        return nullptr;
    const std::size_t index =
        static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * static_cast<std::size_t>(m_effectGridWidth);
    return index < layer.size() ? &layer[index] : nullptr;
}

cSquareEffect* cBattleState::getTerrainEffect(std::int32_t column, std::int32_t row)
{
    return layerEntry(m_terrainGrid, column, row);
}

cSquareEffect* cBattleState::getVisionEffect(std::int32_t column, std::int32_t row)
{
    return layerEntry(m_visionGrid, column, row);
}

// ---------------------------------------------------------------------------
// Attack area

std::int32_t cBattleState::getSquareGridValue(std::int32_t column, std::int32_t row) const
{
    return insideGrid(m_sideGrid, column, row) ? m_sideGrid.get(column, row) : 0;
}

std::int32_t cBattleState::creatureReach(const cCreature& creature)
{
    for (const cSpecialAbility& ability : creature.specialAbilities().abilities)
        if (ability.name == "Reach") {
            const int feet = ability.getDataByte(0);
            return feet > 5 ? feet / 5 : 1;
        }
    return 1;
}

std::int32_t cBattleState::computeSquareGrid(cCreature* creature, const cSquareGridRequest& request)
{
    const std::int32_t width = std::max(request.mapWidth, 0);
    const std::int32_t height = std::max(request.mapHeight, 0);
    m_sideGrid.resize(width, height);
    if (request.fillReachLeft)
        m_aiGridA.resize(width, height);
    if (!creature)
        return 0;
    const std::int32_t reach = request.reach.isSet() ? request.reach.value : creatureReach(*creature);

    // One square of the area: inside the map and accepted by the attack test.
    auto mark = [&](std::int32_t column, std::int32_t row, std::int32_t code, std::int32_t reachLeft) {
        if (!insideGrid(m_sideGrid, column, row))
            return;
        if (request.testEachSquare && request.canAttackSquare && !request.canAttackSquare(column, row, reach))
            return;
        m_sideGrid.set(column, row, code);
        if (request.fillReachLeft && reachLeft >= 1 && insideGrid(m_aiGridA, column, row))
            m_aiGridA.set(column, row, reachLeft);
    };

    const std::int32_t x = creature->getGridX();
    const std::int32_t y = creature->getGridY();
    const std::int32_t n = std::max<std::int32_t>(creature->squareSize().current, 1);
    const bool extend = request.extendToReach && reach > 1;
    const std::int32_t outTo = extend ? reach : 1;
    for (std::int32_t w = 1; w <= outTo; ++w) {
        const std::int32_t armLeft = extend ? reach - w : -1;
        for (std::int32_t k = 0; k < n; ++k) {
            mark(x - w, y + k, 5, armLeft);
            mark(x + n - 1 + w, y + k, 6, armLeft);
            mark(x + k, y - w, 7, armLeft);
            mark(x + k, y + n - 1 + w, 8, armLeft);
        }
        if (!request.diagonals)
            continue;
        for (std::int32_t d = 1; d <= outTo; ++d) {
            const std::int32_t blockLeft = extend ? reach - std::max(w, d) : -1;
            mark(x - w, y - d, 1, blockLeft);
            mark(x + n - 1 + w, y - d, 2, blockLeft);
            mark(x - w, y + n - 1 + d, 3, blockLeft);
            mark(x + n - 1 + w, y + n - 1 + d, 4, blockLeft);
        }
    }

    if (request.markNextSquares && request.movementOverlay) {
        for (std::int32_t row = 0; row < height; ++row)
            for (std::int32_t column = 0; column < width; ++column) {
                if (m_sideGrid.get(column, row) != 0 || request.movementOverlay(column, row) != 34)
                    continue;
                bool nextToArea = false;
                for (std::int32_t dr = -1; dr <= 1 && !nextToArea; ++dr)
                    for (std::int32_t dc = -1; dc <= 1 && !nextToArea; ++dc) {
                        const std::int32_t v = getSquareGridValue(column + dc, row + dr);
                        nextToArea = (dc != 0 || dr != 0) && v >= 1 && v <= 8;
                    }
                if (nextToArea)
                    m_sideGrid.set(column, row, 9);
            }
    }
    return 1;
}

bool cBattleState::isCreatureInGridOf(const cCreature& a, cCreature& b, const cSquareGridRequest& request)
{
    cSquareGridRequest own = request;
    own.diagonals = true;
    own.extendToReach = false;
    own.markNextSquares = false;
    own.fillReachLeft = false;
    own.reach = cFlaggedInt();
    computeSquareGrid(&b, own);
    const std::int32_t side = std::max<std::int32_t>(a.squareSize().current, 1);
    for (std::int32_t dc = 0; dc < side; ++dc)
        for (std::int32_t dr = 0; dr < side; ++dr)
            if (getSquareGridValue(a.getGridX() + dc, a.getGridY() + dr) > 0)
                return true;
    return false;
}
