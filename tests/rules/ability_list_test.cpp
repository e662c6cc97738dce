// The special-ability list: the value layout of every ability, lookups by
// name (the derived constrict attack included) and entries stored shorter
// than their layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rules/ability_parameter_table.h"
#include "rules/creature.h"

namespace {

using tBytes = std::vector<std::int8_t>;

void setFlag(cCreature& c, const std::string& name) { creatureFlagSetterTable().at(name)(c, 1); }

}  // namespace

TEST(SpecialAbilityList, EveryAbilityHasItsLayout)
{
    // The number of values each ability holds, as every rule reads them.
    struct Row { const char* name; int values; };
    const Row rows[] = {
        {"Additional Pairs Of Arms", 1}, {"Regeneration", 1}, {"Destroy Item On Successful Attack", 1},
        {"Dodge Bonus Versus Melee Attacks Of Large Creatures And Bigger", 1}, {"Turn Resistance", 1},
        {"Bonus Versus Trip And Bull Rush Attempts", 1}, {"Reach", 1}, {"Damage Reduction", 1}, {"Concealment", 1},
        {"Ki Strike", 1}, {"Monk Dodge Bonus", 1}, {"Monk Grapple Bonus", 1}, {"Monk Speed Bonus", 1},
        {"Holy Shield", 1}, {"Spell Resistance", 1}, {"Escape Artist", 1}, {"Archery Bonus", 1},
        {"Samurai Sword Style", 1}, {"Crippling Strike", 1}, {"Careful Shot", 1}, {"Critical Shot", 1}, {"Aura", 2},
        {"Swallow Whole", 3}, {"Breath Weapon", 9}, {"Gaze Attack", 9}, {"Skewer", 2}, {"Constrict", 2},
        {"Energy Damage On Hit", 2}, {"Body Defence", 2}, {"Rake", 4}, {"Powerful Charge", 3}, {"Centaur Charge", 3},
        {"Tiger's Leap", 3}, {"Rend", 5}, {"Flurry Of Blows", 6}, {"Sneak Attack", 2},
        {"Samurai Single Weapon Damage Bonus", 2}, {"Spell Like Ability", 4}, {"Death Throes", 3},
        {"Turn Undead", 2}, {"Draw Upon Spirit Animal", 2}, {"Feat Of Strength", 2}, {"Stunning Fist", 2},
        {"Blinding Strike", 2}, {"Bard Songs", 3}, {"Smite", 4}, {"Rage", 4},
        {"Pounce", 0}, {"Natural Invisibility", 0}, {"Cannot Cast Spells In Metal Armour", 0},
        {"Cannot Wear Armour", 0}, {"Restrict Limbs To Light Weapons", 0}, {"Standard Actions Only", 0},
        {"Incorporeal", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const cSpecialAbilityParameters* layout = findSpecialAbilityParameters(row.name);
        EXPECT_EQ(layout ? layout->count : 0, row.values);
        // Written and read at every index of the layout, each value keeping its low 8 bits.
        cSpecialAbility entry{row.name, "None", tBytes(static_cast<std::size_t>(row.values), 0)};
        for (int k = 0; k < row.values; ++k) entry.setDataByte(k, 120 + 5 * k);
        for (int k = 0; k < row.values; ++k) EXPECT_EQ(entry.getDataByte(k), static_cast<std::int8_t>(120 + 5 * k));
        entry.setDataByte(row.values, 1);
        EXPECT_EQ(entry.dataCount(), row.values);
        EXPECT_EQ(entry.getDataByte(row.values), 0);
        EXPECT_EQ(entry.getDataByte(-1), 0);
    }
    cSpecialAbility wrap{"Reach", "None", {0}};
    wrap.setDataByte(0, 130);
    EXPECT_EQ(wrap.getDataByte(0), -126);
    wrap.setDataByte(0, 246);
    EXPECT_EQ(wrap.getDataByte(0), -10);
}

TEST(SpecialAbilityList, FindTakesTheFirstOfAName)
{
    cCreature c;
    c.addSpecialAbility("Damage Reduction", "Silver", {5});
    c.addSpecialAbility("Damage Reduction", "-", {3});
    c.addSpecialAbility("Constrict", "None", {8, 2});
    EXPECT_EQ(c.findSpecialAbility("Damage Reduction"), &c.specialAbilityAt(0));
    EXPECT_EQ(c.specialAbilities().findStored("Damage Reduction"), &c.specialAbilityAt(0));
    EXPECT_EQ(c.findSpecialAbility("damage reduction"), nullptr);
    EXPECT_EQ(c.findSpecialAbility("Reach"), nullptr);
    // Without "Constrictor Arms" the natural entry itself, changed through the reference.
    c.findSpecialAbility("Constrict")->setDataByte(1, 4);
    EXPECT_EQ(c.specialAbilityAt(2).data, (tBytes{8, 4}));
}

TEST(SpecialAbilityList, ConstrictorArmsDerivesTheConstrictAttack)
{
    struct Case { std::vector<tBytes> natural; int amount; int dieType; int dice; };
    const Case cases[] = {
        {{}, 2, 6, 3},        {{}, 0, 6, 1},      {{}, -4, 6, 2},    {{{8, 2}}, 3, 8, 5},
        {{{0, 2}}, 1, 6, 3},  {{{8, 2}}, -1, 8, 3}, {{{8}}, 2, 8, 2}, {{{}}, 2, 6, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.amount) + " " + std::to_string(k.natural.size()));
        cCreature c;
        for (const tBytes& data : k.natural) c.addSpecialAbility("Constrict", "None", data);
        cMagicEffect arms;
        arms.type = "Condition";
        arms.name = "Constrictor Arms";
        arms.amount = k.amount;
        c.effects().push_back(arms);
        setFlag(c, "Constrictor Arms");
        const cSpecialAbility* derived = c.findSpecialAbility("Constrict");
        ASSERT_NE(derived, nullptr);
        EXPECT_EQ(derived, &c.specialAbilities().scratch);
        EXPECT_EQ(derived->dataCount(), 2);
        EXPECT_EQ(derived->getDataByte(0), k.dieType);
        EXPECT_EQ(derived->getDataByte(1), k.dice);
        EXPECT_EQ(c.findSpecialAbility("constrict"), nullptr);
        // The stored entry is left as it was.
        if (!k.natural.empty()) {
            EXPECT_EQ(c.specialAbilityAt(0).data, k.natural[0]);
        }
    }
    // A list without an owner never derives one.
    cSpecialAbilityList loose;
    EXPECT_EQ(loose.find("Constrict"), nullptr);
}
