// The base creature lists the build lays in the program folder: the
// templates a new module starts with and the pre-made characters of the
// roster. They read back, write back byte for byte, and what they name is
// there: token pictures, races within their ability totals, party members
// marked as pre-made.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <boost/filesystem.hpp>

#include "base/game_options.h"
#include "module/game_difficulty.h"
#include "rules/creature.h"
#include "rules/creature_file.h"
#include "rules/creature_list.h"
#include "rules/rules_data.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"

namespace {

namespace fs = boost::filesystem;

std::string dataFile(const char* name) { return testsupport::programFolder() + "/Data/" + name; }

TEST(BaseCreatures, BothListsReadAndWriteBackByteForByte)
{
    const fs::path out = fs::temp_directory_path() / fs::unique_path("base-creatures-%%%%-%%%%");
    fs::create_directories(out);
    for (const char* file : {"BaseTemplates.cml", "BaseCharacterRoster.cml"}) {
        cCreatureList list;
        ASSERT_TRUE(loadCreatureListFile(list, nullptr, dataFile(file))) << file;
        EXPECT_GE(list.size(), 8) << file;
        ASSERT_TRUE(list.writeFile((out / file).string()));
        EXPECT_EQ(testsupport::fileBytes(dataFile(file)), testsupport::fileBytes((out / file).string())) << file;
        std::set<std::string> tags;
        for (const cCreature& c : list.creatures()) {
            EXPECT_TRUE(tags.insert(c.getTag()).second) << c.getTag();
            EXPECT_TRUE(fs::is_regular_file(testsupport::programFolder() + "/" + c.tokenPicture().base))
                << c.tokenPicture().base;
            EXPECT_GE(c.hitDice().base, 1.0f) << c.getTag();
            EXPECT_GT(c.getHitPoints(), 0) << c.getTag();
        }
    }
    fs::remove_all(out);
}

TEST(BaseCreatures, ThePreMadeCharactersAreLegalFirstLevelPartyMembers)
{
    cRulesData rules;
    rules.fillTables(nullptr);
    cCreatureList roster;
    ASSERT_TRUE(loadCreatureListFile(roster, nullptr, dataFile("BaseCharacterRoster.cml")));
    for (const cCreature& c : roster.creatures()) {
        EXPECT_EQ("Party member", c.getOriginalAllegiance()) << c.getTag();
        const cNamedValue* preMade = c.getProperty("Pre-gen character status");
        ASSERT_NE(nullptr, preMade) << c.getTag();
        EXPECT_EQ("1", preMade->value);
        EXPECT_NE(nullptr, rules.findRace(c.getRace())) << c.getRace();
        EXPECT_NE(nullptr, rules.findClassEntry(c.getClassName())) << c.getClassName();
        // A game started with any of them keeps the top difficulty.
        cGameOptions options;
        options.difficultyLevel = 4;
        const cGameDifficulty d = cGameDifficulty::atStart(options, {&c}, rules);
        EXPECT_TRUE(d.legalAbilityTotals) << c.getTag();
        EXPECT_EQ(1, d.highestStartingLevel) << c.getTag();
    }
    cCreatureList templates;
    ASSERT_TRUE(loadCreatureListFile(templates, nullptr, dataFile("BaseTemplates.cml")));
    for (const cCreature& c : templates.creatures())
        EXPECT_EQ("Attacks the PCs and their allies", c.getOriginalAllegiance()) << c.getTag();
}

}  // namespace
