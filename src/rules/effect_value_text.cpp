#include "rules/effect_value_text.h"

#include "base/text_helpers.h"
#include "rules/rules_data.h"

namespace {
const char* const kBonusSubjects[] = {
    "Bonus versus charging enemies", "Bonus to attack rolls",  "Bonus to damage rolls",
    "Bonus to awesome blow rolls",   "Bonus to bull rush rolls", "Bonus to disarm rolls",
    "Bonus to feint rolls",          "Bonus to grapple rolls", "Bonus to sunder rolls",
    "Bonus to trip rolls",
};
const char* const kPenaltySubjects[] = {"Penalty to attack rolls", "Penalty to damage rolls"};

template <size_t N>
bool listed(const char* const (&list)[N], const std::string& s)
{
    for (const char* item : list)
        if (s == item)
            return true;
    return false;
}
}  // namespace

std::string formatEffectValue(cp::cpContext* context, int32_t value, const std::string& kind,
                              const std::string& subject)
{
    (void)context;  // the enchantment kinds are fixed rules, not per-context data
    const std::string n = toString(value);
    if (kind == "Weapon attribute") {
        if (listed(kBonusSubjects, subject))
            return "+" + n;
        if (listed(kPenaltySubjects, subject))
            return "-" + n;
        return n;
    }
    if (kind == "Weapon enchantment")
        return cRulesData::isEnhancementEnchantment(kind, subject) ? "+" + n : n;
    if (kind == "Give bonus" || kind == "Give ability increase")
        return "+" + n;
    if (kind == "Give penalty" || kind == "Give ability reduction" || kind == "Give damage reduction" ||
        kind == "Give energy damage reduction")
        return "-" + n;
    if (kind == "Give energy resistance" || kind == "Give energy vulnerability")
        return n + "%";
    return n;
}
