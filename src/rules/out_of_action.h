#pragma once
// Whether a creature is out of play: away, mazed, swallowed whole and, as
// asked, dead or petrified, unconscious, or inactive. A condition counts only
// when its flag is set and the creature carries a "Condition" effect of one
// of the asked names (not necessarily the same one).
#include <string>

#include "rules/creature_fwd.h"

// On true, name (when given) receives the name of the first such effect in
// the creature's effect list.
bool isOutOfAction(const cCreature& creature, bool includeInactive, bool includeUnconscious, std::string* name,
                   bool includeDeadAndPetrified);
