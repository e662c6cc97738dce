// The value sets of the spell fields, checked at their start, middle and end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/spell_cast.h"
#include "rules/spell_vocabularies.h"

TEST(SpellVocabulariesTest, EachSetHasItsValuesInOrder)
{
    struct Case
    {
        const std::vector<std::string>& values;
        std::size_t count;
        std::size_t middle;
        const char* first;
        const char* atMiddle;
        const char* last;
    };
    const Case cases[] = {
        {spellEffectDataValues(), 311, 7, "None", "Condition ability damage", "Summon marilith"},
        {spellEffectDataValues(), 311, 218, "None", "Condition damage reduction sonic", "Summon marilith"},
        {spellEffectDataValues(), 311, 219, "None", "Create acid fog", "Summon marilith"},
        {spellEffectDurations(), 50, 25, "Instantaneous", "4 + 1 per two levels", "3d10 rounds"},
        {spellEffectQuantities(), 88, 56, "None", "20% concealment", "30"},
        {spellEffectNumbersOfDice(), 117, 66, "None", "1 per 2 levels up to 10", "20 dice + 20 points"},
        {spellEffectNumbersOfDice(), 117, 67, "None", "1", "20 dice + 20 points"},
        {spellAugmentations(), 42, 25, "None", "+1d12 healing per two PPs", "Increase the die type by two for two PPs"},
        {spellArrowTypes(), 66, 12, "None", "Short Fire Comet", "Several Grey Fluffs"},
        {spellArrowTypes(), 66, 48, "None", "Several Fire Comets", "Several Grey Fluffs"},
        {spellEffectColours(), 32, 15, "None", "Bright Rainbow", "Bright Red And Orange 2"},
        {spellVisualEffects(), 23, 11, "None", "On area: pentagram", "On area: slow shockwave"},
        {spellTargetKinds(), 10, 5, "Caster", "Rectangle", "Pre-selected squares"},
        {spellCasterClasses(), 23, 13, "Barbarian", "Druid [Air]", "Wizard [White]"},
        {spellTimesRepeatedTexts(), 16, 10, "1", "1 per two levels rounded up", "Mind Hammer"},
        {spellSavingThrows(), 11, 4, "None", "Fortitude half", "Saving on first effect negates"},
        {spellEffectKinds(), 10, 6, "None", "Summon creature", "Special"},
        {spellAiTypes(), 10, 4, "Single target damage", "Single target cure", "Utility"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.count, c.values.size()) << c.first;
        EXPECT_EQ(c.first, c.values.front());
        EXPECT_EQ(c.atMiddle, c.values[c.middle]);
        EXPECT_EQ(c.last, c.values.back());
    }
    EXPECT_EQ((std::vector<std::string>{"Personal", "Touch", "Close", "Medium", "Long"}), spellRanges());
}

TEST(SpellVocabulariesTest, MetamagicNamesOfACandidateCast)
{
    const char* const names[] = {"", "Metamagic Maximise", "Metamagic Empower", "Metamagic Widen",
                                 "Metamagic Heighten", "Metamagic Silent", "Metamagic Still", ""};
    for (int m = 0; m <= 7; ++m) EXPECT_EQ(names[m], metamagicName(m)) << m;
    cSpellCast cast;
    cast.setScore(2.5f);
    cast.setOption("Fire");
    cast.setActive(true);
    cast.reset();
    EXPECT_EQ(0.0f, cast.getScore());
    EXPECT_EQ("", cast.getOption());
    EXPECT_FALSE(cast.isActive());
    EXPECT_EQ(nullptr, cast.getSpell());
}
