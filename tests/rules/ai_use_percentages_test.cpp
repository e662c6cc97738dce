// The computer opponent's use percentages derived from role, feats and abilities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/ai_use_percentages.h"
#include "rules/creature.h"
#include "rules/creature_rules.h"
#include "rules/rules_data.h"
#include "rules/spell.h"
#include "rules/spell_list.h"
#include "support/fake_game_services.h"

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

cSpell spell(const char* name, const char* range, const char* aiType, const char* target)
{
    cSpell s;
    s.setName(name);
    s.setShortName(name);
    s.setRange(range);
    s.setAiType(aiType);
    s.setTarget(target);
    s.setCastingTime("Standard action");
    return s;
}

// Two ranged attack spells, a touch spell and a cone.
cSpellList spellList()
{
    cSpellList list;
    list.getSpells().push_back(spell("Fireball", "Long", "Group damage", "Burst"));
    list.getSpells().push_back(spell("Lightning Bolt", "Medium", "Single target damage", "One or more creatures"));
    list.getSpells().push_back(spell("Shocking Grasp", "Touch", "Single target damage", "One or more creatures"));
    list.getSpells().push_back(spell("Cone of Cold", "Medium", "Group damage", "Cone"));
    list.rebuildIndexes();
    return list;
}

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
    // A huge creature of Strength 20 gets 20 by default; swallowers more.
    const Case cases[] = {{{"Swallow Whole"}, 50, 65}, {{"Swallow Whole", "Constrict"}, 80, 65}, {{}, 20, 0}};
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
    const cSpellList spells = spellList();
    setAIBehaviourFromFeats(imp, false, &spells, nullptr);
    EXPECT_EQ(getPropertyInt(imp, "Ready versus spell %"), 20);
    EXPECT_EQ(getPropertyInt(imp, "Use spell-like ability %"), 25);

    cCreature archer = fighter(3, 10, 10);
    archer.equipment().entries.push_back(cEquipmentEntry{"Long Bow", 0, "Ranged weapon", 0, 0, {}});
    setAIBehaviourFromFeats(archer, false, nullptr, nullptr);
    EXPECT_EQ(getPropertyInt(archer, "Ready versus spell %"), 10);
}

TEST(AiUsePercentagesTest, DefaultsFillOnlyMissingProperties)
{
    cCreature c = fighter(3, 10, 10);
    c.addFeat("[All] Whirlwind Attack", false);
    for (const char* name : {"Swallow Whole", "Stunning Fist", "Blinding Strike"})
        c.specialAbilities().add(name, "None", {1, 1});
    c.specialAbilities().add("Spell Like Ability", "Fireball", {1, 1, 5, 2});
    c.properties().push_back(cNamedValue{"Use stunning fist %", "0"});
    c.setDefaultAIActionPercentages();
    EXPECT_EQ(getPropertyValue(c, "Use whirlwind attack %"), "30");
    EXPECT_EQ(getPropertyValue(c, "Attempt swallow whole %"), "60");
    EXPECT_EQ(getPropertyValue(c, "Use stunning fist %"), "0");
    EXPECT_EQ(getPropertyValue(c, "Use blinding strike %"), "30");
    EXPECT_EQ(getPropertyValue(c, "Use spell-like ability %"), "20");
    EXPECT_FALSE(has(c, "Action on AOO"));

    cCreature unnamed = fighter(3, 10, 10);
    unnamed.specialAbilities().add("Spell Like Ability", "", {1, 1, 5, 2});
    unnamed.addFeat("Whirlwind Attack", false);  // the whole name counts
    unnamed.setDefaultAIActionPercentages();
    EXPECT_TRUE(unnamed.properties().empty());

    struct Case { std::vector<const char*> feats; const char* stored; const char* code; };
    const Case cases[] = {
        {{"[All] Greater Disarm", "[All] Greater Feint"}, nullptr, "1"},
        {{"[Fighter] Greater Feint", "[All] Greater Sunder"}, nullptr, "3"},
        {{"[All] Greater Feint"}, nullptr, "2"},
        {{"[Monk] Greater Trip", "[All] Greater Disarm"}, nullptr, "4"},
        {{"[All] Greater Trip"}, "0", "0"},
        {{}, nullptr, nullptr},
    };
    for (const Case& k : cases) {
        cCreature m = fighter(3, 10, 10);
        for (const char* feat : k.feats) m.addFeat(feat, false);
        if (k.stored) m.properties().push_back(cNamedValue{"Action on AOO", k.stored});
        m.setDefaultAIActionPercentages();
        const cNamedValue* action = m.getProperty("Action on AOO");
        ASSERT_EQ(action != nullptr, k.code != nullptr) << k.feats.size();
        if (action) {
            EXPECT_EQ(action->value, k.code);
        }
    }
}

TEST(AiUsePercentagesTest, ReadyVersusSpellRaisesOnly)
{
    testsupport::FakeGameServices game;
    cSpellList spells = spellList();
    game.moduleTables.spells = &spells;

    struct Case { const char* cls; bool slots; const char* stored; const char* spellLike; bool ranged; int value; };
    const Case cases[] = {
        {"Wizard", true, "40", nullptr, false, 40},
        {"Wizard", true, "5", nullptr, false, 15},
        {"Warlock", false, nullptr, nullptr, false, 15},
        {"Fighter", false, nullptr, nullptr, true, 10},  // a bow that is not preferred
        {"Fighter", false, nullptr, "Fireball", false, 20},
        {"Fighter", false, nullptr, "Lightning Bolt", false, 10},
        {"Fighter", false, nullptr, "Shocking Grasp", false, 0},
        {"Fighter", false, nullptr, "Cone of Cold", true, 10},
        {"Fighter", false, nullptr, "Unknown Spell", false, 0},
        {"Fighter", false, "12", nullptr, true, 12},
    };
    for (const Case& k : cases) {
        cCreature c = fighter(3, 14, 10);
        c.setClassName(k.cls);
        if (k.slots) c.spellSlots() = {cSpellSlotPair{1, 1}};
        if (k.stored) c.properties().push_back(cNamedValue{"Ready versus spell %", k.stored});
        if (k.spellLike) c.specialAbilities().add("Spell Like Ability", k.spellLike, {1, 0, 5, 2});
        if (k.ranged) c.equipment().entries.push_back(cEquipmentEntry{"Longbow", 0, "Ranged weapon", 0, 0, {}});
        c.setReadyVersusSpellPercentage(&game);
        EXPECT_EQ(getPropertyInt(c, "Ready versus spell %"), k.value) << k.cls << " " << (k.spellLike ? k.spellLike : "");
    }

    // A creature that prefers its ranged weapon (special arrows): 25.
    cCreature archer = fighter(3, 10, 10);
    archer.equipment().setAmmunition("Sleep Arrow", 10);
    archer.specialAbilities().add("Spell Like Ability", "Fireball", {1, 1, 5, 2});
    archer.setReadyVersusSpellPercentage(&game);
    EXPECT_EQ(getPropertyInt(archer, "Ready versus spell %"), 25);
}

TEST(AiUsePercentagesTest, FirstSpellLikeAbilityQueries)
{
    const cSpellList spells = spellList();
    cCreature none = fighter(3, 10, 10);
    cSpecialAbilityList& empty = none.specialAbilities();
    EXPECT_EQ(empty.spellLikeAbilitySpell(), "");
    EXPECT_EQ(empty.spellLikeCasterLevel(), 0);
    empty.setSpellLikeCasterLevel(9);
    EXPECT_EQ(empty.size(), 0);
    EXPECT_FALSE(empty.isTouchSpellLikeAbility(spells));

    cCreature c = fighter(3, 10, 10);
    cSpecialAbilityList& list = c.specialAbilities();
    list.add("Breath Weapon", "Fire", {0, 20, 6, 4, 2, 4, 1, 0, 0});
    list.add("Spell Like Ability", "Shocking Grasp", {1, 1, 5, 2});
    list.add("Spell Like Ability", "Fireball", {1, 1, 7, 2});
    EXPECT_EQ(list.spellLikeAbilitySpell(), "Shocking Grasp");
    EXPECT_EQ(list.spellLikeCasterLevel(), 5);
    list.setSpellLikeCasterLevel(300);  // the low 8 bits
    EXPECT_EQ(list.spellLikeCasterLevel(), 44);
    EXPECT_EQ(list.at(2).getDataByte(2), 7);
    EXPECT_TRUE(list.isTouchSpellLikeAbility(spells));
    list.at(1).detail = "Missing Spell";
    EXPECT_FALSE(list.isTouchSpellLikeAbility(spells));
    list.at(1).detail = "Lightning Bolt";
    EXPECT_FALSE(list.isTouchSpellLikeAbility(spells));

    cCreature shortEntry = fighter(3, 10, 10);
    shortEntry.specialAbilities().add("Spell Like Ability", "Fireball", {1});
    shortEntry.specialAbilities().setSpellLikeCasterLevel(5);
    EXPECT_EQ(shortEntry.specialAbilities().at(0).data.size(), 1u);
    EXPECT_EQ(shortEntry.specialAbilities().spellLikeCasterLevel(), 0);
}
