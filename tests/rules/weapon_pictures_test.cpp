// The pictures of weapons, armour and shields: glowing icons, recoloured and
// default sprite sheets, goblin sheets, paperdolls and sheet layouts.
#include <gtest/gtest.h>

#include <string>

#include "rules/weapon_table.h"
#include "rules_data_fixture.h"

namespace {

const std::string M = "Graphics/Sprites/Modular/MainHand/Male/";
const std::string O = "Graphics/Sprites/Modular/OffHand/Male/";
const std::string A = "Graphics/Sprites/Modular/Armour/";
const std::string G = "Graphics/Sprites/Modular/MainHand/Goblin/";

cWeapon withIcon(const std::string& icon, const std::string& type = "Longsword")
{
    cWeapon w;
    w.setType(type);
    w.setIconPath(icon);
    return w;
}

cWeapon withSprites(const std::string& sprite1, const std::string& sprite2 = "None")
{
    cWeapon w;
    w.setSprite1(sprite1);
    w.setSprite2(sprite2);
    return w;
}

TEST(WeaponPictures, IconGlowAndBase)
{
    const struct { const char* icon; const char* type; const char* glow; const char* base; } cases[] = {
        {"Graphics/Weapons/Longsword-Firebright.png", "Longsword", "Firebright", "Graphics/Weapons/Longsword-"},
        {"Graphics/Weapons/Longsword.png", "Longsword", "", "Graphics/Weapons/Longsword-"},
        {"Graphics/Weapons/Longsword-Shockacid.png", "Longsword", "Shockacid", "Graphics/Weapons/Longsword-"},
        {"Graphics/Weapons/Axe-Bloodenergy.png", "Handaxe", "Bloodenergy", "Graphics/Weapons/Axe-"},
        {"Graphics/Armour/Robe-Blue.png", "Robe", "Blue", "Graphics/Armour/Robe-Blue-"},
        {"Graphics/Armour/Robe-Frost.png", "Robe", "Frost", "Graphics/Armour/Robe-"},
        {"Red.png", "Longsword", "", "Red-"},
        {"Red", "Longsword", "", "Red-"},
        {"", "Longsword", "", "-"},
    };
    for (const auto& c : cases)
    {
        const cWeapon w = withIcon(c.icon, c.type);
        EXPECT_EQ(c.glow, w.getGlowFromIcon()) << c.icon;
        EXPECT_EQ(c.base, w.getIconBase()) << c.icon;
    }
    EXPECT_EQ("Graphics/Weapons/Longsword-Ice.png", withIcon("Graphics/Weapons/Longsword-Acid.png").iconForGlow("Ice"));
    EXPECT_EQ("Graphics/Weapons/Longsword.png", withIcon("Graphics/Weapons/Longsword-Acid.png").iconForGlow(""));
}

TEST(WeaponPictures, Recolouring)
{
    const struct { std::string sheet; const char* glow; std::string result; } cases[] = {
        {M + "Longsword1/Mastersheet.png", "Firebright", M + "Longsword1/Mastersheet-Flaming.png"},
        {M + "Longsword1/Mastersheet-Flaming.png", "Frost", M + "Longsword1/Mastersheet-Ice.png"},
        {M + "New_Staff1/Walk-Red.png", "", M + "New_Staff1/Walk-Blue.png"},
        {O + "New_Shield2/Walk.png", "Energy", O + "New_Shield2/Walk-Black.png"},
        {M + "Longsword1/Mastersheet.png", "Purple", M + "Longsword1/Mastersheet.png"},
        {A + "FemaleArmour8/FemaleArmour8_Walk.png", "Acid", A + "FemaleArmour8E/FemaleArmour8E_Walk.png"},
        {A + "FemaleArmour8/FemaleArmour8_Walk.png", "Energy", A + "FemaleArmour8D/FemaleArmour8D_Walk.png"},
        {A + "MaleArmour8C/MaleArmour8C_Walk.png", "", A + "MaleArmour8B/MaleArmour8B_Walk.png"},
        {A + "MaleArmour12/MaleArmour12_Walk.png", "Bloodenergy", A + "MaleArmour13/MaleArmour13_Walk.png"},
        {A + "MaleArmour22/MaleArmour22_Walk.png", "Frost", A + "MaleArmour9/MaleArmour9_Walk.png"},
        {A + "MaleArmour7/MaleArmour7_Walk.png", "Acid", A + "MaleArmour7/MaleArmour7_Walk.png"},
        {A + "Fem/Fem_Walk.png", "Acid", A + "Fem/Fem_Walk.png"},
        {"Graphics/Sprites/Modular/Other/Male/X/Walk.png", "Acid", "Graphics/Sprites/Modular/Other/Male/X/Walk.png"},
        {"None", "Acid", "None"},
        {"", "Acid", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.result, withSprites(c.sheet).recolourSprite1(c.glow)) << c.sheet << " " << c.glow;
        EXPECT_EQ(c.result, withSprites("None", c.sheet).recolourSprite2(c.glow)) << c.sheet << " " << c.glow;
    }
}

class DefaultSprites : public FilledRulesDataTest
{
};

TEST_F(DefaultSprites, ByTypeAndGlow)
{
    auto sheets = [&](const std::string& type, const std::string& category, const char* enchantment) {
        cWeapon w;
        w.setType(type);
        w.setCategory(category);
        if (enchantment != nullptr)
            w.getEffects().push_back(cItemEffect("Weapon enchantment", enchantment, "Generic", 0));
        w.assignDefaultSprites(*rules);
        return w.getSprite1() + " | " + w.getSprite2();
    };
    EXPECT_EQ(M + "Dagger/Mastersheet-Ice.png | " + O + "Dagger/Mastersheet-Ice.png",
              sheets("Dagger", "Light weapon", "Arrow Protection"));   // glow Acidfrost
    EXPECT_EQ(M + "Spear/Mastersheet-Ice.png | None", sheets("Spear", "Two-handed weapon", "Arrow Protection"));
    EXPECT_EQ(A + "MaleArmour8/MaleArmour8_Walk.png | None", sheets("Full plate", "Armour", "Holy"));
    EXPECT_EQ("None | " + O + "New_Shield2/Walk-Acid.png", sheets("Heavy shield", "Shield", "+2 Enhancement"));
    EXPECT_EQ(M + "Longsword1/Mastersheet-Red.png | " + O + "Longsword1/Mastersheet-Red.png",
              sheets("Longsword", "One-handed weapon", "+2 Enhancement"));
    EXPECT_EQ(M + "New_Staff1/Walk.png | " + O + "Mace1/Mastersheet.png", sheets("Wand", "Light weapon", nullptr));
    EXPECT_EQ("None | None", sheets("Spiked gauntlets", "Light weapon", "Keen"));
    EXPECT_EQ(M + "Longsword1/Mastersheet.png | " + O + "Longsword1/Mastersheet.png",
              sheets("Longsword", "One-handed weapon", "Spiked"));   // no catalogue glow
    EXPECT_EQ(" | ", sheets("Longbow", "Ranged weapon", "Flaming"));  // no default sheets

    cWeaponTable table;
    table.getRecords().resize(3);
    for (cWeapon& w : table.getRecords())
        w.setType("Katana");
    table.getWeapon(1).setSprite1("None");
    table.getWeapon(2).setSprite2("Mine.png");
    table.assignMissingSprites(*rules);
    EXPECT_EQ(M + "New_Longsword1/Walk.png", table.getWeapon(0).getSprite1());
    EXPECT_EQ("", table.getWeapon(1).getSprite2());
    EXPECT_EQ("", table.getWeapon(2).getSprite1());
}

TEST(WeaponPictures, GoblinSheetsPaperdollsAndStyles)
{
    const struct { std::string sheet; std::string goblin; } cases[] = {
        {M + "Maul/Mastersheet-Red.png", G + "New_Mace1/Walk-Red.png"},
        {A + "MaleArmour12/MaleArmour12_Walk.png", A + "GoblinArmour6/GoblinArmour6_Walk.png"},
        {A + "MaleArmour8D/MaleArmour8D_Walk.png", A + "GoblinArmour3/GoblinArmour3_Walk.png"},
        {A + "FemaleArmour12/FemaleArmour12_Walk.png", ""},
        {M + "New_Dagger/Walk.png", G + "New_Dagger1/Walk.png"},
        {O + "New_Staff2/Walk-Ice.png", G + "New_Staff1/Walk-Ice.png"},
        {M + "Sickle/Walk.png", ""},
        {M + "New_Scythe/Mastersheet.png", ""},
        {M + "Bow/Mastersheet.png", ""},
        {"None", ""},
    };
    for (const auto& c : cases)
    {
        cWeapon w = withSprites(c.sheet);
        EXPECT_TRUE(w.ensureGoblinSprite1());
        EXPECT_TRUE(w.isGoblinSpriteKnown());
        EXPECT_EQ(c.goblin, w.getGoblinSprite1()) << c.sheet;
    }
    // Worked out once: a later change of the sheet is not seen until reset.
    cWeapon maul = withSprites(M + "Maul/Mastersheet.png");
    maul.ensureGoblinSprite1();
    maul.setSprite1(M + "Dagger/Mastersheet.png");
    maul.ensureGoblinSprite1();
    EXPECT_EQ(G + "New_Mace1/Walk.png", maul.getGoblinSprite1());
    maul.setGoblinSpriteKnown(false);
    maul.ensureGoblinSprite1();
    EXPECT_EQ(G + "New_Dagger1/Walk.png", maul.getGoblinSprite1());
    cWeapon blank = withSprites("");
    blank.setGoblinSprite1("kept");
    blank.ensureGoblinSprite1();
    EXPECT_EQ("kept", blank.getGoblinSprite1());

    bool newStyle = false;
    cWeapon robe = withSprites(A + "MaleArmour12/MaleArmour12_Walk.png");
    EXPECT_EQ(A + "MaleArmour12/MaleArmour12_Paperdoll.png/Smooth", robe.getMainPaperdoll(&newStyle));
    EXPECT_EQ(A + "GoblinArmour6/GoblinArmour6_Paperdoll.png/Smooth", robe.getMainPaperdoll(&newStyle, true));
    EXPECT_FALSE(newStyle);
    cWeapon staff = withSprites(M + "New_Staff1/Walk-Ice.png", O + "Mace1/Mastersheet-Red.png");
    EXPECT_EQ(M + "New_Staff1/Paperdoll-Ice.png/Smooth", staff.getMainPaperdoll(&newStyle));
    EXPECT_TRUE(newStyle);
    newStyle = false;
    EXPECT_EQ(O + "Mace1/Paperdoll-Red.png/Smooth", staff.getOffHandPaperdoll(&newStyle));
    EXPECT_FALSE(newStyle);
    EXPECT_EQ(M + "Longsword1/Paperdoll.png/Smooth", withSprites(M + "Longsword1/Mastersheet.png").getMainPaperdoll());
    EXPECT_EQ("", withSprites("None").getMainPaperdoll());
    EXPECT_EQ("", withSprites("Graphics/Sprites/Modular/Other/Male/X/Walk.png").getMainPaperdoll());

    EXPECT_TRUE(staff.ensureSpriteStyles());
    EXPECT_TRUE(staff.isSprite1NewStyle());
    EXPECT_FALSE(staff.isSprite2NewStyle());
    staff.setSprite2(O + "New_Shield1/Walk.png");
    staff.ensureSpriteStyles();
    EXPECT_FALSE(staff.isSprite2NewStyle());   // worked out once
}

}  // namespace
