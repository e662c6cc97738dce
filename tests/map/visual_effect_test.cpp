#include <gtest/gtest.h>

#include "base/int_grid.h"
#include "map/visual_effect.h"

namespace {

cVisualEffect movingEffect(int32_t tx, int32_t ty, double speed)
{
    cVisualEffect e;
    e.setSpeed(speed);
    e.setMoving(true);
    e.moveTo(tx, ty);
    return e;
}

}  // namespace

TEST(VisualEffect, VelocityAlongTheLeg)
{
    const struct {
        int32_t tx, ty;
        double vx, vy;
    } cases[] = {{30, 40, 3.0, 4.0}, {0, 0, 0.0, 0.0}, {0, -10, 0.0, -5.0}, {-7, 0, -5.0, 0.0}, {-30, 40, -3.0, 4.0}};
    for (const auto& c : cases) {
        const cVisualEffect e = movingEffect(c.tx, c.ty, 5.0);
        EXPECT_NEAR(c.vx, e.getVelocityX(), 1e-9) << c.tx << "," << c.ty;
        EXPECT_NEAR(c.vy, e.getVelocityY(), 1e-9) << c.tx << "," << c.ty;
    }
}

TEST(VisualEffect, MovesInClosedFormArrivesThenHoldsAndFades)
{
    cVisualEffect e = movingEffect(30, 40, 5.0);
    e.setStopAtTarget(true);
    e.setHoldFrames(2);
    for (int i = 0; i < 9; ++i) e.advance(0, 0);
    EXPECT_FALSE(e.isArrived());
    e.advance(0, 0);  // frame 10: (30, 40)
    EXPECT_EQ(30, e.getX());
    EXPECT_EQ(40, e.getY());
    EXPECT_TRUE(e.isArrived());
    EXPECT_EQ(255, e.getAlpha());  // holding
    e.advance(0, 0);
    EXPECT_EQ(255, e.getAlpha());
    e.advance(0, 0);  // the hold is over: fading by 26 (fade step 0)
    EXPECT_EQ(229, e.getAlpha());
    EXPECT_EQ(30, e.getX());  // stopped at the target
    for (int i = 0; i < 20; ++i) e.advance(0, 0);
    EXPECT_EQ(0, e.getAlpha());
}

TEST(VisualEffect, StillEffectArrivesOnlyWhenAskedTo)
{
    cVisualEffect e;
    e.setMoving(true);
    e.advance(0, 0);
    EXPECT_EQ(255, e.getAlpha());  // never arrives, never fades on arrival
    e.setArrivedWhenStill(true);
    e.advance(0, 0);
    EXPECT_EQ(229, e.getAlpha());
    EXPECT_FALSE(e.isArrived());
}

TEST(VisualEffect, FadeInStopsAtItsTarget)
{
    cVisualEffect e;
    e.setAlpha(0, false);
    e.setFadingIn(true);
    e.setFadeInStep(30);
    e.setFadeInTarget(200);
    std::vector<int32_t> seen;
    for (int i = 0; i < 8; ++i) {
        e.advance(0, 0);
        seen.push_back(e.getAlpha());
    }
    EXPECT_EQ(std::vector<int32_t>({30, 60, 90, 120, 150, 180, 200, 200}), seen);
    EXPECT_FALSE(e.isFadingIn());
}

TEST(VisualEffect, LifeEndsInAFadeAndExpiryIsImmediateWithoutOne)
{
    cVisualEffect e;
    EXPECT_FALSE(e.isExpired());
    e.advance(0, 0);
    EXPECT_TRUE(e.isExpired());
    e.setLifeFrames(3);
    e.setFadeStep(100);
    e.setAgeFrames(0);
    for (int i = 0; i < 3; ++i) e.advance(0, 0);
    EXPECT_EQ(255, e.getAlpha());
    e.advance(0, 0);
    EXPECT_EQ(155, e.getAlpha());
}

TEST(VisualEffect, SwingsBetweenItsBounds)
{
    cVisualEffect e;
    e.setSwinging(true);
    e.setSwingFrom(340);
    e.setSwingTo(100);
    e.setSwingStep(100.0f);
    e.setSwingAngle(340.0f);
    e.setSwingTowardsTo(true);
    std::vector<float> angles;
    for (int i = 0; i < 5; ++i) {
        e.advance(0, 0);
        angles.push_back(e.getSwingAngle());
    }
    // Through the numbers between the bounds: 240, 140, 100, then back up.
    EXPECT_EQ(std::vector<float>({240.0f, 140.0f, 100.0f, 200.0f, 300.0f}), angles);
}

TEST(VisualEffect, AnimationRunsItsPicturesAndFinishes)
{
    cVisualEffect e;
    e.pictureNames = {"a", "b"};
    e.pictureCount = 2;
    e.framesPerPicture = 2;
    e.getSound().setFileName("Boom.wav");
    std::vector<std::string> shown;
    for (int i = 0; i < 6 && !e.isFinished(); ++i) {
        e.advance(0, 0);
        e.animate();
        shown.push_back(e.getPictureName());
    }
    EXPECT_TRUE(e.getSound().isPlayed());
    EXPECT_EQ(std::vector<std::string>({"a", "b", "b", "b"}), shown);
    EXPECT_TRUE(e.isFinished());

    cVisualEffect looping = e;
    looping.setFinished(false);
    looping.setLooping(true);
    looping.pictureIndex = 1;
    looping.setLegFrames(2);
    looping.animate();
    EXPECT_EQ(0, looping.pictureIndex);
    EXPECT_FALSE(looping.isFinished());
}

TEST(VisualEffect, ListStepDropsFinishedEffects)
{
    cVisualEffectList list;
    list.clear();
    for (int i = 0; i < 3; ++i) {
        cVisualEffect e;
        e.setName("e" + std::to_string(i));
        e.pictureCount = 1;
        e.setLooping(i == 2);
        list.getEffects().push_back(e);
    }
    list.advanceAll();
    ASSERT_EQ(1, list.getCount());
    EXPECT_EQ("e2", list.getAt(0).getName());
}

TEST(VisualEffect, PartsLayoutColoursAndBounds)
{
    cVisualEffect e;
    e.setPosition(100, 200);
    e.setSize(static_cast<uint64_t>(20) | (static_cast<uint64_t>(10) << 32));
    e.setColour(9, 8, 7, 6);
    cIntGrid grid;
    grid.resize(3, 2);
    grid.set(0, 0, 1);
    grid.set(2, 1, 1);
    e.layoutParts(nullptr, "Rainbow", false, &grid, false);
    ASSERT_EQ(2u, e.getParts().size());
    EXPECT_EQ(32, e.getPart(0).getOffsetX());
    EXPECT_EQ(160, e.getPart(1).getOffsetX());
    EXPECT_EQ(96, e.getPart(1).getOffsetY());
    EXPECT_EQ(255, e.getPart(0).getRed());
    EXPECT_EQ(255, e.getPart(1).getGreen());
    EXPECT_EQ(6, e.getPart(1).getAlpha());
    // Bounds: from the first part's corner to the last part's far corner.
    EXPECT_EQ(100 + 32 - 10, e.getBoundsLeft());
    EXPECT_EQ(200 + 32 - 5, e.getBoundsTop());
    EXPECT_EQ((100 + 160 - 10 + 20) - (100 + 32 - 10) + 1, e.getBoundsWidth());

    cVisualEffect cluster;
    cluster.layoutParts(nullptr, "", true, nullptr, true);
    EXPECT_EQ(9u, cluster.getParts().size());
    EXPECT_EQ(-30, cluster.getPart(0).getOffsetY());
    EXPECT_TRUE(cluster.isSpinParts());
    cVisualEffect none;
    none.layoutParts(nullptr, "", false, nullptr, false);
    EXPECT_TRUE(none.getParts().empty());
    none.setParts({});
    EXPECT_EQ(100000, none.getBoundsLeft());
    EXPECT_EQ(-199999, none.getBoundsWidth());

    cluster.setNamedColour("Faded Yellow");
    EXPECT_EQ(170, cluster.getAlpha());
    cluster.setNamedColour("Mauve");
    EXPECT_EQ(255, cluster.getRed());
}

TEST(VisualEffect, ProjectileSpeedsAndCopies)
{
    EXPECT_EQ(22.0, cVisualEffect::getProjectileSpeed(true, true, true));
    EXPECT_EQ(19.0, cVisualEffect::getProjectileSpeed(true, true, false));
    EXPECT_EQ(16.0, cVisualEffect::getProjectileSpeed(true, false, false));
    EXPECT_EQ(13.0, cVisualEffect::getProjectileSpeed(false, false, false));
    cVisualEffect a = movingEffect(10, 0, 2.0);
    a.getSound().setFileName("Hiss.wav");
    a.reset();
    EXPECT_EQ("Hiss.wav", a.getSound().getFileName());  // reset keeps the sound's name
    EXPECT_EQ(0.0, a.getSpeed());
    cVisualEffect b;
    b = a;
    EXPECT_EQ("Hiss.wav", b.getSound().getFileName());
}
