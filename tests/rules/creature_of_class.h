// A blank creature of one class and level, for tests of class rules.
#pragma once

#include <cstdint>
#include <string>

#include "rules/creature.h"

inline cCreature ofClass(const std::string& className, int level)
{
    cCreature c;
    c.setClassName(className);
    c.classLevel().base = static_cast<std::int8_t>(level);
    return c;
}
