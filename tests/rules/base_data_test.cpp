// The base weapon and item lists laid in the program folder by the build:
// they read back, write back byte for byte, and hold every weapon, armour and
// shield type and every item that crafting, trade and treasure name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <boost/filesystem.hpp>

#include "rules/item_table.h"
#include "rules/rules_data.h"
#include "rules/weapon_table.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"

namespace {

namespace fs = boost::filesystem;

class BaseData : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        rules = new cRulesData();
        rules->fillTables(nullptr);
        ASSERT_TRUE(weapons.read(folder() + "/Data/BaseWeapons.wml"));
        ASSERT_TRUE(items.read(folder() + "/Data/BaseItems.iml"));
    }
    static void TearDownTestSuite()
    {
        delete rules;
        rules = nullptr;
    }
    static std::string folder() { return testsupport::programFolder(); }
    inline static cRulesData* rules = nullptr;
    inline static cWeaponTable weapons;
    inline static cItemTable items;
};

TEST_F(BaseData, WriteBackByteForByte)
{
    const fs::path out = fs::temp_directory_path() / fs::unique_path("base-%%%%-%%%%");
    fs::create_directories(out);
    ASSERT_TRUE(weapons.write((out / "BaseWeapons.wml").string(), true));
    ASSERT_TRUE(items.write((out / "BaseItems.iml").string()));
    EXPECT_EQ(testsupport::fileBytes(folder() + "/Data/BaseWeapons.wml"), testsupport::fileBytes((out / "BaseWeapons.wml").string()));
    EXPECT_EQ(testsupport::fileBytes(folder() + "/Data/BaseItems.iml"), testsupport::fileBytes((out / "BaseItems.iml").string()));
    fs::remove_all(out);

    std::set<std::string> names;
    for (const cWeapon& w : weapons.getRecords())
        EXPECT_TRUE(names.insert(w.getName()).second) << w.getName();
    for (const cItem& i : items.getRecords())
        EXPECT_TRUE(names.insert(i.getName()).second) << i.getName();
}

TEST_F(BaseData, EveryTypeHasItsBaseRecord)
{
    ASSERT_EQ(59u, rules->getWeaponAndArmourNames().size());
    for (const std::string& type : rules->getWeaponAndArmourNames())
    {
        const cWeapon* w = weapons.findByName(type);
        ASSERT_NE(nullptr, w) << type;
        EXPECT_EQ(type, w->getType());
        EXPECT_EQ("Standard", w->getMaterial()) << type;
        EXPECT_GT(w->getWeight(), -1.0f) << type;
        const bool categoryFitsList = rules->isArmourName(type) ? w->isShieldOrArmour()
                                      : rules->isBowName(type)  ? w->isRangedWeapon()
                                                                : w->isWeapon();
        EXPECT_TRUE(categoryFitsList) << type;
        if (w->isAnyWeapon())
        {
            EXPECT_GT(w->getDamageDiceOrMaxDex(), 0) << type;
            EXPECT_GT(w->getDieSizeOrArmourBonus(), 0) << type;
            EXPECT_TRUE(w->getCritMinOrCheckPenalty() >= 18 && w->getCritMinOrCheckPenalty() <= 20) << type;
            EXPECT_GE(w->getCritMultiplierOrSpellFailure(), 2) << type;
            EXPECT_FALSE(w->getDamageType().empty()) << type;
        }
        else
        {
            EXPECT_LE(w->getCritMinOrCheckPenalty(), 0) << type;
        }
        // Every type but the bows and the sling has its sheets.
        EXPECT_TRUE(w->isRangedWeapon() || !(w->getSprite1().empty() && w->getSprite2().empty())) << type;
        EXPECT_EQ("", w->getGlowFromIcon()) << type;
        EXPECT_TRUE(fs::exists(folder() + "/" + w->getIconPath())) << w->getIconPath();
        bool worksSomewhere = false;
        for (const char* slot : {"Right hand", "Left hand", "Torso", "Ranged weapon"})
            worksSomewhere = worksSomewhere || w->worksInSlot(slot);
        EXPECT_TRUE(worksSomewhere) << type;
    }

    // The open values of a few.
    const cWeapon* longsword = weapons.findByName("Longsword");
    EXPECT_EQ(1, longsword->getDamageDiceOrMaxDex());
    EXPECT_EQ(8, longsword->getDieSizeOrArmourBonus());
    EXPECT_EQ(19, longsword->getCritMinOrCheckPenalty());
    EXPECT_EQ(15, longsword->getPrice());
    const cWeapon* plate = weapons.findByName("Full plate");
    EXPECT_EQ(8, plate->getDieSizeOrArmourBonus());
    EXPECT_EQ(1, plate->getDamageDiceOrMaxDex());
    EXPECT_EQ(-6, plate->getCritMinOrCheckPenalty());
    EXPECT_EQ(35, plate->getCritMultiplierOrSpellFailure());
    EXPECT_EQ(1500, plate->getPrice());
    EXPECT_EQ("Heavy armour", plate->getGroup());
    EXPECT_EQ(99, weapons.findByName("Robe")->getDamageDiceOrMaxDex());
    EXPECT_EQ("full-round action", weapons.findByName("Heavy crossbow")->getReloadSpeed());
    EXPECT_EQ("Simple weapons", weapons.findByName("Sling")->getGroup());
}

TEST_F(BaseData, PicturedTypesAreFoundThroughTheRulesDatabase)
{
    const fs::path previous = fs::current_path();
    fs::current_path(folder());
    cRulesData fresh;
    fresh.fillTables(nullptr);
    const struct { const char* type; std::string sprite1, sprite2; } pictured[] = {
        {"Katana", "Graphics/Sprites/Modular/MainHand/Male/New_Longsword1/Walk.png",
         "Graphics/Sprites/Modular/OffHand/Male/Longsword1/Mastersheet.png"},
        {"Heavy shield", "None", "Graphics/Sprites/Modular/OffHand/Male/New_Shield2/Walk.png"},
        {"Half-plate", "Graphics/Sprites/Modular/Armour/MaleArmour8/MaleArmour8_Walk.png", "None"},
        {"Spiked gauntlets", "None", "None"},
    };
    for (const auto& p : pictured)
    {
        const cWeapon* w = fresh.findBaseWeapon(p.type);
        ASSERT_NE(nullptr, w) << p.type;
        EXPECT_EQ(p.sprite1, w->getSprite1()) << p.type;
        EXPECT_EQ(p.sprite2, w->getSprite2()) << p.type;
    }
    // A forged masterwork longsword is named and priced from its base record.
    cWeapon forged = *fresh.findBaseWeapon("Longsword");
    forged.makeMasterwork();
    forged.composeName(fresh);
    EXPECT_EQ("Masterwork Longsword", forged.getName());
    fs::current_path(previous);
}

TEST_F(BaseData, ItemsThatCraftingTradeAndTreasureName)
{
    const struct { const char* name; const char* kind; } named[] = {
        {"Arrow", "Arrow"}, {"Arrows", "Arrow"}, {"Crossbow Bolt", "Crossbow bolt"},
        {"Crossbow Bolts", "Crossbow bolt"}, {"Sling Bullet", "Sling bullet"}, {"Sling Bullets", "Sling bullet"},
        {"Sleep Arrow", "Arrow"}, {"Slaying Arrow (All)", "Arrow"}, {"Slaying Arrow (Magical Beast)", "Arrow"},
        {"Thieves' Tools", "Object"}, {"Gold", "Gold"}, {"Gold Necklace", "Wearable item"},
        {"Steel Ingot", "Ingot"}, {"Mithral Ingot", "Ingot"}, {"Adamantine Ingot", "Ingot"},
        {"Eternium Ingot", "Ingot"}, {"Crystal Ingot", "Ingot"}, {"Silver Ingot", "Ingot"},
        {"Cold Iron Ingot", "Ingot"}, {"Gold Ingot", "Ingot"}, {"Air Diamond", "Precious stone"},
        {"Water Diamond", "Precious stone"}, {"Earth Diamond", "Precious stone"}, {"Fire Diamond", "Precious stone"},
        {"Star Diamond", "Precious stone"}, {"Potion of Strength", "Potion"},
        {"Potion of Greater Sonic Protection", "Potion"}, {"Potion of Cure Light Wounds", "Potion"},
        {"Fireball", "Magic scroll"},
    };
    for (const auto& n : named)
    {
        const cItem* item = items.findByName(n.name);
        ASSERT_NE(nullptr, item) << n.name;
        EXPECT_EQ(n.kind, item->getKind()) << n.name;
        EXPECT_GT(item->getPrice(), 0) << n.name;
        EXPECT_TRUE(fs::exists(folder() + "/" + item->getIconPath())) << item->getIconPath();
    }
    std::string target;
    EXPECT_TRUE(items.findByName("Slaying Arrow (Magical Beast)")->isSlayingArrow(&target));
    EXPECT_EQ("Magical Beast", target);
    EXPECT_TRUE(items.findByName("Sleep Arrow")->isSleepArrow());
    EXPECT_EQ("Enhance Ability", castSpellOfEffects(items.findByName("Potion of Strength")->getEffects()));

    // The valuables of treasure, at the values treasure counts them.
    const struct { const char* name; int price; } valuables[] = {
        {"Agate", 5},       {"Quartz", 10},     {"Malachite", 15},   {"Bloodstone", 30}, {"Moonstone", 50},
        {"Onyx", 70},       {"Amber", 80},      {"Amethyst", 100},   {"Jade", 120},      {"Aquamarine", 400},
        {"Black Pearl", 600}, {"Emerald", 700}, {"Ruby", 1300},      {"Diamond", 4000},  {"Dragon Eye", 6000},
    };
    for (const auto& v : valuables)
    {
        const cItem* gem = items.findByName(v.name);
        ASSERT_NE(nullptr, gem) << v.name;
        EXPECT_EQ(v.price, gem->getPrice()) << v.name;
        EXPECT_TRUE(gem->isStackable()) << v.name;
    }

    // Wands are weapon records of the type Wand, holding a spell.
    const cWeapon* wand = weapons.findByName("Wand of Magic Missile");
    ASSERT_NE(nullptr, wand);
    EXPECT_EQ("Wand", wand->getType());
    EXPECT_EQ("Magic Missile", wand->getStoredSpell());
    EXPECT_EQ(30, wand->getCharges());
}

}  // namespace
