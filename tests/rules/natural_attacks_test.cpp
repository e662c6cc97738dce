// Natural attacks: the own ones, the Baleful Polymorph bite and the attacks
// granted by conditions, their count, appending, the damage kinds, and the
// category queries the attack list is built from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creature_cast.h"
#include "rules/creature.h"
#include "rules/creature_list.h"

using namespace creaturecast;

namespace {

// The creature as the list holds it (granted attacks live in the list's scratch slots).
cCreature& inList(cCreatureList& list, const cCreature& creature)
{
    list.relinkReferences(creature, nullptr, true, nullptr, 0);
    return *list.last();
}

void addCondition(cCreature& c, const std::string& name, int amount)
{
    c.addEffect("Condition", name, amount, "Generic", kDurationCondition, 0, 0, "Spell", "", "", 0, 0, 0, "", 0, 0);
}

struct cDice
{
    std::string kind;
    int dice;
    int die;
};

void expectDamage(const cNaturalAttack& attack, const std::vector<cDice>& expected)
{
    ASSERT_EQ(attack.damage.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(attack.damage[k].damageType, expected[k].kind);
        EXPECT_EQ(attack.damage[k].numberOfDice, expected[k].dice);
        EXPECT_EQ(attack.damage[k].dieType, expected[k].die);
        EXPECT_EQ(attack.damage[k].saveDC, 0);
        EXPECT_EQ(attack.damage[k].saveType, "");
    }
}

cNaturalAttack attackOf(const std::string& category, const std::string& name, int count,
                        const std::string& type = "Melee")
{
    cNaturalAttack a;
    a.category = category;
    a.name = name;
    a.attackCount = static_cast<std::int8_t>(count);
    a.attackType = type;
    return a;
}

}  // namespace

TEST(NaturalAttacksTest, BalefulPolymorphLeavesOnlyTheBite)
{
    cCreatureList list;
    cCreature& dragon = inList(list, castDragon());
    addCondition(dragon, "Baleful Polymorph", 0);
    addCondition(dragon, "Form Of Doom", 3);
    EXPECT_EQ(dragon.naturalAttackCount(), 1);
    for (int i : {0, 1, 2, 3, 7}) {
        SCOPED_TRACE(i);
        const cNaturalAttack* bite = dragon.naturalAttackAt(i);
        ASSERT_NE(bite, nullptr);
        EXPECT_EQ(bite, &list.temporaryAttack(cCreatureList::kBalefulPolymorphBite));
        EXPECT_EQ(bite->category, "Primary");
        EXPECT_EQ(bite->name, "Bite");
        EXPECT_EQ(bite->attackType, "Melee");
        EXPECT_EQ(bite->attackCount, 1);
        EXPECT_EQ(bite->criticalThreat, 20);
        EXPECT_EQ(bite->criticalMultiplier, 0);
        EXPECT_EQ(bite->projectile, "");
        expectDamage(*bite, {{"Piercing", 1, 4}});
    }
    // Outside a list there is no scratch slot: the own attacks answer.
    cCreature loose = castDragon();
    addCondition(loose, "Baleful Polymorph", 0);
    ASSERT_NE(loose.naturalAttackAt(1), nullptr);
    EXPECT_EQ(loose.naturalAttackAt(1)->name, "Claw");
    EXPECT_EQ(loose.naturalAttackAt(3), nullptr);
}

TEST(NaturalAttacksTest, ConditionsGrantAttacksAfterTheOwnOnes)
{
    struct Case
    {
        std::vector<std::pair<std::string, int>> conditions;
        int count;  // added to the own attacks
        std::vector<std::string> names;  // granted attacks, in order
        std::vector<std::vector<cDice>> damage;
    };
    const Case cases[] = {
        {{{"Form Of Doom", 3}}, 1, {"Tentacle"}, {{{"Bludgeoning", 3, 8}}}},
        {{{"Crocodile Bite", 2}}, 1, {"Bite"}, {{{"Piercing", 2, 6}}}},
        {{{"Crocodile Bite", 1}}, 1, {"Bite"}, {{{"Piercing", 1, 8}}}},
        {{{"Crocodile Bite", 5}}, 1, {"Bite"}, {{{"Piercing", 0, 0}}}},
        {{{"Greater Crocodile Bite", 4}}, 1, {"Bite"}, {{{"Piercing", 4, 6}, {"Bleeding", 1, 6}}}},
        {{{"Greater Crocodile Bite", 3}}, 1, {"Bite"}, {{{"Piercing", 3, 6}, {"Bleeding", 1, 6}}}},
        {{{"Scorpion Stinger", 2}}, 1, {"Sting"}, {{{"Piercing", 1, 8}, {"Strength loss", 1, 2}}}},
        {{{"Scorpion Stinger", 1}}, 1, {"Sting"}, {{{"Piercing", 1, 6}, {"Strength loss", 1, 2}}}},
        {{{"Greater Scorpion Stinger", 4}}, 1, {"Sting"},
         {{{"Piercing", 3, 6}, {"Strength loss", 2, 2}, {"Slow", 1, 1}}}},
        {{{"Greater Scorpion Stinger", 3}}, 1, {"Sting"},
         {{{"Piercing", 2, 6}, {"Strength loss", 2, 2}, {"Slow", 1, 1}}}},
        // Of a kind only the greater one; the crocodile bite before the sting.
        {{{"Crocodile Bite", 2}, {"Greater Crocodile Bite", 4}}, 1, {"Bite"},
         {{{"Piercing", 4, 6}, {"Bleeding", 1, 6}}}},
        {{{"Scorpion Stinger", 1}, {"Form Of Doom", 2}, {"Crocodile Bite", 1}}, 2, {"Tentacle", "Bite", "Sting"},
         {{{"Bludgeoning", 2, 8}}, {{"Piercing", 1, 8}}, {{"Piercing", 1, 6}, {"Strength loss", 1, 2}}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.conditions.front().first);
        cCreatureList list;
        cCreature& fighter = inList(list, castFighter());
        for (const auto& condition : k.conditions) addCondition(fighter, condition.first, condition.second);
        EXPECT_EQ(fighter.naturalAttackCount(), 1 + k.count);
        EXPECT_EQ(fighter.naturalAttackAt(0)->name, "Fist");
        for (std::size_t g = 0; g < k.names.size(); ++g) {
            const cNaturalAttack* granted = fighter.naturalAttackAt(1 + static_cast<int>(g));
            ASSERT_NE(granted, nullptr);
            EXPECT_EQ(granted->name, k.names[g]);
            EXPECT_EQ(granted->category, "Secondary");
            EXPECT_EQ(granted->attackType, "Melee");
            EXPECT_EQ(granted->attackCount, k.names[g] == "Tentacle" ? 4 : 1);
            EXPECT_EQ(granted->criticalThreat, 20);
            expectDamage(*granted, k.damage[g]);
        }
        EXPECT_EQ(fighter.naturalAttackAt(1 + static_cast<int>(k.names.size())), nullptr);
    }
}

TEST(NaturalAttacksTest, IndexesWithoutAnAttackAnswerNone)
{
    cCreatureList list;
    cCreature& bare = inList(list, cCreature());
    EXPECT_EQ(bare.naturalAttackCount(), 0);
    for (int i : {-1, 0, 1}) EXPECT_EQ(bare.naturalAttackAt(i), nullptr);
    EXPECT_FALSE(bare.findPrimaryNaturalAttack().isSet());
    EXPECT_FALSE(bare.findAlternativePrimaryNaturalAttack().isSet());
    EXPECT_FALSE(bare.findSecondaryNaturalAttack(0).isSet());
    EXPECT_TRUE(bare.secondaryNaturalAttackIndices().empty());
    EXPECT_FALSE(bare.isPrimaryNaturalAttack(0));
    EXPECT_FALSE(bare.isSecondaryNaturalAttack(0));
    EXPECT_FALSE(bare.isHandNaturalAttack(0));
    EXPECT_EQ(bare.countNaturalAttacks(true), 0);
    EXPECT_EQ(bare.totalNaturalAttackNumber(), 0);
    EXPECT_FALSE(bare.hasMultipleHandAttack(true));

    // A granted attack of a creature outside a list is none, though counted.
    cCreature loose = castFighter();
    addCondition(loose, "Form Of Doom", 3);
    EXPECT_EQ(loose.naturalAttackCount(), 2);
    EXPECT_EQ(loose.naturalAttackAt(1), nullptr);
}

TEST(NaturalAttacksTest, AddNaturalAttackAppendsWithOneOrTwoDamageEntries)
{
    cCreature c;
    c.addNaturalAttack("Primary", "Bite", "Melee", 1, 20, "None", "Piercing", 2, 6, 0, "None", "", 0, 0, 0, "None");
    c.addNaturalAttack("Secondary", "Claw", "Melee touch", 2, 19, "Arrow", "Slashing", 1, 4, 12, "Fortitude negates",
                       "Bleeding", 1, 2, 0, "None");
    ASSERT_EQ(c.naturalAttacks().size(), 2u);
    const cNaturalAttack& bite = c.naturalAttacks()[0];
    EXPECT_EQ(bite.projectile, "None");
    EXPECT_EQ(bite.criticalMultiplier, 0);
    ASSERT_EQ(bite.damage.size(), 1u);
    EXPECT_EQ(bite.damage[0].numberOfDice, 2);
    EXPECT_EQ(bite.damage[0].dieType, 6);
    const cNaturalAttack& claw = c.naturalAttacks()[1];
    EXPECT_EQ(claw.category, "Secondary");
    EXPECT_EQ(claw.attackType, "Melee touch");
    EXPECT_EQ(claw.attackCount, 2);
    EXPECT_EQ(claw.criticalThreat, 19);
    EXPECT_EQ(claw.projectile, "Arrow");
    ASSERT_EQ(claw.damage.size(), 2u);
    EXPECT_EQ(claw.damage[0].saveDC, 12);
    EXPECT_EQ(claw.damage[0].saveType, "Fortitude negates");
    EXPECT_EQ(claw.damage[1].damageType, "Bleeding");
    EXPECT_EQ(claw.damage[1].dieType, 2);

    cNaturalAttack reused = claw;
    reused.init();
    EXPECT_TRUE(reused.name.empty() && reused.category.empty() && reused.damage.empty());
    EXPECT_EQ(reused.attackCount, 0);
    EXPECT_EQ(reused.criticalThreat, 0);
}

TEST(NaturalAttacksTest, KindsOfAttackAndDamage)
{
    struct TypeCase
    {
        const char* type;
        bool melee, ranged, touch;
    };
    for (const TypeCase& k : {TypeCase{"Melee", true, false, false}, TypeCase{"Melee touch", true, false, true},
                              TypeCase{"Ranged", false, true, false}, TypeCase{"Ranged touch", false, true, true},
                              TypeCase{"melee", false, false, false}, TypeCase{"", false, false, false}}) {
        SCOPED_TRACE(k.type);
        const cNaturalAttack a = attackOf("Primary", "Bite", 1, k.type);
        EXPECT_EQ(a.isMelee(), k.melee);
        EXPECT_EQ(a.isRanged(), k.ranged);
        EXPECT_EQ(a.isTouch(), k.touch);
    }

    struct KindCase
    {
        const char* kind;
        bool physical, energy, abilityLoss;
    };
    for (const KindCase& k :
         {KindCase{"Bludgeoning", true, false, false}, KindCase{"Piercing", true, false, false},
          KindCase{"Force", false, true, false}, KindCase{"Negative", false, true, false},
          KindCase{"Strength loss", false, false, true}, KindCase{"Charisma drain", false, false, true},
          KindCase{"Level drain", false, false, false}, KindCase{"Paralysis", false, false, false},
          KindCase{"Level loss", false, false, false}, KindCase{"fire", false, false, false}}) {
        SCOPED_TRACE(k.kind);
        cNaturalDamage d;
        d.damageType = k.kind;
        EXPECT_EQ(d.isPhysical(), k.physical);
        EXPECT_EQ(d.isEnergy(), k.energy);
        EXPECT_EQ(d.isAbilityLoss(), k.abilityLoss);
    }

    const cCreature dragon = castDragon();
    EXPECT_TRUE(dragon.naturalAttacks()[0].hasDamageKind("Fire"));
    EXPECT_FALSE(dragon.naturalAttacks()[0].hasDamageKind("Paralysis"));
}

TEST(NaturalAttacksTest, CategoryQueriesCompareTheExactTexts)
{
    cCreature c;
    c.naturalAttacks() = {attackOf("Primary", "Bite", 1), attackOf("Secondary", "Claw", 2),
                          attackOf("Primary", "Gore", 1), attackOf("Secondary", "Slam", 1),
                          attackOf("Alternative Primary", "Fist", 3), attackOf("Alternative primary", "Touch", 2)};
    EXPECT_EQ(c.findPrimaryNaturalAttack().getValue(), 0);
    EXPECT_EQ(c.findSecondaryNaturalAttack(0).getValue(), 1);
    EXPECT_EQ(c.findSecondaryNaturalAttack(1).getValue(), 3);
    EXPECT_FALSE(c.findSecondaryNaturalAttack(2).isSet());
    EXPECT_FALSE(c.findSecondaryNaturalAttack(-1).isSet());
    EXPECT_EQ(c.secondaryNaturalAttackIndices(), (std::vector<int>{1, 3}));
    // "Alternative primary" is the one found; "Alternative Primary" counts as primary and is skipped by the counts.
    ASSERT_TRUE(c.findAlternativePrimaryNaturalAttack().isSet());
    EXPECT_EQ(c.findAlternativePrimaryNaturalAttack().getValue(), 5);
    EXPECT_TRUE(c.isPrimaryNaturalAttack(4));
    EXPECT_FALSE(c.isPrimaryNaturalAttack(5));
    EXPECT_TRUE(c.isSecondaryNaturalAttack(3));
    EXPECT_EQ(c.countNaturalAttacks(false), 6);
    EXPECT_EQ(c.countNaturalAttacks(true), 5);
    EXPECT_EQ(c.totalNaturalAttackNumber(), 1 + 2 + 1 + 1 + 2);
    const bool hands[] = {false, true, false, true, true, true};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.isHandNaturalAttack(i), hands[i]) << i;
}

TEST(NaturalAttacksTest, GrantedAttacksJoinTheQueriesButNotTheTotal)
{
    cCreatureList list;
    cCreature& dragon = inList(list, castDragon());
    addCondition(dragon, "Form Of Doom", 2);
    EXPECT_EQ(dragon.secondaryNaturalAttackIndices(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dragon.findSecondaryNaturalAttack(2).getValue(), 3);
    EXPECT_EQ(dragon.countNaturalAttacks(true), 4);
    EXPECT_EQ(dragon.totalNaturalAttackNumber(), 1 + 2 + 2);
}

TEST(NaturalAttacksTest, MultipleHandAttack)
{
    struct Case
    {
        const char* category;
        const char* name;
        int count;
        bool notPrimaryOnly, otherwise;
    };
    const Case cases[] = {
        {"Secondary", "Claw", 2, true, true},
        {"Secondary", "Claw", 1, false, false},
        {"Primary", "Claw", 2, false, true},
        {"Alternative primary", "Slam", 2, true, false},
        {"Alternative Primary", "Fist", 2, true, true},
        {"Secondary", "Bite", 2, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.category) + " " + k.name);
        cCreature c;
        c.naturalAttacks() = {attackOf(k.category, k.name, k.count)};
        EXPECT_EQ(c.hasMultipleHandAttack(true), k.notPrimaryOnly);
        EXPECT_EQ(c.hasMultipleHandAttack(false), k.otherwise);
    }
}
