// The equipment side of the full restore: uses of carried weapons and items,
// the bardic instrument test, counted uses of an entry and the held item.
#include <gtest/gtest.h>

#include <string>

#include "rules/class_ability_uses.h"
#include "rules/creature.h"
#include "rules/held_equipment_item.h"
#include "rules/item_table.h"
#include "rules/creature_rules.h"
#include "rules/rules_data.h"
#include "rules/spell_list.h"
#include "rules/weapon_table.h"

namespace {

cEquipmentEntry entryOf(const std::string& item, const std::string& slot, int usesLeft = 0)
{
    cEquipmentEntry e;
    e.itemName = item;
    e.slotName = slot;
    e.usesLeft = usesLeft;
    return e;
}

cItem itemOf(const std::string& name, const std::string& kind, const std::string& charges,
             const char* effectKind = nullptr, int amount = 0)
{
    cItem item;
    item.setName(name);
    item.setKind(kind);
    item.setCodeOrCharges(charges);
    if (effectKind) item.getEffects().push_back(cItemEffect(effectKind, "Cure Light Wounds", "", amount));
    return item;
}

}  // namespace

TEST(EquipmentUsesTest, FullRestoreResetsItemAndWeaponUses)
{
    cItemTable items;
    items.getRecords() = {
        itemOf("Amulet of Healing", "Amulet", "0", "Restore upon per-day use", 3),
        itemOf("Charged Amulet", "Amulet", "5", "Cast spell upon per-day use", 3),
        itemOf("Plain Ring", "Ring", "4"),
        itemOf("Staff Charm", "Charm", "0", "Cast spell upon per-battle use", 0),
        itemOf("Flame Blade", "Charm", "0", "Cast spell upon per-battle use", 9),
    };
    cWeaponTable weapons;
    cWeapon blade;
    blade.setName("Flame Blade");
    blade.setCategory("One-handed weapon");
    blade.getEffects().push_back(cItemEffect("Cast spell upon per-battle use", "Fireball", "", 2));
    blade.getEffects().push_back(cItemEffect("Restore upon per-day use", "Hit points", "", 4));
    weapons.getRecords() = {blade};

    struct Case { const char* item; int before; int after; };
    const Case cases[] = {
        {"Amulet of Healing", 0, 3},   // per-day effect of 3, no charges
        {"Charged Amulet", 1, 5},      // its own charges win
        {"Plain Ring", 1, 1},          // no per-use effect: kept
        {"Staff Charm", 2, 2},         // largest effect number 0: kept
        {"Flame Blade", 0, 4},         // a weapon first, even when an item bears the name
        {"Unknown", 6, 6},
    };
    cCreature c;
    c.maxHitPoints().base = c.maxHitPoints().current = 8;
    for (const Case& k : cases) c.equipment().entries.push_back(entryOf(k.item, "Backpack", k.before));
    cEquipmentEntry bag = entryOf("Bag", "Backpack");
    bag.contents.push_back(entryOf("Amulet of Healing", "Bag", 0));
    c.equipment().entries.push_back(bag);

    applyClassAbilityUses(c, nullptr, true, &weapons, &items);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].after, c.equipment().entries[i].usesLeft) << cases[i].item;
    EXPECT_EQ(0, c.equipment().entries.back().contents[0].usesLeft);  // contents are not visited

    // Without the item table only the weapons are reset.
    for (cEquipmentEntry& e : c.equipment().entries) e.usesLeft = 0;
    applyClassAbilityUses(c, nullptr, true, &weapons, nullptr);
    EXPECT_EQ(0, c.equipment().entries[0].usesLeft);
    EXPECT_EQ(4, c.equipment().entries[4].usesLeft);
}

TEST(EquipmentUsesTest, BardicInstrumentOnlyInTheArmsSlot)
{
    cItemTable items;
    cItem lute = itemOf("Lute of Ages", "Lute", "");
    lute.setSlot("Arms item (Bardic)");
    cItem bracers = itemOf("Lute Bracers", "Lute", "");
    bracers.setSlot("Arms item (Bracers)");
    items.getRecords() = {lute, bracers};

    struct Case { const char* item; const char* slot; const char* instrument; bool has; };
    const Case cases[] = {
        {"Lute of Ages", "Arms", "Lute", true},
        {"Lute of Ages", "Arms", "Harp", false},
        {"Lute of Ages", "Backpack", "Lute", false},
        {"Lute of Ages", "Right hand", "Lute", false},
        {"Lute Bracers", "Arms", "Lute", false},
        {"Missing", "Arms", "Lute", false},
    };
    for (const Case& k : cases) {
        cEquipmentList equipment;
        equipment.entries.push_back(entryOf(k.item, k.slot));
        EXPECT_EQ(k.has, hasBardicInstrument(equipment, &items, k.instrument)) << k.item << " " << k.slot;
        EXPECT_FALSE(hasBardicInstrument(equipment, nullptr, k.instrument));
    }
}

TEST(EquipmentUsesTest, EntryHasLimitedUsesLooksAtWeaponsFirst)
{
    const cRulesData rules;
    cItemTable items;
    items.getRecords() = {itemOf("Arrows", "Arrow", "0"), itemOf("Wand of Fire", "Arrow", "0"),
                          itemOf("Ring", "Ring", "0")};
    cWeaponTable weapons;
    cWeapon wand;
    wand.setName("Wand of Fire");
    wand.setType("Wand");
    wand.setStoredSpell("None");
    weapons.getRecords() = {wand};

    EXPECT_TRUE(hasLimitedUses(entryOf("Arrows", "Ammunition"), rules, &weapons, &items));
    EXPECT_FALSE(hasLimitedUses(entryOf("Ring", "Left finger"), rules, &weapons, &items));
    // The empty wand is found first; the stacking item of that name is not looked at.
    EXPECT_FALSE(hasLimitedUses(entryOf("Wand of Fire", "Backpack"), rules, &weapons, &items));
    EXPECT_TRUE(hasLimitedUses(entryOf("Wand of Fire", "Backpack"), rules, nullptr, &items));
    EXPECT_FALSE(hasLimitedUses(entryOf("Nothing", "Backpack"), rules, &weapons, &items));
}

TEST(EquipmentUsesTest, HeldItemStartsEmpty)
{
    const cDraggedItem held;
    EXPECT_EQ("", held.entry.itemName);
    EXPECT_EQ("", held.entry.slotName);
    EXPECT_EQ(0, held.entry.usesLeft);
    EXPECT_TRUE(held.entry.contents.empty());
    EXPECT_EQ(0, held.entry.dropOnDeath + held.entry.position + held.entry.reloadPending);
    EXPECT_EQ("", held.pictureName);
    EXPECT_EQ("", held.sourceName);
    EXPECT_EQ(0, held.sourcePosition);
    EXPECT_EQ(nullptr, held.sprite.getTexture());
}

TEST(EquipmentUsesTest, FullRestoreDerivesTheMeleeCasterFromTheSpellList)
{
    cSpellList spells;
    cSpell touch;
    touch.setName("Chill Touch");
    touch.setRange("Touch");
    touch.setAiType("Single target damage");
    spells.getSpells() = {touch};
    spells.rebuildIndexes();

    for (bool keep : {false, true}) {
        cCreature ghoul;
        ghoul.maxHitPoints().base = 5;
        ghoul.specialAbilities().abilities.push_back(cSpecialAbility{"Spell Like Ability", "Chill Touch", {2, 0, 1, 2}});
        applyClassAbilityUses(ghoul, nullptr, keep, nullptr, nullptr, &spells);
        EXPECT_EQ(keep ? 0 : 1, getPropertyInt(ghoul, "Melee caster")) << keep;
        EXPECT_EQ(2, ghoul.specialAbilities().find("Spell Like Ability")->getDataByte(1));
    }
}
