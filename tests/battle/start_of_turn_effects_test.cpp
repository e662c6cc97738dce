// The start of a turn acting on a creature's effects: the fast healing that a
// regenerating creature's recompute grants heals it at its own turn, also
// when the recompute re-added it during the turn.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_creature_queries.h"
#include "battle/battle_state.h"
#include "battle/start_of_turn_effects.h"
#include "rules/creature.h"
#include "support/fake_game_services.h"

namespace {

cCreature troll(int hitPoints, int maximum)
{
    cCreature c;
    c.setName("Troll");
    c.maxHitPoints().base = c.maxHitPoints().current = maximum;
    c.setHitPoints(hitPoints);
    c.setStateByte(1);
    c.setCombatantIndex(2);
    c.addSpecialAbility("Regeneration", "None", {5});
    return c;
}

}  // namespace

TEST(StartOfTurnEffects, FastHealingHealsUpToItsAmountAtItsCombatantsTurn)
{
    struct Case
    {
        int hitPoints;
        std::int32_t acting;
        int after;
        const char* log;
    };
    const Case cases[] = {
        {40, 2, 45, "\xA3" "Fast Healing:\xA3 \xA3Troll\xA3 gains \xA3" "5\xA3 @HP@. "},
        {62, 2, 63, "\xA3" "Fast Healing:\xA3 \xA3Troll\xA3 gains \xA3" "1\xA3 @HP@. "},
        {63, 2, 63, "\xA3" "Fast Healing:\xA3 \xA3Troll\xA3 already has full @HIT_POINTS@. "},
        {40, 1, 40, ""},  // another combatant's turn
    };
    for (const Case& k : cases) {
        cBattleState battle;
        cCreature c = troll(k.hitPoints, 63);
        c.setStartOfTurnDone(1, false);  // the recompute runs during the turn: the effect is re-added now
        c.addEffect("Condition", "Fast Healing", 5, "Generic", 1, 0, 0, "Racial power", "Regeneration", "", 0, 0, 0,
                    "", 38070, 2, false, false);
        battle::applyStartOfTurnEffects(battle, c, k.acting);
        EXPECT_EQ(c.getHitPoints(), k.after) << k.hitPoints << " at the turn of " << k.acting;
        EXPECT_EQ(battle.getCombatLogText(), k.log) << k.hitPoints;
    }
}

TEST(StartOfTurnEffects, AnEffectMarkedNewWaitsForTheNextTurn)
{
    cBattleState battle;
    cCreature c = troll(40, 63);
    c.setStartOfTurnDone(1, false);
    c.addEffect("Condition", "Fast Healing", 5, "Generic", 1, 0, 0, "Spell", "Cleric", "", 0, 0, 0, "", 0, 2);
    EXPECT_EQ(battle::applyStartOfTurnEffects(battle, c, 2), 0);
    EXPECT_EQ(c.getHitPoints(), 40);
    c.setStartOfTurnDone(0, true);
    EXPECT_EQ(battle::applyStartOfTurnEffects(battle, c, 2), 1);
    EXPECT_EQ(c.getHitPoints(), 45);
}

namespace {

// A running game whose battle answers the creature rules.
class BattleGame : public testsupport::FakeGameServices
{
public:
    cCreatureBattleQueries* getCreatureBattleQueries() override { return &queries; }
    cBattleState battle;
    cBattleCreatureQueries queries{battle};
};

}  // namespace

// The whole road: the recompute's passive step grants the regeneration during
// the troll's turn, and its next turn heals it.
TEST(StartOfTurnEffects, RegenerationGrantedByThePassiveStepHealsAtTheNextTurn)
{
    BattleGame game;
    cCreature c = troll(40, 63);
    c.applyPassivePowers(&game);
    EXPECT_EQ(c.effectCount(), 0);  // no fight, no regeneration

    game.battle.setInCombat(true);
    c.setStartOfTurnDone(1, false);
    c.clearRecomputedEffects();
    c.applyPassivePowers(&game);
    ASSERT_EQ(c.effectCount(), 1);
    EXPECT_EQ(battle::applyStartOfTurnEffects(game.battle, c, 2), 1);
    EXPECT_EQ(c.getHitPoints(), 45);
}
