// What the messages and the map say of a creature in combat: its pronoun,
// whether its weapon waits for a reload, its stored activation and reach,
// its main condition and the status line with its readied action.
#include <gtest/gtest.h>

#include <string>

#include "rules/creature.h"
#include "rules/creature_list.h"
#include "rules/fake_battle_queries.h"
#include "rules/weapon.h"

namespace {

using testsupport::FakeRunningGame;

class CreatureCombatStatus : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        game = new FakeRunningGame();
        game->rules.fillTables(nullptr);
    }
    static void TearDownTestSuite()
    {
        delete game;
        game = nullptr;
    }
    void SetUp() override
    {
        game->battle = testsupport::FakeBattleQueries();
        game->moduleTables = cModuleTables();
    }

    static cCreature withEffects(const std::vector<std::pair<const char*, const char*>>& effects)
    {
        cCreature c;
        c.setTag("Hero");
        for (const auto& effect : effects)
        {
            cMagicEffect e;
            e.type = effect.first;
            e.name = effect.second;
            c.effects().push_back(e);
        }
        return c;
    }

    inline static FakeRunningGame* game = nullptr;
};

} // namespace

TEST_F(CreatureCombatStatus, PossessivePronounByGender)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Male", "his"}, {"Female", "her"}, {"None", "its"}, {"", "its"}, {"male", "its"}};
    for (const auto& test : cases)
    {
        cCreature c;
        c.setGender(test.first);
        EXPECT_EQ(test.second, c.possessivePronoun()) << test.first;
    }
}

TEST_F(CreatureCombatStatus, OnlyASlowLoadingWeaponWaitingInTheRangedSlotNeedsAReload)
{
    struct Case
    {
        const char* what;
        const char* attribute;  // "" for none
        const char* slot;
        int pending;
        bool expected;
    };
    const Case cases[] = {
        {"full-round reload, pending", "Reload speed full-round action", "Ranged weapon", 1, true},
        {"move reload, pending", "Reload speed move action", "Ranged weapon", 1, true},
        {"move reload, loaded", "Reload speed move action", "Ranged weapon", 0, false},
        {"no reload attribute", "", "Ranged weapon", 1, false},
        {"another attribute", "Returning", "Ranged weapon", 1, false},
        {"nothing in the ranged slot", "Reload speed move action", "Right hand", 1, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        cWeapon crossbow;
        if (*test.attribute) crossbow.getEffects().push_back(cItemEffect("Weapon attribute", test.attribute, "", 0));
        cCreature c;
        cEquipmentEntry entry;
        entry.itemName = "Crossbow";
        entry.slotName = test.slot;
        entry.reloadPending = static_cast<std::uint8_t>(test.pending);
        c.equipment().entries.push_back(entry);
        EXPECT_EQ(test.expected, c.needsReload(&crossbow));
    }
    EXPECT_FALSE(cCreature().needsReload(nullptr));
}

TEST_F(CreatureCombatStatus, StoredActivationsAndReachComeFromTheBattle)
{
    cCreature c = withEffects({});
    EXPECT_FALSE(c.hasStoredActivation(nullptr));
    EXPECT_FALSE(c.hasStoredActivation(game));  // no combatant
    const std::pair<int, bool> kinds[] = {{23, false}, {24, true}, {28, true}, {31, true}, {32, false}};
    for (const auto& kind : kinds)
    {
        game->battle.readied["Hero"] = {kind.first, 0};
        EXPECT_EQ(kind.second, c.hasStoredActivation(game)) << kind.first;
    }
    game->battle.reach = {{3, 4}};
    EXPECT_TRUE(c.isSquareInReach(game, 3, 4));
    EXPECT_FALSE(c.isSquareInReach(game, 4, 4));
    EXPECT_FALSE(c.isSquareInReach(nullptr, 3, 4));
}

TEST_F(CreatureCombatStatus, ConditionsInPriorityOrderThenDamageReduction)
{
    const cCreature c = withEffects({{"Damage Reduction", "Damage Reduction"},
                                     {"Condition", "Prone"},
                                     {"Condition", "Made Up Condition"},
                                     {"Condition", "Stunned"},
                                     {"Condition", "Prone"},
                                     {"Damage Reduction", "Damage Reduction"},
                                     {"Bonus", "Stunned"}});
    EXPECT_EQ("Stunned", c.mainConditionName(game));
    EXPECT_EQ("Stunned, Prone, Damage Reduction", c.statusLine(game));
    EXPECT_EQ("", withEffects({{"Condition", "Made Up Condition"}}).mainConditionName(game));
    EXPECT_EQ("", withEffects({}).statusLine(game));
    // Without the game's rules the conditions have no order.
    EXPECT_EQ("", c.mainConditionName(nullptr));
    EXPECT_EQ("Damage Reduction", c.statusLine(nullptr));
}

TEST_F(CreatureCombatStatus, ReadiedActionsJoinTheStatusLineInAFight)
{
    cCreatureList creatures;
    cCreature watched;
    watched.setName("Evil Mage");
    watched.setTag("EvilMage");
    creatures.relinkReferences(watched, nullptr, true, nullptr, 0);
    game->moduleTables.creatures = &creatures;
    struct Case
    {
        int kind;
        int param0;
        const char* actionOnAoo;  // null: no property
        const char* expected;
    };
    const Case cases[] = {
        {22, 0, nullptr, ", Rdy/Spell \xA3" "Evil Mage\xA3"},
        {23, 0, nullptr, ", Rdy/Spell \xA3" "Evil Mage\xA3"},
        {9, 0, nullptr, ", Counterspell \xA3" "Evil Mage\xA3"},
        {9, 5, nullptr, ", Counterspell \xA3\xA3"},  // nobody at that position
        {21, 0, nullptr, ", Ready/Approach"},
        {21, 0, "-2", ", Ready/Approach"},
        {21, 0, "1", ", Rdy/Approach \xA3" "Disarm\xA3"},
        {21, 0, "2", ", Rdy/Approach \xA3" "Feint\xA3"},
        {21, 0, "3", ", Rdy/Approach \xA3" "Sunder\xA3"},
        {21, 0, "4", ", Rdy/Approach \xA3" "Trip\xA3"},
        {21, 0, "5", ""},
        {21, 1, "4", ""},
        {24, 0, nullptr, ""},
    };
    game->battle.combatOn = true;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.kind) + "/" + std::to_string(test.param0) + "/" +
                     (test.actionOnAoo ? test.actionOnAoo : "-"));
        cCreature c = withEffects({});
        if (test.actionOnAoo) c.properties().push_back(cNamedValue{"Action on AOO", test.actionOnAoo});
        game->battle.readied["Hero"] = {test.kind, test.param0};
        EXPECT_EQ(test.expected, c.statusLine(game));
    }
    // An empty creature list, or none at all, names nobody.
    cCreatureList empty;
    for (cCreatureList* list : {&empty, static_cast<cCreatureList*>(nullptr)})
    {
        game->moduleTables.creatures = list;
        game->battle.readied["Hero"] = {22, 0};
        EXPECT_EQ(", Rdy/Spell \xA3\xA3", withEffects({}).statusLine(game));
    }
    // After the conditions; and nothing outside a fight.
    cCreature prone = withEffects({{"Condition", "Prone"}});
    game->battle.readied["Hero"] = {21, 0};
    EXPECT_EQ("Prone, Ready/Approach", prone.statusLine(game));
    game->battle.combatOn = false;
    EXPECT_EQ("Prone", prone.statusLine(game));
}
