// The feat-name list and the feat help-topic table, checked against each other
// and against rows from the start, middle and end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

#include "rules/feat_tables.h"

namespace {

std::string groupOf(const std::string& name)
{
    const auto close = name.find(']');
    return close == std::string::npos ? std::string() : name.substr(0, close + 1);
}

}  // namespace

TEST(FeatNameTable, HoldsTheCatalogueInOrder)
{
    const cFeatNameTable table = featNameTable();
    ASSERT_EQ(table.count, 711u);

    struct Row { std::size_t position; const char* name; };
    const Row rows[] = {
        {0, "[All] Point Blank Shot"},
        {33, "[All] Heroic Initiative"},
        {34, "[Racial] Improved Natural Armour"},
        {83, "[Racial] Breath Weapon Shaping"},
        {149, "[Class] Bard Spells"},
        {186, "[Cleric] Spell Focus"},
        {211, "[Druid] Spell Focus"},
        {330, "[Psionicist] Fast Cell Division"},
        {423, "[Swashbuckler] Enhanced Sneak Attack"},
        {592, "[Lich] Spell Focus"},
        {594, "[Class] Familiar, Toad (+3 Hit Points)"},
        {693, "[All] Epic Spell Focus"},
        {710, "[All] Epic Overrun"},
    };
    for (const Row& row : rows)
        EXPECT_STREQ(table.names[row.position], row.name) << "position " << row.position;
}

TEST(FeatNameTable, EntriesAreDistinctAndWellFormed)
{
    const cFeatNameTable table = featNameTable();
    std::set<std::string> seen;
    std::size_t all = 0, classFeatures = 0;
    for (std::size_t i = 0; i < table.count; ++i) {
        const std::string name = table.names[i];
        EXPECT_TRUE(seen.insert(name).second) << "repeated: " << name;
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(name[0], '[') << name;
        EXPECT_EQ(std::count(name.begin(), name.end(), ']'), 1) << name;
        const auto close = name.find(']');
        ASSERT_LT(close + 1, name.size()) << name;
        EXPECT_EQ(name[close + 1], ' ') << name;
        for (unsigned char c : name)
            EXPECT_TRUE(c >= 32 && c < 127) << name;
        if (groupOf(name) == "[All]") ++all;
        if (groupOf(name) == "[Class]") ++classFeatures;
    }
    EXPECT_EQ(all, 139u);
    EXPECT_EQ(classFeatures, 100u);
}

TEST(FeatHelpTopicTable, HoldsEveryPairOnce)
{
    const cFeatHelpTopicTable table = featHelpTopicTable();
    ASSERT_EQ(table.count, 790u);
    std::set<std::string> keys;
    for (std::size_t i = 0; i < table.count; ++i) {
        EXPECT_TRUE(keys.insert(table.rows[i].name).second) << table.rows[i].name;
        EXPECT_GE(table.rows[i].topic, 23040) << table.rows[i].name;
        EXPECT_LE(table.rows[i].topic, 127000) << table.rows[i].name;
    }
    EXPECT_STREQ(table.rows[0].name, "All Weapon Group Proficiencies");
    EXPECT_EQ(table.rows[0].topic, 44800);
    EXPECT_STREQ(table.rows[789].name, "[All] Epic Overrun");
    EXPECT_EQ(table.rows[789].topic, 31899);
}

TEST(FeatHelpTopicTable, CoversTheNameListButForFour)
{
    const cFeatHelpTopicTable topics = featHelpTopicTable();
    std::set<std::string> keys;
    for (std::size_t i = 0; i < topics.count; ++i) keys.insert(topics.rows[i].name);

    const cFeatNameTable names = featNameTable();
    std::set<std::string> missing;
    std::set<std::string> listed;
    for (std::size_t i = 0; i < names.count; ++i) {
        listed.insert(names.names[i]);
        if (!keys.count(names.names[i])) missing.insert(names.names[i]);
    }
    EXPECT_EQ(missing, (std::set<std::string>{"[Class] Bard Spells", "[Class] Sleeper Hold",
                                              "[Class] Improved Sleeper Hold", "[Class] Deflect Arrows"}));
    std::size_t keysNotListed = 0;
    for (const std::string& key : keys) keysNotListed += listed.count(key) ? 0 : 1;
    EXPECT_EQ(keysNotListed, 83u);
}
