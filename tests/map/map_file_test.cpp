#include <gtest/gtest.h>

#include "map/creature_token_list.h"
#include "map/map_file.h"
#include "map/map_game_services.h"
#include "map/map_test_support.h"

using maptest::Bytes;
using maptest::TempFile;

namespace {

eMapReadResult readBytes(const std::string& bytes, cMapData& map, cMapInformation& info,
                         cMapWindowLink* window = nullptr, bool keep = true)
{
    TempFile file("read");
    file.write(bytes);
    return loadMapFile(map, info, file.path, window, keep);
}

// The base section of a w x h map whose squares are numbered from first.
Bytes baseSection(int32_t w, int32_t h, int32_t count, int first = 1)
{
    Bytes b;
    b.str("BASE MAP DATA").f32(0.0f).f32(0.0f).i32(w).i32(h).i32(count);
    for (int32_t i = 0; i < count; ++i)
        for (int k = 0; k < 12; ++k) b.u8(k == 0 ? first + i : 0);
    return b;
}

// A map the reads below must leave alone when they fail.
void makePrevious(cMapData& map, cMapInformation& info)
{
    map = cMapData();
    maptest::fillMap(map, info);
    map.getBloodStains().push_back({100, 200, 3});
}

}  // namespace

TEST(MapFile, FullMapRoundTripsAndRewritesByteForByte)
{
    cMapData map;
    cMapInformation info;
    maptest::fillMap(map, info);
    const std::string first = maptest::writtenBytes(map, info);

    cMapData back;
    cMapInformation backInfo;
    ASSERT_EQ(eMapReadResult::kRead, readBytes(first, back, backInfo));
    maptest::expectSameStoredMap(map, back);
    EXPECT_TRUE(info.sameStoredFields(backInfo));
    EXPECT_EQ(backInfo.colourRed, backInfo.baseColourRed);
    // Memory-only fields come back cleared, derived ones derived again.
    EXPECT_EQ("Particles", back.getActivableObject(0)->getBaseName());
    EXPECT_TRUE(back.getActivableObject(0)->isOverlay());
    EXPECT_EQ(64, back.getFloorItems()[1].getPixelX());
    EXPECT_EQ(128, back.getFloorItems()[1].getPixelY());
    EXPECT_EQ(-100, back.getDoor(1)->getLiftDC());

    EXPECT_EQ(first, maptest::writtenBytes(back, backInfo));
}

TEST(MapFile, EmptyMapWritesEveryMarkerWithZeroCounts)
{
    cMapData map;
    cMapInformation info;
    Bytes expected;
    expected.str("BASE MAP DATA").f32(0).f32(0).i32(0).i32(0).i32(0);
    expected.str("ACTIVABLE OBJECTS VERSION 6").i32(0);
    expected.str("DOOR DATA VERSION 3").i32(0);
    expected.str("SCRIPT TRIGGER DATA VERSION 2").i32(0);
    expected.str("ITEMS ON MAP").i32(0);
    std::string body = maptest::writtenBytes(map, info);
    EXPECT_EQ(expected.data, body.substr(0, expected.data.size()));
    EXPECT_NE(std::string::npos, body.find("GAME INFORMATION VERSION 8"));
}

TEST(MapFile, WriterLeavesSinglePixelObjectsOutOfTheFileButNotTheMap)
{
    cMapData map;
    cMapInformation info;
    map.resize(2, 2);
    cActivableObject dot, wide, tall;
    wide.setRect(0, 1, 5, 5);
    tall.setRect(3, 3, 0, 1);
    map.getActivableObjects() = {dot, wide, tall};
    map.copyObjectsToSecondList();
    cMapData back;
    cMapInformation backInfo;
    ASSERT_EQ(eMapReadResult::kRead, readBytes(maptest::writtenBytes(map, info), back, backInfo));
    EXPECT_EQ(2, back.getActivableObjectCount());
    EXPECT_EQ(1, back.getActivableObject(0)->getRight());
    // The map itself keeps the object, so its copy still matches index for index.
    EXPECT_EQ(3, map.getActivableObjectCount());
    EXPECT_EQ(3, static_cast<int>(map.getActivableObjectsCopy().size()));
}

TEST(MapFile, ContainerOfMoreThan127ItemsKeepsTheFirst127)
{
    cMapData map;
    cMapInformation info;
    cMapItem chest;
    for (int i = 0; i < 127; ++i) EXPECT_TRUE(chest.addContainedItem(cContainedItem()));
    EXPECT_FALSE(chest.addContainedItem(cContainedItem()));
    // A list grown past the limit by other means is still written readably.
    chest.getContainedItems().resize(200);
    chest.getContainedItems()[126].setName("Last kept");
    cActivableObject box;
    box.setRect(0, 63, 0, 63);
    box.getItems().push_back(chest);
    map.getActivableObjects().push_back(box);
    cFloorItem floor;
    floor.getContainedItems().resize(130);
    map.getFloorItems().push_back(floor);
    cMapData back;
    cMapInformation backInfo;
    ASSERT_EQ(eMapReadResult::kRead, readBytes(maptest::writtenBytes(map, info), back, backInfo));
    ASSERT_EQ(127, back.getActivableObject(0)->getItem(0)->getContainedItemCount());
    EXPECT_EQ("Last kept", back.getActivableObject(0)->getItem(0)->getContainedItem(126)->getName());
    EXPECT_EQ(127, back.getFloorItems()[0].getContainedItemCount());
}

TEST(MapFile, TextsEndAtTheirFirstZeroByteSoTheyReadBackAsWritten)
{
    cMapData map;
    cMapInformation info;
    cScriptTrigger t;
    t.setName(std::string("Gate\0hidden", 11));
    map.addScriptTrigger(t);
    info.mapName = std::string("Mill\0tail", 9);
    const std::string first = maptest::writtenBytes(map, info);
    cMapData back;
    cMapInformation backInfo;
    ASSERT_EQ(eMapReadResult::kRead, readBytes(first, back, backInfo));
    EXPECT_EQ("Gate", back.getScriptTrigger(1)->getName());
    EXPECT_EQ("Mill", backInfo.mapName);
    EXPECT_EQ(first, maptest::writtenBytes(back, backInfo));
}

TEST(MapFile, SavingStoresTheBaseColourAndLeavesTheLiveTintAlone)
{
    cMapData map;
    cMapInformation info;
    info.baseColourRed = 200;
    info.colourRed = 90;  // darkened by rain
    TempFile file("colour");
    ASSERT_TRUE(saveMapFile(map, info, file.path));
    EXPECT_EQ(90, info.colourRed);
    cMapData back;
    cMapInformation backInfo;
    ASSERT_EQ(eMapReadResult::kRead, loadMapFile(back, backInfo, file.path, nullptr, true));
    EXPECT_EQ(200, backInfo.colourRed);
    EXPECT_EQ(200, backInfo.baseColourRed);
}

TEST(MapFile, SavingToAMissingFolderFailsAndWritesNothing)
{
    cMapData map;
    cMapInformation info;
    EXPECT_FALSE(saveMapFile(map, info, "/tmp/qirth2-no-such-folder/Map.map"));
}

TEST(MapFile, OlderObjectVersionsReadTheirFields)
{
    // Each older version lacks fields; what it lacks reads 0, "" or no items.
    struct Case {
        const char* marker;
        bool hidden, allow, letAI, image2, items;
    };
    const Case cases[] = {
        {"ACTIVABLE OBJECTS VERSION 5", true, true, false, true, true},
        {"ACTIVABLE OBJECTS VERSION 4", true, true, false, false, true},
        {"ACTIVABLE OBJECTS VERSION 3", true, false, false, false, true},
        {"ACTIVABLE OBJECTS VERSION 2", false, false, false, false, true},
        {"ACTIVABLE OBJECTS", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        Bytes b;
        b.str(c.marker).i32(1);
        b.i32(1).i32(64).i32(2).i32(65).str("Particles,Overlay").str("Run").u8(1).i32(12).u8(200).str("Boom");
        if (c.hidden) b.u8(1).str("Pic.png");
        if (c.allow) b.u8(1);
        if (c.letAI) b.u8(1);
        if (c.image2) b.str("Pic2.png");
        if (c.items) b.i32(1).str("Rope").u8(0).i32(3).u8(1).str("Knot").u8(1).i32(2).u8(7);
        cMapData map;
        cMapInformation info;
        ASSERT_EQ(eMapReadResult::kRead, readBytes(b.data, map, info));
        ASSERT_EQ(1, map.getActivableObjectCount());
        const cActivableObject& o = *map.getActivableObject(0);
        EXPECT_EQ(64, o.getRight());
        EXPECT_EQ("Run", o.getScript());
        EXPECT_EQ(1, o.getDestructible());
        EXPECT_EQ(12, o.getMaximumHitPoints());
        EXPECT_EQ(200, o.getHardness());
        EXPECT_EQ("Boom", o.getDestroyedScript());
        EXPECT_EQ(c.hidden ? 1 : 0, o.getHidden());
        EXPECT_EQ(c.hidden ? "Pic.png" : "", o.getImage());
        EXPECT_EQ(c.allow ? 1 : 0, o.getAllowScriptDuringCombat());
        EXPECT_EQ(0, o.getLetAITarget());
        EXPECT_EQ(c.image2 ? "Pic2.png" : "", o.getImage2());
        ASSERT_EQ(c.items ? 1 : 0, o.getItemCount());
        if (c.items) {
            EXPECT_EQ(3, map.getActivableObject(0)->getItem(0)->getQuantity());
            EXPECT_EQ(7, map.getActivableObject(0)->getItem(0)->getContainedItem(0)->getKeptFlag());
        }
        // Every version derives the base name and overlay from the name.
        EXPECT_EQ("Particles", o.getBaseName());
        EXPECT_TRUE(o.isOverlay());
    }
}

TEST(MapFile, OlderDoorAndTriggerVersionsFillWhatTheyLack)
{
    auto door = [](Bytes& b, int version) {
        b.str("Gate").str("Creak");
        for (int i = 0; i < 10; ++i) b.u8(i + 1);
        b.i32(40).u8(5);
        if (version >= 2) b.u8(1);
        if (version >= 3) b.u8(0);
    };
    const struct {
        const char* marker;
        int version, allow, sprite;
    } cases[] = {{"DOOR DATA VERSION 3", 3, 1, 0}, {"DOOR DATA VERSION 2", 2, 1, 1}, {"DOOR DATA", 1, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marker);
        Bytes b;
        b.str(c.marker).i32(1);
        door(b, c.version);
        cMapData map;
        cMapInformation info;
        ASSERT_EQ(eMapReadResult::kRead, readBytes(b.data, map, info));
        const cDoor& d = *map.getDoor(1);
        EXPECT_EQ("Creak", d.getScript());
        EXPECT_EQ(10, d.isDestructible());
        EXPECT_EQ(9, d.getLockpickDC());
        EXPECT_EQ(40, d.getMaximumHitPoints());
        EXPECT_EQ(c.allow, d.getAllowScriptDuringCombat());
        EXPECT_EQ(c.sprite, d.getDisplaySprite());
    }
    Bytes b;
    b.str("SCRIPT TRIGGER DATA").i32(1).str("Step").str("Trap");
    b.str("SCRIPT TRIGGER DATA VERSION 2").i32(2).str("A").str("B").u8(1).str("C").str("D").u8(0);
    cMapData map;
    cMapInformation info;
    ASSERT_EQ(eMapReadResult::kRead, readBytes(b.data, map, info));
    // The later section replaces the list.
    ASSERT_EQ(2, map.getScriptTriggerCount());
    EXPECT_TRUE(map.getScriptTrigger(1)->allowsScriptDuringCombat());
    EXPECT_FALSE(map.getScriptTrigger(2)->allowsScriptDuringCombat());

    Bytes v1;
    v1.str("SCRIPT TRIGGER DATA").i32(1).str("Step").str("Trap");
    ASSERT_EQ(eMapReadResult::kRead, readBytes(v1.data, map, info));
    EXPECT_EQ("Trap", map.getScriptTrigger(1)->getScript());
    EXPECT_EQ(0, map.getScriptTrigger(1)->getAllowScriptDuringCombat());
}

TEST(MapFile, OlderGameInformationVersionsReadTheirSteps)
{
    auto section = [](int version) {
        Bytes b;
        b.str(version == 1 ? "GAME INFORMATION" : "GAME INFORMATION VERSION " + std::to_string(version));
        b.str("Name").str("Desc").str("Back.png").str("Script").str("Song");
        if (version >= 3) b.str("Fight").str("Win").str("Lose");
        if (version == 1)
            b.u8(77);  // ignored
        else
            b.str("World Map");
        b.u8(1).str("World").i32(5).i32(6).str("Underwater");
        if (version >= 4) b.str("Over.png");
        if (version >= 5) b.u8(10).u8(20).u8(30);
        if (version >= 6) {
            b.u8(1).u8(1).u8(1).u8(4).i32(1).i32(2).i32(3).f32(4.5f).i32(5).u8(60);
            for (int k = 0; k < 3; ++k) b.u8(1).u8(2).i32(1).i32(2).i32(3).f32(4.5f).i32(5).u8(60);
            b.u8(1).u8(3).i32(1).i32(2).i32(3).f32(4.5f).u8(200);
        }
        if (version >= 7)
            for (int k = 0; k < 10; ++k) b.i32(100 + k);
        return b;
    };
    for (int version = 1; version <= 7; ++version) {
        SCOPED_TRACE(version);
        cMapData map;
        cMapInformation info;
        info.combatSoundtrack = "Previous map's fight music";
        info.specialTerrain = "Sweltering";
        ASSERT_EQ(eMapReadResult::kRead, readBytes(section(version).data, map, info));
        EXPECT_EQ("Name", info.mapName);
        EXPECT_EQ("Back.png", info.backdropPicture);
        EXPECT_EQ("Song", info.soundtrack);
        // Nothing of the previous map survives in what an old version lacks.
        EXPECT_EQ(version >= 3 ? "Fight" : "", info.combatSoundtrack);
        EXPECT_EQ(version >= 2 ? "World Map" : "", info.mapKind);
        EXPECT_EQ(1, info.allowsWorldMap);
        EXPECT_EQ(6, info.worldMapY);
        EXPECT_EQ("Underwater", info.specialTerrain);
        EXPECT_EQ(version >= 4 ? "Over.png" : "", info.overlayPicture);
        EXPECT_EQ(version >= 5 ? 10 : 255, info.colourRed);
        EXPECT_EQ(version >= 5 ? 30 : 255, info.baseColourBlue);
        EXPECT_EQ(version >= 6 ? 4 : 0, info.rain.frequency);
        EXPECT_EQ(version >= 6 ? 200 : 0, info.fog.opacity);
        EXPECT_EQ(version >= 6 ? 4.5f : 0.0f, info.glows.speed);
        EXPECT_EQ(version >= 7 ? 109 : 0, info.fog.randomDuration);
        EXPECT_EQ(0, info.snowAffectsMapColour);
    }
}

TEST(MapFile, ReadReplacesEveryListEvenWhenItsSectionIsMissing)
{
    cMapData map;
    cMapInformation info;
    makePrevious(map, info);
    const std::vector<cMapSquare> squares = map.getSquares();
    Bytes b;
    b.str("DOOR DATA VERSION 3").i32(0);
    ASSERT_EQ(eMapReadResult::kRead, readBytes(b.data, map, info));
    EXPECT_EQ(0, map.getActivableObjectCount());
    EXPECT_EQ(0, map.getScriptTriggerCount());
    EXPECT_TRUE(map.getFloorItems().empty());
    EXPECT_TRUE(map.getBloodStains().empty());
    EXPECT_EQ("", info.mapName);
    EXPECT_EQ("", info.combatSoundtrack);
    // Without "BASE MAP DATA" the squares stay.
    EXPECT_TRUE(squares == map.getSquares());
}

TEST(MapFile, BaseSectionZeroesTheSquaresItDoesNotFill)
{
    cMapData map;
    cMapInformation info;
    makePrevious(map, info);  // 5 x 4 with every byte set
    // Three squares of twenty; the file still holds as many bytes as a whole
    // map would (a smaller file could not be a map of that size).
    Bytes b = baseSection(5, 4, 3);
    b.str("BLOOD STAINS").i32(25);
    for (int i = 0; i < 25; ++i) b.i32(i).i32(i).u8(1);
    ASSERT_EQ(eMapReadResult::kRead, readBytes(b.data, map, info));
    EXPECT_EQ(3, map.getSquare(2, 0)->getType());
    for (int32_t i = 3; i < 20; ++i) EXPECT_TRUE(*map.getSquare(i % 5, i / 5) == cMapSquare()) << i;
}

TEST(MapFile, SurplusSquaresArePassedOverAndTheNextSectionStillReads)
{
    Bytes b = baseSection(2, 1, 4);
    b.str("ITEMS ON MAP").i32(1).str("Coin").u8(0).i32(9).i32(1).i32(0).u8(0);
    cMapData map;
    cMapInformation info;
    ASSERT_EQ(eMapReadResult::kRead, readBytes(b.data, map, info));
    EXPECT_EQ(2, map.getSquare(1, 0)->getType());
    ASSERT_EQ(1u, map.getFloorItems().size());
    EXPECT_EQ(9, map.getFloorItems()[0].getQuantity());
}

TEST(MapFile, BloodStainsAreTakenBeforeOrAfterTheBaseSection)
{
    Bytes stains;
    stains.str("BLOOD STAINS").i32(2).i32(10).i32(20).u8(4).i32(-5).i32(7).u8(12);
    for (bool first : {true, false}) {
        Bytes b;
        if (first) b.raw(stains.data);
        b.raw(baseSection(1, 1, 1).data);
        if (!first) b.raw(stains.data);
        cMapData map;
        cMapInformation info;
        ASSERT_EQ(eMapReadResult::kRead, readBytes(b.data, map, info));
        ASSERT_EQ(2u, map.getBloodStains().size());
        EXPECT_EQ(20, map.getBloodStains()[0].y);
        EXPECT_FALSE(map.getBloodStains()[1].hasPicture());
    }
}

TEST(MapFile, UnknownMarkerEndsTheReadKeepingTheSectionsBefore)
{
    Bytes b = baseSection(1, 1, 1, 9);
    b.str("SECRET SECTION").i32(1);
    b.str("ITEMS ON MAP").i32(1).str("Coin").u8(0).i32(1).i32(0).i32(0).u8(0);
    cMapData map;
    cMapInformation info;
    EXPECT_EQ(eMapReadResult::kStoppedEarly, readBytes(b.data, map, info));
    EXPECT_EQ(9, map.getSquare(0, 0)->getType());
    EXPECT_TRUE(map.getFloorItems().empty());
}

TEST(MapFile, EmptyMarkerOrEmptyFileEndsTheRead)
{
    cMapData map;
    cMapInformation info;
    Bytes b = baseSection(1, 1, 1, 4);
    b.str("").str("ITEMS ON MAP");
    EXPECT_EQ(eMapReadResult::kRead, readBytes(b.data, map, info));
    EXPECT_EQ(4, map.getSquare(0, 0)->getType());
    EXPECT_EQ(eMapReadResult::kRead, readBytes("", map, info));
}

TEST(MapFile, FileCutAtAnyByteFailsCleanlyOrEndsAtASectionBoundary)
{
    cMapData source;
    cMapInformation sourceInfo;
    maptest::fillMap(source, sourceInfo);
    const std::string whole = maptest::writtenBytes(source, sourceInfo);
    // Where each section begins: a file cut there is a shorter, valid file.
    std::vector<size_t> boundaries;
    for (const char* marker : {"BASE MAP DATA", "ACTIVABLE OBJECTS VERSION 6", "DOOR DATA VERSION 3",
                               "SCRIPT TRIGGER DATA VERSION 2", "ITEMS ON MAP", "GAME INFORMATION VERSION 8"})
        boundaries.push_back(whole.find(marker) - 4);
    boundaries.push_back(whole.size());

    cMapData map;
    cMapInformation info;
    makePrevious(map, info);
    const std::string previous = maptest::writtenBytes(map, info);
    TempFile file("cut");
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        file.write(whole.substr(0, cut));
        const eMapReadResult result = loadMapFile(map, info, file.path, nullptr, true);
        const bool boundary = std::find(boundaries.begin(), boundaries.end(), cut) != boundaries.end();
        if (boundary) {
            EXPECT_EQ(eMapReadResult::kRead, result) << cut;
            makePrevious(map, info);
        } else {
            ASSERT_EQ(eMapReadResult::kFailed, result) << cut;
            ASSERT_TRUE(previous == maptest::writtenBytes(map, info)) << cut;
            ASSERT_EQ(1u, map.getBloodStains().size()) << cut;
        }
    }
}

TEST(MapFile, CorruptCountsAndSizesFailWithoutTouchingTheMap)
{
    const std::vector<Bytes> files = {
        baseSection(-1, 5, 0),
        baseSection(0x10000, 0x10000, 0),  // w x h overflows 32 bits
        baseSection(0x7FFFFFFF, 0x7FFFFFFF, 0),  // w x h x 12 overflows 64 bits
        baseSection(100, 100, 0),          // squares the file cannot hold
        Bytes().raw(baseSection(1, 1, 1).data).str("ACTIVABLE OBJECTS VERSION 6").i32(-1),
        Bytes().str("ACTIVABLE OBJECTS VERSION 6").i32(0x7FFFFFFF),
        Bytes().str("DOOR DATA VERSION 3").i32(1000000),
        Bytes().str("SCRIPT TRIGGER DATA VERSION 2").i32(3).str("a").str("b").u8(0),
        Bytes().str("ITEMS ON MAP").i32(1).str("Coin").u8(0).i32(1).i32(0).i32(0).u8(-3),
        Bytes().str("ITEMS ON MAP").i32(1).str("Coin").u8(0).i32(1).i32(0).i32(0).u8(100),
        Bytes().str("BLOOD STAINS").i32(5).i32(1).i32(2).u8(3),
        Bytes().i32(-7),                                   // marker of negative length
        Bytes().i32(0x7FFFFFF0).raw("BASE"),               // marker longer than the file
        Bytes().str("GAME INFORMATION VERSION 8").i32(-2),  // text of negative length
    };
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        cMapData map;
        cMapInformation info;
        makePrevious(map, info);
        const std::string before = maptest::writtenBytes(map, info);
        EXPECT_EQ(eMapReadResult::kFailed, readBytes(files[i].data, map, info));
        EXPECT_TRUE(before == maptest::writtenBytes(map, info));
    }
}

TEST(MapFile, ReadingBindsTheWindowRebuildsRunTimeStateAndMarksGridsStale)
{
    struct Services : cMapGameServices {
        void setGridsStale(bool stale) override { staleSet = stale; }
        bool staleSet = false;
    } services;
    maptest::FakeWindow window;
    cMapData map;
    map.setGameServices(&services);
    map.resize(3, 3);
    map.getObstacleGrid()[0] = 1;
    map.getWaterSplashes().getSplashes().resize(2);
    cMapInformation source;
    cMapData sourceMap;
    maptest::fillMap(sourceMap, source);
    source.rain.frequency = kFrequencyAlways;
    source.baseColourGreen = 77;
    source.colourGreen = 1;
    TempFile file("window");
    ASSERT_TRUE(saveMapFile(sourceMap, source, file.path));

    ASSERT_EQ(eMapReadResult::kRead, loadMapFile(map, window.information, file.path, &window, false));
    EXPECT_EQ(&window, map.getTokenList()->getMapWindow());
    EXPECT_TRUE(services.staleSet);
    EXPECT_EQ(0, map.getObstacleValue(0, 0));
    // Run-time state: light sources from the objects, sounds restarted,
    // weather configured, splashes gone.
    EXPECT_EQ(1, map.getLightSources().getCount());
    EXPECT_EQ(1, window.soundUpdates);
    EXPECT_TRUE(map.getRainEmitter().isActive());
    EXPECT_EQ(77, window.information.colourGreen);
    EXPECT_EQ(0, map.getWaterSplashes().getSplashCount());

    // A map-only look-up keeps the run-time state as it is.
    map.getWaterSplashes().getSplashes().resize(1);
    ASSERT_EQ(eMapReadResult::kRead, loadMapFile(map, window.information, file.path, &window, true));
    EXPECT_EQ(1, map.getWaterSplashes().getSplashCount());
}

TEST(MapFile, MissingFileFails)
{
    cMapData map;
    cMapInformation info;
    info.mapName = "Kept";
    EXPECT_EQ(eMapReadResult::kFailed, loadMapFile(map, info, "/tmp/qirth2-no-such-map.map", nullptr, true));
    EXPECT_EQ("Kept", info.mapName);
}

TEST(MapFile, TitlesAndPicturePaths)
{
    EXPECT_EQ("Mill.map", mapFileNameFromTitle("Mill*"));
    EXPECT_EQ("Mill.map", mapFileNameFromTitle("Mill"));
    EXPECT_EQ("", mapTitleWithoutStar(""));
    cMapInformation info;
    const struct {
        const char *path, *module, *expected;
    } cases[] = {
        {"Modules/A/MapBackdrops/B.jpg", "C", "Modules/C/MapBackdrops/B.jpg"},
        {"Modules/C/MapBackdrops/B.jpg", "C", "Modules/C/MapBackdrops/B.jpg"},
        {"Modules/Previewer/MapBackdrops/B.jpg", "C", "Modules/C/MapBackdrops/B.jpg"},
        {"Graphics/MapBackgrounds/B.jpg", "C", "Graphics/MapBackgrounds/B.jpg"},
        {"None", "C", "None"},
        {"Modules/A/B.jpg", "", "Modules/A/B.jpg"},
    };
    for (const auto& c : cases) {
        info.backdropPicture = c.path;
        info.overlayPicture = c.path;
        repointPicturePaths(info, c.module);
        EXPECT_EQ(c.expected, info.backdropPicture);
        EXPECT_EQ(c.expected, info.overlayPicture);
    }
}
