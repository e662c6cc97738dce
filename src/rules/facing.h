#pragma once
// The eight facings of a creature and the facing of a step between squares.
#include <cstdint>

// Facing codes.
enum eFacing : std::int32_t {
    kFacingNone = 0,
    kFacingUp = 1,
    kFacingDown = 2,
    kFacingLeft = 3,
    kFacingRight = 4,
    kFacingUpLeft = 5,
    kFacingUpRight = 6,
    kFacingDownLeft = 7,
    kFacingDownRight = 8
};

// The facing of a step by (dx, dy) between neighbouring squares; 0 for any other step.
inline std::int32_t facingOfStep(std::int32_t dx, std::int32_t dy)
{
    static constexpr std::int32_t kByStep[3][3] = {
        // dx = -1, 0, +1
        {kFacingUpLeft, kFacingUp, kFacingUpRight},        // dy = -1
        {kFacingLeft, kFacingNone, kFacingRight},          // dy = 0
        {kFacingDownLeft, kFacingDown, kFacingDownRight},  // dy = +1
    };
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1) return kFacingNone;
    return kByStep[dy + 1][dx + 1];
}
