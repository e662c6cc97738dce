// Materials and masterwork quality, the armour bonus in play, and the prices
// of enhancements and wand charges.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rules/creature.h"
#include "rules/spell_list.h"
#include "rules/weapon.h"

namespace {

cWeapon record(const std::string& type, const std::string& category, const std::string& group, int price,
               float weight)
{
    cWeapon w;
    w.setName(type);
    w.setType(type);
    w.setCategory(category);
    w.setGroup(group);
    w.setMaterial("Standard");
    w.setPrice(price);
    w.setWeight(weight);
    return w;
}

int effectAmount(const cWeapon& w, const std::string& kind, const std::string& data)
{
    for (const cItemEffect& e : w.getEffects())
        if (e.getKind() == kind && e.getData() == data)
            return e.getAmount();
    return -1;
}

TEST(WeaponMaterials, MaterialsChangeTheRecordOnce)
{
    cWeapon plate = record("Full plate", "Armour", "Heavy armour", 1500, 50);
    plate.makeAdamantine();
    plate.makeAdamantine();
    EXPECT_EQ("Adamantine", plate.getMaterial());
    EXPECT_EQ(51500, plate.getPrice());
    EXPECT_FLOAT_EQ(55.0f, plate.getWeight());
    ASSERT_EQ(1u, plate.getEffects().size());
    EXPECT_EQ(5, effectAmount(plate, "Give damage reduction", "Adamantine"));

    cWeapon robe = record("Robe", "Armour", "Clothing", 1, 10);
    robe.makeAdamantine();
    EXPECT_EQ(1, robe.getPrice());
    EXPECT_FLOAT_EQ(11.0f, robe.getWeight());
    EXPECT_TRUE(robe.getEffects().empty());

    cWeapon sword = record("Longsword", "One-handed weapon", "One-handed swords", 15, 4);
    sword.makeMithral();
    EXPECT_EQ("Standard", sword.getMaterial());
    EXPECT_EQ(15, sword.getPrice());
    cWeapon chain = record("Chainmail", "Armour", "Medium armour", 150, 20);
    chain.setDamageDiceOrMaxDex(2);
    chain.makeMithral();
    EXPECT_FLOAT_EQ(16.0f, chain.getWeight());
    EXPECT_EQ(4, chain.getDamageDiceOrMaxDex());
    EXPECT_EQ(10150, chain.getPrice());

    cWeapon dagger = record("Dagger", "Light weapon", "Light swords", 2, 1);
    dagger.makeCrystal();
    EXPECT_FLOAT_EQ(1.0f, dagger.getWeight());
    EXPECT_EQ(20002, dagger.getPrice());
    EXPECT_EQ(1, effectAmount(dagger, "Weapon attribute", "Bonus to attack rolls"));

    cWeapon greatsword = record("Greatsword", "Two-handed weapon", "Two-handed swords", 50, 8);
    greatsword.makeEternium();
    EXPECT_EQ(15050, greatsword.getPrice());
    EXPECT_EQ(2, effectAmount(greatsword, "Weapon attribute", "Bonus to damage rolls"));
    cWeapon shield = record("Heavy shield", "Shield", "Heavy shields", 20, 15);
    shield.makeEternium();
    EXPECT_EQ(7520, shield.getPrice());
    EXPECT_EQ(1, effectAmount(shield, "Weapon attribute", "Bonus to damage rolls"));
    cWeapon leather = record("Leather", "Armour", "Light armour", 10, 15);
    leather.setDieSizeOrArmourBonus(2);
    leather.makeEternium();
    EXPECT_EQ(10010, leather.getPrice());
    EXPECT_EQ(3, leather.getDieSizeOrArmourBonus());
    EXPECT_TRUE(leather.getEffects().empty());

    cWeapon silver = record("Longsword", "One-handed weapon", "One-handed swords", 15, 4);
    silver.makeSilver();
    silver.makeSilver();
    EXPECT_EQ(1015, silver.getPrice());
    EXPECT_EQ(1, effectAmount(silver, "Weapon attribute", "Penalty to damage rolls"));
    EXPECT_EQ(1u, silver.getEffects().size());
    cWeapon coldIron = record("Longsword", "One-handed weapon", "One-handed swords", 15, 4);
    coldIron.makeColdIron();
    EXPECT_EQ(5015, coldIron.getPrice());
    EXPECT_TRUE(coldIron.getEffects().empty());
}

TEST(WeaponMaterials, Surcharges)
{
    const struct { const char* material; const char* type; const char* category; const char* group; int surcharge; } cases[] = {
        {"Adamantine", "Longsword", "One-handed weapon", "One-handed swords", 10000},
        {"Adamantine", "Heavy shield", "Shield", "Heavy shields", 10000},
        {"Adamantine", "Brigandine", "Armour", "Light armour", 10000},
        {"Adamantine", "Scale mail", "Armour", "Medium armour", 20000},
        {"Adamantine", "Cuirass", "Armour", "Medium armour", 30000},
        {"Adamantine", "Half-plate", "Armour", "Heavy armour", 40000},
        {"Adamantine", "Hide", "Armour", "Medium armour", 0},
        {"Mithral", "Leather", "Armour", "Light armour", 5000},
        {"Mithral", "Full plate", "Armour", "Heavy armour", 15000},
        {"Mithral", "Light shield", "Shield", "Light shields", 0},
        {"Cold Iron", "Robe", "Armour", "Clothing", 5000},
        {"Silver", "Dagger", "Light weapon", "Light swords", 1000},
        {"Crystal", "Dagger", "Light weapon", "Light swords", 20000},
        {"Eternium", "Dagger", "Light weapon", "Light swords", 7500},
        {"Eternium", "Maul", "Two-handed weapon", "Hammers", 15000},
        {"Eternium", "Hide", "Armour", "Medium armour", 20000},
        {"Eternium", "Full plate", "Armour", "Heavy armour", 30000},
        {"Eternium", "Robe", "Armour", "Clothing", 0},
        {"Standard", "Maul", "Two-handed weapon", "Hammers", 0},
        {"Base materials", "Maul", "Two-handed weapon", "Hammers", 0},
    };
    for (const auto& c : cases)
    {
        cWeapon w = record(c.type, c.category, c.group, 0, 1);
        w.setMaterial(c.material);
        EXPECT_EQ(c.surcharge, w.materialSurcharge()) << c.material << " " << c.type;
    }
}

TEST(WeaponMaterials, MasterworkAndEnhancementPrices)
{
    const struct { const char* category; int price, penalty; int newPrice, newPenalty; } cases[] = {
        {"One-handed weapon", 500, -3, 800, -3}, {"Ranged weapon", 1001, 0, 1501, 0},
        {"One-handed weapon", 600, 0, 900, 0},   {"Armour", 150, -1, 450, 0},
        {"Armour", 150, 0, 450, 0},              {"Shield", 20, 3, 320, -2},
        {"Armour", 1500, -3, 2250, -2},
    };
    for (const auto& c : cases)
    {
        cWeapon w = record("Thing", c.category, "None", c.price, 1);
        w.setCritMinOrCheckPenalty(c.penalty);
        w.makeMasterwork();
        w.makeMasterwork();
        EXPECT_TRUE(w.isMasterwork());
        EXPECT_EQ(c.newPrice, w.getPrice()) << c.category << " " << c.price;
        EXPECT_EQ(c.newPenalty, w.getCritMinOrCheckPenalty()) << c.category << " " << c.penalty;
        EXPECT_EQ(1u, w.getEffects().size());
    }

    const struct { const char* material; int from, to, delta; } deltas[] = {
        {"Cold Iron", 0, 1, 4000}, {"Mithral", 2, 3, 10750}, {"Standard", 10, 11, -200000},
        {"Cold Iron", 10, 11, -198000}, {"Eternium", 3, 1, -16000 - 5000}, {"Crystal", -1, 1, 2000 + 6000},
        {"Adamantine", 0, 0, 0},
    };
    for (const auto& d : deltas)
    {
        cWeapon w;
        w.setMaterial(d.material);
        EXPECT_EQ(d.delta, w.enhancementPriceDelta(d.from, d.to)) << d.material << " " << d.from << "->" << d.to;
    }
}

TEST(WeaponMaterials, WandChargesAndArmourBonus)
{
    cSpellList spells;
    cSpell fireball;
    fireball.setName("Fireball");
    fireball.setLevel(3);
    cSpell wish;
    wish.setName("Wish");
    wish.setLevel(9);
    wish.setGoldCost(100);
    wish.setXpCost(10);
    spells.getSpells() = {fireball, wish};
    spells.rebuildIndexes();

    cWeapon wand;
    wand.setType("Wand");
    wand.setStoredSpell("Fireball");
    wand.setCharges(50);
    EXPECT_EQ(11250, wand.getFullChargesValue(spells));
    EXPECT_EQ(11250, wand.getChargesValue(spells, 50));
    EXPECT_EQ(5625, wand.getChargesValue(spells, 25));
    EXPECT_EQ(225, wand.getChargesValue(spells, 1));
    EXPECT_EQ(0, wand.getChargesValue(spells, 0));
    wand.setStoredSpell("Wish");
    wand.setCharges(2);
    EXPECT_EQ(15 * 2 * 9 * 17 + 2 * (100 + 50), wand.getFullChargesValue(spells));
    wand.setStoredSpell("Nothing");
    EXPECT_EQ(0, wand.getFullChargesValue(spells));
    wand.setStoredSpell("");
    EXPECT_EQ(0, wand.getFullChargesValue(spells));
    // Without charges there is nothing to share out, and no division by zero.
    wand.setStoredSpell("Fireball");
    wand.setCharges(0);
    EXPECT_EQ(0, wand.getFullChargesValue(spells));
    EXPECT_EQ(0, wand.getChargesValue(spells, 5));

    cWeapon plate;
    plate.setCategory("Armour");
    plate.setDieSizeOrArmourBonus(8);
    cCreature wearer;
    cWielder inPlay{&wearer, true, false};
    EXPECT_EQ(8, plate.getDieSizeOrArmourBonus(&inPlay));
    creatureFlagSetterTable().at("Disrupted Armour")(wearer, 1);
    EXPECT_EQ(0, plate.getDieSizeOrArmourBonus(&inPlay));
    EXPECT_EQ(8, plate.getDieSizeOrArmourBonus());
    inPlay.combatOn = false;
    EXPECT_EQ(8, plate.getDieSizeOrArmourBonus(&inPlay));
}

}  // namespace
