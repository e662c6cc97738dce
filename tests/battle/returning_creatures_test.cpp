// What the battle shows when a creature comes back into play or is
// unsummoned, and how a running script holds it back.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "rules/creature.h"

TEST(ReturningCreatures, TheSparkleOfAReturnIsHeldBackByAScriptOutsideModeTen)
{
    struct Case
    {
        bool scriptRunning;
        int targetingMode;
        bool shown;
    };
    const Case cases[] = {{false, 0, true}, {true, 0, false}, {true, 10, true}, {false, 10, true}};
    for (const Case& k : cases)
    {
        cBattleState battle;
        cCreature hero;
        battle.setSpellTargetMode(k.targetingMode);
        battle.getDamageEventQueue().append(cDamageEvent());  // an older event goes
        battle.showCreatureReturned(hero, k.scriptRunning);
        const cDamageEventQueue& queue = battle.getDamageEventQueue();
        ASSERT_EQ(1, queue.size()) << k.scriptRunning << k.targetingMode;
        const cDamageEvent& event = queue.event(0);
        if (!k.shown)
        {
            EXPECT_EQ(cDamageEvent().getKind(), event.getKind());  // the older event is left as it was
            continue;
        }
        EXPECT_EQ("Damage Yellow Sparkle", event.getKind());
        EXPECT_EQ(0, event.getAmount());
        EXPECT_EQ(&hero, event.getCreature());
        EXPECT_EQ("Magic healed.wav", event.getSoundFile());
        EXPECT_EQ(battle.getSparkleDisplayFrames(), event.getDisplayFrames());
        EXPECT_EQ("", event.getFloatingText());
        EXPECT_EQ("", event.getCaption());
    }
}

TEST(ReturningCreatures, UnsummoningFadesTheCreatureOutAndAScriptClearsTheDisplay)
{
    cBattleState battle;
    cCreature wolf;
    battle.getDamageEventQueue().append(cDamageEvent());
    battle.showUnsummoned(wolf);
    ASSERT_EQ(1, battle.getDamageEventQueue().size());
    const cDamageEvent& event = battle.getDamageEventQueue().event(0);
    EXPECT_EQ("Damage Fade Out", event.getKind());
    EXPECT_EQ(&wolf, event.getCreature());
    EXPECT_EQ(battle.getDamageDisplayFrames(), event.getDisplayFrames());
    EXPECT_EQ("Magic counterspelled.wav", event.getSoundFile());
    EXPECT_EQ("Unsummoned", event.getFloatingText());

    battle.clearDisplayAfterScriptedUnsummon(false);  // no script: the display goes on
    EXPECT_EQ(1, battle.getDamageEventQueue().size());
    EXPECT_EQ(&wolf, battle.getMarkedCreature());
    battle.setResolverHold(true);
    battle.clearDisplayAfterScriptedUnsummon(true);
    EXPECT_TRUE(battle.getDamageEventQueue().isEmpty());
    EXPECT_EQ(0, battle.getDisplayTimer());
    EXPECT_EQ(nullptr, battle.getMarkedCreature());
    EXPECT_FALSE(battle.isResolverHold());
}

TEST(ReturningCreatures, StoppingTheSparklesEmptiesOnlyAShownQueue)
{
    cBattleState battle;
    battle.getSparkleEventQueue().append(cDamageEvent());
    battle.stopSparkleDisplay();
    EXPECT_EQ(1, battle.getSparkleEventQueue().size());
    battle.setSparkleQueueShown(true);
    battle.stopSparkleDisplay();
    EXPECT_TRUE(battle.getSparkleEventQueue().isEmpty());
    EXPECT_FALSE(battle.isSparkleQueueShown());
}
