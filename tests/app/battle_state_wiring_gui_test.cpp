// The application's battle state as the creature lists and the cursor see
// it: reading a creature list ends the combat, removing a creature makes the
// battle forget it, the editor leaves combat, and draw picks the cursor from
// the battle state's screen mode; a creature appended while playing rebuilds
// the party.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <SFML/Window/Event.hpp>

#include "app/application.h"
#include "ui/gui_context.h"
#include "battle/battle_state.h"
#include "module/player_state.h"
#include "play/module_run.h"
#include "rules/creature.h"
#include "rules/creature_file.h"
#include "rules/creature_list.h"
#include "screens/main_menu.h"
#include "support/test_paths.h"

namespace {

class NoEvents : public application::EventSource {
public:
    bool poll(sf::Event&) override { return false; }
};

class BattleStateWiringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(chdir(testsupport::programFolder().c_str()), 0);
        app = std::make_unique<myMain::cMyApp>(1000, 730, "Qirth 2 under test");
        app->setEventSource(std::make_unique<NoEvents>());
        app->setFrameClock(std::make_unique<application::ManualFrameClock>());
        ASSERT_TRUE(app->init());
        battle = app->getBattleState();
        ASSERT_NE(battle, nullptr);
    }
    void TearDown() override { app.reset(); }

    std::unique_ptr<myMain::cMyApp> app;
    cBattleState* battle = nullptr;
};

}  // namespace

TEST_F(BattleStateWiringTest, ReadingACreatureListEndsTheCombat)
{
    cCreatureList list;
    cCreature fighter;
    battle->setInCombat(true);
    battle->getCombatants().push_back(cCombatant("orc_1", &fighter));
    // A file that cannot be read leaves the battle as it was.
    EXPECT_FALSE(loadCreatureListFile(list, app.get(), "no such folder/none.cml"));
    EXPECT_TRUE(battle->isInCombat());
    EXPECT_EQ(battle->getCombatants().size(), 1u);

    // An empty list read whole ends the combat.
    const std::string path = ::testing::TempDir() + "battle_wiring_empty.cml";
    {
        std::ofstream out(path, std::ios::binary);
        const char zeroCount[4] = {0, 0, 0, 0};
        out.write(zeroCount, sizeof zeroCount);
    }
    EXPECT_TRUE(loadCreatureListFile(list, app.get(), path));
    std::remove(path.c_str());
    EXPECT_FALSE(battle->isInCombat());
    EXPECT_TRUE(battle->getCombatants().empty());
}

TEST_F(BattleStateWiringTest, RemovingACreatureClearsTheBattlesPointersToIt)
{
    cCreatureList list;
    for (const char* tag : {"orc_1", "orc_2"}) {
        cCreature c;
        c.setTag(tag);
        list.creatures().push_back(c);
    }
    list.renumber();
    cCreature* first = list.at(0);
    cCreature* second = list.at(1);
    battle->setMarkedCreature(first);
    battle->setCurrentTarget(first);
    battle->getEnemyList() = {second, first};
    battle->setResumeActionName("orc_1");

    list.removeAt(0, app.get());

    EXPECT_EQ(battle->getMarkedCreature(), nullptr);
    EXPECT_EQ(battle->getCurrentTarget(), nullptr);
    EXPECT_EQ(battle->getEnemyList(), (std::vector<cCreature*>{second, nullptr}));
    EXPECT_EQ(battle->getResumeActionName(), "");
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.at(0)->getTag(), "orc_2");
}

TEST_F(BattleStateWiringTest, OpeningTheEditorModeLeavesCombat)
{
    battle->setInCombat(true);
    app->setModeName("Game");
    EXPECT_TRUE(battle->isInCombat());
    app->setModeName("Editor");
    EXPECT_FALSE(battle->isInCombat());
}

TEST_F(BattleStateWiringTest, DrawTakesTheCursorFromTheScreenMode)
{
    app->getMainMenu()->show(false, false, false);
    app->getOrCreateModuleRun();
    battle->setInCombat(true);
    battle->setCursorCode(12);
    app->getGuiContext()->draw();
    EXPECT_EQ(app->getGuiContext()->getCursorPictureName(), "Graphics/Cursors/Sword.png");
    EXPECT_EQ(battle->getCursorCode(), 12);

    // Aiming a spell resets the mode: a normal mode in combat draws no cursor.
    battle->setSpellTargetMode(3);
    app->getGuiContext()->draw();
    EXPECT_EQ(battle->getCursorCode(), 0);

    // The main menu in front shows the plain cursor.
    battle->setSpellTargetMode(0);
    battle->setCursorCode(12);
    app->getMainMenu()->show(true, false, false);
    app->getGuiContext()->draw();
    EXPECT_EQ(battle->getCursorCode(), 4);
    EXPECT_EQ(app->getGuiContext()->getCursorPictureName(), "Graphics/Cursors/Gauntlet.png");
}

namespace {
// A wait that ends at once, after the battle moved on inside the loop.
bool battleMovesOnThenWaitEnds(myMain::cMyApp& app)
{
    cBattleState* b = app.getBattleState();
    EXPECT_FALSE(b->isSparkleQueueShown());  // held off while the script waits
    b->setGameState(3);
    b->getCurrentAction().setActionState(11);
    b->setSpellTargetMode(0);
    b->setCleavePending(false);
    b->setScriptActionRunning(false);
    b->getNearbyCreatures().clear();
    b->getDamageEventQueue().clear();
    b->setAttackCounter(0);
    b->setStoppedByCreature(false);
    b->setDisplayTimer(0);
    b->setMarkedCreature(nullptr);
    return true;
}
}  // namespace

TEST_F(BattleStateWiringTest, NestedLoopGivesTheBattleBackAsItStood)
{
    // The nearby and marked creatures are the played module's, found again by
    // tag after the loop.
    app->setModeName("Game");
    cCreatureList& creatures = app->getOrCreateModuleRun()->getModuleData()->creatures();
    for (const char* tag : {"marked", "nearby", "gone"}) {
        cCreature c;
        c.setTag(tag);
        creatures.relinkReferences(c, nullptr, true, nullptr, 0);
    }
    cCreature& marked = *creatures.findByTag("marked");
    cCreature& nearby = *creatures.findByTag("nearby");
    cCreature stranger;
    stranger.setTag("stranger");
    battle->setGameState(1);
    battle->getCurrentAction().setActionState(4);
    battle->setSpellTargetMode(5);
    battle->setCleavePending(true);
    battle->setGreatCleavePending(true);
    battle->setScriptActionRunning(true);
    battle->getNearbyCreatures() = {&nearby, &stranger};
    cDamageEvent hit;
    hit.setKind("Damage Fire");
    hit.setAmount(7);
    battle->getDamageEventQueue().getEvents() = {hit, hit};
    battle->getDamageEventQueue().setIndex(1);
    battle->setAttackCounter(2);
    battle->setStoppedByCreature(true);
    battle->setSparkleQueueShown(true);
    battle->setDisplayTimer(30);
    battle->setMarkedCreature(&marked);
    battle->setDisplayTimerRunning(true);

    app->setScriptWaitTest(&battleMovesOnThenWaitEnds);
    app->runNestedLoopUntilIdle();

    EXPECT_EQ(battle->getGameState(), 1);
    EXPECT_EQ(battle->getCurrentAction().getActionMode(), 4);
    EXPECT_EQ(battle->getTargetingMode(), 5);
    EXPECT_TRUE(battle->getSpellUseRecord().isAreaPlacement());
    EXPECT_TRUE(battle->isCleavePending());
    EXPECT_TRUE(battle->isGreatCleavePending());
    EXPECT_TRUE(battle->isScriptActionRunning());
    // A creature the module does not hold is dropped.
    EXPECT_EQ(battle->getNearbyCreatures(), (std::vector<cCreature*>{&nearby}));
    ASSERT_EQ(battle->getDamageEventQueue().size(), 2);
    EXPECT_EQ(battle->getDamageEventQueue().current().getKind(), "Damage Fire");
    EXPECT_EQ(battle->getAttackCounter(), 2);
    EXPECT_TRUE(battle->isStoppedByCreature());
    EXPECT_TRUE(battle->isSparkleQueueShown());
    EXPECT_EQ(battle->getDisplayTimer(), 30);
    EXPECT_EQ(battle->getMarkedCreature(), &marked);
    // Restored after the marked creature, which would have stopped it.
    EXPECT_TRUE(battle->isDisplayTimerRunning());
}

TEST_F(BattleStateWiringTest, NestedLoopWithoutAModuleFindsNoCreature)
{
    cCreature marked, nearby;
    marked.setTag("marked");
    nearby.setTag("nearby");
    battle->getNearbyCreatures() = {&nearby};
    battle->setMarkedCreature(&marked);
    app->setScriptWaitTest([](myMain::cMyApp&) { return true; });
    app->runNestedLoopUntilIdle();
    EXPECT_TRUE(battle->getNearbyCreatures().empty());
    EXPECT_EQ(battle->getMarkedCreature(), nullptr);
}

TEST_F(BattleStateWiringTest, AppendingWhilePlayingRebuildsThePartyAndFindsItsLeader)
{
    app->setModeName("Game");
    cModule* module = app->getOrCreateModuleRun()->getModuleData();
    ASSERT_EQ(module, app->getCurrentModule());
    EXPECT_EQ(&module->spells(), app->getCurrentModuleTables().spells);
    EXPECT_EQ(&module->items(), app->getCurrentModuleTables().items);
    cCreatureList& creatures = module->creatures();
    cCreature hero;
    hero.setTag("hero");
    hero.setOriginalAllegiance("Party member");
    creatures.relinkReferences(hero, nullptr, true, nullptr, 0);
    cPlayerState* party = app->getPlayerState();
    party->rebuildParty(creatures);
    party->setPartyLeader(creatures.findByTag("hero"), true);

    // A script turns a creature into a companion: it is appended with the game.
    cCreature wolf;
    wolf.setTag("hero");  // its tag collides and is made unique
    wolf.properties().push_back(cNamedValue{"Companion status", "Permanent Companion"});
    creatures.relinkReferences(wolf, nullptr, true, app.get(), 0);
    ASSERT_EQ(2, party->getPartyCount());
    EXPECT_EQ("hero_0002", party->getPartyMember(1)->getTag());
    ASSERT_NE(nullptr, party->getPartyLeader());
    EXPECT_EQ("hero", party->getPartyLeader()->getTag());
    EXPECT_EQ("hero", party->getPartyMember(1)->getLeaderTag());

    // A list that is not the played module's leaves the party alone.
    cCreatureList other;
    other.relinkReferences(wolf, nullptr, true, app.get(), 0);
    EXPECT_EQ(2, party->getPartyCount());
}
