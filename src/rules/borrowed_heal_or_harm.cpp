// Stand-in until the hit-point setter with its wounded script, Good Fortune
// and linked objects lands: it stores the new value.
#include "rules/creature.h"

void cCreature::healOrHarm(std::int32_t newHitPoints, bool /*propagate*/) { hitPoints_ = newHitPoints; }
