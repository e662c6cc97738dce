// What lies under a creature's footprint: squares of a given kind (hazards)
// and special terrain. Squares come from the map through the token hooks;
// squares outside the map are skipped.
#include "rules/creature.h"
#include "rules/creature_token_hooks.h"

bool cCreature::standsInHazard(int squareKind, bool allSquares) const
{
    const auto squareAt = creatureTokenHooks().squareAt;
    if (map_.mapToken == nullptr || squareAt == nullptr) return false;
    const int side = squareSize_.current;
    bool anyMatch = false;
    bool anyOther = false;
    for (int dy = 0; dy < side; ++dy)
        for (int dx = 0; dx < side; ++dx)
        {
            int kind = 0;
            int second = 0;
            if (!squareAt(map_.mapToken, map_.gridX + dx, map_.gridY + dy, &kind, &second)) continue;
            if (kind == squareKind) anyMatch = true;
            else anyOther = true;
        }
    return allSquares ? (anyMatch && !anyOther) : anyMatch;
}

bool cCreature::standsOnSpecialTerrain(bool strict) const
{
    const auto squareAt = creatureTokenHooks().squareAt;
    if (map_.mapToken == nullptr || squareAt == nullptr) return false;
    const int side = squareSize_.current;
    bool special = false;
    bool ordinary = false;
    for (int dy = 0; dy < side; ++dy)
        for (int dx = 0; dx < side; ++dx)
        {
            int kind = 0;
            int second = 0;
            if (!squareAt(map_.mapToken, map_.gridX + dx, map_.gridY + dy, &kind, &second)) continue;
            if ((kind >= 0 && kind <= 3) || kind == 21) ordinary = true;
            else special = true;
        }
    return strict ? (special && !ordinary) : special;
}
