#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <boost/filesystem.hpp>

#include "platform/paths.h"
#include "support/test_paths.h"

namespace fs = boost::filesystem;

namespace {

class TempFolder {
public:
    TempFolder()
    {
        m_path = fs::temp_directory_path() / fs::unique_path("qirth2-paths-%%%%-%%%%");
        fs::create_directories(m_path);
    }
    ~TempFolder()
    {
        boost::system::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& path() const { return m_path; }
    void write(const std::string& rel, const std::string& content = "x") const
    {
        fs::create_directories((m_path / rel).parent_path());
        std::ofstream(( m_path / rel).string(), std::ios::binary) << content;
    }

private:
    fs::path m_path;
};

std::string readAll(std::FILE* f)
{
    std::string s;
    char buf[256];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        s.append(buf, n);
    return s;
}

}  // namespace

TEST(Paths, ResolverOpensTheLowerCasedFontPathInTheProgramFolder)
{
    const std::string lowered = testsupport::programFolder() + "/graphics/text/vera.ttf";
    const fs::path resolved = resolvePathNoCase(lowered);
    EXPECT_EQ(resolved.filename().string(), "Vera.ttf");
    EXPECT_EQ(resolved.parent_path().filename().string(), "Text");
    EXPECT_TRUE(fileExistsNoCase(lowered));
    std::FILE* f = openForReadNoCase(lowered);
    ASSERT_NE(f, nullptr);
    char magic[4] = {};
    EXPECT_EQ(std::fread(magic, 1, 4, f), 4u);
    std::fclose(f);

    // As the game asks for it: relative to the program folder, its working folder.
    const fs::path before = fs::current_path();
    fs::current_path(testsupport::programFolder());
    std::FILE* relative = openForReadNoCase("graphics/text/vera.ttf");
    fs::current_path(before);
    ASSERT_NE(relative, nullptr);
    std::fclose(relative);
}

TEST(Paths, ResolvesEachComponentAndKeepsWhatMatchesNothing)
{
    TempFolder t;
    t.write("Graphics/Title/Splash1000x730.png", "splash");
    t.write("Sounds/Door opening.wav", "door");
    const std::string root = t.path().string();

    struct Row {
        const char* asked;
        const char* expected;   // relative to root; "" = as asked
    };
    const Row rows[] = {
        {"Graphics/Title/Splash1000x730.png", "Graphics/Title/Splash1000x730.png"},   // exact
        {"graphics/title/splash1000x730.png", "Graphics/Title/Splash1000x730.png"},   // all lowered
        {"GRAPHICS/Title/SPLASH1000X730.PNG", "Graphics/Title/Splash1000x730.png"},
        {"sounds/door opening.wav", "Sounds/Door opening.wav"},
        {"graphics/title/missing.png", "Graphics/Title/missing.png"},   // writer gets real folders
        {"nothing/title/x.png", "nothing/title/x.png"},
        {"graphics//title/./splash1000x730.png", "Graphics/Title/./Splash1000x730.png"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(resolvePathNoCase(root + "/" + r.asked).string(), root + "/" + r.expected) << r.asked;

    EXPECT_TRUE(fileExistsNoCase(root + "/graphics/title/splash1000x730.png"));
    EXPECT_FALSE(fileExistsNoCase(root + "/graphics/title"));   // a folder is not a file
    EXPECT_TRUE(directoryExistsNoCase(root + "/graphics/TITLE"));
    EXPECT_FALSE(pathExistsNoCase(root + "/graphics/title/missing.png"));
    EXPECT_EQ(openForReadNoCase(root + "/graphics/title/missing.png"), nullptr);
    std::FILE* f = openForReadNoCase(root + "/SOUNDS/DOOR OPENING.WAV");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(readAll(f), "door");
    std::fclose(f);
}

TEST(Paths, RelativePathsResolveAgainstTheWorkingFolder)
{
    TempFolder t;
    t.write("Data/BaseSpells.sml", "spells");
    const fs::path before = fs::current_path();
    fs::current_path(t.path());
    const std::string resolved = resolvePathNoCase("data/basespells.sml").string();
    const bool exists = fileExistsNoCase("DATA/BASESPELLS.SML");
    fs::current_path(before);
    EXPECT_EQ(resolved, "Data/BaseSpells.sml");
    EXPECT_TRUE(exists);
}

TEST(Paths, NewFilesAreFoundAfterTheListingWasCached)
{
    TempFolder t;
    const std::string root = t.path().string();
    t.write("Saves/Slot1.dat");
    EXPECT_TRUE(fileExistsNoCase(root + "/saves/slot1.dat"));   // caches the listing of Saves
    EXPECT_FALSE(fileExistsNoCase(root + "/saves/slot2.dat"));
    t.write("Saves/Slot2.dat");   // created right after, maybe within the same time-stamp tick
    EXPECT_TRUE(fileExistsNoCase(root + "/saves/slot2.dat"));
    fs::remove(t.path() / "Saves/Slot1.dat");
    EXPECT_FALSE(fileExistsNoCase(root + "/saves/slot1.dat"));
    fs::rename(t.path() / "Saves/Slot2.dat", t.path() / "Saves/SLOT2.DAT");
    EXPECT_EQ(resolvePathNoCase(root + "/saves/slot2.dat").filename().string(), "SLOT2.DAT");
}

TEST(Paths, NamesDifferingOnlyInCasePreferTheExactThenTheSmallest)
{
    TempFolder t;
    t.write("Pics/Bb.png", "upper");
    t.write("Pics/bB.png", "lower");
    const std::string root = t.path().string();
    EXPECT_EQ(resolvePathNoCase(root + "/pics/bB.png").filename().string(), "bB.png");
    EXPECT_EQ(resolvePathNoCase(root + "/pics/BB.PNG").filename().string(), "Bb.png");
}

TEST(Paths, ListingIsSortedBytewiseAndKeepsLatin1Names)
{
    TempFolder t;
    const std::string cafe = "Caf\xE9";
    for (const std::string& n : {std::string("b.map"), std::string("A.map"), std::string("a.map"), cafe,
                                 std::string("Z.map")})
        t.write("Maps/" + n);
    const std::vector<std::string> names = listDirectory(t.path() / "maps");
    const std::vector<std::string> expected = {"A.map", cafe, "Z.map", "a.map", "b.map"};
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(listDirectory(t.path() / "no such folder").empty());
}

TEST(Paths, ExecutablePathIsThisTestProgram)
{
    const fs::path exe = executablePath();
    ASSERT_FALSE(exe.empty());
    EXPECT_TRUE(exe.is_absolute());
    EXPECT_EQ(exe.filename().string().rfind("test_platform", 0), 0u) << exe.string();
}

TEST(Paths, UserSupportFolderFollowsXdgDataHomeOrHome)
{
    TempFolder t;
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "";

    setenv("HOME", t.path().string().c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    const fs::path a = userSupportFolder();
    EXPECT_EQ(a, t.path() / ".local/share/Qirth 2");
    EXPECT_TRUE(fs::is_directory(a)) << "created with its parents";

    setenv("XDG_DATA_HOME", (t.path() / "xdg").string().c_str(), 1);
    const fs::path b = userSupportFolder();
    EXPECT_EQ(b, t.path() / "xdg/Qirth 2");
    EXPECT_TRUE(fs::is_directory(b));

    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(userSupportFolder(), t.path() / ".local/share/Qirth 2");

    setenv("HOME", savedHome.c_str(), 1);
    if (oldXdg)
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}
