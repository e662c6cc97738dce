#pragma once
// Tables of feats that each give a value, read strongest first.
#include <cstddef>

#include "rules/creature.h"

struct cFeatValue
{
    const char* feat;  // whole name, with its bracketed group
    int value;
};

// The first row of a table of feats (rows with a whole feat name in .feat)
// whose feat the creature holds; null for none.
template <typename Row, std::size_t N>
const Row* firstHeldFeatRow(const cCreature& creature, const Row (&rows)[N])
{
    for (const Row& row : rows)
        if (creature.hasFeat(row.feat) != 0) return &row;
    return nullptr;
}

// The value of the first feat of the table the creature holds, else fallback.
template <std::size_t N>
int firstHeldFeatValue(const cCreature& creature, const cFeatValue (&feats)[N], int fallback)
{
    const cFeatValue* held = firstHeldFeatRow(creature, feats);
    return held ? held->value : fallback;
}
