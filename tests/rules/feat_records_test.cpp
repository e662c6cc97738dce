// Records kept in the feat list: the hit-point rolls, the eye colour and the
// familiar's picture drawn for a new creature, and the kill statistics.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/text_helpers.h"
#include "creature_cast.h"
#include "rules_data_fixture.h"
#include "rules/creature.h"

namespace {

using creaturecast::castBase;

using FeatRecordsTest = FilledGameTest;

// The entries that begin with the marker.
std::vector<std::string> records(const cCreature& c, const std::string& marker)
{
    std::vector<std::string> found;
    for (int i = 0; i < c.featCount(); ++i) {
        const std::string feat = c.featAt(i, false);
        if (feat.compare(0, marker.size(), marker) == 0) found.push_back(feat);
    }
    return found;
}

std::vector<int> rollsOf(const std::string& entry)
{
    std::vector<std::string> parts;
    splitString(entry.substr(std::string("[HP Rolls]").size()), parts, '/');
    std::vector<int> rolls;
    for (const std::string& part : parts) rolls.push_back(std::stoi(part));
    return rolls;
}

TEST_F(FeatRecordsTest, HitPointRollsAreDrawnOnceForEveryFutureLevelAndReplaced)
{
    cCreature fighter = castBase("Fighter", "Human", "Humanoid", "Fighter", 1, 3, {10, 10, 10, 10, 10, 10}, 10);
    fighter.addFeat("[HP Rolls]1/1", false);
    fighter.addFeat("[All] Dodge", false);
    game->random.seed(11);
    fighter.rollPersonalTraits(game);
    fighter.rollPersonalTraits(game);
    const std::vector<std::string> entries = records(fighter, "[HP Rolls]");
    ASSERT_EQ(1u, entries.size());
    const std::vector<int> rolls = rollsOf(entries[0]);
    ASSERT_EQ(38u, rolls.size());
    std::set<int> faces;
    for (int roll : rolls) {
        EXPECT_GE(roll, 1);
        EXPECT_LE(roll, 10);
        faces.insert(roll);
    }
    EXPECT_GT(faces.size(), 3u);  // drawn, not one value repeated
    EXPECT_EQ(1, fighter.hasFeat("[All] Dodge"));

    // The same seed draws the same rolls.
    cCreature again = castBase("Fighter", "Human", "Humanoid", "Fighter", 1, 3, {10, 10, 10, 10, 10, 10}, 10);
    game->random.seed(11);
    again.rollPersonalTraits(game);
    game->random.seed(11);
    fighter.rollPersonalTraits(game);
    EXPECT_EQ(records(again, "[HP Rolls]"), records(fighter, "[HP Rolls]"));

    // A creature without a hit die rolls zeros.
    cCreature plant = castBase("Shrub", "", "Plant", "Plant", 1, 3, {10, 10, 10, 10, 10, 10}, 10);
    plant.rollPersonalTraits(game);
    EXPECT_EQ(std::vector<int>(38, 0), rollsOf(records(plant, "[HP Rolls]").at(0)));
}

TEST_F(FeatRecordsTest, EyeColourForHumanoidsOnly)
{
    const std::set<std::string> colours = {"Brown", "Hazel", "Amber", "Blue", "Grey", "Green"};
    cCreature human = castBase("Human", "Human", "Humanoid", "Fighter", 1, 3, {10, 10, 10, 10, 10, 10}, 10);
    human.addFeat("[Eye Colour]Violet", false);
    std::set<std::string> seen;
    for (int k = 0; k < 40; ++k) {
        human.rollPersonalTraits(game);
        ASSERT_EQ(1u, records(human, "[Eye Colour]").size());
        EXPECT_EQ(1u, colours.count(human.eyeColour())) << human.eyeColour();
        seen.insert(human.eyeColour());
    }
    EXPECT_GT(seen.size(), 3u);

    cCreature beast = castBase("Wolf", "Wolf", "Animal", "Animal", 1, 3, {10, 10, 10, 10, 10, 10}, 10);
    beast.addFeat("[Eye Colour]Amber", false);
    beast.rollPersonalTraits(game);
    EXPECT_TRUE(records(beast, "[Eye Colour]").empty());
}

TEST_F(FeatRecordsTest, FamiliarPictureForWizards)
{
    cCreature wizard = castBase("Mage", "Human", "Humanoid", "Wizard", 1, 3, {10, 10, 10, 10, 10, 10}, 6);
    wizard.addFeat("[Class] Familiar, Cat (+2 Reflex)", false);
    const std::set<std::string> cats = {"Familiar-Cat-Black.png", "Familiar-Cat-Brown.png", "Familiar-Cat-Silver.png"};
    std::set<std::string> seen;
    for (int k = 0; k < 30; ++k) {
        wizard.rollPersonalTraits(game);
        ASSERT_EQ(1u, records(wizard, "[Familiar Icon]").size());
        EXPECT_EQ(1u, cats.count(wizard.familiarIcon())) << wizard.familiarIcon();
        seen.insert(wizard.familiarIcon());
    }
    EXPECT_EQ(cats, seen);

    // A wizard without a familiar keeps none; other classes keep theirs.
    cCreature lone = castBase("Lone", "Human", "Humanoid", "Wizard", 1, 3, {10, 10, 10, 10, 10, 10}, 6);
    lone.addFeat("[Familiar Icon]Familiar-Owl.png", false);
    lone.rollPersonalTraits(game);
    EXPECT_TRUE(records(lone, "[Familiar Icon]").empty());
    cCreature sorcerer = castBase("Sorc", "Human", "Humanoid", "Sorcerer", 1, 3, {10, 10, 10, 10, 10, 10}, 6);
    sorcerer.addFeat("[Familiar Icon]Familiar-Owl.png", false);
    sorcerer.rollPersonalTraits(game);
    EXPECT_EQ("Familiar-Owl.png", sorcerer.familiarIcon());
}

TEST_F(FeatRecordsTest, KillStatistics)
{
    cCreature hero = castBase("Hero", "Human", "Humanoid", "Fighter", 1, 3, {10, 10, 10, 10, 10, 10}, 10);
    const auto statistics = [&hero] { return records(hero, "[Statistic]"); };

    hero.recordKill("Orc", 2.0f);
    EXPECT_EQ((std::vector<std::string>{"[Statistic]Number Of Monsters Killed/1",
                                        "[Statistic]Most Powerful Monster Killed/Orc/2"}),
              statistics());
    hero.recordKill("Ogre", 2.0f);  // a tie replaces the record
    EXPECT_EQ((std::vector<std::string>{"[Statistic]Number Of Monsters Killed/2",
                                        "[Statistic]Most Powerful Monster Killed/Ogre/2"}),
              statistics());
    hero.recordKill("Kobold", 0.5f);
    EXPECT_EQ((std::vector<std::string>{"[Statistic]Most Powerful Monster Killed/Ogre/2",
                                        "[Statistic]Number Of Monsters Killed/3"}),
              statistics());
    hero.recordKill("Wyvern", 7.25f);
    EXPECT_EQ((std::vector<std::string>{"[Statistic]Number Of Monsters Killed/4",
                                        "[Statistic]Most Powerful Monster Killed/Wyvern/7.25"}),
              statistics());

    // A count that cannot be read starts again from 0; a huge one stops at its largest value.
    cCreature odd = castBase("Odd", "Human", "Humanoid", "Fighter", 1, 3, {10, 10, 10, 10, 10, 10}, 10);
    odd.addFeat("[Statistic]Number Of Monsters Killed/many", false);
    odd.recordKill("Rat", 0.125f);
    EXPECT_EQ(1, odd.hasFeat("[Statistic]Number Of Monsters Killed/1"));
    EXPECT_EQ(1, odd.hasFeat("[Statistic]Most Powerful Monster Killed/Rat/0.125"));
    cCreature veteran = castBase("Vet", "Human", "Humanoid", "Fighter", 1, 3, {10, 10, 10, 10, 10, 10}, 10);
    veteran.addFeat("[Statistic]Number Of Monsters Killed/99999999999", false);
    veteran.recordKill("Rat", 0.125f);
    EXPECT_EQ(1, veteran.hasFeat("[Statistic]Number Of Monsters Killed/2147483647"));
}

}  // namespace
