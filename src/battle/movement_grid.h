#pragma once
// The movement grid of a creature on a map: which squares its footprint may
// stand on. The search outwards from the start square (step costs, altitude
// and occupants) is not written yet: the grid answers for the start square
// only, marking it when the footprint fits there.
#include <cstdint>
#include <vector>

class cMapData;

namespace battle {

struct cMovementGridSettings
{
    bool stepCostTest = false;      // not consulted yet
    bool altitudeTest = false;      // not consulted yet
    std::int32_t squaresPerSide = 1;
    bool ignoreOccupants = true;    // occupants are never consulted yet
    bool obstacleTest = true;       // obstacle squares make the footprint unfit
    bool wallTest = true;           // walls between two footprint squares make it unfit
};

// Whether a footprint of the settings' side with its top-left square at
// (column, row) fits: every square inside the map, none an obstacle (when
// tested), no wall or closed door between two of its neighbouring squares
// (when tested).
bool footprintFits(const cMapData& map, std::int32_t column, std::int32_t row, const cMovementGridSettings& settings);

// One byte per map square (x + y * width): 1 where the footprint may stand.
std::vector<std::int8_t> computeMovementGrid(const cMapData& map, std::int32_t column, std::int32_t row,
                                             const cMovementGridSettings& settings);

} // namespace battle
