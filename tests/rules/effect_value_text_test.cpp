// The effect value texts of the item and weapon editors.
#include <gtest/gtest.h>

#include "rules/effect_value_text.h"

TEST(EffectValueText, SignsAndPercentByKindAndSubject)
{
    struct Row {
        int32_t value;
        const char* kind;
        const char* subject;
        const char* text;
    };
    const Row rows[] = {
        {3, "Give penalty", "Strength", "-3"},
        {10, "Give energy resistance", "Fire", "10%"},
        {5, "Give energy vulnerability", "Cold", "5%"},
        {2, "Weapon attribute", "Bonus to trip rolls", "+2"},
        {1, "Weapon attribute", "Penalty to damage rolls", "-1"},
        {4, "Weapon attribute", "Keen edge", "4"},
        {2, "Weapon enchantment", "+2 Enhancement", "+2"},
        {1, "Weapon enchantment", "Flaming", "1"},
        {2, "Give bonus", "Armour Class", "+2"},
        {2, "Give ability increase", "Dexterity", "+2"},
        {5, "Give damage reduction", "Magic", "-5"},
        {7, "Cast spell", "Light", "7"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(formatEffectValue(nullptr, r.value, r.kind, r.subject), r.text) << r.kind << " / " << r.subject;
}
