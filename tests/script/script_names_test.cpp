// Names collected from scripts and renamed across a module's scripts.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "script/script_names.h"
#include "script/script_renames.h"
#include "script_fixtures.h"

using namespace namespace_ScriptEditor;
using scripttest::command;
using scripttest::makeLine;
using scripttest::makeScript;
using scripttest::readBytes;
using scripttest::TempFolder;
using scripttest::textEntry;
using scripttest::textLine;
using scripttest::writeBytes;

namespace {

using Names = std::vector<std::string>;

cScriptLine answerLine(const char* answer, const char* result, const char* status)
{
    cScriptLine line = textLine("Add dialog answer", {answer, "", "", "", "", "", "", "", "", "", "", result, status});
    return line;
}

const cCommandCatalogue& catalogue()
{
    static const cCommandCatalogue c = {
        command("Create quest", "Create quest ~", {kEntryText}),
        command("Set quest status", "Quest ~ is ~", {kEntryQuestName, kEntryChoice}),
        command("Create variable", "Create ~ = ~", {kEntryText, kEntryVariableValue}),
        command("Set variable", "Set ~ = ~ or ~", {kEntryVariableName, kEntryVariableValue, kEntryFloat}),
        command("Give item to character", "Give ~ ~ (~)", {kEntryCharacterList, kEntryItemList, kEntryInt}),
        command("If variable equals item", "If ~ holds ~", {kEntryVariableName, kEntryItemName}),
        command("Say", "Say ~ (~)", {kEntryText, kEntryVariableList}),
    };
    return c;
}

// A small module: three scripts, a script in capitals, a text file and a
// folder named like a script.
struct Module {
    TempFolder dir;
    Module()
    {
        EXPECT_TRUE(makeScript({textLine("Create quest", {"Find the ring"}), textLine("Create variable", {"Gold", "0"}),
                                textLine("Give achievement", {"{AVATAR}", "Ring Finder"}),
                                textLine("Set variable", {"Door", "open"})})
                        .save(dir.file("intro.mls")));
        EXPECT_TRUE(makeScript({textLine("Set quest status", {"Find the ring", "Completed"}),
                                textLine("Give item to character", {"{AVATAR}", "Ring,Rope,Ring", "1"}),
                                textLine("Say", {"You have {Gold} gold", "Gold,Silver"}),
                                textLine("Create variable", {"Gold", "5"}),
                                textLine("If variable", {"Door", "Is equal to the string or variable", "open/shut"})})
                        .save(dir.file("tavern.mls")));
        EXPECT_TRUE(makeScript({textLine("Set quest status", {"find the ring", "Failed"}),
                                textLine("Set quest status", {"Find the ring ", "Failed"}),
                                textLine("If variable equals item", {"Held", "Rope"})})
                        .save(dir.file("other.mls")));
        EXPECT_TRUE(makeScript({textLine("Set quest status", {"Find the ring", "Failed"})}).save(dir.file("Shout.MLS")));
        writeBytes(dir.file("notes.txt"), "Find the ring");
        boost::filesystem::create_directories(dir.file("folder.mls"));
    }
    cScript load(const char* name) const
    {
        cScript s;
        EXPECT_TRUE(s.load(dir.file(name)));
        return s;
    }
};

}  // namespace

TEST(ScriptNames, CollectorsTakeEachNameOnceInLineOrder)
{
    const cScript s = makeScript({textLine("Create variable", {"PartyGold"}), textLine("Create variable", {"Silver"}),
                                  textLine("Create variable", {"PartyGold"}), textLine("Create variable", {""}),
                                  answerLine("Yes", "None", ""), answerLine("No", "Answered", "Asked"),
                                  textLine("Add dialog answer", {"Short", "", "", "", "", "", "", "", "", "", "", "Twelve"}),
                                  textLine("Create quest", {"Ring"}), textLine("Give achievement", {"x", "Hero"}),
                                  textLine("Give achievement", {"x"})});
    Names names;
    int32_t counter = 9;
    collectVariableNames(names, s, "", &counter);
    EXPECT_EQ((Names{"PartyGold", "Silver", "Answered", "Asked"}), names);
    EXPECT_EQ(0, counter);

    names.clear();
    collectVariableNames(names, s, "GOLD", &counter);
    EXPECT_EQ((Names{"PartyGold"}), names);
    EXPECT_EQ(1, counter);

    names.clear();
    collectQuestNames(names, s);
    collectAchievementNames(names, s);
    EXPECT_EQ((Names{"Ring", "Hero"}), names);

    const cScript values = makeScript({textLine("Set variable", {"Door", "open"}), textLine("Set variable", {"Door", "open"}),
                                       textLine("Set variable", {"Gate", "open"}), textLine("Set variable", {"Gate", ""}),
                                       textLine("If variable", {"Colour", "Is equal to the string or variable", "red/blue"}),
                                       textLine("If variable", {"Colour", "Is equal to the number", "3"})});
    Names v, owners;
    collectVariableValues(v, values, owners);
    EXPECT_EQ((Names{"open", "open", "red/blue", "red", "blue"}), v);
    EXPECT_EQ((Names{"Door", "Gate", "Colour", "Colour", "Colour"}), owners);
}

TEST(ScriptNames, GatheredAcrossAModuleAndOfferedAsChoices)
{
    Module m;
    EXPECT_EQ((Names{"intro.mls", "other.mls", "tavern.mls"}), listModuleScripts(m.dir.path));

    cModuleScriptNames names;
    names.gather(m.dir.path);
    EXPECT_EQ((Names{"Gold"}), names.variableNames);
    EXPECT_EQ((Names{"Find the ring"}), names.questNames);
    EXPECT_EQ((Names{"Ring Finder"}), names.achievementNames);
    EXPECT_EQ((Names{"open", "open/shut", "shut"}), names.variableValues);

    const cScript editing = makeScript({textLine("Create quest", {"Slay the dragon"})});
    EXPECT_EQ((Names{"None", "Slay the dragon", "Find the ring"}), questChoices(&editing, names, m.dir.path, "", nullptr));
    int32_t found = -1;
    EXPECT_EQ((Names{"None", "Find the ring"}), questChoices(&editing, names, m.dir.path, "RING", &found));
    EXPECT_EQ(1, found);
    EXPECT_EQ((Names{"None", "Slay the dragon", "Find the ring"}), questChoices(&editing, names, m.dir.path, "", &found));
    EXPECT_EQ(0, found);

    EXPECT_EQ((Names{"None", "Recent", "Gold"}), variableChoices(nullptr, "Recent", names, m.dir.path, "", nullptr));
    const cScript doors = makeScript({textLine("Set variable", {"Door", "ajar"})});
    EXPECT_EQ((Names{"None", "ajar", "open", "open/shut", "shut"}), variableValueChoices(&doors, "Door", names));
}

TEST(ScriptRenames, WithinOneScriptByTheCataloguesKinds)
{
    cScript s = makeScript({textLine("Create quest", {"Ring"}), textLine("Set quest status", {"Ring", "Done"}),
                            textLine("Set quest status", {"ring", "Done"}), textLine("Unknown", {"Ring"})});
    EXPECT_TRUE(renameQuestInScript(catalogue(), s, "Ring", "Band"));
    EXPECT_EQ("Band", s.getLine(0).getEntry(0).getText());
    EXPECT_EQ("Band", s.getLine(1).getEntry(0).getText());
    EXPECT_EQ("ring", s.getLine(2).getEntry(0).getText());
    EXPECT_EQ("Ring", s.getLine(3).getEntry(0).getText());
    EXPECT_FALSE(renameQuestInScript(catalogue(), s, "Ring", "Band"));

    cScript items = makeScript({textLine("Give item to character", {"Ring", "Ring,Rope,Ring, Ring,,", "1"}),
                                textLine("Give item to character", {"", "Sword,", "1"})});
    EXPECT_TRUE(renameItemInScript(catalogue(), items, "Ring", "Band"));
    EXPECT_EQ("Ring", items.getLine(0).getEntry(0).getText());  // a character list, not items
    EXPECT_EQ("Band,Rope,Band, Ring,", items.getLine(0).getEntry(1).getText());
    EXPECT_EQ("Sword", items.getLine(1).getEntry(1).getText());  // a trailing "," goes in any item rename

    cScript vars = makeScript({textLine("Set variable", {"Gold", "{Gold} and Gold", "{Gold}*{Gold}"}),
                               textLine("Say", {"Gold {Gold}", "Silver,Gold"}), textLine("Create variable", {"Gold", "{Gold}"})});
    EXPECT_TRUE(renameVariableInScript(catalogue(), vars, "Gold", "Coins"));
    EXPECT_EQ("Coins", vars.getLine(0).getEntry(0).getText());
    EXPECT_EQ("{Gold} and Gold", vars.getLine(0).getEntry(1).getText());  // a value, not a number
    EXPECT_EQ("{Coins}*{Coins}", vars.getLine(0).getEntry(2).getText());
    EXPECT_EQ("Gold {Coins}", vars.getLine(1).getEntry(0).getText());
    EXPECT_EQ("Silver,Coins", vars.getLine(1).getEntry(1).getText());
    EXPECT_EQ("Gold", vars.getLine(2).getEntry(0).getText());
}

TEST(ScriptRenames, AcrossTheModulesScripts)
{
    Module m;
    const std::string capitals = readBytes(m.dir.file("Shout.MLS"));
    cScriptRenameReport report =
        renameInModuleScripts(eScriptNameKind::Quest, catalogue(), m.dir.path, "Find the ring", "Find the crown");
    EXPECT_TRUE(report.succeeded());
    EXPECT_EQ((Names{m.dir.file("intro.mls"), m.dir.file("tavern.mls")}), report.changedFiles);
    EXPECT_EQ("Find the crown", m.load("intro.mls").getLine(0).getEntry(0).getText());
    EXPECT_EQ("Find the crown", m.load("tavern.mls").getLine(0).getEntry(0).getText());
    EXPECT_EQ("find the ring", m.load("other.mls").getLine(0).getEntry(0).getText());
    EXPECT_EQ("Find the ring ", m.load("other.mls").getLine(1).getEntry(0).getText());
    EXPECT_EQ(capitals, readBytes(m.dir.file("Shout.MLS")));

    report = renameInModuleScripts(eScriptNameKind::Item, catalogue(), m.dir.path, "Rope", "Cord");
    EXPECT_EQ((Names{m.dir.file("other.mls"), m.dir.file("tavern.mls")}), report.changedFiles);
    EXPECT_EQ("Ring,Cord,Ring", m.load("tavern.mls").getLine(1).getEntry(1).getText());
    EXPECT_EQ("Cord", m.load("other.mls").getLine(2).getEntry(1).getText());

    report = renameInModuleScripts(eScriptNameKind::Variable, catalogue(), m.dir.path, "Gold", "Coins");
    EXPECT_EQ("You have {Coins} gold", m.load("tavern.mls").getLine(2).getEntry(0).getText());

    // A damaged script is left alone and named.
    writeBytes(m.dir.file("broken.mls"), "\x05");
    report = renameInModuleScripts(eScriptNameKind::Variable, catalogue(), m.dir.path, "Coins", "Gold");
    EXPECT_TRUE(report.succeeded());
    EXPECT_EQ((Names{m.dir.file("broken.mls")}), report.unreadableFiles);
    EXPECT_EQ("\x05", readBytes(m.dir.file("broken.mls")));
}

TEST(ScriptRenames, AFailedWriteNamesTheFileAndChangesNoFile)
{
    Module m;
    const std::string intro = readBytes(m.dir.file("intro.mls"));
    const std::string tavern = readBytes(m.dir.file("tavern.mls"));
    // The temporary file of the second changed script cannot be created.
    ASSERT_EQ(0, ::mkdir(m.dir.file("tavern.mls.tmp").c_str(), 0700));
    const cScriptRenameReport report =
        renameInModuleScripts(eScriptNameKind::Quest, catalogue(), m.dir.path, "Find the ring", "Find the crown");
    EXPECT_FALSE(report.succeeded());
    EXPECT_EQ((Names{m.dir.file("tavern.mls")}), report.failedFiles);
    EXPECT_TRUE(report.changedFiles.empty());
    EXPECT_EQ(intro, readBytes(m.dir.file("intro.mls")));
    EXPECT_EQ(tavern, readBytes(m.dir.file("tavern.mls")));
    EXPECT_FALSE(boost::filesystem::exists(m.dir.file("intro.mls.tmp")));
}
