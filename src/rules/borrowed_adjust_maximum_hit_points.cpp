// Stand-in until the fixed maximum-hit-point bonus of feats lands: the hit
// points change first, the maxima after.
#include "base/arithmetic.h"
#include "rules/creature.h"

void cCreature::adjustMaximumHitPoints(std::int32_t amount, bool add)
{
    const std::int64_t change = add ? std::int64_t{amount} : -std::int64_t{amount};
    healOrHarm(int32Count(hitPoints_ + change), true);
    maxHitPoints_.base = int32Count(maxHitPoints_.base + change);
    maxHitPoints_.current = int32Count(maxHitPoints_.current + change);
}
