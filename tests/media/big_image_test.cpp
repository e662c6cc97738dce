// Tiling arithmetic of large pictures and the resource cache they sit in.
#include <gtest/gtest.h>

#include "media/big_image.h"
#include "media/resource_manager.h"

using bigimage::computeTiling;
using bigimage::TileLayout;
using bigimage::validTextureSize;

TEST(BigImageTiling, SplitsAtTheCardLimitWithANarrowLastColumn)
{
    const TileLayout t = computeTiling(2500, 730, -1, -1, 1024, true);
    EXPECT_EQ(t.across, 3);
    EXPECT_EQ(t.down, 1);
    EXPECT_EQ(t.subWidth, 1024);
    EXPECT_EQ(t.lastWidth, 452);
    EXPECT_EQ(t.lastHeight, 730);
    EXPECT_FALSE(t.subWidthClamped);
}

TEST(BigImageTiling, ExactMultipleHasNoNarrowColumn)
{
    const TileLayout t = computeTiling(2048, 100, 1024, 100, 1024, true);
    EXPECT_EQ(t.across, 2);
    EXPECT_EQ(t.lastWidth, 1024);
    EXPECT_EQ(t.down, 1);
}

TEST(BigImageTiling, WholePictureFitsOneSubImage)
{
    const TileLayout t = computeTiling(1000, 730, -1, -1, 16384, true);
    EXPECT_EQ(t.across * t.down, 1);
    EXPECT_EQ(t.lastWidth, 1000);
    EXPECT_EQ(t.lastHeight, 730);
}

TEST(BigImageTiling, OversizedSubSizeIsLoweredToTheMaximum)
{
    const TileLayout t = computeTiling(3000, 10, 4096, 8192, 1024, true);
    EXPECT_TRUE(t.subWidthClamped);
    EXPECT_TRUE(t.subHeightClamped);
    EXPECT_EQ(t.subWidth, 1024);
    EXPECT_EQ(t.subHeight, 1024);
}

TEST(BigImageTiling, PowerOfTwoCardsRoundTextureSizesUp)
{
    EXPECT_EQ(validTextureSize(452, false), 512);
    EXPECT_EQ(validTextureSize(512, false), 512);
    EXPECT_EQ(validTextureSize(452, true), 452);
    EXPECT_EQ(validTextureSize(1, false), 1);
    // Sub sizes pass through the same rule.
    const TileLayout t = computeTiling(1000, 10, 300, 10, 1024, false);
    EXPECT_EQ(t.subWidth, 512);
    EXPECT_EQ(t.across, 2);
    EXPECT_EQ(t.lastWidth, 1000 - 512);
}

TEST(BigImageTiling, EmptyPictureHasNoSubImages)
{
    const TileLayout t = computeTiling(0, 0, -1, -1, 1024, true);
    EXPECT_EQ(t.across, 0);
    EXPECT_EQ(t.down, 0);
}

namespace {
struct Thing {
    explicit Thing(int* alive) : alive(alive) { ++*alive; }
    ~Thing() { --*alive; }
    int* alive;
};

class ThingManager : public ResourceManager<Thing> {
public:
    int loads = 0;
    int alive = 0;
    bool fail = false;

protected:
    Thing* loadResource(const std::string& name) override
    {
        ++loads;
        if (fail || name.empty())
            return nullptr;
        return new Thing(&alive);
    }
};
}  // namespace

TEST(ResourceCache, LoadsOnceAndRetriesFailedLoads)
{
    ThingManager m;
    m.fail = true;
    EXPECT_EQ(m.get("a"), nullptr);
    EXPECT_EQ(m.get("a"), nullptr);
    EXPECT_EQ(m.loads, 2);  // failures are not cached
    m.fail = false;
    Thing* a = m.get("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(m.get("a"), a);
    EXPECT_EQ(m.loads, 3);
    EXPECT_EQ(m.alive, 1);
}

TEST(ResourceCache, ReleaseAndAddKeepOwnershipStraight)
{
    ThingManager m;
    Thing* a = m.get("a");
    m.releaseResource(a);
    EXPECT_EQ(m.alive, 0);
    EXPECT_FALSE(m.holds("a"));

    int foreignAlive = 0;
    Thing foreign(&foreignAlive);
    m.releaseResource(&foreign);  // not ours: left alone
    EXPECT_EQ(foreignAlive, 1);

    auto* made = new Thing(&m.alive);
    EXPECT_TRUE(m.add("made", made));
    auto* second = new Thing(&m.alive);
    EXPECT_FALSE(m.add("made", second));  // the name is taken: stays the caller's
    delete second;
    EXPECT_EQ(m.get("made"), made);
    m.release("made");
    EXPECT_EQ(m.alive, 0);
}
