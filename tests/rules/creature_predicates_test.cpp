// Alignment and allegiance groups, bleeding, energy resistance and caster range.
#include <gtest/gtest.h>

#include "rules/creature.h"

TEST(CreaturePredicates, AlignmentGroupsOnATableOfCases)
{
    struct
    {
        const char* alignment;
        bool lawful, chaotic, good, evil, neutralLawChaos, neutralGoodEvil;
    } cases[] = {
        {"Lawful Good", true, false, true, false, false, false},
        {"True Neutral", false, false, false, false, true, true},
        {"Chaotic Evil", false, true, false, true, false, false},
        {"Neutral Good", false, false, true, false, true, false},
        {"Lawful Neutral", true, false, false, false, false, true},
        {"Lawful", false, false, false, false, false, false},
        {"", false, false, false, false, false, false},
    };
    for (const auto& k : cases)
    {
        cCreature c;
        c.setAlignment(k.alignment);
        EXPECT_EQ(c.isLawfulAligned(), k.lawful) << k.alignment;
        EXPECT_EQ(c.isChaoticAligned(), k.chaotic) << k.alignment;
        EXPECT_EQ(c.isGoodAligned(), k.good) << k.alignment;
        EXPECT_EQ(c.isEvilAligned(), k.evil) << k.alignment;
        EXPECT_EQ(c.isNeutralOnLawfulChaoticAxis(), k.neutralLawChaos) << k.alignment;
        EXPECT_EQ(c.isNeutralOnGoodEvilAxis(), k.neutralGoodEvil) << k.alignment;
    }
}

TEST(CreaturePredicates, AllegianceGroupsOnATableOfCases)
{
    struct
    {
        const char* allegiance;
        bool partyOrAlly, ally, hostile;
    } cases[] = {
        {"Party member", true, false, false},
        {"Allied and does not fight but may take damage", true, true, false},
        {"Neutral and does not fight", false, false, false},
        {"Attacks all groups except its own", false, false, true},
        {"", false, false, false},
    };
    for (const auto& k : cases)
    {
        cCreature c;
        c.setAllegiance(k.allegiance);
        EXPECT_EQ(c.isPartyOrAlly(), k.partyOrAlly) << k.allegiance;
        EXPECT_EQ(c.isAllyOutsideParty(), k.ally) << k.allegiance;
        EXPECT_EQ(c.isHostile(), k.hostile) << k.allegiance;
    }
}

TEST(CreaturePredicates, BleedingResistanceRangeAndType)
{
    cCreature c;
    for (auto [type, amount] : {std::pair{"Condition", 2}, {"Condition", 3}, {"Bonus", 7}})
    {
        cMagicEffect e;
        e.type = type;
        e.name = "Bleeding";
        e.amount = amount;
        c.effects().push_back(e);
    }
    EXPECT_EQ(c.totalBleeding(), 5);
    EXPECT_EQ(cCreature().totalBleeding(), 0);

    const int codes[][3] = {{0, 0, 0}, {1, 0, 1}, {3, 1, 1}, {5, 0, 1}, {6, 0, 0}, {9, 0, 0}};
    for (const auto& k : codes)
    {
        c.immunities().slotByName("Fire")->current = static_cast<std::int8_t>(k[0]);
        EXPECT_EQ(c.resistsOrImmune("Fire", false), k[1] != 0) << k[0];
        EXPECT_EQ(c.resistsOrImmune("Fire", true), k[2] != 0) << k[0];
    }
    EXPECT_FALSE(c.resistsOrImmune("No Such Energy", true));

    c.setCastingRange("Long");
    EXPECT_EQ(c.casterRange(), "Long");
    c.setClassName("Monk");
    EXPECT_EQ(c.casterRange(), "Touch");
    c.setCreatureType("Construct");
    EXPECT_TRUE(c.isUndeadOrConstruct());
    c.setCreatureType("Humanoid");
    EXPECT_FALSE(c.isUndeadOrConstruct());
}
