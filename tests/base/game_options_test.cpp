#include "base/game_options.h"


#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Bytes = std::array<uint8_t, cGameOptions::kFileSize>;

std::string tempPath(const char* name)
{
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "/tmp") + "/" + name;
}

void putInt(Bytes& b, size_t at, int32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}

void writeRaw(const std::string& path, const uint8_t* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::vector<uint8_t> readRaw(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(GameOptions, DefaultsAreLaidOutAtTheirOffsets)
{
    const Bytes b = encodeSettings(cGameOptions());
    auto intAt = [&](size_t at) {
        return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24));
    };
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(intAt(4), 100);
    EXPECT_EQ(intAt(8), 20);
    EXPECT_EQ(intAt(12), 20);
    EXPECT_EQ(intAt(16), 100);
    EXPECT_EQ(b[22], 1);
    EXPECT_EQ(b[27], 1);
    EXPECT_EQ(intAt(52), 40);
    EXPECT_EQ(b[61], 1);
    EXPECT_EQ(b[64], 1);
    EXPECT_EQ(b[92], 1);
    EXPECT_EQ(intAt(96), 1);
    EXPECT_EQ(intAt(104), 2);
    EXPECT_EQ(b[120], 1);
    EXPECT_EQ(b[121], 0);
    EXPECT_EQ(intAt(188), 1);
    EXPECT_EQ(b[198], 100);
    EXPECT_EQ(b[204], 1);
    for (size_t at = 213; at <= 219; ++at) EXPECT_EQ(b[at], 1) << at;
    EXPECT_EQ(intAt(220), 0);
}

TEST(GameOptions, SettingsFileRoundTripIsByteIdenticalWithTheVersionStamped)
{
    const std::string path = tempPath("Settings.dat");
    cGameOptions o;
    o.fullScreen = 1;
    o.musicVolume = 55;
    o.windowX = -20;
    o.creationProgressFlags[21] = 1;
    o.sheetProgressFlags[0] = 1;
    o.skipSpellExplosion[20] = 1;
    o.combatExperienceChange = -25;
    o.healingStopPercent = 2;
    o.walkSpeedOutOfCombat = -37;
    o.fogEffects = 0;
    o.optionsListPosition = 200;
    ASSERT_TRUE(saveSettingsFile(path, o));
    EXPECT_EQ(o.version, 164);

    const std::vector<uint8_t> file = readRaw(path);
    ASSERT_EQ(file.size(), cGameOptions::kFileSize);
    EXPECT_EQ(file[220], 164);
    EXPECT_EQ(file[197], static_cast<uint8_t>(-25));
    EXPECT_EQ(file[183], 1);
    EXPECT_EQ(file[149], 1);

    cGameOptions loaded;
    ASSERT_TRUE(loadSettingsFile(path, loaded));
    const Bytes again = encodeSettings(loaded);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), file.begin()));
    EXPECT_EQ(loaded.combatExperienceChange, -25);
    EXPECT_EQ(loaded.windowX, -20);
    EXPECT_EQ(loaded.fogEffects, 0);
}

TEST(GameOptions, OldVersionsGetTheWeatherFlagsForcedOn)
{
    const std::string path = tempPath("Settings.dat");
    for (int32_t version : {157, 158, 0}) {
        Bytes b = encodeSettings(cGameOptions());
        for (size_t at = 213; at <= 219; ++at) b[at] = 0;
        putInt(b, 220, version);
        writeRaw(path, b.data(), b.size());
        cGameOptions o;
        ASSERT_TRUE(loadSettingsFile(path, o));
        const uint8_t expected = version <= 157 ? 1 : 0;
        EXPECT_EQ(o.limitWeatherToMapBoundaries, expected) << version;
        EXPECT_EQ(o.rainColourChanges, expected) << version;
        EXPECT_EQ(o.fogEffects, expected) << version;
    }
}

TEST(GameOptions, ShortFileReadsOnlyWholeFields)
{
    const std::string path = tempPath("Settings.dat");
    Bytes b = encodeSettings(cGameOptions());
    b[0] = 1;
    putInt(b, 4, 35);
    putInt(b, 8, 66);  // cut after two of its bytes
    for (size_t at = 213; at <= 219; ++at) b[at] = 0;
    writeRaw(path, b.data(), 10);
    cGameOptions o;
    o.fogEffects = 0;
    ASSERT_TRUE(loadSettingsFile(path, o));
    EXPECT_EQ(o.fullScreen, 1);
    EXPECT_EQ(o.soundVolume, 35);
    EXPECT_EQ(o.musicVolume, 20) << "a cut field keeps its value";
    EXPECT_EQ(o.fogEffects, 1) << "no version in the file: the weather flags are forced on";
}

TEST(GameOptions, OutOfRangeValuesFallBackFieldByField)
{
    const std::string path = tempPath("Settings.dat");
    struct Case {
        size_t at;
        int width;
        int32_t stored;
        int32_t cGameOptions::*intMember;
        uint8_t cGameOptions::*byteMember;
        int32_t expected;
    };
    const Case cases[] = {
        {96, 4, -3, &cGameOptions::partyCreationDifficultyEntry, nullptr, 0},
        {96, 4, 101, &cGameOptions::partyCreationDifficultyEntry, nullptr, 0},
        {96, 4, 100, &cGameOptions::partyCreationDifficultyEntry, nullptr, 100},
        {4, 4, 250, &cGameOptions::soundVolume, nullptr, 100},
        {8, 4, -1, &cGameOptions::musicVolume, nullptr, 20},
        {104, 4, 9, &cGameOptions::difficultyLevel, nullptr, 2},
        {116, 4, 33, &cGameOptions::recoverHitPointsPercent, nullptr, 0},
        {116, 4, 35, &cGameOptions::recoverHitPointsPercent, nullptr, 35},
        {208, 4, 13, &cGameOptions::walkSpeedOutOfCombat, nullptr, 0},
        {208, 4, -12, &cGameOptions::walkSpeedOutOfCombat, nullptr, -12},
        {22, 1, 7, nullptr, &cGameOptions::battleMusic, 1},
        {0, 1, 255, nullptr, &cGameOptions::fullScreen, 0},
        {198, 1, 50, nullptr, &cGameOptions::healingStopPercent, 100},
        {198, 1, 85, nullptr, &cGameOptions::healingStopPercent, 85},
        {201, 1, 4, nullptr, &cGameOptions::optionsTab, 0},
    };
    for (const Case& c : cases) {
        Bytes b = encodeSettings(cGameOptions());
        putInt(b, 220, 164);
        if (c.width == 4) putInt(b, c.at, c.stored);
        else b[c.at] = static_cast<uint8_t>(c.stored);
        b[83] = 1;  // a valid neighbour survives
        writeRaw(path, b.data(), b.size());
        cGameOptions o;
        ASSERT_TRUE(loadSettingsFile(path, o));
        const int32_t got = c.intMember ? o.*(c.intMember) : o.*(c.byteMember);
        EXPECT_EQ(got, c.expected) << "offset " << c.at << " stored " << c.stored;
        EXPECT_EQ(o.verticalSync, 1);
    }
    Bytes b = encodeSettings(cGameOptions());
    b[197] = static_cast<uint8_t>(-35);
    cGameOptions o;
    decodeSettings(b.data(), b.size(), o);
    EXPECT_EQ(o.combatExperienceChange, 0);
}

TEST(GameOptions, MissingFileGivesDefaultsAndAFailedSaveKeepsTheOldFile)
{
    cGameOptions o;
    o.musicVolume = 3;
    EXPECT_FALSE(loadSettingsFile(tempPath("no-such-settings.dat"), o));
    EXPECT_EQ(o.musicVolume, 20);
    EXPECT_FALSE(saveSettingsFile(tempPath("no-such-folder/Settings.dat"), o));

    // A longer file (a later version) is read for its first 224 bytes.
    const std::string path = tempPath("Settings.dat");
    std::vector<uint8_t> longer(300, 0);
    Bytes b = encodeSettings(cGameOptions());
    b[0] = 1;
    putInt(b, 220, 170);
    std::copy(b.begin(), b.end(), longer.begin());
    writeRaw(path, longer.data(), longer.size());
    ASSERT_TRUE(loadSettingsFile(path, o));
    EXPECT_EQ(o.fullScreen, 1);
    EXPECT_EQ(o.version, 170);

    // A path that opens but cannot be read (a folder) keeps the record.
    o.musicVolume = 3;
    EXPECT_FALSE(loadSettingsFile(tempPath(""), o));
    EXPECT_EQ(o.musicVolume, 3);
    EXPECT_EQ(o.version, 170);
}

TEST(GameOptions, VersionNumberFromTheVersionText)
{
    EXPECT_EQ(settingsVersionNumber("Version 1.64"), 164);
    EXPECT_EQ(currentSettingsVersion(), 164);
    EXPECT_EQ(settingsVersionNumber("Version "), 0);
    EXPECT_EQ(settingsVersionNumber("Version x"), 0);
}

TEST(GameOptions, CombatSpeedSettersApplyTheFastestChosenRow)
{
    cGameOptions o;
    int32_t delays[cGameOptions::kAnimationDelayCount] = {};
    o.setAcceleratedCombat(true, delays);
    EXPECT_EQ(delays[1], 22);
    o.setCombatSpeed(true, delays);
    EXPECT_EQ(delays[1], 18);
    o.setUltraAcceleratedCombat(true, delays);
    EXPECT_EQ(delays[5], 9);
    o.setAcceleratedCombat(false, delays);  // ultra and very still stored: ultra wins
    EXPECT_EQ(delays[1], 14);
    EXPECT_EQ(delays[10], 12);
    o.setUltraAcceleratedCombat(false, delays);
    o.setCombatSpeed(false, delays);
    const int32_t normal[] = {100, 45, 100, 28, 48, 54, 100, 44, 100, 50, 100};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(delays[i], normal[i]) << i;
    o.setCombatSpeed(true, nullptr);
    EXPECT_TRUE(o.isCombatAccelerated());
}

TEST(GameOptions, DifficultyPresets)
{
    cGameOptions o;
    o.alternatingAverageBestOfTwo = 1;
    o.combatExperienceChange = 10;
    o.difficultyLevel = 2;
    int hookCalls = 0;
    cGameOptions::negativeLevelsChangedHook = [&]() { ++hookCalls; };
    o.applyDifficultyPreset(false);
    EXPECT_EQ(hookCalls, 0) << "no game: nothing to recompute";
    o.applyDifficultyPreset(true);
    EXPECT_EQ(hookCalls, 1);
    o.applyDifficultyPreset(false);
    cGameOptions::negativeLevelsChangedHook = nullptr;
    const uint8_t cGameOptions::*setFlags[] = {
        &cGameOptions::rerollHitPointsBelow50, &cGameOptions::featEveryLevel, &cGameOptions::abilityPointEveryTwoLevels,
        &cGameOptions::enemyInitiativeMinus25, &cGameOptions::noLevelUpGoldCost, &cGameOptions::negativeLevels,
        &cGameOptions::concentrationBonusFour, &cGameOptions::progressiveDeathThreshold,
        &cGameOptions::expandedClassSkills};
    for (auto f : setFlags) EXPECT_EQ(o.*f, 1);
    EXPECT_EQ(o.recoverHitPointsPercent, 25);
    EXPECT_EQ(o.maximumHitPointsOnLevelUp, 0);
    EXPECT_EQ(o.additionalCampfires, 0);
    EXPECT_EQ(o.alternatingAverageBestOfTwo, 0);
    EXPECT_EQ(o.combatExperienceChange, 0);

    o.difficultyLevel = 1;
    o.applyDifficultyPreset(false);
    EXPECT_EQ(o.recoverHitPointsPercent, 50);
    EXPECT_EQ(o.twoFeatsEveryLevel, 1);
    EXPECT_EQ(o.enemyInitiativeMinus50, 1);
    EXPECT_EQ(o.enemyInitiativeMinus25, 0);

    o.difficultyLevel = 7;
    o.applyDifficultyPreset(false);
    EXPECT_EQ(o.recoverHitPointsPercent, 50) << "an unknown level changes nothing";
}

TEST(GameOptions, ModuleOverrideOfAnimatedSprites)
{
    cGameOptions o;
    const int32_t off = 1, on = 2, neither = 0;
    o.animatedSprites = 1;
    EXPECT_FALSE(o.getModuleOverriddenFlag("Game", &off));
    EXPECT_TRUE(o.getModuleOverriddenFlag("Editor", &off));
    EXPECT_TRUE(o.getModuleOverriddenFlag("Game", &neither));
    EXPECT_TRUE(o.getModuleOverriddenFlag("Game", nullptr));
    o.animatedSprites = 0;
    EXPECT_TRUE(o.getModuleOverriddenFlag("Game", &on));
    EXPECT_FALSE(o.getModuleOverriddenFlag("Editor", &on));
}

TEST(GameOptions, WindowPositionOutsideTheDesktopIsReset)
{
    cGameOptions o;
    o.windowX = 1500;
    o.windowY = 300;
    EXPECT_EQ(o.validWindowX(1920, 1.0f), 1500);
    EXPECT_EQ(o.validWindowX(1600, 2.0f), 0);
    EXPECT_EQ(o.windowX, 0);
    EXPECT_EQ(o.validWindowY(1080, 1.0f), 300);
    o.windowY = -5;
    EXPECT_EQ(o.validWindowY(1080, 1.0f), 0);
}

TEST(GameOptions, WindowLayoutFileRoundTripAndCutRecord)
{
    const std::string path = tempPath("Config.dat");
    const std::vector<cWindowLayoutRecord> written = {{1000, 0, 0, 1000, 730}, {12, -5, 40, 300, 200}};
    ASSERT_TRUE(writeWindowLayoutFile(path, written));
    std::vector<uint8_t> bytes = readRaw(path);
    ASSERT_EQ(bytes.size(), 40u);
    EXPECT_EQ(bytes[0], 0xE8);  // 1000 little-endian
    EXPECT_EQ(bytes[1], 0x03);

    bytes.resize(bytes.size() - 3);  // cut inside the last record
    writeRaw(path, bytes.data(), bytes.size());
    std::vector<cWindowLayoutRecord> read;
    ASSERT_TRUE(readWindowLayoutFile(path, read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].height, 730);

    read.push_back({});
    EXPECT_FALSE(readWindowLayoutFile(tempPath("no-such-config.dat"), read));
    EXPECT_EQ(read.size(), 2u) << "a failed read leaves the records as they were";
}
