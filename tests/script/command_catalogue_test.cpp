// The command catalogue: reading command files, damaged ones, lookups, new
// lines and the placeholder text of a command.
#include <gtest/gtest.h>

#include "script/command_catalogue.h"
#include "script_fixtures.h"

using namespace namespace_ScriptEditor;
using scripttest::TempFolder;
using scripttest::writeBytes;

namespace {

const char* const SampleFile =
    "A comment before the first block.\n"
    "\"Comment\" \"// ~\"\n TEXT\n\n"
    "\"Three\" \"~ then ~ and ~\" TEXT INT 0 10 BOOL\r\n"
    "\"Pick\" \"Pick ~ at ~ ~\" CHOICE 2 \"First option\"\n\"Second\n option\" FLOAT -1.5 2.25 MAPPOSITIONY 1 99\n"
    "\"Lower\" \"~\" text\n"
    "\"Tab\" \"Tab ~\" TEXT\tX\n"
    "\"No entries\" \"Fade out the music\"\n";

cCommandCatalogue readText(const TempFolder& dir, const std::string& text)
{
    writeBytes(dir.file("c.mla"), text);
    cCommandCatalogue catalogue;
    EXPECT_TRUE(readCommandDefinitions(catalogue, dir.file("c.mla")));
    return catalogue;
}

}  // namespace

TEST(CommandCatalogue, ReadsBlocksKeywordsRangesAndOptions)
{
    TempFolder dir;
    const cCommandCatalogue c = readText(dir, SampleFile);
    ASSERT_EQ(6u, c.size());

    EXPECT_EQ("Comment", c[0].getName());
    ASSERT_EQ(1, c[0].getEntryCount());
    EXPECT_EQ(kEntryText, c[0].getEntryDefinition(0).getKind());

    ASSERT_EQ(3, c[1].getEntryCount());
    EXPECT_EQ(kEntryText, c[1].getEntryDefinition(0).getKind());
    EXPECT_EQ(kEntryInt, c[1].getEntryDefinition(1).getKind());
    EXPECT_EQ(0, c[1].getEntryDefinition(1).getMinimum());
    EXPECT_EQ(10, c[1].getEntryDefinition(1).getMaximum());
    EXPECT_EQ(kEntryBool, c[1].getEntryDefinition(2).getKind());

    const cEntryDefinition& choice = c[2].getEntryDefinition(0);
    EXPECT_EQ(kEntryChoice, choice.getKind());
    EXPECT_EQ((std::vector<std::string>{"First option", "Second option"}), choice.getOptions());  // lines joined
    EXPECT_FLOAT_EQ(-1.5f, c[2].getEntryDefinition(1).getFloatMinimum());
    EXPECT_FLOAT_EQ(2.25f, c[2].getEntryDefinition(1).getFloatMaximum());
    EXPECT_EQ(1, c[2].getEntryDefinition(2).getMinimum());

    EXPECT_EQ(kEntryUnnamed, c[3].getEntryDefinition(0).getKind());  // keywords are upper case
    EXPECT_EQ(kEntryUnnamed, c[4].getEntryDefinition(0).getKind());  // a tab belongs to the word
    EXPECT_EQ(0, c[5].getEntryCount());

    EXPECT_EQ(&c[1], findCommandDefinition(c, "Three"));
    EXPECT_EQ(nullptr, findCommandDefinition(c, "three"));
    EXPECT_EQ(nullptr, findCommandDefinition(c, "Three "));
    EXPECT_EQ(2, findCommandDefinitionIndex(c, "Pick"));
    EXPECT_EQ(0, findCommandDefinitionIndex(c, "Absent"));
}

TEST(CommandCatalogue, AnEmptyNameOrTemplateEndsTheReading)
{
    TempFolder dir;
    EXPECT_EQ(1u, readText(dir, "\"A\" \"a\" \"\" \"b\" \"B\" \"b\"").size());
    EXPECT_EQ(1u, readText(dir, "\"A\" \"a\" \"B\" \"\" \"C\" \"c\"").size());
}

TEST(CommandCatalogue, DamagedFilesFailAndKeepTheCatalogue)
{
    TempFolder dir;
    const cCommandCatalogue before = readText(dir, SampleFile);

    // Every cut of the file. A cut inside a quoted text or before a block's
    // last keyword or value fails; a cut between blocks reads the blocks
    // before it. (A cut inside the very last word of a block cannot be told
    // from a shorter word: only the last block read may differ.)
    const std::string whole = SampleFile;
    for (size_t size = 0; size <= whole.size(); ++size) {
        writeBytes(dir.file("cut.mla"), whole.substr(0, size));
        cCommandCatalogue c = before;
        cCommandCatalogue fresh;
        if (readCommandDefinitions(fresh, dir.file("cut.mla"))) {
            for (size_t i = 0; i + 1 < fresh.size(); ++i)
                EXPECT_EQ(before[i], fresh[i]) << "cut at " << size;
            EXPECT_LE(fresh.size(), before.size());
        } else {
            EXPECT_FALSE(readCommandDefinitions(c, dir.file("cut.mla")));
            EXPECT_EQ(before, c) << "cut at " << size;
        }
    }

    const char* const damaged[] = {
        "\"C\" \"~\" CHOICE -1",
        "\"C\" \"~\" CHOICE 2000000000 \"a\"",
        "\"C\" \"~\" CHOICE 2 \"a\"",
        "\"C\" \"~ ~\" INT 0",
        "\"C\" \"~\" FLOAT",
        "\"C\" \"~\"",
        "\"C\" \"unclosed template",
        "\"unclosed name",
    };
    for (const char* text : damaged) {
        writeBytes(dir.file("bad.mla"), text);
        cCommandCatalogue c = before;
        EXPECT_FALSE(readCommandDefinitions(c, dir.file("bad.mla"))) << text;
        EXPECT_EQ(before, c) << text;
    }
    cCommandCatalogue c = before;
    EXPECT_FALSE(readCommandDefinitions(c, dir.file("missing.mla")));
    EXPECT_EQ(before, c);
}

TEST(CommandCatalogue, WrittenCatalogueReadsBackEqual)
{
    TempFolder dir;
    const cCommandCatalogue c = readText(dir, SampleFile);
    ASSERT_TRUE(writeCommandDefinitions(c, dir.file("w.mla")));
    cCommandCatalogue back;
    ASSERT_TRUE(readCommandDefinitions(back, dir.file("w.mla")));
    EXPECT_EQ(c, back);

    cCommandCatalogue bad = c;
    bad[0].setName("Say \"hello\"");
    EXPECT_FALSE(writeCommandDefinitions(bad, dir.file("x.mla")));
    bad = c;
    bad[0].setTemplate("no entry marks");
    EXPECT_FALSE(writeCommandDefinitions(bad, dir.file("x.mla")));
}

TEST(CommandCatalogue, NewLinesStartWithTheKindsAndStartingValues)
{
    TempFolder dir;
    const cCommandCatalogue c = readText(dir, SampleFile + std::string("\"Mixed\" \"~ ~ ~ ~\" BOOL MAPPOSITIONY 1 9 FLOAT 2 3 WRONG"));
    cScriptLine line;
    ASSERT_TRUE(newLineForCommand(c, "Mixed", line));
    EXPECT_EQ("Mixed", line.getCommand());
    ASSERT_EQ(4, line.getEntryCount());
    EXPECT_EQ(kEntryBool, line.getEntry(0).getType());
    EXPECT_TRUE(line.getEntry(0).getBool());
    EXPECT_EQ(kEntryMapPositionY, line.getEntry(1).getType());
    EXPECT_EQ(1, line.getEntry(1).getLength());
    EXPECT_EQ(kEntryFloat, line.getEntry(2).getType());
    EXPECT_EQ("", line.getEntry(2).getText());
    EXPECT_EQ(kEntryUnnamed, line.getEntry(3).getType());
    EXPECT_EQ(0, line.getEntry(3).getLength());
    EXPECT_FALSE(newLineForCommand(c, "Absent", line));
}

TEST(CommandCatalogue, PlaceholderTextShowsEachEntrysKind)
{
    TempFolder dir;
    const cCommandCatalogue c = readText(
        dir, "\"P\" \"~|~|~|~|~|~|~|~|~\" TEXT BOOL INT -2 5 FLOAT 1.5 2 CHOICE 2 \"Yes\" \"No\" CHARACTERNAME "
             "FINEMAPPOSITIONX 64 128 CONDITIONNAME WRONG \"E\" \"Fade\" \"Q\" \"~\" CHOICE 0");
    EXPECT_EQ("(*TEXT*)|(*TRUE*)|(*-2*)|(*1.500000*)|(*Yes*)|(*CHARACTER NAME*)|(*64*)|(*CONDITION LIST*)|",
              c[0].placeholderText());
    EXPECT_EQ("Fade", c[1].placeholderText());
    EXPECT_EQ("(**)", c[2].placeholderText());
}

TEST(CommandCatalogue, TheProgramCatalogueIsMarkedReadOnlyWhenRead)
{
    TempFolder dir;
    cProgramCommandCatalogue program;
    EXPECT_FALSE(program.load(dir.file("missing.mla")));
    EXPECT_FALSE(program.isLoaded());
    writeBytes(dir.file("c.mla"), SampleFile);
    EXPECT_TRUE(program.load(dir.file("c.mla")));
    EXPECT_TRUE(program.isLoaded());
    EXPECT_EQ(6u, program.get().size());
    writeBytes(dir.file("cut.mla"), "\"A\" \"~\"");
    EXPECT_FALSE(program.load(dir.file("cut.mla")));
    EXPECT_TRUE(program.isLoaded());  // the earlier catalogue is still there
    EXPECT_EQ(6u, program.get().size());
}
