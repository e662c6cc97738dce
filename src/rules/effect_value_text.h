// The number of an item effect as the item and weapon editors list it:
// signed for bonuses and penalties, with "%" for energy resistances.
#pragma once

#include <cstdint>
#include <string>

namespace cp {
class cpContext;
}

std::string formatEffectValue(cp::cpContext* context, int32_t value, const std::string& kind,
                              const std::string& subject);
