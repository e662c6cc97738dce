#include "rules/named_record_table.h"

namespace {

// An effect is at least three empty texts and a number.
const long long kMinEffectBytes = 3 * (4 + 1) + 4;

}  // namespace

void readItemEffects(FILE* f, std::vector<cItemEffect>& effects, bool* ok)
{
    const std::int32_t n = readInt32(f, ok);
    if (!*ok || n < 0 || n > bytesRemaining(f) / kMinEffectBytes)
    {
        *ok = false;
        return;
    }
    effects.clear();
    for (std::int32_t i = 0; *ok && i < n; ++i)
    {
        cItemEffect e;
        e.setKind(readString(f, ok));
        e.setData(readString(f, ok));
        e.setBonusType(readString(f, ok));
        e.setAmount(readInt32(f, ok));
        effects.push_back(e);
    }
}

bool writeItemEffects(FILE* f, const std::vector<cItemEffect>& effects)
{
    bool ok = writeInt32(static_cast<std::int32_t>(effects.size()), f);
    for (const cItemEffect& e : effects)
    {
        ok = writeString(e.getKind(), f) && ok;
        ok = writeString(e.getData(), f) && ok;
        ok = writeString(e.getBonusType(), f) && ok;
        ok = writeInt32(e.getAmount(), f) && ok;
    }
    return ok;
}

std::string numberedName(const std::string& name, std::int32_t counter)
{
    std::string digits = std::to_string(counter);
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    return name + "_" + digits;
}
