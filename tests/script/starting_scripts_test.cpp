// The editor's starting scripts: laid into the program folder by the build,
// equal to what the builders make from the catalogue, with the lines the
// dialogue and trigger pages fill in.
#include <gtest/gtest.h>

#include "script/command_catalogue.h"
#include "script/starting_scripts.h"
#include "script_fixtures.h"
#include "support/test_paths.h"

using namespace namespace_ScriptEditor;

namespace {

const cCommandCatalogue& catalogue()
{
    static cCommandCatalogue c;
    static const bool read = readCommandDefinitions(c, testsupport::programFolder() + "/Data/Commands.mla");
    EXPECT_TRUE(read);
    return c;
}

// Every line's entries have the kinds the catalogue gives its command.
void expectKindsOfTheCatalogue(const cScript& s)
{
    for (const cScriptLine& line : s.getLines()) {
        const cCommandDefinition* def = findCommandDefinition(catalogue(), line.getCommand());
        ASSERT_NE(nullptr, def) << line.getCommand();
        ASSERT_EQ(def->getEntryCount(), line.getEntryCount()) << line.getCommand();
        for (int32_t i = 0; i < line.getEntryCount(); ++i)
            EXPECT_EQ(def->getEntryDefinition(i).getKind(), line.getEntry(i).getType()) << line.getCommand();
    }
}

}  // namespace

TEST(StartingScripts, TheProgramFolderHoldsWhatTheBuildersMake)
{
    cScript dialogue, trigger;
    ASSERT_TRUE(buildDialogueStartingScript(catalogue(), dialogue));
    ASSERT_TRUE(buildRoomTriggerStartingScript(catalogue(), trigger));
    cScript laid;
    ASSERT_TRUE(laid.load(testsupport::programFolder() + "/Data/AutoScriptForDialogue.mls"));
    EXPECT_EQ(dialogue, laid);
    ASSERT_TRUE(laid.load(testsupport::programFolder() + "/Data/AutoScriptForRoomTriggers.mls"));
    EXPECT_EQ(trigger, laid);
    expectKindsOfTheCatalogue(dialogue);
    expectKindsOfTheCatalogue(trigger);

    const auto count = [](const cScript& s, const char* command) {
        int n = 0;
        for (const cScriptLine& line : s.getLines())
            n += line.getCommand() == command;
        return n;
    };
    for (const char* command : {"Set attitude", "If never talked to", "Scroll to character", "Set dialog"})
        EXPECT_GE(count(dialogue, command), 1) << command;
    EXPECT_EQ(1, count(trigger, "Remove script trigger"));
}

TEST(StartingScripts, ACatalogueWithoutTheirCommandsBuildsNothing)
{
    cScript s;
    s.appendLine(scripttest::textLine("Kept"));
    EXPECT_FALSE(buildDialogueStartingScript(cCommandCatalogue(), s));
    EXPECT_FALSE(buildRoomTriggerStartingScript(cCommandCatalogue(), s));
    EXPECT_EQ(1, s.getLineCount());
}
