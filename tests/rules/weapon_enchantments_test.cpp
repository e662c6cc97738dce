// Enchantments on weapons, armour and shields: the total and the most
// important one, adding and raising them, the composed name and price, and
// the enhancement bonus and enchantment tests in play.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "rules/creature.h"
#include "rules/rules_data.h"
#include "rules/spell_list.h"
#include "rules/weapon_table.h"

namespace {

namespace fs = boost::filesystem;

cWeapon record(const std::string& type, const std::string& category, std::initializer_list<const char*> enchantments = {})
{
    cWeapon w;
    w.setName(type);
    w.setType(type);
    w.setCategory(category);
    w.setMaterial("Standard");
    w.setIconPath("Graphics/Weapons/" + type + ".png");
    for (const char* e : enchantments)
    {
        const bool enhancement = e[0] == '+';
        w.getEffects().push_back(cItemEffect("Weapon enchantment", e, enhancement ? "Enhancement" : "Generic",
                                             enhancement ? e[1] - '0' : 0));
    }
    return w;
}

cWeapon sword(std::initializer_list<const char*> enchantments = {})
{
    cWeapon w = record("Longsword", "One-handed weapon", enchantments);
    w.setGroup("One-handed swords");
    w.setSprite1("Graphics/Sprites/Modular/MainHand/Male/Longsword1/Mastersheet.png");
    w.setSprite2("Graphics/Sprites/Modular/OffHand/Male/Longsword1/Mastersheet.png");
    return w;
}

cWeapon armour(std::initializer_list<const char*> enchantments = {})
{
    cWeapon w = record("Full plate", "Armour", enchantments);
    w.setGroup("Heavy armour");
    w.setWeight(15);
    return w;
}

std::vector<std::string> enchantmentsOf(const cWeapon& w)
{
    std::vector<std::string> names;
    for (const cItemEffect& e : w.getEffects())
        names.push_back(e.getData());
    return names;
}

// A rules database whose base weapons are a longsword of 15 gp, a full plate
// of 1500 gp and a wand of 10 gp.
class EnchantmentTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const fs::path folder = fs::temp_directory_path() / fs::unique_path("base-%%%%-%%%%");
        fs::create_directories(folder / "Data");
        cWeaponTable base;
        base.getRecords() = {sword(), armour(), record("Wand", "Light weapon")};
        base.getWeapon(0).setPrice(15);
        base.getWeapon(1).setPrice(1500);
        base.getWeapon(2).setPrice(10);
        ASSERT_TRUE(base.write((folder / "Data" / "BaseWeapons.wml").string(), true));
        const fs::path previous = fs::current_path();
        fs::current_path(folder);
        rules = new cRulesData();
        rules->fillTables(nullptr);
        ASSERT_EQ(3, rules->baseWeapons()->getCount());
        fs::current_path(previous);
        fs::remove_all(folder);
    }
    static void TearDownTestSuite()
    {
        delete rules;
        rules = nullptr;
    }
    inline static cRulesData* rules = nullptr;
};

// ---- The catalogue on a record ----

TEST_F(EnchantmentTest, TotalAndMostImportant)
{
    const struct { const char* label; cWeapon w; int total; const char* top; } cases[] = {
        {"+3 Keen Holy", sword({"+3 Enhancement", "Keen", "Holy"}), 6, "Holy"},
        {"burst replaces its base", sword({"Flaming", "Flaming Burst"}), 2, "Flaming Burst"},
        {"splash replaced", sword({"Flaming Splash", "Greater Flaming Splash"}), 4, "Greater Flaming Splash"},
        {"steps I and III", armour({"Fortification I", "Fortification III"}), 5, "Fortification III"},
        {"first of equals", sword({"Flaming", "Frost"}), 2, "Flaming"},
        {"enhancement only", sword({"+2 Enhancement"}), 2, "+2 Enhancement"},
        {"plain", sword(), 0, ""},
        {"not in the catalogue", sword({"Spiked"}), 0, ""},
        {"greater and lesser", armour({"Bravery", "Greater Bravery", "+1 Enhancement"}), 6, "Greater Bravery"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.total, c.w.getEnchantmentBonusTotal(*rules)) << c.label;
        EXPECT_EQ(c.top, c.w.getTopEnchantment(*rules)) << c.label;
    }
    EXPECT_TRUE(sword({"Flaming", "Flaming Burst"}).isEnchantmentSuperseded("Flaming"));
    EXPECT_FALSE(sword({"Flaming Splash", "Greater Flaming Splash"}).isEnchantmentSuperseded("Flaming Splash"));
    EXPECT_TRUE(armour({"Vitality I", "Vitality III"}).isEnchantmentSuperseded("Vitality I"));
    EXPECT_FALSE(armour({"Vitality I", "Vitality III"}).isEnchantmentSuperseded("Vitality III"));
    EXPECT_TRUE(sword({"Defending", "Greater Defending"}).isEnchantmentSuperseded("Defending"));
    EXPECT_FALSE(sword({"Flaming"}).isEnchantmentSuperseded("Flaming"));
}

// ---- Enchanting ----

TEST_F(EnchantmentTest, AddingWithPrerequisitesAndTheCap)
{
    cWeapon w = sword();
    bool added = false;
    EXPECT_EQ(2, w.addEnchantment("Flaming Burst", *rules, false, &added));
    EXPECT_TRUE(added);
    EXPECT_EQ((std::vector<std::string>{"Flaming", "Flaming Burst"}), enchantmentsOf(w));
    EXPECT_EQ(2, w.getEnchantmentBonusTotal(*rules));
    EXPECT_EQ(8000, w.getPrice());
    EXPECT_EQ(0, w.addEnchantment("Flaming", *rules, false, &added));
    EXPECT_FALSE(added);
    EXPECT_EQ(0, w.addEnchantment("Flaming Burst", *rules, false));   // already there

    cWeapon plate = armour();
    EXPECT_EQ(5, plate.addEnchantment("Fortification III", *rules, false));
    EXPECT_EQ((std::vector<std::string>{"Fortification I", "Fortification II", "Fortification III"}),
              enchantmentsOf(plate));
    EXPECT_EQ(5, plate.getEnchantmentBonusTotal(*rules));

    // Step I is refused beside step II, which ends the request.
    cWeapon odd = armour({"Fortification II"});
    EXPECT_EQ(0, odd.addEnchantment("Fortification III", *rules, false, &added));
    EXPECT_FALSE(added);
    EXPECT_EQ((std::vector<std::string>{"Fortification II"}), enchantmentsOf(odd));

    // Enhancements replace each other upwards only.
    cWeapon plus3 = sword({"+3 Enhancement"});
    plus3.setPrice(100);
    EXPECT_EQ(0, plus3.addEnchantment("+2 Enhancement", *rules, false));
    EXPECT_EQ(0, plus3.addEnchantment("+1 Enhancement", *rules, false));
    EXPECT_EQ(2, plus3.addEnchantment("+5 Enhancement", *rules, false));
    EXPECT_EQ((std::vector<std::string>{"+5 Enhancement"}), enchantmentsOf(plus3));
    EXPECT_EQ(5, plus3.getEffect(0).getAmount());
    EXPECT_EQ(100 + 50000 - 18000, plus3.getPrice());

    // The cap of 10.
    cWeapon nine = sword({"+5 Enhancement", "Vorpal"});
    ASSERT_EQ(9, nine.getEnchantmentBonusTotal(*rules));
    EXPECT_EQ(2, nine.addEnchantment("Holy", *rules, false, &added));
    EXPECT_FALSE(added);
    EXPECT_EQ(2u, nine.getEffects().size());
    EXPECT_EQ(2, nine.addEnchantment("Flaming Burst", *rules, false, &added));
    EXPECT_FALSE(added);
    EXPECT_EQ((std::vector<std::string>{"+5 Enhancement", "Vorpal", "Flaming"}), enchantmentsOf(nine));
    EXPECT_EQ(2, nine.addEnchantment("Holy", *rules, false, &added, true));   // the cap ignored
    EXPECT_TRUE(added);

    // A name outside the catalogue costs nothing but is added.
    cWeapon odder = sword();
    EXPECT_EQ(0, odder.addEnchantment("Spiked", *rules, false, &added));
    EXPECT_TRUE(added);

    cWeapon light = armour();
    light.addEnchantment("Light Weight", *rules, false);
    EXPECT_FLOAT_EQ(3.0f, light.getWeight());
}

TEST_F(EnchantmentTest, GlowNameAndRaising)
{
    cWeapon w = sword();
    w.addEnchantment("Holy", *rules, true);
    EXPECT_EQ("Graphics/Weapons/Longsword-Flaming.png", w.getIconPath());
    EXPECT_EQ("Graphics/Sprites/Modular/MainHand/Male/Longsword1/Mastersheet-Flaming.png", w.getSprite1());
    EXPECT_EQ("Holy Longsword", w.getName());
    w.setMaterial("Silver");
    w.raiseEnhancement(2, *rules);
    w.addEnchantment("Keen", *rules, true);
    EXPECT_EQ("+2 Holy Keen Silver Longsword", w.getName());
    EXPECT_EQ("Graphics/Weapons/Longsword-Flaming.png", w.getIconPath());

    cWeapon plate = armour();
    plate.addEnchantment("+1 Enhancement", *rules, false);
    EXPECT_EQ("Graphics/Weapons/Full plate-Shockacid.png", plate.getIconPath());

    cWeapon plus3 = sword({"+3 Enhancement"});
    plus3.raiseEnhancement(2, *rules);
    EXPECT_EQ((std::vector<std::string>{"+3 Enhancement"}), enchantmentsOf(plus3));
    cWeapon plus1 = sword({"Keen", "+1 Enhancement"});
    plus1.raiseEnhancement(2, *rules);
    EXPECT_EQ((std::vector<std::string>{"Keen", "+2 Enhancement"}), enchantmentsOf(plus1));
    EXPECT_EQ(18000 - 8000, plus1.getPrice());   // total 2 -> 3
    plus1.raiseEnhancement(5, *rules);
    EXPECT_EQ(5, plus1.getEnhancementBonus());
    EXPECT_EQ("Keen", plus1.getTopEnchantment(*rules));
    plus1.removeEnhancements();
    EXPECT_EQ((std::vector<std::string>{"Keen"}), enchantmentsOf(plus1));

    cWeapon masterwork = sword();
    masterwork.makeMasterwork();
    masterwork.composeName(*rules);
    EXPECT_EQ("Masterwork Longsword", masterwork.getName());
    cWeapon unknown = record("Nothing", "Light weapon");
    unknown.setType("");
    unknown.composeName(*rules);
    EXPECT_EQ("Nothing", unknown.getName());

    // An enchantment outside the catalogue leaves no glow: the plain icon.
    cWeapon plain = sword();
    plain.addEnchantment("Spiked", *rules, false);
    EXPECT_EQ("Graphics/Weapons/Longsword.png", plain.getIconPath());
}

TEST_F(EnchantmentTest, WholePrice)
{
    cSpellList spells;
    cSpell fireball;
    fireball.setName("Fireball");
    fireball.setLevel(3);
    spells.getSpells() = {fireball};
    spells.rebuildIndexes();

    cWeapon plate = armour();
    plate.makeMasterwork();
    EXPECT_EQ(1500 + 750, plate.computePrice(*rules, spells));
    cWeapon blade = sword({"+1 Enhancement", "Keen"});
    blade.makeMasterwork();
    blade.makeColdIron();
    EXPECT_EQ(15 + 300 + 5000 + 8000 + 2 * 2000, blade.computePrice(*rules, spells));
    cWeapon wand = record("Wand", "Light weapon");
    wand.setStoredSpell("Fireball");
    wand.setCharges(30);
    EXPECT_EQ(10 + 15 * 30 * 3 * 5, wand.computePrice(*rules, spells));
    EXPECT_EQ(0, record("Nothing", "Light weapon").computePrice(*rules, spells));
}

// ---- In play ----

class InPlayTest : public ::testing::Test
{
protected:
    static void setFlag(cCreature& c, const char* name) { creatureFlagSetterTable().at(name)(c, 1); }
    static void addCondition(cCreature& c, const char* name, int amount)
    {
        cMagicEffect e;
        e.type = "Condition";
        e.name = name;
        e.amount = amount;
        c.effects().push_back(e);
    }
    static void giveSwordStyle(cCreature& c, int bonus)
    {
        cSpecialAbility style;
        style.name = "Samurai Sword Style";
        style.data = {static_cast<std::int8_t>(bonus)};
        c.specialAbilities().abilities.push_back(style);
    }
    cCreature creature;
    cWielder wielder{&creature, false, false};
};

TEST_F(InPlayTest, OwnEnhancementWithoutWielder)
{
    EXPECT_EQ(2, sword({"+2 Enhancement"}).getEnhancementBonus());
    EXPECT_EQ(2, sword({"+2 Enhancement", "Flaming"}).getEnhancementBonus());
    EXPECT_EQ(2, sword({"+2 Enhancement", "+4 Enhancement"}).getEnhancementBonus());
    EXPECT_EQ(0, sword().getEnhancementBonus());
    const cWeapon plus2 = sword({"+2 Enhancement"});
    EXPECT_TRUE(plus2.hasEnchantment("+1 Enhancement"));
    EXPECT_TRUE(plus2.hasEnchantment("+2 Enhancement"));
    EXPECT_FALSE(plus2.hasEnchantment("+3 Enhancement"));
    EXPECT_FALSE(plus2.hasEnchantment("Flaming"));
}

TEST_F(InPlayTest, SwordStyle)
{
    giveSwordStyle(creature, 3);
    const struct { const char* label; cWeapon w; bool shield; int bonus; } cases[] = {
        {"+1 sword", sword({"+1 Enhancement"}), false, 3},
        {"+4 sword", sword({"+4 Enhancement"}), false, 4},
        {"plain sword", sword(), false, 3},
        {"+1 sword, shield", sword({"+1 Enhancement"}), true, 1},
        {"+4 sword, shield", sword({"+4 Enhancement"}), true, 4},
        {"plain sword, shield", sword(), true, 0},
    };
    for (const auto& c : cases)
    {
        wielder.shieldInLeftHand = c.shield;
        EXPECT_EQ(c.bonus, c.w.getEnhancementBonus(&wielder, true)) << c.label;
    }
    wielder.shieldInLeftHand = false;
    EXPECT_EQ(0, sword().getEnhancementBonus(&wielder, false));   // not allowed for this attack

    cWeapon spear = record("Spear", "Two-handed weapon");
    spear.setGroup("Spears");
    EXPECT_EQ(0, spear.getEnhancementBonus(&wielder, true));
    creature.addFeat("[Samurai] Extra Samurai Weapon Spears", false);
    EXPECT_EQ(3, spear.getEnhancementBonus(&wielder, true));
}

TEST_F(InPlayTest, HolySwordSuppressedSwordAndShillelagh)
{
    const cWeapon flaming = sword({"+1 Enhancement", "Flaming"});
    cAttackEntry mainHand;
    mainHand.name = "Right Hand Weapon";
    cAttackEntry offHand;
    offHand.name = "Off Hand Weapon ";
    setFlag(creature, "Holy Sword");
    addCondition(creature, "Holy Sword", 3);

    // Outside a fight the weapon keeps its own entries.
    EXPECT_EQ(1, flaming.getEnhancementBonus(&wielder, false, &mainHand));
    EXPECT_TRUE(flaming.hasEnchantment("Flaming", &wielder, &mainHand));

    wielder.combatOn = true;
    EXPECT_EQ(5, flaming.getEnhancementBonus(&wielder, false, &mainHand));
    EXPECT_EQ(5, flaming.getEnhancementBonus(&wielder, false, nullptr, true));
    EXPECT_EQ(1, flaming.getEnhancementBonus(&wielder, false, &offHand));
    EXPECT_TRUE(flaming.hasEnchantment("Holy", &wielder, &mainHand));
    EXPECT_FALSE(flaming.hasEnchantment("Flaming", &wielder, &mainHand));
    EXPECT_FALSE(flaming.hasEnchantment("Axiomatic", &wielder, &mainHand));
    EXPECT_TRUE(flaming.hasEnchantment("Flaming", &wielder, &offHand));
    EXPECT_TRUE(flaming.hasEnchantment("Flaming", &wielder, nullptr));   // no attack entry: own entries
    creature.effects().back().amount = 4;
    EXPECT_TRUE(flaming.hasEnchantment("Axiomatic", &wielder, &mainHand));
    creature.addFeat("[Paladin] Greater Favour", false);
    EXPECT_EQ(6, flaming.getEnhancementBonus(&wielder, false, &mainHand));

    setFlag(creature, "Suppressed Sword");
    EXPECT_EQ(0, flaming.getEnhancementBonus(&wielder, false, &mainHand));
    EXPECT_FALSE(flaming.hasEnchantment("Holy", &wielder, &mainHand));
    EXPECT_FALSE(flaming.hasEnchantment("Flaming", &wielder, &offHand));
    wielder.combatOn = false;
    EXPECT_EQ(1, flaming.getEnhancementBonus(&wielder));

    cCreature druid;
    const cWielder druidWielder{&druid, false, false};
    addCondition(druid, "Shillelagh", 0);
    EXPECT_EQ(1, record("Club", "One-handed weapon").getEnhancementBonus(&druidWielder));
    EXPECT_EQ(1, record("Quarterstaff", "Two-handed weapon").getEnhancementBonus(&druidWielder));
    EXPECT_TRUE(record("Club", "One-handed weapon").hasEnchantment("+1 Enhancement", &druidWielder));
    EXPECT_EQ(0, record("Club", "One-handed weapon").getEnhancementBonus());
    EXPECT_EQ(2, record("Club", "One-handed weapon", {"+2 Enhancement"}).getEnhancementBonus(&druidWielder));
    EXPECT_EQ(0, sword().getEnhancementBonus(&druidWielder));
}

}  // namespace
