// Sound effects and music against the stand-in sounds of the program folder
// (the null audio driver plays them silently).
#include <gtest/gtest.h>

#include <unistd.h>

#include "media/music.h"
#include "media/sound_effects.h"
#include "support/test_paths.h"

using soundManager::ActiveTrack;
using soundManager::cMusicFileManager;
using soundManager::SoundBufferManager;

namespace {
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(chdir(testsupport::programFolder().c_str()), 0); }
};
}  // namespace

TEST_F(SoundTest, NamesAreCompletedAndResolved)
{
    SoundBufferManager sounds;
    std::string name = "Drop coin";
    // No module: bare names are looked up in the program's sounds, paths pass through.
    EXPECT_EQ(sounds.resolveSoundPath(name), "Sounds/Drop coin.wav");
    EXPECT_EQ(name, "Drop coin.wav");
    std::string shortName = "Dr";
    sounds.resolveSoundPath(shortName);
    EXPECT_EQ(shortName, "Dr");
    std::string capitals = "Sounds/Alarm.WAV";
    EXPECT_EQ(sounds.resolveSoundPath(capitals), "Sounds/Alarm.WAV.wav");
    std::string path = "Sounds/Interface 4.wav";
    EXPECT_EQ(sounds.resolveSoundPath(path), "Sounds/Interface 4.wav");
}

TEST_F(SoundTest, NoneAndEmptyTouchNoSlot)
{
    SoundBufferManager sounds;
    EXPECT_FALSE(sounds.playSound("None", false, true, false, false, 1.f, 100.f));
    EXPECT_FALSE(sounds.playSound("", false, true, false, false, 1.f, 100.f));
    EXPECT_FALSE(sounds.isSoundPlaying("None"));
    EXPECT_EQ(sounds.resourceCount(), 0u);
}

TEST_F(SoundTest, CategoryVolumesReachRunningSounds)
{
    SoundBufferManager sounds;
    sounds.preloadSound("Sounds/Rain.wav");
    if (!sounds.holds("Sounds/Rain.wav"))
        GTEST_SKIP() << "no audio device to load sounds";
    ASSERT_TRUE(sounds.playSound("Sounds/Rain.wav", true, true, false, true, 1.f, 80.f));
    ASSERT_TRUE(sounds.playSound("Sounds/Torch.wav", true, true, false, false, 1.f, 60.f));
    int ambientSlot = -1, effectSlot = -1;
    ASSERT_TRUE(sounds.isSoundPlaying("Sounds/Rain.wav", &ambientSlot));
    ASSERT_TRUE(sounds.isSoundPlaying("Sounds/Torch.wav", &effectSlot));
    EXPECT_EQ(ambientSlot, 0);
    EXPECT_EQ(effectSlot, 1);
    sounds.setAmbientVolume(50.f);
    EXPECT_FLOAT_EQ(sounds.slotSound(ambientSlot).getVolume(), 40.f);
    EXPECT_FLOAT_EQ(sounds.slotSound(effectSlot).getVolume(), 60.f);

    // Ambient loops keep their slot until stopped.
    sounds.stopAmbientSounds();
    EXPECT_FALSE(sounds.isSoundPlaying("Sounds/Rain.wav"));
    EXPECT_TRUE(sounds.isSoundPlaying("Sounds/Torch.wav"));
    sounds.stopAllSounds();
    EXPECT_FALSE(sounds.isSoundPlaying("Sounds/Torch.wav"));
}

TEST_F(SoundTest, PoolOf200AndReleaseAll)
{
    SoundBufferManager sounds;
    sounds.preloadSound("Sounds/Fountain.wav");
    if (!sounds.holds("Sounds/Fountain.wav"))
        GTEST_SKIP() << "no audio device to load sounds";
    for (int i = 0; i < SoundBufferManager::PoolSize; ++i)
        ASSERT_TRUE(sounds.playSound("Sounds/Fountain.wav", true, true, false, false, 1.f, 10.f)) << i;
    EXPECT_FALSE(sounds.playSound("Sounds/Fountain.wav", true, true, false, false, 1.f, 10.f));
    sounds.slotSound(0).stop();
    ASSERT_TRUE(sounds.playSound("Sounds/Torch.wav", false, true, false, false, 1.f, 10.f));
    int slot = -1;
    ASSERT_TRUE(sounds.isSoundPlaying("Sounds/Torch.wav", &slot));
    EXPECT_EQ(slot, 0);
    sounds.releaseAll();
    EXPECT_EQ(sounds.slotCount(), 0);
    EXPECT_FALSE(sounds.playSound("Sounds/Torch.wav", false, true, false, false, 1.f, 10.f));
}

TEST_F(SoundTest, VoiceChannelRefusesWhileBusy)
{
    SoundBufferManager sounds;
    sounds.preloadSound("Sounds/Campfire song.wav");
    if (!sounds.holds("Sounds/Campfire song.wav"))
        GTEST_SKIP() << "no audio device to load sounds";
    EXPECT_TRUE(sounds.playVoice("Sounds/Campfire song.wav", true, 1.f, 100.f));
    EXPECT_TRUE(sounds.isVoicePlaying());
    EXPECT_FALSE(sounds.playVoice("Sounds/Campfire song.wav", true, 1.f, 100.f));
    EXPECT_FALSE(sounds.playSecondVoice("Sounds/Campfire song.wav", true, 1.f, 100.f));
    sounds.stopVoices();
    EXPECT_TRUE(sounds.playVoice("Sounds/Campfire song.wav", true, 1.f, 100.f));
    sounds.stopVoices();
    sounds.setVoiceVolume(0.f);
    EXPECT_FALSE(sounds.playVoice("Sounds/Campfire song.wav", true, 1.f, 100.f));
}

TEST(DropSounds, ChosenByItemKindThenWeaponCategory)
{
    const std::string potion = "Potion", gold = "Gold", note = "Note coded", other = "Helmet";
    const std::string armour = "Armour", sword = "Sword";
    EXPECT_EQ(SoundBufferManager::dropSoundFor(&potion, nullptr), "Bubbling short.wav");
    EXPECT_EQ(SoundBufferManager::dropSoundFor(&gold, &armour), "Drop coin.wav");
    EXPECT_EQ(SoundBufferManager::dropSoundFor(&note, nullptr), "Page flip book.wav");
    EXPECT_EQ(SoundBufferManager::dropSoundFor(&other, nullptr), "Drop sword.wav");
    EXPECT_EQ(SoundBufferManager::dropSoundFor(nullptr, &armour), "Falling down.wav");
    EXPECT_EQ(SoundBufferManager::dropSoundFor(nullptr, &sword), "Drop sword.wav");
    EXPECT_EQ(SoundBufferManager::dropSoundFor(nullptr, nullptr), "Drop sword.wav");
}

// ---------------------------------------------------------------------------

namespace {
const char* const kTheme = "Music/01 The Quorvane Theme.ogg";
}

TEST_F(SoundTest, MusicFadesStepPerFrame)
{
    cMusicFileManager music;
    std::string name = kTheme;
    music.playMusic(name, true, true, 100.f);
    if (!music.hasActiveTracks())
        GTEST_SKIP() << "no audio device to open music";
    ASSERT_EQ(music.getActiveTracks().size(), 1u);
    EXPECT_FLOAT_EQ(music.getActiveTracks()[0].fadeLevel, 0.f);
    music.updateFades();
    EXPECT_FLOAT_EQ(music.getActiveTracks()[0].fadeLevel, 0.0025f);  // a lone fade
    // A lone fade takes about 400 frames (float steps may need one more).
    int steps = 1;
    while (music.getActiveTracks()[0].fadeLevel < 1.f && steps < 500) {
        music.updateFades();
        ++steps;
    }
    EXPECT_GE(steps, 400);
    EXPECT_LE(steps, 401);
    music.updateFades();  // reaching full level ends the fade
    EXPECT_FALSE(music.getActiveTracks()[0].fading);
    EXPECT_TRUE(music.isMusicPlaying(kTheme));
    EXPECT_TRUE(music.isMusicPlaying("01 The Quorvane Theme.ogg"));

    // Asking for the playing track again keeps it playing without a new entry.
    music.playMusic(name, true, true, 100.f);
    EXPECT_EQ(music.getActiveTracks().size(), 1u);
    EXPECT_EQ(music.trackCount(), 1);

    // Fading out: paused and dropped when the level reaches 0.
    music.fadeOutAll();
    steps = 0;
    while (music.hasActiveTracks() && steps < 500) {
        music.updateFades();
        ++steps;
    }
    EXPECT_GE(steps, 400);
    EXPECT_LE(steps, 402);
    EXPECT_FALSE(music.hasActiveTracks());
    EXPECT_FALSE(music.isMusicPlaying(kTheme));
}

TEST_F(SoundTest, MusicVolumeFormula)
{
    cMusicFileManager music;
    music.setMusicVolume(20.f);
    ActiveTrack t;
    t.trackVolume = 100.f;
    t.fadeLevel = 0.5f;
    t.gain = 0.8f;
    EXPECT_FLOAT_EQ(music.streamVolume(t), 0.2f * 100.f * 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(music.getTrackVolume("never opened"), 100.f);
    music.playMusicAt(3, true, false, 100.f);  // outside the list: nothing
    EXPECT_FALSE(music.hasActiveTracks());
    std::string missing = "Music/Missing.ogg";
    music.playMusic(missing, true, false, 100.f);
    EXPECT_FALSE(music.hasActiveTracks());
    EXPECT_EQ(music.trackCount(), 0);
}

TEST_F(SoundTest, CrossFadesMoveFasterThanALoneFade)
{
    cMusicFileManager music;
    std::string a = kTheme;
    music.playMusic(a, true, false, 100.f);
    if (!music.hasActiveTracks())
        GTEST_SKIP() << "no audio device to open music";
    std::string b = "Music/50 The Dragon's Hidden Lair Exploration.ogg";
    music.playMusic(b, true, false, 100.f);  // B at once, A fades alone
    ASSERT_EQ(music.getActiveTracks().size(), 2u);
    music.updateFades();
    auto level = [&](const std::string& name) {
        for (const ActiveTrack& t : music.getActiveTracks())
            if (t.name == name)
                return t.fadeLevel;
        return -1.f;
    };
    EXPECT_FLOAT_EQ(level(kTheme), 1.f - 0.0025f);
    EXPECT_FLOAT_EQ(level(b), 1.f);

    // Starting A again fades it back in while B fades out: two fades, step 0.01.
    music.playMusic(a, true, true, 100.f);
    music.updateFades();
    EXPECT_FLOAT_EQ(level(kTheme), 1.f);  // 0.9975 + 0.01, at most 1
    EXPECT_FLOAT_EQ(level(b), 0.99f);
}
