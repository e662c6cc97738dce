// The starting values of a new or reset creature of the editor's lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creature_cast.h"
#include "rules/creature.h"
#include "rules/creature_list.h"

namespace {

TEST(CreatureDefaultsTest, AResetEntryGetsTheStartingValuesAndANewTag)
{
    cCreatureList list;
    for (const char* tag : {"Orc", "NewCreature4", "Mage", "NewCreature2"}) {
        cCreature c = creaturecast::castWizard();
        c.setTag(tag);
        c.setListIndex(99);
        list.creatures().push_back(c);
    }
    cCreature& mage = *list.at(2);
    mage.setHitPoints(3);
    mage.setDescription("An old mage");
    mage.setGridX(7);
    mage.setGridY(9);
    mage.setCastingRange("Close");
    mage.setChallengeRating(5.5f);
    mage.setExperience(1200);
    mage.powerPoints().current = 8;  // the maximum is left
    mage.setCurrentPowerPoints(6);
    mage.addFeat("[All] Alertness", false);
    const std::vector<cSpecialAbility> abilities = mage.specialAbilities().abilities;
    const std::string strength = std::to_string(mage.strength().base);
    const int maxHitPointsNow = mage.maxHitPoints().current;
    ASSERT_FALSE(mage.spellSlots().empty());
    ASSERT_FALSE(mage.spells().empty());

    cCreature::resetDefaults(list, 2);

    EXPECT_EQ("NewCreature5", mage.getTag());
    EXPECT_EQ("NewCreature", mage.getName());
    EXPECT_EQ("", mage.getDescription());
    EXPECT_EQ(1.0f, mage.getChallengeRating());
    EXPECT_EQ(0, mage.getExperience());
    EXPECT_EQ("NewRace", mage.getRace());
    EXPECT_EQ("Graphics/Tokens/DefaultToken.png", mage.tokenPicture().base);
    EXPECT_EQ("Humanoid", mage.getCreatureType());
    EXPECT_EQ("Male", mage.getGender());
    EXPECT_EQ("Warrior", mage.getClassName());
    EXPECT_EQ(10, mage.maxHitPoints().base);
    EXPECT_EQ(maxHitPointsNow, mage.maxHitPoints().current);  // left to the next recompute
    EXPECT_EQ(10, mage.getHitPoints());
    EXPECT_EQ(30, mage.speed().base);
    EXPECT_EQ(1, mage.baseAttackBonus().base);
    EXPECT_EQ(0, mage.fortitude().base);
    EXPECT_EQ(0, mage.reflex().base);
    EXPECT_EQ(0, mage.willpower().base);
    EXPECT_EQ("None", mage.getMapName());
    EXPECT_EQ(0, mage.getGridX());
    EXPECT_EQ(0, mage.getGridY());
    EXPECT_EQ(2, mage.sizeCategory().base);
    EXPECT_EQ(30, mage.getSightRange());
    EXPECT_EQ("Normal", mage.vision().base);
    EXPECT_EQ(1, mage.getStateByte());
    EXPECT_EQ(0, mage.powerPoints().base);
    EXPECT_EQ(8, mage.powerPoints().current);
    EXPECT_EQ(0, mage.getCurrentPowerPoints());
    EXPECT_TRUE(mage.spellSlots().empty());
    EXPECT_TRUE(mage.spells().empty());
    EXPECT_EQ(0, mage.getBaseCasterLevel());
    EXPECT_EQ("None", mage.getCastingRange());

    // What the defaults do not name stays.
    EXPECT_EQ(1, mage.hasFeat("[All] Alertness"));
    EXPECT_EQ(abilities.size(), mage.specialAbilities().abilities.size());
    EXPECT_EQ(strength, std::to_string(mage.strength().base));

    // The others keep their values and are renumbered.
    const char* tags[] = {"Orc", "NewCreature4", "NewCreature5", "NewCreature2"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tags[i], list.at(i)->getTag());
        EXPECT_EQ(i, list.at(i)->getListIndex());
    }
    EXPECT_EQ("Wizard", list.at(3)->getClassName());
}

}  // namespace
