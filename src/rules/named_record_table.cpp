#include "rules/named_record_table.h"

namespace {

// An effect is at least three empty texts and a number.
const long kMinEffectBytes = 3 * (4 + 1) + 4;

}  // namespace

void readItemEffects(FILE* f, std::vector<cItemEffect>& effects, bool* ok)
{
    const std::int32_t n = readInt32(f, ok);
    if (!*ok || n < 0 || n > bytesRemaining(f) / kMinEffectBytes)
    {
        *ok = false;
        return;
    }
    effects.assign(static_cast<std::size_t>(n), cItemEffect());
    for (cItemEffect& e : effects)
    {
        e.setKind(readString(f, ok));
        e.setData(readString(f, ok));
        e.setBonusType(readString(f, ok));
        e.setAmount(readInt32(f, ok));
    }
}
