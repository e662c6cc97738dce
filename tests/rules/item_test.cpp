// Item records, the item table and its list file, and the rules database's
// counted-uses and combat-only spell questions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "base/binary_file.h"
#include "rules/item.h"
#include "rules/item_table.h"
#include "rules/rules_data.h"
#include "rules/spell.h"
#include "rules/spell_list.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"
#include "support/temp_folder.h"

namespace {

cItem makeItem(const std::string& name, const std::string& kind = "Potion", const std::string& charges = "")
{
    cItem item;
    item.setName(name);
    item.setKind(kind);
    item.setCodeOrCharges(charges);
    return item;
}

class ItemFileTest : public TempFolderTest
{
protected:
    void writeRaw(const std::string& file, const std::function<void(FILE*)>& fill) const
    {
        FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        fill(f);
        std::fclose(f);
    }
};

// ---- The record ----

TEST(ItemRecord, DefaultsChargesAndCopies)
{
    cItem item;
    EXPECT_EQ("", item.getName());
    EXPECT_EQ(0, item.getPrice());
    EXPECT_EQ(0, item.getEffectCount());
    EXPECT_FALSE(item.isQuestItem());
    EXPECT_FALSE(item.isContainer());

    const struct { const char* text; int charges; } cases[] = {
        {"", 0}, {"ABC", 0}, {"3", 3}, {"  12", 12}, {"7 uses", 7}, {"-2", -2},
    };
    for (const auto& c : cases)
    {
        item.setCodeOrCharges(c.text);
        EXPECT_EQ(c.charges, item.getCharges()) << c.text;
    }

    cItem ring = makeItem("Ring", "Ring");
    ring.getEffects().push_back(cItemEffect("Give bonus", "Armour Class", "Deflection", 2));
    ring.setQuestItem(true);
    cItem copy = ring;
    ring.getEffect(0).setAmount(5);
    ASSERT_EQ(1, copy.getEffectCount());
    EXPECT_EQ(2, copy.getEffect(0).getAmount());
    EXPECT_TRUE(copy.isQuestItem());
    copy = copy;
    EXPECT_EQ("Ring", copy.getName());
    EXPECT_TRUE(makeItem("Box", "Container").isContainer());
}

TEST(ItemRecord, StackableKindsAndInstrument)
{
    for (const char* kind : {"Arrow", "Consumable item", "Crossbow bolt", "Gold", "Magic scroll", "Potion",
                             "Precious stone", "Sling bullet", "Ingot"})
        EXPECT_TRUE(makeItem("x", kind).isStackable()) << kind;
    for (const char* kind : {"Container", "Note coded", "Ring", "", "potion"})
        EXPECT_FALSE(makeItem("x", kind).isStackable()) << kind;
    EXPECT_EQ("Lute", makeItem("Lute of Ages", "Lute").getInstrument());
}

TEST(ItemRecord, SlotKindsWorkInTheirSlots)
{
    const struct { const char* kind; const char* slot; bool works; } cases[] = {
        {"Backpack-only item", "Head", true},        {"Backpack-only item", "Backpack", true},
        {"Backpack-only item", "Bag", true},         {"Neck item (Amulets)", "Neck", true},
        {"Neck item (Amulets)", "Backpack", false},  {"Ammunition item", "Ammunition", true},
        {"Arms item (Bardic)", "Arms", true},        {"Arms item (Bracers)", "Arms", true},
        {"Finger item (Rings)", "Left finger", true}, {"Finger item (Rings)", "Right finger", true},
        {"Finger item (Rings)", "Neck", false},      {"Weapon light", "Right hand", true},
        {"Weapon light", "Left hand 2", true},       {"Weapon light", "Right hand 3", true},
        {"Weapon two-handed", "Left hand 2", true},  {"Weapon one-handed", "Ranged weapon", false},
        {"Left-hand item (Shields)", "Left hand", true}, {"Left-hand item (Shields)", "Left hand 2", false},
        {"Left-hand item (Shields)", "Right hand", false}, {"Ranged item (Bows)", "Ranged weapon", true},
        {"Head item (Helmets)", "Backpack", false},  {"Torso item (Robes)", "Torso", true},
        {"None", "Head", false},                     {"", "Backpack", false},
        {"head item (helmets)", "Head", false},
    };
    for (const auto& c : cases)
    {
        cItem item;
        item.setSlot(c.kind);
        EXPECT_EQ(c.works, item.worksInSlot(c.slot)) << c.kind << " in " << c.slot;
        cWeapon weapon;
        weapon.setSlot(c.kind);
        EXPECT_EQ(c.works, weapon.worksInSlot(c.slot)) << c.kind << " in " << c.slot;
    }
}

TEST(ItemRecord, EffectQueries)
{
    auto withEffects = [](std::initializer_list<cItemEffect> effects) {
        cItem item = makeItem("Thing", "Object");
        item.getEffects() = effects;
        return item;
    };
    const cItem plain = withEffects({});
    EXPECT_FALSE(plain.isUsable());
    EXPECT_FALSE(plain.hasLimitedUseEffect());
    EXPECT_FALSE(plain.hasEffect("Magic arrow", "Sleep"));
    EXPECT_EQ("", castSpellOfEffects(plain.getEffects()));
    EXPECT_FALSE(hasCastSpellEffect(plain.getEffects()));

    const cItem wand = withEffects({cItemEffect("Give bonus", "Strength", "Enhancement", 2),
                                    cItemEffect("Cast spell upon per-day use", "Haste", "", 3),
                                    cItemEffect("Cast spell upon use", "Fireball", "", 1)});
    EXPECT_TRUE(wand.isUsable());
    EXPECT_TRUE(wand.hasLimitedUseEffect());
    EXPECT_TRUE(wand.hasLimitedUsesAndIsNotStackable());
    EXPECT_EQ("Haste", castSpellOfEffects(wand.getEffects()));
    EXPECT_TRUE(wand.hasEffect("Give bonus", "Strength"));
    EXPECT_FALSE(wand.hasEffect("Give bonus", "Dexterity"));

    cItem potion = withEffects({cItemEffect("Restore upon per-battle use", "Hit points", "", 1)});
    potion.setKind("Potion");
    EXPECT_TRUE(potion.hasLimitedUseEffect());
    EXPECT_FALSE(potion.hasLimitedUsesAndIsNotStackable());
    EXPECT_TRUE(withEffects({cItemEffect("Restore noncurable ability reduction upon use", "", "", 0)}).isUsable());
    EXPECT_FALSE(withEffects({cItemEffect("Give ability increase", "Strength", "", 2)}).isUsable());

    // Magic ammunition.
    const struct { const char* data; bool sleep, slaying; const char* target; } arrows[] = {
        {"Sleep", true, false, "-"},
        {"Slaying - undead", false, true, "Undead"},
        {"Slaying - magical beast", false, true, "Magical Beast"},
        {"Slaying - all", false, true, "All"},
        {"Slaying - ", false, false, "-"},
        {"Energy - fire", false, false, "-"},
    };
    for (const auto& a : arrows)
    {
        const cItem arrow = withEffects({cItemEffect("Magic arrow", a.data, "Generic", 0)});
        std::string target = "-";
        EXPECT_EQ(a.sleep, arrow.isSleepArrow()) << a.data;
        EXPECT_EQ(a.slaying, arrow.isSlayingArrow(&target)) << a.data;
        EXPECT_EQ(a.target, target) << a.data;
    }
    EXPECT_FALSE(withEffects({cItemEffect("Give bonus", "Slaying - undead", "", 0)}).isSlayingArrow());
}

TEST(ItemRecord, EqualityAndShownNames)
{
    cItem ring = makeItem("Ring", "Wearable item", "2");
    ring.getEffects() = {cItemEffect("Give bonus", "Armour Class", "Deflection", 2)};
    cItem copy = ring;
    EXPECT_TRUE(ring.equals(copy));
    copy.getEffect(0).setAmount(3);
    EXPECT_FALSE(ring.equals(copy));
    copy = ring;
    copy.setScriptOnUse("None");
    EXPECT_FALSE(ring.equals(copy));   // item texts compare exactly
    copy = ring;
    copy.setWeight(std::nanf(""));
    EXPECT_FALSE(copy.equals(copy));

    cItemTable table;
    EXPECT_FALSE(table.containsEqualItem(ring));
    table.getRecords() = {makeItem("Other"), ring};
    EXPECT_TRUE(table.containsEqualItem(ring));
    EXPECT_FALSE(table.isNameTaken("Ring", 1));
    EXPECT_TRUE(table.isNameTaken("Ring", 0));

    for (const auto& c : std::initializer_list<std::pair<const char*, const char*>>{
             {"Longsword_0002", "Longsword"}, {"Longsword", "Longsword"}, {"_0002", ""}, {"", ""}, {"a_b_c", "a"}})
        EXPECT_EQ(c.second, textBeforeUnderscore(c.first)) << c.first;
}

TEST(ItemRecord, BasePrices)
{
    cSpellList spells;
    auto spell = [](const char* name, int level, int gold, int xp) {
        cSpell s;
        s.setName(name);
        s.setLevel(level);
        s.setGoldCost(gold);
        s.setXpCost(xp);
        return s;
    };
    spells.getSpells() = {spell("Fireball", 3, 0, 0), spell("Light", 0, 0, 0), spell("Wish", 9, 25000, 5000)};
    spells.rebuildIndexes();
    auto withEffects = [](cItem item, std::initializer_list<cItemEffect> effects) {
        item.getEffects() = effects;
        return item;
    };
    auto increase = [](int amount) { return cItemEffect("Give ability increase", "Strength", "Enhancement", amount); };
    const struct { const char* label; cItem item; int price; } cases[] = {
        {"scroll", makeItem("Fireball", "Magic scroll"), 375},
        {"scroll, level 0", makeItem("Light", "Magic scroll"), 0},
        {"scroll, costs", makeItem("Wish", "Magic scroll"), 25000 + 25 * 9 * 17 + 25000},
        {"scroll, unknown", makeItem("Nothing", "Magic scroll"), 0},
        {"potion", withEffects(makeItem("Flask"), {cItemEffect("Cast spell upon use", "Light", "", 0),
                                                   cItemEffect("Cast spell upon use", "Fireball", "", 0)}), 750},
        {"potion without spell", makeItem("Flask"), 0},
        {"wearable 4 and 2", withEffects(makeItem("Belt", "Wearable item"), {increase(4), increase(2)}), 22000},
        {"wearable 2 and 4", withEffects(makeItem("Belt", "Wearable item"), {increase(2), increase(4)}), 22000},
        {"wearable 3 and 3", withEffects(makeItem("Belt", "Wearable item"), {increase(3), increase(3)}), 22500},
        {"wearable 0 and -1", withEffects(makeItem("Belt", "Wearable item"), {increase(0), increase(-1)}), 1500},
        {"wearable without increase", makeItem("Belt", "Wearable item"), 0},
        {"other kind", withEffects(makeItem("Rock", "Object"), {increase(4)}), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.price, c.item.computeBasePrice(spells)) << c.label;
}

// ---- The table ----

TEST(ItemTable, LookupsThroughTheIndex)
{
    cItemTable table;
    EXPECT_EQ(nullptr, table.findByName("Potion"));
    EXPECT_FALSE(table.findIndex("Potion").isSet());

    table.getRecords() = {makeItem("Potion"), makeItem("Rope", "Consumable item"), makeItem("Potion", "Gold")};
    table.rebuildIndex();
    ASSERT_NE(nullptr, table.findByName("Potion"));
    EXPECT_EQ("Potion", table.findByName("Potion")->getKind());   // the first of two
    EXPECT_EQ(1, table.findIndex("Rope").getValue());
    EXPECT_EQ(nullptr, table.findByName(""));
    EXPECT_EQ(nullptr, table.findByName("Sword"));

    // Appended without a rebuild: a miss rebuilds and finds it.
    table.getRecords().push_back(makeItem("Torch", "Consumable item"));
    const cFlaggedInt torch = table.findIndex("Torch");
    EXPECT_TRUE(torch.isSet());
    EXPECT_EQ(3, torch.getValue());

    // A stale index never hands out a record past the end, nor one of
    // another name.
    table.getRecords().erase(table.getRecords().begin() + 3);
    table.getRecords().push_back(makeItem("Lamp"));
    table.getRecords().erase(table.getRecords().begin());
    table.getRecords().push_back(makeItem("Oil"));
    for (const char* name : {"Torch", "Potion", "Rope", "Lamp", "Oil"})
    {
        const cItem* found = table.findByName(name);
        if (found)
        {
            EXPECT_TRUE(found >= &table.getRecords().front() && found <= &table.getRecords().back()) << name;
            EXPECT_EQ(name, found->getName());
        }
    }
    EXPECT_EQ(nullptr, table.findByName("Torch"));
    EXPECT_NE(nullptr, table.findByName("Oil"));

    table.clear();
    EXPECT_EQ(0, table.getCount());
    EXPECT_EQ(nullptr, table.findByName("Rope"));
}

TEST(ItemTable, UniqueNames)
{
    cItemTable items;
    cWeaponTable weapons;
    weapons.getRecords().resize(2);
    weapons.getWeapon(0).setName("Dagger");
    weapons.getWeapon(1).setName("Sword_0002");
    items.getRecords() = {makeItem("Ring"), makeItem("Ring_0002"), makeItem("Potion")};

    const struct { const char* name; bool againstWeapons; const char* unique; } cases[] = {
        {"Rope, long", true, "Rope long"},        // commas go even when nothing collides
        {"Ring", true, "Ring_0003"},
        {"Ring_0002", true, "Ring_0003"},         // an earlier number starts again from Ring
        {"Ring_Gold", false, "Ring_Gold"},
        {"Potion", false, "Potion_0002"},
        {"Dagger", true, "Dagger_0002"},          // only a weapon of the store bears it
        {"Dagger", false, "Dagger"},
        {"Sword", true, "Sword"},
    };
    for (const auto& c : cases)
    {
        cItemTable table = items;
        table.getRecords().push_back(makeItem(c.name));
        table.makeNameUnique(table.getCount() - 1, c.againstWeapons ? &weapons : nullptr, true);
        EXPECT_EQ(c.unique, table.getItem(table.getCount() - 1).getName()) << c.name;
        EXPECT_EQ(table.getCount() - 1, table.findIndex(c.unique).getValue()) << c.name;
    }

    // A colliding name whose fifth character from the end is "_" loses its
    // last five characters, digits or not.
    cItemTable golden;
    golden.getRecords() = {makeItem("Ring_Gold")};
    golden.appendUnique(makeItem("Ring_Gold"), false);
    EXPECT_EQ("Ring_0002", golden.getItem(1).getName());

    // Appending keeps the given item's name; the copy is numbered.
    const cItem ring = makeItem("Ring");
    items.appendUnique(ring, false);
    EXPECT_EQ("Ring", ring.getName());
    EXPECT_EQ("Ring_0003", items.getItem(3).getName());
    EXPECT_EQ(3, items.findIndex("Ring_0003").getValue());   // found by a rebuilding miss

    EXPECT_EQ("Ring_0002", numberedName("Ring", 2));
    EXPECT_EQ("Ring_9999", numberedName("Ring", 9999));
    EXPECT_EQ("Ring_10000", numberedName("Ring", 10000));
}

TEST_F(ItemFileTest, WriteThenReadGivesEveryFieldBack)
{
    cItemTable table;
    cItem scroll = makeItem("Scroll of Fire", "Magic scroll", "3");
    scroll.setDescription("Burns.");
    scroll.setPrice(150);
    scroll.setWeight(0.5f);
    scroll.setQuestItem(true);
    scroll.setSlot("Backpack-only item");
    scroll.setIconPath("Graphics/Items/Scroll.png");
    scroll.setScriptOnUse("None");
    scroll.setScriptOnPickUp("Found scroll");
    scroll.getEffects().push_back(cItemEffect("Cast or learn spell upon use", "Fireball", "", 1));
    scroll.getEffects().push_back(cItemEffect("Give bonus", "Strength", "Enhancement", -2));
    table.getRecords() = {scroll, makeItem("Note", "Note coded", "X7Q")};
    ASSERT_TRUE(table.write(path("Items.iml")));

    cItemTable back;
    ASSERT_TRUE(back.read(path("Items.iml")));
    ASSERT_EQ(2, back.getCount());
    const cItem* s = back.findByName("Scroll of Fire");
    ASSERT_NE(nullptr, s);
    EXPECT_EQ("Burns.", s->getDescription());
    EXPECT_EQ("Magic scroll", s->getKind());
    EXPECT_EQ(3, s->getCharges());
    EXPECT_EQ(150, s->getPrice());
    EXPECT_FLOAT_EQ(0.5f, s->getWeight());
    EXPECT_TRUE(s->isQuestItem());
    EXPECT_EQ("Backpack-only item", s->getSlot());
    EXPECT_EQ("Graphics/Items/Scroll.png", s->getIconPath());
    EXPECT_EQ("None", s->getScriptOnUse());
    EXPECT_EQ("Found scroll", s->getScriptOnPickUp());
    ASSERT_EQ(2, s->getEffectCount());
    EXPECT_EQ("Fireball", s->getEffect(0).getData());
    EXPECT_EQ("Enhancement", s->getEffect(1).getBonusType());
    EXPECT_EQ(-2, s->getEffect(1).getAmount());
    EXPECT_EQ("X7Q", back.getItem(1).getCodeOrCharges());

    // Written again, the file is the same byte for byte.
    ASSERT_TRUE(back.write(path("Again.iml")));
    EXPECT_EQ(bytesOf(path("Items.iml")), bytesOf(path("Again.iml")));
}

TEST_F(ItemFileTest, OlderVersionUnknownSectionsAndEmptyFile)
{
    // Version 1 basic data (no pick-up script), an unknown marker passed over,
    // and a record closed by an empty marker.
    writeRaw(path("Old.iml"), [](FILE* f) {
        writeInt32(2, f);
        writeString("BASIC DATA VERSION 1", f);
        for (const char* s : {"Old Ring", "Shiny", "Ring", "2"})
            writeString(s, f);
        writeInt32(40, f);
        writeFloat(0.1f, f);
        writeByte(0, f);
        for (const char* s : {"Finger item (Rings)", "Graphics/Ring.png", "Ring used"})
            writeString(s, f);
        writeString("SOME NEWER SECTION", f);
        writeString("ITEM DATA END", f);
        writeString("BASIC DATA VERSION 2", f);
        for (const char* s : {"Gem", "", "Precious stone", "", })
            writeString(s, f);
        writeInt32(10, f);
        writeFloat(0.0f, f);
        writeByte(0, f);
        for (const char* s : {"Backpack-only item", "", "", "Picked"})
            writeString(s, f);
        writeString("", f);
    });
    cItemTable table;
    ASSERT_TRUE(table.read(path("Old.iml")));
    ASSERT_EQ(2, table.getCount());
    EXPECT_EQ("Ring used", table.getItem(0).getScriptOnUse());
    EXPECT_EQ("", table.getItem(0).getScriptOnPickUp());
    EXPECT_EQ(2, table.getItem(0).getCharges());
    EXPECT_EQ("Picked", table.findByName("Gem")->getScriptOnPickUp());

    writeRaw(path("Empty.iml"), [](FILE* f) { writeInt32(0, f); });
    ASSERT_TRUE(table.read(path("Empty.iml")));
    EXPECT_EQ(0, table.getCount());
    EXPECT_EQ(nullptr, table.findByName("Gem"));
    // The index of the table read before is gone: a record added afterwards
    // is not answered for an old name.
    table.getRecords().push_back(makeItem("New Ring"));
    EXPECT_EQ(nullptr, table.findByName("Old Ring"));
    EXPECT_NE(nullptr, table.findByName("New Ring"));
}

TEST_F(ItemFileTest, DamagedFilesFailAndKeepTheTable)
{
    cItemTable source;
    cItem potion = makeItem("Potion", "Potion", "1");
    potion.getEffects().push_back(cItemEffect("Restore upon per-day use", "Hit points", "", 3));
    source.getRecords() = {potion, makeItem("Rope", "Consumable item")};
    ASSERT_TRUE(source.write(path("Good.iml")));
    const std::string good = bytesOf(path("Good.iml"));

    cItemTable table;
    ASSERT_TRUE(table.read(path("Good.iml")));

    // Every truncation fails and leaves the two records in place.
    for (std::size_t cut = 0; cut < good.size(); cut += 7)
    {
        std::ofstream(path("Cut.iml"), std::ios::binary) << good.substr(0, cut);
        EXPECT_FALSE(table.read(path("Cut.iml"))) << cut;
        ASSERT_EQ(2, table.getCount());
        EXPECT_NE(nullptr, table.findByName("Rope"));
    }
    // Negative and huge counts of records and of effects.
    for (std::int32_t count : {-1, 1000000})
    {
        writeRaw(path("Count.iml"), [count](FILE* f) { writeInt32(count, f); });
        EXPECT_FALSE(table.read(path("Count.iml")));
        writeRaw(path("Effects.iml"), [count](FILE* f) {
            writeInt32(1, f);
            writeString("ITEM EFFECTS VERSION 1", f);
            writeInt32(count, f);
            writeString("ITEM DATA END", f);
        });
        EXPECT_FALSE(table.read(path("Effects.iml")));
    }
    EXPECT_FALSE(table.read(path("Missing.iml")));
    EXPECT_EQ(2, table.getCount());

    // A write that cannot be made leaves nothing behind.
    EXPECT_FALSE(table.write(path("NoFolder/Items.iml")));
}

// ---- Counted uses ----

TEST(ItemQueries, HasLimitedUses)
{
    const cRulesData rules;
    auto wand = [](const char* spell, int charges) {
        cWeapon w;
        w.setType("Wand");
        w.setStoredSpell(spell);
        w.setCharges(charges);
        return w;
    };
    auto withEffect = [](cItem item, const char* kind) {
        item.getEffects().push_back(cItemEffect(kind, "", "", 2));
        return item;
    };
    cWeapon sword;
    sword.setType("Longsword");
    cWeapon flameSword = sword;
    flameSword.getEffects().push_back(cItemEffect("Cast spell upon per-battle use", "Fireball", "", 1));
    cWeapon chargedSword = sword;
    chargedSword.setCharges(1);
    cWeapon brokenSword = sword;
    brokenSword.setCharges(-3);
    const cItem ring = makeItem("Ring", "Ring");

    const struct { const char* label; const cWeapon* weapon; cItem item; bool itemGiven; bool uses; } cases[] = {
        {"nothing", nullptr, cItem(), false, false},
        {"arrow", nullptr, makeItem("Arrow", "Arrow", "0"), true, true},
        {"wand without spell", nullptr, cItem(), false, false},
        {"ring", nullptr, ring, true, false},
        {"ring, charges 3", nullptr, makeItem("Ring", "Ring", "3"), true, true},
        {"ring, charge text", nullptr, makeItem("Ring", "Ring", "many"), true, false},
        {"ring, per-battle", nullptr, withEffect(ring, "Restore upon per-battle use"), true, true},
        {"ring, per-day spell", nullptr, withEffect(ring, "Cast spell upon per-day use"), true, true},
        {"ring, learn spell", nullptr, withEffect(ring, "Cast or learn spell upon use"), true, false},
        {"sword", &sword, cItem(), false, false},
        {"sword, per-battle", &flameSword, cItem(), false, true},
        {"sword, charges 1", &chargedSword, cItem(), false, true},
        {"sword, charges -3", &brokenSword, cItem(), false, false},
        // With a weapon the item's effects are not looked at.
        {"sword and ring", &sword, withEffect(ring, "Restore upon per-day use"), true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.uses, rules.hasLimitedUses(c.weapon, c.itemGiven ? &c.item : nullptr)) << c.label;

    const cWeapon emptyWand = wand("None", 0), blankWand = wand("", 0), fireWand = wand("Fireball", 0);
    EXPECT_FALSE(rules.hasLimitedUses(&emptyWand, nullptr));
    EXPECT_FALSE(rules.hasLimitedUses(&blankWand, nullptr));
    EXPECT_TRUE(rules.hasLimitedUses(&fireWand, nullptr));
}

// ---- Spell names and the combat-only rule ----

TEST(SpellNames, DisplayNameKeepsTheShortForm)
{
    cSpell spell;
    spell.setName("Cure Light Wounds (Cleric)");
    EXPECT_EQ("Cure Light Wounds (Cleric)", spell.getDisplayName(false));
    EXPECT_EQ("", spell.getName());
    // The short form is worked out once and kept.
    EXPECT_EQ("Cure Light Wounds", spell.getDisplayName(true));
    EXPECT_EQ("Cure Light Wounds", spell.getName());
    spell.setName("Heal");
    EXPECT_EQ("Cure Light Wounds", spell.getDisplayName(true));
    EXPECT_EQ("Heal", spell.getDisplayName(false));

    for (const char* own : {"(Odd) Spell", "Fireball"})
    {
        cSpell s;
        s.setName(own);
        EXPECT_EQ(own, s.getDisplayName(true));
    }
}

TEST(SpellNames, CombatOnlySpellFromTheRecord)
{
    const cRulesData rules;   // no GUI context: the short names below are kept ones
    auto spell = [](const char* shortName, const char* aiType, std::initializer_list<const char*> durations) {
        cSpell s;
        s.setName(std::string(shortName) + " (Wizard)");
        s.setShortName(shortName);
        s.setAiType(aiType);
        for (const char* d : durations)
        {
            cSpellEffect e;
            e.setDuration(d);
            s.getEffects().push_back(e);
        }
        return s;
    };
    const struct { cSpell spell; bool combatOnly; } cases[] = {
        {spell("Fireball", "Group damage", {}), false},
        {spell("Fireball", "Group damage", {"Instantaneous"}), true},
        {spell("Energy Wall", "Utility", {"Permanent"}), true},
        {spell("Rage", "Single target boost", {"Until rest"}), true},
        {spell("Bless", "Group boost", {"Until rest or blocked 10/lvl up to 150"}), false},
        {spell("Bless", "Group boost", {"Until end of combat"}), true},
        {spell("Light", "Utility", {"Instantaneous", "Ten rounds"}), false},
        {spell("Light", "Utility", {"Terrain dependent"}), true},
        {spell("Odd", "", {"Permanent"}), true},
    };
    for (auto c : cases)
        EXPECT_EQ(c.combatOnly, rules.isCombatOnlySpell(&c.spell)) << c.spell.getName();
}

}  // namespace
