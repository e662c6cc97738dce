// The files of a saved game: Details.dat in all ten versions, the game
// variables, the journal and the map memory. Each round trips, reads
// hand-made files, and fails on a cut or corrupt file without changing what
// it held; a write that cannot be finished keeps the last good file.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "base/binary_file.h"
#include "module/player_state.h"
#include "rules/creature.h"
#include "support/temp_folder.h"

namespace {

namespace fs = boost::filesystem;

// Writes a file with the given writer; the test fails when it cannot.
void handMade(const std::string& path, const std::function<void(FILE*)>& fill)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fill(f);
    ASSERT_EQ(0, std::fclose(f));
}

// The first n bytes of a file, written back.
void cutTo(const std::string& path, std::size_t n)
{
    std::string bytes = testsupport::fileBytes(path);
    bytes.resize(std::min(n, bytes.size()));
    handMade(path, [&](FILE* f) { std::fwrite(bytes.data(), 1, bytes.size(), f); });
}

// A folder at "<path>.tmp" makes every replacing write of path fail.
void blockWritesTo(const std::string& path) { fs::create_directories(path + ".tmp"); }

// ---------------------------------------------------------------------------
// Details.dat

// One field of the newest basic-data body: how it is written and what it
// gives the state.
struct cDetailsField
{
    std::function<void(FILE*)> write;
    std::function<void(cSavedGameDetails&)> apply;
};

cDetailsField text(std::string cSavedGameDetails::*member, std::string value)
{
    return {[value](FILE* f) { writeString(value, f); }, [member, value](cSavedGameDetails& d) { d.*member = value; }};
}

cDetailsField number(std::int32_t cSavedGameDetails::*member, std::int32_t value)
{
    return {[value](FILE* f) { writeInt32(value, f); }, [member, value](cSavedGameDetails& d) { d.*member = value; }};
}

template <class T>
cDetailsField byteOf(std::function<T&(cSavedGameDetails&)> member, int onFile, T value)
{
    return {[onFile](FILE* f) { writeByte(onFile, f); }, [member, value](cSavedGameDetails& d) { member(d) = value; }};
}

#define DIFF(expr) std::function<decltype(std::declval<cSavedGameDetails&>().difficulty.expr)&(cSavedGameDetails&)>( \
    [](cSavedGameDetails& d) -> decltype(d.difficulty.expr)& { return d.difficulty.expr; })

// Fields 1 to 67 with values that differ from their start values.
std::vector<cDetailsField> detailsFields()
{
    std::vector<cDetailsField> f = {
        text(&cSavedGameDetails::moduleName, "Droskan Cycle"),
        text(&cSavedGameDetails::mapName, "Harbour.map"),
        number(&cSavedGameDetails::partyLevel, 5),
        number(&cSavedGameDetails::playHours, 12),
        number(&cSavedGameDetails::playMinutes, 34),
        number(&cSavedGameDetails::gold, 1234),
        byteOf<bool>([](cSavedGameDetails& d) -> bool& { return d.ironman; }, 1, true),
        text(&cSavedGameDetails::avatarTag, "hero"),
        number(&cSavedGameDetails::actionMode, 3),
        text(&cSavedGameDetails::savedLeaderName, "Ailith"),
        number(&cSavedGameDetails::encountersSinceRest, 2),
        number(&cSavedGameDetails::encountersTotal, 17),
        text(&cSavedGameDetails::saveDescription, "Before the \xA3 vault"),
        byteOf<std::int32_t>(DIFF(mainLevel.initial), 4, 4),
        byteOf<std::int32_t>(DIFF(mainLevel.current), 3, 3),
        byteOf<bool>(DIFF(damageOption.initial), 1, true),
        byteOf<bool>(DIFF(damageOption.current), 0, false),
        byteOf<bool>(DIFF(damageOption.changed), 1, true),
        byteOf<std::int32_t>(DIFF(highestStartingLevel), 200, 200),  // read back 0 to 255
        byteOf<bool>(DIFF(legalAbilityTotals), 1, true),
    };
    // noLevelUpGoldCost
    f.push_back(byteOf<bool>(DIFF(noLevelUpGoldCost.initial), 1, true));
    f.push_back(byteOf<bool>(DIFF(noLevelUpGoldCost.current), 1, true));
    f.push_back(byteOf<bool>(DIFF(noLevelUpGoldCost.changed), 1, true));
    // Four number groups: initial, current, changed, peak.
    using tGroup = std::function<cDifficultyNumber&(cSavedGameDetails&)>;
    const std::vector<std::pair<tGroup, std::int32_t>> groups = {
        {[](cSavedGameDetails& d) -> cDifficultyNumber& { return d.difficulty.levelUpHitPoints; }, 75},
        {[](cSavedGameDetails& d) -> cDifficultyNumber& { return d.difficulty.featInterval; }, 2},
        {[](cSavedGameDetails& d) -> cDifficultyNumber& { return d.difficulty.abilityPointInterval; }, 3},
        {[](cSavedGameDetails& d) -> cDifficultyNumber& { return d.difficulty.enemyInitiativeReduction; }, 50},
    };
    const auto addGroup = [&f](const tGroup& g, std::int32_t v) {
        f.push_back(byteOf<std::int32_t>([g](cSavedGameDetails& d) -> std::int32_t& { return g(d).initial; }, v, v));
        f.push_back(byteOf<std::int32_t>([g](cSavedGameDetails& d) -> std::int32_t& { return g(d).current; }, v + 1,
                                         v + 1));
        f.push_back(byteOf<bool>([g](cSavedGameDetails& d) -> bool& { return g(d).changed; }, 1, true));
        f.push_back(byteOf<std::int32_t>([g](cSavedGameDetails& d) -> std::int32_t& { return g(d).peak; }, v + 2,
                                         v + 2));
    };
    for (const auto& g : groups) addGroup(g.first, g.second);
    using tSwitch = std::function<cDifficultySwitch&(cSavedGameDetails&)>;
    const auto addSwitch = [&f](const tSwitch& s) {
        f.push_back(byteOf<bool>([s](cSavedGameDetails& d) -> bool& { return s(d).initial; }, 1, true));
        f.push_back(byteOf<bool>([s](cSavedGameDetails& d) -> bool& { return s(d).current; }, 0, false));
        f.push_back(byteOf<bool>([s](cSavedGameDetails& d) -> bool& { return s(d).changed; }, 1, true));
    };
    addSwitch([](cSavedGameDetails& d) -> cDifficultySwitch& { return d.difficulty.negativeLevels; });
    addSwitch([](cSavedGameDetails& d) -> cDifficultySwitch& { return d.difficulty.extraCampfires; });
    addSwitch([](cSavedGameDetails& d) -> cDifficultySwitch& { return d.difficulty.concentrationBonusFour; });
    addSwitch([](cSavedGameDetails& d) -> cDifficultySwitch& { return d.difficulty.progressiveDeathThreshold; });
    addSwitch([](cSavedGameDetails& d) -> cDifficultySwitch& { return d.difficulty.expandedClassSkills; });
    addGroup([](cSavedGameDetails& d) -> cDifficultyNumber& { return d.difficulty.hitPointRecovery; }, 40);
    f.push_back(byteOf<bool>(DIFF(mainLevel.changed), 1, true));                  // 59
    f.push_back(byteOf<std::int32_t>(DIFF(mainLevel.peak), 2, 2));                 // 60
    addSwitch([](cSavedGameDetails& d) -> cDifficultySwitch& { return d.difficulty.showInjuryStatus; });  // 61-63
    // 64-67: signed bytes.
    f.push_back(byteOf<std::int32_t>(DIFF(combatXpAdjustment.initial), -30 & 0xFF, -30));
    f.push_back(byteOf<std::int32_t>(DIFF(combatXpAdjustment.current), -25 & 0xFF, -25));
    f.push_back(byteOf<bool>(DIFF(combatXpAdjustment.changed), 1, true));
    f.push_back(byteOf<std::int32_t>(DIFF(combatXpAdjustment.peak), 10, 10));
    return f;
}

// The last field of each version's body.
const int kLastFieldOfVersion[] = {0, 8, 9, 10, 11, 12, 13, 58, 60, 63, 67};

class DetailsFileTest : public TempFolderTest
{
protected:
    // A details file of the version: its basic data, the time block and the
    // end marker.
    void writeVersion(const std::string& path, int version, bool endMarker = true)
    {
        const std::vector<cDetailsField> fields = detailsFields();
        ASSERT_EQ(67u, fields.size());
        handMade(path, [&](FILE* f) {
            writeString("BASIC DATA VERSION " + std::to_string(version), f);
            for (int i = 0; i < kLastFieldOfVersion[version]; ++i) fields[static_cast<std::size_t>(i)].write(f);
            writeString("INGAME TIME VERSION 1", f);
            for (const std::int32_t v : {7, 13, 45, 9}) writeInt32(v, f);
            if (endMarker) writeString("PLAYER DATA END", f);
        });
    }
    static cSavedGameDetails expectedOfVersion(int version, const cSavedGameDetails& start)
    {
        cSavedGameDetails d = start;
        const std::vector<cDetailsField> fields = detailsFields();
        for (int i = 0; i < kLastFieldOfVersion[version]; ++i) fields[static_cast<std::size_t>(i)].apply(d);
        d.days = 7;
        d.hours = 13;
        d.minutes = 45;
        d.seconds = 9;
        return d;
    }
    static void expectDetails(const cSavedGameDetails& want, const cSavedGameDetails& got, int version)
    {
        EXPECT_EQ(want.moduleName, got.moduleName) << version;
        EXPECT_EQ(want.mapName, got.mapName) << version;
        EXPECT_EQ(want.partyLevel, got.partyLevel) << version;
        EXPECT_EQ(want.playHours, got.playHours) << version;
        EXPECT_EQ(want.playMinutes, got.playMinutes) << version;
        EXPECT_EQ(want.gold, got.gold) << version;
        EXPECT_EQ(want.ironman, got.ironman) << version;
        EXPECT_EQ(want.avatarTag, got.avatarTag) << version;
        EXPECT_EQ(want.savedLeaderName, got.savedLeaderName) << version;
        EXPECT_EQ(want.actionMode, got.actionMode) << version;
        EXPECT_EQ(want.encountersSinceRest, got.encountersSinceRest) << version;
        EXPECT_EQ(want.encountersTotal, got.encountersTotal) << version;
        EXPECT_EQ(want.saveDescription, got.saveDescription) << version;
        EXPECT_TRUE(want.difficulty == got.difficulty) << version;
        EXPECT_EQ(want.days, got.days) << version;
        EXPECT_EQ(want.hours, got.hours) << version;
        EXPECT_EQ(want.minutes, got.minutes) << version;
        EXPECT_EQ(want.seconds, got.seconds) << version;
    }
};

TEST_F(DetailsFileTest, EveryVersionReadsItsFieldsAndLeavesTheRestAtTheirStart)
{
    for (int version = 1; version <= 10; ++version) {
        const std::string file = path("Details" + std::to_string(version) + ".dat");
        writeVersion(file, version, version % 2 == 0);  // odd versions without the end marker
        cPlayerState state;
        state.setCurrentSaveDescription("proposed");
        ASSERT_EQ(1, state.readDetails(file)) << version;
        expectDetails(expectedOfVersion(version, cSavedGameDetails()), state.getDetails(), version);
        // A saved description becomes the proposed one; none keeps it.
        EXPECT_EQ(version >= 6 ? "Before the \xA3 vault" : "proposed", state.getCurrentSaveDescription()) << version;
    }
}

TEST_F(DetailsFileTest, WrittenAndReadBackEveryFieldComesBack)
{
    writeVersion(path("in.dat"), 10);
    cPlayerState state;
    ASSERT_EQ(1, state.readDetails(path("in.dat")));
    cCreature leader;
    leader.setName("Ailith");
    state.setPartyLeader(&leader);
    ASSERT_TRUE(state.writeDetails(path("out.dat")));
    // The program writes exactly what the hand-made newest file holds.
    EXPECT_EQ(bytesOf(path("in.dat")), bytesOf(path("out.dat")));

    cPlayerState again;
    ASSERT_EQ(1, again.readDetails(path("out.dat")));
    EXPECT_EQ(-30, again.getDifficulty().combatXpAdjustment.initial);
    EXPECT_EQ(4, again.getDifficulty().mainLevel.initial);
    expectDetails(state.getDetails(), again.getDetails(), 10);
}

TEST_F(DetailsFileTest, UnknownBlocksAreSkippedMarkerByMarker)
{
    handMade(path("Details.dat"), [](FILE* f) {
        writeString("SOMETHING NEWER", f);
        writeString("INGAME TIME VERSION 1", f);
        for (const std::int32_t v : {1, 2, 3, 4}) writeInt32(v, f);
    });
    cPlayerState state;
    ASSERT_EQ(1, state.readDetails(path("Details.dat")));
    EXPECT_EQ(1, state.getDays());
    EXPECT_EQ(4, state.getSeconds());
}

TEST_F(DetailsFileTest, ACutOrMissingFileChangesNothing)
{
    writeVersion(path("Details.dat"), 10);
    const std::size_t size = bytesOf(path("Details.dat")).size();
    cPlayerState state;
    state.setModuleName("Kept");
    state.setGold(77);
    EXPECT_EQ(0, state.readDetails(path("missing.dat")));
    // (Cut just before the end marker it is a whole file without one.)
    for (const std::size_t cut : {std::size_t(3), std::size_t(30), size / 2, size - 21, size - 1}) {
        writeVersion(path("Details.dat"), 10);
        cutTo(path("Details.dat"), cut);
        EXPECT_EQ(0, state.readDetails(path("Details.dat"))) << cut;
        EXPECT_EQ("Kept", state.getModuleName()) << cut;
        EXPECT_EQ(77, state.getGold()) << cut;
    }
}

TEST_F(DetailsFileTest, SavingWithoutALeaderOrWhereItCannotBeWrittenKeepsTheLastSave)
{
    cPlayerState state;
    state.setGold(10);
    cCreature leader;
    leader.setName("Ailith");
    state.setPartyLeader(&leader);
    ASSERT_TRUE(state.writeDetails(path("Details.dat")));
    const std::string good = bytesOf(path("Details.dat"));

    state.setGold(20);
    state.setPartyLeader(nullptr);
    std::string failure;
    EXPECT_FALSE(state.writeDetails(path("Details.dat"), &failure));
    EXPECT_NE(std::string::npos, failure.find("no leader"));
    EXPECT_EQ(good, bytesOf(path("Details.dat")));

    state.setPartyLeader(&leader);
    blockWritesTo(path("Details.dat"));
    EXPECT_FALSE(state.writeDetails(path("Details.dat"), &failure));
    EXPECT_EQ(good, bytesOf(path("Details.dat")));
}

TEST_F(DetailsFileTest, AFileNamedInAnotherCaseIsTheOneReadAndReplaced)
{
    writeVersion(path("DETAILS.DAT"), 10);
    cPlayerState state;
    ASSERT_EQ(1, state.readDetails(path("Details.dat")));
    EXPECT_EQ("Droskan Cycle", state.getModuleName());
    cCreature leader;
    state.setPartyLeader(&leader);
    state.setGold(5);
    ASSERT_TRUE(state.writeDetails(path("Details.dat")));
    EXPECT_FALSE(fs::exists(path("Details.dat")));
    cPlayerState again;
    ASSERT_EQ(1, again.readDetails(path("DETAILS.DAT")));
    EXPECT_EQ(5, again.getGold());
}

// ---------------------------------------------------------------------------
// Game variables, journal and map memory

TEST(GameVariables, NamesAreFoundOrAddedOnce)
{
    cGameVariables vars;
    EXPECT_EQ(nullptr, vars.findOrAdd("None", true));
    EXPECT_EQ(nullptr, vars.findOrAdd("", true));
    EXPECT_EQ(0, vars.getCount());
    cNamedValue* door = vars.findOrAdd("Door", true);
    ASSERT_NE(nullptr, door);
    EXPECT_EQ("", door->value);
    EXPECT_EQ(door, vars.findOrAdd("Door", true));
    EXPECT_EQ(nullptr, vars.findOrAdd("Gate", false));
    vars.setValue("Door", "Open");
    EXPECT_EQ("Open", vars.getValue("Door"));
    EXPECT_EQ(1, vars.getCount());
}

class ProgressFilesTest : public TempFolderTest
{
};

TEST_F(ProgressFilesTest, GameVariablesRoundTripAndACutFileKeepsThem)
{
    cGameVariables vars;
    vars.add("Door", "Open");
    vars.add("Count", "12");
    vars.add("Empty", "");
    ASSERT_TRUE(vars.write(path("GameVariables.dat")));
    cGameVariables read;
    read.add("Old", "1");
    ASSERT_TRUE(read.read(path("GameVariables.dat")));
    ASSERT_EQ(3, read.getCount());
    EXPECT_EQ("12", read.getValue("Count"));
    EXPECT_EQ("Empty", read.at(2).key);

    const std::size_t size = bytesOf(path("GameVariables.dat")).size();
    cutTo(path("GameVariables.dat"), size - 1);
    EXPECT_FALSE(read.read(path("GameVariables.dat")));
    EXPECT_EQ(3, read.getCount());
    // A count larger than the file could hold.
    handMade(path("huge.dat"), [](FILE* f) { writeInt32(0x7FFFFFFF, f); });
    EXPECT_FALSE(read.read(path("huge.dat")));
    EXPECT_EQ(3, read.getCount());
}

TEST_F(ProgressFilesTest, JournalRoundTripsSkipsUnknownBlocksAndKeepsItOnACutFile)
{
    cJournal journal;
    cQuest& quest = *journal.create("Find the key");
    quest.description = "The smith lost it.";
    quest.parentQuest = "Main";
    quest.deadlineScript = "Late.mls";
    quest.hasDeadline = true;
    quest.deadlineHour = 100;
    journal.add("Hidden");
    EXPECT_EQ(nullptr, journal.create("Hidden"));
    EXPECT_EQ(nullptr, journal.create("None"));
    ASSERT_TRUE(journal.write(path("Journal.dat")));
    cJournal read;
    ASSERT_TRUE(read.read(path("Journal.dat")));
    ASSERT_EQ(2, read.getCount());
    EXPECT_TRUE(read.at(0) == journal.at(0));
    EXPECT_EQ(cQuest::kNotGiven, read.at(1).status);

    // A hand-made journal: an empty one, and a quest with a block this
    // version does not know before its data.
    handMade(path("empty.dat"), [](FILE* f) { writeInt32(0, f); });
    ASSERT_TRUE(read.read(path("empty.dat")));
    EXPECT_EQ(0, read.getCount());
    handMade(path("newer.dat"), [](FILE* f) {
        writeInt32(1, f);
        writeString("NOTES VERSION 2", f);
        writeString("BASIC DATA VERSION 1", f);
        writeString("Q", f);
        writeString("D", f);
        writeInt32(2, f);
        writeString("", f);
        writeString("None", f);
        writeByte(0, f);
        writeInt32(0, f);
        writeString("QUEST DATA END", f);
    });
    ASSERT_TRUE(read.read(path("newer.dat")));
    ASSERT_EQ(1, read.getCount());
    EXPECT_EQ("Q", read.at(0).name);
    EXPECT_EQ(cQuest::kCompleted, read.at(0).status);

    const std::size_t size = bytesOf(path("Journal.dat")).size();
    for (const std::size_t cut : {std::size_t(2), std::size_t(40), size - 1}) {
        ASSERT_TRUE(journal.write(path("Journal.dat")));
        cutTo(path("Journal.dat"), cut);
        EXPECT_FALSE(read.read(path("Journal.dat"))) << cut;
        EXPECT_EQ("Q", read.at(0).name) << cut;
    }
}

TEST(Journal, DeadlinesFailOnlyOngoingQuestsWhoseHourHasCome)
{
    cJournal journal;
    const struct { const char* name; std::int32_t status; bool deadline; std::int32_t hour; const char* script; } rows[] = {
        {"due", cQuest::kOngoing, true, 50, "Due.mls"},
        {"later", cQuest::kOngoing, true, 51, "Later.mls"},
        {"done", cQuest::kCompleted, true, 10, "Done.mls"},
        {"free", cQuest::kOngoing, false, 0, "Free.mls"},
        {"silent", cQuest::kOngoing, true, 1, "None"},
    };
    for (const auto& r : rows) {
        cQuest& q = journal.add(r.name);
        q.status = r.status;
        q.hasDeadline = r.deadline;
        q.deadlineHour = r.hour;
        q.deadlineScript = r.script;
    }
    EXPECT_EQ(std::vector<std::string>{"Due.mls"}, journal.expireDeadlines(50));
    EXPECT_EQ(cQuest::kFailed, journal.find("due")->status);
    EXPECT_EQ(cQuest::kFailed, journal.find("silent")->status);
    EXPECT_EQ(cQuest::kOngoing, journal.find("later")->status);
    EXPECT_EQ(cQuest::kCompleted, journal.find("done")->status);
    EXPECT_EQ(cQuest::kOngoing, journal.find("free")->status);
}

TEST_F(ProgressFilesTest, MapMemoryRoundTripsAndRefusesSizesTheFileCannotHold)
{
    cMapMemory memory;
    memory.addIfAbsent("Cave.map", 3, 2);
    memory.find("Cave.map")->setCell(1, 1, 1);
    memory.addIfAbsent("Empty.map", 0, 5);
    memory.addIfAbsent("Cave.map", 9, 9);  // present: keeps its size and cells
    EXPECT_EQ(3, memory.find("Cave.map")->width);
    EXPECT_EQ(1, memory.find("Cave.map")->getCell(1, 1));
    ASSERT_TRUE(memory.write(path("MapMemory.dat")));
    // count, then "Cave.map" (4 + 8 + 1) 3 2 and six cells, "Empty.map" (4 + 9 + 1) 0 5.
    EXPECT_EQ(4u + 13 + 8 + 6 + 14 + 8, bytesOf(path("MapMemory.dat")).size());

    cMapMemory read;
    read.addIfAbsent("Old.map", 1, 1);
    ASSERT_TRUE(read.read(path("MapMemory.dat")));
    ASSERT_EQ(2, read.getCount());
    EXPECT_EQ(nullptr, read.find("Old.map"));
    EXPECT_EQ(1, read.find("Cave.map")->getCell(1, 1));
    EXPECT_EQ(6u, read.find("Cave.map")->cells.size());
    EXPECT_TRUE(read.find("Empty.map")->cells.empty());

    const struct { const char* name; std::int32_t width, height, cells; } bad[] = {
        {"negative width", -3, 2, 0},
        {"negative height", 2, -1, 0},
        {"more cells than the file holds", 1000, 1000, 10},
        {"overflowing size", 0x7FFFFFFF, 0x7FFFFFFF, 0},
        {"cut cells", 3, 3, 8},
    };
    for (const auto& b : bad) {
        handMade(path("bad.dat"), [&](FILE* f) {
            writeInt32(1, f);
            writeString("Bad.map", f);
            writeInt32(b.width, f);
            writeInt32(b.height, f);
            for (int i = 0; i < b.cells; ++i) writeByte(1, f);
        });
        EXPECT_FALSE(read.read(path("bad.dat"))) << b.name;
        EXPECT_EQ(2, read.getCount()) << b.name;
        EXPECT_NE(nullptr, read.find("Cave.map")) << b.name;
    }
    handMade(path("count.dat"), [](FILE* f) { writeInt32(1000000, f); });
    EXPECT_FALSE(read.read(path("count.dat")));
    EXPECT_EQ(2, read.getCount());
}

TEST_F(ProgressFilesTest, AFailedWriteKeepsTheLastGoodFiles)
{
    cGameVariables vars;
    vars.add("A", "1");
    cJournal journal;
    journal.create("Q");
    cMapMemory memory;
    memory.addIfAbsent("M.map", 2, 2);
    ASSERT_TRUE(vars.write(path("GameVariables.dat")));
    ASSERT_TRUE(journal.write(path("Journal.dat")));
    ASSERT_TRUE(memory.write(path("MapMemory.dat")));
    const std::string goodVars = bytesOf(path("GameVariables.dat"));
    const std::string goodJournal = bytesOf(path("Journal.dat"));
    const std::string goodMemory = bytesOf(path("MapMemory.dat"));
    vars.add("B", "2");
    journal.create("R");
    memory.addIfAbsent("N.map", 3, 3);
    for (const char* file : {"GameVariables.dat", "Journal.dat", "MapMemory.dat"}) blockWritesTo(path(file));
    EXPECT_FALSE(vars.write(path("GameVariables.dat")));
    EXPECT_FALSE(journal.write(path("Journal.dat")));
    EXPECT_FALSE(memory.write(path("MapMemory.dat")));
    EXPECT_EQ(goodVars, bytesOf(path("GameVariables.dat")));
    EXPECT_EQ(goodJournal, bytesOf(path("Journal.dat")));
    EXPECT_EQ(goodMemory, bytesOf(path("MapMemory.dat")));
}

}  // namespace
