// The rules database's feat help-topic map and feat-name list after their fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/rules_data.h"

namespace {

class FeatTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rules.fillFeatNames();
        rules.fillFeatHelpTopics();
    }
    cRulesData rules;
};

}  // namespace

TEST_F(FeatTables, HelpTopicsByName)
{
    struct Case { const char* name; std::int32_t topic; };
    const Case cases[] = {
        {"", 0},
        {"[All] Point Blank Shot", 31028},
        {"Point Blank Shot", 0},
        {"[all] point blank shot", 0},
        {"[All] Point Blank Shot ", 0},
        {"All Weapon Group Proficiencies", 44800},
        {"All Armour Proficiencies", 44900},
        {"[Racial] Improved Natural Armour", 31240},
        {"[Drake] Racial Acid Resistance", 31498},
        {"[Barbarian] Fire Resistance", 31952},
        {"[Druid] Fire Resistance", 31952},
        {"[Ranger] Fire Resistance", 31952},
        {"[Storm Warrior] Fire Resistance", 31952},
        {"[Fighter] Precise Swing", 32272},
        {"[Class] Precise Swing", 32272},
        {"[Mage Knight] Spell Focus Wizard Conjuration", 32572},
        {"[Wizard] Spell Focus Conjuration", 32572},
        {"[Class] Familiar, Raven (+2 Initiative)", 23348},
        {"[Class] Path to Lichdom", 23340},
        {"[Lich] Greater Spell Focus", 33100},
        {"Bard Spells", 127000},
        {"[Class] Bard Spells", 0},
        {"[Class] Sleeper Hold", 0},
        {"[Class] Improved Sleeper Hold", 0},
        {"[Class] Deflect Arrows", 0},
        {"[Monk] Improved Deflect Arrows", 32367},
        {"Turn Undead", 42400},
        {"Draw Upon Animal Spirit", 23900},
        {"True Seeing", 38050},
        {"[All] Improved Touch Attacks", 32670},
        {"[All] Epic Overrun", 31899},
    };
    for (const Case& c : cases) EXPECT_EQ(rules.featHelpTopic(c.name), c.topic) << '"' << c.name << '"';
}

TEST_F(FeatTables, HelpTopicMapWalksInByteOrder)
{
    const auto& map = rules.getFeatHelpTopics();
    ASSERT_EQ(map.size(), 790u);
    std::vector<std::string> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
        EXPECT_NE(entry.second, 0) << entry.first;
    }
    EXPECT_EQ(keys.front(), "Additional Pairs Of Arms");
    EXPECT_EQ(keys[1], "All Armour Proficiencies");
    EXPECT_EQ(keys[4], "Archery Bonus");
    EXPECT_EQ(keys.back(), "[Wizard] Widened Colour Spray");
    // The 59 bare names come first; "[Class] " names lie between "[Champion] " and "[Cleric] ".
    EXPECT_NE(keys[58].front(), '[');
    EXPECT_EQ(keys[59].front(), '[');
    std::size_t firstClass = 0;
    while (keys[firstClass].compare(0, 8, "[Class] ") != 0) ++firstClass;
    EXPECT_EQ(keys[firstClass - 1].compare(0, 11, "[Champion] "), 0);
    std::size_t afterClass = firstClass;
    while (keys[afterClass].compare(0, 8, "[Class] ") == 0) ++afterClass;
    EXPECT_EQ(keys[afterClass].compare(0, 9, "[Cleric] "), 0);
}

TEST_F(FeatTables, FillingAgainChangesNothing)
{
    rules.fillFeatNames();
    rules.fillFeatHelpTopics();
    EXPECT_EQ(rules.getFeatNames().size(), 711u);
    EXPECT_EQ(rules.getFeatHelpTopics().size(), 790u);
    EXPECT_EQ(rules.featHelpTopic("[All] Point Blank Shot"), 31028);
}

TEST_F(FeatTables, FeatNameList)
{
    const auto& names = rules.getFeatNames();
    ASSERT_EQ(names.size(), 711u);
    EXPECT_EQ(names.front(), "[All] Point Blank Shot");
    EXPECT_EQ(names[355], "[Psionicist] Improved Baleful Ray");
    EXPECT_EQ(names.back(), "[All] Epic Overrun");
    int spellFocus = 0;
    for (const std::string& name : names) {
        spellFocus += name == "[Cleric] Spell Focus" || name == "[Druid] Spell Focus";
        // Every name but four has its help page.
        const bool withoutPage = name == "[Class] Bard Spells" || name == "[Class] Sleeper Hold" ||
                                 name == "[Class] Improved Sleeper Hold" || name == "[Class] Deflect Arrows";
        EXPECT_EQ(rules.featHelpTopic(name) == 0, withoutPage) << name;
    }
    EXPECT_EQ(spellFocus, 2);
}
