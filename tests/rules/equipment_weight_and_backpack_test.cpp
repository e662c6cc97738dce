// Weight carried, free backpack positions by lookup and by gaps, adding to
// the backpack, the order of equipment by value and the ranged attack index.
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "rules/creature.h"
#include "rules/item.h"
#include "rules/item_table.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"
#include "support/fake_game_services.h"

namespace {

class ShopGame : public testsupport::FakeGameServices
{
public:
    ShopGame()
    {
        item("Arrow", 0.15f, 1);
        item("Rope", 10.0f, 5);
        item("Bag of Holding", 15.0f, 2500);
        item("Sack", 0.5f, 1);
        item("Gem", 0.0f, 1000);
        weapon("Longsword", 4.0f, 15);
        weapon("Chainmail", 40.0f, 150);
        moduleTables.items = &items;
        moduleTables.weapons = &weapons;
    }
    void item(const std::string& name, float weight, int price) { add(items, name, weight, price); }
    void weapon(const std::string& name, float weight, int price) { add(weapons, name, weight, price); }
    template <typename Table>
    static void add(Table& table, const std::string& name, float weight, int price)
    {
        typename std::decay<decltype(table.getRecords()[0])>::type record;
        record.setName(name);
        record.setWeight(weight);
        record.setPrice(price);
        table.getRecords().push_back(record);
    }
    cItemTable items;
    cWeaponTable weapons;
};

cEquipmentEntry entry(const std::string& name, const std::string& slot, int position, int count)
{
    return cEquipmentEntry{name, 0, slot, static_cast<std::int8_t>(position), count, {}};
}

cEquipmentList backpackWith(const std::vector<int>& positions, const std::string& name = "Rope")
{
    cEquipmentList list;
    for (int p : positions) list.entries.push_back(entry(name, "Backpack", p, 1));
    return list;
}

TEST(EquipmentWeightTest, StacksWeaponsAndContainers)
{
    ShopGame game;
    EXPECT_FLOAT_EQ(cEquipmentList::entryWeight(entry("Arrow", "Ammunition", 0, 20), &game.weapons, &game.items),
                    3.0f);
    EXPECT_FLOAT_EQ(cEquipmentList::entryWeight(entry("Longsword", "Backpack", 1, 3), &game.weapons, &game.items),
                    4.0f);
    EXPECT_FLOAT_EQ(cEquipmentList::entryWeight(entry("Unknown", "Backpack", 1, 3), &game.weapons, &game.items), 0.0f);
    EXPECT_FLOAT_EQ(cEquipmentList::entryWeight(entry("Rope", "Backpack", 1, 2), nullptr, nullptr), 0.0f);

    cEquipmentList list;
    list.entries.push_back(entry("Chainmail", "Torso", 0, 0));
    cEquipmentEntry holding = entry("Bag of Holding", "Backpack", 1, 1);
    holding.addContent(entry("Rope", "Bag", 1, 5));  // 50 pounds that do not count
    list.entries.push_back(holding);
    cEquipmentEntry sack = entry("Sack", "Backpack", 2, 1);
    cEquipmentEntry inner = entry("Sack", "Bag", 1, 1);
    inner.addContent(entry("Rope", "Bag", 1, 1));  // inside a container inside a container: not counted
    sack.addContent(inner);
    sack.addContent(entry("Longsword", "Bag", 2, 1));
    list.entries.push_back(sack);
    // 40 + 15 + 0.5 + (0.5 + 4)
    EXPECT_FLOAT_EQ(list.carriedWeight(&game), 60.0f);
    EXPECT_FLOAT_EQ(list.carriedWeight(nullptr), 0.0f);
}

TEST(EquipmentBackpackTest, FreePositionByLookupAndByGaps)
{
    struct Case
    {
        std::vector<int> taken;
        int byLookup;  // 0: none free
        int byGaps;
    };
    std::vector<int> all;
    for (int p = 16; p >= 1; --p) all.push_back(p);
    const Case cases[] = {
        {{}, 1, 1},
        {{1, 2, 4}, 3, 3},
        {{4, 2, 1}, 3, 3},
        {{2, 3}, 1, 1},
        {{1, 1, 2}, 3, 3},
        {all, 0, 17},
    };
    for (const Case& k : cases) {
        const cEquipmentList list = backpackWith(k.taken);
        const cFlaggedInt lookup = list.freeBackpackPosition(false);
        EXPECT_EQ(lookup.isSet(), k.byLookup != 0) << k.taken.size();
        if (k.byLookup) {
            EXPECT_EQ(lookup.getValue(), k.byLookup);
        }
        const cFlaggedInt gaps = list.freeBackpackPosition(true);
        EXPECT_TRUE(gaps.isSet());
        EXPECT_EQ(gaps.getValue(), k.byGaps) << k.taken.size();
    }

    // An entry named "None" leaves its position free by lookup, not by gaps;
    // entries outside the backpack do not count.
    cEquipmentList list = backpackWith({1, 2, 3, 4});
    list.at(1).itemName = "None";
    list.entries.push_back(entry("Longsword", "Right hand", 0, 0));
    EXPECT_EQ(list.freeBackpackPosition(false).getValue(), 2);
    EXPECT_EQ(list.freeBackpackPosition(true).getValue(), 5);
    EXPECT_EQ(list.freeBackpackPositions(), 13);
}

TEST(EquipmentBackpackTest, AddToBackpack)
{
    cEquipmentList list = backpackWith({1, 2});
    list.addToBackpack("Arrow", 20, nullptr, true, false, 0);
    ASSERT_EQ(list.size(), 3);
    const cEquipmentEntry& added = list.at(2);
    EXPECT_EQ(added.itemName, "Arrow");
    EXPECT_EQ(added.slotName, "Backpack");
    EXPECT_EQ(added.position, 3);
    EXPECT_EQ(added.usesLeft, 20);
    EXPECT_EQ(added.dropOnDeath, 1);

    // A template brings its contents; the given position is taken as it is.
    cEquipmentEntry sack = entry("Sack", "Floor item", 9, 1);
    sack.addContent(entry("Gem", "Bag", 1, 2));
    sack.reloadPending = 1;
    list.addToBackpack("Old Sack", 1, &sack, false, true, 2);
    const cEquipmentEntry& copied = list.at(3);
    EXPECT_EQ(copied.itemName, "Old Sack");
    EXPECT_EQ(copied.slotName, "Backpack");
    EXPECT_EQ(copied.position, 2);
    EXPECT_EQ(copied.dropOnDeath, 0);
    ASSERT_EQ(copied.contentCount(), 1);
    EXPECT_EQ(copied.contentAt(0).itemName, "Gem");

    // A full backpack takes nothing without a given position.
    std::vector<int> all;
    for (int p = 1; p <= 16; ++p) all.push_back(p);
    cEquipmentList full = backpackWith(all);
    full.addToBackpack("Arrow", 5, nullptr, false, false, 0);
    EXPECT_EQ(full.size(), 16);
}

TEST(EquipmentOrderTest, DearestFirst)
{
    ShopGame game;
    cEquipmentList list;
    for (const char* name : {"Rope", "Chainmail", "Unknown", "Gem", "Longsword"})
        list.entries.push_back(entry(name, "Backpack", 1, 1));
    list.order = {7, 7};
    list.orderByValue(&game);
    EXPECT_EQ(list.order, (std::vector<std::int32_t>{3, 1, 4, 0, 2}));

    cEquipmentList empty;
    empty.order = {1};
    empty.orderByValue(&game);
    EXPECT_TRUE(empty.order.empty());
}

TEST(RangedAttackIndexTest, NoTokenGivesZero)
{
    cCreature archer;
    archer.equipment().setRangedWeapon("Longbow");
    EXPECT_EQ(archer.rangedAttackIndex(), 0);
}

} // namespace
