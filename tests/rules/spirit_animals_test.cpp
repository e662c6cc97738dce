// Giving a creature one spirit animal or taking it away: the feat, the power,
// the shared pool of draws and the computer opponent's use percentages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creature_cast.h"
#include "rules/creature.h"
#include "rules/creature_rules.h"

namespace {

using creaturecast::castBase;

cCreature barbarian(int strength, int dexterity, int constitution, int level = 6)
{
    return castBase("Barbarian", "Human", "Humanoid", "Barbarian", level, 3,
                    {strength, dexterity, constitution, 10, 10, 10}, 40);
}

std::vector<int> valuesOf(cCreature& c, const std::string& name, const std::string& detail)
{
    const cSpecialAbility* found = c.specialAbilities().findByNameAndDetail(name, detail);
    if (!found) return {};
    return std::vector<int>(found->data.begin(), found->data.end());
}

int countOf(const cCreature& c, const std::string& name, const std::string& detail)
{
    int n = 0;
    for (const cSpecialAbility& a : c.specialAbilities().abilities)
        if (a.name == name && (detail.empty() || a.detail == detail)) ++n;
    return n;
}

int featsCalled(const cCreature& c, const std::string& feat)
{
    int n = 0;
    for (int i = 0; i < c.featCount(); ++i) n += c.featAt(i, false) == feat ? 1 : 0;
    return n;
}

TEST(SpiritAnimalsTest, GivingAnAnimalCreatesThePoolThePowerAndThePercentage)
{
    for (const char* given : {"Bear", "[Class] Spirit Animal Bear"}) {
        SCOPED_TRACE(given);
        cCreature c = barbarian(18, 14, 16);
        c.applySpiritAnimal(given, true);
        c.applySpiritAnimal(given, true);
        EXPECT_EQ((std::vector<int>{9, 9}), valuesOf(c, "Draw Upon Spirit Animal", "None"));
        EXPECT_EQ(1, featsCalled(c, "[Class] Spirit Animal Bear"));
        EXPECT_EQ(1, countOf(c, "Spell Like Ability", "Spirit Animal Bear"));
        EXPECT_EQ((std::vector<int>{9, 9, 6, 0}), valuesOf(c, "Spell Like Ability", "Spirit Animal Bear"));
        EXPECT_EQ(20, getPropertyInt(c, "Use spell-like ability %"));
    }

    cCreature weak = barbarian(8, 8, 8);
    weak.applySpiritAnimal("Eagle", true);
    EXPECT_EQ((std::vector<int>{1, 1}), valuesOf(weak, "Draw Upon Spirit Animal", "None"));
}

TEST(SpiritAnimalsTest, ALaterAnimalSharesThePoolAsItStands)
{
    cCreature c = barbarian(18, 14, 16);
    c.applySpiritAnimal("Bear", true);
    c.specialAbilities().find("Draw Upon Spirit Animal")->setDataByte(1, 4);  // five draws spent
    c.strength().base = 20;                                                   // the daily count is now 10
    c.applySpiritAnimal("Spider", true);
    EXPECT_EQ((std::vector<int>{9, 4}), valuesOf(c, "Draw Upon Spirit Animal", "None"));
    EXPECT_EQ((std::vector<int>{10, 4, 6, 0}), valuesOf(c, "Spell Like Ability", "Spirit Animal Spider"));
}

TEST(SpiritAnimalsTest, UsePercentagesOfThePowers)
{
    cCreature jaguar = barbarian(14, 14, 14);
    jaguar.applySpiritAnimal("Jaguar", true);
    jaguar.applySpiritAnimal("Scorpion", true);
    EXPECT_EQ(nullptr, jaguar.getProperty("Use spell-like ability %"));

    cCreature keen = barbarian(14, 14, 14);
    setPropertyOverwrite(keen, "Use spell-like ability %", "35");
    keen.applySpiritAnimal("Bear", true);
    EXPECT_EQ(35, getPropertyInt(keen, "Use spell-like ability %"));

    cCreature low = barbarian(14, 14, 14);
    setPropertyOverwrite(low, "Use spell-like ability %", "5");
    low.applySpiritAnimal("Cobra", true);
    EXPECT_EQ(20, getPropertyInt(low, "Use spell-like ability %"));
}

TEST(SpiritAnimalsTest, TheElephantBreathes)
{
    cCreature c = barbarian(14, 14, 14, 7);
    c.addFeat("[Barbarian] Fast Spirit Animal Elephant", false);
    c.applySpiritAnimal("Elephant", true);
    EXPECT_EQ((std::vector<int>{0, 20, 4, 7, 1, 3, 0, 0, 0}),
              valuesOf(c, "Breath Weapon", "Spirit Animal Elephant"));
    EXPECT_EQ(1, c.hasFeat("[Class] Spirit Animal Elephant"));
    EXPECT_EQ(20, getPropertyInt(c, "Breath or gaze attack %"));
    EXPECT_EQ(0, countOf(c, "Spell Like Ability", ""));

    cCreature improved = barbarian(14, 14, 14, 7);
    improved.addFeat("[Barbarian] Improved Spirit Animal Elephant", false);
    setPropertyOverwrite(improved, "Breath or gaze attack %", "5");
    improved.applySpiritAnimal("Elephant", true);
    EXPECT_EQ((std::vector<int>{0, 30, 4, 7, 2, 3, 0, 0, 0}),
              valuesOf(improved, "Breath Weapon", "Spirit Animal Elephant"));
    EXPECT_EQ(5, getPropertyInt(improved, "Breath or gaze attack %"));  // only set when missing

    improved.applySpiritAnimal("Elephant", false);
    EXPECT_EQ(0, countOf(improved, "Breath Weapon", ""));
    EXPECT_EQ(nullptr, improved.getProperty("Breath or gaze attack %"));
    EXPECT_EQ(0, countOf(improved, "Draw Upon Spirit Animal", ""));
}

TEST(SpiritAnimalsTest, TakingAnimalsAwayKeepsThePoolWhileOneIsLeft)
{
    cCreature c = barbarian(16, 14, 14);
    c.applySpiritAnimal("Bear", true);
    c.applySpiritAnimal("Spider", true);
    c.applySpiritAnimal("[Class] Spirit Animal Bear", false);
    EXPECT_EQ(0, c.hasFeat("[Class] Spirit Animal Bear"));
    EXPECT_EQ(0, countOf(c, "Spell Like Ability", "Spirit Animal Bear"));
    EXPECT_EQ(1, countOf(c, "Draw Upon Spirit Animal", ""));
    EXPECT_EQ(20, getPropertyInt(c, "Use spell-like ability %"));

    c.applySpiritAnimal("Spider", false);
    EXPECT_EQ(0, countOf(c, "Draw Upon Spirit Animal", ""));
    EXPECT_EQ(nullptr, c.getProperty("Use spell-like ability %"));
    EXPECT_EQ(0, c.featCount());

    // Another spell-like ability keeps the percentage.
    cCreature mage = barbarian(16, 14, 14);
    mage.specialAbilities().addSpellLikeAbility("Fireball", 1, 1, 5, "Standard", false, false, false);
    mage.applySpiritAnimal("Bull", true);
    mage.applySpiritAnimal("Bull", false);
    EXPECT_EQ(20, getPropertyInt(mage, "Use spell-like ability %"));
}

TEST(SpiritAnimalsTest, AnUnknownAnimalOnlyTouchesThePool)
{
    cCreature c = barbarian(16, 14, 14);
    c.applySpiritAnimal("Dodo", true);
    EXPECT_EQ((std::vector<int>{7, 7}), valuesOf(c, "Draw Upon Spirit Animal", "None"));
    EXPECT_EQ(0, c.featCount());
    EXPECT_EQ(0, countOf(c, "Spell Like Ability", ""));
    c.applySpiritAnimal("Dodo", false);  // no spirit animal feat: the pool goes
    EXPECT_EQ(0, countOf(c, "Draw Upon Spirit Animal", ""));

    cCreature kept = barbarian(16, 14, 14);
    kept.applySpiritAnimal("Bear", true);
    kept.applySpiritAnimal("Dodo", false);
    EXPECT_EQ(1, countOf(kept, "Draw Upon Spirit Animal", ""));
    EXPECT_EQ(1, countOf(kept, "Spell Like Ability", "Spirit Animal Bear"));
}

}  // namespace
