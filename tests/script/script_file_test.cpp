// ".mls" files: byte-exact round trips, a hand-made file, and every cut and
// corrupt file failing without touching the loaded script.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "script/script.h"
#include "script_fixtures.h"

using namespace namespace_ScriptEditor;
using scripttest::makeLine;
using scripttest::makeScript;
using scripttest::readBytes;
using scripttest::TempFolder;
using scripttest::textEntry;
using scripttest::valueEntry;
using scripttest::writeBytes;

namespace {

std::string le32(int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    return std::string{static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                       static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
}

std::string str(const std::string& s) { return le32(static_cast<int32_t>(s.size())) + s + std::string(1, '\0'); }

// One "Comment" line with a TEXT entry "Hi", written out by hand.
std::string commentFile() { return str("BASIC DATA VERSION 1") + le32(1) + str("Comment") + le32(1) + le32(1) + le32(2) + "Hi" + str("SCRIPT DATA END"); }

cScript sampleScript()
{
    return makeScript({
        makeLine("Comment", {textEntry(kEntryText, "Line one|\xA3@\nline two")}),
        makeLine("Set position", {textEntry(kEntryCharacterName, "{PARTY LEADER}"), valueEntry(kEntryMapPositionX, 7),
                                  valueEntry(kEntryMapPositionY, -3), textEntry(kEntryMapName, "Cave.map"),
                                  textEntry(kEntryChoice, "")}),
        makeLine("If combat", {valueEntry(kEntryBool, 1)}),
        makeLine("Odd", {valueEntry(0, 42), valueEntry(31, -9), textEntry(kEntryFloat, "1.5")}),
        makeLine("End if"),
    });
}

}  // namespace

TEST(ScriptFile, RoundTripsByteForByte)
{
    TempFolder dir;
    const cScript original = sampleScript();
    ASSERT_TRUE(original.save(dir.file("a.mls")));
    cScript read;
    ASSERT_TRUE(read.load(dir.file("a.mls")));
    EXPECT_EQ(original, read);
    EXPECT_EQ(-3, read.getLine(1).getEntry(2).getLength());
    EXPECT_TRUE(read.getLine(2).getEntry(0).getBool());
    EXPECT_EQ(nullptr, read.getLine(0).getCachedHandler());
    ASSERT_TRUE(read.save(dir.file("b.mls")));
    EXPECT_EQ(readBytes(dir.file("a.mls")), readBytes(dir.file("b.mls")));

    // Text kinds carry exactly their bytes, value kinds only their value.
    const cScript one = makeScript({makeLine("L", {textEntry(kEntryText, ""), valueEntry(kEntryBool, 1),
                                                   valueEntry(kEntryMapPositionX, 7)})});
    ASSERT_TRUE(one.save(dir.file("c.mls")));
    EXPECT_EQ(str("BASIC DATA VERSION 1") + le32(1) + str("L") + le32(3) + le32(1) + le32(0) + le32(2) + le32(1) +
                  le32(12) + le32(7) + str("SCRIPT DATA END"),
              readBytes(dir.file("c.mls")));

    const cScript empty;
    ASSERT_TRUE(empty.save(dir.file("d.mls")));
    EXPECT_EQ(str("BASIC DATA VERSION 1") + le32(0) + str("SCRIPT DATA END"), readBytes(dir.file("d.mls")));
    cScript loaded = sampleScript();
    ASSERT_TRUE(loaded.load(dir.file("d.mls")));
    EXPECT_EQ(0, loaded.getLineCount());
}

TEST(ScriptFile, ReadsHandMadeFiles)
{
    TempFolder dir;
    // The format's example, then the same after a marker the reader does not know.
    for (const std::string& prefix : {std::string(), str("SOME OTHER SECTION")}) {
        writeBytes(dir.file("hand.mls"), prefix + commentFile());
        cScript s;
        ASSERT_TRUE(s.load(dir.file("hand.mls")));
        ASSERT_EQ(1, s.getLineCount());
        EXPECT_EQ("Comment", s.getLine(0).getCommand());
        ASSERT_EQ(1, s.getLine(0).getEntryCount());
        EXPECT_EQ(kEntryText, s.getLine(0).getEntry(0).getType());
        EXPECT_EQ("Hi", s.getLine(0).getEntry(0).getText());
    }

    // A second lines section with lines replaces the first; an empty one does not.
    const std::string second = str("BASIC DATA VERSION 1") + le32(2) + str("A") + le32(0) + str("B") + le32(0);
    const std::string none = str("BASIC DATA VERSION 1") + le32(0);
    std::string file = commentFile();
    file.insert(file.size() - str("SCRIPT DATA END").size(), second + none);
    writeBytes(dir.file("two.mls"), file);
    cScript s;
    ASSERT_TRUE(s.load(dir.file("two.mls")));
    ASSERT_EQ(2, s.getLineCount());
    EXPECT_EQ("B", s.getLine(1).getCommand());

    // The path is found whatever the case of its letters.
    ASSERT_TRUE(s.load(dir.path + "/HAND.MLS"));
    EXPECT_EQ("Comment", s.getLine(0).getCommand());
}

TEST(ScriptFile, EveryCutOfAValidFileFailsAndKeepsTheScript)
{
    TempFolder dir;
    ASSERT_TRUE(sampleScript().save(dir.file("whole.mls")));
    const std::string whole = readBytes(dir.file("whole.mls"));
    const cScript before = makeScript({makeLine("Kept", {textEntry(kEntryText, "x")})});
    for (size_t size = 0; size < whole.size(); ++size) {
        writeBytes(dir.file("cut.mls"), whole.substr(0, size));
        cScript s = before;
        EXPECT_FALSE(s.load(dir.file("cut.mls"))) << "cut at " << size;
        EXPECT_EQ(before, s) << "cut at " << size;
    }
}

TEST(ScriptFile, CorruptCountsAndLengthsFailAndKeepTheScript)
{
    TempFolder dir;
    const std::string marker = str("BASIC DATA VERSION 1");
    const std::string end = str("SCRIPT DATA END");
    const std::string line = str("Comment") + le32(1);
    const std::string cases[] = {
        marker + le32(-1) + end,                                            // negative line count
        marker + le32(2000000000) + end,                                    // line count beyond the file
        marker + le32(1) + str("C") + le32(-2) + end,                       // negative entry count
        marker + le32(1) + str("C") + le32(100000000) + end,                // entry count beyond the file
        marker + le32(1) + line + le32(1) + le32(-5) + end,                 // negative text length
        marker + le32(1) + line + le32(1) + le32(1000000) + "Hi" + end,     // text longer than the file
        le32(-20) + "BASIC DATA VERSION 1",                                 // negative marker length
        le32(1 << 30) + "BASIC",                                            // marker beyond the file
        marker + le32(0),                                                   // no end marker
    };
    for (const std::string& bytes : cases) {
        writeBytes(dir.file("bad.mls"), bytes);
        cScript s = sampleScript();
        EXPECT_FALSE(s.load(dir.file("bad.mls")));
        EXPECT_EQ(sampleScript(), s);
    }
    cScript s = sampleScript();
    EXPECT_FALSE(s.load(dir.file("missing.mls")));
    EXPECT_EQ(sampleScript(), s);
}

TEST(ScriptFile, SavingReportsAFileThatCannotBeWritten)
{
    TempFolder dir;
    EXPECT_FALSE(sampleScript().save(dir.file("no such folder/a.mls")));
    // An existing file stays whole when its replacement cannot be written.
    ASSERT_TRUE(sampleScript().save(dir.file("kept.mls")));
    const std::string kept = readBytes(dir.file("kept.mls"));
    ASSERT_EQ(0, ::mkdir(dir.file("kept.mls.tmp").c_str(), 0700));
    EXPECT_FALSE(cScript().save(dir.file("kept.mls")));
    EXPECT_EQ(kept, readBytes(dir.file("kept.mls")));
}
