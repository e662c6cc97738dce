// What a creature wears and holds: armour, shield, hand and wand tests on a
// table of cases, the ammunition that suits a ranged weapon and the ranged
// preference.
#include <gtest/gtest.h>

#include <string>

#include "rules/creature.h"
#include "rules/item_table.h"
#include "rules/weapon_table.h"
#include "support/fake_game_services.h"

namespace {

cWeapon weaponOf(const std::string& name, const std::string& category, const std::string& group,
                 const std::string& type, int price = 0)
{
    cWeapon w;
    w.setName(name);
    w.setCategory(category);
    w.setGroup(group);
    w.setType(type);
    w.setPrice(price);
    return w;
}

cItem itemOf(const std::string& name, const std::string& kind)
{
    cItem item;
    item.setName(name);
    item.setKind(kind);
    return item;
}

// A game whose current module has these item and weapon lists.
class ModuleGame : public testsupport::FakeGameServices
{
public:
    ModuleGame()
    {
        weapons.getRecords() = {
            weaponOf("Robe of Stars", "Armour", "Heavy armour", "Robe"),
            weaponOf("Court Clothes", "Armour", "Clothing", "Shirt"),
            weaponOf("Padded Vest", "Armour", "None", "Chainmail"),
            weaponOf("Leather Jerkin", "Armour", "Light armour", "Leather"),
            weaponOf("Chain Shirt", "Armour", "Light armour", "Chain shirt"),
            weaponOf("Hide Coat", "Armour", "Medium armour", "Hide"),
            weaponOf("Breastplate", "Armour", "Medium armour", "Breastplate"),
            weaponOf("Full plate", "Armour", "Heavy armour", "Full plate"),
            weaponOf("Mystic Plate", "Armour", "Heavy armour", "Full plate"),  // also an item: never armour
            weaponOf("Tower shield", "Shield", "Tower shields", "Tower shield"),
            weaponOf("Heavy shield", "Shield", "Heavy shields", "Heavy shield"),
            weaponOf("Light shield", "Shield", "Light shields", "Light shield"),
            weaponOf("Dagger", "Light weapon", "Simple weapons", "Dagger", 2),
            weaponOf("Longsword", "One-handed weapon", "Martial weapons", "Longsword", 15),
            weaponOf("Greatsword", "Two-handed weapon", "Martial weapons", "Greatsword", 50),
            weaponOf("Spiked gauntlets", "Light weapon", "Simple weapons", "Spiked gauntlets", 5),
            weaponOf("Longbow", "Ranged weapon", "Bows", "Longbow", 75),
            weaponOf("Shortbow", "Ranged weapon", "Bows", "Shortbow", 15),
            weaponOf("Hand crossbow", "Ranged weapon", "Crossbows", "Hand crossbow", 100),
            weaponOf("Sling", "Ranged weapon", "Slings", "Sling", 0),
            weaponOf("Odd sling", "Ranged weapon", "Bows", "Sling", 0),
            weaponOf("Wand of Fire", "Light weapon", "Wands", "Wand", 0),
            weaponOf("Empty Wand", "Light weapon", "Wands", "Wand", 0),
        };
        weapons.getRecords()[21].setStoredSpell("Fireball");
        weapons.getRecords()[22].setStoredSpell("None");
        weapons.getRecords()[13].setStoredSpell("Shocking Grasp");
        weapons.rebuildIndex();
        items.getRecords() = {itemOf("Mystic Plate", "Wearable item"), itemOf("Arrow", "Arrow"),
                              itemOf("Bolt", "Crossbow bolt"),       itemOf("Bullet", "Sling bullet"),
                              itemOf("Slaying Arrow (Undead)", "Arrow")};
        items.rebuildIndex();
        moduleTables.items = &items;
        moduleTables.weapons = &weapons;
    }

    cWeaponTable weapons;
    cItemTable items;
};

cEquipmentList wearing(const std::string& torso)
{
    cEquipmentEntry entry;
    entry.itemName = torso;
    entry.slotName = "Torso";
    cEquipmentList list;
    list.entries.push_back(entry);
    return list;
}

} // namespace

TEST(EquipmentArmourTest, ArmourTestsOnATableOfTorsos)
{
    ModuleGame game;
    // none, light-or-less, medium-or-less, armour, medium-or-heavy, medium, heavy, metal
    struct Case { const char* torso; bool answers[8]; };
    const Case cases[] = {
        {"", {true, true, true, false, false, false, false, false}},
        {"None", {true, true, true, false, false, false, false, false}},
        {"Unknown Rags", {true, true, true, false, false, false, false, false}},
        {"Mystic Plate", {true, true, true, false, false, false, false, false}},
        {"Padded Vest", {true, true, true, false, false, false, false, false}},
        {"Robe of Stars", {true, true, true, true, true, false, true, false}},
        {"Court Clothes", {false, false, false, false, false, false, false, true}},
        {"Leather Jerkin", {false, true, true, true, false, false, false, false}},
        {"Chain Shirt", {false, true, true, true, false, false, false, true}},
        {"Hide Coat", {false, false, true, true, true, true, false, false}},
        {"Breastplate", {false, false, true, true, true, true, false, true}},
        {"Full plate", {false, false, false, true, true, false, true, true}},
    };
    for (const Case& c : cases) {
        const cEquipmentList list = wearing(c.torso);
        const bool got[8] = {list.wearsNoArmour(&game),          list.wearsAtMostLightArmour(&game),
                             list.wearsAtMostMediumArmour(&game), list.wearsArmour(&game),
                             list.wearsMediumOrHeavyArmour(&game), list.wearsMediumArmour(&game),
                             list.wearsHeavyArmour(&game),        list.wearsMetalArmour(&game)};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(c.answers[i], got[i]) << c.torso << " test " << i;
    }
    // Without a module nothing is armour; without a torso entry neither.
    EXPECT_TRUE(wearing("Full plate").wearsNoArmour(nullptr));
    EXPECT_FALSE(wearing("Full plate").wearsArmour(nullptr));
    EXPECT_TRUE(cEquipmentList().wearsNoArmour(&game));
    EXPECT_EQ("Full plate", wearing("Full plate").torsoArmour(&game.weapons)->getName());
}

TEST(EquipmentArmourTest, ShieldAndHandTests)
{
    ModuleGame game;
    cWeaponTable* weapons = &game.weapons;
    // shield, heavy shield, left holds weapon
    struct LeftCase { const char* item; bool shield; bool heavy; bool weapon; };
    const LeftCase left[] = {
        {"Tower shield", true, true, false}, {"Heavy shield", true, true, false},
        {"Light shield", true, false, false}, {"Dagger", false, false, true},
        {"Greatsword", false, false, true},   {"Mystic Plate", false, false, false},
        {"", false, false, false},            {"Nothing", false, false, false},
    };
    for (const LeftCase& c : left) {
        cEquipmentList list;
        list.setLeftHand(c.item, 0);
        list.setLeftHand("Tower shield", 1);  // a second pair is never consulted
        cWeapon* shield = &game.weapons.getWeapon(0);
        EXPECT_EQ(c.shield, list.leftHandShield(&game, &shield)) << c.item;
        EXPECT_EQ(c.shield ? weapons->findByName(c.item) : nullptr, shield) << c.item;
        EXPECT_EQ(c.heavy, list.leftHandHeavyShield(&game)) << c.item;
        EXPECT_EQ(c.weapon, list.leftHandHoldsWeapon(weapons)) << c.item;
        EXPECT_FALSE(list.leftHandShield(nullptr)) << c.item;
    }

    // not light, two-handed, spiked gauntlets, stored spell
    struct RightCase { const char* item; bool notLight; bool twoHanded; bool gauntlets; const char* spell; };
    const RightCase right[] = {
        {"Dagger", false, false, false, ""},
        {"Longsword", true, false, false, "Shocking Grasp"},
        {"Greatsword", true, true, false, ""},
        {"Spiked Gauntlets", false, false, true, ""},  // stored in the weapon list's spelling
        {"Empty Wand", false, false, false, ""},
        {"Wand of Fire", false, false, false, "Fireball"},
        {"", false, false, false, ""},
        {"Nothing", false, false, false, ""},
    };
    for (const RightCase& c : right) {
        cEquipmentList list;
        list.setRightHand(c.item, 0);
        list.setRightHand("Greatsword", 1);
        EXPECT_EQ(c.notLight, list.rightHandNotLight(weapons)) << c.item;
        EXPECT_EQ(c.twoHanded, list.rightHandTwoHanded(weapons)) << c.item;
        EXPECT_EQ(c.gauntlets, list.rightHandSpikedGauntlets(weapons)) << c.item;
        EXPECT_EQ(c.spell, list.rightHandStoredSpell(weapons)) << c.item;
        EXPECT_FALSE(list.rightHandTwoHanded(nullptr)) << c.item;
    }
    cEquipmentList list;
    list.setRightHand("Greatsword", 1);
    EXPECT_EQ("Greatsword", list.rightHandWeapon(weapons, 2)->getName());
    EXPECT_EQ(nullptr, list.rightHandWeapon(weapons, 1));
}

TEST(EquipmentArmourTest, ChargedWandNeedsASpellAndUses)
{
    ModuleGame game;
    struct Case { const char* item; int uses; bool charged; const char* spell; };
    const Case cases[] = {
        {"Wand of Fire", 3, true, "Fireball"},
        {"Wand of Fire", -1, true, "Fireball"},
        {"Wand of Fire", 0, false, ""},
        {"Empty Wand", 3, false, ""},
        {"Longsword", 3, false, ""},  // a stored spell, but no wand
        {"Nothing", 3, false, ""},
    };
    for (const Case& c : cases) {
        cCreature creature;
        creature.equipment().setItem("Right hand", 0, c.item, c.uses);
        std::string spell = "stale";
        EXPECT_EQ(c.charged, creature.rightHandChargedWand(&game, &spell)) << c.item << " " << c.uses;
        EXPECT_EQ(c.spell, spell) << c.item;
        EXPECT_FALSE(creature.rightHandChargedWand(nullptr)) << c.item;
    }
}

TEST(EquipmentArmourTest, AmmunitionFitsItsWeapon)
{
    ModuleGame game;
    struct Case { const char* weapon; const char* ammunition; bool fits; };
    const Case cases[] = {
        {"Longbow", "Arrow", true},
        {"Longbow", "Bolt", false},
        {"Hand crossbow", "Bolt", true},
        {"Hand crossbow", "Arrow", false},
        {"Sling", "Bullet", true},
        {"Odd sling", "Bullet", false},  // a sling of group "Bows" takes arrows
        {"Odd sling", "Arrow", true},
        {"Longbow", "", false},
        {"Longbow", "Unknown Arrow", false},
        {"", "Arrow", false},
        {"Dagger", "Arrow", false},
    };
    for (const Case& c : cases) {
        cEquipmentList list;
        list.setRangedWeapon(c.weapon);
        list.setAmmunition(c.ammunition, 20);
        EXPECT_EQ(c.fits, list.ammunitionFits(&game.weapons, &game.items)) << c.weapon << " " << c.ammunition;
        EXPECT_FALSE(list.ammunitionFits(&game.weapons, nullptr)) << c.weapon;
    }
    cEquipmentList list;
    list.setAmmunition("Bolt", 3);
    EXPECT_EQ("Crossbow bolt", list.ammunitionItem(&game.items)->getKind());
    EXPECT_TRUE(list.ammunitionFits(&game.weapons, &game.items, game.weapons.findByName("Hand crossbow")));
    EXPECT_FALSE(list.ammunitionFits(&game.weapons, &game.items, game.weapons.findByName("Longbow")));
}

TEST(EquipmentArmourTest, RangedPreference)
{
    ModuleGame game;
    struct Case
    {
        const char* melee;
        const char* ranged;
        const char* ammunition;
        int strength;
        int dexterity;
        bool finesse;
        bool prefers;
    };
    const Case cases[] = {
        {"", "", "Slaying Arrow (Undead)", 10, 10, true, true},  // special arrows, even without a bow
        {"", "", "Sleep Arrow", 10, 10, false, true},
        {"Longsword", "Longbow", "Arrow", 18, 8, true, true},  // the bow is dearer
        {"Greatsword", "Longbow", "Arrow", 8, 18, false, true},  // dearer melee, but far more Dexterity
        {"Longsword", "Shortbow", "Arrow", 12, 14, false, true},  // equal prices
        {"Longsword", "Shortbow", "Arrow", 12, 13, false, false},
        {"Longsword", "Shortbow", "Arrow", 12, 14, true, false},
        {"", "", "Arrow", 8, 18, false, false},  // no ranged weapon
        {"Longsword", "", "", 8, 18, false, false},
    };
    for (const Case& c : cases) {
        cCreature creature;
        creature.equipment().setRightHand(c.melee, 0);
        creature.equipment().setRangedWeapon(c.ranged);
        creature.equipment().setAmmunition(c.ammunition, 10);
        creature.strength().current = static_cast<std::int8_t>(c.strength);
        creature.dexterity().current = static_cast<std::int8_t>(c.dexterity);
        if (c.finesse) creature.addFeat("[All] Weapon Finesse", false);
        EXPECT_EQ(c.prefers, creature.prefersRangedAttack(&game.weapons))
            << c.melee << "/" << c.ranged << "/" << c.ammunition << " " << c.strength << "-" << c.dexterity;
    }
}
