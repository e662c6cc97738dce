// Whether a healing spell is worth casting on a creature now, and what a
// list of activable entries offers the computer opponent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "caster_cast.h"

using namespace castercast;

namespace {

cSpell healing(const std::string& name, const std::string& effectData)
{
    cSpell s = withEffect(spell(name, 1), "Deal damage", effectData);
    s.setTarget("One or more creatures");
    s.setAiType("Single target cure");
    return s;
}
cSpell cure() { return healing("Cure Light Wounds", "Damage positive energy"); }
cSpell inflict() { return healing("Inflict Light Wounds", "Damage negative energy"); }

cCreature patient(const std::string& type, int hitPoints, int maximum)
{
    cCreature c = fighter();
    c.setCreatureType(type);
    c.maxHitPoints().base = c.maxHitPoints().current = maximum;
    c.setHitPoints(hitPoints);
    return c;
}

cActivableEntry usable(const std::string& name, int uses, const cSpell* s = nullptr)
{
    cActivableEntry entry;
    entry.setSourceName(name);
    entry.setUsesLeft(uses);
    entry.setActionType(2);
    if (s) entry.setSpell(s);
    return entry;
}

}  // namespace

TEST(HealingWorthTest, HurtEnoughAndOfTheRightKind)
{
    const struct {
        const char* label;
        cCreature creature;
        cSpell spell;
        int threshold;
        bool worth;
    } cases[] = {
        {"a quarter left at 75", patient("Humanoid", 25, 100), cure(), 75, true},
        {"just above a quarter", patient("Humanoid", 26, 100), cure(), 75, false},
        {"3 of 7 at 50", patient("Humanoid", 3, 7), cure(), 50, true},
        {"3 of 7 at 58", patient("Humanoid", 3, 7), cure(), 58, true},
        {"3 of 7 at 60", patient("Humanoid", 3, 7), cure(), 60, false},
        {"unhurt at any threshold", patient("Humanoid", 40, 40), cure(), -100, false},
        {"negative energy for the undead", patient("Undead", 5, 40), inflict(), 50, true},
        {"negative energy never for the living", patient("Humanoid", 5, 40), inflict(), 50, false},
        {"a cure never for the undead", patient("Undead", 5, 40), cure(), 50, false},
        {"a cure never for a construct", patient("Construct", 5, 40), cure(), 50, false},
        {"no maximum hit points", patient("Humanoid", -5, 0), cure(), 50, false},
    };
    for (const auto& c : cases) {
        Game game;
        game.relation = "Allies";
        cCreature creature = c.creature;
        cCreature caster = cleric();
        cSpell s = c.spell;
        EXPECT_EQ(c.worth, creature.isWorthHealingWith(&game, &s, c.threshold, caster)) << c.label;
    }

    Game game;
    game.relation = "Allies";
    cCreature caster = cleric();
    cSpell s = cure();
    EXPECT_FALSE(patient("Humanoid", 5, 40).isWorthHealingWith(&game, nullptr, 50, caster));
    for (const char* flag : {"Summoned", "Controlled", "Dominated"}) {
        cCreature held = patient("Humanoid", 5, 40);
        addCondition(held, flag);
        EXPECT_FALSE(held.isWorthHealingWith(&game, &s, 50, caster)) << flag;
    }
    // Advisory target rules apply: a maximised cure is wasted.
    cSpell allies = cure();
    allies.setAlliesOnly(true);
    cCreature enemy = patient("Humanoid", 5, 40);
    game.relation = "Enemies";
    EXPECT_FALSE(enemy.isWorthHealingWith(&game, &allies, 50, caster));
}

TEST(HealingWorthTest, ActivableScan)
{
    Game game;
    game.relation = "Allies";
    cSpell fireball = spell("Fireball", 3);
    fireball.setAiType("Group damage");
    fireball.setRange("Long");
    fireball.setTarget("Burst");
    game.addSpell(fireball);
    game.addSpell(spell("Shield", 1));
    const cSpell healingSpell = cure();

    struct Scan
    {
        bool answer;
        bool heal = false;
        bool ranged = false;
        std::string name;
        std::int32_t count = -1;
    };
    auto scan = [&](cCreature& c, const std::vector<cActivableEntry>& entries, bool askHeal, bool askRanged) {
        cActivableList list;
        for (const cActivableEntry& entry : entries) list.append(entry);
        Scan out;
        out.answer = c.scanActivableList(&game, list, askHeal ? &out.heal : nullptr, &out.name,
                                         askRanged ? &out.ranged : nullptr, &out.count);
        return out;
    };

    cCreature hurtCaster = patient("Humanoid", 20, 100);
    const std::vector<cActivableEntry> cureThenFireball = {usable("Cure Light Wounds (Wand)", 5, &healingSpell),
                                                           usable("Fireball", 1)};
    Scan healOnly = scan(hurtCaster, cureThenFireball, true, false);
    EXPECT_TRUE(healOnly.answer);
    EXPECT_TRUE(healOnly.heal);
    EXPECT_EQ("Cure Light Wounds (Wand)", healOnly.name);
    EXPECT_EQ(2, healOnly.count);

    Scan both = scan(hurtCaster, cureThenFireball, true, true);
    EXPECT_TRUE(both.heal);
    EXPECT_TRUE(both.ranged);
    EXPECT_EQ("Fireball", both.name);  // the last name written

    cCreature wellCaster = patient("Humanoid", 90, 100);
    Scan well = scan(wellCaster, cureThenFireball, true, false);
    EXPECT_FALSE(well.heal);
    EXPECT_EQ("", well.name);

    Scan spent = scan(hurtCaster, {usable("Cure Light Wounds", 0, &healingSpell), usable("Fireball", -1),
                                   usable("", 3)},
                      true, true);
    EXPECT_FALSE(spent.answer);
    EXPECT_EQ(0, spent.count);
    EXPECT_FALSE(spent.heal);
    EXPECT_FALSE(spent.ranged);

    Scan single = scan(hurtCaster, {usable("Fireball", 0), usable("Shield", 2)}, true, true);
    EXPECT_TRUE(single.answer);
    EXPECT_EQ("Shield", single.name);
    EXPECT_EQ(1, single.count);
    EXPECT_FALSE(single.ranged);
}
