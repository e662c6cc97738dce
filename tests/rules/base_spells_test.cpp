// The base spell list built from its table: read as at start-up, it holds
// every spell the rules tables name, and the table reader refuses faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <string>

#include <boost/filesystem.hpp>

#include "rules/base_spells.h"
#include "rules/spell_list.h"
#include "rules/spell_rules.h"
#include "rules/spell_table_text.h"

namespace {

// Names compared as the older spellings in the tables differ: case and commas aside.
std::string folded(const std::string& name)
{
    std::string out;
    for (char c : name)
        if (c != ',') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

TEST(BaseSpellsTest, StartUpListHoldsEverySpellTheRulesTablesName)
{
    cSpellList list;
    ASSERT_TRUE(loadBaseSpellList(list, QIRTH2_PROGRAM_FOLDER));
    ASSERT_GT(list.getCount(), 300);
    std::set<std::string> folds;
    for (const cSpell& spell : list.getSpells()) {
        EXPECT_FALSE(spell.getName().empty()) << spell.getFullName();   // short names worked out on loading
        folds.insert(folded(spell.getFullName()));
        folds.insert(folded(spell.getName()));
    }
    for (const std::string& name : spellNamesInRulesTables()) {
        const bool exact = findSpellByName(list, name, nullptr, true) != nullptr;
        EXPECT_TRUE(exact || folds.count(folded(name))) << name;
    }
    // The list reads back what the table says, and the writer's normalising kept it.
    const cSpell* fireball = findSpellByName(list, "Fireball");
    ASSERT_NE(nullptr, fireball);
    EXPECT_EQ("Fire", fireball->getDescriptor1());
    EXPECT_EQ(3, fireball->getStoredLevel());
    EXPECT_EQ("Long", fireball->getStoredRange());
    const cSpell* thrust = findSpellByName(list, "Mind Thrust");
    ASSERT_NE(nullptr, thrust);
    EXPECT_FALSE(thrust->hasStoredVerbal());
    EXPECT_NE("None", thrust->getAugmentation());
    const cSpell* missile = findSpellByName(list, "Magic Missile");
    ASSERT_NE(nullptr, missile);
    EXPECT_EQ("1 at CL 1-2, 2 at CL 3-4, 3 at CL 5-6, 4 at CL 7-8, 5 at CL 9+", missile->getTimesRepeated());
    EXPECT_NE(nullptr, findSpellByName(list, "Ice Storm", nullptr, true));
}

TEST(BaseSpellsTest, TableReaderRefusesFaultsAndKeepsTheList)
{
    namespace fs = boost::filesystem;
    const fs::path folder = fs::temp_directory_path() / fs::unique_path("spell-table-%%%%-%%%%");
    fs::create_directories(folder);
    cSpellList list;
    ASSERT_TRUE(readSpellTable(std::string(QIRTH2_SOURCE_DIR) + "/resources/spells/base_spells.tsv", list, nullptr));
    const int count = list.getCount();

    std::ifstream in(std::string(QIRTH2_SOURCE_DIR) + "/resources/spells/base_spells.tsv");
    std::string header, row;
    std::getline(in, header);
    std::getline(in, row);
    struct Case
    {
        std::string from;
        std::string to;
        const char* fault;
    };
    const Case cases[] = {
        {"\tEvocation\t", "\tDivination\t", "school"},
        {"\tWizard\t", "\tWarrior\t", "casterClass"},
        {"\t1\tEvocation", "\t12\tEvocation", "level"},
        {"\tDamage force\t", "\tDamage plasma\t", "effectData"},
        {"\tSingle target damage\t", "\tSingle target damage\t\t", "wrong number of fields"},
    };
    for (const Case& c : cases) {
        std::string bad = row;
        const std::size_t at = bad.find(c.from);
        ASSERT_NE(std::string::npos, at) << c.from;
        bad.replace(at, c.from.size(), c.to);
        const std::string path = (folder / "bad.tsv").string();
        std::ofstream(path) << header << "\n" << bad << "\n";
        std::string error;
        EXPECT_FALSE(readSpellTable(path, list, &error)) << c.fault;
        EXPECT_NE(std::string::npos, error.find(c.fault)) << error;
        EXPECT_EQ(count, list.getCount());
    }
    std::string error;
    EXPECT_FALSE(readSpellTable((folder / "missing.tsv").string(), list, &error));
    EXPECT_EQ(count, list.getCount());
    fs::remove_all(folder);
}
