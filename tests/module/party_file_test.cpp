// The party file of a saved game and the export to the character roster:
// the party comes back first in the module's creature list, its leader and
// avatar found again by tag, older creature values brought up to date; an
// unreadable file changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "module/player_state.h"
#include "rules/creature.h"
#include "rules/creature_file.h"
#include "rules/creature_list.h"
#include "support/temp_folder.h"

namespace {

cCreature member(const char* tag, const char* allegiance = "Party member", int shown = 1)
{
    cCreature c;
    c.setTag(tag);
    c.setName(std::string("Name of ") + tag);
    c.setOriginalAllegiance(allegiance);
    c.setAllegiance(allegiance);
    c.setStateByte(shown);
    return c;
}

void append(cCreatureList& list, const cCreature& c) { list.relinkReferences(c, nullptr, true, nullptr, 0); }

std::vector<std::string> tagsOf(const cCreatureList& list)
{
    std::vector<std::string> tags;
    for (const cCreature& c : list.creatures()) tags.push_back(c.getTag());
    return tags;
}

std::vector<std::string> partyTags(const cPlayerState& state)
{
    std::vector<std::string> tags;
    for (const cCreature* c : state.getPartyVector()) tags.push_back(c->getTag());
    return tags;
}

class PartyFileTest : public TempFolderTest
{
protected:
    // Writes the creatures as a party file and reads it into the module.
    bool readParty(std::vector<cCreature> party)
    {
        cCreatureList file;
        for (const cCreature& c : party) append(file, c);
        EXPECT_TRUE(file.writeFile(path("SaveChar.cml")));
        return state.readPartyFile(nullptr, module, path("SaveChar.cml"));
    }

    cCreatureList module;
    cPlayerState state;
};

TEST_F(PartyFileTest, ThePartyComesFirstAndFollowsItsLeaderUnderANewTag)
{
    append(module, member("A", "Enemy"));  // a module creature with the tag of a party member
    append(module, member("M"));
    cCreatureList partyList;
    cCreature a = member("A");
    a.setLeaderTag("A");
    cCreature b = member("B");
    b.setLeaderTag("A");
    append(partyList, a);
    append(partyList, b);
    state.rebuildParty(partyList);
    state.setPartyLeader(partyList.findByTag("A"));
    ASSERT_TRUE(state.writePartyFile(path("SaveChar.cml")));

    cPlayerState loaded;
    loaded.setAvatarTag("A");
    ASSERT_TRUE(loaded.readPartyFile(nullptr, module, path("SaveChar.cml")));
    EXPECT_EQ((std::vector<std::string>{"A_0002", "B", "A", "M"}), tagsOf(module));
    ASSERT_NE(nullptr, loaded.getPartyLeader());
    EXPECT_EQ("A_0002", loaded.getPartyLeader()->getTag());
    EXPECT_EQ("A_0002", loaded.getAvatarTag());
    EXPECT_EQ("A_0002", module.findByTag("B")->getLeaderTag());
    // The module's own creatures of allegiance "Party member" join too.
    EXPECT_EQ((std::vector<std::string>{"A_0002", "B", "M"}), partyTags(loaded));
}

TEST_F(PartyFileTest, TheLeaderIsFoundAsTheFileSays)
{
    // One creature naming no leader leads.
    cCreature lone = member("lone", "Party member", 0);
    lone.setLeaderTag("None");
    ASSERT_TRUE(readParty({lone}));
    ASSERT_NE(nullptr, state.getPartyLeader());
    EXPECT_EQ("lone", state.getPartyLeader()->getTag());

    // A shown first creature that names a hidden leader takes over from it.
    module = cCreatureList();
    cCreature first = member("first");
    first.setLeaderTag("old");
    first.offsetToLeader().first = 1;
    first.offsetToLeader().second = 2;
    cCreature old = member("old", "Party member", 0);
    old.offsetToLeader().first = 5;
    ASSERT_TRUE(readParty({first, old}));
    EXPECT_EQ("first", state.getPartyLeader()->getTag());
    EXPECT_EQ(0, module.findByTag("first")->offsetToLeader().first);
    EXPECT_EQ(0, module.findByTag("first")->offsetToLeader().second);
    EXPECT_EQ(1, module.findByTag("old")->offsetToLeader().first);
    EXPECT_EQ(2, module.findByTag("old")->offsetToLeader().second);
    EXPECT_EQ("first", module.findByTag("old")->getLeaderTag());

    // A hidden first creature: the first shown one decides.
    module = cCreatureList();
    cCreature hidden = member("hidden", "Party member", 0);
    hidden.setLeaderTag("hidden");
    cCreature shown = member("shown");
    shown.setLeaderTag("");
    ASSERT_TRUE(readParty({hidden, shown}));
    EXPECT_EQ("shown", state.getPartyLeader()->getTag());
}

TEST_F(PartyFileTest, AurasAndCompanionLooksOfOlderSavesAreBroughtUpToDate)
{
    const struct {
        const char* tag;
        const char* className;
        float hitDice;
        int level;
        const char* detail;
        const char* feat;
        int strength, range;
    } rows[] = {
        {"pal12", "Paladin", 12, 12, "Bonus To Willpower Saving Throws Of Allies", "[Paladin] Blessed Aura Of Courage", 2, 15},
        {"pal5", "Paladin", 12, 5, "Bonus To Willpower Saving Throws Of Allies", nullptr, 1, 10},
        {"dk12", "Death Knight", 12, 12, "Penalty To AC And Saving Throws Of Enemies", "[Death Knight] Aura Of Terror", 3, 15},
        {"dk2", "Death Knight", 2, 12, "Penalty To AC And Saving Throws Of Enemies", nullptr, 0, 0},
    };
    // The class level is the recompute's, not the file's: the aura rule is
    // tried on the creature itself.
    for (const auto& r : rows) {
        cCreature c = member(r.tag);
        c.setClassName(r.className);
        c.hitDice().base = r.hitDice;
        c.classLevel().base = static_cast<std::int8_t>(r.level);
        if (r.feat) c.addFeat(r.feat, false);
        c.specialAbilities().abilities.push_back(cSpecialAbility{"Aura", r.detail, {0, 0}});
        updateSavedPartyCreature(c);
        const cSpecialAbility* aura = c.specialAbilities().findByNameAndDetail("Aura", r.detail);
        EXPECT_EQ(r.strength, aura->getDataByte(0)) << r.tag;
        EXPECT_EQ(r.range, aura->getDataByte(1)) << r.tag;
    }
    std::vector<cCreature> party;
    cCreature velquinne = member("velquinne", "Neutral");
    velquinne.setName("Velquinne");
    velquinne.properties().push_back(cNamedValue{"Companion status", "Permanent Companion"});
    party.push_back(velquinne);
    cCreature stranger = member("stranger", "Neutral");
    stranger.setName("Velquinne");  // not a companion: left as it is
    party.push_back(stranger);
    ASSERT_TRUE(readParty(party));

    const cCreature& v = *module.findByTag("velquinne");
    EXPECT_EQ("7", v.spriteBody().base);
    EXPECT_EQ("7", v.spriteBody().current);
    EXPECT_EQ("Red", v.wingsPart().base);
    EXPECT_EQ(1, v.showsWings().current);
    EXPECT_EQ(1, v.usesComposedSprite().base);
    EXPECT_EQ("", module.findByTag("stranger")->spriteBody().base);
    EXPECT_TRUE(state.isPartyMember(module.findByTag("velquinne")));
}

TEST_F(PartyFileTest, AnUnreadablePartyFileChangesNothing)
{
    append(module, member("M"));
    state.rebuildParty(module);
    state.setPartyLeader(module.findByTag("M"));
    append(module, member("late"));  // not in the party yet
    {
        std::ofstream out(path("SaveChar.cml"), std::ios::binary);
        out << std::string("\x05\x00\x00\x00garbage", 11);
    }
    // A whole party file cut short.
    cCreatureList whole;
    append(whole, member("hero"));
    append(whole, member("friend"));
    ASSERT_TRUE(whole.writeFile(path("Whole.cml")));
    const std::string bytes = bytesOf(path("Whole.cml"));
    {
        std::ofstream out(path("Cut.cml"), std::ios::binary);
        out << bytes.substr(0, bytes.size() * 2 / 3);
    }
    for (const std::string& file : {path("missing.cml"), path("SaveChar.cml"), path("Cut.cml")}) {
        EXPECT_FALSE(state.readPartyFile(nullptr, module, file));
        EXPECT_EQ((std::vector<std::string>{"M", "late"}), tagsOf(module));
        EXPECT_EQ((std::vector<std::string>{"M"}), partyTags(state));
        EXPECT_EQ(module.findByTag("M"), state.getPartyLeader());
    }
}

TEST_F(PartyFileTest, TheRosterGetsTheMembersInActionWithoutEquipment)
{
    cCreatureList party;
    cCreature hero = member("hero");
    hero.equipment().entries.resize(2);
    append(party, hero);
    cCreature pet = member("pet");
    pet.properties().push_back(cNamedValue{"Companion status", "Temporary Summon"});
    append(party, pet);
    cCreature odd = member("odd");
    odd.properties().push_back(cNamedValue{"Companion status", "Companion"});  // not one of the six
    append(party, odd);
    state.rebuildParty(party);
    EXPECT_EQ("hero, odd", state.exportList());
    EXPECT_EQ("None", state.rosterOverwriteList(nullptr));

    // The roster already holds a "hero" and a character of its own.
    cCreatureList roster;
    cCreature oldHero = member("hero");
    oldHero.setName("Old hero");
    append(roster, oldHero);
    append(roster, member("other"));
    ASSERT_TRUE(roster.writeFile(cPlayerState::rosterPath()));
    EXPECT_EQ("hero", state.rosterOverwriteList(nullptr));

    int refreshed = 0;
    ASSERT_TRUE(state.exportToRoster(nullptr, [&refreshed](cCreature&) { ++refreshed; }));
    EXPECT_EQ(2, refreshed);
    cCreatureList written;
    ASSERT_TRUE(loadCreatureListFile(written, nullptr, cPlayerState::rosterPath()));
    EXPECT_EQ((std::vector<std::string>{"hero", "other", "odd"}), tagsOf(written));
    EXPECT_EQ("Name of hero", written.findByTag("hero")->getName());
    EXPECT_EQ(0, written.findByTag("hero")->equipment().size());
    EXPECT_EQ(2, party.findByTag("hero")->equipment().size());  // the party keeps its own

    cPlayerState empty;
    EXPECT_EQ("None", empty.exportList());
}

}  // namespace
