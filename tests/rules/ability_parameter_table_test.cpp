// The special-ability parameter rows: labels by name, values from the data
// bytes, and no reading past the bytes an entry holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/ability_parameter_table.h"

namespace {

std::vector<std::string> labelsOf(const std::vector<cSpecialAbilityRow>& rows)
{
    std::vector<std::string> labels;
    for (const cSpecialAbilityRow& row : rows) labels.push_back(row.label);
    return labels;
}

const std::vector<std::int8_t> kNineBytes = {0, 30, 6, 2, 2, 4, 1, 3, 0};

}  // namespace

TEST(SpecialAbilityTable, HasFortyNineAbilitiesAndOneHundredTenRows)
{
    int count = 0;
    const cSpecialAbilityParameters* table = specialAbilityParameterTable(&count);
    ASSERT_EQ(count, 49);
    int rows = 0;
    for (int i = 0; i < count; ++i) {
        ASSERT_GT(table[i].count, 0) << table[i].name;
        ASSERT_LE(table[i].count, cSpecialAbilityParameters::kMaxParameters);
        rows += table[i].count;
    }
    EXPECT_EQ(rows, 110);
    EXPECT_STREQ(table[0].name, "Additional Pairs Of Arms");
    EXPECT_STREQ(table[23].name, "Breath Weapon");
    EXPECT_STREQ(table[46].name, "Blinding Strike");
    EXPECT_STREQ(table[48].name, "Regenerating Heads");
}

TEST(SpecialAbilityTable, LabelsByName)
{
    struct Case { const char* name; std::vector<std::string> labels; };
    const Case cases[] = {
        {"Additional Pairs Of Arms", {"Number Of Additional Pairs"}},
        {"Swallow Whole", {"Maximum Number Of Medium Creatures", "Damage Die Type", "Number Of Damage Dice"}},
        {"Spell Resistance", {"Number Of Points"}},
        {"Spell Like Ability",
         {"Maximum Spell Like Castings", "Remaining Spell Like Castings", "Spell Like Caster Level",
          "Action Time (0-Free, 1-Move, 2-Standard, 3-Full)"}},
        {"Rage",
         {"Base Number Of Uses", "Remaining Number Of Uses", "Strength And Constitution Bonus",
          "Effective Maximum Number Of Uses"}},
        {"Smite",
         {"Base Number Of Uses", "Remaining Number Of Uses", "Reset At The End Of Combat",
          "Effective Maximum Number Of Uses"}},
        {"Turn Undead", {"Maximum Number Of Uses", "Remaining Number Of Uses"}},
        {"Bard Songs", {"Maximum Number Of Uses", "Remaining Number Of Uses", "Bard Song Bonus"}},
        {"Blinding Strike", {"Maximum Number Of Uses", "Remaining Number Of Uses"}},
        {"Fear Aura", {"Radius In Feet"}},
        {"Regenerating Heads", {"Number Of HP Per Head"}},
    };
    const std::vector<std::int8_t> bytes(9, 1);
    for (const Case& c : cases)
        EXPECT_EQ(labelsOf(specialAbilityRows(c.name, bytes)), c.labels) << c.name;
}

TEST(SpecialAbilityTable, GazeAttackShowsTheBreathWeaponRows)
{
    const auto breath = specialAbilityRows("Breath Weapon", kNineBytes);
    const auto gaze = specialAbilityRows("Gaze Attack", kNineBytes);
    ASSERT_EQ(breath.size(), 9u);
    EXPECT_EQ(labelsOf(gaze), labelsOf(breath));
    EXPECT_EQ(breath[0].label, "Shape (0-Cone, 1-Line)");
    EXPECT_EQ(breath[8].label, "Rounds Left To Use Again");
    for (std::size_t i = 0; i < breath.size(); ++i) EXPECT_EQ(breath[i].value, kNineBytes[i]);
}

TEST(SpecialAbilityTable, NamesWithoutRows)
{
    const char* names[] = {"Pounce", "Natural Invisibility", "Cannot Cast Spells In Metal Armour",
                           "Cannot Wear Armour", "Restrict Limbs To Light Weapons", "Standard Actions Only",
                           "Incorporeal", "",
                           // near misses and names other rules know
                           "rage", "Rage ", " Rage", "Dodge Bonus Versus Melee Attacks",
                           "Breath Weapon Or Gaze Attack"};
    for (const char* name : names) {
        EXPECT_EQ(findSpecialAbilityParameters(name), nullptr) << name;
        EXPECT_TRUE(specialAbilityRows(name, kNineBytes).empty()) << name;
    }
    EXPECT_EQ(specialAbilityRows("Dodge Bonus Versus Melee Attacks Of Large Creatures And Bigger", {4}).size(), 1u);
}

TEST(SpecialAbilityTable, ValuesAreSignedBytes)
{
    const auto rows = specialAbilityRows("Aura", {static_cast<std::int8_t>(254), static_cast<std::int8_t>(128)});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].value, -2);
    EXPECT_EQ(rows[1].value, -128);
}

TEST(SpecialAbilityTable, RowsStopAtTheLastDataByte)
{
    // A damaged entry with three bytes of a nine-parameter ability shows three
    // rows, each still showing the byte of its own index.
    const auto rows = specialAbilityRows("Breath Weapon", {1, 60, 8});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].label, "Duration Or Damage Die Type");
    EXPECT_EQ(rows[2].value, 8);
    EXPECT_TRUE(specialAbilityRows("Rend", {}).empty());
    // Flurry Of Blows shows every attack-bonus row whatever its number of attacks.
    EXPECT_EQ(specialAbilityRows("Flurry Of Blows", {2, 5, 5, 0, 0, 0}).size(), 6u);
}
