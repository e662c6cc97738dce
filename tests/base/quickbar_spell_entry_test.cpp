#include "base/quickbar_spell_entry.h"

#include <gtest/gtest.h>

namespace {

cSpellEntry spell(const std::string& name)
{
    cSpellEntry e;
    e.setName(name);
    e.setDisplayName(name);
    e.setCasterClass("Wizard");
    e.setValid(true);
    e.setTradition("Arcane");
    e.setIconPath("Graphics/Spells/" + name + ".png");
    return e;
}

}  // namespace

TEST(QuickbarSpellEntry, SameUseDespiteCountsPlacesAndHotkeys)
{
    cSpellEntry a = spell("Fireball"), b = spell("Fireball");
    b.setSlotsLeft(3);
    b.setSpellLevel(5);
    b.setListIndex(9);
    b.setHotkey("F3");
    EXPECT_TRUE(cSpellEntryList::isSameEntry(a, b, false, false));
    b.setIconPath("other.png");
    EXPECT_FALSE(cSpellEntryList::isSameEntry(a, b, false, false));
    EXPECT_TRUE(cSpellEntryList::isSameEntry(a, b, false, true));
    b = spell("Fireball");
    b.setMetamagicSetting("None");
    EXPECT_TRUE(cSpellEntryList::isSameEntry(a, b, false, false));
    b.setMetamagicSetting("Maximise");
    EXPECT_FALSE(cSpellEntryList::isSameEntry(a, b, false, false));
    b = spell("Fireball");
    b.setTradition("Divine");
    EXPECT_FALSE(cSpellEntryList::isSameEntry(a, b, false, false));
}

TEST(QuickbarSpellEntry, SpecialSettingsAndItemNames)
{
    cSpellEntry pipes = spell("Pipes of Pain"), stunning = spell("Pipes of Pain"), other = spell("Pipes of Pain");
    stunning.setSpecialSetting("Stunning");
    other.setSpecialSetting("Sickening");
    EXPECT_TRUE(cSpellEntryList::isSameEntry(pipes, stunning, false, false));
    EXPECT_FALSE(cSpellEntryList::isSameEntry(stunning, other, false, false));
    EXPECT_TRUE(cSpellEntryList::isSameEntry(stunning, other, true, false));
    EXPECT_FALSE(cSpellEntryList::isSameEntry(pipes, other, false, false)) << "empty means Stunning for the pipes";

    cSpellEntry potionA = spell("Cure"), potionB = spell("Cure");
    potionA.setIsPotion(true);
    potionB.setIsPotion(true);
    potionB.setName("Potion of Cure (2)");
    EXPECT_TRUE(cSpellEntryList::isSameEntry(potionA, potionB, false, false));
    potionA.setIsPotion(false);
    EXPECT_FALSE(cSpellEntryList::isSameEntry(potionA, potionB, false, false));
}

TEST(QuickbarSpellEntry, HotkeysBelongToOneEntry)
{
    cSpellEntryList list;
    list.getVector() = {spell("A"), spell("B"), spell("C")};
    list.getAt(1).setHotkey("F2");
    list.getAt(2).setHotkey("F2");
    int32_t position = -1;
    EXPECT_TRUE(list.findByHotkey("F2", &position));
    EXPECT_EQ(position, 1);
    list.clearHotkey("F2");
    EXPECT_FALSE(list.findByHotkey("F2", &position));
    EXPECT_EQ(position, 0);
    cSpellEntry fresh = spell("X");
    fresh.reset();
    EXPECT_EQ(fresh.getName(), "");
    EXPECT_FALSE(fresh.getValid());
}
