// The cover record and the small records of an attack sequence.
#include <gtest/gtest.h>

#include "battle/attack_count.h"
#include "battle/cover_info.h"
#include "battle/item_use_record.h"
#include "battle/turn_start_checks.h"

TEST(CoverInfo, CaptionAndLateCover)
{
    cCoverInfo cover;
    EXPECT_EQ(coverKindName(cover), "");
    EXPECT_FALSE(cover.hasLateCoverOnly());
    cover.setImprovedCoverNearAttacker(true);
    EXPECT_EQ(coverKindName(cover), "");
    EXPECT_TRUE(cover.hasLateCoverOnly());
    cover.setCoverNearTarget(true);
    EXPECT_FALSE(cover.hasLateCoverOnly());
    EXPECT_EQ(coverKindName(cover), "Standard Cover");
    cover.setCreatureInLine(true);
    EXPECT_EQ(coverKindName(cover), "Soft Cover");
    cover.setObstacleNearTarget(true);
    cover.setImprovedCoverNearTarget(true);
    EXPECT_EQ(coverKindName(cover), "Improved Cover");
    cover.setForestSquareX(4);
    cover.setConcealmentName("Forest");
    cover.reset();
    EXPECT_EQ(coverKindName(cover), "");
    EXPECT_EQ(cover.getForestSquareX(), 0);
    EXPECT_EQ(cover.getConcealmentName(), "");
    cover.setObstacleNearTarget(true);
    EXPECT_EQ(coverKindName(cover), "Half Cover");
    cover.setCornerNearTarget(true);
    EXPECT_EQ(coverKindName(cover), "Standard Cover");
}

TEST(SmallBattleRecords, ClearingAndFlagsByIndex)
{
    cAttackCount count;
    count.setCleaveActive(true);
    count.setAttackNumber(2);
    count.setAttackTotal(3);
    count.setSequenceIdle(false);
    count.clear();
    EXPECT_FALSE(count.isCleaveActive());
    EXPECT_EQ(count.getAttackNumber(), 0);
    EXPECT_EQ(count.getAttackTotal(), 0);
    EXPECT_TRUE(count.isSequenceIdle());

    cItemUseRecord use;
    use.setItemInUse(true);
    use.setWand(true);
    use.setUser(reinterpret_cast<cCreature*>(&use));
    use.clear();
    EXPECT_FALSE(use.isItemInUse() || use.isWand());
    EXPECT_EQ(use.getUser(), nullptr);

    cTurnStartChecks checks;
    checks.set(cTurnStartChecks::kNoActionThisTurn, true);
    checks.set(26, true);
    checks.set(-1, true);
    EXPECT_TRUE(checks.isSet(3));
    EXPECT_FALSE(checks.isSet(26));
    EXPECT_FALSE(checks.isSet(-1));
    checks.clear();
    EXPECT_FALSE(checks.isSet(3));
}
