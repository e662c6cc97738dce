// The combat log: folding of repeated line breaks, trimming of an overlong
// log with the repair of a cut markup span, and the store of breakdowns with
// its compaction and the renumbering of the links in the text.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_state.h"

namespace {

std::string logAfter(std::initializer_list<const char*> messages, const char* start = "")
{
    cBattleState battle;
    battle.setCombatLogText(start);
    for (const char* m : messages)
        battle.formatCombatMessage("%s", m);
    return battle.getCombatLogText();
}

cModifierList breakdownNamed(const std::string& name)
{
    cModifierList list;
    list.name = name;
    return list;
}

}  // namespace

TEST(CombatLog, RepeatedLineBreaksFold)
{
    const struct {
        std::initializer_list<const char*> messages;
        const char* log;
    } cases[] = {
        {{"Hit.", "\n\n", "\n\n", "\n\n"}, "Hit.\n\n"},
        {{"Hit.", "\n\n", "\n"}, "Hit.\n\n"},
        {{"Hit.", "\n", "\n\n"}, "Hit.\n"},  // folded to "\n", then a second lone break is dropped
        {{"Hit.", "\n", "\n"}, "Hit.\n"},
        {{"Hit.\n", "\n\n"}, "Hit.\n\n"},     // a message ending in "\n": one more "\n"
        {{"Hit.", "\n\n", "Miss.", "\n\n"}, "Hit.\n\nMiss.\n\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logAfter(c.messages), c.log);
}

TEST(CombatLog, FormattingCountsAndMarksTheLogChanged)
{
    cBattleState battle;
    EXPECT_EQ(battle.formatCombatMessage("%s hits for @%i|%.2i@. ", "Orc", 14, 7), 22);
    EXPECT_EQ(battle.getCombatLogText(), "Orc hits for @14|07@. ");
    EXPECT_TRUE(battle.isLogDirty());
    battle.setLogDirty(false);
    battle.setCombatLogText("x\n\n");
    EXPECT_EQ(battle.formatCombatMessage("\n"), 0);  // dropped, yet the log counts as changed
    EXPECT_TRUE(battle.isLogDirty());
}

TEST(CombatLog, AnOverlongLogLosesItsFrontAndACutSpanIsBlanked)
{
    const std::string filler(2990, 'x');
    const struct {
        std::string front;  // the text that follows the cut
        std::string expected;
    } cases[] = {
        // The end of a highlight whose opening was cut: the word and its mark become blanks.
        {"word\xA3 rest", "      rest"},
        {"long@: rest", "     : rest"},
        // A span that opens at the front is sound.
        {" @SPAN@ rest", " @SPAN@ rest"},
        {"plain text with no marks", "plain text with no marks"},
    };
    for (const auto& c : cases) {
        cBattleState battle;
        std::string log = std::string(3000, 'a') + c.front;
        log += std::string(9990 - log.size(), 'y');
        battle.setCombatLogText(log);
        battle.formatCombatMessage("%s", std::string(20, 'z').c_str());
        const std::string& text = battle.getCombatLogText();
        EXPECT_EQ(text.size(), 9990u - 3000u + 20u);
        EXPECT_EQ(text.substr(0, c.expected.size()), c.expected) << c.front;
    }
    // Within the limit nothing is cut.
    cBattleState battle;
    battle.setCombatLogText(std::string(9980, 'a'));
    battle.formatCombatMessage("%s", std::string(20, 'b').c_str());
    EXPECT_EQ(battle.getCombatLogText().size(), 10000u);
}

TEST(CombatLog, BreakdownsAreStoredUnderTheLinkIdAndCompacted)
{
    cBattleState battle;
    // Without a prepared store nothing is stored and the id does not move.
    battle.storeLogBreakdown(breakdownNamed("lost"));
    EXPECT_EQ(battle.getLogLinkId(), 0u);

    battle.prepareLogBreakdownStore();
    ASSERT_EQ(battle.getLogBreakdownStore()->size(), 99u);
    std::string log;
    for (int i = 0; i < 98; ++i) {
        char link[32];
        std::snprintf(link, sizeof link, "@%i|%.2i@ ", 100 + i, static_cast<int>(battle.getLogLinkId()));
        log += link;
        battle.setCombatLogText(log);
        battle.storeLogBreakdown(breakdownNamed("b" + std::to_string(i)));
    }
    EXPECT_EQ(battle.getLogLinkId(), 98u);
    EXPECT_EQ(battle.getLogBreakdown(40).name, "b40");
    EXPECT_TRUE(battle.isBreakdownsRenumbered());  // set by every store
    battle.setBreakdownsRenumbered(false);

    // The 99th store: the id never reaches the dead-link number 99.
    battle.setCombatLogText(log + "@198|98@ ");
    battle.storeLogBreakdown(breakdownNamed("b98"));
    EXPECT_EQ(battle.getLogLinkId(), 70u);
    EXPECT_TRUE(battle.isBreakdownsRenumbered());
    EXPECT_EQ(battle.getLogBreakdown(0).name, "b29");
    EXPECT_EQ(battle.getLogBreakdown(69).name, "b98");
    const std::string& text = battle.getCombatLogText();
    EXPECT_NE(text.find("\xA3" "105|99\xA3"), std::string::npos);  // dropped: plain highlighted text
    EXPECT_NE(text.find("@140|11@"), std::string::npos);          // kept: renumbered
    EXPECT_NE(text.find("@198|69@"), std::string::npos);
    EXPECT_EQ(text.find("@105|"), std::string::npos);
}

TEST(CombatLog, RenumberingStopsAtADeadLinkAndSkipsShortLogs)
{
    cBattleState battle;
    battle.prepareLogBreakdownStore();
    battle.setLogLinkId(98);
    battle.setCombatLogText("@1|40@ @2|99@ \xA3" "3|99\xA3 @4|40@");
    battle.storeLogBreakdown(cModifierList());
    // The scan from the end passes over a dropped link, renumbers the live
    // one and stops at a link numbered 99.
    EXPECT_EQ(battle.getCombatLogText(), "@1|40@ @2|99@ \xA3" "3|99\xA3 @4|11@");

    battle.setLogLinkId(98);
    battle.setCombatLogText("|4@");
    battle.storeLogBreakdown(cModifierList());
    EXPECT_EQ(battle.getCombatLogText(), "|4@");
}
