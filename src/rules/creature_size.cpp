// The creature's size category: its breakdown, the ability changes a change
// of size brings, and the size bonus or penalty on attack rolls and armour
// class. One step of the recompute, which sets the current size back to the
// base size and removes the effects of the previous run before it.
#include <cstdint>
#include <string>

#include "base/modifier_list.h"
#include "rules/creature.h"
#include "rules/rules_data.h"

namespace {

constexpr int kSmallestSize = 1;  // Tiny
constexpr int kLargestSize = 7;   // Colossal
constexpr std::int32_t kSizeTopic = 21040;
constexpr std::int32_t kConstructTransformationTopic = 37350;
constexpr std::int32_t kSizeConditionTopic = 50000;

// Size modifier on attack rolls and armour class, Tiny to Colossal.
constexpr int kSizeModifiers[] = {2, 1, 0, -1, -2, -4, -8};

// How a change of size touches one ability.
struct cAbilityChange
{
    const char* ability;
    const char* whenLarger;  // effect kind and bonus type when the creature grows
    const char* largerBonusType;
    const char* whenSmaller;  // and when it shrinks
    const char* smallerBonusType;
    std::int32_t helpTopic;
};
const cAbilityChange kAbilityChanges[] = {
    {"Strength", "Ability Increase", "Size", "Ability Reduction", "Enhancement", 21070},
    {"Dexterity", "Ability Reduction", "Size", "Ability Increase", "Size", 21080},
};

// The size bonus or penalty of the current size falls on these.
struct cSizeTarget
{
    const char* name;
    std::int32_t helpTopic;
};
const cSizeTarget kSizeTargets[] = {{"Attack Rolls", 41003}, {"Armour Class", 41005}};

} // namespace

void cCreature::applySize(const cRulesData& rules)
{
    cModifierList& breakdown = sizeBreakdown();
    clearModifierList(breakdown);
    setModifierListName(breakdown, "Size (" + name_ + ")");
    setModifierListBase(breakdown, kSizeTopic);
    addModifier(breakdown, "Base Size", sizeCategory_.base, kSizeTopic);

    int size = sizeCategory_.current;
    auto change = [&](const std::string& row, int amount, std::int32_t topic) {
        size += amount;
        addModifier(breakdown, row, amount, topic);
    };

    if (hasFeat("[Class] Construct Transformation"))
        change("Construct Transformation", 1, kConstructTransformationTopic);

    std::string sizeCondition;
    const cMagicEffect* expansion = isExpansion() ? findMagicEffect("Expansion") : nullptr;
    if (expansion) {
        sizeCondition = "Expansion";
        change(sizeCondition, static_cast<std::int8_t>(expansion->amount), kSizeConditionTopic);
    } else if (isRighteousMight()) {
        sizeCondition = "Righteous Might";
        change(sizeCondition, 1, kSizeConditionTopic);
    } else if (isEnlarged()) {
        sizeCondition = "Enlarged";
        change(sizeCondition, 1, kSizeConditionTopic);
    }
    if (isReduced()) {
        sizeCondition = "Reduced";
        change(sizeCondition, -1, kSizeConditionTopic);
    }

    if (size > kLargestSize) change("Maximum Size 7 (Colossal)", kLargestSize - size, kSizeTopic);
    if (size < kSmallestSize) change("Minimum Size 1 (Tiny)", kSmallestSize - size, kSizeTopic);
    sizeCategory_.current = static_cast<std::int8_t>(size);

    const int difference = size - sizeCategory_.base;
    if (difference != 0) {
        const bool larger = difference > 0;
        const int amount = 2 * (larger ? difference : -difference);
        for (const cAbilityChange& ability : kAbilityChanges)
            addEffect(larger ? ability.whenLarger : ability.whenSmaller, ability.ability, amount,
                      larger ? ability.largerBonusType : ability.smallerBonusType, kDurationCondition, 0, 0,
                      "Condition", sizeCondition, "", 0, 0, 0, "", ability.helpTopic, 0);
    }

    for (const cSizeTarget& target : kSizeTargets)
        for (cFlaggedInt found = findConditionEffectIndex(target.name, "Creature size", "", "");
             found.isSet() && removeEffectAt(found.value);
             found = findConditionEffectIndex(target.name, "Creature size", "", ""))
        {
        }

    const int modifier = kSizeModifiers[size - kSmallestSize];
    if (modifier == 0) return;
    for (const cSizeTarget& target : kSizeTargets)
        addEffect(modifier > 0 ? "Bonus" : "Penalty", target.name, modifier > 0 ? modifier : -modifier, "Size",
                  kDurationPermanent, 0, 0, "Creature size", rules.getSizeName(size), "", 0, 0, 0, "",
                  target.helpTopic, 0);
}
