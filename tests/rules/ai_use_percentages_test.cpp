// The computer opponent's use percentages derived from role, feats and abilities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/ai_use_percentages.h"
#include "rules/creature.h"
#include "rules/creature_rules.h"
#include "rules/rules_data.h"

namespace {

cCreature fighter(int size, int strength, int intelligence)
{
    cCreature c;
    c.setClassName("Fighter");
    c.sizeCategory().base = c.sizeCategory().current = static_cast<std::int8_t>(size);
    c.strength().base = c.strength().current = static_cast<std::int8_t>(strength);
    c.intelligence().base = c.intelligence().current = static_cast<std::int8_t>(intelligence);
    return c;
}

bool has(const cCreature& c, const char* key) { return c.getProperty(key) != nullptr; }

}  // namespace

TEST(AiUsePercentagesTest, ManoeuvresBySizeStrengthAndFeats)
{
    struct Case { int size; int strength; int intelligence; bool twoHanded; const char* key; int value; };
    const Case cases[] = {
        {4, 16, 10, false, "Attempt bull rush %", 50}, {4, 12, 10, false, "Attempt bull rush %", 40},
        {3, 16, 10, false, "Attempt bull rush %", 35}, {3, 12, 10, false, "Attempt bull rush %", 25},
        {3, 11, 10, false, "Attempt bull rush %", 0},  {2, 18, 10, false, "Attempt bull rush %", 0},
        {4, 16, 10, false, "Attempt trip %", 20},      {3, 12, 10, false, "Attempt trip %", 5},
        {2, 18, 10, false, "Attempt throw creature %", 0}, {3, 16, 10, false, "Attempt throw creature %", 10},
        {3, 16, 5, false, "Attempt throw creature %", 0},  // throwing needs Intelligence 6
        {2, 10, 10, true, "Attempt sunder %", 15},     {2, 10, 10, false, "Attempt sunder %", 5},
        {4, 10, 10, false, "Attempt disarm %", 15},    {3, 10, 10, false, "Attempt feint %", 5},
        {3, 18, 2, false, "Attempt bull rush %", 0},   {3, 18, 2, false, "Attempt feint %", 0},
    };
    for (const Case& k : cases) {
        cCreature c = fighter(k.size, k.strength, k.intelligence);
        setAIBehaviourFromFeats(c, k.twoHanded, nullptr, nullptr);
        EXPECT_EQ(getPropertyInt(c, k.key), k.value) << k.key << " size " << k.size << " Str " << k.strength;
    }
    // With the feats, even a dull creature tries them.
    cCreature dull = fighter(4, 8, 2);
    dull.addFeat("[All] Improved Bull Rush", false);
    dull.addFeat("[All] Improved Feint", false);
    dull.specialAbilities().abilities.push_back(cSpecialAbility{"Sneak Attack", "Normal", {6, 1}});
    setAIBehaviourFromFeats(dull, false, nullptr, nullptr);
    EXPECT_EQ(getPropertyInt(dull, "Attempt bull rush %"), 75);
    EXPECT_EQ(getPropertyInt(dull, "Attempt feint %"), 25);
    EXPECT_FALSE(has(dull, "Attempt trip %"));
}

TEST(AiUsePercentagesTest, ChargeWhirlwindAndAbilities)
{
    cCreature c = fighter(3, 10, 10);
    for (const char* feat : {"[Fighter] Steady Charge", "[All] Improved Charge", "[All] Greater Charge",
                             "[All] Two-Weapon Pounce", "[All] Whirlwind Attack"})
        c.addFeat(feat, false);
    cNaturalAttack claws;
    claws.attackCount = 2;
    c.naturalAttacks().push_back(claws);
    cSpecialAbility breath{"Breath Weapon", "Fire", {0, 0, 0, 0, 0, 0, 0, 0, 0}};
    c.specialAbilities().abilities.push_back(breath);
    setAIBehaviourFromFeats(c, false, nullptr, nullptr);
    EXPECT_EQ(getPropertyInt(c, "Use charge %"), 80);
    EXPECT_EQ(getPropertyInt(c, "Use whirlwind attack %"), 60);
    EXPECT_EQ(getPropertyInt(c, "Breath or gaze attack %"), 100);

    cCreature many = fighter(3, 10, 10);
    many.addFeat("[All] Whirlwind Attack", false);
    many.addFeat("[All] Improved Charge", false);
    claws.attackCount = 3;
    many.naturalAttacks().push_back(claws);
    many.properties().push_back(cNamedValue{"Use charge %", "90"});
    many.properties().push_back(cNamedValue{"Breath or gaze attack %", "10"});
    breath.setDataByte(4, 2);
    many.specialAbilities().abilities.push_back(breath);
    setAIBehaviourFromFeats(many, false, nullptr, nullptr);
    EXPECT_EQ(getPropertyInt(many, "Use charge %"), 90);
    EXPECT_EQ(getPropertyInt(many, "Use whirlwind attack %"), 40);
    EXPECT_EQ(getPropertyInt(many, "Breath or gaze attack %"), 10);  // a stored value is never lowered
}

TEST(AiUsePercentagesTest, DefensiveCastingThreshold)
{
    for (int casterLevel : {7, 8}) {
        cCreature c = fighter(3, 10, 12);
        c.setClassName("Wizard");
        c.spellSlots() = {cSpellSlotPair{2, 2}};
        c.setCastingRange("Close");
        c.setBaseCasterLevel(casterLevel);
        setAIBehaviourFromFeats(c, false, nullptr, nullptr);
        EXPECT_EQ(has(c, "Defensive casting"), casterLevel == 8) << casterLevel;
        EXPECT_EQ(getPropertyInt(c, "Ready to counterspell %"), 8);
    }
}

TEST(AiUsePercentagesTest, ProfileByRoleAndClass)
{
    cRulesData rules;
    rules.fillTables(nullptr);

    cCreature wizard = fighter(3, 10, 16);
    wizard.setClassName("Wizard");
    wizard.spellSlots() = {cSpellSlotPair{3, 3}};
    wizard.properties().push_back(cNamedValue{"Use spell or psionic %", "30"});
    wizard.addFeat("[All] Metamagic Empower", false);
    setAIBehaviourFromProfile(wizard, nullptr, &rules);
    EXPECT_EQ(getPropertyInt(wizard, "Use spell or psionic %"), 100);
    EXPECT_EQ(getPropertyInt(wizard, "Use metamagic %"), 25);
    EXPECT_EQ(getPropertyInt(wizard, "Cast offensive spell %"), 80);
    EXPECT_EQ(getPropertyInt(wizard, "Escape grapple %"), 90);
    EXPECT_EQ(getPropertyInt(wizard, "Attempt grapple %"), 0);
    EXPECT_TRUE(has(wizard, "Attempt pin %"));
    EXPECT_EQ(wizard.getCastingRange(), "Close");
    EXPECT_FALSE(has(wizard, "Use charge %"));

    cCreature cleric = fighter(3, 12, 10);
    cleric.setClassName("Cleric");
    cleric.spellSlots() = {cSpellSlotPair{3, 3}};
    cleric.properties().push_back(cNamedValue{"Use spell or psionic %", "90"});
    setAIBehaviourFromProfile(cleric, nullptr, &rules);
    EXPECT_EQ(getPropertyInt(cleric, "Use spell or psionic %"), 90);
    EXPECT_EQ(getPropertyInt(cleric, "Cure allies %"), 50);
    EXPECT_EQ(getPropertyInt(cleric, "Use charge %"), 15);

    cCreature barbarian = fighter(3, 12, 10);
    barbarian.setClassName("Barbarian");
    setAIBehaviourFromProfile(barbarian, nullptr, &rules);
    EXPECT_EQ(getPropertyInt(barbarian, "Use charge %"), 75);
    EXPECT_FALSE(has(barbarian, "Use spell or psionic %"));
}

TEST(AiUsePercentagesTest, SwallowersGrappleAndCastersReadyVersusSpells)
{
    struct Case { std::vector<const char*> abilities; int grapple; int swallow; };
    const Case cases[] = {{{"Swallow Whole"}, 50, 65}, {{"Swallow Whole", "Constrict"}, 80, 65}, {{}, 0, 0}};
    for (const Case& k : cases) {
        cCreature c = fighter(5, 20, 2);
        for (const char* name : k.abilities) c.specialAbilities().abilities.push_back(cSpecialAbility{name, "None", {1}});
        setAIBehaviourFromFeats(c, false, nullptr, nullptr);
        EXPECT_EQ(getPropertyInt(c, "Attempt grapple %"), k.grapple) << k.abilities.size();
        EXPECT_EQ(getPropertyInt(c, "Attempt swallow whole %"), k.swallow) << k.abilities.size();
    }

    cCreature wizard = fighter(3, 10, 16);
    wizard.setClassName("Wizard");
    wizard.spellSlots() = {cSpellSlotPair{1, 1}};
    setAIBehaviourFromFeats(wizard, false, nullptr, nullptr);
    EXPECT_EQ(getPropertyInt(wizard, "Ready versus spell %"), 15);

    cCreature imp = fighter(2, 8, 10);
    imp.specialAbilities().abilities.push_back(cSpecialAbility{"Spell Like Ability", "Fireball", {1, 1, 5, 2}});
    setAIBehaviourFromFeats(imp, false, nullptr, nullptr);
    EXPECT_EQ(getPropertyInt(imp, "Ready versus spell %"), 20);
    EXPECT_EQ(getPropertyInt(imp, "Use spell-like ability %"), 25);

    cCreature archer = fighter(3, 10, 10);
    archer.equipment().entries.push_back(cEquipmentEntry{"Long Bow", 0, "Ranged weapon", 0, 0, {}});
    setAIBehaviourFromFeats(archer, false, nullptr, nullptr);
    EXPECT_EQ(getPropertyInt(archer, "Ready versus spell %"), 10);
}
