// The casting checks of real creatures in a real fight: the action a spell
// takes for the caster decides which of the turn's actions it needs, and a
// committed use lands in the pending action.
#include <gtest/gtest.h>

#include "../rules/caster_cast.h"
#include "battle/battle_casting_queries.h"
#include "battle/battle_state.h"
#include "rules/creature_casting_queries.h"

using namespace castercast;

namespace {

// A game whose battle is a real battle state.
struct BattleGame : Game
{
    BattleGame() : casting(battle)
    {
        cSpell enhance = spell("Enhance Weapon", 1);
        enhance.setCasterClass("Paladin");
        addSpell(enhance);
    }
    cCastingBattleQueries* getCastingBattle() override { return &casting; }

    // A fight in which the caster acts with only its move action left.
    void actWithMoveActionOnly(cCreature& caster)
    {
        battle.setInCombat(true);
        battle.getCombatants() = {cCombatant(caster.getTag(), &caster)};
        cTurnState& turn = battle.getCurrentAction();
        turn.setActingCombatant(cFlaggedInt(true, 0));
        turn.setFullRoundAction(false);
        turn.setStandardAction(false);
        turn.setMoveAction(true);
    }

    cBattleState battle;
    cBattleCastingQueries casting;
};

cCreature paladin(const std::vector<std::string>& feats)
{
    cCreature c = member("Paladin", 8, feats);
    c.spellSlots().assign(2, cSpellSlotPair{1, 1});
    c.addSpell("Enhance Weapon");
    return c;
}

}  // namespace

TEST(CreatureCastingBattleTest, TheCastersOwnActionDecidesWhatTheTurnMustStillHold)
{
    struct Case
    {
        std::vector<std::string> feats;
        bool accelerated;
        const char* reason;
    };
    const Case cases[] = {
        {{}, false, "Standard action unavailable"},
        {{"[Paladin] Greater Favour"}, false, nullptr},
        {{}, true, nullptr},  // accelerated: standard becomes move
    };
    for (const Case& c : cases) {
        BattleGame game;
        cCreature caster = paladin(c.feats);
        game.place(caster);
        caster.setConditionFlagByName("Accelerated", c.accelerated ? 1 : 0);
        game.actWithMoveActionOnly(caster);
        cSpell* enhance = findSpellByName(game.spells, "Enhance Weapon");
        std::string reason = "untouched";
        EXPECT_EQ(c.reason != nullptr, cannotCastNow(*enhance, caster, &game, "", false, false, 0, &reason, false,
                                                     false, false, false));
        EXPECT_EQ(c.reason ? c.reason : "untouched", reason);
    }
}

TEST(CreatureCastingBattleTest, ACommittedOwnSpellIsWrittenIntoThePendingAction)
{
    BattleGame game;
    cCreature caster = paladin({"[Paladin] Greater Favour"});
    game.place(caster);
    game.actWithMoveActionOnly(caster);
    std::string metamagic;
    cSpellUseResult result;
    ASSERT_TRUE(prepareSpellUse(caster, &game, "Enhance Weapon", true, false, true, nullptr, "", "Context", false,
                                metamagic, nullptr, false, false, false, &result));
    EXPECT_EQ("Enhance Weapon", game.battle.getSpellUseRecord().getSpellName());
    EXPECT_EQ(result.spell, game.battle.getSpellUseRecord().getSpell());
    EXPECT_EQ(&caster, game.battle.getActiveCreature());
    EXPECT_FALSE(game.battle.getCurrentAction().isItemActivation());
    EXPECT_FALSE(game.battle.getCurrentAction().isWandActivation());
}
