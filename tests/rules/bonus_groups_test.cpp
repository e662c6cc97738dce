// Bonus groups, the clearing of recomputed effects, and which effects
// dispelling and breaking enchantments may remove.
#include <gtest/gtest.h>

#include "effect_test_support.h"

using namespace effecttest;

namespace {

TEST(BonusGroups, StrongestMemberIsTheFirstOfTheHighestAmountsAboveZero)
{
    struct Case
    {
        std::vector<int> amounts;
        bool chosen;
        int slot;
    };
    const Case cases[] = {
        {{}, false, -1},        {{-3}, true, 0},         {{2, 2}, true, 0},      {{-1, 0}, false, -1},
        {{1, 2, 2}, true, 1},   {{0, 5, 7, 7}, true, 2}, {{4, -2}, true, 0},
    };
    for (const Case& k : cases)
    {
        std::vector<cMagicEffect> effects(k.amounts.size());
        cEffectGroup group;
        for (std::size_t i = 0; i < effects.size(); ++i)
        {
            effects[i].amount = k.amounts[i];
            group.effects.push_back(&effects[i]);
            group.positions.push_back(static_cast<std::int32_t>(i));
        }
        EXPECT_EQ(k.chosen, group.chooseStrongest()) << ::testing::PrintToString(k.amounts);
        EXPECT_EQ(k.slot, group.mainSlot) << ::testing::PrintToString(k.amounts);
        EXPECT_EQ(k.chosen, group.hasChosen());
    }
    // A group that chooses nothing keeps its earlier choice.
    cMagicEffect a, b;
    cEffectGroup group;
    group.effects = {&a, &b};
    group.positions = {0, 1};
    group.mainSlot = 1;
    group.mainEffect = &b;
    EXPECT_FALSE(group.chooseStrongest());
    EXPECT_EQ(&b, group.mainEffect);
}

cMagicEffect effect(const std::string& kind, const std::string& name, const std::string& origin)
{
    cMagicEffect e;
    e.type = kind;
    e.name = name;
    e.origin = origin;
    return e;
}

TEST(BonusGroups, DispellingAndBreakingEnchantmentsByOriginAndCondition)
{
    struct Case
    {
        cMagicEffect e;
        bool dispellableWithTest;
        bool dispellableWithout;
        bool breakable;
    };
    const Case cases[] = {
        {effect("Condition", "Prone", "Combat"), false, true, false},
        {effect("Condition", "Haste", "Spell"), true, true, false},
        {effect("Condition", "Haste", "Torso item"), false, false, false},
        {effect("Condition", "Dazed", "item"), true, true, true},  // four letters only: no item
        {effect("Condition", "Cursed", "Special ability"), false, false, true},
        {effect("Condition", "Paralysed", "Spell"), false, true, false},
        {effect("Condition", "Dominated", "Feat"), false, false, false},
        {effect("Condition", "Dominated", "Magical"), true, true, true},
        {effect("Bonus", "Armour Class", "Spell"), true, true, false},  // only conditions break
        {effect("Bonus", "Armour Class", "Two-weapon fighting penalty"), false, false, false},
        {effect("Condition", "Slowed", "Terrain"), false, false, false},
        {effect("Condition", "Stunned", "Ongoing"), true, true, true},
    };
    for (const Case& k : cases)
    {
        EXPECT_EQ(k.dispellableWithTest, k.e.isDispellable(true)) << k.e.name << "/" << k.e.origin;
        EXPECT_EQ(k.dispellableWithout, k.e.isDispellable(false)) << k.e.name << "/" << k.e.origin;
        EXPECT_EQ(k.breakable, k.e.isBreakable()) << k.e.name << "/" << k.e.origin;
    }
    cCreature c;
    EXPECT_FALSE(c.hasDispellableEffect(false, ""));
    addPlain(c, "Condition", "Prone", 0, "", "Combat");
    addPlain(c, "Condition", "Haste", 0, "", "Feat");
    EXPECT_TRUE(c.hasDispellableEffect(false, ""));
    EXPECT_FALSE(c.hasDispellableEffect(true, ""));
    EXPECT_FALSE(c.hasDispellableEffect(false, "Haste"));
}

// The groups as the positions of their members, the chosen one in brackets.
std::string describeGroups(const cCreature& c)
{
    std::string text;
    for (const cEffectGroup& g : c.effectGroups())
    {
        text += "(";
        for (int i = 0; i < g.count(); ++i)
        {
            const bool chosen = i == g.mainSlot;
            text += (i ? " " : "") + std::string(chosen ? "[" : "") + std::to_string(g.indexAt(i)) +
                    (chosen ? "]" : "");
        }
        text += ")";
    }
    return text;
}

struct Fx
{
    const char* kind;
    const char* name;
    int amount;
    const char* bonusType;
    const char* origin;
};

cCreature withEffects(const std::vector<Fx>& list)
{
    cCreature c;
    for (const Fx& f : list) addPlain(c, f.kind, f.name, f.amount, f.bonusType, f.origin);
    return c;
}

TEST(BonusGroups, GroupingFollowsKindNameAndBonusType)
{
    PlayingGame game;
    struct Case
    {
        const char* what;
        std::vector<Fx> effects;
        std::string groups;
        bool warded = false;
        const char* attacker = "";
        bool baseShield = false;
        const char* flag = "";
    };
    const Case cases[] = {
        {"deflection bonuses share a group, the 3 counts",
         {{"Bonus", "Armour Class", 2, "Deflection", "Spell"}, {"Bonus", "Armour Class", 3, "Deflection", "Spell"}},
         "(0 [1])"},
        {"dodge bonuses stack and are not grouped",
         {{"Bonus", "Armour Class", 2, "Dodge", "Spell"}, {"Bonus", "Armour Class", 3, "Dodge", "Spell"}}, ""},
        {"stacking types",
         {{"Bonus", "Attack Rolls", 1, "Generic", "Spell"}, {"Penalty", "Attack Rolls", 1, "Circumstance", "Spell"},
          {"Ability Increase", "Strength", 2, "Divine", "Spell"}, {"Ability Reduction", "Strength", 2, "None", "Spell"},
          {"Bonus", "Attack Rolls", 1, "", "Spell"}},
         ""},
        {"armour and armour (force) share, shield does not",
         {{"Bonus", "Armour Class", 4, "Armour", "Torso item"}, {"Bonus", "Armour Class", 4, "Armour (Force)", "Spell"},
          {"Bonus", "Armour Class", 2, "Shield", "Spell"}},
         "([0] 1)([2])"},
        {"energy effects group by energy whatever the type",
         {{"Energy Resistance", "Fire", 5, "Resistance", "Spell"}, {"Energy Resistance", "Fire", 10, "Generic", "Feat"},
          {"Energy Resistance", "Cold", 5, "Resistance", "Spell"}},
         "(0 [1])([2])"},
        {"spell resistance conditions, no other condition",
         {{"Condition", "Spell Resistance", 20, "Generic", "Spell"}, {"Condition", "Prone", 5, "Luck", "Spell"},
          {"Condition", "Spell Resistance", 25, "None", "Racial power"}},
         "(0 [2])"},
        {"morale 1, 2, 2 chooses the first 2",
         {{"Bonus", "Attack Rolls", 1, "Morale", "Spell"}, {"Bonus", "Attack Rolls", 2, "Morale", "Spell"},
          {"Bonus", "Attack Rolls", 2, "Morale", "Spell"}},
         "(0 [1] 2)"},
        {"no attacker: alignment bonuses count nowhere", {{"Bonus", "Armour Class", 2, "Good-Aligned", "Spell"}}, ""},
        {"against chaotic evil the good-aligned bonus counts",
         {{"Bonus", "Armour Class", 2, "Good-Aligned", "Spell"}, {"Bonus", "Armour Class", 3, "Chaotic-Aligned", "Spell"}},
         "([0])", false, "Chaotic Evil"},
        {"alignment bonus types share a group",
         {{"Bonus", "Armour Class", 2, "Evil-Aligned", "Spell"}, {"Bonus", "Armour Class", 3, "Lawful-Aligned", "Spell"}},
         "(0 [1])", false, "Chaotic Good"},
        {"against true neutral only non-neutral",
         {{"Bonus", "Armour Class", 2, "Good-Aligned", "Spell"},
          {"Bonus", "Armour Class", 3, "Non-Neutral-Aligned", "Spell"}},
         "([1])", false, "True Neutral"},
        {"base shield off leaves out shield (base)",
         {{"Bonus", "Armour Class", 1, "Shield (Base)", "Left hand item"}, {"Bonus", "Armour Class", 2, "Shield", "Left hand item"}},
         "([1])"},
        {"base shield on leaves out the left hand's shield bonuses",
         {{"Bonus", "Armour Class", 1, "Shield (Base)", "Left hand item"}, {"Bonus", "Armour Class", 2, "Shield", "Left hand item"},
          {"Bonus", "Armour Class", 3, "Shield (Force)", "Spell"}},
         "(0 [2])", false, "", true},
        {"warded without ghost ward: armour out, armour (force) counts",
         {{"Bonus", "Armour Class", 4, "Armour", "Torso item"}, {"Bonus", "Armour Class", 4, "Armour (Force)", "Spell"},
          {"Bonus", "Armour Class", 2, "Shield", "Left hand item"}},
         "([1])", true},
        {"warded with ghost ward armour",
         {{"Bonus", "Armour Class", 4, "Armour", "Torso item"}, {"Bonus", "Armour Class", 2, "Shield", "Left hand item"}},
         "([0])", true, "", false, "Ghost Ward Armour"},
        {"members of no amount choose nothing",
         {{"Penalty", "Attack Rolls", -1, "Morale", "Spell"}, {"Penalty", "Attack Rolls", 0, "Morale", "Spell"}},
         "(0 1)"},
    };
    for (const Case& k : cases)
    {
        cCreature c = withEffects(k.effects);
        if (*k.flag) c.setConditionFlag(k.flag);
        c.buildBonusGroups(&game, k.warded, k.attacker, k.baseShield);
        EXPECT_EQ(k.groups, describeGroups(c)) << k.what;
        for (const cEffectGroup& g : c.effectGroups())
            for (int i = 0; i < g.count(); ++i) EXPECT_EQ(&c.effects()[g.indexAt(i)], g.effectAt(i)) << k.what;
    }
}

TEST(BonusGroups, GroupingRunsWithoutAGameOnTheFixedStackingTypes)
{
    cCreature c = withEffects({{"Bonus", "Armour Class", 2, "Dodge", "Spell"}, {"Bonus", "Armour Class", 2, "Luck", "Spell"}});
    c.buildBonusGroups(nullptr, false, "", false);
    EXPECT_EQ("([1])", describeGroups(c));
    c.buildBonusGroups(nullptr, false, "", false);  // rebuilt from nothing
    EXPECT_EQ("([1])", describeGroups(c));
}

TEST(BonusGroups, ClearingRemovesWhatTheRecomputeAddsAgain)
{
    struct Case
    {
        const char* origin;
        int duration;
        bool removed;
    };
    const Case cases[] = {
        {"Torso item", kDurationPermanent, false}, {"Torso item", kDurationItem, true},
        {"Armour", kDurationItem, true},           {"Inventory", kDurationRounds, false},
        {"Two-weapon fighting penalty", kDurationItem, true},
        {"Feat", kDurationPermanent, true},        {"Creature size", kDurationRounds, true},
        {"None", kDurationPermanent, true},        {"", kDurationPermanent, true},
        {"Spell", kDurationItem, false},           {"Combat", kDurationPermanent, false},
        {"Zero score", kDurationItem, false},      {"Bracers item", kDurationItem, false},
    };
    cCreature c;
    for (const Case& k : cases)
        c.addEffect("Condition", std::string("From ") + k.origin, 0, "", k.duration, 0, 0, k.origin, "", "", 0, 0, 0, "",
                    0, 0);
    addPlain(c, "Condition", "Prone", 0, "", "Feat");
    ASSERT_EQ(1, c.isProne());
    c.clearRecomputedEffects();
    std::vector<std::string> kept;
    for (const Case& k : cases)
        if (!k.removed) kept.push_back(std::string("From ") + k.origin);
    EXPECT_EQ(kept, effectNames(c));
    EXPECT_EQ(0, c.isProne());  // the flags follow the remaining effects
}

TEST(BonusGroups, AurasOfSpecialAbilitiesAreRemoved)
{
    cCreature c;
    EXPECT_EQ(0, c.removeAuraEffects());
    addPlain(c, "Bonus", "Will Saves", 2, "Morale", "Special ability", "Aura Of Courage");
    addPlain(c, "Bonus", "Will Saves", 2, "Morale", "Special ability", "Aura");  // no name after it
    addPlain(c, "Bonus", "Will Saves", 2, "Morale", "Spell", "Aura Of Courage");
    addPlain(c, "Condition", "Shaken", 0, "", "Special ability", "Aura Of Fear");
    ASSERT_EQ(1, c.isShaken());
    EXPECT_EQ(2, c.removeAuraEffects());
    EXPECT_EQ(2, c.effectCount());
    EXPECT_EQ("Aura", c.effectAt(0).originator);
    EXPECT_EQ("Spell", c.effectAt(1).origin);
    EXPECT_EQ(0, c.isShaken());
}

} // namespace
