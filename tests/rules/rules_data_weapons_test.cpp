// Damage dice by size, the weapon list file reader and the base weapons read
// on first request.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include <boost/filesystem.hpp>

#include "base/binary_file.h"
#include "rules/rules_data.h"
#include "rules/weapon_table.h"
#include "support/temp_folder.h"

namespace {

// ---- Damage dice by size ----

TEST(DamageDiceBySize, StepsBetweenSizes)
{
    cRulesData rules;
    rules.fillTables(nullptr);
    struct Case
    {
        const char* from;
        int count, sides;
        const char* to;
        bool valid;
        int newCount, newSides;
    };
    const Case cases[] = {
        {"Medium", 1, 8, "Large", true, 2, 6},      {"Medium", 1, 8, "Small", true, 1, 6},
        {"Medium", 1, 8, "Colossal++", true, 10, 6}, {"Medium", 2, 6, "Large", true, 3, 6},
        {"Medium", 2, 6, "Small", true, 1, 10},     {"Medium", 2, 4, "Large", true, 2, 6},
        {"Large", 2, 6, "Medium", true, 1, 8},      {"Medium", 3, 6, "Large", true, 4, 6},
        {"Medium", 3, 8, "Large", true, 4, 8},      {"Medium", 1, 12, "Medium", true, 1, 12},
        {"Medium", 1, 12, "Huge", true, 4, 6},      {"Huge", 4, 6, "Medium", true, 1, 12},
        {"", 1, 1, "Medium", true, 1, 2},           {"Medium", 1, 6, "Nowhere", true, 1, 2},
        {"Medium", 1, 5, "Large", false, 0, 0},
        // The step that once read 1d13 reads 1d12: no d13 exists.
        {"Medium", 1, 13, "Large", false, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.count) + "d" + std::to_string(c.sides) + " -> " +
                     c.to);
        cSizedDice dice;
        dice.setDiceCount(c.count);
        dice.setDieSides(c.sides);
        dice.setSizeName(c.from);
        const cSizedDice scaled = rules.scaleDamageDice(dice, c.to);
        EXPECT_EQ(c.valid, scaled.isValid());
        EXPECT_EQ(c.newCount, scaled.getDiceCount());
        EXPECT_EQ(c.newSides, scaled.getDieSides());
        EXPECT_EQ(c.to, scaled.getSizeName());
    }
}

// ---- Weapon list files ----

// Builds a file with the binary primitives; returns its path.
class WeaponFileTest : public TempFolderTest
{
protected:
    std::string makeFile(const std::string& name, const std::function<void(FILE*)>& write)
    {
        const std::string file = path(name);
        FILE* f = std::fopen(file.c_str(), "wb");
        write(f);
        std::fclose(f);
        return file;
    }
    static void writeBasic(FILE* f, int version, const std::string& name)
    {
        writeString("BASIC DATA VERSION " + std::to_string(version), f);
        writeString(name, f);
        writeString("A fine blade.", f);
        writeString("Longsword", f);
        writeInt32(315, f);
        writeFloat(4.5f, f);
        writeByte(1, f);
        writeString("Weapon one-handed", f);
        writeString("Silver", f);
        writeString("One-handed weapon", f);
        writeString("One-handed swords", f);
        writeByte(0, f);
        writeString("None", f);
        writeByte(-3, f);
        writeString("Slashing", f);
        writeByte(8, f);    // die size first ...
        writeByte(1, f);    // ... then the number of dice
        writeByte(19, f);
        writeByte(2, f);
        writeString("WeaponIcons/Longsword.png", f);
        writeString("OnUse", f);
        if (version >= 2)
            writeString("OnPickUp", f);
        if (version >= 3)
            writeString("Longsword", f);
        if (version >= 4)
        {
            writeString("Sprites/New_Longsword", f);
            writeString("", f);
        }
    }
    static void writeEffects(FILE* f)
    {
        writeString("WEAPON EFFECTS VERSION 1", f);
        writeInt32(2, f);
        for (const char* data : {"+1 Enhancement", "Flaming"})
        {
            writeString("Weapon enchantment", f);
            writeString(data, f);
            writeString("", f);
            writeInt32(0, f);
        }
    }
};

TEST_F(WeaponFileTest, ReadsEveryVersionAndFindsByName)
{
    const std::string path = makeFile("Weapons.wml", [](FILE* f) {
        writeInt32(4, f);
        writeBasic(f, 4, "Moon Blade");
        writeEffects(f);
        writeString("WEAPON DATA END", f);
        writeString("SOME FUTURE SECTION", f);   // passed over by itself
        writeBasic(f, 1, "Old Blade");
        writeString("WEAPON DATA END", f);
        writeBasic(f, 3, "Moon Blade");          // a second record of the same name
        writeString("WEAPON DATA END", f);
        writeBasic(f, 2, "Second Blade");
        writeString("", f);                      // an empty marker closes a record too
    });
    cWeaponTable table;
    ASSERT_TRUE(table.read(path));
    ASSERT_EQ(4, table.getCount());

    cWeapon* w = table.findByName("Moon Blade");
    ASSERT_EQ(&table.getWeapon(0), w);
    EXPECT_EQ("A fine blade.", w->getDescription());
    EXPECT_EQ(315, w->getPrice());
    EXPECT_FLOAT_EQ(4.5f, w->getWeight());
    EXPECT_TRUE(w->isQuestItem());
    EXPECT_EQ("Silver", w->getMaterial());
    EXPECT_EQ(-3, w->getCharges());
    EXPECT_EQ(1, w->getDamageDiceOrMaxDex());
    EXPECT_EQ(8, w->getDieSizeOrArmourBonus());
    EXPECT_EQ(19, w->getCritMinOrCheckPenalty());
    EXPECT_EQ(2, w->getCritMultiplierOrSpellFailure());
    EXPECT_EQ("OnPickUp", w->getScriptOnPickUp());
    EXPECT_EQ("Sprites/New_Longsword", w->getSprite1());
    ASSERT_EQ(2u, w->getEffects().size());
    EXPECT_EQ("Flaming", w->getEffect(1).getData());
    EXPECT_TRUE(w->isWeapon());
    EXPECT_FALSE(w->isCreatedInPlay());

    const cWeapon* old = table.findByName("Old Blade");
    ASSERT_NE(nullptr, old);
    EXPECT_EQ("OnUse", old->getScriptOnUse());
    EXPECT_EQ("", old->getScriptOnPickUp());
    EXPECT_EQ("", old->getBaseWeaponName());
    EXPECT_EQ("Longsword", table.getWeapon(2).getBaseWeaponName());
    EXPECT_EQ("", table.getWeapon(2).getSprite1());
    const cWeapon& second = table.getWeapon(3);
    EXPECT_EQ("OnPickUp", second.getScriptOnPickUp());
    EXPECT_EQ("", second.getBaseWeaponName());
    EXPECT_EQ("", second.getSprite1());
    EXPECT_EQ(1, second.getDamageDiceOrMaxDex());
    EXPECT_EQ(8, second.getDieSizeOrArmourBonus());
    EXPECT_FALSE(second.isSpriteStylesKnown());
    EXPECT_FALSE(second.isGoblinSpriteKnown());

    EXPECT_EQ(nullptr, table.findByName(""));
    EXPECT_EQ(nullptr, table.findByName("moon blade"));
    EXPECT_TRUE(table.findIndex("Old Blade").isSet());
    EXPECT_EQ(1, table.findIndex("Old Blade").getValue());
    EXPECT_FALSE(table.findIndex("Nothing").isSet());
}

TEST_F(WeaponFileTest, DamagedFilesFailAndKeepWhatWasRead)
{
    const std::string good = makeFile("Good.wml", [](FILE* f) {
        writeInt32(1, f);
        writeBasic(f, 4, "Keeper");
        writeString("WEAPON DATA END", f);
    });
    const std::string truncated = makeFile("Truncated.wml", [](FILE* f) {
        writeInt32(2, f);
        writeBasic(f, 4, "Half");
        writeString("WEAPON DATA END", f);
        writeString("BASIC DATA VERSION 4", f);
        writeString("Cut", f);
    });
    const std::string hugeCount = makeFile("HugeCount.wml", [](FILE* f) {
        writeInt32(2000000000, f);
        writeString("WEAPON DATA END", f);
    });
    const std::string negativeCount = makeFile("Negative.wml", [](FILE* f) { writeInt32(-4, f); });
    const std::string badEffects = makeFile("BadEffects.wml", [](FILE* f) {
        writeInt32(1, f);
        writeBasic(f, 4, "Effects");
        writeString("WEAPON EFFECTS VERSION 1", f);
        writeInt32(1000000, f);
    });
    const std::string empty = makeFile("Empty.wml", [](FILE*) {});

    cWeaponTable table;
    ASSERT_TRUE(table.read(good));
    for (const std::string& path : {truncated, hugeCount, negativeCount, badEffects, empty,
                                     (folder / "Missing.wml").string()})
    {
        EXPECT_FALSE(table.read(path)) << path;
        ASSERT_EQ(1, table.getCount()) << path;
        EXPECT_NE(nullptr, table.findByName("Keeper")) << path;
    }

    const std::string zero = makeFile("Zero.wml", [](FILE* f) { writeInt32(0, f); });
    EXPECT_TRUE(table.read(zero));
    EXPECT_EQ(0, table.getCount());
    EXPECT_EQ(nullptr, table.findByName("Keeper"));
    table.getRecords().resize(1);
    table.getWeapon(0).setName("Newcomer");
    EXPECT_EQ(nullptr, table.findByName("Keeper"));   // no index left from the table read before
}

TEST_F(WeaponFileTest, BaseWeaponsAreReadOnFirstRequestAndRetriedWhileMissing)
{
    char previous[4096];
    ASSERT_NE(nullptr, getcwd(previous, sizeof previous));
    ASSERT_EQ(0, chdir(folder.string().c_str()));

    cRulesData rules;
    rules.fillTables(nullptr);
    EXPECT_FALSE(rules.areBaseWeaponsLoaded());
    ASSERT_NE(nullptr, rules.baseWeapons());
    EXPECT_EQ(0, rules.baseWeapons()->getCount());
    EXPECT_EQ(nullptr, rules.findBaseWeapon("Longsword"));
    EXPECT_FALSE(rules.areBaseWeaponsLoaded());

    boost::filesystem::create_directories(folder / "Data");
    makeFile("Data/BaseWeapons.wml", [](FILE* f) {
        writeInt32(1, f);
        writeBasic(f, 4, "Longsword");
        writeString("WEAPON DATA END", f);
    });
    cWeapon* longsword = rules.findBaseWeapon("Longsword");
    ASSERT_NE(nullptr, longsword);
    EXPECT_TRUE(rules.areBaseWeaponsLoaded());

    // Read once: a later change of the file is not seen.
    boost::filesystem::remove(folder / "Data" / "BaseWeapons.wml");
    EXPECT_EQ(longsword, rules.findBaseWeapon("Longsword"));
    EXPECT_EQ(nullptr, rules.findBaseWeapon(""));

    // A refill frees the table read before.
    rules.fillTables(nullptr);
    EXPECT_FALSE(rules.areBaseWeaponsLoaded());

    ASSERT_EQ(0, chdir(previous));
}

TEST(WeaponRecord, CategoryQueries)
{
    cWeapon w;
    EXPECT_FALSE(w.isAnyWeapon());
    EXPECT_FALSE(w.isShieldOrArmour());
    EXPECT_EQ(0, w.getDamageDiceOrMaxDex());
    w.setCategory("Ranged weapon");
    EXPECT_TRUE(w.isAnyWeapon());
    EXPECT_TRUE(w.isRangedWeapon());
    EXPECT_FALSE(w.isWeapon());
    w.setCategory("Shield");
    EXPECT_TRUE(w.isShield());
    EXPECT_TRUE(w.isShieldOrArmour());
    EXPECT_FALSE(w.hasLimitedUseEffect());
    w.getEffects().push_back(cItemEffect("Restore upon per-battle use", "Restore all hit points", "", 1));
    EXPECT_TRUE(w.hasLimitedUseEffect());
    w.setCharges(200);
    EXPECT_EQ(-56, w.getCharges());
}

}  // namespace
