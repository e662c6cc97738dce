#pragma once
// Whether a creature is out of play: away, mazed, swallowed whole and, as
// asked, dead or petrified, unconscious, or inactive (cCreature::isOutOfAction,
// for the callers that hold a creature by reference).
#include <string>

#include "rules/creature_fwd.h"

bool isOutOfAction(const cCreature& creature, bool includeInactive, bool includeUnconscious, std::string* name,
                   bool includeDeadAndPetrified);
