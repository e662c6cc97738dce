// The powers of a barbarian's spirit animals and the draws they share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creature_cast.h"
#include "rules/class_ability_uses.h"
#include "rules/creature.h"
#include "rules/creature_rules.h"

using creaturecast::setBoth;

namespace {

cCreature barbarian(int strength, int dexterity, int constitution, const std::vector<std::string>& animals = {},
                    int level = 6)
{
    cCreature c;
    c.setClassName("Barbarian");
    setBoth(c.classLevel(), level);
    setBoth(c.strength(), strength);
    setBoth(c.dexterity(), dexterity);
    setBoth(c.constitution(), constitution);
    for (const std::string& animal : animals) c.addFeat("[Class] Spirit Animal " + animal, false);
    return c;
}

std::vector<std::int8_t> valuesOf(cCreature& c, const std::string& name, const std::string& detail)
{
    const cSpecialAbility* found = c.specialAbilities().findByNameAndDetail(name, detail);
    return found ? found->data : std::vector<std::int8_t>{-99};
}

std::vector<std::int8_t> draws(cCreature& c) { return valuesOf(c, "Draw Upon Spirit Animal", ""); }

}  // namespace

TEST(SpiritAnimalPowersTest, DrawCountFromBaseScoresAndBonus)
{
    struct Case { int strength, dexterity, constitution, bonus, count; };
    const Case cases[] = {
        {16, 14, 14, 0, 7}, {10, 10, 10, 0, 1}, {10, 10, 10, 2, 3}, {10, 10, 10, -2, 1},
        {3, 3, 3, 0, 1},    {11, 11, 11, 0, 1}, {9, 9, 9, 5, 6},
        // Past a signed byte the count stops at its largest value instead of turning negative.
        {127, 127, 127, 0, 127}, {20, 20, 20, 200, 127}, {20, 20, 20, 2147483647, 127},
    };
    for (const Case& k : cases) {
        cCreature c = barbarian(k.strength, k.dexterity, k.constitution);
        c.strength().current = 40;  // base scores count
        EXPECT_EQ(c.updateSpiritAnimalPowers(false, k.bonus, false), k.count) << k.strength << " " << k.bonus;
        EXPECT_EQ(c.updateSpiritAnimalPowers(true, k.bonus, true), k.count);
        EXPECT_EQ(c.specialAbilities().size(), 0);  // no animal chosen: nothing granted
    }
}

TEST(SpiritAnimalPowersTest, GrantsSpellLikeAbilitiesCounterAndAiPercentages)
{
    cCreature c = barbarian(16, 14, 14, {"Jaguar"}, 5);
    EXPECT_EQ(c.updateSpiritAnimalPowers(true, 0, false), 7);
    EXPECT_EQ(valuesOf(c, "Spell Like Ability", "Spirit Animal Jaguar"), (std::vector<std::int8_t>{7, 7, 5, 0}));
    EXPECT_EQ(draws(c), (std::vector<std::int8_t>{7, 7}));
    EXPECT_EQ(c.getProperty("Use spell-like ability %"), nullptr);  // the jaguar does not raise it

    struct Case { const char* before; int after; };
    const Case cases[] = {{nullptr, 20}, {"10", 20}, {"50", 50}, {"0", 20}};
    for (const Case& k : cases) {
        cCreature eagle = barbarian(16, 14, 14, {"Eagle", "Scorpion"});
        if (k.before) eagle.properties().push_back(cNamedValue{"Use spell-like ability %", k.before});
        eagle.updateSpiritAnimalPowers(true, 0, false);
        EXPECT_EQ(getPropertyInt(eagle, "Use spell-like ability %"), k.after) << (k.before ? k.before : "none");
        EXPECT_EQ(eagle.specialAbilities().size(), 3);
        EXPECT_EQ(eagle.specialAbilities().at(0).detail, "Spirit Animal Eagle");
        EXPECT_EQ(eagle.specialAbilities().at(1).detail, "Spirit Animal Scorpion");
    }
}

TEST(SpiritAnimalPowersTest, RecomputeKeepsRemainingUsesRefillRestoresThem)
{
    cCreature c = barbarian(16, 14, 14, {"Eagle", "Bear"});
    c.updateSpiritAnimalPowers(true, 0, true);
    // Two draws spent, the action time changed by a feat.
    cSpecialAbility* eagle = c.specialAbilities().findSpellLikeAbility("Spirit Animal Eagle");
    eagle->setDataByte(1, 5);
    eagle->setDataByte(3, 1);
    c.specialAbilities().findByNameAndDetail("Draw Upon Spirit Animal", "")->setDataByte(1, 5);

    setBoth(c.constitution(), 18);  // count 9
    setBoth(c.classLevel(), 7);
    EXPECT_EQ(c.updateSpiritAnimalPowers(true, 0, false), 9);
    EXPECT_EQ(valuesOf(c, "Spell Like Ability", "Spirit Animal Eagle"), (std::vector<std::int8_t>{9, 5, 7, 1}));
    EXPECT_EQ(draws(c), (std::vector<std::int8_t>{9, 5}));

    setBoth(c.strength(), 10);  // count 4: remaining draws come down, castings stay
    setBoth(c.dexterity(), 10);
    c.updateSpiritAnimalPowers(true, 0, false);
    EXPECT_EQ(draws(c), (std::vector<std::int8_t>{4, 4}));
    EXPECT_EQ(valuesOf(c, "Spell Like Ability", "Spirit Animal Bear"), (std::vector<std::int8_t>{4, 7, 7, 0}));

    c.updateSpiritAnimalPowers(true, 0, true);
    EXPECT_EQ(valuesOf(c, "Spell Like Ability", "Spirit Animal Bear"), (std::vector<std::int8_t>{4, 4, 7, 0}));
}

TEST(SpiritAnimalPowersTest, ElephantBreathWeaponIsAddedOnce)
{
    cCreature c = barbarian(16, 14, 14, {"Elephant"}, 8);
    c.addFeat("[Barbarian] Fast Spirit Animal Elephant", false);
    c.updateSpiritAnimalPowers(true, 0, false);
    EXPECT_EQ(valuesOf(c, "Breath Weapon", "Spirit Animal Elephant"),
              (std::vector<std::int8_t>{0, 20, 4, 8, 1, 3, 0, 0, 0}));
    EXPECT_EQ(c.specialAbilities().findSpellLikeAbility("Spirit Animal Elephant"), nullptr);
    EXPECT_EQ(getPropertyInt(c, "Breath or gaze attack %"), 20);
    EXPECT_EQ(draws(c), (std::vector<std::int8_t>{7, 7}));

    // A later feat does not change the breath weapon; an author's percentage stays.
    c.addFeat("[Barbarian] Improved Spirit Animal Elephant", false);
    setPropertyOverwrite(c, "Breath or gaze attack %", "5");
    setBoth(c.classLevel(), 9);
    c.updateSpiritAnimalPowers(true, 0, true);
    EXPECT_EQ(valuesOf(c, "Breath Weapon", "Spirit Animal Elephant")[1], 20);
    EXPECT_EQ(valuesOf(c, "Breath Weapon", "Spirit Animal Elephant")[3], 8);
    EXPECT_EQ(getPropertyInt(c, "Breath or gaze attack %"), 5);
    EXPECT_EQ(c.specialAbilities().size(), 2);

    cCreature big = barbarian(16, 14, 14, {"Elephant"}, 8);
    big.addFeat("[Barbarian] Improved Spirit Animal Elephant", false);
    big.updateSpiritAnimalPowers(true, 0, false);
    EXPECT_EQ(valuesOf(big, "Breath Weapon", "Spirit Animal Elephant")[1], 30);
    EXPECT_EQ(valuesOf(big, "Breath Weapon", "Spirit Animal Elephant")[4], 2);
}

TEST(SpiritAnimalPowersTest, ShortDrawCounterReadsZeroAndIsNotWrittenPastItsEnd)
{
    struct Case { std::vector<std::int8_t> stored; bool refill; std::vector<std::int8_t> after; };
    const Case cases[] = {
        {{}, true, {}},
        {{3}, true, {7}},
        {{3}, false, {7}},
        {{3, 9}, false, {7, 7}},
    };
    for (const Case& k : cases) {
        cCreature c = barbarian(16, 14, 14, {"Cobra"});
        c.specialAbilities().add("Draw Upon Spirit Animal", "None", k.stored);
        EXPECT_EQ(c.updateSpiritAnimalPowers(true, 0, k.refill), 7);
        EXPECT_EQ(draws(c), k.after) << k.stored.size() << k.refill;
    }
}

TEST(SpiritAnimalPowersTest, FullRestoreGrantsAndRefills)
{
    cCreature c = barbarian(16, 14, 14, {"Bull"});
    c.specialAbilities().add("Spell Like Ability", "Spirit Animal Bull", {3, 0, 2, 2});
    c.specialAbilities().add("Draw Upon Spirit Animal", "None", {3, 0});
    applyClassAbilityUses(c, nullptr, true);
    EXPECT_EQ(valuesOf(c, "Spell Like Ability", "Spirit Animal Bull"), (std::vector<std::int8_t>{7, 7, 6, 2}));
    EXPECT_EQ(draws(c), (std::vector<std::int8_t>{7, 7}));
}
