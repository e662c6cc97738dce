// Extra castings per day from worn items and weapons, and the bardic arms item.
#include <gtest/gtest.h>

#include "caster_cast.h"

using namespace castercast;

namespace {

cItemEffect extraSlot(const std::string& data, int amount)
{
    return cItemEffect("Give extra spell slot", data, "Generic", amount);
}

// Three spell levels, each with 2 castings per day and 1 left.
cCreature withSlots(cCreature c, int levels = 3)
{
    c.spellSlots().assign(static_cast<std::size_t>(levels), cSpellSlotPair{2, 1});
    return c;
}

std::vector<int> perDay(const cCreature& c)
{
    std::vector<int> out;
    for (const cSpellSlotPair& slot : c.spellSlots()) out.push_back(slot.perDay);
    return out;
}

struct SlotGame : Game
{
    SlotGame()
    {
        addItem("Ring of Wizardry", "Ring", "Finger item (Rings)",
                {extraSlot("Spells Of Level 1", 1), extraSlot("Spells Of Level 3", 2)});
        addItem("Pearl of Power", "Gem", "Backpack-only item", {extraSlot("Spells Of Level 2", 1)});
        addItem("Odd Charm", "Charm", "Neck item (Amulets)",
                {extraSlot("Spells Of Level 4", 1), extraSlot("Spells of level 1", 1),
                 extraSlot("Spells Of Level 10", 1), extraSlot("Spells Of Level 2", 0),
                 extraSlot("Spells Of Level 2", -1), cItemEffect("Give bonus", "Spells Of Level 2", "Generic", 1)});
        // One name for an item worn on the head and a staff held in the hand.
        addItem("Staff of the Magi", "Circlet", "Head item (Helmets)", {extraSlot("Spells Of Level 1", 1)});
        addWeapon("Staff of the Magi", "Quarterstaff", "Two-handed weapon", "Simple weapons", "Weapon two-handed",
                  {extraSlot("Spells Of Level 2", 3)});
        addItem("Lute of Heroes", "Instrument", "Arms item (Bardic)");
        addItem("Bag", "Container", "Backpack-only item");
    }
};

}  // namespace

TEST(ExtraSpellSlotsTest, ItemsThatFitTheirSlotRaiseCastingsPerDay)
{
    struct Case
    {
        const char* label;
        cCreature caster;
        const char* item;
        const char* slot;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"ring on a finger", withSlots(wizard()), "Ring of Wizardry", "Left finger", {3, 2, 4}},
        {"ring in the backpack", withSlots(wizard()), "Ring of Wizardry", "Backpack", {2, 2, 2}},
        {"backpack-only item anywhere", withSlots(cleric()), "Pearl of Power", "Backpack", {2, 3, 2}},
        {"no such level, wrong text, no value", withSlots(bard()), "Odd Charm", "Neck", {2, 2, 2}},
        {"item that fits wins", withSlots(mageKnight()), "Staff of the Magi", "Head", {3, 2, 2}},
        {"else the weapon that fits", withSlots(mageKnight()), "Staff of the Magi", "Right hand", {2, 5, 2}},
        {"neither fits", withSlots(mageKnight()), "Staff of the Magi", "Feet", {2, 2, 2}},
        {"no slots to raise", fighter(), "Ring of Wizardry", "Left finger", {}},
        {"fewer levels than named", withSlots(wizard(), 2), "Ring of Wizardry", "Left finger", {3, 2}},
        {"unknown item", withSlots(wizard()), "Ring of Nothing", "Left finger", {2, 2, 2}},
        {"none", withSlots(wizard()), "None", "Left finger", {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SlotGame game;
        cCreature caster = c.caster;
        const cEquipmentEntry entry = carried(c.item, c.slot);
        caster.addExtraSpellSlots(&entry, &game);
        EXPECT_EQ(c.expected, perDay(caster)) << c.label;
        for (const cSpellSlotPair& slot : caster.spellSlots()) EXPECT_EQ(1, slot.remaining) << c.label;
    }
}

TEST(ExtraSpellSlotsTest, TheGameComesFromTheMapOrNotAtAll)
{
    SlotGame game;
    const cEquipmentEntry ring = carried("Ring of Wizardry", "Right finger");
    cCreature c = withSlots(wizard());
    c.setApplication(&game);
    c.addExtraSpellSlots(&ring, nullptr);  // recomputed with a game, but on no map
    EXPECT_EQ((std::vector<int>{2, 2, 2}), perDay(c));
    c.addExtraSpellSlots(nullptr, &game);
    EXPECT_EQ((std::vector<int>{2, 2, 2}), perDay(c));
    game.place(c);
    c.addExtraSpellSlots(&ring, nullptr);
    EXPECT_EQ((std::vector<int>{3, 2, 4}), perDay(c));
}

TEST(ExtraSpellSlotsTest, BardicArmsItemCountsWornOrCarriedButNotInAContainer)
{
    SlotGame game;
    cCreature c = bard();
    EXPECT_FALSE(c.equipment().hasBardicArmsItem(&game));  // nothing carried
    c.equipment().entries.push_back(carried("Bag", "Backpack"));
    c.equipment().entries.back().contents.push_back(carried("Lute of Heroes", "Bag"));
    EXPECT_FALSE(c.equipment().hasBardicArmsItem(&game));
    c.equipment().entries.push_back(carried("Lute of Heroes", "Backpack", 3));
    EXPECT_TRUE(c.equipment().hasBardicArmsItem(&game));
    c.equipment().entries.back().slotName = "Arms";
    EXPECT_TRUE(c.equipment().hasBardicArmsItem(&game));
    game.playing = false;  // no module played: nothing to look the item up in
    EXPECT_FALSE(c.equipment().hasBardicArmsItem(&game));
    EXPECT_FALSE(c.equipment().hasBardicArmsItem(nullptr));
}
