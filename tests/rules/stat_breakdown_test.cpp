#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "breakdown_terms.h"
#include "creature_cast.h"
#include "rules/creature.h"
#include "support/fake_game_services.h"

using namespace breakdownterms;
using namespace creaturecast;

namespace {

class StatBreakdownTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        game = new testsupport::FakeGameServices;
        game->rules.fillTables(nullptr);
    }
    static void TearDownTestSuite()
    {
        delete game;
        game = nullptr;
    }
    inline static testsupport::FakeGameServices* game = nullptr;
};

} // namespace

TEST_F(StatBreakdownTest, HitDiceTermsByRacialDiceAndClass)
{
    struct Case
    {
        float racial;
        float total;
        const char* className;
        int level;
        std::vector<Term> terms;
    };
    const Case cases[] = {
        {1.0f, 3.0f, "Fighter", 3, {{"Class Levels (Fighter)", 3, ""}}},
        {2.0f, 3.0f, "Fighter", 1, {{"Base Hit Dice", 2, ""}, {"Class Levels (Fighter)", 1, ""}}},
        {4.0f, 6.0f, "Magical Beast", 2, {{"Base Hit Dice", 4, ""}, {"Extra Hit Dice (Magical Beast)", 2, ""}}},
        {0.5f, 3.0f, "Ooze", 3, {{"Hit Dice (Ooze)", 3, ""}}},
        {2.0f, 2.0f, "Warrior", 0, {{"Base Hit Dice", 2, ""}}},  // no class-level and no extra term
        {0.0f, 4.0f, "Lich", 0, {}},                            // a class, though no calling
        {10.0f, 10.0f, "Dragon", 10, {{"Base Hit Dice", 10, ""}}},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.className);
        cCreature c = castFighter();
        c.setClassName(k.className);
        c.setBaseHitDice(k.racial);
        c.hitDice().base = c.hitDice().current = k.total;
        setBoth(c.classLevel(), k.level);
        c.statBreakdown(c.modifierLists(), game);
        EXPECT_EQ("Hit Dice (Aldric)", c.levelModifiers().name);
        EXPECT_EQ(21020, c.levelModifiers().helpTopic);
        expectTerms(c.levelModifiers(), k.terms);
    }
}

TEST_F(StatBreakdownTest, EveryListNamedWithItsBaseTerms)
{
    cCreature c = castWizard();  // Wizard 5, Str 8 Dex 14 Con 12 Int 17 Wis 12 Cha 10, BAB 2, speed 30
    setBoth(c.fortitude(), 1);
    setBoth(c.reflex(), 2);
    setBoth(c.willpower(), 4);
    c.powerPoints().base = 7;
    c.spellResistance().base = 15;
    // Terms left from an earlier recompute go, the lists of other steps stay.
    addModifier(c.strengthModifiers(), "Old", 5);
    addModifier(c.armourClassModifiers(), "Armour", 2);

    struct Row
    {
        int list;
        const char* name;
        int topic;
        std::vector<Term> terms;
    };
    const Row rows[] = {
        {kModStrength, "Strength (Ysolde)", 21070, {{"Base Strength", 8, ""}}},
        {kModDexterity, "Dexterity (Ysolde)", 21080, {{"Base Dexterity", 14, ""}}},
        {kModConstitution, "Constitution (Ysolde)", 21090, {{"Base Constitution", 12, ""}}},
        {kModIntelligence, "Intelligence (Ysolde)", 21100, {{"Base Intelligence", 17, ""}}},
        {kModWisdom, "Wisdom (Ysolde)", 21110, {{"Base Wisdom", 12, ""}}},
        {kModCharisma, "Charisma (Ysolde)", 21120, {{"Base Charisma", 10, ""}}},
        {kModFortitude, "Fortitude (Ysolde)", 21140, {{"Base Fortitude", 1, ""}}},
        {kModReflex, "Reflex (Ysolde)", 21140, {{"Base Reflex", 2, ""}}},
        {kModWillpower, "Willpower (Ysolde)", 21140, {{"Base Willpower", 4, ""}}},
        {kModMaxHitPoints, "Hit Points (Ysolde)", 21030, {}},
        {kModMaxPowerPoints, "Power Points (Ysolde)", 21035, {{"Base Power Points (Wizard)", 7, ""}}},
        {kModSpeed, "Speed (Ysolde)", 41006, {{"Base Speed", 30, ""}}},
        {kModBaseAttackBonus, "Base Attack Bonus (Ysolde)", 21130, {{"Base Value (Wizard)", 2, "Generic"}}},
        {kModAttackRoll, "Attack Bonus (Ysolde)", 41003, {}},
        {kModDamageRoll, "Damage Bonus (Ysolde)", 41004, {}},
        {kModConcentration, "Concentration Bonus (Ysolde)", 41021, {}},
        {kModInitiative, "Initiative Bonus (Ysolde)", 41007, {}},
        {kModSpellResistance, "Spell Resistance (Ysolde)", 38530, {{"Racial Spell Resistance", 15, ""}}},
        {kModSpellPenetration, "Spell Penetration Bonus (Ysolde)", 38530, {}},
    };
    for (int run = 0; run < 2; ++run)  // a second run gives the very same lists
    {
        c.statBreakdown(c.modifierLists(), game);
        for (const Row& row : rows)
        {
            const cModifierList& list = c.modifierLists().at(row.list);
            EXPECT_EQ(row.name, list.name);
            EXPECT_EQ(row.topic, list.helpTopic) << row.name;
            expectTerms(list, row.terms);
            for (const cModifier& m : list.entries) EXPECT_EQ(row.topic, m.helpTopic) << m.name;
        }
        expectTerms(c.armourClassModifiers(), {{"Armour", 2, ""}});
    }

    c.setName("");
    c.spellResistance().base = 0;
    c.statBreakdown(c.modifierLists(), game);
    EXPECT_EQ("Spell Resistance ()", c.modifierLists().at(kModSpellResistance).name);
    EXPECT_TRUE(c.modifierLists().at(kModSpellResistance).entries.empty());
}
