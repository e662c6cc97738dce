// Combat values that turn on feats: attacks of opportunity, Far Shot,
// charges, the turn-undead and throw difficulty classes, power points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/modifier_list.h"
#include "rules/creature.h"
#include "rules/creature_rules.h"
#include "rules/fake_battle_queries.h"
#include "rules/weapon.h"

namespace {

using testsupport::FakeRunningGame;

cCreature withFeats(const std::vector<std::string>& feats)
{
    cCreature c;
    c.setTag("Hero");
    c.feats() = feats;
    return c;
}

void addCondition(cCreature& c, const char* name)
{
    cMagicEffect e;
    e.type = "Condition";
    e.name = name;
    c.effects().push_back(e);
}

std::string entriesOf(const cModifierList& list)
{
    std::string text;
    for (const cModifier& m : list.entries)
        text += m.name + "=" + std::to_string(m.value) + "/" + std::to_string(m.helpTopic) + ";";
    return text;
}

} // namespace

TEST(CreatureFeatCombatValues, AttacksOfOpportunity)
{
    struct Case
    {
        const char* what;
        bool combatReflexes;
        bool flatFooted;
        const char* vision;
        bool mapObject;
        bool combatOn;
        const char* resumeName;
        int readiedKind;
        bool expected;
    };
    const Case cases[] = {
        {"ready", false, false, "Normal", false, false, "", 0, true},
        {"flat-footed", false, true, "Normal", false, false, "", 0, false},
        {"flat-footed with Combat Reflexes", true, true, "Normal", false, false, "", 0, true},
        {"blinded with Combat Reflexes", true, false, "Blinded", false, false, "", 0, false},
        {"in darkness", false, false, "Darkness", false, false, "", 0, false},
        {"a map object", false, false, "Normal", true, false, "", 0, false},
        {"an action resumes, no stored activation", false, false, "Normal", false, true, "Cast", 21, true},
        {"an action resumes, stored activation", false, false, "Normal", false, true, "Cast", 25, false},
        {"stored activation, nothing resumes", false, false, "Normal", false, true, "", 25, true},
        {"stored activation outside a fight", false, false, "Normal", false, false, "Cast", 25, true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        FakeRunningGame game;
        game.battle.combatOn = test.combatOn;
        game.battle.resumeName = test.resumeName;
        game.battle.readied["Hero"] = {test.readiedKind, 0};
        cCreature c = withFeats(test.combatReflexes ? std::vector<std::string>{"[All] Combat Reflexes"}
                                                    : std::vector<std::string>{});
        if (test.flatFooted) addCondition(c, "Flat Footed");
        c.vision().current = test.vision;
        c.setMapObject(test.mapObject ? 1 : 0);
        EXPECT_EQ(test.expected, c.canMakeAttacksOfOpportunity(&game));
    }
}

TEST(CreatureFeatCombatValues, FarShotAndChargeBonus)
{
    cWeapon bow;
    bow.setRangeIncrement(25);
    cWeapon dagger;
    dagger.setRangeIncrement(0);
    const cCreature plain = withFeats({});
    const cCreature farShot = withFeats({"[All] Far Shot"});
    EXPECT_EQ(80, plain.rangeIncrementWithFarShot(nullptr));
    EXPECT_EQ(120, farShot.rangeIncrementWithFarShot(nullptr));
    EXPECT_EQ(25, plain.rangeIncrementWithFarShot(&bow));
    EXPECT_EQ(37, farShot.rangeIncrementWithFarShot(&bow));
    EXPECT_EQ(0, farShot.rangeIncrementWithFarShot(&dagger));

    EXPECT_EQ(2, withFeats({}).chargeBonus());
    EXPECT_EQ(3, withFeats({"[All] Improved Charge"}).chargeBonus());
    EXPECT_EQ(4, withFeats({"[All] Greater Charge"}).chargeBonus());
    EXPECT_EQ(4, withFeats({"[All] Improved Charge", "[All] Greater Charge"}).chargeBonus());
}

TEST(CreatureFeatCombatValues, TurnUndeadDifficultyClass)
{
    struct Case
    {
        int casterLevel;
        float hitDice, currentHitDice;
        int charisma;
        bool turningDomain;
        int half;
        int expected;
    };
    const Case cases[] = {
        {1, 1.0f, 1.0f, 10, false, 0, 10},
        {7, 7.0f, 7.0f, 10, false, 3, 13},
        {7, 7.0f, 5.0f, 15, false, 2, 14},  // two levels lost
        {1, 3.0f, 2.5f, 9, false, 0, 9},     // below one level: no half
        {4, 4.0f, 4.0f, 12, true, 2, 15},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.casterLevel);
        cCreature c = withFeats(test.turningDomain ? std::vector<std::string>{"[Class] Domain Power Turning"}
                                                   : std::vector<std::string>{});
        c.setBaseCasterLevel(test.casterLevel);
        c.hitDice().base = test.hitDice;
        c.hitDice().current = test.currentHitDice;
        c.charisma().current = static_cast<std::int8_t>(test.charisma);
        cModifierList list;
        EXPECT_EQ(test.expected, c.turnUndeadDifficultyClass(list));
        EXPECT_EQ("Turn Undead Difficulty Class", list.name);
        EXPECT_EQ(21140, list.helpTopic);
        std::string expected = "Base Value=10/42400;Half of Class Level=" + std::to_string(test.half) +
                               "/21020;Charisma Modifier=" + std::to_string(test.charisma / 2 - 5) + "/21120;";
        if (test.turningDomain) expected += "Domain Power (Turning)=2/23780;";
        EXPECT_EQ(expected, entriesOf(list));
    }
}

TEST(CreatureFeatCombatValues, ThrowCreatureDifficultyClass)
{
    cCreature thrower = withFeats({"[All] Improved Throw Creature"});
    thrower.strength().current = 17;
    cCreature thrown;
    thrown.setDamageReceivedForThrow(12);
    cModifierList list;
    EXPECT_EQ(15, thrower.throwCreatureDifficultyClass(list, 1, nullptr));
    EXPECT_EQ("Throw Creature Difficulty Class", list.name);
    EXPECT_EQ("Base Value=10/42155;Strength Modifier=3/21070;Feat (Improved Throw Creature)=2/31172;", entriesOf(list));
    cModifierList hit;
    EXPECT_EQ(12, thrower.throwCreatureDifficultyClass(hit, 2, &thrown));
    EXPECT_EQ("Damage Received=12/42155;", entriesOf(hit));
    cModifierList none;
    EXPECT_EQ(0, thrower.throwCreatureDifficultyClass(none, 3, &thrown));
    EXPECT_EQ(0, thrower.throwCreatureDifficultyClass(none, 2, nullptr));
    EXPECT_TRUE(none.entries.empty());
}

TEST(CreatureFeatCombatValues, PowerPoints)
{
    struct Case
    {
        const char* className;
        int level;
        int intelligence, wisdom, charisma;
        std::vector<std::string> feats;
        int expected;
    };
    const Case cases[] = {
        {"Psionicist", 5, 16, 10, 10, {}, 32},
        {"Psionicist", 5, 16, 10, 10, {"[Psionicist] Psionic Talent"}, 37},
        {"Psionicist", 5, 16, 10, 10, {"[Psionicist] Psionic Talent", "[All] Epic Psionic Talent"}, 57},
        {"Psychic Warrior", 3, 10, 9, 10, {}, 2},  // -1 x 3 / 2 truncates to -1
        {"Psychic Healer", 1, 12, 10, 10, {"[Psychic Healer] Psionic Talent"}, 2},
        {"Warlock", 2, 10, 10, 18, {}, 7},
        {"Psionicist", 25, 20, 10, 10, {}, 343 + 50},  // the level-20 row
        {"Fighter", 10, 18, 18, 18, {"[Psionicist] Psionic Talent"}, 0},
        {"Fighter", 10, 18, 18, 18, {"[All] Epic Psionic Talent"}, 20},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::string(test.className) + " " + std::to_string(test.level));
        cCreature c = withFeats(test.feats);
        c.setClassName(test.className);
        c.classLevel().base = static_cast<std::int8_t>(test.level);
        c.intelligence().base = static_cast<std::int8_t>(test.intelligence);
        c.wisdom().base = static_cast<std::int8_t>(test.wisdom);
        c.charisma().base = static_cast<std::int8_t>(test.charisma);
        c.computePowerPoints(true);
        EXPECT_EQ(test.expected, c.powerPoints().base);
        EXPECT_EQ(test.expected, c.powerPoints().current);
        EXPECT_EQ(test.expected, c.getCurrentPowerPoints());
    }
}

TEST(CreatureFeatCombatValues, PowerPointsFollowTheChangeOfTheBase)
{
    cCreature c = withFeats({});
    c.setClassName("Psionicist");
    c.classLevel().base = 5;
    c.intelligence().base = 16;
    c.computePowerPoints(true);
    c.setCurrentPowerPoints(10);  // some were spent
    c.feats().push_back("[Psionicist] Psionic Talent");
    c.computePowerPoints(false);  // the class rules' entry does the same
    EXPECT_EQ(37, c.powerPoints().base);
    EXPECT_EQ(15, c.getCurrentPowerPoints());
    c.feats().clear();
    c.computePowerPoints(false);
    EXPECT_EQ(32, c.powerPoints().base);
    EXPECT_EQ(10, c.getCurrentPowerPoints());
    c.setCurrentPowerPoints(2);
    c.classLevel().base = 0;
    c.computePowerPoints(false);
    EXPECT_EQ(-30, c.getCurrentPowerPoints());  // may fall below zero
}
