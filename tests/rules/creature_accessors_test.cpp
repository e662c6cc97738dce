#include <gtest/gtest.h>

#include "rules/creature.h"

TEST(CreatureAccessors, AbilityModifiersTruncateTowardZero)
{
    const int cases[][2] = {{10, 0}, {11, 0}, {9, -1}, {3, -4}, {1, -5}, {0, -5}, {-1, -5}, {-3, -6}, {127, 58}};
    for (const auto& k : cases)
    {
        cCreature c;
        c.strength().bytePairSetSecond(k[0]);
        EXPECT_EQ(k[1], c.strengthModifier()) << k[0];
    }
}

TEST(CreatureAccessors, WillpowerResistance)
{
    cCreature c;
    c.willpower().bytePairSetSecond(4);
    c.intelligence().bytePairSetSecond(14); // +2
    c.wisdom().bytePairSetSecond(13);       // +1
    EXPECT_EQ(5, c.willpowerResistance());
}

TEST(CreatureAccessors, EnsureMinimumExperience)
{
    cCreature c;
    c.hitDice().floatPairSetFirst(3.0f);
    c.setExperience(1000);
    c.ensureMinimumExperience();
    EXPECT_EQ(3000, c.getExperience());
    c.setExperience(5000);
    c.ensureMinimumExperience();
    EXPECT_EQ(5000, c.getExperience());
    c.setLevelAdjustment(2); // character level 1 needs nothing
    c.setExperience(0);
    c.ensureMinimumExperience();
    EXPECT_EQ(0, c.getExperience());
}

TEST(CreatureAccessors, FootprintAndPixels)
{
    cCreature c;
    c.setGridX(4);
    c.setGridY(7);
    c.sizeInfo().bytePairSetSecond(2);
    EXPECT_TRUE(c.occupiesSquare(5, 8));
    EXPECT_FALSE(c.occupiesSquare(6, 7));
    c.sizeInfo().bytePairSetSecond(0);
    EXPECT_FALSE(c.occupiesSquare(4, 7));
    c.sizeInfo().bytePairSetSecond(1);
    c.setPixelX(128);
    EXPECT_EQ(159, c.centrePixelX());
    c.sizeInfo().bytePairSetSecond(3);
    EXPECT_EQ(192, c.pixelSize().x);
}

TEST(CreatureAccessors, EncounterChallengeRating)
{
    struct Case
    {
        float cr, count, expected;
    };
    const Case cases[] = {{0.25f, 8, 2.0f}, {0.5f, 20, 7.0f},  {1.0f, 6, 5.0f},  {3.0f, 2, 5.0f}, {3.0f, 2.5f, 0.0f},
                          {1.0f, 3, 3.0f},  {1.0f, 12, 7.0f},  {4.0f, 1, 4.0f},  {4.0f, 6, 9.0f}, {4.0f, 25, 13.0f},
                          {4.0f, 0, 0.0f},  {0.33f, 30, 5.0f}, {0.1f, 3, 0.3f}};
    for (const Case& k : cases)
        EXPECT_FLOAT_EQ(k.expected, encounterChallengeRating(k.cr, k.count)) << k.cr << " x " << k.count;
}

TEST(CreatureAccessors, SpellSlotsAndCasting)
{
    cCreature c;
    c.spellSlots().resize(3);
    EXPECT_EQ(nullptr, c.spellSlots(0));
    EXPECT_EQ(nullptr, c.spellSlots(4));
    EXPECT_EQ(&c.spellSlots()[2], c.spellSlots(3));
    c.spellSlots(2)->spellSlotSetRemaining(-1);
    EXPECT_FALSE(c.hasCastingsLeft(2));
    EXPECT_TRUE(c.hasCastingsValue(2));
    EXPECT_FALSE(c.hasAnyCastingLeft());

    c.addToCastingsPerDay({0, 2, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(0, c.spellSlots(1)->spellSlotPerDay());
    EXPECT_EQ(2, c.spellSlots(2)->spellSlotPerDay());
    c.addToCastingsPerDay({-1, 0, 1, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(-1, c.spellSlots(1)->spellSlotPerDay()); // below the highest level with an amount
    cCreature none;
    none.addToCastingsPerDay({1, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(none.spellSlots().empty());

    cCreature psion;
    psion.powerPoints().intPairSetCurrent(1);
    EXPECT_TRUE(psion.isCaster());
}

TEST(CreatureAccessors, CasterLevelNeverBelowOne)
{
    cCreature c;
    c.setBaseCasterLevel(3);
    c.hitDice() = {5.0f, 2.0f};
    EXPECT_EQ(1, c.casterLevel());
    c.hitDice() = {5.0f, 4.0f};
    EXPECT_EQ(2, c.casterLevel());
}

TEST(CreatureAccessors, RangePreference)
{
    cCreature c;
    c.setCastingRange("Close");
    EXPECT_EQ("Close", c.getRangePreference());
    c.setClassName("Monk");
    EXPECT_EQ("Touch", c.getRangePreference());
    EXPECT_EQ("Close", c.getCastingRange()); // the stored value stays
}

TEST(CreatureAccessors, PositionsOfEffectsAndAbilitiesAreMinusOneWhenAbsent)
{
    cCreature c;
    c.effects().resize(2);
    c.specialAbilities().abilities.resize(2);
    cMagicEffect outside;
    cSpecialAbility other;
    EXPECT_EQ(1, c.indexOfEffect(&c.effects()[1]));
    EXPECT_EQ(-1, c.indexOfEffect(&outside));
    EXPECT_EQ(1, c.indexOfSpecialAbility(&c.specialAbilityAt(1)));
    EXPECT_EQ(-1, c.indexOfSpecialAbility(&other));
    cEquipmentEntry stray;
    c.equipment().entries.resize(1);
    EXPECT_EQ(0, c.equipment().indexOf(&c.equipment().at(0)));
    EXPECT_EQ(-1, c.equipment().indexOf(&stray));
}

TEST(CreatureAccessors, Properties)
{
    cCreature c;
    c.properties().push_back({"Use charge %", "40"});
    ASSERT_NE(nullptr, c.getProperty("Use charge %"));
    EXPECT_EQ("40", c.getProperty("Use charge %")->getValue());
    EXPECT_EQ(nullptr, c.getProperty("use charge %"));
}

TEST(CreatureIndexes, FeatKeys)
{
    cCreature c;
    c.feats() = {"[Class] Dodge", "[All] Dodge", "[HP Rolls] 4 6 8", "*[Class] Power Attack",
                 "Picked Feats 3"};
    c.rebuildFeatIndex();
    EXPECT_EQ(0, c.featIndexShort().at("Dodge"));
    EXPECT_EQ(2, c.featIndexShort().at("[HP Rolls] 4 6 8"));
    EXPECT_EQ(3, c.featIndexShort().at("*Power Attack"));
    EXPECT_EQ(4, c.featIndexShort().at("Picked Feats 3"));
    EXPECT_EQ(1, c.featIndex().at("[All] Dodge"));
    EXPECT_EQ("+1 Natural Armour Enhancement", cCreature::shortFeatKey("[Class] +1 Natural Armour Enhancement"));
}

TEST(CreatureIndexes, SpellKeys)
{
    EXPECT_EQ("Ice Storm", cCreature::shortSpellKey("Ice Storm (Wizard)"));
    EXPECT_EQ("(Odd)", cCreature::shortSpellKey("(Odd)"));
    EXPECT_EQ("A", cCreature::shortSpellKey("A (b)"));
    EXPECT_EQ(" ", cCreature::shortSpellKey(" (b)"));
    cCreature c;
    c.spells() = {"Ice Storm (Wizard)", "Fireball"};
    c.rebuildSpellIndexes();
    EXPECT_EQ(0, c.spellIndexShort().at("Ice Storm"));
    EXPECT_EQ(0, c.spellIndexLower().at("ice storm (wizard)"));
    EXPECT_EQ(0, c.spellIndexLowerShort().at("ice storm"));
    c.spells().push_back("Haste (Bard)");
    c.updateSpellIndexes("Haste (Bard)");
    EXPECT_EQ(2, c.spellIndexLowerShort().at("haste"));
}

TEST(CreatureIndexes, AppendingIndexesOnlyANewLastEntry)
{
    cCreature c;
    c.feats() = {"[All] Dodge"};
    c.rebuildFeatIndex();
    c.feats().push_back("[All] Mobility");
    c.indexNewFeat("[All] Mobility");
    EXPECT_EQ(1, c.featIndex().at("[All] Mobility"));
    // A name that is not the last entry rebuilds from the whole list.
    c.feats().insert(c.feats().begin(), "[All] Toughness");
    c.indexNewFeat("[All] Toughness");
    EXPECT_EQ(0, c.featIndex().at("[All] Toughness"));
    EXPECT_EQ(2, c.featIndex().at("[All] Mobility"));
}

TEST(CreatureFeats, HasAddRemove)
{
    cCreature c;
    c.maxHitPoints() = {10, 10};
    c.setHitPoints(8);
    EXPECT_EQ(1, c.addFeat("[All] Toughness", true));
    EXPECT_EQ(0, c.addFeat("[All] Toughness", true));
    EXPECT_EQ(14, c.maxHitPoints().intPairFirst());
    EXPECT_EQ(12, c.getHitPoints());
    EXPECT_EQ(1, c.hasFeat("[All] Toughness"));
    EXPECT_EQ(0, c.hasFeat("Toughness"));
    std::string full;
    EXPECT_EQ(1, c.hasFeat("Toughness", false, true, &full));
    EXPECT_EQ("[All] Toughness", full);
    EXPECT_EQ(0, c.hasFeat(""));

    c.feats().push_back("*Weapon Focus");
    EXPECT_EQ(1, c.hasFeat("Weapon Focus", true)); // a stale index is rebuilt
    EXPECT_EQ(0, c.hasFeat("Weapon Focus", false));

    EXPECT_EQ(1, c.removeFeat("[All] Toughness", true));
    EXPECT_EQ(10, c.maxHitPoints().intPairFirst());
    EXPECT_EQ(8, c.getHitPoints());
    EXPECT_EQ(0, c.removeFeat("[All] Toughness", true));
    EXPECT_EQ(0, c.hasFeat("[All] Toughness"));

    // An index left behind by a direct edit of the list is rebuilt.
    c.feats() = {"[All] Dodge", "[All] Mobility"};
    c.rebuildFeatIndex();
    c.feats().erase(c.feats().begin());
    EXPECT_EQ(1, c.hasFeat("Mobility", false, true));
    EXPECT_EQ(0, c.hasFeat("[All] Dodge"));

    c.addFeat("[Gladiator] Improved Uncanny Dodge", true);
    EXPECT_EQ(1, c.immunities().slots[kImmFlanking].bytePairFirst());
}
