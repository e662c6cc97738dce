#pragma once
// Tables of feats that each give a value, read strongest first.
#include <cstddef>

#include "rules/creature.h"

struct cFeatValue
{
    const char* feat;  // whole name, with its bracketed group
    int value;
};

// The value of the first feat of the table the creature holds, else fallback.
template <std::size_t N>
int firstHeldFeatValue(const cCreature& creature, const cFeatValue (&feats)[N], int fallback)
{
    for (const cFeatValue& f : feats)
        if (creature.hasFeat(f.feat)) return f.value;
    return fallback;
}
