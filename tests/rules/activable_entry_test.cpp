#include "rules/activable_entry.h"

#include "rules/spell.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

cActivableEntry named(const std::string& label)
{
    cActivableEntry e;
    e.setLabel(label);
    return e;
}

}  // namespace

TEST(ActivableEntry, EveryEntryOwnsItsOwnSpellCopy)
{
    cSpell fireball;
    fireball.setName("Fireball");
    fireball.setShortName("Fireball");
    fireball.getEffects().resize(2);

    auto original = std::make_unique<cActivableEntry>();
    original->setSpell(&fireball);
    ASSERT_NE(original->getOwnedSpell(), nullptr);
    EXPECT_NE(original->getOwnedSpell(), &fireball);
    EXPECT_EQ(original->getSpell(), &fireball);

    cActivableEntry copy(*original);
    EXPECT_NE(copy.getOwnedSpell(), original->getOwnedSpell());
    original.reset();
    ASSERT_NE(copy.getOwnedSpell(), nullptr);
    EXPECT_EQ(copy.getOwnedSpell()->getFullName(), "Fireball");
    EXPECT_EQ(copy.getOwnedSpell()->getEffects().size(), 2u);

    cSpell* kept = copy.getOwnedSpell();
    copy.assign(copy);
    EXPECT_EQ(copy.getOwnedSpell(), kept) << "self-assignment keeps the owned spell";

    cActivableEntry other;
    other = copy;
    EXPECT_NE(other.getOwnedSpell(), copy.getOwnedSpell());

    copy.setSpell(nullptr);
    EXPECT_EQ(copy.getOwnedSpell(), nullptr);
    EXPECT_EQ(copy.getSpell(), nullptr);

    other.setExtraText("Longsword");
    other.setUsesLeft(3);
    other.clear();
    EXPECT_EQ(other.getOwnedSpell(), nullptr);
    EXPECT_EQ(other.getUsesLeft(), 0);
    EXPECT_EQ(other.getExtraText(), "Longsword") << "clear keeps the extra text";
}

TEST(ActivableList, AppendRemoveAndFind)
{
    cActivableList list;
    list.append(named("Rage 1/3"));
    list.append(named("Turn Undead 2/4"));
    list.append(named("Wand of Light (5/10)"));
    ASSERT_EQ(list.getCount(), 3);
    EXPECT_EQ(list.getAt(3), nullptr);
    EXPECT_EQ(list.getAt(-1), nullptr);
    EXPECT_EQ(list.getAt(2)->getListPosition(), 2);

    int32_t position = -1;
    ASSERT_NE(list.findByLabelPart("Light", &position), nullptr);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(list.findByLabelPart("Nothing"), nullptr);

    list.removeAt(0);
    ASSERT_EQ(list.getCount(), 2);
    EXPECT_EQ(list.getAt(0)->getLabel(), "Turn Undead 2/4");
    EXPECT_EQ(list.getAt(0)->getListPosition(), 1) << "positions are not renumbered";
    list.removeAt(7);
    EXPECT_EQ(list.getCount(), 2);

    cSpell bless;
    bless.setShortName("Bless");
    cActivableEntry withSpell = named("Bless");
    withSpell.setSpell(&bless);
    list.append(withSpell);
    EXPECT_NE(list.findBySpellName("Bless", &position), nullptr);
    EXPECT_EQ(position, 2);
}

TEST(ActivableList, IndexesSpecialAbilitiesByNamePrefix)
{
    cActivableList list;
    for (const char* label : {"Rage 1/2", "Rage 2/2", "Breath Weapon (Fire)", "Gaze Attack", "Breath Weapon (Cold)",
                              "SLA Call Lightning Storm", "Song of Valiance", "rage", "Call Lightning"})
        list.append(named(label));
    list.indexSpecialAbilities();
    EXPECT_TRUE(list.isKindPresent(kKindRage));
    EXPECT_EQ(list.getKindIndex(kKindRage), 1) << "the last matching entry";
    EXPECT_EQ(list.getBreathWeaponCount(), 2);
    EXPECT_EQ(list.getBreathWeaponIndices(), (std::vector<int32_t>{2, 4}));
    EXPECT_EQ(list.getGazeAttackCount(), 1);
    EXPECT_TRUE(list.isKindPresent(kKindCallLightningStorm));
    EXPECT_EQ(list.getKindIndex(kKindCallLightning), 8) << "the storm does not land in the plain slot";
    EXPECT_TRUE(list.isKindPresent(kKindSongOfValiance));
    EXPECT_FALSE(list.isKindPresent(kKindTurnUndead));
    EXPECT_FALSE(list.isKindPresent(99));

    list.clear();
    list.indexSpecialAbilities();
    EXPECT_EQ(list.getBreathWeaponCount(), 0);
    EXPECT_FALSE(list.isKindPresent(kKindRage));
}

TEST(ActivableEntry, ActionTypeName)
{
    cActivableEntry entry;
    entry.setActionType(2);
    EXPECT_EQ(actionTypeName(entry), "Standard Action");
}

TEST(ActivableEntry, CountsOfBreathWeaponsGazeAttacksAndTurning)
{
    std::vector<cActivableEntry> entries(3);
    entries[0].setLabel("Gaze Attack (Fear)");
    entries[1].setLabel("Turn Undead");
    entries[2].setLabel("Gaze Attack");
    std::vector<int32_t> indices = {9};
    EXPECT_EQ(countGazeAttacks(entries, &indices), 2);
    EXPECT_EQ(indices, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(countBreathWeapons(entries, &indices), 0);
    EXPECT_TRUE(indices.empty());
    int32_t index = -1;
    EXPECT_TRUE(findTurnUndead(entries, &index));
    EXPECT_EQ(index, 1);
}
