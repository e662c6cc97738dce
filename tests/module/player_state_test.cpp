// The party state: its reset, the in-game clock, the party's level and
// Charisma, the map memory of the map the party is on, and the party's
// members, companions and leader.
#include <gtest/gtest.h>

#include <vector>

#include "module/player_state.h"
#include "rules/creature.h"
#include "rules/creature_condition_flags.h"
#include "rules/creature_list.h"
#include "rules/item.h"
#include "rules/spell_list.h"
#include "rules/trade_prices.h"

namespace {

void setProperty(cCreature& c, const std::string& key, const std::string& value)
{
    c.properties().push_back(cNamedValue{key, value});
}

// Out of play: the flag and its "Condition" effect.
void makeDead(cCreature& c)
{
    creatureFlagSetterTable().at("Dead")(c, 1);
    cMagicEffect dead;
    dead.type = "Condition";
    dead.name = "Dead";
    c.effects().push_back(dead);
}

TEST(PlayerState, AverageCharismaOfTheMembersInActionSetsTheTradePrices)
{
    std::vector<cCreature> members(4);
    const int scores[] = {10, 18, 15, 3};
    for (std::size_t i = 0; i < members.size(); ++i)
        members[i].charisma().current = static_cast<std::int8_t>(scores[i]);
    makeDead(members[3]);
    cItem ruby;
    ruby.setName("Ruby");
    ruby.setKind("Precious stone");
    ruby.setPrice(100);
    const cSpellList spells;

    cPlayerState party;
    EXPECT_EQ(0, party.getAverageCharisma());
    const struct { std::vector<int> members; int average, buy, sell; } cases[] = {
        {{0}, 10, 110, 90},
        {{1, 3}, 18, 88, 108},
        {{0, 1, 2, 3}, 14, 99, 99},
        {{3}, 0, 137, 68},
        {{}, 0, 137, 68},
    };
    for (const auto& c : cases)
    {
        party.getPartyVector().clear();
        for (int i : c.members) party.getPartyVector().push_back(&members[static_cast<std::size_t>(i)]);
        party.updateAverageCharisma();
        EXPECT_EQ(c.average, party.getAverageCharisma());
        const int modifier = partyCharismaModifier(party.getAverageCharisma());
        EXPECT_EQ(c.buy, buyPrice(&ruby, nullptr, "Ruby", 1, modifier, spells)) << c.average;
        EXPECT_EQ(c.sell, sellPrice(&ruby, nullptr, 1, modifier, spells)) << c.average;
    }
    // Held while a creature list is being read.
    party.getPartyVector() = {&members[1]};
    party.setReadingCreatureList(true);
    party.updateAverageCharisma();
    EXPECT_EQ(0, party.getAverageCharisma());
}

TEST(PlayerState, PartyLevelIsTheRoundedMeanOfTheMembersInAction)
{
    std::vector<cCreature> members(4);
    const float dice[] = {3.9f, 4.0f, 6.0f, 20.0f};
    for (std::size_t i = 0; i < members.size(); ++i) members[i].hitDice().base = dice[i];
    makeDead(members[3]);
    cPlayerState party;
    party.updatePartyLevel(true);
    EXPECT_EQ(0, party.getPartyLevel());
    for (cCreature& m : members) party.getPartyVector().push_back(&m);
    party.updatePartyLevel(true);
    EXPECT_EQ(4, party.getPartyLevel());  // (3 + 4 + 6) / 3 = 4.33
    party.getPartyVector().pop_back();
    party.getPartyVector().pop_back();
    party.updatePartyLevel(true);
    EXPECT_EQ(4, party.getPartyLevel());  // 3.5 rounds up
}

TEST(PlayerState, ResetKeepsTheModuleTheMapAndTheVariables)
{
    cPlayerState state;
    cCreature leader;
    state.setModuleName("Tutorial");
    state.setMapName("Cave.map");
    state.getGameVariables().setValue("Door", "Open");
    state.setGold(300);
    state.setDays(4);
    state.setAvatarTag("hero");
    state.getPartyVector().push_back(&leader);
    state.setPartyLeader(&leader);
    state.getJournal().create("Find the key");
    state.enterMap("Cave.map", 4, 4);
    state.getPendingOrder().openDoor = true;
    state.getDifficulty().mainLevel.start(3);

    state.reset();
    EXPECT_EQ("Tutorial", state.getModuleName());
    EXPECT_EQ("Cave.map", state.getMapName());
    EXPECT_EQ("Open", state.getGameVariables().getValue("Door"));
    EXPECT_EQ(0, state.getGold());
    EXPECT_EQ(0, state.getDays());
    EXPECT_EQ("", state.getAvatarTag());
    EXPECT_EQ(0, state.getPartyCount());
    EXPECT_EQ(nullptr, state.getPartyLeader());
    EXPECT_EQ(0, state.getJournal().getCount());
    EXPECT_EQ(0, state.getMapMemory().getCount());
    EXPECT_EQ(nullptr, state.getCurrentMapMemory());
    EXPECT_FALSE(state.getPendingOrder().openDoor);
    EXPECT_TRUE(state.getDifficulty() == cGameDifficulty());
}

TEST(PlayerState, TheClockCarriesAndChecksDeadlinesOncePerHour)
{
    cPlayerState state;
    cCreature leader;
    cQuest& late = *state.getJournal().create("Late");
    late.hasDeadline = true;
    late.deadlineHour = 4 * 24;
    late.deadlineScript = "Failed.mls";
    cQuest& done = *state.getJournal().create("Done");
    done.hasDeadline = true;
    done.deadlineHour = 10;
    done.status = cQuest::kCompleted;
    done.deadlineScript = "Never.mls";

    state.setDays(3);
    state.setHours(23);
    state.setMinutes(59);
    state.setSeconds(45);
    // No leader, or a leader standing still: the clock does not move.
    EXPECT_TRUE(state.advanceTimeRound(true).empty());
    state.setPartyLeader(&leader);
    EXPECT_TRUE(state.advanceTimeRound(false).empty());
    EXPECT_EQ(45, state.getSeconds());

    const std::vector<std::string> scripts = state.advanceTimeRound(true);
    EXPECT_EQ(4, state.getDays());
    EXPECT_EQ(0, state.getHours());
    EXPECT_EQ(0, state.getMinutes());
    EXPECT_EQ(15, state.getSeconds());
    EXPECT_EQ(std::vector<std::string>{"Failed.mls"}, scripts);
    EXPECT_EQ(cQuest::kFailed, late.status);
    EXPECT_EQ(cQuest::kCompleted, done.status);

    state.setHours(10);
    state.setMinutes(20);
    state.setSeconds(50);
    late.status = cQuest::kOngoing;
    EXPECT_TRUE(state.advanceTimeWalking(true).empty());
    EXPECT_EQ(55, state.getSeconds());
    EXPECT_EQ(cQuest::kOngoing, late.status);  // no hour passed: nothing checked
}

TEST(PlayerState, EnteringAMapWhoseSizeChangedFitsItsMemory)
{
    cPlayerState state;
    EXPECT_FALSE(state.isSquareRemembered(0, 0));
    cMapMemoryEntry* cave = state.enterMap("Cave.map", 3, 2);
    cave->setCell(2, 1, 1);
    cave->setCell(0, 0, 2);  // only exactly 1 counts
    EXPECT_TRUE(state.isSquareRemembered(2, 1));
    EXPECT_FALSE(state.isSquareRemembered(0, 0));
    for (const auto& outside : {std::pair<int, int>{-1, 0}, {0, -1}, {3, 0}, {0, 2}})
        EXPECT_FALSE(state.isSquareRemembered(outside.first, outside.second));

    // Entering another map and coming back keeps the memory; a map edited
    // since to another size gets a memory of its size.
    state.enterMap("Town.map", 10, 10);
    EXPECT_FALSE(state.isSquareRemembered(2, 1));
    cave = state.enterMap("Cave.map", 2, 4);
    EXPECT_EQ(2, cave->width);
    EXPECT_EQ(4, cave->height);
    EXPECT_EQ(8u, cave->cells.size());
    EXPECT_EQ(2, cave->getCell(0, 0));
    EXPECT_FALSE(state.isSquareRemembered(2, 1));  // that column is gone
    EXPECT_FALSE(state.isSquareRemembered(1, 3));
    EXPECT_EQ(0, cave->getCell(5, 5));
    cave->setCell(5, 5, 1);  // outside: nothing
    EXPECT_EQ(8u, cave->cells.size());
}

class PartyMembersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const struct { const char* tag; const char* allegiance; const char* status; } rows[] = {
            {"A", "Party member", nullptr},
            {"foe", "Enemy", nullptr},
            {"B", "Party member", "Temporary Summon"},
            {"charmed", "Enemy", "None"},
            {"C", "Neutral", "Permanent Companion"},
            {"D", "Enemy", "Strange Status"},
        };
        for (const auto& r : rows) {
            cCreature c;
            c.setTag(r.tag);
            c.setOriginalAllegiance(r.allegiance);
            c.setAllegiance(r.allegiance);
            if (r.status) setProperty(c, "Companion status", r.status);
            list.relinkReferences(c, nullptr, true, nullptr, 0);
        }
        state.rebuildParty(list);
    }
    std::vector<std::string> partyTags() const
    {
        std::vector<std::string> tags;
        for (const cCreature* c : state.getPartyVector()) tags.push_back(c->getTag());
        return tags;
    }
    cCreature& creature(const char* tag) { return *list.findByTag(tag); }

    cCreatureList list;
    cPlayerState state;
};

TEST_F(PartyMembersTest, ThePartyIsItsMembersAndCompanions)
{
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "D"}), partyTags());
    EXPECT_TRUE(state.isPartyMember(&creature("A")));
    EXPECT_FALSE(state.isPartyMember(&creature("foe")));
    // A charmed member stays: it is the original allegiance that counts.
    creature("A").setAllegiance("Enemy");
    state.rebuildParty(list);
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "D"}), partyTags());
    // Only A would count, but it is charmed now; the summon never counts.
    EXPECT_EQ(0, state.countMembersForSizeLimit());
    creature("A").setAllegiance("Party member");
    EXPECT_EQ(1, state.countMembersForSizeLimit());
    creatureFlagSetterTable().at("Inactive")(creature("A"), 1);
    creatureFlagSetterTable().at("Away")(creature("C"), 1);
    EXPECT_EQ(3, state.countActiveMembers());
    EXPECT_EQ(2, state.countPresentMembers());
    EXPECT_EQ(0, state.countMembersForSizeLimit());
}

TEST_F(PartyMembersTest, TheLeaderIsFollowedByEveryMember)
{
    state.setPartyLeader(&creature("B"), true);
    EXPECT_EQ(&creature("B"), state.getPartyLeader());
    for (cCreature* member : state.getPartyVector()) EXPECT_EQ("B", member->getLeaderTag());
    EXPECT_EQ("", creature("foe").getLeaderTag());
    std::vector<std::string> followers;
    for (const cCreature* c : state.membersFollowing("B", true)) followers.push_back(c->getTag());
    EXPECT_EQ((std::vector<std::string>{"A", "C", "D"}), followers);
    EXPECT_EQ(4u, state.membersFollowing("B", false).size());

    state.setPartyLeader(nullptr, true);
    for (cCreature* member : state.getPartyVector()) EXPECT_EQ("", member->getLeaderTag());
    // Without propagation only the leader changes.
    state.setPartyLeader(&creature("A"));
    EXPECT_EQ("", creature("C").getLeaderTag());
}

TEST_F(PartyMembersTest, SteppingThroughThePresentMembersWraps)
{
    std::vector<cCreature*> three = {&creature("A"), &creature("B"), &creature("C")};
    EXPECT_EQ(&creature("A"), cPlayerState::nextPresentMember(three, &creature("C")));
    EXPECT_EQ(&creature("C"), cPlayerState::previousPresentMember(three, &creature("A")));
    EXPECT_EQ(&creature("B"), cPlayerState::nextPresentMember(three, &creature("foe")));
    EXPECT_EQ(&creature("C"), cPlayerState::previousPresentMember(three, &creature("foe")));
    creatureFlagSetterTable().at("Away")(creature("B"), 1);
    EXPECT_EQ(&creature("C"), cPlayerState::nextPresentMember(three, &creature("A")));
    for (cCreature* c : three) creatureFlagSetterTable().at("Inactive")(*c, 1);
    EXPECT_EQ(nullptr, cPlayerState::nextPresentMember(three, &creature("A")));
    EXPECT_EQ(nullptr, cPlayerState::previousPresentMember(three, &creature("A")));
}

TEST_F(PartyMembersTest, StoppingThePartyPutsEveryoneOnTheirSquare)
{
    creature("A").setGridPosition(3, 4, "Cave.map");
    creature("A").setPixelX(200);
    state.stopParty();
    EXPECT_EQ(3, creature("A").getSavedGridX());
    EXPECT_EQ(4, creature("A").getSavedGridY());
    EXPECT_EQ(192, creature("A").getPixelX());
    EXPECT_EQ(256, creature("A").getPixelY());
}

}  // namespace
