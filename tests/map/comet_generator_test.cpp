#include <gtest/gtest.h>

#include "map/comet_generator.h"
#include "map/insect_swarms.h"
#include "map/light_particle_generators.h"
#include "map/weather.h"

TEST(CometGenerator, KindNamesGiveColoursAndShapes)
{
    const struct {
        const char* kind;
        const char *head, *particle;
        bool isShort, ray, fluff, several;
    } cases[] = {
        {"Short Fire Comet", "Orange", "Orange", true, false, false, false},
        {"Cold Ray", "Teal", "Light Blue", false, true, false, false},
        {"Several Shock Fluffs", "Purple", "Blue", false, false, true, true},
        {"Several Acid Comets", "Pink", "Green", false, false, false, true},
        {"Gradient Comet", "Orange", "Gradient", false, false, false, false},
        {"Black Fluff", "Teal", "Black", false, false, true, false},
    };
    for (const auto& c : cases) {
        const cCometKind k = cometKindOf(c.kind);
        EXPECT_TRUE(k.known) << c.kind;
        EXPECT_EQ(c.head, k.headColour) << c.kind;
        EXPECT_EQ(c.particle, k.particleColour) << c.kind;
        EXPECT_EQ(c.isShort, k.isShort) << c.kind;
        EXPECT_EQ(c.ray, k.isRay) << c.kind;
        EXPECT_EQ(c.fluff, k.isFluff) << c.kind;
        EXPECT_EQ(c.several, k.isSeveral) << c.kind;
    }
    EXPECT_FALSE(cometKindOf("Fire comet").known);
    EXPECT_FALSE(cometKindOf("Several Fire Comet").known);
}

TEST(CometGenerator, HeadStartsAlongItsWayAndTrailsParticles)
{
    cCometGenerator comet;
    comet.setUp(nullptr, 0, 0, 640, 0, 400, 40, 15, true, "Fire Comet", 0);
    EXPECT_TRUE(comet.isStarted());
    EXPECT_EQ(16, comet.getHead().getX());  // moved 16 pixels toward the target
    EXPECT_EQ(127, comet.getHead().getAlpha());
    EXPECT_EQ(13.0, comet.getHead().getSpeed());
    EXPECT_EQ(8, comet.getSpawnStep());
    comet.update();
    EXPECT_TRUE(comet.getSound()->isPlayed());
    EXPECT_EQ(29, comet.getHead().getX());
    EXPECT_EQ(8u, comet.getParticles().size());
    for (const cVisualEffect& p : comet.getParticles()) {
        EXPECT_GE(p.getWidth(), 5);
        EXPECT_LE(p.getWidth(), 40);
        EXPECT_LE(p.getLifeFrames(), 15);
    }
    comet.update();
    EXPECT_EQ(16u, comet.getParticles().size());
    // Until arrival the trail grows 8 a frame up to the limit; then it only fades.
    for (int i = 0; i < 60; ++i) comet.update();
    EXPECT_TRUE(comet.getHead().isArrived());
    EXPECT_FALSE(comet.isFinished());
    for (int i = 0; i < 30; ++i) comet.update();
    EXPECT_TRUE(comet.isFinished());
}

TEST(CometGenerator, RaysLiveLongAndFluffsSpawnFaster)
{
    cCometGenerator ray;
    ray.setUp(nullptr, 0, 0, 0, 640, 400, 40, 15, true, "Acid Ray", 0);
    ray.update();
    ASSERT_FALSE(ray.getParticles().empty());
    EXPECT_EQ(1000, ray.getParticles()[0].getLifeFrames());
    ray.update();
    EXPECT_NEAR(0.995f, ray.getParticles()[0].scaleX, 1e-6f);
    cCometGenerator fluff;
    fluff.setUp(nullptr, 0, 0, 0, 640, 20, 0, 15, true, "Grey Fluff", 0);
    EXPECT_EQ(0, fluff.getHead().getY());  // fluffs start where they are
    fluff.update();
    EXPECT_EQ(16u, fluff.getParticles().size());
    fluff.update();
    EXPECT_EQ(20u, fluff.getParticles().size());  // up to the limit
}

TEST(CometGenerator, DelayedStartAndSeveralKinds)
{
    cCometGenerator late;
    late.setUp(nullptr, 0, 0, 640, 0, 400, 40, 15, true, "Fire Comet", 36);
    for (int i = 0; i < 36; ++i) late.update();
    EXPECT_FALSE(late.isStarted());
    EXPECT_TRUE(late.getParticles().empty());
    late.update();
    EXPECT_TRUE(late.isStarted());

    tCometSet set;
    startCometSet(set, nullptr, 0, 0, 1000, 1000, 40, true, "Several Fire Rays");
    ASSERT_GE(set.size(), 3u);
    ASSERT_LE(set.size(), 7u);
    for (size_t i = 0; i < set.size(); ++i) {
        EXPECT_EQ(static_cast<int32_t>(18 * i), set[i].getDelay());
        EXPECT_LE(std::abs(set[i].getHead().getTargetX() - 1000), 33);
        EXPECT_EQ(400, set[i].getParticleLimit());
    }
    const std::pair<int32_t, int32_t> mean = meanHeadPosition(set);
    EXPECT_EQ(mean.first, mean.second);  // every head starts on the diagonal
}

TEST(CometGenerator, UnknownKindStillFliesInWhite)
{
    cCometGenerator comet;
    comet.setUp(nullptr, 0, 0, 640, 0, 400, 40, 15, true, "Mystery Bolt", 0);
    comet.update();
    ASSERT_FALSE(comet.getParticles().empty());
    EXPECT_EQ(255, comet.getParticles()[0].getRed());
    EXPECT_EQ(255, comet.getParticles()[0].getBlue());
}

TEST(EffectRecords, BoundsAndParticleCounts)
{
    cCometGenerator comet;
    comet.setBoundsWithMargin(0, 10, 0, 10);
    EXPECT_EQ(-100, comet.getBoundsLeft());
    EXPECT_EQ(110, comet.getBoundsRight());
    cLightParticleGenerator light;
    light.setBounds(1, 2, 3, 4);
    EXPECT_EQ(1, light.getLeft());
    EXPECT_EQ(2, light.getTop());
    EXPECT_EQ(3, light.getRight());
    EXPECT_EQ(4, light.getBottom());
    cRainWeather rain;
    for (const auto& view : {std::make_pair(1000, 730), std::make_pair(500, 365), std::make_pair(0, 0)}) {
        rain.setViewSize(view.first, view.second);
        rain.setParticleCount(100);
        EXPECT_EQ(100, rain.getMaxParticles());
        EXPECT_EQ(view.first == 1000 ? 100 : view.first == 500 ? 25 : 0, rain.getBudget());
    }
    cFogWeather fog;
    fog.allocate(nullptr);
    fog.releasePicture();
    fog.releasePicture();
    EXPECT_EQ(nullptr, fog.getPicture());
}
