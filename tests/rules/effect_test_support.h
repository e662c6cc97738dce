// Small helpers shared by the magic-effect tests: a game that may be playing a
// module, a stand-in map token and recording token hooks restored after each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/creature.h"
#include "rules/creature_token_hooks.h"
#include "support/fake_game_services.h"

namespace effecttest {

// A game with the rules tables filled, playing a module when asked.
class PlayingGame : public testsupport::FakeGameServices
{
public:
    PlayingGame() { rules.fillTables(nullptr); }
    bool isModulePlaying() const override { return playing; }
    bool playing = false;
};

// Any address serves as a token: the hooks below only record it.
inline cCreatureToken* fakeToken()
{
    static int anything = 0;
    return reinterpret_cast<cCreatureToken*>(&anything);
}

// What the hooks were asked, and what a token's map answers.
struct HookRecord
{
    int placementMarks = 0;
    int iconMarks = 0;
    bool playing = false;
    std::vector<std::string> breakPinSaw;  // names of the creature's conditions when the check ran
    bool confusedDuringCheck = false;
};

inline HookRecord& hookRecord()
{
    static HookRecord record;
    return record;
}

// Installs recording token hooks for one test and puts the old ones back.
class RecordingHooks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = creatureTokenHooks();
        hookRecord() = HookRecord();
        cCreatureTokenHooks& hooks = creatureTokenHooks();
        hooks.markPlacementChanged = [](cCreatureToken*) { ++hookRecord().placementMarks; };
        hooks.markEffectIconsChanged = [](cCreatureToken*, bool mark) { hookRecord().iconMarks += mark ? 1 : 0; };
        hooks.isModulePlaying = [](const cCreatureToken*) { return hookRecord().playing; };
        hooks.breakPin = [](cCreatureToken*, cCreature& creature) {
            for (const cMagicEffect& e : creature.effects())
                if (e.type == "Condition") hookRecord().breakPinSaw.push_back(e.name);
            hookRecord().confusedDuringCheck = creature.isConfused() != 0;
        };
    }
    void TearDown() override { creatureTokenHooks() = saved; }

    cCreatureTokenHooks saved;
};

// Adds an effect with the texts that matter to the grouping and removal rules.
inline int addPlain(cCreature& c, const std::string& kind, const std::string& name, int amount,
                    const std::string& bonusType = "Generic", const std::string& origin = "Spell",
                    const std::string& originator = "", int duration = kDurationPermanent,
                    const std::string& originSpell = "")
{
    return c.addEffect(kind, name, amount, bonusType, duration, 0, 0, origin, originator, originSpell, 0, 0, 0, "", 0,
                       0);
}

// {name, amount} of every effect, in order.
using tNamedAmounts = std::vector<std::pair<std::string, int>>;

inline tNamedAmounts namedAmounts(const cCreature& c)
{
    tNamedAmounts out;
    for (const cMagicEffect& e : c.effects()) out.emplace_back(e.name, e.amount);
    return out;
}

inline std::vector<std::string> effectNames(const cCreature& c)
{
    std::vector<std::string> names;
    for (const cMagicEffect& e : c.effects()) names.push_back(e.name);
    return names;
}

// How many effects of that name the creature holds, whatever their type.
inline int countEffects(const cCreature& c, const std::string& name)
{
    int count = 0;
    for (const cMagicEffect& e : c.effects())
        if (e.name == name) ++count;
    return count;
}

inline bool hasEffect(const cCreature& c, const std::string& name) { return countEffects(c, name) != 0; }

} // namespace effecttest
