// The module store and its folders and files: where a module is found
// (built-in modules before the user's, the previewer beside them, the user
// folder under a temporary HOME), names that would leave the modules folder,
// Config.dat in its newest and older forms, a module folder loaded whole and
// saved back, and saves that cannot be written.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include <boost/filesystem.hpp>

#include "base/binary_file.h"
#include "module/module_files.h"
#include "module/module_paths.h"
#include "module/module_store.h"
#include "platform/paths.h"
#include "rules/creature.h"
#include "rules/creature_file.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"

namespace {

namespace fs = boost::filesystem;

class FakeHost : public cModuleHost
{
public:
    cGameServices* getGameServices() override { return nullptr; }
    bool isEditorMode() const override { return editor; }
    bool captureEditorState(cEditorWorkingState& state) const override
    {
        if (!hasEditor) return false;
        state = live;
        return true;
    }
    void applyEditorState(const cEditorWorkingState& state) override { applied.push_back(state); }

    bool editor = false;
    bool hasEditor = false;
    cEditorWorkingState live;
    std::vector<cEditorWorkingState> applied;
};

// Each test runs in a program folder of its own (the working folder) with a
// user folder of its own.
class ModuleStoreTest : public TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        char here[4096];
        ASSERT_NE(nullptr, getcwd(here, sizeof here));
        previous = here;
        program = folder / "program";
        fs::create_directories(program / "Modules");
        fs::create_directories(program / "Data");
        ASSERT_EQ(0, chdir(program.c_str()));
        setenv("XDG_DATA_HOME", (folder / "home-data").c_str(), 1);
        clearPathCache();
    }
    void TearDown() override
    {
        unsetenv("XDG_DATA_HOME");
        ASSERT_EQ(0, chdir(previous.c_str()));
        TempFolderTest::TearDown();
    }

    fs::path userModules() const { return folder / "home-data" / "Qirth 2" / "Modules"; }

    // A module folder holding only a Config.dat with the description.
    void makeModule(const fs::path& moduleFolder, const std::string& description)
    {
        fs::create_directories(moduleFolder);
        cModule m;
        m.setDescription(description);
        ASSERT_TRUE(moduleWriteConfig(m, (moduleFolder / "Config.dat").string()));
    }

    std::string previous;
    fs::path program;
    FakeHost host;
};

// ---------------------------------------------------------------------------
// The store

TEST_F(ModuleStoreTest, ResetGivesEveryMemberItsStartValue)
{
    cModule m;
    EXPECT_EQ(nullptr, m.getHost());
    EXPECT_FLOAT_EQ(1.0f, m.getCombatXpScale());
    EXPECT_EQ("None", m.getLevelCap());
    EXPECT_EQ("", m.getName());
    EXPECT_FALSE(m.isBuiltIn());

    cItem ring;
    ring.setName("Ring");
    m.items().getRecords().push_back(ring);
    m.items().rebuildIndex();
    cWeapon sword;
    sword.setName("Sword");
    m.weapons().getRecords().push_back(sword);
    ASSERT_NE(nullptr, m.items().findByName("Ring"));
    m.setName("X");
    m.setLevelCap("10");
    m.setCombatXpScale(2.5f);
    m.disallowedRaces().push_back("Elf");
    m.setEditorViewCentre(3, 4);
    m.reset(&host);
    EXPECT_EQ(&host, m.getHost());
    EXPECT_EQ(nullptr, m.items().findByName("Ring"));
    EXPECT_EQ(nullptr, m.weapons().findByName("Sword"));
    EXPECT_EQ(0, m.weapons().getCount());
    EXPECT_EQ("", m.getName());
    EXPECT_EQ("None", m.getLevelCap());
    EXPECT_FLOAT_EQ(1.0f, m.getCombatXpScale());
    EXPECT_TRUE(m.disallowedRaces().empty());
    EXPECT_EQ(std::make_pair(0, 0), m.getEditorViewCentre());
}

// ---------------------------------------------------------------------------
// Folders

TEST_F(ModuleStoreTest, TheUserFolderIsMadeWithItsParentsUnderHome)
{
    // No XDG data home: the user folder lies under HOME (a temporary one for
    // every test process), made with the folders on the way.
    unsetenv("XDG_DATA_HOME");
    const fs::path home = folder / "home";
    setenv("HOME", home.c_str(), 1);
    const std::string user = userDataFolder();
    EXPECT_EQ(fs::canonical(home / ".local/share/Qirth 2").string(), user);
    EXPECT_TRUE(fs::is_directory(userModulesFolder()));
    EXPECT_TRUE(fs::is_directory(userSavesFolder()));
}

TEST_F(ModuleStoreTest, BuiltInModulesComeBeforeTheUsersAndThePreviewerLiesBesideThem)
{
    makeModule(program / "Modules" / "Both", "built in");
    makeModule(userModules() / "Both", "user");
    makeModule(userModules() / "Mine", "mine");
    fs::create_directories(program / "Modules" / "NoConfig");  // not a built-in module
    makeModule(userModules() / "NoConfig", "user copy");
    makeModule(program / "Previewer", "previewer");
    makeModule(userModules() / "Previewer", "not this one");

    const struct { const char* name; const char* description; bool builtIn; fs::path folder; } cases[] = {
        {"Both", "built in", true, program / "Modules" / "Both"},
        {"Mine", "mine", false, userModules() / "Mine"},
        {"NoConfig", "user copy", false, userModules() / "NoConfig"},
        {"Previewer", "previewer", false, program / "Previewer"},
    };
    for (const auto& c : cases) {
        cModule m;
        m.reset(&host);
        ASSERT_TRUE(m.load(c.name)) << c.name;
        EXPECT_EQ(c.description, m.getDescription()) << c.name;
        EXPECT_EQ(c.builtIn, m.isBuiltIn()) << c.name;
        EXPECT_EQ(c.name, m.getName());
        EXPECT_EQ(fs::canonical(c.folder).string(), fs::canonical(moduleFolder(m)).string()) << c.name;
        EXPECT_EQ((fs::canonical(c.folder) / "Scripts").string(),
                  (fs::canonical(moduleFolder(m)) / "Scripts").string());
    }
    EXPECT_EQ(moduleFolder(cModule()), "");  // no name: no folder
    cModule missing;
    missing.reset(&host);
    missing.setDescription("kept");
    EXPECT_FALSE(missing.load("Nowhere"));
    EXPECT_EQ("kept", missing.getDescription());
}

TEST_F(ModuleStoreTest, NamesThatWouldLeaveTheModulesFolderAreRefused)
{
    makeModule(program / "Modules" / "Real", "real");
    makeModule(folder / "outside", "outside");
    for (const char* name : {"", "..", ".", ".hidden", "../outside", "../../outside", "a/b", "a\\b", "/tmp",
                             "Real/../../outside"}) {
        EXPECT_FALSE(isSafeModuleName(name)) << name;
        cModuleLocation location;
        EXPECT_FALSE(locateModule(name, location)) << name;
        cModule m;
        m.reset(&host);
        EXPECT_FALSE(m.load(name)) << name;
        EXPECT_EQ("", m.getDescription()) << name;
        m.setName(name);
        EXPECT_EQ("", moduleFolder(m)) << name;
        EXPECT_EQ("", moduleScriptsFolder(m)) << name;
        EXPECT_FALSE(moduleSave(m)) << name;
        EXPECT_FALSE(moduleWriteConfig(m, "")) << name;
        EXPECT_FALSE(moduleCreate(m, name)) << name;
    }
    for (const char* name : {"Real", "My Module", "caf\xE9", "a..b", "x."}) EXPECT_TRUE(isSafeModuleName(name)) << name;
    // Nothing was written outside the user folder.
    EXPECT_FALSE(fs::exists(folder / "outside" / "Creatures.cml"));
    EXPECT_FALSE(fs::exists(program / "Creatures.cml"));
}

// ---------------------------------------------------------------------------
// Config.dat

void fillSettings(cModule& m)
{
    m.setDescription("A \xA3 description");
    m.setMinimumStartingLevel(2);
    m.setMaximumStartingLevel(6);
    m.setMaxCreatedCharacters(3);
    m.setMaximumPartySize(5);
    m.setAlignmentRestriction("Any Good");
    m.setStartingGold(250);
    m.setStartingMap("Start.map");
    m.setStartX(12);
    m.setStartY(-3);
    m.setStartFacing("Left");
    m.setIntroductionScript("Intro.mls");
    m.setCombatXpScale(0.75f);
    m.allowedSaveModules() = {"Tutorial", "Other"};
    cEditorWorkingState editor;
    editor.mapFile = "Start.map";
    editor.viewCentreX = 640;
    editor.viewCentreY = 320;
    editor.paletteSelections = {"Grass", "Orc", "Ring", "Sword", "Shown"};
    editor.selectorIndexes = {1, 2, 3, 4};
    m.setEditorState(editor);
    m.setCompanionsByScriptOnly(true);
    m.disallowedRaces() = {"Drake"};
    m.disallowedClasses() = {"Monk", "Bard"};
    m.setFreeLevelling(true);
    m.setLevelCap("12");
}

void expectSameSettings(const cModule& a, const cModule& b)
{
    EXPECT_EQ(a.getDescription(), b.getDescription());
    EXPECT_EQ(a.getMinimumStartingLevel(), b.getMinimumStartingLevel());
    EXPECT_EQ(a.getMaximumStartingLevel(), b.getMaximumStartingLevel());
    EXPECT_EQ(a.getMaxCreatedCharacters(), b.getMaxCreatedCharacters());
    EXPECT_EQ(a.getMaximumPartySize(), b.getMaximumPartySize());
    EXPECT_EQ(a.getAlignmentRestriction(), b.getAlignmentRestriction());
    EXPECT_EQ(a.getStartingGold(), b.getStartingGold());
    EXPECT_EQ(a.getStartingMap(), b.getStartingMap());
    EXPECT_EQ(a.getStartX(), b.getStartX());
    EXPECT_EQ(a.getStartY(), b.getStartY());
    EXPECT_EQ(a.getStartFacing(), b.getStartFacing());
    EXPECT_EQ(a.getIntroductionScript(), b.getIntroductionScript());
    EXPECT_FLOAT_EQ(a.getCombatXpScale(), b.getCombatXpScale());
    EXPECT_EQ(a.allowedSaveModules(), b.allowedSaveModules());
    EXPECT_TRUE(a.getEditorState() == b.getEditorState());
    EXPECT_EQ(a.getCompanionsByScriptOnly(), b.getCompanionsByScriptOnly());
    EXPECT_EQ(a.disallowedRaces(), b.disallowedRaces());
    EXPECT_EQ(a.disallowedClasses(), b.disallowedClasses());
    EXPECT_EQ(a.getFreeLevelling(), b.getFreeLevelling());
    EXPECT_EQ(a.getLevelCap(), b.getLevelCap());
}

TEST_F(ModuleStoreTest, ConfigRoundTripsEveryField)
{
    cModule written;
    fillSettings(written);
    ASSERT_TRUE(moduleWriteConfig(written, path("Config.dat")));
    cModule read;
    ASSERT_TRUE(moduleReadConfig(read, path("Config.dat")));
    expectSameSettings(written, read);

    // The editor's live state is written when there is an editor.
    written.reset(&host);
    host.hasEditor = true;
    host.live.mapFile = "Open.map";
    host.live.selectorIndexes = {9, 8, 7, 6};
    ASSERT_TRUE(moduleWriteConfig(written, path("Config.dat")));
    read.reset(&host);
    ASSERT_TRUE(moduleReadConfig(read, path("Config.dat")));
    EXPECT_TRUE(host.live == read.getEditorState());
    moduleApplyEditorState(read);
    ASSERT_EQ(1u, host.applied.size());
    EXPECT_TRUE(host.live == host.applied[0]);

    // An empty level cap is written and read as "None".
    written.setLevelCap("");
    ASSERT_TRUE(moduleWriteConfig(written, path("Config.dat")));
    read.setLevelCap("3");
    ASSERT_TRUE(moduleReadConfig(read, path("Config.dat")));
    EXPECT_EQ("None", read.getLevelCap());
}

TEST_F(ModuleStoreTest, OlderShorterConfigFilesReadWhatTheyHold)
{
    cModule full;
    fillSettings(full);
    // A file of fields 1 to 14 (before the editor state was kept), and one of
    // fields 1 to 26 (before the race and class limits).
    const auto writeFields = [&](const std::string& file, bool editorState) {
        FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        writeString(full.getDescription(), f);
        for (const std::int32_t v : {full.getMinimumStartingLevel(), full.getMaximumStartingLevel(),
                                     full.getMaxCreatedCharacters(), full.getMaximumPartySize()})
            writeInt32(v, f);
        writeString(full.getAlignmentRestriction(), f);
        writeInt32(full.getStartingGold(), f);
        writeString(full.getStartingMap(), f);
        writeInt32(full.getStartX(), f);
        writeInt32(full.getStartY(), f);
        writeString(full.getStartFacing(), f);
        writeString(full.getIntroductionScript(), f);
        writeFloat(full.getCombatXpScale(), f);
        writeInt32(2, f);
        writeString("Tutorial", f);
        writeString("Other", f);
        if (editorState) {
            writeString("Start.map", f);
            writeInt32(640, f);
            writeInt32(320, f);
            for (const char* s : {"Grass", "Orc", "Ring", "Sword", "Shown"}) writeString(s, f);
            for (const std::int32_t v : {1, 2, 3, 4}) writeInt32(v, f);
        }
        ASSERT_EQ(0, std::fclose(f));
    };
    writeFields(path("v1.dat"), false);
    writeFields(path("v2.dat"), true);
    for (const char* file : {"v1.dat", "v2.dat"}) {
        cModule read;
        read.setFreeLevelling(true);
        read.disallowedRaces() = {"Old"};
        ASSERT_TRUE(moduleReadConfig(read, path(file))) << file;
        EXPECT_EQ(full.getDescription(), read.getDescription());
        EXPECT_EQ(full.allowedSaveModules(), read.allowedSaveModules());
        EXPECT_EQ(-3, read.getStartY());
        EXPECT_EQ("None", read.getLevelCap()) << file;
        EXPECT_FALSE(read.getFreeLevelling()) << file;  // a field the file lacks gets its start value
        EXPECT_TRUE(read.disallowedRaces().empty()) << file;
        EXPECT_EQ(std::string(file) == "v2.dat", read.getEditorState() == full.getEditorState()) << file;
    }
}

TEST_F(ModuleStoreTest, ACutOrCorruptConfigChangesNothing)
{
    cModule written;
    fillSettings(written);
    ASSERT_TRUE(moduleWriteConfig(written, path("Config.dat")));
    const std::string good = bytesOf(path("Config.dat"));
    const auto writeBytes = [&](const std::string& bytes) {
        FILE* f = std::fopen(path("bad.dat").c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    };
    std::string negativeCount = good;
    // The count of allowed modules follows the scale; make it negative.
    const std::size_t countAt = good.find("Tutorial") - 8;
    negativeCount[countAt + 3] = '\xFF';
    // (A file that ends between two fields is an older one; these end inside one.)
    for (const std::string& bytes : {good.substr(0, 2), good.substr(0, 21), good.substr(0, good.size() - 2),
                                     negativeCount}) {
        writeBytes(bytes);
        cModule read;
        read.setDescription("kept");
        read.setStartingGold(9);
        EXPECT_FALSE(moduleReadConfig(read, path("bad.dat"))) << bytes.size();
        EXPECT_EQ("kept", read.getDescription());
        EXPECT_EQ(9, read.getStartingGold());
    }
    cModule read;
    EXPECT_FALSE(moduleReadConfig(read, path("missing.dat")));
}

// ---------------------------------------------------------------------------
// Whole modules

// A module folder made with the program's writers: settings, two creatures,
// a template, an item, a weapon and a spell.
void writeWholeModule(const fs::path& moduleFolder)
{
    fs::create_directories(moduleFolder);
    cModule m;
    fillSettings(m);
    ASSERT_TRUE(moduleWriteConfig(m, (moduleFolder / "Config.dat").string()));
    cCreatureList creatures;
    for (const char* tag : {"Guard", "Smith"}) {
        cCreature c;
        c.setTag(tag);
        c.setName(tag);
        creatures.relinkReferences(c, nullptr, true, nullptr, 0);
    }
    ASSERT_TRUE(creatures.writeFile((moduleFolder / "Creatures.cml").string()));
    cCreatureList templates;
    cCreature orc;
    orc.setTag("Orc");
    templates.relinkReferences(orc, nullptr, true, nullptr, 0);
    ASSERT_TRUE(templates.writeFile((moduleFolder / "Templates.cml").string()));
    cItemTable items;
    cItem ring;
    ring.setName("Ring");
    items.getRecords().push_back(ring);
    ASSERT_TRUE(items.write((moduleFolder / "Items.iml").string()));
    cWeaponTable weapons;
    cWeapon sword;
    sword.setName("Sword");
    weapons.getRecords().push_back(sword);
    ASSERT_TRUE(weapons.write((moduleFolder / "Weapons.wml").string(), false));
    cSpellList spells;
    cSpell spark;
    spark.setName("Spark");
    spells.getSpells().push_back(spark);
    spells.rebuildIndexes();
    ASSERT_TRUE(writeSpellFile(spells, (moduleFolder / "Spells.sml").string()));
}

TEST_F(ModuleStoreTest, AModuleFolderLoadsWholeAndSavesBack)
{
    writeWholeModule(userModules() / "Whole");
    host.editor = true;
    cModule m;
    m.reset(&host);
    ASSERT_TRUE(m.load("Whole"));
    EXPECT_EQ(2, m.creatures().size());
    ASSERT_NE(nullptr, m.creatures().findByTag("Smith"));
    EXPECT_EQ(1, m.templates().size());
    EXPECT_NE(nullptr, m.items().findByName("Ring"));
    EXPECT_NE(nullptr, m.weapons().findByName("Sword"));
    EXPECT_NE(nullptr, findSpellByName(m.spells(), "Spark"));
    EXPECT_EQ(12, m.getStartX());

    // In the game the templates are not read.
    host.editor = false;
    cModule game;
    game.reset(&host);
    ASSERT_TRUE(game.load("Whole"));
    EXPECT_EQ(0, game.templates().size());
    EXPECT_EQ(2, game.creatures().size());

    // Saved back and read again.
    cCreature extra;
    extra.setTag("Extra");
    m.creatures().relinkReferences(extra, nullptr, true, nullptr, 0);
    m.setDescription("changed");
    ASSERT_TRUE(moduleSave(m));
    for (const char* sub : kModuleSubfolders) EXPECT_TRUE(fs::is_directory(userModules() / "Whole" / sub)) << sub;
    host.editor = true;
    cModule again;
    again.reset(&host);
    ASSERT_TRUE(again.load("Whole"));
    EXPECT_EQ("changed", again.getDescription());
    EXPECT_EQ(3, again.creatures().size());
    EXPECT_EQ(1, again.templates().size());
    EXPECT_EQ(1, again.items().getCount());
    EXPECT_EQ(1, again.weapons().getCount());
    EXPECT_EQ(1, again.spells().getCount());

    // A data file that is there but damaged makes the load report failure.
    {
        FILE* f = std::fopen((userModules() / "Whole" / "Items.iml").c_str(), "wb");
        std::fputs("\x05", f);
        std::fclose(f);
    }
    cModule damaged;
    damaged.reset(&host);
    EXPECT_FALSE(damaged.load("Whole"));
    EXPECT_EQ(3, damaged.creatures().size());  // what could be read is there
}

TEST_F(ModuleStoreTest, ASaveThatCannotBeWrittenKeepsTheLastGoodSave)
{
    writeWholeModule(userModules() / "Locked");
    cModule m;
    m.reset(&host);
    ASSERT_TRUE(m.load("Locked"));
    const fs::path where = userModules() / "Locked";
    const char* files[] = {"Config.dat", "Creatures.cml", "Templates.cml", "Items.iml", "Weapons.wml", "Spells.sml"};
    std::vector<std::string> good;
    for (const char* file : files) good.push_back(bytesOf((where / file).string()));

    // The folder refuses new files: read-only, and (for a user who may write
    // anyway) a folder in the place of every temporary file.
    for (const char* file : files) fs::create_directories(where / (std::string(file) + ".tmp"));
    fs::permissions(where, fs::owner_read | fs::owner_exe);
    m.setDescription("never written");
    m.creatures().clear();
    m.creatures().rebuildIndex();
    EXPECT_FALSE(moduleSave(m));
    fs::permissions(where, fs::owner_all);
    for (std::size_t i = 0; i < good.size(); ++i) EXPECT_EQ(good[i], bytesOf((where / files[i]).string())) << files[i];
}

TEST_F(ModuleStoreTest, SavingABuiltInModuleWritesAUserCopy)
{
    writeWholeModule(program / "Modules" / "Shipped");
    fs::create_directories(program / "Modules" / "Shipped" / "Scripts");
    {
        FILE* f = std::fopen((program / "Modules" / "Shipped" / "Scripts" / "Intro.mls").c_str(), "wb");
        std::fputs("script", f);
        std::fclose(f);
    }
    const std::string shippedConfig = bytesOf((program / "Modules" / "Shipped" / "Config.dat").string());
    cModule m;
    m.reset(&host);
    ASSERT_TRUE(m.load("Shipped"));
    ASSERT_TRUE(m.isBuiltIn());
    m.setDescription("edited");
    ASSERT_TRUE(moduleSave(m));
    EXPECT_EQ(shippedConfig, bytesOf((program / "Modules" / "Shipped" / "Config.dat").string()));
    EXPECT_FALSE(m.isBuiltIn());
    EXPECT_EQ(fs::canonical(userModules() / "Shipped").string(), fs::canonical(moduleFolder(m)).string());
    EXPECT_EQ("script", bytesOf((userModules() / "Shipped" / "Scripts" / "Intro.mls").string()));
    cModule copy;
    ASSERT_TRUE(moduleReadConfig(copy, (userModules() / "Shipped" / "Config.dat").string()));
    EXPECT_EQ("edited", copy.getDescription());
}

TEST_F(ModuleStoreTest, ANewModuleStartsFromTheBaseData)
{
    for (const char* file : {"BaseTemplates.cml", "BaseItems.iml", "BaseWeapons.wml", "BaseSpells.sml"})
        fs::copy_file(fs::path(testsupport::programFolder()) / "Data" / file, program / "Data" / file);
    cModule base;
    moduleLoadBaseData(base);
    ASSERT_GT(base.templates().size(), 0);
    ASSERT_GT(base.items().getCount(), 0);
    ASSERT_GT(base.weapons().getCount(), 0);
    ASSERT_GT(base.spells().getCount(), 0);

    cModule m;
    m.reset(&host);
    m.creatures().relinkReferences(cCreature(), nullptr, true, nullptr, 0);
    ASSERT_TRUE(moduleCreate(m, "Fresh"));
    EXPECT_EQ(0, m.creatures().size());
    EXPECT_EQ(base.templates().size(), m.templates().size());
    const fs::path made = userModules() / "Fresh";
    for (const char* sub : kModuleSubfolders) EXPECT_TRUE(fs::is_directory(made / sub)) << sub;
    for (const char* file : {"Config.dat", "Creatures.cml", "Templates.cml", "Items.iml", "Weapons.wml", "Spells.sml"})
        EXPECT_TRUE(fs::is_regular_file(made / file)) << file;
    EXPECT_EQ(std::string(4, '\0'), bytesOf((made / "Creatures.cml").string()));

    // Missing base files leave their lists empty.
    fs::remove(program / "Data" / "BaseItems.iml");
    cModule partial;
    partial.items().getRecords().push_back(cItem());
    moduleLoadBaseData(partial);
    EXPECT_EQ(0, partial.items().getCount());
    EXPECT_GT(partial.weapons().getCount(), 0);
}

}  // namespace
