// The map view starts a square's ambient sounds as looping sounds placed at
// their sources' centres (the null audio driver plays the stand-ins
// silently): each source once, only from the square holding its centre.
#include <string>

#include "map/map_data.h"
#include "mapview/tile_window.h"
#include "media/sound_effects.h"
#include "support/widget_fixture.h"

namespace {

class AmbientSounds : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        map.resize(10, 10);
        view.create(context.get(), "Cellar", false, false, false, 0, 0, 320, 320, nullptr, false);
        view.setShown(false);
        view.setMap(&map);
        addObject("Water Fountain Sound Source", 64, 64, 191, 191);  // centre (127, 127): square (1, 1)
        addObject("Tavern Ambience Sound Source", 0, 0, 127, 63);    // centre (63, 31): square (0, 0)
        addObject("Light Particles,Fire Sound", 320, 320, 383, 383);  // square (5, 5)
        addObject("Light Particles", 64, 64, 127, 127);               // no fire sound
        map.getLightSources().rebuild(map.getActivableObjects(), map.getTokenList());
        sounds().preloadSound("Sounds/Fountain.wav");
        if (!sounds().holds("Sounds/Fountain.wav")) GTEST_SKIP() << "no audio device to load sounds";
        sounds().setListenerGeometry(5.f, 2.f, 0.f);
    }
    void TearDown() override
    {
        sounds().stopAllSounds();
        WidgetTest::TearDown();
    }
    void addObject(const std::string& name, int32_t l, int32_t t, int32_t r, int32_t b)
    {
        cActivableObject o;
        o.setName(name);
        o.setRect(l, r, t, b);
        map.getActivableObjects().push_back(o);
    }
    soundManager::SoundBufferManager& sounds() { return context->getSoundManager(); }
    int playingCount(const std::string& path)
    {
        int n = 0;
        for (int i = 0; i < sounds().slotCount(); ++i)
            if (sounds().slotAt(i).name == path &&
                sounds().slotSound(i).getStatus() != sf::SoundSource::Stopped)
                ++n;
        return n;
    }

    cMapData map;
    cp::cpTileWindow view;
};

}  // namespace

TEST_F(AmbientSounds, ASourceStartsOnceFromTheSquareOfItsCentre)
{
    view.startAmbientSoundsAt(2, 2);  // covered by the fountain, but not its centre
    EXPECT_EQ(0, playingCount("Sounds/Fountain.wav"));

    view.startAmbientSoundsAt(1, 1);
    int slot = -1;
    ASSERT_TRUE(sounds().isSoundPlaying("Sounds/Fountain.wav", &slot));
    const sf::Sound& fountain = sounds().slotSound(slot);
    EXPECT_TRUE(fountain.getLoop());
    EXPECT_TRUE(sounds().slotAt(slot).ambient);
    EXPECT_FALSE(fountain.isRelativeToListener()) << "placed on the map: distance makes it quieter";
    EXPECT_FLOAT_EQ(127.f, fountain.getPosition().x);
    EXPECT_FLOAT_EQ(-127.f, fountain.getPosition().z);
    EXPECT_FLOAT_EQ(0.f, fountain.getAttenuation()) << "the fountain's offset of -2";
    EXPECT_FLOAT_EQ(80.f, fountain.getVolume());
    EXPECT_TRUE(map.getActivableObject(0)->isSoundPlaying());
    EXPECT_FALSE(sounds().isSoundPlaying("Sounds/Torch.wav")) << "a light without fire sound";

    view.startAmbientSoundsAt(1, 1);
    EXPECT_EQ(1, playingCount("Sounds/Fountain.wav"));

    view.startAmbientSoundsAt(0, 0);
    EXPECT_TRUE(sounds().isSoundPlaying("Sounds/Tavern ambience.wav"));
}

TEST_F(AmbientSounds, TorchesStartOnceUntilTheirFlagsAreReset)
{
    view.startAmbientSoundsAt(5, 5);
    int slot = -1;
    ASSERT_TRUE(sounds().isSoundPlaying("Sounds/Torch.wav", &slot));
    EXPECT_FLOAT_EQ(70.f, sounds().slotSound(slot).getVolume());
    EXPECT_FLOAT_EQ(351.f, sounds().slotSound(slot).getPosition().x);
    view.startAmbientSoundsAt(5, 5);
    EXPECT_EQ(1, playingCount("Sounds/Torch.wav"));
    view.resetTorchSounds();
    view.startAmbientSoundsAt(5, 5);
    EXPECT_EQ(2, playingCount("Sounds/Torch.wav"));
}
