// Golden values of the full recompute: every creature of the cast, recomputed
// from its base values in a game whose module lists the base weapons and
// items, ends with the Armour Class (normal, touch, flat-footed), hit points,
// saves, initiative, speed, base attack bonus, load and breakdown terms worked
// out by hand below. Flat-footed is the creature with a standing "Flat Footed"
// condition (as a battle's start gives it) while combat is forced, so the
// clean-up of fight conditions keeps it: the conditions step takes away its
// Dexterity bonus, and with it its dodge bonuses.
//
// Shared arithmetic of every row:
//  - a save is its base value plus the mean of two ability modifiers, halves
//    rounded up: Fortitude Str and Con, Reflex Dex and Cha, Willpower Int and
//    Wis; a modifier is score / 2 - 5 (integer halves).
//  - initiative is the Dexterity modifier plus initiative bonuses.
//  - maximum hit points are the base ones plus hit dice x (current Con / 2 -
//    base Con / 2); current hit points, equal to the base maximum before, move
//    with the maximum (mode "Game").
//  - carrying capacity is current Str x 11; the carried weight adds weapons
//    and armour once each and items as count x weight (20 arrows of 0.15 are 3).
//  - Armour Class is 10 + the Dexterity bonus (capped by the armour's maximum)
//    + the strongest bonus of each kind (armour and mage armour share one kind)
//    + size; touch drops armour, shield and natural armour.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cast_game.h"
#include "creature_cast.h"
#include "rules/creature.h"
#include "support/test_paths.h"

using namespace creaturecast;

namespace {

struct Term
{
    std::string name;
    int value;
};

struct Golden
{
    const char* who;
    std::function<cCreature()> cast;
    int armourClass, touch, flatFooted;
    int maxHitPoints, hitPoints;
    int fortitude, reflex, willpower;
    int initiative, speed, baseAttack;
    float capacity, carried;
    std::vector<Term> armourTerms, touchTerms, flatFootedTerms, hitPointTerms, reflexTerms, initiativeTerms;
    // Further lists of this creature: {list, its terms}.
    std::vector<std::pair<int, std::vector<Term>>> moreTerms = {};
};

const std::vector<Golden>& goldenTable()
{
    static const std::vector<Golden> table = {
        // Fighter 4: Dex 13 (+1, chainmail allows 2); heavy shield 2 and chainmail 5
        // (the shield's base entry is not counted); touch 10+1; flat-footed 10+2+5.
        // HP 38, Con unchanged. Fort 0 + (8+7-10)/2=2.5->3; Ref 0 - 5 (chainmail check
        // penalty) - 2 (the shield's) + (6+5-10)/2=0.5->1 = -6; Will (5+6-10)/2->1.
        // Init +1. Load 16x11=176;
        // longsword 4 + shield 15 + chainmail 40 + longbow 3 + 20 arrows 3 = 65.
        {"Fighter", castFighter, 18, 11, 17, 38, 38, 3, -6, 1, 1, 30, 4, 176.0f, 65.0f,
         {{"Armour Class Base", 10}, {"Dexterity Bonus To AC", 1}, {"Shield (Heavy shield)", 2},
          {"Armour (Chainmail)", 5}},
         {{"Armour Class Base", 10}, {"Dexterity Bonus To AC", 1}},
         {{"Armour Class Base", 10}, {"Negated Dexterity bonus to AC (Flat Footed)", 0}, {"Shield (Heavy shield)", 2},
          {"Armour (Chainmail)", 5}},
         {{"Base Hit Points", 38}},
         {{"Base Reflex", 0}, {"Torso item (Chainmail)", -5}, {"Shield (Heavy shield)", -2},
          {"Dexterity And Charisma Modifiers", 1}},
         {{"Dexterity Modifier", 1}},
         // Four class levels; attack rolls only the base attack bonus; Damage Focus +2.
         {{kModLevel, {{"Class Levels (Fighter)", 4}}},
          {kModAttackRoll, {{"Base Attack Bonus", 4}}},
          {kModDamageRoll, {{"Feat ([Fighter] Damage Focus)", 2}}}}},
        // Wizard 5: Dex 14 (+2), a robe adds nothing: 12, touch 12, flat-footed 10.
        // Fort (4+6-10)/2=0; Ref (7+5-10)/2=1; Will (8+6-10)/2=2. Init raven 2 + Dex 2.
        // Load 8x11=88; quarterstaff 4 + robe 2 + light crossbow 4 = 10.
        {"Wizard", castWizard, 12, 12, 10, 22, 22, 0, 1, 2, 4, 30, 2, 88.0f, 10.0f,
         {{"Armour Class Base", 10}, {"Dexterity Bonus To AC", 2}},
         {{"Armour Class Base", 10}, {"Dexterity Bonus To AC", 2}},
         {{"Armour Class Base", 10}, {"Negated Dexterity bonus to AC (Flat Footed)", 0}},
         {{"Base Hit Points", 22}},
         {{"Base Reflex", 0}, {"Dexterity And Charisma Modifiers", 1}},
         {{"Familiar (Raven)", 2}, {"Dexterity Modifier", 2}}},
        // Cleric 3: Dex 10 adds no entry; shield 2 + chainmail 5 = 17; touch 10; nothing
        // to lose when flat-footed: 17. Fort (7+8-10)/2=2.5->3; Ref -5 -2 (chainmail and
        // shield check penalties) + (5+6-10)/2->1 = -6;
        // Will (5+8-10)/2=1.5->2. Init 0. Load 14x11=154; mace 8 + shield 15 + chainmail 40.
        {"Cleric", castCleric, 17, 10, 17, 27, 27, 3, -6, 2, 0, 30, 2, 154.0f, 63.0f,
         {{"Armour Class Base", 10}, {"Shield (Heavy shield)", 2}, {"Armour (Chainmail)", 5}},
         {{"Armour Class Base", 10}},
         {{"Armour Class Base", 10}, {"Shield (Heavy shield)", 2}, {"Armour (Chainmail)", 5}},
         {{"Base Hit Points", 27}},
         {{"Base Reflex", 0}, {"Torso item (Chainmail)", -5}, {"Shield (Heavy shield)", -2},
          {"Dexterity And Charisma Modifiers", 1}},
         {{"Dexterity Modifier", 0}},
         // The War domain's divine +1 to attack rolls, then the base attack bonus.
         {{kModAttackRoll, {{"Domain power (War)", 1}, {"Base Attack Bonus", 2}}}}},
        // Monk 6 in a robe (no armour): Dex 15 (+2); monk dodge 1 + Wis 16 modifier 3 = 4,
        // a dodge bonus: 16, touch 16, flat-footed loses Dex and dodge: 10.
        // Fort (7+6-10)/2=1.5->2; Ref (7+4-10)/2=0.5->1; Will (5+8-10)/2->2. Load 154; robe 2.
        {"Monk", castMonk, 16, 16, 10, 39, 39, 2, 1, 2, 2, 30, 4, 154.0f, 2.0f,
         {{"Armour Class Base", 10}, {"Dexterity Bonus To AC", 2}, {"Class power (Monk Dodge Bonus)", 4}},
         {{"Armour Class Base", 10}, {"Dexterity Bonus To AC", 2}, {"Class power (Monk Dodge Bonus)", 4}},
         {{"Armour Class Base", 10}, {"Negated Dexterity bonus to AC (Flat Footed)", 0}},
         {{"Base Hit Points", 39}},
         {{"Base Reflex", 0}, {"Dexterity And Charisma Modifiers", 1}},
         {{"Dexterity Modifier", 2}}},
        // Rogue 5, Small: Dex 17 (+3, leather allows 6); leather 2; size +1: 16; touch
        // 10+3+1 = 14; flat-footed 10+2+1 = 13. Fort (5+6-10)/2->1; Ref (8+6-10)/2=2;
        // Will (7+5-10)/2=1. Speed 20. Load 10x11=110; sword 2 + dagger 1 + leather 15
        // + shortbow 2 = 20.
        {"Rogue", castRogue, 16, 14, 13, 28, 28, 1, 2, 1, 3, 20, 3, 110.0f, 20.0f,
         {{"Armour Class Base", 10}, {"Dexterity Bonus To AC", 3}, {"Armour (Leather)", 2},
          {"Creature size (Small)", 1}},
         {{"Armour Class Base", 10}, {"Dexterity Bonus To AC", 3}, {"Creature size (Small)", 1}},
         {{"Armour Class Base", 10}, {"Negated Dexterity bonus to AC (Flat Footed)", 0}, {"Armour (Leather)", 2},
          {"Creature size (Small)", 1}},
         {{"Base Hit Points", 28}},
         {{"Base Reflex", 0}, {"Dexterity And Charisma Modifiers", 2}},
         {{"Dexterity Modifier", 3}},
         // Small: size 2 and +1 to attack rolls.
         {{kModSize, {{"Base Size", 2}}},
          {kModAttackRoll, {{"Creature size (Small)", 1}, {"Base Attack Bonus", 3}}}}},
        // Mage Knight 6: Dex 12 (+1); chainmail 5: 16, touch 11, flat-footed 15.
        // Fort (7+6-10)/2=1.5->2; Ref -5 + (6+5-10)/2->1 = -4; Will (7+5-10)/2=1.
        // Load 15x11=165; longsword 4 + battleaxe 6 + chainmail 40 = 50.
        {"MultiClass", castMultiClass, 16, 11, 15, 36, 36, 2, -4, 1, 1, 30, 6, 165.0f, 50.0f,
         {{"Armour Class Base", 10}, {"Dexterity Bonus To AC", 1}, {"Armour (Chainmail)", 5}},
         {{"Armour Class Base", 10}, {"Dexterity Bonus To AC", 1}},
         {{"Armour Class Base", 10}, {"Negated Dexterity bonus to AC (Flat Footed)", 0}, {"Armour (Chainmail)", 5}},
         {{"Base Hit Points", 36}},
         {{"Base Reflex", 0}, {"Torso item (Chainmail)", -5}, {"Dexterity And Charisma Modifiers", 1}},
         {{"Dexterity Modifier", 1}}},
        // Dragon, Large, 10 HD: natural armour 9, size -1, Dex 10: 18; touch 10-1 = 9;
        // flat-footed 18. Fort (10+8-10)/2=4; Ref (5+6-10)/2->1; Will (6+6-10)/2=1.
        // Init Improved Initiative 4 + Dex 0. Load 21x11=231, nothing carried.
        {"Dragon", castDragon, 18, 9, 18, 105, 105, 4, 1, 1, 4, 30, 10, 231.0f, 0.0f,
         {{"Armour Class Base", 10}, {"Racial power (Natural Armour)", 9}, {"Creature size (Large)", -1}},
         {{"Armour Class Base", 10}, {"Creature size (Large)", -1}},
         {{"Armour Class Base", 10}, {"Racial power (Natural Armour)", 9}, {"Creature size (Large)", -1}},
         {{"Base Hit Points", 105}},
         {{"Base Reflex", 0}, {"Dexterity And Charisma Modifiers", 1}},
         {{"Feat ([All] Improved Initiative)", 4}, {"Dexterity Modifier", 0}},
         // No class: ten racial hit dice and no further ones; Large: -1 to attack rolls.
         {{kModLevel, {{"Base Hit Dice", 10}}},
          {kModSize, {{"Base Size", 4}}},
          {kModBaseAttackBonus, {{"Base Value (Dragon)", 10}}},
          {kModAttackRoll, {{"Creature size (Large)", -1}, {"Base Attack Bonus", 10}}}}},
        // Wizard 10 in +2 leather (armour 4) under mage armour 5 (same kind: 5 counts),
        // ring deflection 2, Cat's Grace Dex 14->18 (+4), Bear's Endurance Con 14->18:
        // AC 10+4+5+2 = 21; touch 10+4+2 = 16; flat-footed 10+5+2 = 17.
        // HP 52 + 10 HD x (9-7) = 72, current 52 -> 72. Fort 3 + (5+9-10)/2=2 -> 5;
        // Ref 3 + (9+5-10)/2=2 -> 5; Will 7 + Iron Will 2 + (9+6-10)/2=2.5->3 -> 12.
        // Init 4 + 4 = 8. Load 10x11=110; staff 4 + leather 15 + crossbow 4 + 20 bolts
        // of 0.1 = 2, the ring an item of count 0: 25.
        {"Caster10", castCaster10, 21, 16, 17, 72, 72, 5, 5, 12, 8, 30, 5, 110.0f, 25.0f,
         {{"Armour Class Base", 10}, {"Dexterity Bonus To AC", 4}, {"Condition (Mage Armour)", 5},
          {"Right finger item (Ring of protection +2)", 2}},
         {{"Armour Class Base", 10}, {"Dexterity Bonus To AC", 4}, {"Right finger item (Ring of protection +2)", 2}},
         {{"Armour Class Base", 10}, {"Negated Dexterity bonus to AC (Flat Footed)", 0}, {"Condition (Mage Armour)", 5},
          {"Right finger item (Ring of protection +2)", 2}},
         {{"Base Hit Points", 52}, {"Effect Of Constitution On Hit Points", 20}},
         {{"Base Reflex", 3}, {"Dexterity And Charisma Modifiers", 2}},
         {{"Feat ([All] Improved Initiative)", 4}, {"Dexterity Modifier", 4}},
         // The two spells on Dexterity and Constitution; Willpower 7 + 2 + 3, Fortitude 3 + 2.
         {{kModDexterity, {{"Base Dexterity", 14}, {"Spell (Maelis)", 4}}},
          {kModConstitution, {{"Base Constitution", 14}, {"Spell (Maelis)", 4}}},
          {kModFortitude, {{"Base Fortitude", 3}, {"Strength And Constitution Modifiers", 2}}},
          {kModWillpower,
           {{"Base Willpower", 7}, {"Feat ([All] Iron Will)", 2}, {"Intelligence And Wisdom Modifiers", 3}}}}},
    };
    return table;
}

void expectTerms(const cModifierList& list, const std::vector<Term>& expected, const char* what)
{
    SCOPED_TRACE(what);
    std::vector<Term> actual;
    for (const cModifier& m : list.entries) actual.push_back({m.name, m.value});
    ASSERT_EQ(expected.size(), actual.size()) << list.name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].name, actual[i].name) << list.name;
        EXPECT_EQ(expected[i].value, actual[i].value) << list.name << " " << actual[i].name;
    }
}

class CreatureRecomputeGolden : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { game = std::make_unique<CastGame>(testsupport::programFolder()); }
    static void TearDownTestSuite() { game.reset(); }
    inline static std::unique_ptr<CastGame> game;
};

}  // namespace

TEST_F(CreatureRecomputeGolden, TheGameFindsTheCastsEquipment)
{
    ASSERT_TRUE(game->tablesRead);
    for (const char* name : {"Longsword", "Heavy shield", "Chainmail", "Leather", "Robe", "Elven leather_+2"})
        EXPECT_NE(game->weapons.findByName(name), nullptr) << name;
    for (const char* name : {"Arrow", "Crossbow Bolt", "Ring of protection +2"})
        EXPECT_NE(game->items.findByName(name), nullptr) << name;
}

namespace {

void expectGolden(const cCreature& c, const Golden& g)
{
    EXPECT_EQ(g.armourClass, c.modifierLists().lists[kModArmourClass].total);
    EXPECT_EQ(g.touch, c.modifierLists().lists[kModTouchArmourClass].total);
    EXPECT_EQ(g.maxHitPoints, c.maxHitPoints().current);
    EXPECT_EQ(g.hitPoints, c.getHitPoints());
    EXPECT_EQ(g.fortitude, c.fortitude().current);
    EXPECT_EQ(g.reflex, c.reflex().current);
    EXPECT_EQ(g.willpower, c.willpower().current);
    EXPECT_EQ(g.initiative, c.modifierLists().lists[kModInitiative].total);
    EXPECT_EQ(g.initiative, c.getInitiativeBonusTotal());
    EXPECT_EQ(g.speed, c.speed().current);
    EXPECT_EQ(g.baseAttack, c.baseAttackBonus().current);
    EXPECT_FLOAT_EQ(g.capacity, c.getCarryingCapacity());
    EXPECT_NEAR(g.carried, c.getCarriedWeight(), 0.001f);
    EXPECT_EQ(0, c.loseDexterityBonus());

    expectTerms(c.modifierLists().lists[kModArmourClass], g.armourTerms, "Armour Class");
    expectTerms(c.modifierLists().lists[kModTouchArmourClass], g.touchTerms, "touch Armour Class");
    expectTerms(c.modifierLists().lists[kModMaxHitPoints], g.hitPointTerms, "maximum hit points");
    expectTerms(c.modifierLists().lists[kModReflex], g.reflexTerms, "Reflex");
    expectTerms(c.modifierLists().lists[kModInitiative], g.initiativeTerms, "initiative");
    for (const auto& more : g.moreTerms)
        expectTerms(c.modifierLists().lists[more.first], more.second, "further list");
}

}  // namespace

// From the base values, and then again as every ordinary change does: the
// second recompute finds nothing more to add or move.
TEST_F(CreatureRecomputeGolden, EachCreatureRecomputedFromItsBaseValues)
{
    for (const Golden& g : goldenTable()) {
        SCOPED_TRACE(g.who);
        cCreature c = g.cast();
        c.recompute(game.get(), true);
        expectGolden(c, g);
        SCOPED_TRACE("recomputed again");
        c.recompute(game.get());
        expectGolden(c, g);
    }
}

TEST_F(CreatureRecomputeGolden, EachCreatureFlatFooted)
{
    for (const Golden& g : goldenTable()) {
        SCOPED_TRACE(g.who);
        cCreature c = g.cast();
        c.addEffect("Condition", "Flat Footed", 0, "Generic", 4, 0, 0, "Combat", "", "", 0, 0, 0, "", 131112, 0);
        game->combatForced = true;
        c.recompute(game.get(), true);
        game->combatForced = false;

        EXPECT_EQ(g.flatFooted, c.modifierLists().lists[kModArmourClass].total);
        EXPECT_EQ(1, c.loseDexterityBonus());
        expectTerms(c.modifierLists().lists[kModArmourClass], g.flatFootedTerms, "flat-footed Armour Class");
    }
}
