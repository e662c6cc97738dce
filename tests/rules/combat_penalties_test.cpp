// Damage reduction abilities and the Rhinoceros spirit animal, the loss of
// the Dexterity bonus to armour class, and the two-weapon penalties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creature_cast.h"
#include "effect_test_support.h"
#include "rules/creature.h"
#include "rules/creature_list.h"

using namespace creaturecast;
using effecttest::countEffects;

namespace {

void addCondition(cCreature& c, const std::string& name, const std::string& originator = "")
{
    effecttest::addPlain(c, "Condition", name, 0, "Generic", "Spell", originator, kDurationCondition);
}

const cMagicEffect* lastEffect(const cCreature& c) { return c.effects().empty() ? nullptr : &c.effects().back(); }

}  // namespace

TEST(DamageReductionTest, FeatsRaiseOnlyTheUnbypassableReduction)
{
    struct Case
    {
        const char* feat;
        int points;
        const char* bypass;
        bool noFeats;
        int stored;
    };
    const Case cases[] = {
        {"[Barbarian] Improved Damage Reduction", 3, "-", false, 4},
        {"[Barbarian] Improved Damage Reduction", 3, "-", true, 3},
        {"[Samurai] Greater Damage Reduction", 3, "-", false, 5},
        {"[Barbarian] Greater Damage Reduction", 10, "Magic", false, 10},
        {"[All] Cleave", 2, "-", false, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.feat) + " " + k.bypass);
        cCreature c = castFighter();
        castFeats(c, {k.feat});
        c.specialAbilities().setDamageReduction(k.points, k.bypass, k.noFeats);
        const cSpecialAbility* dr = c.specialAbilities().findByNameAndDetail("Damage Reduction", k.bypass);
        ASSERT_NE(dr, nullptr);
        EXPECT_EQ(dr->data, (std::vector<std::int8_t>{static_cast<std::int8_t>(k.stored)}));
    }
}

TEST(DamageReductionTest, OneAbilityPerBypassHoldsTheLastPoints)
{
    cCreature dragon = castDragon();  // 5/"Magic"
    cSpecialAbilityList& abilities = dragon.specialAbilities();
    const std::size_t before = abilities.abilities.size();
    abilities.setDamageReduction(7, "Magic", false);
    abilities.setDamageReduction(2, "-", false);
    abilities.setDamageReduction(3, "-", false);
    ASSERT_EQ(abilities.abilities.size(), before + 1);
    EXPECT_EQ(abilities.findByNameAndDetail("Damage Reduction", "Magic")->getDataByte(0), 7);
    EXPECT_EQ(abilities.findByNameAndDetail("Damage Reduction", "-")->getDataByte(0), 3);
    // An empty bypass takes over the first reduction, whatever its bypass.
    abilities.setDamageReduction(1, "", false);
    EXPECT_EQ(abilities.abilities.size(), before + 1);
    EXPECT_EQ(abilities.findByNameAndDetail("Damage Reduction", "")->detail, "");
    EXPECT_EQ(abilities.findByNameAndDetail("Damage Reduction", "")->getDataByte(0), 1);
    // A reduction without data bytes gets its one.
    cCreature bare;
    bare.specialAbilities().abilities.push_back(cSpecialAbility{"Damage Reduction", "Silver", {}});
    bare.specialAbilities().setDamageReduction(4, "Silver", false);
    EXPECT_EQ(bare.specialAbilities().at(0).data, (std::vector<std::int8_t>{4}));
}

TEST(DamageReductionTest, RhinocerosSpiritAnimalAddsStrengthToTheReduction)
{
    struct Case
    {
        int strength;
        int reduction;  // -100: no ability
        int amount;
    };
    const Case cases[] = {{18, 2, 6}, {10, -100, 1}, {9, -100, 1}, {20, -3, 5}, {25, 0, 7}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.strength);
        cCreature c = castFighter();
        c.setClassName("Barbarian");
        setBoth(c.strength(), k.strength);
        if (k.reduction != -100)
            c.specialAbilities().abilities.push_back(
                cSpecialAbility{"Damage Reduction", "-", {static_cast<std::int8_t>(k.reduction)}});
        c.applyRhinocerosDamageReduction();
        EXPECT_EQ(c.effects().size(), 0u);
        c.setConditionFlagByName("Spirit Animal Rhinoceros", 1);
        c.applyRhinocerosDamageReduction();
        const cMagicEffect* e = lastEffect(c);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->type, "Damage Reduction");
        EXPECT_EQ(e->name, "-");
        EXPECT_EQ(e->amount, k.amount);
        EXPECT_EQ(e->durationType, kDurationCondition);
        EXPECT_EQ(e->origin, "Condition");
        EXPECT_EQ(e->originator, "Spirit Animal Rhinoceros");
        EXPECT_EQ(e->bonusType, "Generic");
        EXPECT_EQ(e->helpTopic, 23955);
        EXPECT_FALSE(e->icon.empty());
        // Run again (the recompute's late steps run twice after a second
        // pass): still one effect, brought up to the current Strength.
        setBoth(c.strength(), 24);
        c.applyRhinocerosDamageReduction();
        EXPECT_EQ(c.effects().size(), 1u);
        EXPECT_EQ(lastEffect(c)->amount, (k.reduction > 0 ? k.reduction : 0) + 7);
    }
}

TEST(DexterityLossTest, ConditionsTakeTheBonusUnlessExcused)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> effects;  // "Condition" effects, in list order
        std::vector<std::string> flagsOnly;  // flags set without an effect
        bool uncannyDodge;
        const char* cause;  // "" keeps the bonus
    };
    const Case cases[] = {
        {"nothing", {}, {}, false, ""},
        {"flat-footed", {"Flat Footed"}, {}, false, "Flat Footed"},
        {"flat-footed with uncanny dodge", {"Flat Footed"}, {}, true, ""},
        {"the first effect in list order", {"Stunned", "Blinded"}, {}, false, "Stunned"},
        {"uncanny dodge excuses flat-footed only", {"Flat Footed", "Cowering"}, {}, true, "Cowering"},
        {"a flag without its effect", {}, {"Blinded"}, false, ""},
        {"the effect found decides the cause, not the flag",
         {"Improved Feint"}, {"Balancing"}, false, "Improved Feint"},
        {"sleeping, also with uncanny dodge", {"Sleeping"}, {}, true, "Sleeping"},
        {"helpless after the others", {"Held", "Darkness"}, {}, false, "Darkness"},
        {"helpless flag without effect", {}, {"Paralysed"}, false, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        cCreature c = castRogue();
        if (k.uncannyDodge) castFeats(c, {"[Class] Uncanny Dodge"});
        for (const std::string& name : k.effects) addCondition(c, name);
        for (const std::string& name : k.flagsOnly) c.setConditionFlagByName(name, 1);
        c.setNegatedDexReason("earlier");
        const std::size_t before = c.effects().size();
        c.updateDexterityLoss();
        if (std::string(k.cause).empty()) {
            EXPECT_EQ(c.loseDexterityBonus(), 0);
            EXPECT_EQ(c.dexterityLossCause(), "earlier");
            EXPECT_EQ(c.effects().size(), before);
            continue;
        }
        EXPECT_EQ(c.loseDexterityBonus(), 1);
        EXPECT_EQ(c.dexterityLossCause(), k.cause);
        ASSERT_EQ(c.effects().size(), before + 1);
        const cMagicEffect& e = c.effects().back();
        EXPECT_EQ(e.type, "Condition");
        EXPECT_EQ(e.name, "No Dexterity Bonus To AC");
        EXPECT_EQ(e.amount, 0);
        EXPECT_EQ(e.durationType, kDurationCondition);
        EXPECT_EQ(e.origin, "Condition");
        EXPECT_EQ(e.originator, k.cause);
        EXPECT_EQ(e.icon, "Graphics/EffectIcons/Sluggish.png");
        EXPECT_EQ(e.helpTopic, 0);
    }
    // A second run adds the condition again (the recompute clears it in between)
    // and turns the mark off once the cause is gone.
    cCreature c = castRogue();
    addCondition(c, "Flat Footed");
    c.updateDexterityLoss();
    EXPECT_EQ(c.loseDexterityBonus(), 1);
    c.effects().erase(c.effects().begin());
    c.rebuildConditionFlags();
    c.updateDexterityLoss();
    EXPECT_EQ(c.loseDexterityBonus(), 0);
    EXPECT_EQ(c.dexterityLossCause(), "Flat Footed");
}

TEST(DexterityLossTest, AMuchLargerCreatureKeepsItsBonusWhileGrappled)
{
    struct Case
    {
        int grapplerSize;  // 1 Tiny, 2 Small
        bool pinned;
        bool inList;
        bool loses;
    };
    const Case cases[] = {
        {1, false, true, false}, {2, false, true, true}, {1, true, true, true},
        {2, true, true, true},   {1, false, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.grapplerSize) + (k.pinned ? " pinned" : "") + (k.inList ? "" : " alone"));
        cCreatureList list;
        cCreature grappler = castRogue();
        setBoth(grappler.sizeCategory(), k.grapplerSize);
        list.relinkReferences(grappler, nullptr, true, nullptr, 0);
        const std::string grapplerTag = list.last()->getTag();
        cCreature dragonAlone = castDragon();  // Large
        if (k.inList) list.relinkReferences(castDragon(), nullptr, true, nullptr, 0);
        cCreature& dragon = k.inList ? *list.last() : dragonAlone;
        addCondition(dragon, "Grappling", grapplerTag);
        if (k.pinned) addCondition(dragon, "Pinned");
        dragon.updateDexterityLoss();
        EXPECT_EQ(dragon.loseDexterityBonus(), k.loses ? 1 : 0);
        if (k.loses) {
            EXPECT_EQ(dragon.dexterityLossCause(), "Grappling");
        }
    }
}

TEST(TwoWeaponPenaltiesTest, PenaltiesByOffHandWeaponAndFeat)
{
    struct Case
    {
        bool light;
        bool feat;
        int mainHand;
        int offHand;
    };
    const Case cases[] = {{false, false, 6, 10}, {true, false, 4, 8}, {false, true, 3, 3}, {true, true, 1, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.light) + std::to_string(k.feat));
        cCreature c = castFighter();
        c.applyTwoWeaponPenalties(k.light, k.feat);
        ASSERT_EQ(c.effects().size(), 2u);
        const cMagicEffect& main = c.effects()[0];
        const cMagicEffect& off = c.effects()[1];
        EXPECT_EQ(main.name, "Two Weapon Fighting Penalty To Main Hand");
        EXPECT_EQ(main.originator, "Main weapon");
        EXPECT_EQ(main.helpTopic, 133640);
        EXPECT_EQ(main.amount, k.mainHand);
        EXPECT_EQ(off.name, "Two Weapon Fighting Penalty To Off Hand");
        EXPECT_EQ(off.originator, "Offhand weapon");
        EXPECT_EQ(off.helpTopic, 133630);
        EXPECT_EQ(off.amount, k.offHand);
        for (const cMagicEffect* e : {&main, &off}) {
            EXPECT_EQ(e->type, "Condition");
            EXPECT_EQ(e->durationType, kDurationItem);
            EXPECT_EQ(e->origin, "Two-weapon fighting penalty");
            EXPECT_EQ(e->icon, "Graphics/EffectIcons/Downgrade.png");
            EXPECT_EQ(e->bonusType, "Generic");
        }
    }
}

TEST(TwoWeaponPenaltiesTest, TheCastsTwoWeaponFighters)
{
    // The rogue holds a light off-hand Dagger and has the feat; the hybrid
    // holds a Battleaxe in its off hand without it.
    cCreature rogue = castRogue();
    rogue.applyTwoWeaponPenalties(true, rogue.hasFeat("[All] Two-Weapon Fighting") != 0);
    EXPECT_EQ(rogue.effects()[0].amount, 1);
    EXPECT_EQ(rogue.effects()[1].amount, 1);
    cCreature hybrid = castMultiClass();
    hybrid.applyTwoWeaponPenalties(false, hybrid.hasFeat("[All] Two-Weapon Fighting") != 0);
    EXPECT_EQ(hybrid.effects()[0].amount, 6);
    EXPECT_EQ(hybrid.effects()[1].amount, 10);
    EXPECT_EQ(countEffects(hybrid, "Two Weapon Fighting Penalty To Off Hand"), 1);
}
