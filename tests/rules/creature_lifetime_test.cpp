#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

#include "effect_test_support.h"
#include "rules/creature.h"

// The record is a value: it copies and moves member by member, then points
// what points into it at itself.
static_assert(std::is_default_constructible_v<cCreature>);
static_assert(std::is_copy_constructible_v<cCreature> && std::is_copy_assignable_v<cCreature>);
static_assert(std::is_move_constructible_v<cCreature> && std::is_move_assignable_v<cCreature>);
static_assert(std::is_nothrow_destructible_v<cCreature>);
// A move may throw only because the conditional text of the target weighing
// has no move of its own and copies its text; every other member moves
// without throwing.
static_assert(std::is_nothrow_move_constructible_v<cCreature> ==
              std::is_nothrow_move_constructible_v<tools::cConditionalString>);
static_assert(std::is_nothrow_move_assignable_v<cCreature> ==
              std::is_nothrow_move_assignable_v<tools::cConditionalString>);

using effecttest::fakeToken;

namespace {

cMagicEffect makeEffect(const std::string& type, const std::string& name)
{
    cMagicEffect e;
    e.type = type;
    e.name = name;
    return e;
}

} // namespace

TEST(CreatureLifetime, NewCreatureDefaults)
{
    const auto expectBlank = [](const cCreature& c) {
        EXPECT_TRUE(c.getName().empty());
        EXPECT_EQ(0, c.getHitPoints());
        EXPECT_EQ(0, c.strength().bytePairFirst());
        EXPECT_EQ(1, c.getShownInEditor());
        EXPECT_EQ(-1, c.newFloatingText().framesLeft);
        EXPECT_EQ(-1, c.selectedEffect().remainingPoints);
        EXPECT_EQ(nullptr, c.getMapToken());
        EXPECT_EQ(nullptr, c.getOwnerList());
        EXPECT_EQ(nullptr, c.getApplication());
        EXPECT_EQ(&c, c.specialAbilities().owner);
        EXPECT_FALSE(c.targetCondition().isSet());
        EXPECT_GE(c.equipment().entries.capacity(), 30u);
        EXPECT_GE(c.equipment().order.capacity(), 30u);
        EXPECT_EQ(0, c.equipment().size());
        EXPECT_TRUE(c.effects().empty());
        for (int i = 0; i < kConditionFlagCount; ++i) ASSERT_EQ(0, c.conditionFlagAt(i));
        EXPECT_FALSE(c.cannotAct(true));
        EXPECT_FALSE(c.cannotMoveOrAct());
    };
    cCreature c;
    expectBlank(c);

    // A used creature is made blank again by assigning a new one.
    c.setName("Wolf");
    c.setHitPoints(7);
    c.setShownInEditor(0);
    c.setMapToken(fakeToken());
    c.effects().push_back(makeEffect("Condition", "Prone"));
    creatureSetConditionFlagAt(c, kCondProne, 1);
    c.targetCondition().set("Prone");
    c = cCreature();
    expectBlank(c);
}

TEST(CreatureLifetime, CopyRepointsEffectGroupsAndOwnSources)
{
    cCreature* source = new cCreature;
    for (int i = 0; i < 6; ++i) source->effects().push_back(makeEffect("Bonus", "Effect " + std::to_string(i)));
    source->effects()[3] = makeEffect("Energy Damage Reduction", "Fire");
    cEffectGroup group;
    for (int position : {0, 3, 5})
    {
        group.effects.push_back(&source->effects()[static_cast<std::size_t>(position)]);
        group.positions.push_back(position);
    }
    group.mainSlot = 1;
    group.mainEffect = &source->effects()[3];
    source->effectGroups().push_back(group);
    source->energyResistances().sources[kEnergyFire] = &source->effects()[3];
    source->energyResistances().sources[kEnergyAcid] = &source->effects()[4]; // no group accounts for it
    source->setMapToken(fakeToken());
    source->setNegatedDexReason("Feint");
    source->setDexBonusNegated(1);
    source->setInitiativeBonusTotal(4);

    cCreature copy(*source);
    delete source;

    const cEffectGroup& g = copy.effectGroups()[0];
    EXPECT_EQ(&copy.effects()[0], g.effectAt(0));
    EXPECT_EQ(&copy.effects()[3], g.effectAt(1));
    EXPECT_EQ(&copy.effects()[5], g.effectAt(2));
    EXPECT_EQ(&copy.effects()[3], g.inForce());
    EXPECT_EQ(&copy.effects()[3], copy.energyResistances().sources[kEnergyFire]);
    EXPECT_EQ(&copy.effects()[4], copy.energyResistances().sources[kEnergyAcid]);
    EXPECT_EQ(&copy, copy.specialAbilities().owner);
    EXPECT_EQ(fakeToken(), copy.getMapToken());
    // Copied too, so a moved creature never carries another's values.
    EXPECT_EQ("Feint", copy.getNegatedDexReason());
    EXPECT_EQ(1, copy.getDexBonusNegated());
    EXPECT_EQ(4, copy.getInitiativeBonusTotal());
}

TEST(CreatureLifetime, MovesKeepTheEffectsAndTheirPointers)
{
    cMagicEffect stray;
    const auto build = [&stray](cCreature& c) {
        for (int i = 0; i < 4; ++i) c.effects().push_back(makeEffect("Bonus", "Effect " + std::to_string(i)));
        c.effects()[2] = makeEffect("Energy Damage Reduction", "Cold");
        cEffectGroup group;
        group.effects = {&c.effects()[1], &c.effects()[2]};
        group.positions = {1, 2};
        group.mainSlot = 1;
        group.mainEffect = &c.effects()[2];
        c.effectGroups().push_back(group);
        c.energyResistances().sources[kEnergyCold] = &c.effects()[2];
        c.energyResistances().sources[kEnergyAcid] = &c.effects()[3];
        c.energyResistances().sources[kEnergySonic] = &stray;
        c.setMapToken(fakeToken());
    };
    const auto expectOwn = [](const cCreature& c, const cMagicEffect* effects) {
        ASSERT_EQ(4, c.effectCount());
        EXPECT_EQ(effects, &c.effects()[0]);  // the same storage, moved over
        EXPECT_EQ(&c.effects()[1], c.effectGroups()[0].effectAt(0));
        EXPECT_EQ(&c.effects()[2], c.effectGroups()[0].inForce());
        EXPECT_EQ(&c.effects()[2], c.energyResistances().sources[kEnergyCold]);
        EXPECT_EQ(&c.effects()[3], c.energyResistances().sources[kEnergyAcid]);
        EXPECT_EQ(nullptr, c.energyResistances().sources[kEnergySonic]);  // as a copy drops it
        EXPECT_EQ(&c, c.specialAbilities().owner);
        EXPECT_EQ(fakeToken(), c.getMapToken());
    };
    const auto expectLeftEmpty = [](const cCreature& c) {
        for (const cMagicEffect* source : c.energyResistances().sources) EXPECT_EQ(nullptr, source);
        EXPECT_EQ(&c, c.specialAbilities().owner);
    };

    cCreature source;
    build(source);
    const cMagicEffect* storage = &source.effects()[0];
    cCreature moved(std::move(source));
    expectOwn(moved, storage);
    expectLeftEmpty(source);

    cCreature assigned;
    assigned.effects().push_back(makeEffect("Bonus", "replaced"));
    assigned = std::move(moved);
    expectOwn(assigned, storage);
    expectLeftEmpty(moved);
}

TEST(CreatureLifetime, SourcePointingOutsideTheEffectsIsDropped)
{
    cMagicEffect stray;
    cCreature a;
    a.effects().push_back(makeEffect("Bonus", "x"));
    a.energyResistances().sources[kEnergyCold] = &stray;
    cCreature b;
    b = a;
    EXPECT_EQ(nullptr, b.energyResistances().sources[kEnergyCold]);
}

TEST(CreatureLifetime, SelfAssignmentChangesNothing)
{
    cCreature c;
    c.setName("Wolf");
    c.effects().push_back(makeEffect("Condition", "Prone"));
    c.feats().push_back("[All] Dodge");
    c.rebuildFeatIndex();
    cCreature& alias = c;
    c = alias;
    EXPECT_EQ("Wolf", c.getName());
    EXPECT_EQ(1, c.effectCount());
    EXPECT_EQ(1u, c.featIndex().size());
    EXPECT_EQ(&c, c.specialAbilities().owner);
}

TEST(CreatureLifetime, CopiesKeepIndexesFlagsAndDeepContents)
{
    cCreature a;
    a.feats() = {"[All] Dodge", "[Class] Dodge"};
    a.rebuildFeatIndex();
    creatureSetConditionFlagAt(a, kCondProne, 1);
    cEquipmentEntry bag;
    bag.itemName = "Bag";
    cEquipmentEntry rope;
    rope.itemName = "Rope";
    bag.contents.push_back(rope);
    a.equipment().entries.push_back(bag);
    a.setDamageReceivedForBoulder(7);

    cCreature b = a;
    a.equipment().at(0).contentAt(0).itemName = "Torch";
    EXPECT_EQ("Rope", b.equipment().at(0).contentAt(0).itemName);
    EXPECT_EQ(2u, b.featIndex().size());
    EXPECT_EQ(1u, b.featIndexShort().size());
    EXPECT_EQ(1, b.isProne());
    EXPECT_EQ(7, b.getDamageReceivedForBoulder());
    EXPECT_GE(b.equipment().entries.capacity(), 30u);
}

TEST(CreatureLifetime, VectorGrowthKeepsEveryOwnerPointed)
{
    std::vector<cCreature> creatures;
    for (int i = 0; i < 20; ++i)
    {
        creatures.emplace_back();
        creatures.back().setName("C" + std::to_string(i));
    }
    for (const cCreature& c : creatures) EXPECT_EQ(&c, c.specialAbilities().owner);
}

TEST(CreatureLifetime, CopyFromAndAssignCarryTheRealBonusGroups)
{
    const auto effect = [](const std::string& type, const std::string& name, int amount) {
        cMagicEffect e = makeEffect(type, name);
        e.amount = amount;
        e.bonusType = "Enhancement";
        return e;
    };
    cCreature* source = new cCreature;
    source->effects().push_back(effect("Ability Increase", "Strength", 2));
    source->effects().push_back(effect("Energy Damage Reduction", "Fire", 10));
    source->effects().push_back(effect("Ability Increase", "Strength", 4));
    source->buildBonusGroups(nullptr, false, "", false);
    ASSERT_EQ(2u, source->effectGroups().size());

    cCreature copy;
    copy.copyFrom(*source);
    cCreature assigned;
    EXPECT_EQ(&assigned, &assigned.assign(*source));
    delete source;
    for (cCreature* c : {&copy, &assigned})
    {
        const cEffectGroup& strength = c->effectGroups()[0];
        EXPECT_EQ(&c->effects()[0], strength.effectAt(0));
        EXPECT_EQ(&c->effects()[2], strength.effectAt(1));
        EXPECT_EQ(&c->effects()[2], strength.inForce());
        EXPECT_EQ(&c->effects()[1], c->effectGroups()[1].inForce());
        EXPECT_EQ(&c->effects()[1], c->energyResistances().sources[kEnergyFire]);
        EXPECT_EQ(c, c->specialAbilities().owner);
        c->applyBonusGroups();
        EXPECT_EQ(4, c->strength().current);
        EXPECT_EQ(10, c->energyResistances().fire().current);
    }

    // Without a damage-reduction group every granting link of the copy is empty.
    cCreature plain;
    plain.effects().push_back(effect("Ability Increase", "Strength", 2));
    plain.buildBonusGroups(nullptr, false, "", false);
    cCreature plainCopy;
    plainCopy.assign(plain);
    for (const cMagicEffect* link : plainCopy.energyResistances().sources) EXPECT_EQ(nullptr, link);
    // Assigning a creature to itself leaves it as it was.
    EXPECT_EQ(&plainCopy, &plainCopy.assign(plainCopy));
    EXPECT_EQ(&plainCopy.effects()[0], plainCopy.effectGroups()[0].inForce());
}
