#include <gtest/gtest.h>

#include "effect_test_support.h"
#include "rules/creature.h"
#include "rules/creature_token_hooks.h"

using effecttest::fakeToken;

namespace {

struct HookLog
{
    int marks = 0;
    int settles = 0;
};
HookLog gLog;

// A 6 x 6 map whose squares at column 3 and beyond are of kind 7.
bool squareAt(const cCreatureToken*, int column, int row, int* kind, int* second)
{
    if (column < 0 || row < 0 || column >= 6 || row >= 6) return false;
    *kind = column >= 3 ? 7 : 0;
    *second = 0;
    return true;
}

class CreaturePlacement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gLog = HookLog();
        saved_ = creatureTokenHooks();
        creatureTokenHooks().markPlacementChanged = [](cCreatureToken*) { ++gLog.marks; };
        creatureTokenHooks().settleOnSquare = [](cCreatureToken*) { ++gLog.settles; };
        creatureTokenHooks().squareAt = &squareAt;
    }
    void TearDown() override { creatureTokenHooks() = saved_; }

    cCreatureTokenHooks saved_;
};

} // namespace

TEST_F(CreaturePlacement, ShowFlagMarksOnlyChangesOfCreaturesWithATokens)
{
    cCreature c;
    c.setStateByte(1);
    EXPECT_EQ(0, gLog.marks); // no token
    c.setMapToken(fakeToken());
    c.setStateByte(1);
    EXPECT_EQ(0, gLog.marks); // unchanged
    c.setStateByte(0);
    EXPECT_EQ(1, gLog.marks);
    c.setStateByte(256);
    EXPECT_EQ(0, c.getStateByte());
    EXPECT_EQ(1, gLog.marks);
}

TEST_F(CreaturePlacement, GridPositionSetsSavedAndPixelPositions)
{
    cCreature c;
    c.setMapName("Cave.map");
    c.setMapToken(fakeToken());
    c.setGridPosition(3, 4, "");
    EXPECT_EQ("Cave.map", c.getMapName());
    EXPECT_EQ(3, c.getSavedGridX());
    EXPECT_EQ(4, c.getSavedGridY());
    EXPECT_EQ(192, c.getPixelX());
    EXPECT_EQ(256, c.getPixelY());
    EXPECT_EQ(2, gLog.marks);
    EXPECT_EQ(1, gLog.settles);
    c.setGridPosition(3, 5, "Town.map");
    EXPECT_EQ(3, gLog.marks);
    EXPECT_EQ("Town.map", c.getMapName());

    c.setGridPositionPair((static_cast<std::uint64_t>(9) << 32) | 2u);
    EXPECT_EQ(2, c.getGridX());
    EXPECT_EQ(9, c.getGridY());
}

TEST_F(CreaturePlacement, SquareTestsAtAnotherSquare)
{
    cCreature c;
    c.sizeInfo().bytePairSetSecond(1);
    c.setGridX(0);
    c.setGridY(0);
    EXPECT_FALSE(c.wouldStandInHazardAt(4, 0, 7, false, false)); // no token: no map
    c.setMapToken(fakeToken());
    EXPECT_TRUE(c.wouldStandInHazardAt(4, 0, 7, false, false));
    EXPECT_EQ(0, c.getGridX()); // put back
    EXPECT_TRUE(c.wouldStandInHazardAt(4, 0, 7, false, true));
    c.setGridX(3, true);
    EXPECT_FALSE(c.wouldStandInHazardAt(4, 0, 7, false, true)); // already stands on such squares
    c.setGridX(0, true);
    c.sizeInfo().bytePairSetSecond(2);
    EXPECT_TRUE(c.wouldStandInHazardAt(2, 0, 7, false, false));
    EXPECT_FALSE(c.wouldStandInHazardAt(2, 0, 7, true, false));
    EXPECT_TRUE(c.wouldStandOnTerrainAt(2, 0, false));
    EXPECT_FALSE(c.wouldStandOnTerrainAt(2, 0, true));
    EXPECT_TRUE(c.wouldStandOnTerrainAt(4, 4, true));
    EXPECT_TRUE(c.wouldStandOnTerrainAt(5, 5, true)); // squares outside the map are skipped
    EXPECT_EQ(0, gLog.marks);
}
