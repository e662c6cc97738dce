// The encounter level of creatures fought together, and the editor's
// monster-group operations: marking a group and highlighting map tokens.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rules/creature.h"
#include "rules/creature_list.h"
#include "rules/monster_groups.h"

namespace {

// Stands in for the map code's token highlight and for the editor.
std::map<const cCreatureToken*, bool>* g_highlights = nullptr;
cEditorMapWindows* g_tokenEditor = nullptr;

class RecordingEditor : public cEditorMapWindows
{
public:
    bool placeCreaturesAgain(const std::string& mapWindowName) override
    {
        placed.push_back(mapWindowName);
        return mapWindowName != "Missing";
    }
    std::vector<std::string> placed;
};

class MonsterGroupsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_highlights = &highlights;
        monsterGroupHooks().setTokenHighlighted = [](cCreatureToken* token, bool on) { (*g_highlights)[token] = on; };
        monsterGroupHooks().editorOfToken = [](cCreatureToken*) { return g_tokenEditor; };
    }
    void TearDown() override
    {
        monsterGroupHooks() = cMonsterGroupHooks();
        g_highlights = nullptr;
        g_tokenEditor = nullptr;
    }

    // Token addresses are only compared, never followed.
    cCreatureToken* token(int i) { return reinterpret_cast<cCreatureToken*>(&tokenSlots[i]); }

    void add(const std::string& tag, const std::string& group, const std::string& leader, const std::string& map,
             int mark, int tokenIndex)
    {
        cCreature c;
        c.setTag(tag);
        c.setGroupName(group);
        c.setLeaderTag(leader);
        c.setMapName(map);
        c.setShownInEditor(mark);
        if (tokenIndex >= 0) c.setMapToken(token(tokenIndex));
        list.creatures().push_back(c);
    }

    std::vector<int> marks() const
    {
        std::vector<int> result;
        for (const cCreature& c : list.creatures()) result.push_back(c.getShownInEditor());
        return result;
    }

    cCreatureList list;
    std::map<const cCreatureToken*, bool> highlights;
    int tokenSlots[8] = {};
};

float levelOf(const std::vector<float>& ratings)
{
    std::vector<cCreature> creatures(ratings.size());
    std::vector<const cCreature*> pointers;
    std::size_t i = 0;
    for (float rating : ratings) {
        creatures[i].setChallengeRating(rating);
        pointers.push_back(&creatures[i++]);
    }
    return cCreatureList::encounterLevel(pointers);
}

} // namespace

TEST(EncounterLevelTest, LevelsCombineFromTheLowestRatingUp)
{
    struct Case { std::vector<float> ratings; float level; };
    const Case cases[] = {
        {{3.0f}, encounterChallengeRating(3.0f, 1.0f)},
        {{4.0f, 4.0f}, encounterChallengeRating(4.0f, 2.0f)},  // one run of equal ratings
        {{0.5f, 0.5f, 0.5f}, encounterChallengeRating(0.5f, 3.0f)},
        {{4.0f, 3.0f}, 5.5f},
        {{1.0f, 5.0f}, 6.0f},  // the lower is below 2: added
        {{1.0f, 6.0f}, 6.0f},  // five apart: nothing added
        {{4.0f, 10.0f}, 10.0f},
        {{5.0f, 7.0f}, 8.0f},
        {{5.0f, 8.0f}, 8.66f},
        {{4.0f, 8.0f}, 8.33f},
        {{5.0f, 2.0f, 3.0f}, 6.5f},  // 2 and 3 give 4.5, with 5 then 6.5
        {{}, 0.0f},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (float r : c.ratings) shown += std::to_string(r) + " ";
        EXPECT_FLOAT_EQ(c.level, levelOf(c.ratings)) << shown;
    }
    // Two creatures of the same rating count as one group of two.
    EXPECT_FLOAT_EQ(levelOf({4.0f, 4.0f, 6.0f}), encounterChallengeRating(6.0f, 1.0f) + 2.0f);
}

TEST_F(MonsterGroupsTest, ToggleFlipsTheLeadersMarkForEveryFollower)
{
    add("Orc1", "Orcs", "Orc1", "Caves.map", 1, -1);
    add("Orc2", "Orcs", "Orc1", "Keep.map", 0, -1);   // a differing mark ends up equal
    add("Orc3", "Orcs", "Boss", "Caves.map", 1, -1);  // same group, another leader
    add("Boss", "Guards", "Boss", "Caves.map", 1, -1);
    add("Orc4", "Scouts", "Orc1", "Caves.map", 1, -1);  // follows the leader from another group

    RecordingEditor editor;
    std::uint8_t mark = 9;
    list.toggleGroupMark("Orcs", &mark, &editor);
    EXPECT_EQ(0, mark);
    EXPECT_EQ((std::vector<int>{0, 0, 1, 1, 0}), marks());
    EXPECT_EQ((std::vector<std::string>{"Caves", "Keep"}), editor.placed);

    list.toggleGroupMark("Orcs", nullptr, &editor);
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 1}), marks());
    list.toggleGroupMark("Orcs", nullptr, &editor);
    list.toggleGroupMark("Orcs", nullptr, &editor);
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 1}), marks());
}

TEST_F(MonsterGroupsTest, ToggleWithoutALeaderChangesNothing)
{
    add("", "Ghosts", "", "Crypt.map", 1, 0);  // its own leader, but no tag
    add("Wolf", "Wolves", "Alpha", "Woods.map", 1, -1);
    RecordingEditor editor;
    g_tokenEditor = &editor;
    for (const char* group : {"Ghosts", "Wolves", "Nobody"}) {
        std::uint8_t mark = 9;
        list.toggleGroupMark(group, &mark, &editor);
        EXPECT_EQ(9, mark) << group;
    }
    EXPECT_EQ((std::vector<int>{1, 1}), marks());
    EXPECT_TRUE(editor.placed.empty());
}

TEST_F(MonsterGroupsTest, ToggleReachesTheEditorThroughTheLeadersToken)
{
    add("Rat1", "Rats", "Rat1", "Sewer.map", 0, 0);
    add("Rat2", "Rats", "Rat1", "x", 0, -1);  // too short a name: no window
    RecordingEditor editor;
    g_tokenEditor = &editor;
    list.toggleGroupMark("Rats", nullptr, nullptr);
    EXPECT_EQ((std::vector<std::string>{"Sewer"}), editor.placed);
    EXPECT_EQ((std::vector<int>{1, 1}), marks());

    // Without a token and without an editor the marks change all the same.
    list.creatures()[0].setMapToken(nullptr);
    list.toggleGroupMark("Rats", nullptr, nullptr);
    EXPECT_EQ((std::vector<int>{0, 0}), marks());
    EXPECT_EQ(1u, editor.placed.size());
}

TEST_F(MonsterGroupsTest, HighlightOneCreature)
{
    add("A", "", "", "Caves.map", 1, 0);
    add("B", "", "", "Caves.map", 1, -1);
    add("C", "", "", "Keep.map", 1, 1);
    list.highlightCreatureToken(2);
    EXPECT_FALSE(highlights.at(token(0)));
    EXPECT_TRUE(highlights.at(token(1)));
    EXPECT_EQ(2u, highlights.size());
    for (int outside : {-1, 3}) {
        list.highlightCreatureToken(outside);
        EXPECT_FALSE(highlights.at(token(0)));
        EXPECT_FALSE(highlights.at(token(1)));
    }
}

TEST_F(MonsterGroupsTest, HighlightAGroupOnItsLeadersMap)
{
    add("Orc1", "Orcs", "Orc1", "Caves.map", 1, 0);
    add("Orc2", "Orcs", "Orc1", "Caves.map", 1, 1);
    add("Bat", "Bats", "Bat", "Caves.map", 1, 2);
    add("Orc3", "Orcs", "Orc1", "Keep.map", 1, 3);   // a member on another map
    add("Imp", "Imps", "Imp", "Keep.map", 1, 4);
    highlights[token(3)] = false;
    highlights[token(4)] = true;

    list.highlightGroupTokens("Orcs");
    EXPECT_TRUE(highlights.at(token(0)));
    EXPECT_TRUE(highlights.at(token(1)));
    EXPECT_FALSE(highlights.at(token(2)));
    EXPECT_FALSE(highlights.at(token(3)));  // left alone
    EXPECT_TRUE(highlights.at(token(4)));

    const auto before = highlights;
    list.highlightGroupTokens("Nobody");
    EXPECT_EQ(before, highlights);
}
