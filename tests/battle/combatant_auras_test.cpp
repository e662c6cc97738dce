// The auras that the combatants of a battle project on a creature, on a small
// map: "Armour Of Bravery", the "Aura" ability and "Holy Shield".
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>

#include "battle/battle_creature_queries.h"
#include "battle/battle_state.h"
#include "rules/creature.h"
#include "rules/surroundings_pass.h"
#include "rules/weapon_table.h"
#include "surroundings_fixture.h"

namespace {

// Sides by a set of enemies; "Neutral" for a creature in the neutral set.
class cAuraGame : public testsupport::SurroundingsGame {
public:
    explicit cAuraGame(cCreatureBattleQueries& queries) : SurroundingsGame(queries)
    {
        cWeapon shield;
        shield.setName("Heavy shield");
        shield.setCategory("Shield");
        weapons.getRecords() = {shield};
        weapons.rebuildIndex();
        moduleTables.weapons = &weapons;
        rules.conditionTable().add("Heroic Shield", "Graphics/EffectIcons/HeroicShield.png", 32388);
        rules.conditionTable().add("Holy Shield", "Graphics/EffectIcons/HolyShield.png", 132950);
        rules.conditionTable().buildIndex();
    }
    std::string getCreatureRelation(const cCreature& a, const cCreature& b) const override
    {
        if (neutral.count(&a) || neutral.count(&b)) return "Neutral and does not fight";
        return enemies.count(&a) == enemies.count(&b) ? "Allies" : "Enemies";
    }

    std::set<const cCreature*> enemies;
    std::set<const cCreature*> neutral;
    cWeaponTable weapons;
};

class CombatantAuras : public ::testing::Test {
protected:
    void SetUp() override { battle.setInCombat(true); }

    cCreature& place(int column, int row, const std::string& name = "Ally")
    {
        creatures.emplace_back();
        cCreature& c = creatures.back();
        c.setName(name);
        c.setTag(name + std::to_string(creatures.size()));
        c.setStateByte(1);
        c.squareSize().current = 1;
        c.hitDice().current = 5.5f;
        c.setGridPosition(column, row, "");
        battle.getCombatants().emplace_back(name, &c);
        return c;
    }
    cCreature& enemy(int column, int row)
    {
        cCreature& c = place(column, row, "Foe");
        game.enemies.insert(&c);
        return c;
    }
    static void condition(cCreature& c, const std::string& name, int amount = 0)
    {
        c.addEffect("Condition", name, amount, "Generic", kDurationPermanent, 0, 0, "Spell", "x", "", 0, 0, 0, "", 0,
                    0);
    }
    static void ability(cCreature& c, const std::string& name, const std::string& detail,
                        std::vector<std::int8_t> data)
    {
        c.specialAbilities().abilities.push_back(cSpecialAbility{name, detail, std::move(data)});
    }

    void apply(cCreature& c)
    {
        cSurroundingsPass pass;
        pass.game = &game;
        pass.battleInProgress = true;
        c.applyCombatantAuras(pass);
    }
    // The sum of the amounts of the aura effects of that type and data, -1 without one.
    static int aura(const cCreature& c, const std::string& type, const std::string& data)
    {
        int total = -1;
        for (const cMagicEffect& e : c.effects())
            if (e.type == type && e.name == data && e.origin == "Special ability")
                total = (total < 0 ? 0 : total) + e.amount;
        return total;
    }
    static int auraCount(const cCreature& c)
    {
        int n = 0;
        for (const cMagicEffect& e : c.effects()) n += e.origin == "Special ability" ? 1 : 0;
        return n;
    }

    std::deque<cCreature> creatures;
    cBattleState battle;
    cBattleCreatureQueries queries{battle};
    cAuraGame game{queries};
};

}  // namespace

TEST(CreatureDistance, FeetBetweenTheNearestSquaresOfTheFootprints)
{
    struct Case {
        int x1, y1, side1, x2, y2, side2, feet;
    } cases[] = {
        {0, 0, 1, 0, 0, 1, 0},  {0, 0, 1, 1, 0, 1, 5},  {0, 0, 1, 1, 1, 1, 7},  {0, 0, 1, 2, 0, 1, 10},
        {0, 0, 1, 2, 2, 1, 14}, {0, 0, 1, 3, 0, 1, 15}, {0, 0, 1, 3, 1, 1, 17}, {0, 0, 2, 3, 1, 1, 10},
        {4, 4, 1, 0, 0, 3, 14}, {1, 1, 3, 2, 2, 1, 0},
    };
    for (const Case& k : cases) {
        cCreature a;
        cCreature b;
        a.squareSize().current = static_cast<std::int8_t>(k.side1);
        b.squareSize().current = static_cast<std::int8_t>(k.side2);
        a.setGridPosition(k.x1, k.y1, "");
        b.setGridPosition(k.x2, k.y2, "");
        EXPECT_EQ(k.feet, cCreatureBattleQueries::creatureDistance(a, b)) << k.x2 << "," << k.y2;
        EXPECT_EQ(k.feet, cCreatureBattleQueries::creatureDistance(b, a));
    }
}

TEST_F(CombatantAuras, ArmourOfBraveryReachesAlliesWithinItsRange)
{
    for (bool improved : {false, true}) {
        creatures.clear();
        battle.getCombatants().clear();
        game.enemies.clear();
        cCreature& source = place(0, 0, "Knight");
        condition(source, "Armour Of Bravery", 2);
        if (improved) source.feats().push_back("[Champion] Improved Armour Of Bravery");
        cCreature& straight = place(2, 0);
        cCreature& diagonal = place(2, 2);
        cCreature& three = place(3, 0);
        cCreature& foe = enemy(1, 0);
        struct Case {
            cCreature* c;
            int amount;
        } cases[] = {{&source, 2}, {&straight, 2}, {&diagonal, improved ? 2 : -1}, {&three, improved ? 2 : -1},
                     {&foe, -1}};
        for (const Case& k : cases) {
            apply(*k.c);
            EXPECT_EQ(k.amount, aura(*k.c, "Bonus", "Attack Rolls")) << k.c->getTag() << " improved " << improved;
        }
        // Stepping out of range takes the bonus away; a second pass never doubles it.
        apply(straight);
        EXPECT_EQ(1, auraCount(straight));
        EXPECT_EQ("Aura from Knight", straight.effects().back().originator);
        EXPECT_EQ("Aura", straight.effects().back().bonusType);
        straight.setGridPosition(5, 0, "");
        apply(straight);
        EXPECT_EQ(-1, aura(straight, "Bonus", "Attack Rolls"));
    }
}

TEST_F(CombatantAuras, TwoBraveSourcesGiveTwoBonuses)
{
    condition(place(0, 0, "First"), "Armour Of Bravery", 1);
    condition(place(0, 1, "Second"), "Armour Of Bravery", 2);
    cCreature& target = place(1, 1);
    apply(target);
    EXPECT_EQ(3, aura(target, "Bonus", "Attack Rolls"));
    EXPECT_EQ(2, auraCount(target));
}

TEST_F(CombatantAuras, EveryAuraKindReachesItsSideWithinItsRadius)
{
    struct Case {
        const char* detail;
        bool allies;
        const char* first;
        const char* second;
    } cases[] = {
        {"Bonus To Fortitude Saving Throws Of Allies", true, "Fortitude Saving Throws", nullptr},
        {"Bonus To Reflex Saving Throws Of Allies", true, "Reflex Saving Throws", nullptr},
        {"Bonus To Willpower Saving Throws Of Allies", true, "Willpower Saving Throws", nullptr},
        {"Bonus To Saving Throws Of Allies", true, "Saving Throws", nullptr},
        {"Bonus To AC Of Allies", true, "Armour Class", nullptr},
        {"Bonus To AC And Saving Throws Of Allies", true, "Armour Class", "Saving Throws"},
        {"Penalty To Fortitude Saving Throws Of Enemies", false, "Fortitude Saving Throws", nullptr},
        {"Penalty To Reflex Saving Throws Of Enemies", false, "Reflex Saving Throws", nullptr},
        {"Penalty To Willpower Saving Throws Of Enemies", false, "Willpower Saving Throws", nullptr},
        {"Penalty To Saving Throws Of Enemies", false, "Saving Throws", nullptr},
        {"Penalty To AC Of Enemies", false, "Armour Class", nullptr},
        {"Penalty To AC And Saving Throws Of Enemies", false, "Armour Class", "Saving Throws"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.detail);
        creatures.clear();
        battle.getCombatants().clear();
        game.enemies.clear();
        game.neutral.clear();
        cCreature& source = place(0, 0, "Priest");
        ability(source, "Aura", k.detail, {-3, 10});
        cCreature& ally = place(2, 0);
        cCreature& foe = enemy(0, 2);
        cCreature& farAlly = place(3, 0);
        cCreature& farFoe = enemy(2, 2);
        cCreature& bystander = place(1, 1);
        game.neutral.insert(&bystander);
        const char* type = k.allies ? "Bonus" : "Penalty";
        cCreature* reached[] = {k.allies ? &ally : &foe, k.allies ? &source : nullptr};
        cCreature* missed[] = {k.allies ? &foe : &ally, k.allies ? nullptr : &source, &farAlly, &farFoe, &bystander};
        for (cCreature* c : reached) {
            if (c == nullptr) continue;
            apply(*c);
            ASSERT_EQ(k.second ? 2 : 1, auraCount(*c)) << c->getTag();
            // Armour Class first, then the saving throws; the amount is the byte's absolute value.
            EXPECT_EQ(k.first, c->effects()[c->effects().size() - (k.second ? 2 : 1)].name);
            EXPECT_EQ(type, c->effects()[c->effects().size() - (k.second ? 2 : 1)].type);
            EXPECT_EQ(3, aura(*c, type, k.first));
            if (k.second) {
                EXPECT_EQ(3, aura(*c, type, k.second));
            }
        }
        for (cCreature* c : missed) {
            if (c == nullptr) continue;
            apply(*c);
            EXPECT_EQ(0, auraCount(*c)) << c->getTag();
        }
        // The enemy reached steps out and loses it.
        cCreature& inside = k.allies ? ally : foe;
        inside.setGridPosition(6, 6, "");
        apply(inside);
        EXPECT_EQ(0, auraCount(inside));
    }
}

TEST_F(CombatantAuras, AnAuraWithoutItsBytesOrKindGivesNothing)
{
    cCreature& source = place(0, 0, "Priest");
    ability(source, "Aura", "Bonus To AC Of Allies", {});
    ability(source, "Aura", "Bonus To AC Of Allies", {4});
    ability(source, "Aura", "Bonus To Luck Of Allies", {4, 30});
    ability(source, "Aura", "", {4, 30});
    cCreature& ally = place(1, 0);
    apply(ally);
    apply(source);
    EXPECT_EQ(0, auraCount(ally));
    EXPECT_EQ(0, auraCount(source));
    // A negative radius reaches nobody, not even the owner.
    ability(source, "Aura", "Bonus To AC Of Allies", {4, -1});
    apply(source);
    EXPECT_EQ(0, auraCount(source));
}

TEST_F(CombatantAuras, SourcesOutOfActionProjectNothing)
{
    for (const char* state : {"Dead", "Petrified", "Unconscious"}) {
        creatures.clear();
        battle.getCombatants().clear();
        cCreature& source = place(0, 0, "Priest");
        condition(source, "Armour Of Bravery", 2);
        ability(source, "Aura", "Bonus To AC Of Allies", {2, 30});
        condition(source, state);
        cCreature& ally = place(1, 0);
        apply(ally);
        EXPECT_EQ(0, auraCount(ally)) << state;
    }
}

TEST_F(CombatantAuras, HolyShieldNeedsAShieldAndGivesItsConditions)
{
    struct Case {
        bool shield;
        const char* feat;
        const char* detail;
        int selfHoly, selfHeroic, allyHoly, allyHeroic, reflex, farHoly;
    } cases[] = {
        {false, "", "None", -1, -1, -1, -1, -1, -1},
        {true, "", "None", 4, -1, 4, -1, -1, -1},
        {true, "[Knight] Heroic Shield", "None", 8, 2, 4, 2, -1, -1},
        {true, "[Knight] Mystic Shield", "None", 4, -1, 4, -1, -1, -1},
        {true, "[Knight] Mystic Shield", "Bonus To Reflex Saving Throws Of Allies", 4, -1, 4, -1, 2, -1},
        {true, "[Knight] Legendary Shield", "None", 4, -1, 4, -1, -1, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.feat) + " " + k.detail);
        creatures.clear();
        battle.getCombatants().clear();
        game.enemies.clear();
        cCreature& source = place(0, 0, "Paladin");
        ability(source, "Holy Shield", k.detail, {3});
        if (k.shield) source.equipment().setLeftHand("Heavy shield", 0);
        if (*k.feat) source.feats().push_back(k.feat);
        cCreature& ally = place(1, 1);
        cCreature& farAlly = place(3, 0);
        cCreature& foe = enemy(1, 0);
        apply(source);
        apply(ally);
        apply(farAlly);
        apply(foe);
        EXPECT_EQ(k.selfHoly, aura(source, "Condition", "Holy Shield"));
        EXPECT_EQ(k.selfHeroic, aura(source, "Condition", "Heroic Shield"));
        EXPECT_EQ(k.allyHoly, aura(ally, "Condition", "Holy Shield"));
        EXPECT_EQ(k.allyHeroic, aura(ally, "Condition", "Heroic Shield"));
        EXPECT_EQ(k.reflex, aura(ally, "Bonus", "Reflex Saving Throws"));
        EXPECT_EQ(k.farHoly, aura(farAlly, "Condition", "Holy Shield"));
        EXPECT_EQ(0, auraCount(foe));
    }
    // The conditions carry the table's icon and help topic and the source's whole hit dice.
    cCreature& source = creatures.front();
    const cMagicEffect* holy = nullptr;
    for (const cMagicEffect& e : source.effects())
        if (e.name == "Holy Shield") holy = &e;
    ASSERT_NE(nullptr, holy);
    EXPECT_EQ("Graphics/EffectIcons/HolyShield.png", holy->icon);
    EXPECT_EQ(132950, holy->helpTopic);
    EXPECT_EQ(5, holy->level);
    EXPECT_EQ("Aura from Paladin", holy->originator);
}

TEST_F(CombatantAuras, AConditionMissingFromTheTableIsNotGiven)
{
    game.rules.conditionTable() = cEffectDefinitionTable();
    cCreature& source = place(0, 0, "Paladin");
    ability(source, "Holy Shield", "None", {});
    source.equipment().setLeftHand("Heavy shield", 0);
    source.feats().push_back("[Knight] Heroic Shield");
    apply(source);
    EXPECT_EQ(0, auraCount(source));
}
