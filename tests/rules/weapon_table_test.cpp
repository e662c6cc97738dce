// The weapon table: unique names, the questions on a named weapon, record
// equality, writing weapon lists and the weapons a saved game keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include <boost/filesystem.hpp>

#include "rules/item_table.h"
#include "rules/rules_data.h"
#include "rules/weapon_table.h"
#include "support/temp_folder.h"

namespace {

namespace fs = boost::filesystem;

cWeapon weapon(const std::string& name, const std::string& category = "One-handed weapon",
               const std::string& group = "One-handed swords")
{
    cWeapon w;
    w.setName(name);
    w.setType("Longsword");
    w.setCategory(category);
    w.setGroup(group);
    return w;
}

// Every stored field set to something other than its default.
cWeapon fullWeapon(const std::string& name)
{
    cWeapon w = weapon(name);
    w.setDescription("A fine blade.");
    w.setPrice(2315);
    w.setWeight(4.5f);
    w.setQuestItem(true);
    w.setSlot("Weapon one-handed");
    w.setMaterial("Silver");
    w.setRangeIncrement(-10);
    w.setStoredSpell("None");
    w.setCharges(-3);
    w.setDamageType("Slashing");
    w.setDamageDiceOrMaxDex(1);
    w.setDieSizeOrArmourBonus(8);
    w.setCritMinOrCheckPenalty(19);
    w.setCritMultiplierOrSpellFailure(2);
    w.setIconPath("Graphics/Weapons/Longsword-Flaming.png");
    w.setScriptOnUse("OnUse");
    w.setScriptOnPickUp("OnPickUp");
    w.setBaseWeaponName("Longsword");
    w.setSprite1("Graphics/Sprites/Modular/MainHand/Male/Longsword1/Mastersheet-Flaming.png");
    w.setSprite2("None");
    w.getEffects() = {cItemEffect("Weapon enchantment", "+1 Enhancement", "Enhancement", 1),
                      cItemEffect("Weapon enchantment", "Flaming", "Generic", 0)};
    return w;
}

using WeaponListTest = TempFolderTest;

TEST(WeaponTable, UniqueNames)
{
    cWeaponTable table;
    cWeapon longsword = weapon("Longsword");
    table.getRecords() = {longsword};
    std::string finalName;
    table.appendUnique(longsword, &finalName, true, nullptr);
    EXPECT_EQ("Longsword_0002", longsword.getName());   // written back
    EXPECT_EQ("Longsword_0002", finalName);
    cWeapon another = weapon("Longsword");
    table.appendUnique(another, nullptr, false, nullptr);
    EXPECT_EQ("Longsword_0003", another.getName());
    cWeapon numbered = weapon("Longsword_0002");
    table.appendUnique(numbered, nullptr, false, nullptr);
    EXPECT_EQ("Longsword_0004", numbered.getName());
    EXPECT_EQ(3, table.findIndex("Longsword_0004").getValue());

    // A weapon whose first candidate only an item bears goes on to the next.
    cItemTable items;
    items.getRecords().resize(2);
    items.getItem(0).setName("Dagger_0002");
    items.getItem(1).setName("Bow");
    table.getRecords().push_back(weapon("Dagger"));
    cWeapon dagger = weapon("Dagger");
    table.appendUnique(dagger, nullptr, true, &items);
    EXPECT_EQ("Dagger_0003", dagger.getName());
    cWeapon bow = weapon("Bow");
    table.appendUnique(bow, nullptr, true, &items);
    EXPECT_EQ("Bow_0002", bow.getName());
    EXPECT_FALSE(table.isNameTaken("Bow_0002", table.getCount() - 1));
    EXPECT_TRUE(table.isNameTaken("Longsword", 2));
}

TEST(WeaponTable, QuestionsByName)
{
    cWeaponTable table;
    cWeapon rapier = weapon("Rapier", "One-handed weapon", "Light swords");
    rapier.getEffects().push_back(cItemEffect("Weapon attribute", "Finesse weapon", "Generic", 0));
    table.getRecords() = {weapon("Sword"), weapon("Greatsword", "Two-handed weapon", "Two-handed swords"),
                          weapon("Dagger", "Light weapon", "Simple weapons and light swords"), rapier,
                          weapon("Shield", "Shield", "Light shields"), weapon("Bow", "Ranged weapon", "Bows")};
    table.rebuildIndex();
    const struct { const char* name; bool shield, isWeapon, twoHanded, finesse, sword; } cases[] = {
        {"Sword", false, true, false, false, true},     {"Greatsword", false, true, true, false, true},
        {"Dagger", false, true, false, true, false},     {"Rapier", false, true, false, true, false},
        {"Shield", true, false, false, false, false},    {"Bow", false, false, false, false, false},
        {"Missing", false, false, false, false, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.shield, table.isShieldByName(c.name)) << c.name;
        EXPECT_EQ(c.isWeapon, table.isWeaponByName(c.name)) << c.name;
        EXPECT_EQ(c.twoHanded, table.isTwoHandedByName(c.name)) << c.name;
        EXPECT_EQ(c.finesse, table.isFinesseWeaponByName(c.name)) << c.name;
        EXPECT_EQ(c.sword, table.isSwordByName(c.name)) << c.name;
    }
    EXPECT_TRUE(table.groupsDiffer("Sword", "Greatsword"));
    EXPECT_FALSE(table.groupsDiffer("Sword", "Sword"));
    EXPECT_FALSE(table.groupsDiffer("Sword", "Missing"));
}

TEST(WeaponRecord, Equality)
{
    const cWeapon base = fullWeapon("Blade");
    auto changed = [&](auto change) {
        cWeapon w = base;
        change(w);
        return w;
    };
    const cItemEffect x("Give bonus", "Strength", "Generic", 2);
    const cItemEffect y("Give bonus", "Dexterity", "Generic", 2);
    const struct { const char* label; cWeapon a, b; bool equal, equalIgnoringPictures; } cases[] = {
        {"copy", base, base, true, true},
        {"base weapon name and made in play", base,
         changed([](cWeapon& w) {
             w.setBaseWeaponName("Other");
             w.setCreatedInPlay(true);
             w.ensureSpriteStyles();
         }),
         true, true},
        {"None against empty script", changed([](cWeapon& w) { w.setScriptOnUse("None"); }),
         changed([](cWeapon& w) { w.setScriptOnUse(""); }), true, true},
        {"sprite", base, changed([](cWeapon& w) { w.setSprite1("None"); }), false, true},
        {"icon", base, changed([](cWeapon& w) { w.setIconPath("x.png"); }), false, true},
        {"price", base, changed([](cWeapon& w) { w.setPrice(1); }), false, false},
        {"die size", base, changed([](cWeapon& w) { w.setDieSizeOrArmourBonus(6); }), false, false},
        {"enhancement amounts", changed([](cWeapon& w) { w.getEffect(0).setAmount(0); }), base, true, true},
        {"bonus amounts", changed([&](cWeapon& w) { w.getEffects() = {x}; }),
         changed([&](cWeapon& w) { w.getEffects() = {cItemEffect("Give bonus", "Strength", "Generic", 4)}; }), false,
         false},
        {"[X, X] against [X, Y]", changed([&](cWeapon& w) { w.getEffects() = {x, x}; }),
         changed([&](cWeapon& w) { w.getEffects() = {x, y}; }), true, true},
        {"[X, Y] against [X, X]", changed([&](cWeapon& w) { w.getEffects() = {x, y}; }),
         changed([&](cWeapon& w) { w.getEffects() = {x, x}; }), false, false},
        {"weight not a number", changed([](cWeapon& w) { w.setWeight(std::nanf("")); }),
         changed([](cWeapon& w) { w.setWeight(std::nanf("")); }), false, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.equal, c.a.equals(c.b, false)) << c.label;
        EXPECT_EQ(c.equalIgnoringPictures, c.a.equals(c.b, true)) << c.label;
    }
    cWeaponTable table;
    EXPECT_FALSE(table.containsEqualWeapon(base, true));
    table.getRecords() = {weapon("Other"), changed([](cWeapon& w) { w.setSprite2("x"); })};
    EXPECT_TRUE(table.containsEqualWeapon(base, true));
    EXPECT_FALSE(table.containsEqualWeapon(base, false));
}

TEST_F(WeaponListTest, RoundTripAndWeaponsMadeInPlay)
{
    cWeaponTable table;
    cWeapon made = fullWeapon("Made");
    made.setCreatedInPlay(true);
    cWeapon plain = weapon("Plain");
    plain.ensureGoblinSprite1();
    table.getRecords() = {fullWeapon("Blade"), made, plain};
    ASSERT_TRUE(table.write(path("All.wml"), true));
    ASSERT_TRUE(table.write(path("Module.wml"), false));

    cWeaponTable back;
    ASSERT_TRUE(back.read(path("All.wml")));
    ASSERT_EQ(3, back.getCount());
    EXPECT_TRUE(back.getWeapon(0).equals(fullWeapon("Blade"), false));
    EXPECT_EQ("Longsword", back.getWeapon(0).getBaseWeaponName());
    EXPECT_FALSE(back.getWeapon(1).isCreatedInPlay());   // never stored
    EXPECT_FALSE(back.getWeapon(2).isGoblinSpriteKnown());
    ASSERT_TRUE(back.write(path("Again.wml"), true));
    EXPECT_EQ(bytesOf(path("All.wml")), bytesOf(path("Again.wml")));

    // Without the write-all flag the weapon made in play is left out.
    ASSERT_TRUE(back.read(path("Module.wml")));
    ASSERT_EQ(2, back.getCount());
    EXPECT_EQ("Plain", back.getWeapon(1).getName());
    // With none made in play both flags write the same file.
    ASSERT_TRUE(back.write(path("Flag.wml"), false));
    EXPECT_EQ(bytesOf(path("Module.wml")), bytesOf(path("Flag.wml")));

    // Every truncation of a good file fails and keeps the table read before.
    const std::string whole = bytesOf(path("All.wml"));
    for (std::size_t cut = 0; cut < whole.size(); cut += 5)
    {
        std::ofstream(path("Cut.wml"), std::ios::binary) << whole.substr(0, cut);
        ASSERT_FALSE(back.read(path("Cut.wml"))) << cut;
        ASSERT_EQ(2, back.getCount()) << cut;
        ASSERT_NE(nullptr, back.findByName("Plain")) << cut;
    }

    // A file that cannot be written is reported, and nothing is left behind.
    EXPECT_FALSE(table.write(path("NoFolder/Weapons.wml"), true));
    EXPECT_FALSE(table.writeSaveWeapons(path("NoFolder/SaveWeapon.wml")));
    EXPECT_FALSE(fs::exists(folder / "NoFolder"));
}

TEST_F(WeaponListTest, SavedGameWeapons)
{
    cRulesData rules;
    rules.fillTables(nullptr);

    // Two weapons made in play share a name: the later one is numbered in the
    // file and in the module table.
    cWeaponTable module;
    cWeapon flaming = weapon("Flaming Longsword");
    flaming.setCreatedInPlay(true);
    module.getRecords() = {weapon("Longsword"), flaming, weapon("Dagger"), flaming};
    ASSERT_TRUE(module.writeSaveWeapons(path("SaveWeapon.wml")));
    EXPECT_EQ("Flaming Longsword_0002", module.getWeapon(3).getName());

    // Loading into the module as read again: the saved weapons come back at
    // the end under their own names, replacing module weapons of those names.
    cWeaponTable loaded;
    loaded.getRecords() = {weapon("Longsword"), weapon("Flaming Longsword"), weapon("Dagger")};
    ASSERT_TRUE(loaded.readSaveWeapons(path("SaveWeapon.wml"), &rules));
    ASSERT_EQ(4, loaded.getCount());
    EXPECT_EQ("Longsword", loaded.getWeapon(0).getName());
    EXPECT_EQ("Dagger", loaded.getWeapon(1).getName());
    EXPECT_EQ("Flaming Longsword", loaded.getWeapon(2).getName());
    EXPECT_EQ("Flaming Longsword_0002", loaded.getWeapon(3).getName());
    EXPECT_TRUE(loaded.getWeapon(2).isCreatedInPlay());
    EXPECT_FALSE(loaded.getWeapon(1).isCreatedInPlay());
    EXPECT_EQ(2, loaded.findIndex("Flaming Longsword").getValue());
    // The saved weapons named no sheets: they get those of their type.
    EXPECT_EQ("Graphics/Sprites/Modular/MainHand/Male/Longsword1/Mastersheet.png", loaded.getWeapon(2).getSprite1());

    // Nothing made in play gives a file of no weapons.
    cWeaponTable none;
    none.getRecords() = {weapon("Longsword")};
    ASSERT_TRUE(none.writeSaveWeapons(path("Empty.wml")));
    EXPECT_EQ(std::string(4, '\0'), bytesOf(path("Empty.wml")));

    // A missing or damaged file adds nothing and is reported.
    EXPECT_FALSE(loaded.readSaveWeapons(path("Missing.wml"), nullptr));
    std::ofstream(path("Cut.wml"), std::ios::binary) << bytesOf(path("SaveWeapon.wml")).substr(0, 40);
    EXPECT_FALSE(loaded.readSaveWeapons(path("Cut.wml"), nullptr));
    EXPECT_EQ(4, loaded.getCount());
}

}  // namespace
