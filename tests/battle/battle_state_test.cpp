// The battle state: forgetting a creature that leaves its list, ending the
// combat before a list is read, and the modes the cursor depends on.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "rules/creature.h"

TEST(BattleStateCreatures, ForgettingACreatureClearsEveryPointerToItAndNoOther)
{
    cCreature gone, kept;
    gone.setTag("orc_1");
    kept.setTag("orc_2");
    cBattleState b;
    b.setMarkedCreature(&gone);
    b.setActiveCreature(&gone);
    b.setCurrentAttacker(&gone);
    b.setCurrentTarget(&kept);
    b.setOrderTarget(&gone);
    b.setSpellTargetCreature(&gone);
    b.getSpellUseRecord().setCaster(&gone);
    b.getSpellUseRecord().setSecondCreature(&kept);
    b.getCombatCreatures() = {&kept, &gone, &kept};
    b.getEnemyList() = {&gone};
    b.getNearbyCreatures() = {&gone, &gone};
    b.getCleaveCandidates() = {&kept};
    b.getExtraCreatures() = {&kept, &gone};
    b.setResumeActionName("orc_1");

    b.forgetCreature(&gone);

    EXPECT_EQ(b.getMarkedCreature(), nullptr);
    EXPECT_EQ(b.getActiveCreature(), nullptr);
    EXPECT_EQ(b.getCurrentAttacker(), nullptr);
    EXPECT_EQ(b.getCurrentTarget(), &kept);
    EXPECT_EQ(b.getOrderTarget(), nullptr);
    EXPECT_EQ(b.getSpellTargetCreature(), nullptr);
    EXPECT_EQ(b.getSpellUseRecord().getCaster(), nullptr);
    EXPECT_EQ(b.getSpellUseRecord().getSecondCreature(), &kept);
    // List entries become none in place: positions keep their meaning.
    EXPECT_EQ(b.getCombatCreatures(), (std::vector<cCreature*>{&kept, nullptr, &kept}));
    EXPECT_EQ(b.getEnemyList(), (std::vector<cCreature*>{nullptr}));
    EXPECT_EQ(b.getNearbyCreatures(), (std::vector<cCreature*>{nullptr, nullptr}));
    EXPECT_EQ(b.getCleaveCandidates(), (std::vector<cCreature*>{&kept}));
    EXPECT_EQ(b.getExtraCreatures(), (std::vector<cCreature*>{&kept, nullptr}));
    EXPECT_EQ(b.getResumeActionName(), "");

    // Another creature's tag leaves the resume name alone.
    b.setResumeActionName("orc_1");
    b.forgetCreature(&kept);
    EXPECT_EQ(b.getResumeActionName(), "orc_1");
    EXPECT_EQ(b.getCurrentTarget(), nullptr);
}

TEST(BattleStateCreatures, EndingCombatForAListReadDropsTheCombatants)
{
    cCreature c;
    cBattleState b;
    b.setInCombat(true);
    b.combatants().push_back({"orc_1", &c});
    b.endCombatForListRead();
    EXPECT_FALSE(b.getBattleFlag0());
    EXPECT_TRUE(b.combatants().empty());
}

TEST(BattleStateModes, TargetingModesTwoToEightAimAndMarkingStopsTheDisplayTimer)
{
    cBattleState b;
    for (int mode : {0, 1, 2, 5, 8, 9}) {
        b.setSpellTargetMode(mode);
        EXPECT_EQ(b.getSpellUseRecord().isTargeting(), mode >= 2 && mode <= 8) << mode;
    }
    for (int action : {8, 9, 13, 14}) {
        b.getCurrentAction().setActionState(action);
        EXPECT_EQ(b.isChoosingTarget(), action >= 9 && action <= 13) << action;
    }
    b.setDisplayTimerRunning(true);
    b.setMarkedCreature(nullptr);
    EXPECT_FALSE(b.isDisplayTimerRunning());
}

TEST(BattleStateEvents, CurrentEventPastTheEndIsTheBlankOne)
{
    cDamageEventQueue queue;
    EXPECT_EQ(queue.current().kind, "Damage None");
    cDisplayEvent fire;
    fire.kind = "Damage Fire";
    queue.events.push_back(fire);
    EXPECT_EQ(queue.current().kind, "Damage Fire");
    for (int index : {1, -1}) {
        queue.index = index;
        EXPECT_EQ(queue.current().kind, "Damage None") << index;
    }
}
