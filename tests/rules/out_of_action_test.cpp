// The out-of-action test: a condition counts when its flag is set and the
// creature carries a "Condition" effect of one of the asked names.
#include <gtest/gtest.h>

#include <string>

#include "rules/creature.h"
#include "rules/creature_condition_flags.h"
#include "rules/out_of_action.h"

namespace {

cCreature withCondition(const char* flag, const char* effect)
{
    cCreature c;
    if (flag) creatureFlagSetterTable().at(flag)(c, 1);
    if (effect) {
        cMagicEffect e;
        e.type = "Condition";
        e.name = effect;
        c.effects().push_back(e);
    }
    return c;
}

TEST(OutOfAction, NeedsTheFlagAndAnEffectOfTheAskedConditions)
{
    const struct {
        const char* flag;
        const char* effect;
        bool inactive, unconscious, deadOrPetrified;
        bool expected;
    } cases[] = {
        {"Away", "Away", false, false, false, true},
        {"Away", nullptr, true, true, true, false},        // the flag alone
        {nullptr, "Away", true, true, true, false},        // the effect alone
        {"Dead", "Dead", true, true, false, false},        // dead not asked
        {"Dead", "Dead", false, false, true, true},
        {"Unconscious", "Unconscious", true, false, true, false},
        {"Unconscious", "Unconscious", false, true, false, true},
        {"Inactive", "Inactive", false, true, true, false},
        {"Inactive", "Inactive", true, false, false, true},
        {"Mazed", "Swallowed Whole", false, false, false, true},  // any name of the set
        {"Petrified", "Prone", true, true, true, false},
    };
    for (const auto& c : cases) {
        const cCreature creature = withCondition(c.flag, c.effect);
        std::string name = "unchanged";
        EXPECT_EQ(c.expected, isOutOfAction(creature, c.inactive, c.unconscious, &name, c.deadOrPetrified))
            << (c.flag ? c.flag : "-") << " / " << (c.effect ? c.effect : "-");
        EXPECT_EQ(c.expected ? std::string(c.effect) : std::string("unchanged"), name);
    }
}

}  // namespace
