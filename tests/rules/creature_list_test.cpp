// Creature lists: positions, the tag index and unique tags, monster groups,
// and appends that keep outside pointers valid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_game_services.h"
#include "rules/creature.h"
#include "rules/creature_list.h"

namespace {

cCreature creatureTagged(const std::string& tag, const std::string& group = std::string(),
                         const std::string& leader = std::string())
{
    cCreature c;
    c.setTag(tag);
    c.setName(tag);
    c.setGroupName(group);
    c.setLeaderTag(leader);
    return c;
}

cCreatureList listOf(const std::vector<std::string>& tags)
{
    cCreatureList list;
    for (const std::string& tag : tags) {
        list.creatures().push_back(creatureTagged(tag));
    }
    list.renumber();
    return list;
}

std::vector<std::string> tagsOf(const cCreatureList& list)
{
    std::vector<std::string> tags;
    for (const cCreature& c : list.creatures()) tags.push_back(c.getTag());
    return tags;
}

}  // namespace

TEST(CreatureListTest, PositionsAndTagSearch)
{
    cCreatureList list = listOf({"A", "B", "C", "D", "E"});
    EXPECT_EQ(list.at(-1), nullptr);
    EXPECT_EQ(list.at(5), nullptr);
    EXPECT_EQ(list.at(4), list.last());
    EXPECT_EQ(list.last()->getTag(), "E");

    list.at(1)->setTag("D");  // duplicate of creature 3
    struct Case { std::string tag; int skip; int start; bool used; };
    const Case cases[] = {
        {"D", 3, 0, true},    // creature 1 still carries it
        {"D", 3, 2, false},   // the search from 2 does not see position 1
        {"D", 3, 5, true},    // a start of size searches the whole list
        {"C", 2, 0, false},   // only the skipped creature has it
        {"C", -1, 0, true},   // skip -1 skips nobody
        {"Z", -1, 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(list.isTagUsed(c.tag, c.skip, c.start), c.used) << c.tag << c.skip << c.start;
}

TEST(CreatureListTest, UniqueNewTagCountsOnFromTheHighestOtherNumber)
{
    struct
    {
        std::vector<std::string> tags;  // the creature at 0 is named
        const char* expected;
    } cases[] = {
        {{"X", "NewCreature3", "NewCreature10", "Goblin"}, "NewCreature11"},
        {{"X", "NewCreature", "NewCreatureX"}, "NewCreature1"},
        {{"NewCreature7", "Orc"}, "NewCreature1"},
        {{"X"}, "NewCreature1"},
    };
    for (const auto& k : cases)
    {
        cCreatureList list = listOf(k.tags);
        list.uniqueNewTag(0, true);
        EXPECT_EQ(list.at(0)->getTag(), k.expected);
    }
    cCreatureList empty;
    empty.uniqueNewTag(0, true);  // no creature at that index: nothing happens
    EXPECT_EQ(empty.size(), 0);
}

TEST(CreatureListTest, MakeTagUniqueRenumbersWithFourDigits)
{
    cCreatureList list = listOf({"Orc", "Orc", "Orc_0002", "Bad,Tag", "Wolf_0002", "Wolf_0002"});
    list.makeTagUnique(1, false, 0);
    EXPECT_EQ(list.at(1)->getTag(), "Orc_0003");  // "_0002" is taken by creature 2
    list.makeTagUnique(3, false, 0);
    EXPECT_EQ(list.at(3)->getTag(), "BadTag");    // commas dropped, otherwise unique
    list.makeTagUnique(5, true, 0);
    EXPECT_EQ(list.at(5)->getTag(), "Wolf_0003"); // the old counter is replaced, not extended
    EXPECT_EQ(list.findByTag("Wolf_0003"), list.at(5));

    cCreatureList wolves = listOf({"Wolf_Pack", "Wolf_Pack", "Wolf_Alpha", "Wolf_Alpha", "Orc, Chief"});
    wolves.makeTagUnique(1, false, 0);
    EXPECT_EQ(wolves.at(1)->getTag(), "Wolf_0002");  // "_Pack" is cut as an earlier counter
    wolves.makeTagUnique(3, false, 0);
    EXPECT_EQ(wolves.at(3)->getTag(), "Wolf_Alpha_0002");
    wolves.makeTagUnique(4, false, 0);
    EXPECT_EQ(wolves.at(4)->getTag(), "Orc Chief");

    // Duplicating keeps every tag unique, however many copies are made.
    for (int k = 0; k < 40; ++k) list.duplicateAt(0);
    list.rebuildIndex();
    EXPECT_EQ(static_cast<int>(list.tagIndex().size()), list.size());
    EXPECT_EQ(list.at(list.size() - 1)->getListIndex(), list.size() - 1);
}

TEST(CreatureListTest, FindByTagCopesWithDuplicatesAndStaleIndex)
{
    cCreatureList empty;
    EXPECT_EQ(empty.findByTag("A"), nullptr);
    EXPECT_TRUE(empty.tagIndex().empty());

    cCreatureList list = listOf({"A", "B", "A", "", "C"});
    list.rebuildIndex();
    EXPECT_EQ(list.findByTag("A"), list.at(0));  // lowest position wins
    EXPECT_EQ(list.findByTag(""), nullptr);      // empty tags are never found
    EXPECT_EQ(list.findByTag("Nobody"), nullptr);

    list.swapCreatures(1, 4);  // index now stale
    EXPECT_EQ(list.findByTag("B")->getListIndex(), 4);
    EXPECT_EQ(list.findByTag("C")->getListIndex(), 1);

    list.removeAt(1, nullptr);  // removes "C"
    EXPECT_EQ(list.findByTag("C"), nullptr);
    EXPECT_EQ(list.findByTag("B"), list.at(3));
    EXPECT_EQ(list.at(3)->getListIndex(), 3);
    list.removeAt(3, nullptr);
    EXPECT_EQ(list.findByTag("B"), nullptr);
}

TEST(CreatureListTest, AppendingRenamesTheNewcomersOrTheEarlierOnes)
{
    cCreatureList other = listOf({"Orc", "Wolf"});

    cCreatureList list = listOf({"Orc", "Goblin"});
    list.appendList(other);
    EXPECT_EQ(tagsOf(list), (std::vector<std::string>{"Orc", "Goblin", "Orc_0002", "Wolf"}));
    EXPECT_EQ(list.at(2)->getOwnerList(), &list);

    cCreatureList keeping = listOf({"Orc", "Goblin"});
    keeping.appendListKeepingTags(other);
    EXPECT_EQ(tagsOf(keeping), (std::vector<std::string>{"Orc_0002", "Goblin", "Orc", "Wolf"}));
    EXPECT_EQ(keeping.findByTag("Orc"), keeping.at(2));

    cCreatureList merged = listOf({"Wolf"});
    merged.at(0)->setName("Old wolf");
    merged.mergeList(other);
    EXPECT_EQ(tagsOf(merged), (std::vector<std::string>{"Wolf", "Orc"}));
    EXPECT_EQ(merged.at(0)->getName(), "Wolf");  // overwritten by the other list's wolf

    cCreatureList assigned;
    assigned.assignFrom(other);
    assigned.assignFrom(assigned);
    EXPECT_EQ(tagsOf(assigned), tagsOf(other));
    EXPECT_EQ(assigned.at(1)->getOwnerList(), &assigned);

    const std::string title = "Dungeon*";
    cCreatureList placed;
    placed.relinkReferences(creatureTagged("X"), &title, true, nullptr, 0);
    EXPECT_EQ(placed.at(0)->getMapName(), "Dungeon.map");
}

TEST(CreatureListTest, SplitByTagsSortsNewMatchingAndRemaining)
{
    cCreatureList reference = listOf({"A", "B", "C"});
    cCreatureList incoming = listOf({"B", "D"});
    cCreatureList fresh, matching, remaining;
    incoming.splitByTags(reference, fresh, &matching, &remaining);
    EXPECT_EQ(tagsOf(fresh), std::vector<std::string>{"D"});
    EXPECT_EQ(tagsOf(matching), std::vector<std::string>{"B"});
    EXPECT_EQ(tagsOf(remaining), (std::vector<std::string>{"A", "C"}));
}

TEST(CreatureListTest, AppendsKeepEveryOutsidePointerValid)
{
    cCreatureList list;
    cCreature first = creatureTagged("Hero");
    first.equipment().entries.push_back(cEquipmentEntry{"Sword", 0, "Right hand", 0, 1, {}});
    first.specialAbilities().abilities.push_back(cSpecialAbility{"Rage", "Normal", {1, 1, 4, 1}});
    first.effects().resize(2);
    first.effects()[1].type = "Energy Damage Reduction";
    first.effects()[1].name = "Cold";
    cEffectGroup group;
    group.positions = {0, 1};
    group.effects = {nullptr, nullptr};
    group.mainSlot = 1;
    first.effectGroups().push_back(group);
    list.relinkReferences(first, nullptr, true, nullptr, 0);

    // What the battle state, module screen and party would hold.
    cCreature* hero = list.at(0);
    cEquipmentEntry* sword = &hero->equipment().at(0);
    cSpecialAbility* rage = &hero->specialAbilities().at(0);
    cMagicEffect* cold = &hero->effects()[1];

    for (int k = 0; k < 500; ++k) {
        list.relinkReferences(creatureTagged("Minion"), nullptr, false, nullptr, 0);
        if (k % 50 == 0) list.duplicateAt(0);  // a source inside the list itself
    }
    list.rebuildIndex();

    EXPECT_EQ(list.at(0), hero);
    EXPECT_EQ(list.findByTag("Hero"), hero);
    EXPECT_EQ(&hero->equipment().at(0), sword);
    EXPECT_EQ(sword->itemName, "Sword");
    EXPECT_EQ(&hero->specialAbilities().at(0), rage);
    EXPECT_EQ(&hero->effects()[1], cold);
    // The stacking groups and the resistance source point into the creature's own effects.
    EXPECT_EQ(hero->effectGroups()[0].mainEffect, cold);
    EXPECT_EQ(hero->effectGroups()[0].effects[0], &hero->effects()[0]);
    EXPECT_EQ(hero->energyResistances().sources[kEnergyCold], cold);
    // Copies made by duplicateAt point into their own effects, not the hero's.
    cCreature* copy = list.findByTag("Hero_0002");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->effectGroups()[0].mainEffect, &copy->effects()[1]);
    EXPECT_EQ(copy->energyResistances().sources[kEnergyCold], &copy->effects()[1]);
    for (const cCreature& c : list.creatures()) EXPECT_EQ(c.getMapToken(), nullptr);
}

TEST(CreatureListTest, MonsterGroups)
{
    cCreatureList list;
    list.creatures().push_back(creatureTagged("Boss", "Raiders", "Boss"));
    list.creatures().push_back(creatureTagged("Grunt1", "Raiders", "Boss"));
    list.creatures().push_back(creatureTagged("Grunt2", "Raiders", "Grunt1"));
    list.creatures().push_back(creatureTagged("Stray", "Lost", "Outsider"));
    list.at(1)->offsetToLeader().intPair2SetFirst(2);
    list.at(1)->setMoveAsGroup(1);

    EXPECT_EQ(list.findGroupLeader("Raiders"), list.at(0));
    EXPECT_EQ(list.groupLeaderTag("Raiders"), "Boss");
    EXPECT_EQ(list.findGroupLeader("Lost"), nullptr);
    list.breakUpGroup("Lost");  // no leader: nothing changes
    EXPECT_EQ(list.at(3)->getGroupName(), "Lost");

    EXPECT_FALSE(list.renameGroup("Raiders", "Lost"));  // taken
    EXPECT_FALSE(list.renameGroup("Raiders", "Raiders"));
    EXPECT_TRUE(list.renameGroup("Nobody", "Nobody"));
    EXPECT_TRUE(list.renameGroup("Raiders", "Reavers"));
    EXPECT_EQ(list.at(2)->getGroupName(), "Reavers");

    list.breakUpGroup("Reavers");
    EXPECT_EQ(list.at(0)->getGroupName(), "");
    EXPECT_EQ(list.at(0)->getLeaderTag(), "");
    EXPECT_EQ(list.at(1)->getLeaderTag(), "");
    EXPECT_EQ(list.at(1)->offsetToLeader().first, 0);
    EXPECT_EQ(list.at(1)->getMoveAsGroup(), 0);
    EXPECT_EQ(list.at(2)->getLeaderTag(), "Grunt1");  // follows another creature: kept
}

TEST(CreatureListTest, RenameEquipmentGoesOneContainerDeep)
{
    cCreature c = creatureTagged("Packer");
    cEquipmentEntry pouch{"Pouch", 0, "Bag", 1, 0, {}};
    pouch.contents.push_back(cEquipmentEntry{"Sword", 0, "Bag", 1, 0, {}});
    cEquipmentEntry bag{"Bag", 0, "Backpack", 1, 0, {}};
    bag.contents.push_back(cEquipmentEntry{"Sword", 0, "Bag", 2, 0, {}});
    bag.contents.push_back(pouch);
    c.equipment().entries.push_back(cEquipmentEntry{"Sword", 0, "Right hand", 0, 0, {}});
    c.equipment().entries.push_back(bag);
    cCreatureList list;
    list.creatures().push_back(c);
    list.renameEquipment("Sword", "Blade");
    const cEquipmentList& e = list.at(0)->equipment();
    EXPECT_EQ(e.at(0).itemName, "Blade");
    EXPECT_EQ(e.at(1).contents[0].itemName, "Blade");
    EXPECT_EQ(e.at(1).contents[1].contents[0].itemName, "Sword");
}

namespace {
std::vector<std::pair<cCreatureToken*, cCreature*>> g_tokenOwners;
}  // namespace

TEST(CreatureListTest, GameHooksHearOfRemovalsSwapsAndAppendsInPlay)
{
    cCreatureListHooks saved = creatureListHooks();
    creatureListHooks().setTokenCreature = [](cCreatureToken* t, cCreature* c) { g_tokenOwners.emplace_back(t, c); };
    testsupport::FakeGameServices game;
    int tokenStandIn = 0;
    auto* token = reinterpret_cast<cCreatureToken*>(&tokenStandIn);

    cCreatureList list = listOf({"A", "B", "C"});
    list.at(0)->setMapToken(token);
    list.swapCreatures(0, 2);
    ASSERT_EQ(g_tokenOwners.size(), 1u);
    EXPECT_EQ(g_tokenOwners[0].first, token);
    EXPECT_EQ(g_tokenOwners[0].second, list.at(2));  // "A" and its token now live at position 2

    list.removeAt(1, nullptr);
    list.removeAt(0, &game);
    EXPECT_EQ(game.forgotten, std::vector<std::string>{"C"});
    EXPECT_EQ(tagsOf(list), std::vector<std::string>{"A"});

    list.relinkReferences(creatureTagged("Companion"), nullptr, true, nullptr, 0);
    list.relinkReferences(creatureTagged("Companion"), nullptr, true, &game, 0);
    EXPECT_EQ(game.appendedWhilePlaying, 1);
    creatureListHooks() = saved;
}
