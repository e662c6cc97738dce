// How a line is shown: entries between marks, cut, filtered, linked, and
// indented and coloured by the depth of its block.
#include <gtest/gtest.h>

#include "base/flagged_int.h"
#include "script/script_line_text.h"
#include "script_fixtures.h"

using namespace namespace_ScriptEditor;
using scripttest::command;
using scripttest::makeLine;
using scripttest::makeScript;
using scripttest::textEntry;
using scripttest::textLine;
using scripttest::valueEntry;

namespace {

const cCommandCatalogue& catalogue()
{
    static const cCommandCatalogue c = {
        command("Comment", "// ~", {kEntryText}),
        command("Say", "Say ~ to ~", {kEntryText, kEntryCharacterName}),
        command("Place", "Place at ~, ~ (~) ~", {kEntryMapPositionX, kEntryMapPositionY, kEntryBool, kEntryChoice}),
        command("Odd", "Odd ~|~", {kEntryUnnamed, kEntryText}),
        command("If variable", "If ~", {kEntryVariableName}),
        command("Set variable", "Set ~", {kEntryVariableName}),
        command("Else", "Else"),
        command("End if", "End if"),
    };
    return c;
}

std::string format(const cScriptLine& line, const cScript* script = nullptr, const cFlaggedInt* selection = nullptr,
                   bool shorten = false, bool mark = false, bool nest = false, cLineColour* colour = nullptr)
{
    std::string out;
    EXPECT_TRUE(formatLineText(catalogue(), out, line, script, selection, colour, shorten, mark, nest));
    return out;
}

}  // namespace

TEST(ScriptLineText, EntriesBetweenMarksByKindAndMode)
{
    const cScriptLine place = makeLine("Place", {valueEntry(kEntryMapPositionX, 5), valueEntry(kEntryMapPositionY, -2),
                                                 valueEntry(kEntryBool, 1), textEntry(kEntryChoice, "A|\xA3@")});
    EXPECT_EQ("Place at (*5*), (*-2*) ((*True*)) (*A|\xA3@*)", format(place));
    EXPECT_EQ("Place at \xA3(*5*)|dark red\xA3, \xA3(*-2*)|dark red\xA3 (\xA3(*True*)|dark red\xA3) "
              "\xA3(*A|\xA3@*)|dark red\xA3",
              format(place, nullptr, nullptr, false, true));

    const cScriptLine say = makeLine("Say", {textEntry(kEntryText, "Hi"), textEntry(kEntryCharacterName, "Tom")});
    const cFlaggedInt editing(true, 1), notSet(false, 1);
    EXPECT_EQ("Say @(*Hi*)|00@ to \xA3(*Tom*)\xA3", format(say, nullptr, &editing));
    EXPECT_EQ("Say (*Hi*) to (*Tom*)", format(say, nullptr, &notSet));

    // Kind 0 shows nothing, not even the marks; a "~" past the line's entries stays.
    EXPECT_EQ("Odd |~", format(makeLine("Odd", {textEntry(kEntryText, "x")})));
    EXPECT_EQ("Else", format(textLine("Else")));

    std::string out = "kept";
    EXPECT_FALSE(formatLineText(catalogue(), out, textLine("Absent"), nullptr, nullptr, nullptr, false, false, false));
    EXPECT_EQ("kept", out);
}

TEST(ScriptLineText, TextsAreCutForRowsAndCannotBreakTheMarkup)
{
    const std::string hundred(100, 'c');
    EXPECT_EQ("// (*" + hundred.substr(0, 64) + "*)", format(textLine("Comment", {hundred.c_str()}), nullptr, nullptr, true));
    EXPECT_EQ("// (*" + hundred + "*)", format(textLine("Comment", {hundred.c_str()})));
    EXPECT_EQ("Say (*" + hundred.substr(0, 16) + "*) to (**)",
              format(makeLine("Say", {textEntry(kEntryText, hundred), textEntry(kEntryCharacterName, "")}), nullptr,
                     nullptr, true));
    EXPECT_EQ("// (*a b c*)", format(textLine("Comment", {"a|b\xA3@ c\n"})));
}

TEST(ScriptLineText, DepthIndentsAndColoursTheLines)
{
    const cScript s = makeScript({textLine("End if"), textLine("If variable", {"a"}), textLine("Set variable", {"a"}),
                                  textLine("Else"), textLine("Set variable", {"a"}), textLine("End if")});
    const int32_t depths[] = {0, 0, 1, 0, 1, 0};
    for (int32_t i = 0; i < s.getLineCount(); ++i)
        EXPECT_EQ(depths[i], lineNestingDepth(s, &s.getLine(i))) << i;

    cLineColour colour;
    EXPECT_EQ("       Set (*a*)", format(s.getLine(2), &s, nullptr, false, false, true, &colour));
    EXPECT_EQ((cLineColour{200, 10, 0, 255}), colour);
    format(s.getLine(1), &s, nullptr, false, false, true, &colour);
    EXPECT_EQ((cLineColour{170, 0, 0, 255}), colour);
    format(s.getLine(3), &s, nullptr, false, false, true, &colour);
    EXPECT_EQ((cLineColour{170, 0, 0, 255}), colour);
    format(s.getLine(2), &s, nullptr, false, false, false, &colour);
    EXPECT_EQ((cLineColour{0, 0, 0, 255}), colour);
    EXPECT_EQ("Set (*a*)", format(s.getLine(2), &s));

    EXPECT_EQ("x", indentLineText("x", 0));
    EXPECT_EQ(std::string(14, ' ') + "x", indentLineText("x", 2));
    // Colours repeat every six levels.
    EXPECT_EQ(lineColour(textLine("Set variable"), 1), lineColour(textLine("Set variable"), 7));
}
