#include <gtest/gtest.h>

#include "rules/creature.h"

namespace {
void setFlag(cCreature& c, const std::string& name) { creatureFlagSetterTable().at(name)(c, 1); }
} // namespace

TEST(CreatureImmunities, AliasesSelectTheirSlot)
{
    struct Case
    {
        const char* name;
        int slot;
    };
    const Case cases[] = {
        {"Poison", kImmAbilityDamageAndPoison},  {"Ability Damage", kImmAbilityDamageAndPoison},
        {"Prone", kImmTrip},                     {"Trip", kImmTrip},
        {"Trip Prone And Grease", kImmTrip},     {"Mind affecting", kImmMindAffectingEffects},
        {"Mind Affecting", kImmMindAffectingEffects}, {"Negative", kImmNegativeEnergy},
        {"Living Creatures", kImmEffectsTargetingLivingCreatures}, {"Disruption", kImmSunder},
        {"Sickened", kImmDisease},               {"Flat-Footed", kImmFlatFooted},
        {"trip", -1},                            {"mind-affecting", -1},
        {"Paralysis Hampering And Slowing", -1}, {"", -1},
    };
    for (const Case& k : cases) EXPECT_EQ(k.slot, cImmunities::slotIndexByName(k.name)) << k.name;
    cImmunities imm;
    EXPECT_EQ(nullptr, imm.slotByName("Unknown"));
    EXPECT_EQ(&imm.slots[kImmFear], imm.slotByName("Fear"));
}

TEST(CreatureImmunities, EveryStoredNameReadsBackToItsSlot)
{
    // What the writer stores must select the same slot when read again,
    // including "ParalysisHamperingAndSlowing".
    for (int slot = 0; slot < kImmunitySlotCount; ++slot)
    {
        const char* stored = cImmunities::storedSlotName(slot);
        if (slot == kImmEffectsTargetingLivingCreatures)
        {
            EXPECT_EQ(nullptr, stored);
            continue;
        }
        ASSERT_NE(nullptr, stored) << slot;
        EXPECT_EQ(slot, cImmunities::slotIndexByName(stored)) << stored;
    }
    EXPECT_STREQ("ParalysisHamperingAndSlowing", cImmunities::storedSlotName(kImmParalysisHamperingAndSlowing));
}

TEST(CreatureImmunities, CountAndResetLeaveTheLivingCreaturesSlotOut)
{
    cImmunities imm;
    imm.slots[kImmEffectsTargetingLivingCreatures] = {1, 4};
    EXPECT_EQ(0, imm.countSet());
    imm.slots[kImmFire] = {0, 3};
    imm.slots[kImmCold] = {2, 2};
    EXPECT_EQ(2, imm.countSet());
    imm.resetCurrent();
    EXPECT_EQ(0, imm.slots[kImmFire].current);
    EXPECT_EQ(4, imm.slots[kImmEffectsTargetingLivingCreatures].current);
}

TEST(CreatureImmunities, LevelsAndPercents)
{
    cCreature c;
    EXPECT_EQ(0, c.immunityLevel("Language"));
    setFlag(c, "Silenced");
    EXPECT_EQ(1, c.immunityLevel("Language"));
    EXPECT_EQ(0, c.immunityLevel("Nonsense"));
    c.setCreatureType("Construct");
    EXPECT_EQ(1, c.immunityLevel("Living Creatures"));
    c.immunities().slots[kImmFire].current = 5;
    EXPECT_EQ(-1, c.immunityPercent("Fire"));
    const int expected[] = {0, -100, -25, -50, -75, -1, 25, 50, 75, 100, 0};
    for (int level = 0; level <= 10; ++level)
    {
        c.immunities().slots[kImmCold].current = static_cast<std::int8_t>(level);
        EXPECT_EQ(expected[level], c.immunityPercent("Cold")) << level;
    }
}

TEST(CreatureEnergy, SlotsByName)
{
    cEnergyResistances r;
    EXPECT_EQ(&r.resistances[kEnergyElectricity], r.slotByName("Shock"));
    EXPECT_EQ(&r.resistances[kEnergySonic], r.slotByName("Sonic"));
    EXPECT_EQ(nullptr, r.slotByName("fire"));
}

TEST(CreatureAbilities, ConstitutionMovesHitPoints)
{
    struct Case
    {
        int con, amount, hitDice, maxHp, hp;
        int expectMaxBase, expectHp;
    };
    const Case cases[] = {
        {13, 1, 5, 40, 10, 45, 15},   // +1 modifier over 5 hit dice
        {14, -6, 4, 10, 6, 4, 1},     // never below one point per hit die; keeps 1 hit point
        {12, -1, 3, 20, 20, 17, 17},  // +1 to +0
        {12, 1, 3, 20, 0, 20, 0},     // 12 -> 13: no change of modifier
        {13, 1, 2, 20, -3, 22, -3},   // creatures at 0 or below keep their hit points
    };
    for (const Case& k : cases)
    {
        cCreature c;
        c.constitution().bytePairSetFirst(k.con);
        c.hitDice().floatPairSetFirst(static_cast<float>(k.hitDice));
        c.maxHitPoints() = {k.maxHp, k.maxHp};
        c.setHitPoints(k.hp);
        c.addToAbilityScore("Constitution", k.amount, true);
        EXPECT_EQ(k.con + k.amount, c.constitution().bytePairFirst());
        EXPECT_EQ(k.expectMaxBase, c.maxHitPoints().intPairFirst()) << k.con << " " << k.amount;
        EXPECT_EQ(k.expectHp, c.getHitPoints()) << k.con << " " << k.amount;
    }
    cCreature c;
    c.addToAbilityScore("Strength", 3, true);
    c.addToAbilityScore("Luck", 3, true);
    EXPECT_EQ(3, c.strength().bytePairFirst());
}

TEST(CreatureAbilities, BonusSpells)
{
    auto perDay = [](int wisdom) {
        cCreature c;
        c.spellSlots().resize(9);
        c.wisdom().bytePairSetFirst(wisdom);
        c.addBonusSpells("Wisdom");
        std::vector<int> v;
        for (const cSpellSlotPair& s : c.spellSlots()) v.push_back(s.spellSlotPerDay());
        return v;
    };
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 0}), perDay(18));
    EXPECT_EQ((std::vector<int>(9, 0)), perDay(11));
    EXPECT_EQ((std::vector<int>{8, 8, 7, 7, 7, 7, 6, 6, 6}), perDay(80));
    cCreature none;
    none.wisdom().bytePairSetFirst(18);
    none.addBonusSpells("Wisdom"); // no slots: nothing to add to
    EXPECT_TRUE(none.spellSlots().empty());
}

TEST(CreatureAbilities, BaseAttackSteps)
{
    auto step = [](const std::string& progression, int level) {
        cCreature c;
        c.level().bytePairSetFirst(level);
        c.addBaseAttackStep(progression);
        return c.baseAttackBonus().bytePairFirst();
    };
    EXPECT_EQ(0, step("Low", 3));
    EXPECT_EQ(1, step("Low", 4));
    const int medium[] = {0, 1, 1, 1, 0};
    for (int level = 1; level <= 5; ++level) EXPECT_EQ(medium[level - 1], step("Medium", level)) << level;
    EXPECT_EQ(1, step("High", 7));
    EXPECT_EQ(0, step("Epic", 7));
}

TEST(CreatureAbilities, AdvanceSpecialAbilities)
{
    cCreature c;
    c.specialAbilities().abilities.push_back({"Breath Weapon", "None", {0, 30, 6, 2, 2, 4, 0, 0, 0}});
    c.specialAbilities().abilities.push_back({"Spell Like Ability", "Fireball", {1, 1, 5, 2}});
    c.spellResistance().bytePairSetFirst(12);
    c.advanceSpecialAbilitiesBy(3);
    EXPECT_EQ(5, c.specialAbilityAt(0).getDataByte(3));
    EXPECT_EQ(6, c.specialAbilityAt(1).getDataByte(2));
    EXPECT_EQ(15, c.spellResistance().bytePairFirst());
    c.advanceSpecialAbilitiesBy(-1);
    EXPECT_EQ(5, c.specialAbilityAt(0).getDataByte(3));

    c.level().bytePairSetFirst(3);
    c.advanceSpecialAbilities();
    EXPECT_EQ(6, c.specialAbilityAt(0).getDataByte(3));
    EXPECT_EQ(6, c.specialAbilityAt(1).getDataByte(2)); // odd level: no caster level
    c.level().bytePairSetFirst(4);
    c.advanceSpecialAbilities();
    EXPECT_EQ(7, c.specialAbilityAt(1).getDataByte(2));
}

TEST(CreatureAbilities, NoneOrEmpty)
{
    EXPECT_TRUE(isNoneOrEmpty(""));
    EXPECT_TRUE(isNoneOrEmpty("None"));
    EXPECT_FALSE(isNoneOrEmpty("none"));
}
