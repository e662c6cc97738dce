// One- and two-value special abilities: set or created, derived from class
// level and feats, stepped by feats, and the concealment test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "creature_cast.h"
#include "rules/creature.h"

using creaturecast::setBoth;

namespace {

std::vector<std::int8_t> bytes(std::initializer_list<int> values)
{
    std::vector<std::int8_t> out;
    for (int v : values) out.push_back(static_cast<std::int8_t>(v));
    return out;
}

const cSpecialAbility* entry(const cCreature& c, const std::string& name)
{
    return c.specialAbilities().findByNameAndDetail(name, std::string());
}

cCreature ofClass(const std::string& className, int level, const std::vector<std::string>& feats = {})
{
    cCreature c;
    c.setClassName(className);
    setBoth(c.classLevel(), level);
    for (const std::string& feat : feats) c.addFeat(feat, false);
    return c;
}

void addConcealment(cCreature& c, const std::string& bonusType, const std::string& origin,
                    const std::string& originator)
{
    c.addEffect("Condition", "Concealment", 20, bonusType, 4, 0, 0, origin, originator, "", 0, 0, 0, "", 0, 0);
}

}  // namespace

TEST(ValueAbilitiesTest, SettersCreateWithTheirDetailThenChangeOnlyTheirValues)
{
    using tSetter = std::function<void(cSpecialAbilityList&)>;
    struct Case { const char* name; tSetter set; tSetter again; const char* detail; std::vector<std::int8_t> after; };
    const Case cases[] = {
        {"Reach", [](cSpecialAbilityList& l) { l.setReach(10); }, [](cSpecialAbilityList& l) { l.setReach(15); },
         "None", bytes({15})},
        {"Crippling Strike", [](cSpecialAbilityList& l) { l.setCripplingStrike(2); },
         [](cSpecialAbilityList& l) { l.setCripplingStrike(4); }, "Strength", bytes({4})},
        {"Aimed Shot", [](cSpecialAbilityList& l) { l.setAimedShot(1, 2); },
         [](cSpecialAbilityList& l) { l.setAimedShot(3, 4); }, "None", bytes({3, 4})},
        {"Aura", [](cSpecialAbilityList& l) { l.setAura("Fear", 1, 10); },
         [](cSpecialAbilityList& l) { l.setAura("Courage", 2, 15); }, "Fear", bytes({2, 15})},
        {"Spell Resistance", [](cSpecialAbilityList& l) { l.setSpellResistance(200); },
         [](cSpecialAbilityList& l) { l.setSpellResistance(-3); }, "None", bytes({-3})},
        {"Additional Pairs Of Arms", [](cSpecialAbilityList& l) { l.setAdditionalPairsOfArms(1); },
         [](cSpecialAbilityList& l) { l.setAdditionalPairsOfArms(2); }, "None", bytes({2})},
    };
    for (const Case& k : cases) {
        cCreature c;
        k.set(c.specialAbilities());
        ASSERT_EQ(c.specialAbilities().size(), 1) << k.name;
        EXPECT_EQ(c.specialAbilities().at(0).name, k.name);
        EXPECT_EQ(c.specialAbilities().at(0).detail, k.detail) << k.name;
        c.specialAbilities().at(0).detail = "Kept";  // a later set never touches the detail
        k.again(c.specialAbilities());
        ASSERT_EQ(c.specialAbilities().size(), 1) << k.name;
        EXPECT_EQ(c.specialAbilities().at(0).detail, "Kept") << k.name;
        EXPECT_EQ(c.specialAbilities().at(0).data, k.after) << k.name;
    }
    // The value is kept in 8 bits.
    cCreature wrapped;
    wrapped.specialAbilities().setSpellResistance(200);
    EXPECT_EQ(wrapped.specialAbilities().getSpellResistance(), -56);
}

TEST(ValueAbilitiesTest, EntryStoredShorterThanItsLayoutKeepsItsLength)
{
    cCreature c;
    c.specialAbilities().add("Aura", "Fear", {});
    c.specialAbilities().setAura("Fear", 3, 20);
    EXPECT_TRUE(c.specialAbilities().at(0).data.empty());
    c.stepAuraOfTerror(true);  // reads 0 and 0, writes nothing
    EXPECT_TRUE(c.specialAbilities().at(0).data.empty());
    EXPECT_EQ(c.specialAbilities().getConcealment(), 0);
}

TEST(ValueAbilitiesTest, MonkAndWizardValuesByClassLevelAndFeats)
{
    struct Case { int level; int dodge; int speed; };
    const Case monks[] = {{2, 0, 0}, {3, 0, 5}, {4, 0, 5}, {5, 1, 5}, {6, 1, 10}, {9, 1, 15}, {10, 2, 15},
                          {12, 2, 20}, {15, 3, 25}, {18, 3, 30}, {19, 3, 30}, {20, 4, 30}};
    for (const Case& k : monks) {
        cCreature monk = ofClass("Monk", k.level);
        monk.specialAbilities().setMonkDodgeBonus();
        monk.specialAbilities().setMonkSpeedBonus();
        monk.specialAbilities().setKiStrike();
        EXPECT_EQ(entry(monk, "Monk Dodge Bonus")->getDataByte(0), k.dodge) << k.level;
        EXPECT_EQ(entry(monk, "Monk Speed Bonus")->getDataByte(0), k.speed) << k.level;
        EXPECT_EQ(entry(monk, "Ki Strike")->getDataByte(0), k.level);
    }

    struct Resistance { const char* cls; int level; std::vector<std::string> feats; int points; };
    const Resistance resistances[] = {
        {"Wizard", 11, {}, 16},
        {"Wizard", 11, {"[Wizard] Improved Wizard Spell Resistance"}, 18},
        {"Wizard", 11, {"[Wizard] Improved Spell Resistance", "[Wizard] Greater Wizard Spell Resistance"}, 20},
        {"Wizard", 11, {"[Wizard] Greater Spell Resistance"}, 20},
        {"Monk", 13, {}, 23},
        {"Monk", 13, {"[Monk] Improved Spell Resistance"}, 25},
        {"Monk", 120, {}, -126},  // formed in 8 bits
    };
    for (const Resistance& k : resistances) {
        cCreature c = ofClass(k.cls, k.level, k.feats);
        if (std::string(k.cls) == "Wizard")
            c.specialAbilities().setSpellResistanceForWizard();
        else
            c.specialAbilities().setSpellResistanceForMonk();
        EXPECT_EQ(c.specialAbilities().getSpellResistance(), k.points) << k.cls << " " << k.feats.size();
    }
}

TEST(ValueAbilitiesTest, FeatStepsOnDamageReductionAurasAndConcealment)
{
    // Damage reduction: the first entry's points, stored as the one nothing bypasses.
    cCreature dr;
    dr.specialAbilities().add("Damage Reduction", "Silver", {5});
    dr.addFeat("[Barbarian] Greater Damage Reduction", false);  // no feat bonus on a step
    dr.stepDamageReduction(true);
    ASSERT_EQ(dr.specialAbilities().size(), 2);
    EXPECT_EQ(dr.specialAbilities().at(1).detail, "-");
    EXPECT_EQ(dr.specialAbilities().at(1).data, bytes({6}));
    EXPECT_EQ(dr.specialAbilities().getDamageReductionPoints(), 5);
    cCreature none;
    none.stepDamageReduction(false);
    EXPECT_EQ(none.specialAbilities().at(0).data, bytes({-1}));

    struct AuraCase { bool terror; bool raise; std::vector<std::int8_t> after; };
    const AuraCase auras[] = {{true, true, bytes({2, 15})}, {true, false, bytes({0, 5})},
                              {false, true, bytes({1, 15})}, {false, false, bytes({1, 5})}};
    for (const AuraCase& k : auras) {
        cCreature c;
        c.specialAbilities().add("Aura", "Own Aura", {1, 10});
        k.terror ? c.stepAuraOfTerror(k.raise) : c.stepAuraOfCourage(k.raise);
        EXPECT_EQ(c.specialAbilities().at(0).data, k.after) << k.terror << k.raise;
        EXPECT_EQ(c.specialAbilities().at(0).detail, "Own Aura");
    }
    cCreature noAura;
    noAura.stepAuraOfTerror(true);
    noAura.stepAuraOfCourage(true);
    EXPECT_EQ(noAura.specialAbilities().size(), 0);

    cCreature body;
    body.specialAbilities().setConcealment(20);
    body.stepConcealment(false);
    EXPECT_EQ(body.specialAbilities().getConcealment(), 10);
    cCreature bare;
    bare.stepConcealment(false);
    EXPECT_EQ(bare.specialAbilities().getConcealment(), -10);
}

TEST(ValueAbilitiesTest, ConcealmentTestOrder)
{
    enum Source { kDarkness, kMagic, kOtherCondition, kNatural };
    struct Case { Source source; bool darkness; bool natural; bool expected; };
    const Case cases[] = {
        {kDarkness, false, false, false}, {kDarkness, true, false, true},  {kMagic, false, false, true},
        {kOtherCondition, true, true, false}, {kNatural, true, false, false}, {kNatural, false, true, true},
    };
    for (const Case& k : cases) {
        cCreature c;
        if (k.source == kDarkness) addConcealment(c, "Generic", "Terrain", "Darkness");
        if (k.source == kMagic) addConcealment(c, "Magic", "Spell", "Wizard");
        if (k.source == kOtherCondition) addConcealment(c, "Generic", "Terrain", "Fog");
        if (k.source == kNatural) c.specialAbilities().setConcealment(20);
        EXPECT_EQ(c.hasConcealment(k.darkness, k.natural), k.expected) << k.source << k.darkness << k.natural;
    }
    cCreature negative;
    negative.specialAbilities().setConcealment(-10);
    EXPECT_FALSE(negative.hasConcealment(true, true));
}

TEST(ValueAbilitiesTest, NaturalInvisibilityIsAddedOnce)
{
    cCreature c;
    EXPECT_EQ(c.specialAbilities().findNaturalInvisibility(), nullptr);
    c.specialAbilities().ensureNaturalInvisibility();
    c.specialAbilities().ensureNaturalInvisibility();
    ASSERT_EQ(c.specialAbilities().size(), 1);
    EXPECT_EQ(c.specialAbilities().findNaturalInvisibility(), &c.specialAbilities().at(0));
    EXPECT_EQ(c.specialAbilities().at(0).detail, "None");
    EXPECT_TRUE(c.specialAbilities().at(0).data.empty());
}
