// Special abilities: adding and updating in their layouts, spell-like
// abilities, breath weapons, and the feat side effects on abilities.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rules/creature.h"

namespace {

using tBytes = std::vector<std::int8_t>;

cCreature drakeWithBreath()
{
    cCreature c;
    c.addSpecialAbility("Breath Weapon", "Fire Damage", {1, 30, 6, 2, 2, 4, 1, 3, 2});
    c.addSpecialAbility("Breath Weapon", "Spirit Animal Elephant", {0, 20, 6, 3, 2, 4, 1, 0, 0});
    return c;
}

} // namespace

TEST(SpecialAbilitiesTest, ActionCostWords)
{
    const std::pair<const char*, int> cases[] = {{"Free", 0}, {"Move", 1}, {"Standard", 2}, {"Full", 3},
                                                 {"full", 0}, {"", 0},     {"Swift", 0}};
    for (const auto& k : cases) EXPECT_EQ(actionCostCode(k.first), k.second) << k.first;
}

TEST(SpecialAbilitiesTest, SpellLikeAbilityAddedOrUpdated)
{
    cSpecialAbilityList list;
    list.addSpellLikeAbility("Fireball", 3, 3, 5, "Standard", true, true, true);
    list.addSpellLikeAbility("Fireball", 4, 1, 7, "Full", true, false, false);
    ASSERT_EQ(list.size(), 1);
    // Remaining castings and action cost kept, maximum and caster level changed.
    EXPECT_EQ(list.at(0).data, (tBytes{4, 3, 7, 2}));
    list.addSpellLikeAbility("Fireball", 4, 0, 7, "Move", true, true, true);
    EXPECT_EQ(list.at(0).data, (tBytes{4, 0, 7, 1}));

    list.addSpellLikeAbility("Fireball", 1, 1, 1, "Free", false, true, true);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(1).name, "Spell Like Ability");
    EXPECT_EQ(list.at(1).detail, "Fireball");
    EXPECT_EQ(list.at(1).data, (tBytes{1, 1, 1, 0}));
}

TEST(SpecialAbilitiesTest, BreathWeaponAddedOrUpdated)
{
    cSpecialAbilityList list;
    // A white dragon: a 30-foot cone of 5d6 cold, standard action, again after 1d4 rounds.
    list.addBreathWeapon("Cold Damage", "Cone", 30, 6, 5, "Standard", 4, true);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.at(0).data, (tBytes{0, 30, 6, 5, 2, 4, 1, 0, 0}));

    struct Case { const char* shape; int before; int after; };
    const Case cases[] = {{"Line", 0, 1}, {"Cone", 1, 0}, {"Burst", 1, 1}, {"Burst", 0, 0}};
    for (const Case& k : cases) {
        list.at(0).data = {static_cast<std::int8_t>(k.before), 30, 6, 5, 2, 4, 1, 3, 2};
        list.addBreathWeapon("Cold Damage", k.shape, 40, 8, 6, "Move", 6, false);
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list.at(0).data, (tBytes{static_cast<std::int8_t>(k.after), 40, 8, 6, 1, 6, 0, 0, 0})) << k.shape;
    }

    list.addBreathWeapon("Acid Damage", "Burst", 60, 4, 8, "Full", 0, false);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(1).data, (tBytes{0, 60, 4, 8, 3, 0, 0, 0, 0}));

    // An empty detail updates the first breath weapon and empties its detail.
    list.addBreathWeapon("", "Line", 20, 6, 1, "Free", 0, false);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).detail, "");
    EXPECT_EQ(list.at(0).getDataByte(1), 20);
    EXPECT_EQ(list.at(1).detail, "Acid Damage");
}

TEST(SpecialAbilitiesTest, UpdatingAShortEntryWritesOnlyItsBytes)
{
    // Entries from an older file may hold fewer bytes than their layout.
    cSpecialAbilityList list;
    list.add("Spell Like Ability", "Haste", {2, 2});
    list.add("Breath Weapon", "Fire Damage", {1, 30, 6});
    list.addSpellLikeAbility("Haste", 5, 4, 9, "Move", true, true, true);
    list.addBreathWeapon("Fire Damage", "Cone", 15, 8, 2, "Standard", 4, true);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).data, (tBytes{5, 4}));
    EXPECT_EQ(list.at(1).data, (tBytes{0, 15, 8}));

    list.at(1).data.clear();
    list.resetBreathRecharge();
    list.useSpellLikeAbility("Haste", nullptr);
    list.restoreSpellLikeUses();
    EXPECT_TRUE(list.at(1).data.empty());
    EXPECT_EQ(list.at(0).data, (tBytes{5, 5}));
}

TEST(SpecialAbilitiesTest, AddAppendsWithoutLooking)
{
    cCreature c;
    c.addSpecialAbility("Rage", "Normal", {1, 1, 4, 1});
    c.addSpecialAbility("Rage", "Normal", {2, 2, 4, 2});
    EXPECT_EQ(c.specialAbilityCount(), 2);
    EXPECT_EQ(c.specialAbilityAt(1).data, (tBytes{2, 2, 4, 2}));
}

TEST(SpecialAbilitiesTest, Lookups)
{
    cCreature c;
    EXPECT_EQ(c.findSpellLikeAbility("Fireball"), nullptr);
    EXPECT_EQ(c.findSpecialAbilityByDetail("Breath Weapon", ""), nullptr);
    EXPECT_EQ(c.specialAbilities().lifeDrainUsesPerDay(), 0);
    EXPECT_EQ(c.specialAbilities().lifeDrainUsesLeft(), 0);

    c.addSpecialAbility("Breath Weapon", "Fireball", {0, 30, 6, 2, 2, 4, 1, 0, 0});
    c.addSpecialAbility("Spell Like Ability", "Haste", {1, 1, 3, 2});
    c.addSpecialAbility("Spell Like Ability", "Fireball", {2, 2, 5, 2});
    c.addSpecialAbility("Breath Weapon", "Cold Damage", {0, 30, 6, 2, 2, 4, 1, 0, 0});
    EXPECT_EQ(c.findSpellLikeAbility("Fireball"), &c.specialAbilityAt(2));
    EXPECT_EQ(c.findSpellLikeAbility("Haste"), &c.specialAbilityAt(1));
    EXPECT_EQ(c.findSpellLikeAbility("Slow"), nullptr);
    EXPECT_EQ(c.findSpecialAbilityByDetail("Breath Weapon", ""), &c.specialAbilityAt(0));
    EXPECT_EQ(c.findSpecialAbilityByDetail("Breath Weapon", "Cold Damage"), &c.specialAbilityAt(3));
    EXPECT_EQ(c.findSpecialAbilityByDetail("Breath Weapon", "Acid Damage"), nullptr);
}

TEST(SpecialAbilitiesTest, CasterLevelFollowsLostHitDice)
{
    struct Case { int abilityLevel; float baseHitDice; float currentHitDice; int expected; };
    const Case cases[] = {{5, 6, 4, 3}, {1, 6, 4, 1}, {5, 6, 6, 5}, {5, 6, 7.5f, 6}, {-3, 2, 2, 1}};
    for (const Case& k : cases) {
        cCreature c;
        c.hitDice().base = k.baseHitDice;
        c.hitDice().current = k.currentHitDice;
        c.addSpecialAbility("Spell Like Ability", "Haste", {1, 1, static_cast<std::int8_t>(k.abilityLevel), 2});
        EXPECT_EQ(c.spellLikeCasterLevel("Haste"), k.expected) << k.abilityLevel << " " << k.currentHitDice;
    }
}

TEST(SpecialAbilitiesTest, UsesRestoreAndClamp)
{
    cSpecialAbilityList list;
    list.add("Spell Like Ability", "Haste", {3, 2, 5, 2});
    list.add("Spell Like Ability", "Slow", {1, 0, 5, 2});
    list.add("Spell Like Ability", "Blur", {2, 6, 5, 2});
    list.add("Turn Undead", "None", {4, 1});

    list.useSpellLikeAbility("Haste", nullptr);
    list.useSpellLikeAbility("Slow", nullptr);
    list.useSpellLikeAbility("Unknown", nullptr);
    list.useSpellLikeAbility("Unknown", &list.at(2));
    EXPECT_EQ(list.at(0).getDataByte(1), 1);
    EXPECT_EQ(list.at(1).getDataByte(1), 0);
    EXPECT_EQ(list.at(2).getDataByte(1), 5);

    list.clampSpellLikeUses();
    EXPECT_EQ(list.at(0).getDataByte(1), 1);
    EXPECT_EQ(list.at(2).getDataByte(1), 2);
    list.restoreSpellLikeUses();
    EXPECT_EQ(list.at(0).getDataByte(1), 3);
    EXPECT_EQ(list.at(1).getDataByte(1), 1);
    EXPECT_EQ(list.at(3).getDataByte(1), 1);  // not a spell-like ability
}

TEST(SpecialAbilitiesTest, BreathRechargeReset)
{
    cSpecialAbilityList list;
    for (const char* name : {"Breath Weapon", "Gaze Attack", "Breath Weapon Or Gaze Attack", "Rend"})
        list.add(name, "None", {0, 30, 6, 2, 2, 4, 1, 3, 2});
    list.resetBreathRecharge();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.at(i).data, (tBytes{0, 30, 6, 2, 2, 4, 1, 0, 0})) << i;
    EXPECT_EQ(list.at(3).data, (tBytes{0, 30, 6, 2, 2, 4, 1, 3, 2}));
}

TEST(SpecialAbilitiesTest, LifeDrainShortcuts)
{
    cCreature c;
    c.setLifeDrainAction(true);
    c.specialAbilities().restoreLifeDrainUses();
    EXPECT_EQ(c.specialAbilityCount(), 0);

    c.addSpecialAbility("Spell Like Ability", "Life Drain (Death Knight)", {3, 1, 5, 2});
    EXPECT_EQ(c.specialAbilities().lifeDrainUsesPerDay(), 3);
    EXPECT_EQ(c.specialAbilities().lifeDrainUsesLeft(), 1);
    c.specialAbilities().restoreLifeDrainUses();
    EXPECT_EQ(c.specialAbilities().lifeDrainUsesLeft(), 3);
    c.setLifeDrainAction(true);
    EXPECT_EQ(c.specialAbilityAt(0).getDataByte(3), 0);
    c.setLifeDrainAction(false);
    EXPECT_EQ(c.specialAbilityAt(0).getDataByte(3), 2);
}

TEST(SpecialAbilitiesTest, BreathActionAndElephantFeats)
{
    cCreature c = drakeWithBreath();
    c.setBreathWeaponAction(true);
    EXPECT_EQ(c.specialAbilityAt(0).getDataByte(4), 1);
    EXPECT_EQ(c.specialAbilityAt(1).getDataByte(4), 2);
    c.specialAbilityAt(0).setDataByte(4, 3);
    c.setBreathWeaponAction(false);  // standard, whatever it was
    EXPECT_EQ(c.specialAbilityAt(0).getDataByte(4), 2);

    c.setElephantBreathAction(true);
    c.setElephantBreathRange(true);
    EXPECT_EQ(c.specialAbilityAt(1).getDataByte(4), 1);
    EXPECT_EQ(c.specialAbilityAt(1).getDataByte(1), 30);
    EXPECT_EQ(c.specialAbilityAt(0).getDataByte(1), 30);
    c.setElephantBreathAction(false);
    c.setElephantBreathRange(false);
    EXPECT_EQ(c.specialAbilityAt(1).getDataByte(4), 2);
    EXPECT_EQ(c.specialAbilityAt(1).getDataByte(1), 20);
    EXPECT_EQ(c.specialAbilityAt(0).data, (tBytes{1, 30, 6, 2, 2, 4, 1, 3, 2}));
}

TEST(SpecialAbilitiesTest, AbilityScoreFeats)
{
    cCreature c;
    c.constitution().base = c.constitution().current = 13;
    c.strength().base = 15;
    c.strength().current = 17;
    c.hitDice().base = c.hitDice().current = 4;
    c.maxHitPoints().base = c.maxHitPoints().current = 20;
    c.setHitPoints(12);

    c.applyNaturesVigour(true);  // 13 -> 15: modifier +1 on 4 hit dice
    EXPECT_EQ(c.constitution().base, 15);
    EXPECT_EQ(c.constitution().current, 15);
    EXPECT_EQ(c.maxHitPoints().base, 24);
    EXPECT_EQ(c.getHitPoints(), 16);
    c.applyNaturesVigour(false);
    EXPECT_EQ(c.constitution().base, 13);
    EXPECT_EQ(c.maxHitPoints().base, 20);

    c.applyBarbarianStrength(true);
    EXPECT_EQ(c.strength().base, 17);
    EXPECT_EQ(c.strength().current, 19);
    c.applyBarbarianStrength(false);
    EXPECT_EQ(c.strength().base, 15);
    EXPECT_EQ(c.strength().current, 17);
    EXPECT_EQ(c.maxHitPoints().base, 20);
}

TEST(SpecialAbilitiesTest, DrakeBreathFeats)
{
    cCreature c = drakeWithBreath();
    c.specialAbilityAt(0).data = {1, 30, 6, 2, 2, 4, 1, 0, 0};  // a 30-foot line of 2 dice
    const tBytes elephant = c.specialAbilityAt(1).data;

    c.addFeat("[Drake] Improved Breath Weapon", false);
    c.applyImprovedBreathWeapon(true);
    EXPECT_EQ(c.specialAbilityAt(0).data, (tBytes{1, 45, 6, 3, 2, 4, 1, 0, 0}));
    c.addFeat("[Drake] Cone Breath Weapon", false);
    c.applyConeBreathWeapon(true);
    EXPECT_EQ(c.specialAbilityAt(0).data, (tBytes{0, 30, 6, 3, 2, 4, 1, 0, 0}));
    c.removeFeat("[Drake] Improved Breath Weapon", false);
    c.applyImprovedBreathWeapon(false);
    EXPECT_EQ(c.specialAbilityAt(0).data, (tBytes{0, 20, 6, 2, 2, 4, 1, 0, 0}));
    c.removeFeat("[Drake] Cone Breath Weapon", false);
    c.applyConeBreathWeapon(false);
    EXPECT_EQ(c.specialAbilityAt(0).data, (tBytes{1, 30, 6, 2, 2, 4, 1, 0, 0}));
    EXPECT_EQ(c.specialAbilityAt(1).data, elephant);

    cCreature none;
    none.applyImprovedBreathWeapon(true);
    none.applyConeBreathWeapon(true);
    EXPECT_EQ(none.specialAbilityCount(), 0);
}
