// Lines that belong together: block partners, answers and their blocks,
// labels, uses of a command, and writing the answer blocks of a dialogue.
#include <gtest/gtest.h>

#include "script/script_blocks.h"
#include "script_fixtures.h"

using namespace namespace_ScriptEditor;
using scripttest::makeScript;
using scripttest::textLine;

namespace {

std::vector<std::string> commandsAndAnswers(const cScript& s)
{
    std::vector<std::string> out;
    for (const cScriptLine& line : s.getLines())
        out.push_back(line.getCommand() + (line.getEntryCount() ? " " + line.getEntry(0).getText() : std::string()));
    return out;
}

}  // namespace

TEST(ScriptBlocks, PartnersOfConditionalLines)
{
    const cScript s = makeScript({textLine("If variable"), textLine("If quest has status"), textLine("End if"),
                                  textLine("Else"), textLine("End if")});
    EXPECT_EQ(3, findPartnerLine(s, 0));
    EXPECT_EQ(2, findPartnerLine(s, 1));
    EXPECT_EQ(4, findNextRelatedLine(s, 3));
    EXPECT_EQ(3, findPreviousRelatedLine(s, 4));
    EXPECT_EQ(0, findPreviousRelatedLine(s, 3));
    EXPECT_EQ(1, findPartnerLine(s, 2));
    EXPECT_EQ(-1, findNextRelatedLine(s, 4));
    EXPECT_EQ(-1, findPartnerLine(s, 5));

    const cScript unbalanced = makeScript({textLine("End if"), textLine("If variable"), textLine("Comment")});
    EXPECT_EQ(-1, findBackwardPartner(unbalanced, 0));
    EXPECT_EQ(-1, findForwardPartner(unbalanced, 1));
}

TEST(ScriptBlocks, AnswersLabelsAndUsesOfACommand)
{
    const cScript s = makeScript({textLine("Create label", {"Top"}), textLine("Add dialog answer", {"Yes"}),
                                  textLine("Add dialog answer", {"No"}), textLine("Display dialog"),
                                  textLine("If selected answer", {"No"}), textLine("Goto label", {"Top"}),
                                  textLine("End if"), textLine("If selected answer", {"Yes"}), textLine("End if"),
                                  textLine("Goto label", {""}), textLine("Goto label", {"Elsewhere"})});
    EXPECT_EQ(7, findPartnerLine(s, 1));
    EXPECT_EQ(4, findNextRelatedLine(s, 2));
    EXPECT_EQ(1, findPreviousRelatedLine(s, 7));
    EXPECT_EQ(0, findPartnerLine(s, 5));
    EXPECT_EQ(-1, findPartnerLine(s, 9));
    EXPECT_EQ(-1, findPartnerLine(s, 10));
    EXPECT_EQ(-1, findNextRelatedLine(s, 5));  // "]" does not follow labels

    // Nothing selected: rows after 0 only, no wrap; a selection wraps.
    const cScript uses = makeScript({textLine("End if"), textLine("A"), textLine("End if"), textLine("A"),
                                     textLine("A"), textLine("A"), textLine("End if")});
    EXPECT_EQ(2, findNextUseOfCommand(uses, "End if", 0));
    EXPECT_EQ(6, findNextUseOfCommand(uses, "End if", 4));
    EXPECT_EQ(0, findNextUseOfCommand(uses, "End if", 6));
    EXPECT_EQ(-1, findNextUseOfCommand(makeScript({textLine("End if")}), "End if", 0));
}

TEST(ScriptBlocks, AnswerBlocksFollowTheSelectionAndTheDialogue)
{
    cScript s = makeScript({textLine("Add dialog answer", {"Yes"}), textLine("Add dialog answer", {"No"}),
                            textLine("Display dialog")});
    EXPECT_EQ(3, insertAnswerBlocks(s, {0, 1}));
    EXPECT_EQ((std::vector<std::string>{"Add dialog answer Yes", "Add dialog answer No", "Display dialog",
                                        "If selected answer Yes", "End if", "If selected answer No", "End if"}),
              commandsAndAnswers(s));
    EXPECT_EQ(kEntryAnswerName, s.getLine(3).getEntry(0).getType());

    cScript t = makeScript({textLine("Comment", {"x"}), textLine("Add dialog answer", {"Go"}), textLine("Comment", {"y"})});
    EXPECT_EQ(2, insertAnswerBlocks(t, {1, 0}));
    EXPECT_EQ((std::vector<std::string>{"Comment x", "Add dialog answer Go", "If selected answer Go", "End if",
                                        "Comment y"}),
              commandsAndAnswers(t));

    cScript none = makeScript({textLine("Comment", {"x"}), textLine("Comment", {"y"})});
    EXPECT_EQ(1, insertAnswerBlocks(none, {0}));
    EXPECT_EQ(2, none.getLineCount());
}
