// Ending named conditions: which effects go, the flags, the combat-log line,
// the bonus groups that must keep designating live effects, and the end of
// the states that take a creature out of play, of a summoning, a grapple and
// a swallowing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "recording_game.h"
#include "rules/creature.h"
#include "rules/creature_list.h"

using conditiontest::addCondition;
using conditiontest::OnTheMap;
using conditiontest::RecordingGame;

namespace {

std::vector<int> durationsOf(const cCreature& c, const std::string& name)
{
    std::vector<int> durations;
    for (const cMagicEffect& e : c.effects())
        if (e.type == "Condition" && e.name == name) durations.push_back(e.durationType);
    return durations;
}

// Every member of every group designates the effect at its recorded position,
// and the chosen member is one of them.
void expectGroupsDesignateLiveEffects(const cCreature& c, const std::string& context)
{
    for (const cEffectGroup& group : c.effectGroups())
    {
        ASSERT_EQ(group.effects.size(), group.positions.size()) << context;
        ASSERT_FALSE(group.positions.empty()) << context;
        for (std::size_t i = 0; i < group.effects.size(); ++i)
        {
            ASSERT_GE(group.positions[i], 0) << context;
            ASSERT_LT(group.positions[i], c.effectCount()) << context;
            EXPECT_EQ(group.effects[i], &c.effectAt(group.positions[i])) << context;
        }
        if (group.mainEffect != nullptr)
        {
            EXPECT_EQ(group.mainEffect, group.effects[static_cast<std::size_t>(group.mainSlot)]) << context;
        }
    }
}

} // namespace

TEST(UpdateConditions, WhichEffectsGoByDurationAndPermanence)
{
    struct Case
    {
        bool keepPermanent;
        bool limitByDuration;
        int highestDuration;
        std::vector<int> kept;
        int removed;
    };
    // "Shaken" of durations rounds (0), combat (1), item (3), condition (4), permanent (5).
    const Case cases[] = {
        {false, true, 2, {3, 4, 5}, 2},  // up to the rest; never item or condition durations
        {false, true, 0, {}, 5},         // a highest duration of 0 sets no limit
        {false, false, 2, {}, 5},        // the limit needs its flag
        {false, true, 5, {3, 4}, 3},
        {true, false, 0, {5}, 4},
        {true, true, 1, {3, 4, 5}, 2},
    };
    for (const Case& k : cases)
    {
        cCreature c;
        for (int duration : {0, 1, 3, 4, 5}) addCondition(c, "Shaken", 0, duration);
        addCondition(c, "Shakenness", 0, 0);
        const std::string context = std::to_string(k.keepPermanent) + std::to_string(k.limitByDuration) +
                                    std::to_string(k.highestDuration);
        EXPECT_EQ(k.removed, c.updateConditions("Shaken", false, k.keepPermanent, nullptr, true, k.limitByDuration,
                                                k.highestDuration))
            << context;
        EXPECT_EQ(k.kept, durationsOf(c, "Shaken")) << context;
        EXPECT_EQ(1u, durationsOf(c, "Shakenness").size()) << context;
        // The flag is cleared even where a permanent effect survives; the next recompute sets it again.
        EXPECT_EQ(0, c.isShaken()) << context;
    }

    cCreature none;
    EXPECT_EQ(0, none.updateConditions("No Such Condition", true, false, nullptr, true, false, 0));
}

TEST(UpdateConditions, LogLineOncePerCallAndOnlyWithAGame)
{
    RecordingGame game;
    cCreature c;
    c.setName("Borin");
    for (int i = 0; i < 3; ++i) addCondition(c, "Blinded", 0, kDurationRounds);
    EXPECT_EQ(3, c.updateConditions("Blinded", true, false, &game, false, false, 0));
    EXPECT_EQ("@Borin@ loses effect: @Blinded@. ", game.log);

    game.log.clear();
    EXPECT_EQ(0, c.updateConditions("Blinded", true, false, &game, false, false, 0));  // nothing left
    addCondition(c, "Blinded", 0, kDurationRounds);
    EXPECT_EQ(1, c.updateConditions("Blinded", false, false, &game, false, false, 0));  // not asked
    addCondition(c, "Blinded", 0, kDurationRounds);
    EXPECT_EQ(1, c.updateConditions("Blinded", true, false, nullptr, false, false, 0));  // no game
    EXPECT_EQ("", game.log);
}

TEST(UpdateConditions, EndOfControlReturnsTheCreatureToItsSide)
{
    cCreature c;
    c.setAllegiance("Enemy");
    c.setOriginalAllegiance("Party");
    c.setSavedLeaderTag("leader");
    addCondition(c, "Dominated");
    c.updateConditions("Dominated", false, false, nullptr, true, false, 0);
    EXPECT_EQ("Party", c.getAllegiance());
    EXPECT_EQ("leader", c.getLeaderTag());
}

TEST(RemoveEffectsOfKind, FlagsFollowTheRemainingEffectsWhenPermanentOnesAreKept)
{
    cCreature c;
    addCondition(c, "Slowed", 0, kDurationRounds);
    addCondition(c, "Slowed", 0, kDurationPermanent);
    EXPECT_EQ(1, c.removeEffectsOfKind("Condition", "Slowed", true));
    EXPECT_EQ(1, c.isSlowed());  // rebuilt from the permanent effect
    EXPECT_EQ(1, c.removeEffectsOfKind("Condition", "Slowed", false));
    EXPECT_EQ(0, c.isSlowed());

    c.addEffect("Ability Reduction", "Strength", 2, "", kDurationRest, 0, 0, "Spell", "", "", 0, 0, 0, "", 0, 0);
    c.addEffect("Ability Reduction", "Dexterity", 2, "", kDurationRest, 0, 0, "Spell", "", "", 0, 0, 0, "", 0, 0);
    EXPECT_EQ(1, c.removeEffectsOfKind("Ability Reduction", "Strength", false));
    ASSERT_EQ(1, c.effectCount());
    EXPECT_EQ("Dexterity", c.effectAt(0).name);
}

TEST(RemoveEffectsOfKind, EnergyResistanceFallsBackToTheGroupsRemainingMember)
{
    cCreature c;
    c.addEffect("Energy Damage Reduction", "Fire", 10, "Enhancement", kDurationRounds, 0, 0, "Spell", "", "", 0, 0,
                0, "", 0, 0);
    c.addEffect("Energy Damage Reduction", "Fire", 20, "Enhancement", kDurationPermanent, 0, 0, "Spell", "", "", 0,
                0, 0, "", 0, 0);
    c.buildBonusGroups(nullptr, false, "", false);
    c.energyResistances().fire() = {5, 20};
    c.energyResistances().sources[kEnergyFire] = &c.effectAt(1);

    EXPECT_EQ(1, c.removeEffectsOfKind("Energy Damage Reduction", "Fire", true));
    ASSERT_EQ(1, c.effectCount());
    EXPECT_EQ(20, c.effectAt(0).amount);
    // Cleared, then raised again by the member left (base 0 after the clear).
    EXPECT_EQ(20, c.energyResistances().fire().current);
    EXPECT_EQ(&c.effectAt(0), c.energyResistances().sources[kEnergyFire]);
    expectGroupsDesignateLiveEffects(c, "after the resistance went");

    EXPECT_EQ(1, c.removeEffectsOfKind("Energy Damage Reduction", "Fire", false));
    EXPECT_EQ(0, c.energyResistances().fire().current);
    EXPECT_EQ(nullptr, c.energyResistances().sources[kEnergyFire]);
    EXPECT_TRUE(c.effectGroups().empty());
}

// Removals in the middle of a group: members after the removed one move up,
// the group chooses again, an emptied group goes, and no member is ever left
// designating an erased or moved effect.
TEST(RemovalKeepsGroups, MembersFollowTheirEffectsAndChooseAgain)
{
    struct Case
    {
        const char* what;
        std::vector<int> amounts;       // of the "Spell Resistance" members at positions 1, 2 and 5
        std::vector<int> expectPositions;
        int expectChosenAmount;         // -1: no member counts
    };
    const Case cases[] = {
        {"the strongest goes; equals keep the first", {3, 9, 3}, {1, 4}, 3},
        {"no amount above 0: none counts", {0, 9, -2}, {1, 4}, -1},
    };
    for (const Case& k : cases)
    {
        cCreature c;
        addCondition(c, "Hasted");
        addCondition(c, "Spell Resistance", k.amounts[0], kDurationPermanent, "first");
        addCondition(c, "Spell Resistance", k.amounts[1], kDurationRounds, "removed");
        addCondition(c, "Blessed");
        c.addEffect("Bonus", "Attack Rolls", 2, "Luck", kDurationRounds, 0, 0, "Spell", "", "", 0, 0, 0, "", 0, 0);
        addCondition(c, "Spell Resistance", k.amounts[2], kDurationPermanent, "last");
        c.buildBonusGroups(nullptr, false, "", false);
        ASSERT_EQ(2u, c.effectGroups().size()) << k.what;

        EXPECT_EQ(1, c.updateConditions("Spell Resistance", false, true, nullptr, true, false, 0)) << k.what;
        expectGroupsDesignateLiveEffects(c, k.what);
        const cEffectGroup* resistance = nullptr;
        for (const cEffectGroup& group : c.effectGroups())
            if (group.effects.front()->name == "Spell Resistance") resistance = &group;
        ASSERT_NE(nullptr, resistance) << k.what;
        EXPECT_EQ(k.expectPositions, resistance->positions) << k.what;
        EXPECT_EQ("first", resistance->effects[0]->originator) << k.what;
        EXPECT_EQ("last", resistance->effects[1]->originator) << k.what;
        if (k.expectChosenAmount < 0)
        {
            EXPECT_EQ(nullptr, resistance->mainEffect) << k.what;
        }
        else
        {
            ASSERT_NE(nullptr, resistance->mainEffect) << k.what;
            EXPECT_EQ(0, resistance->mainSlot) << k.what;
            EXPECT_EQ("first", resistance->mainEffect->originator) << k.what;
        }

        // The bonus group of one member goes with its member.
        EXPECT_EQ(1, c.removeEffectsOfKind("Bonus", "Attack Rolls", false)) << k.what;
        ASSERT_EQ(1u, c.effectGroups().size()) << k.what;
        EXPECT_EQ((std::vector<int>{1, 3}), c.effectGroups()[0].positions) << k.what;
        expectGroupsDesignateLiveEffects(c, k.what);
    }
}

// ---------------------------------------------------------------------------
// The end of a state.

namespace {

const char* const kStates[] = {"Petrified", "Mazed", "Away", "Dead", "Swallowed Whole", "Inactive"};

// A creature off the map under the named states, with 8 hit points, at (2, 3).
cCreature offTheMap(const std::vector<std::string>& states)
{
    cCreature c;
    c.setTag("hero");
    c.setHitPoints(8);
    c.setGridPosition(2, 3, "Old.map");
    for (const std::string& state : states) addCondition(c, state);
    c.setStateByte(0);
    return c;
}

} // namespace

TEST(EndStateCondition, EachStateBringsTheCreatureBackWhenNoOtherHoldsIt)
{
    for (const char* state : kStates)
    {
        const bool swallowed = std::string(state) == "Swallowed Whole";
        for (bool inBattle : {false, true})
        {
            RecordingGame game;
            game.battle.combatOn = inBattle;
            cCreature leader;
            leader.setGridPosition(7, 9, "");
            game.active = inBattle ? &leader : nullptr;
            cCreature c = offTheMap({state});
            addCondition(c, "Unconscious");
            addCondition(c, "Falling");
            const std::string context = std::string(state) + (inBattle ? " in battle" : "");

            EXPECT_EQ(1, c.updateConditions(state, false, false, &game, true, false, 0)) << context;
            EXPECT_EQ(1, c.getStateByte()) << context;
            EXPECT_EQ(0, c.isUnconscious()) << context;
            EXPECT_EQ(0, c.isFalling()) << context;
            EXPECT_EQ("Cellar.map", c.getMapName()) << context;
            // Only a creature not coming out of a swallower joins the one whose turn it is.
            const bool moved = inBattle && !swallowed;
            EXPECT_EQ(moved ? 7 : 2, c.getGridX()) << context;
            EXPECT_EQ(moved ? 9 : 3, c.getSavedGridY()) << context;
            std::vector<std::string> expected = {swallowed ? "returnToPlay swallowed" : "returnToPlay normal"};
            if (!inBattle) expected.push_back("placeAround");
            for (const char* call : {"sparkle", "centre", "stopSparkles"}) expected.push_back(call);
            EXPECT_EQ(expected, game.calls) << context;
        }
    }
}

TEST(EndStateCondition, AnotherStateOrPresenceKeepsTheCreatureWhereItIs)
{
    RecordingGame game;
    for (const char* state : kStates)
        for (const char* other : kStates)
        {
            if (std::string(state) == other) continue;
            cCreature c = offTheMap({state, other});
            EXPECT_EQ(1, c.updateConditions(state, false, false, &game, true, false, 0)) << state << "+" << other;
            EXPECT_EQ(0, c.getStateByte()) << state << "+" << other;
            // Once the other ends too, it comes back.
            c.updateConditions(other, false, false, &game, true, false, 0);
            EXPECT_EQ(1, c.getStateByte()) << state << "+" << other;
        }

    game.calls.clear();
    cCreature present = offTheMap({"Away"});
    present.setStateByte(1);
    cMagicEffect away;
    away.type = "Condition";
    away.name = "Away";
    EXPECT_EQ(0, present.endStateCondition(&game, away));
    EXPECT_TRUE(game.calls.empty());

    // A creature brought back with no hit points gets no sparkle; without a
    // game nothing happens at all.
    cCreature fallen = offTheMap({"Dead"});
    fallen.setHitPoints(0);
    cMagicEffect dead = away;
    dead.name = "Dead";
    EXPECT_EQ(1, fallen.endStateCondition(&game, dead));
    EXPECT_EQ((std::vector<std::string>{"returnToPlay normal", "placeAround", "centre", "stopSparkles"}), game.calls);
    cCreature unheld = offTheMap({});
    EXPECT_EQ(0, unheld.endStateCondition(nullptr, dead));
    EXPECT_EQ(0, unheld.getStateByte());
    cMagicEffect notACondition = dead;
    notACondition.type = "Bonus";
    EXPECT_EQ(0, unheld.endStateCondition(&game, notACondition));
}

TEST(EndStateCondition, TheEndOfASummoningUnsummons)
{
    for (bool present : {true, false})
    {
        RecordingGame game;
        cCreature c;
        c.setTag("wolf");
        c.setHitPoints(13);
        addCondition(c, "Summoned");
        c.setStateByte(present ? 1 : 0);
        EXPECT_EQ(1, c.updateConditions("Summoned", false, false, &game, true, false, 0));
        EXPECT_EQ(0, c.getHitPoints());
        std::vector<std::string> expected = {"releaseGrapple wolf"};
        if (present) expected.push_back("unsummoned");
        expected.push_back("stopSparkles");
        expected.push_back("clearAfterScript");
        EXPECT_EQ(expected, game.calls) << present;
    }

    // Asked not to run the end handler: the summoned creature stays.
    RecordingGame game;
    cCreature c;
    c.setHitPoints(13);
    addCondition(c, "Summoned");
    c.updateConditions("Summoned", false, false, &game, false, false, 0);
    EXPECT_EQ(13, c.getHitPoints());
    EXPECT_TRUE(game.calls.empty());
}

TEST_F(OnTheMap, RemovingAStateByKindRunsTheHandlerWithTheTokensGame)
{
    cCreature c = offTheMap({"Mazed"});
    c.setMapToken(conditiontest::tokenOnMap());
    EXPECT_EQ(1, c.removeEffectsOfKind("Condition", "Mazed", false));
    EXPECT_EQ(1, c.getStateByte());
    EXPECT_EQ(0, c.isMazed());
    c.setMapToken(nullptr);

    // The handler ends the creature's unconsciousness, shortening the list
    // under the walk; the walk goes on from the list as it finds it.
    cCreature shrinking = offTheMap({});
    for (int i = 0; i < 3; ++i) addCondition(shrinking, "Unconscious");
    addCondition(shrinking, "Mazed");
    addCondition(shrinking, "Mazed");
    shrinking.setMapToken(conditiontest::tokenOnMap());
    EXPECT_EQ(2, shrinking.removeEffectsOfKind("Condition", "Mazed", false));
    // (The recompute of the creature brought back adds its own derived effects.)
    for (int i = 0; i < shrinking.effectCount(); ++i) {
        EXPECT_NE("Unconscious", shrinking.effectAt(i).name);
        EXPECT_NE("Mazed", shrinking.effectAt(i).name);
    }
    EXPECT_EQ(1, shrinking.getStateByte());
    shrinking.setMapToken(nullptr);
}

// ---------------------------------------------------------------------------
// Grapples and swallowing.

namespace {

// A list of the named creatures, each knowing its list.
void fillList(cCreatureList& list, const std::vector<std::string>& tags)
{
    for (const std::string& tag : tags)
    {
        cCreature c;
        c.setTag(tag);
        list.creatures().push_back(c);
    }
    for (cCreature& c : list.creatures()) c.setOwnerList(&list);
}

} // namespace

TEST(EndGrapple, BothPartnersLetGoAndAMissingPartnerStillFreesTheCreature)
{
    cCreatureList list;
    fillList(list, {"wrestler", "bear"});
    cCreature& wrestler = *list.findByTag("wrestler");
    cCreature& bear = *list.findByTag("bear");
    addCondition(wrestler, "Grappling", 0, kDurationCondition, "bear");
    addCondition(wrestler, "Pinned", 0, kDurationCondition, "bear");
    addCondition(bear, "Grappling", 0, kDurationCondition, "wrestler");
    addCondition(bear, "Pinned", 0, kDurationCondition, "wrestler");
    wrestler.endGrapple();
    for (const cCreature* c : {&wrestler, &bear})
    {
        EXPECT_EQ(0, c->isGrappling()) << c->getTag();
        EXPECT_EQ(0, c->isPinned()) << c->getTag();
        EXPECT_EQ(0, c->effectCount()) << c->getTag();
    }

    addCondition(wrestler, "Grappling", 0, kDurationCondition, "gone");
    wrestler.endGrapple();
    EXPECT_EQ(0, wrestler.isGrappling());
}

TEST(EndSwallowing, TheSwallowedCreatureComesOutWhereItIs)
{
    struct Case
    {
        const char* swallower;  // originator of "Swallowed Whole"
        const char* alsoUnder;  // a condition that keeps it off the map, or ""
        bool forgotten;
        int presence;
    };
    const Case cases[] = {
        {"worm", "", true, 1},
        {"nobody", "", false, 1},          // the swallower has left the list
        {"worm", "Unconscious", true, 1},  // brought back, and no longer unconscious
        {"worm", "Dead", true, 0},         // comes out but stays off the map
        {"worm", "Petrified", true, 0},
    };
    for (const Case& k : cases)
    {
        cCreatureList list;
        fillList(list, {"worm", "hero"});
        cCreature& hero = *list.findByTag("hero");
        hero.setHitPoints(5);
        hero.setGridPosition(4, 4, "");
        addCondition(hero, "Swallowed Whole", 0, kDurationCondition, k.swallower);
        if (*k.alsoUnder) addCondition(hero, k.alsoUnder);
        hero.setStateByte(0);
        RecordingGame game;
        cCreature leader;
        leader.setGridPosition(9, 9, "");
        game.active = &leader;
        game.battle.combatOn = true;

        hero.endSwallowing(&game);
        EXPECT_EQ(0, hero.isSwallowedWhole()) << k.swallower << k.alsoUnder;
        EXPECT_EQ(4, hero.getGridX()) << k.swallower << k.alsoUnder;
        const bool forgot = std::find(game.calls.begin(), game.calls.end(), "forgetSwallowed hero") != game.calls.end();
        EXPECT_EQ(k.forgotten, forgot) << k.swallower << k.alsoUnder;
        EXPECT_EQ(k.presence, hero.getStateByte()) << k.swallower << k.alsoUnder;
    }
}
