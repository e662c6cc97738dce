// Whether a creature can activate a thing of a given name now.
#include <gtest/gtest.h>

#include "rules/activable_entry.h"
#include "rules/creature.h"

namespace {

cActivableEntry entryOf(const char* label, int usesMax, int usesLeft, bool weaponPower = false, bool rightHand = false)
{
    cActivableEntry e;
    e.setLabel(label);
    e.setUsesMax(usesMax);
    e.setUsesLeft(usesLeft);
    e.setWeaponPower(weaponPower);
    e.setInRightHand(rightHand);
    return e;
}

}  // namespace

TEST(CreatureActivablesTest, UsableEntriesByName)
{
    cActivableList list;
    list.append(entryOf("", 0, 0));
    list.append(entryOf("Rage", 3, 0));                    // spent
    list.append(entryOf("Turn Undead", 0, -4));            // no uses per day: always usable
    list.append(entryOf("Fireball", 5, 2, true, false));   // weapon power, off hand
    list.append(entryOf("Lightning", 2, 1, true, true));   // weapon power, right hand
    list.append(entryOf("Haste", 1, 1, false, true));
    list.append(entryOf("Rage", 0, 0));

    const cCreature c;
    struct Case { const char* name; bool usable; bool flagged; };
    const Case cases[] = {
        {"", false, false},          {"Turn Undead", true, false}, {"Fireball", true, false},
        {"Lightning", true, true},   {"Haste", true, false},       {"Rage", true, false},
        {"Missing", false, false},   {"turn undead", false, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.usable, c.hasUsableActivable(nullptr, list, k.name)) << k.name;
        EXPECT_EQ(k.flagged, c.hasUsableActivableFlagged(nullptr, list, k.name)) << k.name;
    }

    cActivableList spent;
    spent.append(entryOf("Rage", 3, 0));
    EXPECT_FALSE(c.hasUsableActivable(nullptr, spent, "Rage"));
    EXPECT_FALSE(c.hasUsableActivable(nullptr, cActivableList(), "Rage"));
}
