// The random name lists of the rules database.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "rules/rules_data.h"

namespace {

std::map<char, int> countByInitial(const tStringList& names)
{
    std::map<char, int> counts;
    for (const std::string& n : names) ++counts[n[0]];
    return counts;
}

}  // namespace

TEST(RandomNamesTest, ListsAsFilledAtStartUp)
{
    cRulesData rules;
    rules.fillTables(nullptr);
    const tStringList& male = rules.getMaleNames();
    const tStringList& female = rules.getFemaleNames();
    ASSERT_EQ(1703u, male.size());
    ASSERT_EQ(467u, female.size());

    struct Given { const tStringList* list; int position; const char* name; };
    const Given given[] = {
        {&male, 1, "Abastel"},     {&male, 2, "Abnor"},       {&male, 11, "Adriannos"},  {&male, 75, "Artagon"},
        {&male, 103, "Artagon"},   {&male, 85, "Archel"},     {&male, 613, "Herakles"},  {&male, 617, "Herakles"},
        {&male, 614, "Hercules"},  {&male, 619, "Hercules"},  {&male, 1039, "Oscon"},    {&male, 1042, "Oscon"},
        {&male, 1680, "Zarrian"},  {&male, 1692, "Zirad"},    {&male, 1703, "Zurgan"},   {&female, 1, "Adrianna"},
        {&female, 2, "Adribeth"},  {&female, 13, "Albalia"},  {&female, 35, "Archel"},   {&female, 179, "Kami"},
        {&female, 201, "Kami"},    {&female, 458, "Zarrian"}, {&female, 461, "Zebelgeth"}, {&female, 467, "Zophra"},
    };
    for (const Given& g : given) EXPECT_EQ(g.name, (*g.list)[g.position - 1]) << g.position;

    // Grouped by initial letter, A to Z, with the given number of names each.
    const int maleCounts[26] = {141, 93, 52, 118, 38, 47, 92, 64, 12, 23, 76, 64, 155,
                                50,  17, 60, 8,   37, 242, 137, 12, 62, 33, 22, 12, 36};
    const int femaleCounts[26] = {56, 6, 27, 17, 19, 11, 9, 6, 9, 14, 27, 23, 54,
                                  22, 3, 8, 0,  12, 65, 28, 0, 22, 7, 3, 4, 15};
    const auto maleByInitial = countByInitial(male);
    const auto femaleByInitial = countByInitial(female);
    for (int i = 0; i < 26; ++i) {
        const char initial = static_cast<char>('A' + i);
        EXPECT_EQ(maleCounts[i], maleByInitial.count(initial) ? maleByInitial.at(initial) : 0) << initial;
        EXPECT_EQ(femaleCounts[i], femaleByInitial.count(initial) ? femaleByInitial.at(initial) : 0) << initial;
    }
    for (const tStringList* list : {&male, &female})
        for (std::size_t i = 1; i < list->size(); ++i) EXPECT_LE((*list)[i - 1][0], (*list)[i][0]) << (*list)[i];

    // Only the given names repeat or stand in both lists; the forms of the names.
    EXPECT_EQ(1699u, std::set<std::string>(male.begin(), male.end()).size());
    EXPECT_EQ(466u, std::set<std::string>(female.begin(), female.end()).size());
    std::set<std::string> both;
    for (const std::string& n : female)
        if (std::find(male.begin(), male.end(), n) != male.end()) both.insert(n);
    EXPECT_EQ((std::set<std::string>{"Archel", "Zarrian"}), both);
    for (const tStringList* list : {&male, &female})
        for (const std::string& n : *list) {
            EXPECT_TRUE(n.size() >= 3 && n.size() <= 14 && n[0] >= 'A' && n[0] <= 'Z') << n;
            EXPECT_EQ(std::string::npos, n.find("  ")) << n;
        }

    // Filling again does not double the lists.
    rules.fillTables(nullptr);
    EXPECT_EQ(1703u, rules.getMaleNames().size());
    EXPECT_EQ(467u, rules.getFemaleNames().size());
}

TEST(RandomNamesTest, DrawsComeFromTheirList)
{
    cRulesData rules;
    rules.fillTables(nullptr);
    tRandomGenerator random(9);
    const tStringList& female = rules.getFemaleNames();
    for (int i = 0; i < 200; ++i) {
        const std::string name = rules.randomFemaleName(random);
        EXPECT_NE(female.end(), std::find(female.begin(), female.end(), name)) << name;
    }
    const std::string male = rules.randomMaleName(random);
    EXPECT_NE(rules.getMaleNames().end(), std::find(rules.getMaleNames().begin(), rules.getMaleNames().end(), male));
}
