#include <gtest/gtest.h>

#include "rules/creature.h"

namespace {

void setFlag(cCreature& c, const std::string& name) { creatureFlagSetterTable().at(name)(c, 1); }

cMagicEffect effect(const std::string& type, const std::string& name, int duration = 0,
                    const std::string& origin = "Spell", const std::string& bonusType = "None")
{
    cMagicEffect e;
    e.type = type;
    e.name = name;
    e.durationType = static_cast<std::int8_t>(duration);
    e.origin = origin;
    e.bonusType = bonusType;
    return e;
}

} // namespace

TEST(CreatureQueries, CoupDeGraceNeedsHelplessAndNoCriticalImmunity)
{
    cCreature c;
    EXPECT_FALSE(c.isCoupDeGraceTarget());
    setFlag(c, "Paralysed");
    c.immunities().slots[kImmCriticalHits].current = 1;
    EXPECT_FALSE(c.isCoupDeGraceTarget());
    c.immunities().slots[kImmCriticalHits].current = 2;
    EXPECT_TRUE(c.isCoupDeGraceTarget());
}

TEST(CreatureQueries, NonFighting)
{
    cCreature neutral;
    neutral.setAllegiance("Neutral and does not fight");
    EXPECT_TRUE(neutral.isNonFighting(true));
    cCreature confused;
    setFlag(confused, "Confusion");
    EXPECT_TRUE(confused.isNonFighting(false));
    EXPECT_FALSE(confused.isNonFighting(true));
    cCreature object;
    setFlag(object, "Object");
    EXPECT_TRUE(object.isNonFighting(true));
}

TEST(CreatureQueries, BlindForAttacks)
{
    cCreature c;
    c.vision().stringPairSetSecond("Blinded");
    EXPECT_TRUE(c.isBlindedForAttacks());
    setFlag(c, "True Strike");
    EXPECT_FALSE(c.isBlindedForAttacks());
    cCreature dark;
    dark.vision().stringPairSetSecond("Darkness");
    EXPECT_TRUE(dark.isBlindedForAttacks());
    EXPECT_TRUE(dark.isLiving());
    dark.setCreatureType("Undead");
    EXPECT_FALSE(dark.isLiving());
}

TEST(CreatureQueries, FeintNeedsTheFlagAndTheOriginatorTag)
{
    cCreature c;
    cMagicEffect feint = effect("Condition", "Feint");
    feint.originator = "Rogue_0002";
    c.effects().push_back(feint);
    EXPECT_FALSE(c.isFeintedBy("Rogue_0002")); // flag clear
    setFlag(c, "Feint");
    EXPECT_TRUE(c.isFeintedBy("Rogue_0002"));
    EXPECT_FALSE(c.isFeintedBy("Fighter"));
    EXPECT_FALSE(c.isFeintedBy(""));
}

TEST(CreatureQueries, AbilityReductions)
{
    struct Case
    {
        int duration;
        const char* origin;
        const char* bonusType;
        bool any, permanent, temporary, healable;
    };
    const Case cases[] = {
        {0, "Condition", "None", false, false, false, true},
        {5, "Spell", "None", true, true, false, false},
        {3, "Spell", "None", true, false, true, false},
        {0, "Spell", "Size", true, false, true, false},
        {0, "Spell", "None", true, false, true, true},
    };
    for (const Case& k : cases)
    {
        cCreature c;
        c.effects().push_back(effect("Ability Reduction", "Strength", k.duration, k.origin, k.bonusType));
        EXPECT_EQ(k.any, c.hasAbilityReductionEffect()) << k.duration << k.origin;
        EXPECT_EQ(k.permanent, c.hasPermanentAbilityReduction()) << k.duration << k.origin;
        EXPECT_EQ(k.temporary, c.hasTemporaryAbilityReduction()) << k.duration << k.origin;
        EXPECT_EQ(k.healable, c.hasHealableAffliction()) << k.duration << k.origin << k.bonusType;
    }
    cCreature freedom;
    freedom.effects().push_back(effect("Condition", "Slowed"));
    EXPECT_TRUE(freedom.hasFreedomCondition());
    EXPECT_FALSE(freedom.hasHealableAffliction());
}

TEST(CreatureQueries, FindMagicEffectStopsAtTheFirstEmptyName)
{
    cCreature c;
    c.effects().push_back(effect("Bonus", "Grappling"));
    c.effects().push_back(effect("Condition", "Pinned"));
    c.effects().push_back(effect("Condition", "Grappling"));
    EXPECT_EQ(&c.effects()[2], c.findMagicEffect("Grappling", "", "Pinned"));
    EXPECT_EQ(&c.effects()[1], c.findMagicEffect("Dazed", "Pinned"));
    EXPECT_EQ(nullptr, c.findMagicEffect("Dazed"));
}

TEST(CreatureQueries, TreatmentNeeded)
{
    cCreature dead;
    dead.maxHitPoints() = {10, 10};
    dead.setHitPoints(-12);
    setFlag(dead, "Dead");
    EXPECT_EQ("Resurrection", dead.treatmentNeeded());
    cCreature tired;
    setFlag(tired, "Fatigued");
    EXPECT_EQ("Afflictions", tired.treatmentNeeded());
    cCreature hurt;
    hurt.maxHitPoints() = {10, 10};
    hurt.setHitPoints(4);
    EXPECT_EQ("Cure", hurt.treatmentNeeded());
    hurt.setHitPoints(10);
    EXPECT_EQ("None", hurt.treatmentNeeded());
}

TEST(CreatureQueries, WorkingEffectComparesTheFirstThirteenMembers)
{
    cCreature c;
    cMagicEffect e = effect("Bonus", "Armour Class", 0);
    e.amount = 2;
    c.selectedEffect() = e;
    cMagicEffect same = e;
    same.icon = "Graphics/EffectIcons/Other.png";
    same.remainingPoints = 9;
    EXPECT_TRUE(c.matchesWorkingEffect(same));
    same.amount = 3;
    EXPECT_FALSE(c.matchesWorkingEffect(same));
}

TEST(CreatureQueries, ConstrictUnderConstrictorArms)
{
    cCreature c;
    cMagicEffect arms = effect("Condition", "Constrictor Arms");
    arms.amount = 2;
    c.effects().push_back(arms);
    setFlag(c, "Constrictor Arms");
    cSpecialAbility* derived = c.specialAbilities().find("Constrict");
    ASSERT_NE(nullptr, derived);
    EXPECT_EQ(6, derived->getDataByte(0));
    EXPECT_EQ(3, derived->getDataByte(1));
    EXPECT_EQ(nullptr, c.specialAbilities().find("constrict"));

    c.specialAbilities().abilities.push_back({"Constrict", "None", {8, 2}});
    c.effects()[0].amount = 3;
    derived = c.specialAbilities().find("Constrict");
    EXPECT_EQ(&c.specialAbilities().scratch, derived);
    EXPECT_EQ(8, derived->getDataByte(0));
    EXPECT_EQ(5, derived->getDataByte(1));

    c.effects()[0].amount = -4;
    EXPECT_EQ(3, c.specialAbilities().find("Constrict")->getDataByte(1));

    c.clearConditionFlags();
    EXPECT_EQ(&c.specialAbilities().abilities[0], c.specialAbilities().find("Constrict"));
}
