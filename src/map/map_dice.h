#pragma once
// Dice for map code: one roll of an n-sided die (1 to n, 0 when n is below 1)
// from the GUI context's generator. Without a context (a map read for
// inspection, tests) a fixed-seed generator of the map code serves, so the
// results are still in range and repeatable.
#include <cstdint>

namespace cp {
class cpContext;
}

int32_t rollMapDie(cp::cpContext* context, int32_t sides);
