#include <gtest/gtest.h>

#include <vector>

#include "rules/creature.h"

namespace {

cMagicEffect makeEffect(const std::string& type, const std::string& name)
{
    cMagicEffect e;
    e.type = type;
    e.name = name;
    return e;
}

cCreatureToken* fakeToken()
{
    static int anything = 0;
    return reinterpret_cast<cCreatureToken*>(&anything);
}

} // namespace

TEST(CreatureLifetime, NewCreatureDefaults)
{
    cCreature c;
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
    for (int i = 0; i < kConditionFlagCount; ++i) ASSERT_EQ(0, c.conditionFlagAt(i));
    EXPECT_FALSE(c.cannotAct(true));
    EXPECT_FALSE(c.cannotMoveOrAct());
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
