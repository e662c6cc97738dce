// Equipment entries and lists: finding by location and position, copying,
// removal, the fixed slots, the slot setters with their name spellings, and
// the whole-list helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/creature.h"
#include "rules/held_equipment_item.h"

namespace {

cEquipmentEntry entryOf(const std::string& item, const std::string& location, int position = 0, int uses = 1)
{
    cEquipmentEntry e;
    e.itemName = item;
    e.slotName = location;
    e.position = static_cast<std::int8_t>(position);
    e.usesLeft = uses;
    return e;
}

std::vector<std::string> namesOf(const cEquipmentList& list)
{
    std::vector<std::string> names;
    for (const cEquipmentEntry& e : list.entries) names.push_back(e.itemName + "@" + e.slotName);
    return names;
}

// A backpack with a bag at position 2 that holds a gem at bag position 2.
cEquipmentList packWithBag()
{
    cEquipmentList list;
    list.entries.push_back(entryOf("Rope", "Backpack", 1));
    cEquipmentEntry bag = entryOf("Bag of Holding", "Backpack", 2);
    bag.addContent(entryOf("Gem", "Bag", 2));
    bag.addContent(entryOf("Thieves' Tools", "Bag", 3));
    list.entries.push_back(bag);
    list.entries.push_back(entryOf("Longsword", "Right hand"));
    return list;
}

} // namespace

TEST(EquipmentEntriesTest, EmptyListsAnswerNoneEverywhere)
{
    cEquipmentList list;
    cEquipmentEntry container = entryOf("Bag", "Backpack", 1);
    EXPECT_EQ(nullptr, list.find("Torso", 0));
    EXPECT_EQ(nullptr, list.find("Bag", 1, &container));
    EXPECT_EQ(nullptr, cCreature::findEquipment(list, "Right hand", 0));
    EXPECT_EQ(nullptr, list.ammunitionEntry());
    EXPECT_EQ(nullptr, list.rangedWeaponEntry());
    EXPECT_EQ("", list.torsoName());
    EXPECT_EQ("", list.leftHandName(2));
    EXPECT_EQ(0, list.rightHandUses());
    EXPECT_EQ(16, list.freeBackpackPositions());
    EXPECT_EQ(1, list.freeBagPosition(container).getValue());  // a container not in the list is empty
    EXPECT_FALSE(list.remove("Torso", 0));
    EXPECT_FALSE(list.removeEntry(&container));
    EXPECT_EQ(nullptr, list.indexedEntry(0));
    for (int index : {-1, 0, 5}) {
        EXPECT_FALSE(list.removeAt(index));
        EXPECT_FALSE(container.removeContentAt(index));
    }
    EXPECT_FALSE(container.indexOfContent(container).isSet());

    std::vector<cLootEntry> loot;
    EXPECT_FALSE(removeLootAt(loot, 0));

    // An inventory-order index that names no entry reads nothing.
    list.entries.push_back(entryOf("Torch", "Backpack", 1));
    list.order = {0, 7, -1};
    EXPECT_EQ(&list.at(0), list.indexedEntry(0));
    EXPECT_EQ(nullptr, list.indexedEntry(1));
    EXPECT_EQ(nullptr, list.indexedEntry(2));
    EXPECT_EQ(nullptr, list.indexedEntry(3));
}

TEST(EquipmentEntriesTest, FindsByLocationPositionAndContainer)
{
    cEquipmentList list = packWithBag();
    const cEquipmentEntry& bag = list.at(1);
    // A stand-in for the container: only its location and position count.
    const cEquipmentEntry sameSpot = entryOf("Another Name", "Backpack", 2);

    ASSERT_NE(nullptr, list.find("Bag", 2, &bag));
    EXPECT_EQ("Gem", list.find("Bag", 2, &bag)->itemName);
    EXPECT_EQ("Gem", list.find("Bag", 2, &sameSpot)->itemName);
    EXPECT_EQ(nullptr, list.find("Bag", 2));  // contents are not top-level entries
    EXPECT_EQ(nullptr, list.find("Bag", 1, &bag));
    EXPECT_EQ("Rope", list.find("Backpack", 1)->itemName);
    EXPECT_EQ(nullptr, list.find("Backpack", 3));

    // Only one level deep: a bag inside the bag is not searched.
    cEquipmentEntry inner = entryOf("Pouch", "Bag", 4);
    inner.addContent(entryOf("Coin", "Bag", 1));
    list.at(1).addContent(inner);
    EXPECT_EQ(nullptr, list.find("Bag", 1, &list.at(1).contents.back()));

    EXPECT_FALSE(list.hasThievesTools());  // only in the bag
    list.entries.push_back(entryOf("Thieves' Tools", "Backpack", 5));
    EXPECT_TRUE(list.hasThievesTools());
}

TEST(EquipmentEntriesTest, FixedSlotsAndHandNumbers)
{
    cEquipmentList list;
    for (const char* location : {"Ammunition", "Ranged weapon", "Torso", "Left hand", "Right hand", "Left hand 2",
                                 "Right hand 3"})
        list.entries.push_back(entryOf(std::string("in ") + location, location, 0, 7));
    list.at(2).itemName = "None";

    EXPECT_EQ("in Ammunition", list.ammunitionName());
    EXPECT_EQ("in Ranged weapon", list.rangedWeaponName());
    EXPECT_EQ("None", list.torsoName());
    EXPECT_EQ(&list.at(0), list.ammunitionEntry());
    EXPECT_EQ(&list.at(1), list.rangedWeaponEntry());
    EXPECT_EQ(7, list.rightHandUses());

    struct Case { int hand; const char* left; const char* right; };
    const Case cases[] = {
        {-1, "in Left hand", "in Right hand"},
        {0, "in Left hand", "in Right hand"},
        {1, "in Left hand", "in Right hand"},
        {2, "in Left hand 2", ""},
        {3, "", "in Right hand 3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left, list.leftHandName(c.hand)) << c.hand;
        EXPECT_EQ(c.right, list.rightHandName(c.hand)) << c.hand;
    }
}

TEST(EquipmentEntriesTest, FreePositionsCountEmptyNames)
{
    cEquipmentList list = packWithBag();
    list.entries.push_back(entryOf("None", "Backpack", 3));
    list.entries.push_back(entryOf("", "Backpack", 4));
    list.entries.push_back(entryOf("Torch", "Backpack", 16));
    list.entries.push_back(entryOf("Stone", "Backpack", 17));  // outside the backpack's positions
    EXPECT_EQ(13, list.freeBackpackPositions());

    cEquipmentEntry& bag = list.at(1);
    EXPECT_EQ(1, list.freeBagPosition(bag).getValue());
    bag.addContent(entryOf("Ring", "Bag", 1));
    EXPECT_EQ(4, list.freeBagPosition(bag).getValue());
    for (int p = 4; p <= 8; ++p) bag.addContent(entryOf("Ring", "Bag", p));
    EXPECT_FALSE(list.freeBagPosition(bag).isSet());
    bag.contents.back().itemName = "None";
    EXPECT_EQ(8, list.freeBagPosition(bag).getValue());
}

TEST(EquipmentEntriesTest, CopyingAssigningAndClearing)
{
    cEquipmentEntry bag = entryOf("Bag", "Backpack", 2, 1);
    bag.dropOnDeath = 1;
    bag.reloadPending = 1;
    cEquipmentEntry pouch = entryOf("Pouch", "Bag", 1);
    pouch.addContent(entryOf("Coin", "Bag", 1));
    bag.addContent(pouch);

    cEquipmentEntry copy;
    copy.assign(bag);
    EXPECT_EQ("Bag", copy.itemName);
    EXPECT_EQ(1, copy.dropOnDeath);
    EXPECT_EQ(1, copy.reloadPending);
    ASSERT_EQ(1, copy.contentCount());
    copy.contentAt(0).contentAt(0).itemName = "Changed";  // a deep copy
    EXPECT_EQ("Coin", bag.contentAt(0).contentAt(0).itemName);

    copy.assign(copy);
    EXPECT_EQ("Changed", copy.contentAt(0).contentAt(0).itemName);
    // An entry may be given one of its own contents.
    copy.assign(copy.contentAt(0));
    EXPECT_EQ("Pouch", copy.itemName);
    EXPECT_EQ("Changed", copy.contentAt(0).itemName);

    copy.clear();
    EXPECT_EQ("Pouch", copy.itemName);
    EXPECT_EQ("Bag", copy.slotName);
    EXPECT_EQ(0, copy.dropOnDeath + copy.position + copy.usesLeft + copy.reloadPending + copy.contentCount());

    cLootEntry loot;
    loot.gridRow = 3;
    loot.icon = "Icon.png";
    loot.setFromEquipment(bag);
    EXPECT_EQ("Bag", loot.entry.itemName);
    EXPECT_EQ(1, loot.entry.reloadPending);
    EXPECT_EQ(1, loot.entry.contentCount());
    EXPECT_EQ(3, loot.gridRow);
    EXPECT_EQ("Icon.png", loot.icon);
}

TEST(EquipmentEntriesTest, ContentsAreFoundComparedAndRemoved)
{
    cEquipmentEntry bag = entryOf("Bag", "Backpack", 1);
    bag.addContent(entryOf("Gem", "Bag", 1, 2));
    bag.addContent(entryOf("Gem", "Bag", 2, 2));
    bag.addContent(entryOf("Gem", "Bag", 2, 5));

    cEquipmentEntry probe = entryOf("Gem", "Bag", 2, 5);
    probe.reloadPending = 1;                       // not compared
    probe.addContent(entryOf("Dust", "Bag", 1));   // not compared
    EXPECT_EQ(2, bag.indexOfContent(probe).getValue());
    probe.dropOnDeath = 1;
    EXPECT_FALSE(bag.indexOfContent(probe).isSet());

    EXPECT_EQ(2, bag.findContent("Bag", 2)->usesLeft);
    EXPECT_TRUE(bag.removeContent("Bag", 2));
    EXPECT_EQ(5, bag.findContent("Bag", 2)->usesLeft);
    EXPECT_FALSE(bag.removeContent("Bag", 3));
    EXPECT_TRUE(bag.removeContentAt(0));
    ASSERT_EQ(1, bag.contentCount());
    bag.clearContents();
    EXPECT_EQ(0, bag.contentCount());
}

TEST(EquipmentEntriesTest, RemovalKeepsTheOrder)
{
    cEquipmentList list;
    for (const char* item : {"A", "B", "C"}) list.entries.push_back(entryOf(item, "Backpack", item[0] - 'A' + 1));
    EXPECT_TRUE(list.remove("Backpack", 2));
    EXPECT_EQ((std::vector<std::string>{"A@Backpack", "C@Backpack"}), namesOf(list));

    list = packWithBag();
    EXPECT_TRUE(list.remove("Bag", 2, &list.at(1)));
    EXPECT_EQ("Thieves' Tools", list.at(1).contentAt(0).itemName);
    EXPECT_FALSE(list.remove("Bag", 2, &list.at(1)));

    EXPECT_TRUE(list.removeEntry(&list.at(1).contentAt(0)));
    EXPECT_EQ(0, list.at(1).contentCount());
    EXPECT_TRUE(list.removeEntry(&list.at(0)));
    EXPECT_EQ((std::vector<std::string>{"Bag of Holding@Backpack", "Longsword@Right hand"}), namesOf(list));
    const cEquipmentEntry stranger = entryOf("Longsword", "Right hand");
    EXPECT_FALSE(list.removeEntry(&stranger));
    EXPECT_EQ(2, list.size());

    std::vector<cLootEntry> loot(3);
    loot[2].gridRow = 9;
    EXPECT_TRUE(removeLootAt(loot, 1));
    EXPECT_EQ(9, loot[1].gridRow);
}

TEST(EquipmentEntriesTest, LocationTests)
{
    struct Case { const char* location; bool inContainer; bool onBody; bool fromContainer; bool fromCreature; };
    const Case cases[] = {
        {"Backpack", true, false, true, true},
        {"Bag", true, false, true, true},
        {"Right hand 2", false, true, false, true},
        {"Torso", false, true, false, true},
        {"Dragged item", false, false, false, true},
        {"Item listbox", false, false, false, false},
        {"Weapon listbox", false, false, false, false},
        {"Floor item", false, false, false, false},
        {"Map container", false, false, false, false},
        {"Unspecified", false, false, false, false},
        {"", false, false, false, true},
    };
    for (const Case& c : cases) {
        const cEquipmentEntry e = entryOf("X", c.location);
        cDraggedItem dragged;
        dragged.sourceName = c.location;
        EXPECT_EQ(c.inContainer, e.isInContainer()) << c.location;
        EXPECT_EQ(c.onBody, e.isInBodySlot()) << c.location;
        EXPECT_EQ(c.fromContainer, dragged.comesFromContainer()) << c.location;
        EXPECT_EQ(c.fromCreature, dragged.comesFromCreature()) << c.location;
    }
}

// ---------------------------------------------------------------------------
// Slot setters

TEST(EquipmentSlotSettersTest, NamesAreSpelledAsTheWeaponList)
{
    struct Case { const char* given; const char* stored; };
    const Case cases[] = {
        {"Short Sword", "Short sword"}, {"Light Flail", "Flail"},    {"Light flail", "Flail"},
        {"Heavy Flail", "Heavy flail"}, {"Half Plate", "Half-plate"}, {"Half-Plate", "Half-plate"},
        {"Half plate", "Half-plate"},   {"Full-Plate", "Full plate"}, {"Tower Shield", "Tower shield"},
        {"Longsword", "Longsword"},     {"short sword", "short sword"}, {"", ""},
    };
    for (const Case& c : cases) {
        cEquipmentList list;
        list.setRightHand(c.given, 0);
        list.setLeftHand(c.given, 0);
        list.setRangedWeapon(c.given);
        list.setTorso(c.given);
        EXPECT_EQ(c.stored, list.rightHandName(1)) << c.given;
        EXPECT_EQ(c.stored, list.leftHandName(1)) << c.given;
        EXPECT_EQ(c.stored, list.rangedWeaponName()) << c.given;
        EXPECT_EQ(c.stored, list.torsoName()) << c.given;
        // The other setters store names as given.
        list.setItemInSlot("Head", c.given);
        list.setAmmunition(c.given, 5);
        if (*c.given) {
            EXPECT_EQ(c.given, list.find("Head", 0)->itemName);
            EXPECT_EQ(c.given, list.ammunitionName());
        }
    }
}

TEST(EquipmentSlotSettersTest, ReplaceInPlaceAppendOrRemove)
{
    cEquipmentList list;
    list.setAmmunition("Arrow", 40);
    list.setRightHand("Longsword", 0);
    cEquipmentEntry bag = entryOf("Bag", "Back", 0);
    bag.dropOnDeath = 1;
    bag.reloadPending = 1;
    bag.addContent(entryOf("Gem", "Bag", 1));
    list.entries.push_back(bag);

    list.setAmmunition("Arrow", 20);
    EXPECT_EQ(3, list.size());
    EXPECT_EQ(20, list.at(0).usesLeft);

    // A replaced entry keeps its place and loses its drop flag, reload mark and contents.
    list.setItemInSlot("Back", "Cloak");
    EXPECT_EQ((std::vector<std::string>{"Arrow@Ammunition", "Longsword@Right hand", "Cloak@Back"}), namesOf(list));
    EXPECT_EQ(0, list.at(2).dropOnDeath + list.at(2).reloadPending + list.at(2).contentCount());
    EXPECT_EQ(1, list.at(2).usesLeft);

    list.setLeftHand("Dagger", 1);
    list.setRightHand("Club", -3);
    list.setItem("Backpack", 4, "Torch", 3);
    EXPECT_EQ("Dagger@Left hand 2", namesOf(list)[3]);
    EXPECT_EQ("Club", list.rightHandName(1));
    EXPECT_EQ(3, list.find("Backpack", 4)->usesLeft);

    // Empty names remove, except at the torso.
    list.setTorso("None");
    list.setRangedWeapon("Longbow");
    list.setRangedWeapon("None");
    list.setLeftHand("", 1);
    list.setAmmunition("", 0);
    list.setItem("Backpack", 4, "None", 0);
    list.setItemInSlot("Back", "");
    list.setItemInSlot("Neck", "");  // nothing there: nothing happens
    EXPECT_EQ((std::vector<std::string>{"Club@Right hand", "None@Torso"}), namesOf(list));
}

TEST(EquipmentSlotSettersTest, PositionsBeyondAByteStillReplaceInPlace)
{
    cEquipmentList list;
    list.setItem("Backpack", 300, "Torch", 1);
    list.setItem("Backpack", 300, "Rope", 1);
    ASSERT_EQ(1, list.size());
    EXPECT_EQ("Rope", list.at(0).itemName);
    list.setItem("Backpack", 300, "", 0);
    EXPECT_EQ(0, list.size());
}

// ---------------------------------------------------------------------------
// Whole-list helpers

TEST(EquipmentListHelpersTest, RenameAddUsesAndPresence)
{
    cEquipmentList list = packWithBag();
    list.entries.push_back(entryOf("Gem", "Backpack", 5, 1));
    list.entries.push_back(entryOf("Gem", "Backpack", 6, 1));
    list.at(4).dropOnDeath = 1;

    list.renameItem("Gem", "Ruby");
    EXPECT_EQ("Ruby", list.at(3).itemName);
    EXPECT_EQ("Ruby", list.at(4).itemName);
    EXPECT_EQ("Gem", list.at(1).contentAt(0).itemName);  // contents keep their names
    EXPECT_TRUE(list.hasItem("Ruby"));
    EXPECT_FALSE(list.hasItem("Gem"));

    EXPECT_TRUE(list.addUses("Ruby", 4, true));  // skips the first, not drop-flagged
    EXPECT_EQ(1, list.at(3).usesLeft);
    EXPECT_EQ(5, list.at(4).usesLeft);
    EXPECT_TRUE(list.addUses("Ruby", -1, false));
    EXPECT_EQ(0, list.at(3).usesLeft);
    EXPECT_FALSE(list.addUses("Rope", 1, true));
    EXPECT_FALSE(list.addUses("Emerald", 1, false));
}

TEST(EquipmentListHelpersTest, RemoveUnusableEntriesByHandPairs)
{
    const auto build = [] {
        cEquipmentList list;
        for (const char* location : {"Right hand", "Left hand", "Right hand 2", "Left hand 2", "Left hand 3",
                                     "Right hand2", "Dragged item", "", "Torso"})
            list.entries.push_back(entryOf(std::string("in ") + location, location));
        list.entries.push_back(entryOf("None", "Head"));
        list.entries.push_back(entryOf("", "Neck"));
        return list;
    };
    struct Case { int extraPairs; std::vector<std::string> kept; };
    const Case cases[] = {
        {0, {"in Right hand@Right hand", "in Left hand@Left hand", "in Right hand2@Right hand2", "in Torso@Torso"}},
        {1,
         {"in Right hand@Right hand", "in Left hand@Left hand", "in Right hand 2@Right hand 2",
          "in Left hand 2@Left hand 2", "in Right hand2@Right hand2", "in Torso@Torso"}},
        {2,
         {"in Right hand@Right hand", "in Left hand@Left hand", "in Right hand 2@Right hand 2",
          "in Left hand 2@Left hand 2", "in Left hand 3@Left hand 3", "in Right hand2@Right hand2",
          "in Torso@Torso"}},
    };
    for (const Case& c : cases) {
        cEquipmentList list = build();
        list.removeUnusableEntries(c.extraPairs);
        EXPECT_EQ(c.kept, namesOf(list)) << c.extraPairs;
    }
}

TEST(EquipmentListHelpersTest, NthAttackOfAFullAttack)
{
    cAttackList attacks;
    const auto add = [&attacks](const char* name, int count, cNaturalAttack* natural = nullptr) {
        cAttackEntry entry;
        entry.name = name;
        entry.attackCountModifiers.total = count;
        entry.naturalAttack = natural;
        attacks.entries.push_back(entry);
    };
    cNaturalAttack spit;
    spit.attackType = "Ranged touch";
    add("Right Hand Weapon", 2);
    add("Ranged Weapon", 3);
    add("Off Hand Weapon 1", 1);
    add("Primary Natural Weapon", 1, &spit);
    add("", 4);

    struct Case { bool melee; int n; const char* name; int index; int ordinal; };
    const Case cases[] = {
        {true, 1, "Right Hand Weapon", 0, 1},  {true, 2, "Right Hand Weapon", 0, 2},
        {true, 3, "Off Hand Weapon 1", 2, 1},  {true, 4, "", 4, 1},
        {true, 8, nullptr, 0, 0},              {true, 0, nullptr, 0, 0},
        {false, 3, "Ranged Weapon", 1, 3},     {false, 4, "Primary Natural Weapon", 3, 1},
        {false, 5, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        cAttackEntry* entry = &attacks.at(0);
        int index = -1;
        int ordinal = -1;
        attacks.findNthAttack(c.melee, c.n, &entry, &index, &ordinal);
        EXPECT_EQ(c.name ? &attacks.at(c.index) : nullptr, entry) << c.n;
        EXPECT_EQ(c.index, index) << c.n;
        EXPECT_EQ(c.ordinal, ordinal) << c.n;
    }
    attacks.findNthAttack(true, 3, nullptr, nullptr, nullptr);  // every output optional

    // Melee entries with a name, the ranged entry aside: 2 + 1.
    EXPECT_EQ(3, attacks.meleeAttackCount());
    EXPECT_EQ(0, cAttackList().meleeAttackCount());
}

TEST(EquipmentListHelpersTest, ClearScriptsEmptiesEveryName)
{
    cCreature c;
    for (int i = 0; i < kCreatureScriptCount; ++i) c.scripts().setName(i, "Script" + std::to_string(i));
    c.scripts().flag = 1;
    c.clearScripts();
    for (int i = 0; i < kCreatureScriptCount; ++i) EXPECT_EQ("", c.scripts().name(i)) << i;
    EXPECT_EQ(0, c.scripts().flag);
}
