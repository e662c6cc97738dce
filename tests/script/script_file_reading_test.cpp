// Reading script files (the file-selection box searches them): a
// hand-made file, other markers, truncated and corrupt files.
#include <cstdio>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include "base/binary_file.h"
#include "script/script.h"
#include "script/script_search.h"

namespace fs = boost::filesystem;
using namespace_ScriptEditor::cScript;

namespace {

struct ScriptFile {
    ScriptFile() : path((fs::temp_directory_path() / fs::unique_path("script-%%%%-%%%%.mls")).string()) {}
    ~ScriptFile() { std::remove(path.c_str()); }
    FILE* create() { return std::fopen(path.c_str(), "wb"); }
    std::string path;
};

// The example of the format: one "Comment" line with a TEXT entry "Hi", then
// a BOOL and a map position entry.
void writeExample(FILE* f, bool otherMarkerFirst)
{
    if (otherMarkerFirst) writeString("SOMETHING ELSE", f);
    writeString("BASIC DATA VERSION 1", f);
    writeInt32(1, f);
    writeString("Comment", f);
    writeInt32(3, f);
    writeInt32(1, f);
    writeInt32(2, f);
    std::fwrite("Hi", 1, 2, f);
    writeInt32(2, f);
    writeInt32(1, f);
    writeInt32(12, f);
    writeInt32(7, f);
    writeString("SCRIPT DATA END", f);
}

}  // namespace

TEST(ScriptFileReading, ReadsAHandMadeFileAndSkipsOtherMarkers)
{
    for (bool other : {false, true}) {
        ScriptFile file;
        FILE* f = file.create();
        ASSERT_NE(nullptr, f);
        writeExample(f, other);
        std::fclose(f);
        cScript s;
        ASSERT_TRUE(s.load(file.path));
        ASSERT_EQ(1, s.getLineCount());
        EXPECT_EQ("Comment", s.getLine(0).getCommand());
        ASSERT_EQ(3, s.getLine(0).getEntryCount());
        EXPECT_EQ("Hi", s.getLine(0).getEntry(0).getText());
        EXPECT_EQ(1, s.getLine(0).getEntry(1).getLength());
        EXPECT_EQ("", s.getLine(0).getEntry(1).getText());
        EXPECT_EQ(7, s.getLine(0).getEntry(2).getLength());
        // Bad indices give empty records.
        EXPECT_EQ("", s.getLine(5).getCommand());
        EXPECT_EQ(0, s.getLine(0).getEntry(9).getLength());
    }
}

TEST(ScriptFileReading, TruncatedOrCorruptFilesFailAndKeepWhatWasLoaded)
{
    ScriptFile good;
    FILE* f = good.create();
    writeExample(f, false);
    std::fclose(f);
    cScript s;
    ASSERT_TRUE(s.load(good.path));

    // Cut in the middle of the text bytes.
    ScriptFile cut;
    f = cut.create();
    writeExample(f, false);
    std::fclose(f);
    fs::resize_file(cut.path, 60);
    EXPECT_FALSE(s.load(cut.path));
    ASSERT_EQ(1, s.getLineCount());
    EXPECT_EQ("Hi", s.getLine(0).getEntry(0).getText());

    // A line count far beyond the file.
    ScriptFile huge;
    f = huge.create();
    writeString("BASIC DATA VERSION 1", f);
    writeInt32(2000000000, f);
    std::fclose(f);
    EXPECT_FALSE(s.load(huge.path));
    EXPECT_EQ(1, s.getLineCount());

    // A missing file.
    EXPECT_FALSE(s.load(good.path + ".missing"));
    EXPECT_EQ(1, s.getLineCount());
}

TEST(ScriptFileSearch, FindsCommandsEntryTextsAndNumbers)
{
    ScriptFile file;
    FILE* f = file.create();
    writeExample(f, false);
    std::fclose(f);
    for (const char* text : {"comment", "hi", "7"})
        EXPECT_TRUE(scriptFileContainsText(file.path, text)) << text;
    EXPECT_FALSE(scriptFileContainsText(file.path, "dragon"));
    EXPECT_FALSE(scriptFileContainsText(file.path + ".missing", "comment"));
}
