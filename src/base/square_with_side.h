#pragma once
// A square of the map together with the name of one of its sides.
#include <cstdint>
#include <string>

struct cSquareWithSide {
    int32_t column = 0;
    int32_t row = 0;
    std::string side;  // a side name: "Top", "TopRight", ...

    // Column in the low 32 bits, row in the high 32 bits.
    uint64_t getPackedSquare() const
    {
        return static_cast<uint64_t>(static_cast<uint32_t>(column)) |
               (static_cast<uint64_t>(static_cast<uint32_t>(row)) << 32);
    }
};
