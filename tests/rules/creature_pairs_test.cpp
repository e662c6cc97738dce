#include <gtest/gtest.h>

#include "rules/creature_records.h"

TEST(CreaturePairs, FreshPairsReadZero)
{
    cBytePair b;
    cFloatPair f;
    cStringPair s;
    cSpellSlotPair slot;
    EXPECT_EQ(0, b.bytePairFirst());
    EXPECT_EQ(0, b.bytePairSecond());
    EXPECT_EQ(0.0f, f.floatPairFirst());
    EXPECT_TRUE(s.stringPairFirst().empty() && s.stringPairSecond().empty());
    EXPECT_EQ(0, slot.spellSlotRemaining());
}

TEST(CreaturePairs, SettersKeepLowByteAndSignedness)
{
    cBytePair b;
    b.bytePairSetFirst(300);
    EXPECT_EQ(44, b.bytePairFirst());
    b.bytePairSetFirst(255);
    EXPECT_EQ(-1, b.bytePairFirst());
    cUnsignedBytePair u;
    u.boolPairSetFirst(255);
    EXPECT_EQ(255, u.boolPairFirst());
}

TEST(CreaturePairs, AdditionsSaturateInsteadOfWrapping)
{
    cBytePair b;
    b.bytePairSetFirst(127);
    b.bytePairAddToFirst(1);
    EXPECT_EQ(127, b.bytePairFirst());
    b.bytePairSetSecond(-120);
    b.bytePairAddToSecond(-20);
    EXPECT_EQ(-128, b.bytePairSecond());
    b.bytePairSetSecond(10);
    b.bytePairAddToSecond(-3);
    EXPECT_EQ(7, b.bytePairSecond());
}

TEST(CreaturePairs, ResetMakesAnIndependentCopy)
{
    cStringPair s;
    s.stringPairSetFirst("Darkvision");
    s.stringPairResetSecond();
    s.stringPairSetFirst("Normal");
    EXPECT_EQ("Darkvision", s.stringPairSecond());

    cFloatPair f;
    f.floatPairSetFirst(3.5f);
    EXPECT_EQ(3.5f, f.floatPairResetSecond());
    EXPECT_EQ(3.5f, f.floatPairSecond());
}

TEST(CreaturePairs, SpellSlotUseOneHasNoLowerBound)
{
    cSpellSlotPair slot;
    slot.spellSlotUseOne();
    EXPECT_EQ(-1, slot.spellSlotRemaining());
}

TEST(CreaturePairs, FloatZeroTestTakesNegativeZero)
{
    cFloatPair f{0.0f, -0.0f};
    EXPECT_TRUE(f.floatPairIsZero());
    f.floatPairSetSecond(0.5f);
    EXPECT_FALSE(f.floatPairIsZero());
}

TEST(CreaturePairs, ImmunityMergeRules)
{
    struct Case
    {
        int current;
        int merged;
        int expected;
    };
    const Case cases[] = {
        {kImmunityResistance50, kImmunityResistance25, kImmunityResistance50},
        {kImmunityVulnerability75, kImmunityResistance25, kImmunityResistance25},
        {kImmunityResistance25, kImmunityVulnerability50, kImmunityResistance25},
        {kImmunityVulnerability100, kImmunityNormal, kImmunityNormal},
        {kImmunityReverse, kImmunityNormal, kImmunityReverse},
        {kImmunityReverse, kImmunityVulnerability100, kImmunityReverse},
        {kImmunityImmune, kImmunityResistance75, kImmunityImmune},
        {kImmunityNormal, kImmunityVulnerability25, kImmunityVulnerability25},
        {kImmunityVulnerability25, kImmunityVulnerability75, kImmunityVulnerability75},
        {kImmunityVulnerability75, kImmunityVulnerability25, kImmunityVulnerability75},
        {kImmunityResistance25, kImmunityResistance75, kImmunityResistance75},
        {kImmunityResistance75, kImmunityImmune, kImmunityImmune},
        {kImmunityResistance25, 12, 12},
        {12, kImmunityVulnerability25, kImmunityVulnerability25},  // an unknown level gives way too
    };
    for (const Case& c : cases)
    {
        cBytePair slot{3, static_cast<std::int8_t>(c.current)};
        slot.bytePairMergeImmunity(c.merged);
        EXPECT_EQ(c.expected, slot.bytePairSecond()) << c.current << " <- " << c.merged;
        EXPECT_EQ(3, slot.bytePairFirst());
    }
}
