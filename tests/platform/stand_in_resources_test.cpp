// Checks the generated stand-in resources in the program folder against every
// manifest: each picture at its size, each sound and music file loadable.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Image.hpp>
#include <boost/filesystem.hpp>

#include "../../tools/resgen/manifest_format.h"
#include "support/test_paths.h"

namespace fs = boost::filesystem;
using resgen::ManifestRow;
using resgen::RowKind;

namespace {

std::vector<ManifestRow> allRows(std::vector<std::string>& errors)
{
    std::vector<std::string> files;
    const fs::path dir = fs::path(testsupport::sourceFolder()) / "resources/manifest";
    for (fs::directory_iterator it(dir), end; it != end; ++it)
        if (it->path().extension() == ".tsv")
            files.push_back(it->path().string());
    std::sort(files.begin(), files.end());
    std::vector<ManifestRow> rows;
    for (const std::string& f : files)
        resgen::readManifest(f, rows, errors);
    return rows;
}

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

}  // namespace

TEST(StandInResources, ManifestsParseWithoutErrorsOrConflicts)
{
    std::vector<std::string> errors;
    const std::vector<ManifestRow> rows = allRows(errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_GT(rows.size(), 200u);
    std::map<std::string, std::string> seen;
    for (const ManifestRow& r : rows) {
        auto ins = seen.emplace(lower(r.path), r.source);
        EXPECT_TRUE(ins.second) << r.path << " listed at " << ins.first->second << " and " << r.source;
    }
}

TEST(StandInResources, EveryPictureExistsAtItsSize)
{
    std::vector<std::string> errors;
    const std::vector<ManifestRow> rows = allRows(errors);
    int checked = 0;
    for (const ManifestRow& r : rows) {
        if (r.kind != RowKind::Picture && r.kind != RowKind::Sheet)
            continue;
        const std::string file = testsupport::programFolder() + "/" + r.path;
        sf::Image img;
        if (!img.loadFromFile(file)) {
            ADD_FAILURE() << "missing or unreadable: " << r.path << " (" << r.source << ")";
            continue;
        }
        EXPECT_EQ(img.getSize().x, r.width) << r.path;
        EXPECT_EQ(img.getSize().y, r.height) << r.path;
        // Pure magenta means "transparent" only where the path says so.
        const std::string l = lower(r.path);
        if (l.find("icons") == std::string::npos && l.find("text") == std::string::npos) {
            const sf::Uint8* p = img.getPixelsPtr();
            const std::size_t n = std::size_t(img.getSize().x) * img.getSize().y;
            bool magenta = false;
            for (std::size_t i = 0; i < n && !magenta; ++i, p += 4)
                magenta = p[0] == 255 && p[1] == 0 && p[2] == 255 && p[3] == 255;
            EXPECT_FALSE(magenta) << r.path << " uses pure magenta";
        }
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

TEST(StandInResources, EverySoundIsMonoAndEveryTrackLastsItsLength)
{
    std::vector<std::string> errors;
    const std::vector<ManifestRow> rows = allRows(errors);
    int checked = 0;
    for (const ManifestRow& r : rows) {
        const std::string file = testsupport::programFolder() + "/" + r.path;
        if (r.kind == RowKind::Sound) {
            sf::InputSoundFile sound;
            ASSERT_TRUE(sound.openFromFile(file)) << r.path;
            EXPECT_EQ(sound.getChannelCount(), 1u) << r.path << ": positioned sounds must be mono";
            EXPECT_NEAR(sound.getDuration().asMilliseconds(), static_cast<int>(r.milliseconds), 2) << r.path;
            ++checked;
        } else if (r.kind == RowKind::Music) {
            sf::InputSoundFile music;
            ASSERT_TRUE(music.openFromFile(file)) << r.path;
            EXPECT_NEAR(music.getDuration().asMilliseconds(), static_cast<int>(r.milliseconds), 50) << r.path;
            ++checked;
        }
    }
    EXPECT_GE(checked, 61);
}

TEST(StandInResources, EveryFileUnderSoundsVoiceAndMusicLoads)
{
    int checked = 0;
    for (const char* folder : {"Sounds", "Voice", "Music"}) {
        const fs::path dir = fs::path(testsupport::programFolder()) / folder;
        if (!fs::is_directory(dir))
            continue;
        for (fs::recursive_directory_iterator it(dir), end; it != end; ++it) {
            if (!fs::is_regular_file(it->path()))
                continue;
            const std::string ext = lower(it->path().extension().string());
            if (ext == ".wav") {
                sf::SoundBuffer b;
                EXPECT_TRUE(b.loadFromFile(it->path().string())) << it->path().string();
            } else if (ext == ".ogg") {
                sf::Music m;
                EXPECT_TRUE(m.openFromFile(it->path().string())) << it->path().string();
            } else {
                continue;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(StandInResources, ManifestLinesParseOrReportWhy)
{
    struct Row {
        const char* line;
        bool ok;
        bool isError;
    };
    const Row rows[] = {
        {"picture\tGraphics/A.png\t10x20\t-\tA label", true, false},
        {"sheet\tGraphics/S.png\t64x32\t16x16\t-", true, false},
        {"sound\tSounds/Door opening.wav\t250\t-\tDoor", true, false},
        {"music\tMusic/01 Theme.ogg\t4000ms\t-\tTheme", true, false},
        {"picture\t\tGraphics/Aligned.png\t\t8x8\t-\tAligned with two tabs", true, false},
        {"picture\tGraphics/A.png\t10x20\t-\tlabel\t# trailing comment", true, false},
        {"# a comment", false, false},
        {"   ", false, false},
        {"", false, false},
        {"picture\tGraphics/A.png\t10by20\t-\tx", false, true},
        {"picture\tGraphics/A.png\t0x20\t-\tx", false, true},
        {"sheet\tGraphics/S.png\t64x32\t-\tx", false, true},
        {"sound\tSounds/x.wav\tlong\t-\tx", false, true},
        {"drawing\tGraphics/A.png\t1x1\t-\tx", false, true},
        {"picture\t/etc/passwd\t1x1\t-\tx", false, true},
        {"picture\t../outside.png\t1x1\t-\tx", false, true},
        {"picture\tGraphics/A.png", false, true},
    };
    for (const Row& r : rows) {
        ManifestRow row;
        std::string error;
        EXPECT_EQ(resgen::parseManifestLine(r.line, row, error), r.ok) << r.line;
        EXPECT_EQ(!error.empty(), r.isError) << r.line << ": " << error;
    }
    ManifestRow row;
    std::string error;
    ASSERT_TRUE(resgen::parseManifestLine("sheet\tGraphics/Tiles/ZAV Tiles.png\t256x256\t64x64\tSquare types", row, error));
    EXPECT_EQ(row.path, "Graphics/Tiles/ZAV Tiles.png");
    EXPECT_EQ(row.width, 256u);
    EXPECT_EQ(row.cellHeight, 64u);
    EXPECT_EQ(row.label, "Square types");
    // Fields of blanks only add nothing to the label.
    ASSERT_TRUE(resgen::parseManifestLine("picture\tGraphics/A.png\t1x1\t-\t \tTwo\t\r \tparts\t \r", row, error));
    EXPECT_EQ(row.label, "Two parts");
}
