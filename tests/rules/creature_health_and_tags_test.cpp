// The immunity list, the grapple partner, the two effect lookups, the
// creature-list tag helpers and the health description.
#include <gtest/gtest.h>

#include <SFML/Graphics/Color.hpp>

#include <string>
#include <vector>

#include "rules/creature.h"
#include "rules/creature_list.h"

namespace {

cCreature tagged(const std::string& tag, const std::string& leader = std::string(),
                 const std::string& group = std::string())
{
    cCreature c;
    c.setTag(tag);
    c.setLeaderTag(leader);
    c.setGroupName(group);
    return c;
}

void addCondition(cCreature& c, const std::string& name, int amount, const std::string& originator = std::string())
{
    c.addEffect("Condition", name, amount, "Generic", kDurationRounds, 3, 3, "Spell", originator, "", 0, 0, 0, "",
                0, 0);
}

std::vector<std::string> listedNames(cImmunities& immunities)
{
    std::vector<std::string> names;
    for (const cImmunityEntry& entry : immunities.listEntries()) names.push_back(entry.name);
    return names;
}

} // namespace

TEST(CreatureHealthAndTagsTest, ImmunityList)
{
    cImmunities immunities;
    EXPECT_TRUE(immunities.listEntries().empty());

    immunities.slots[kImmFire] = cBytePair{1, 1};
    immunities.slots[kImmSonic] = cBytePair{0, 2};
    immunities.slots[kImmEffectsTargetingLivingCreatures] = cBytePair{1, 1};  // never listed
    const std::vector<cImmunityEntry>& entries = immunities.listEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Fire");
    EXPECT_EQ(entries[0].base, 1);
    EXPECT_EQ(entries[0].current, 1);
    EXPECT_EQ(entries[1].name, "Sonic");
    EXPECT_EQ(entries[1].base, 0);
    EXPECT_EQ(entries[1].current, 2);

    immunities.slots[kImmSlowing] = cBytePair{0, 5};
    immunities.slots[kImmFire] = cBytePair{0, 0};
    EXPECT_EQ(listedNames(immunities), (std::vector<std::string>{"Sonic", "Slowing"}));

    // Every listed kind, with the names as shown.
    for (int slot = 0; slot < kImmunitySlotCount; ++slot) immunities.slots[slot] = cBytePair{3, 3};
    const std::vector<std::string> names = listedNames(immunities);
    ASSERT_EQ(names.size(), 43u);
    EXPECT_EQ(names.front(), "Ability Damage And Poison");
    EXPECT_EQ(names[6], "BullRush");
    EXPECT_EQ(names[23], "Grappling Pinning And Swallowing");
    EXPECT_EQ(names[32], "ParalysisHamperingAndSlowing");
    EXPECT_EQ(names[38], "Sonic");
    EXPECT_EQ(names[39], "Slowing");
    EXPECT_EQ(names.back(), "Trip And Prone");
}

TEST(CreatureHealthAndTagsTest, GrapplePartner)
{
    cCreatureList list;
    list.creatures().push_back(tagged("Orc"));
    list.creatures().push_back(tagged("Hero"));
    for (cCreature& c : list.creatures()) c.setOwnerList(&list);
    cCreature& hero = list.creatures()[1];

    EXPECT_EQ(hero.grapplePartner(), nullptr);  // not grappling
    creatureSetConditionFlagAt(hero, kCondGrappling, 1);
    EXPECT_EQ(hero.grapplePartner(), nullptr);  // flag without its effect
    addCondition(hero, "Grappling", 0, "Goblin");
    EXPECT_EQ(hero.grapplePartner(), nullptr);  // no such creature in the list
    hero.effects().clear();
    addCondition(hero, "Grappling", 0, "Orc");
    EXPECT_EQ(hero.grapplePartner(), &list.creatures()[0]);

    cCreature alone = hero;
    alone.setOwnerList(nullptr);
    EXPECT_EQ(alone.grapplePartner(), nullptr);
}

TEST(CreatureHealthAndTagsTest, StrongestConditionEffect)
{
    struct Case { int first; int second; int found; };
    const Case cases[] = {{3, 3, 1}, {3, 5, 2}, {5, 3, 1}};
    for (const Case& k : cases) {
        cCreature c;
        c.addEffect("Penalty", "Sleeping", 9, "Generic", 0, 0, 0, "", "", "", 0, 0, 0, "", 0, 0);
        addCondition(c, "Sleeping", k.first);
        addCondition(c, "Stunned", 20);
        addCondition(c, "Sleeping", k.second);
        const cFlaggedInt found = c.findStrongestConditionEffect({"", "Sleeping", "Paralysed"});
        EXPECT_TRUE(found.isSet());
        EXPECT_EQ(found.value, k.found == 1 ? 1 : 3) << k.first << " " << k.second;
    }
    cCreature c;
    EXPECT_FALSE(c.findStrongestConditionEffect({"Sleeping"}).isSet());
    addCondition(c, "Stunned", 2);
    const cFlaggedInt none = c.findStrongestConditionEffect({"", "", "Sleeping"});
    EXPECT_FALSE(none.isSet());
    EXPECT_EQ(none.value, 0);
    EXPECT_EQ(c.findStrongestConditionEffect({"Sleeping", "Stunned"}).value, 0);
}

TEST(CreatureHealthAndTagsTest, EffectByNameAndValue)
{
    cCreature c;
    EXPECT_FALSE(c.findEffectByNameAndValue("Haste", 1).isSet());
    addCondition(c, "Haste", 2);
    c.addEffect("Bonus", "Haste", 1, "Generic", 0, 0, 0, "", "", "", 0, 0, 0, "", 0, 0);
    const cFlaggedInt found = c.findEffectByNameAndValue("Haste", 1);
    EXPECT_TRUE(found.isSet());
    EXPECT_EQ(found.value, 1);
    EXPECT_FALSE(c.findEffectByNameAndValue("Haste", 3).isSet());
}

TEST(CreatureHealthAndTagsTest, ListTagHelpers)
{
    cCreatureList list;
    EXPECT_FALSE(list.findIndexByTag("A").isSet());
    list.indexLastCreature();
    EXPECT_TRUE(list.tagIndex().empty());

    list.creatures().push_back(tagged("A"));
    list.creatures().push_back(tagged("B"));
    list.indexLastCreature();
    EXPECT_EQ(list.tagIndex().at("B"), 1);
    EXPECT_EQ(list.tagIndex().count("A"), 0u);
    list.creatures().push_back(tagged("B"));
    list.indexLastCreature();
    EXPECT_EQ(list.tagIndex().at("B"), 1);  // kept its first position

    const cFlaggedInt b = list.findIndexByTag("B");
    EXPECT_TRUE(b.isSet());
    EXPECT_EQ(b.value, 1);
    EXPECT_FALSE(list.findIndexByTag("").isSet());
}

TEST(CreatureHealthAndTagsTest, RenameLeader)
{
    cCreatureList list;
    list.creatures().push_back(tagged("A", "A", "Group of A"));
    list.creatures().push_back(tagged("F1", "A", "Group of A"));
    list.creatures().push_back(tagged("F2", "A", "Raiders"));
    list.creatures().push_back(tagged("X", "C", "Group of A"));
    list.renameLeader("A", "");
    list.renameLeader("", "B");
    EXPECT_EQ(list.creatures()[1].getLeaderTag(), "A");

    list.renameLeader("A", "B");
    EXPECT_EQ(list.creatures()[0].getLeaderTag(), "B");
    EXPECT_EQ(list.creatures()[1].getLeaderTag(), "B");
    EXPECT_EQ(list.creatures()[1].getGroupName(), "Group of B");
    EXPECT_EQ(list.creatures()[2].getLeaderTag(), "B");
    EXPECT_EQ(list.creatures()[2].getGroupName(), "Raiders");
    EXPECT_EQ(list.creatures()[3].getLeaderTag(), "C");
    EXPECT_EQ(list.creatures()[3].getGroupName(), "Group of A");
}

TEST(CreatureHealthAndTagsTest, HealthText)
{
    struct Case { int hitPoints; int maximum; const char* type; const char* text; };
    const Case cases[] = {
        {10, 10, "Humanoid", "Uninjured"},
        {12, 10, "Humanoid", "Uninjured"},
        {9, 10, "Humanoid", "Barely injured"},
        {17, 20, "Humanoid", "Barely injured"},
        {8, 10, "Humanoid", "Lightly wounded"},
        {11, 20, "Humanoid", "Moderately wounded"},
        {4, 10, "Humanoid", "Seriously wounded"},
        {5, 20, "Humanoid", "Critically injured"},
        {1, 10, "Humanoid", "Near death"},
        {0, 10, "Humanoid", "Almost dead"},
        {-3, 10, "Humanoid", "Almost dead"},
        {8, 10, "Undead", "Lightly damaged"},
        {0, 10, "Construct", "Almost destroyed"},
        {1, 10, "Undead", "Near destruction"},
        // No maximum to take a share of.
        {0, 0, "Humanoid", "Uninjured"},
        {-5, 0, "Humanoid", "Almost dead"},
        {-5, -2, "Humanoid", "Almost dead"},
        {-2147483647, 2147483647, "Humanoid", "Almost dead"},
    };
    for (const Case& k : cases) {
        cCreature c;
        c.setCreatureType(k.type);
        c.setHitPoints(k.hitPoints);
        c.maxHitPoints().base = 1;  // only the current maximum counts
        c.maxHitPoints().current = k.maximum;
        EXPECT_EQ(c.healthText(), k.text) << k.hitPoints << "/" << k.maximum;
    }

    cCreature wall;
    creatureSetConditionFlagAt(wall, kCondObject, 1);
    wall.setHitPoints(6);
    wall.maxHitPoints().current = 10;
    sf::Color first, second;
    EXPECT_EQ(wall.healthText(&first, &second), "Moderately damaged");
    EXPECT_EQ(first, sf::Color(220, 129, 0, 255));
    EXPECT_EQ(second, sf::Color(255, 170, 125, 255));

    struct Colours { int hitPoints; sf::Color first; sf::Color second; };
    const Colours colours[] = {
        {10, sf::Color(0, 0, 0, 255), sf::Color(255, 255, 255, 255)},
        {9, sf::Color(178, 159, 0, 255), sf::Color(255, 255, 125, 255)},
        {7, sf::Color(178, 159, 0, 255), sf::Color(255, 255, 125, 255)},
        {2, sf::Color(171, 21, 21, 255), sf::Color(255, 50, 0, 255)},
        {0, sf::Color(171, 21, 21, 255), sf::Color(255, 50, 0, 255)},
    };
    for (const Colours& k : colours) {
        cCreature c;
        c.setHitPoints(k.hitPoints);
        c.maxHitPoints().current = 10;
        c.healthText(&first, nullptr);
        c.healthText(nullptr, &second);
        EXPECT_EQ(first, k.first) << k.hitPoints;
        EXPECT_EQ(second, k.second) << k.hitPoints;
    }
}
