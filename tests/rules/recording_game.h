// A running game that records what ending conditions and setting hit points
// ask of the battle, the module screen and the script runner, and token hooks
// that lead a creature's token to it (or to a map that is gone).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/creature.h"
#include "rules/creature_token_hooks.h"
#include "effect_test_support.h"
#include "fake_battle_queries.h"

namespace conditiontest {

class RecordingGame : public testsupport::FakeRunningGame
{
public:
    void appendCombatLogLine(const std::string& line) override { log += line; }
    cCreature* getActiveCreature() override { return active; }
    void releaseGrapple(cCreature& creature) override { calls.push_back("releaseGrapple " + creature.getTag()); }
    void forgetSwallowedCreature(const std::string& tag) override { calls.push_back("forgetSwallowed " + tag); }
    std::string getShownMapFileName() const override { return "Cellar.map"; }
    void returnCreatureToPlay(cCreature& creature, bool backFromSwallowed) override
    {
        calls.push_back(std::string("returnToPlay ") + (backFromSwallowed ? "swallowed" : "normal"));
        creature.setStateByte(1);
    }
    void placeAroundSquare(cCreature&) override { calls.push_back("placeAround"); }
    void showCreatureReturned(cCreature&) override { calls.push_back("sparkle"); }
    void centreMapOn(cCreature&) override { calls.push_back("centre"); }
    void stopSparkleDisplay() override { calls.push_back("stopSparkles"); }
    void showUnsummoned(cCreature&) override { calls.push_back("unsummoned"); }
    void clearDisplayAfterScriptedUnsummon() override { calls.push_back("clearAfterScript"); }
    void noteCreatureFallen() override { ++fallen; }
    void castSpellOnSelf(cCreature& creature, const std::string& spell) override
    {
        calls.push_back("cast " + spell + " on " + creature.getTag());
    }
    void setLinkedObjectHitPoints(std::int32_t number, std::int32_t hitPoints) override
    {
        calls.push_back("objects " + std::to_string(number) + " -> " + std::to_string(hitPoints));
    }

    std::string log;
    std::vector<std::string> calls;
    cCreature* active = nullptr;
    int fallen = 0;
};

// A stand-in token: the hooks below only hand out the game behind it.
inline cCreatureToken* tokenOnMap() { return effecttest::fakeToken(); }

struct TokenWorld
{
    RecordingGame* game = nullptr;
    bool mapExists = true;
};

inline TokenWorld& tokenWorld()
{
    static TokenWorld world;
    return world;
}

// Token hooks that answer with the test's game while its map exists; the old
// hooks come back after the test.
class OnTheMap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = creatureTokenHooks();
        tokenWorld() = TokenWorld{&game, true};
        cCreatureTokenHooks& hooks = creatureTokenHooks();
        hooks.isOnMap = [](const cCreatureToken*) { return tokenWorld().mapExists; };
        hooks.tokenGame = [](const cCreatureToken*) -> cGameServices* {
            return tokenWorld().mapExists ? tokenWorld().game : nullptr;
        };
    }
    void TearDown() override
    {
        creatureTokenHooks() = saved;
        tokenWorld() = TokenWorld();
    }

    cCreatureTokenHooks saved;
    RecordingGame game;
};

inline void addCondition(cCreature& c, const std::string& name, int amount = 0, int duration = kDurationPermanent,
                         const std::string& originator = "")
{
    effecttest::addPlain(c, "Condition", name, amount, "", "Spell", originator, duration);
}

} // namespace conditiontest
