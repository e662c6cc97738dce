// The script record: entries by kind, lines as values, index operations
// that check their indices.
#include <gtest/gtest.h>

#include "script/script.h"
#include "script_fixtures.h"

using namespace namespace_ScriptEditor;
using scripttest::makeLine;
using scripttest::makeScript;
using scripttest::textEntry;
using scripttest::textLine;
using scripttest::valueEntry;

TEST(ScriptEntry, TextKindsHoldBytesAndValueKindsHoldNumbers)
{
    for (int32_t kind = 0; kind <= 30; ++kind) {
        const bool value = kind == 2 || (kind >= 12 && kind <= 15);
        const bool text = kind >= 1 && kind <= 28 && !value;
        EXPECT_EQ(text, cScriptEntry::isTextKind(kind)) << kind;
        EXPECT_EQ(value, cScriptEntry::isValueKind(kind)) << kind;
    }

    cScriptEntry t = textEntry(kEntryFloat, "1.5");
    EXPECT_EQ(3, t.getLength());
    cScriptEntry copy = t;
    EXPECT_EQ(kEntryFloat, copy.getType());
    EXPECT_EQ("1.5", copy.getText());

    cScriptEntry flag;
    flag.setType(kEntryBool);
    flag.setBool(true);
    EXPECT_TRUE(cScriptEntry(flag).getBool());
    flag.setLength(0x100);  // only the low byte is the flag
    EXPECT_FALSE(flag.getBool());
    EXPECT_EQ(7, cScriptEntry(valueEntry(kEntryMapPositionX, 7)).getLength());

    cScriptEntry f;
    f.setType(kEntryMapPositionY);
    f.setFloatField(2.5f);
    EXPECT_FLOAT_EQ(2.5f, f.getFloatField());

    cScriptEntry empty = textEntry(kEntryText, "something");
    empty.setText("");
    EXPECT_EQ(0, empty.getLength());
    EXPECT_EQ("", empty.getText());
}

TEST(ScriptEntry, IntegersFromAndToText)
{
    const std::pair<const char*, int32_t> cases[] = {{"12abc", 12}, {"abc", 0}, {"  -7", -7}, {"", 0}, {"3.9", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(c.second, textEntry(kEntryInt, c.first).getInt()) << c.first;

    cScriptEntry e = textEntry(kEntryInt, "");
    e.setInt(-5);
    EXPECT_EQ("-5", e.getText());
    EXPECT_EQ(2, e.getLength());
}

TEST(ScriptEntry, OverwriteTextNeverWritesPastTheEntrysBytes)
{
    cScriptEntry e;
    e.setType(kEntryText);
    e.setLength(4);  // the caller sizes the bytes first
    e.overwriteText("Hello world");
    EXPECT_EQ(std::string("Hell"), e.getText());
    EXPECT_EQ(4, e.getLength());

    e.overwriteText("Hi");
    EXPECT_EQ(std::string("Hi\0\0", 4), e.getText());

    cScriptEntry none;
    none.setType(kEntryText);
    none.overwriteText("anything");
    EXPECT_EQ("", none.getText());
}

TEST(ScriptLine, CopiesNeverShareEntriesAndIndicesAreChecked)
{
    const cScriptLine source = makeLine("Set variable", {textEntry(kEntryVariableName, "Gold"), textEntry(kEntryText, "5")});
    cScript other;
    other.appendLine(source);
    other.lineAt(0)->entryAt(0)->setText("Silver");
    EXPECT_EQ("Gold", source.getEntry(0).getText());

    cScriptLine line = source;
    EXPECT_EQ(nullptr, line.entryAt(2));
    EXPECT_EQ(nullptr, line.entryAt(-1));
    EXPECT_EQ("", line.getEntry(2).getText());
    line.setEntryCount(3);
    EXPECT_EQ(0, line.getEntry(2).getType());
    line.setEntryCount(-4);
    EXPECT_EQ(0, line.getEntryCount());

    EXPECT_FALSE(textLine("If ").isIf());
    EXPECT_TRUE(textLine("If variable").isIf());
    EXPECT_FALSE(textLine("End if").isIf());
}

TEST(Script, IndexOperationsCheckTheirIndices)
{
    cScript s = makeScript({textLine("A"), textLine("B"), textLine("C")});
    EXPECT_EQ("C", s.getLine(2).getCommand());
    EXPECT_EQ("", s.getLine(3).getCommand());
    EXPECT_EQ(nullptr, s.lineAt(3));

    EXPECT_FALSE(s.deleteLine(3));
    EXPECT_FALSE(s.deleteLine(-1));
    EXPECT_FALSE(s.swapLines(0, 3));
    EXPECT_FALSE(s.insertLine(textLine("X"), 4));
    EXPECT_EQ(3, s.getLineCount());

    EXPECT_TRUE(s.insertLine(textLine("D"), 3));  // the count appends
    EXPECT_TRUE(s.swapLines(0, 3));
    EXPECT_EQ("D", s.getLine(0).getCommand());
    EXPECT_EQ("A", s.getLine(3).getCommand());
    EXPECT_TRUE(s.deleteLine(0));
    EXPECT_EQ("B", s.getLine(0).getCommand());

    // Removal by identity: an equal line of another script is not one of ours.
    cScript other = makeScript({textLine("B")});
    EXPECT_FALSE(s.removeLine(other.lineAt(0)));
    EXPECT_EQ(3, s.getLineCount());
    EXPECT_TRUE(s.removeLine(s.lineAt(1)));
    EXPECT_EQ("B", s.getLine(0).getCommand());
    EXPECT_EQ("A", s.getLine(1).getCommand());

    s.appendLines({});
    EXPECT_EQ(2, s.getLineCount());
    s.clear();
    EXPECT_EQ(0, s.getLineCount());
}
