// Limited-use class abilities and the full restore.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/class_ability_uses.h"
#include "rules/creature.h"
#include "rules/creature_rules.h"

#include "creature_of_class.h"

TEST(ClassAbilityUsesTest, DeathKnightLifeDrain)
{
    struct Case { int charisma; std::vector<const char*> feats; int uses; int action; };
    const Case cases[] = {
        {10, {}, 1, 2},
        {16, {"[Death Knight] Extra Life Drain", "[Death Knight] Improved Life Drain", "[Death Knight] Swift Life Drain"}, 7, 0},
        {20, {"[Death Knight] Improved Life Drain"}, 6, 2},
    };
    for (const Case& k : cases) {
        cCreature c = ofClass("Death Knight", 5);
        c.charisma().base = static_cast<std::int8_t>(k.charisma);
        for (const char* feat : k.feats) c.addFeat(feat, false);
        setDeathKnightLifeDrain(c.specialAbilities(), nullptr, false);
        const cSpecialAbility* drain =
            c.specialAbilities().findByNameAndDetail("Spell Like Ability", "Life Drain (Death Knight)");
        ASSERT_NE(drain, nullptr);
        EXPECT_EQ(drain->data, (std::vector<std::int8_t>{static_cast<std::int8_t>(k.uses),
                                                          static_cast<std::int8_t>(k.uses), 5,
                                                          static_cast<std::int8_t>(k.action)}))
            << k.charisma;
        EXPECT_EQ(getPropertyInt(c, "Use spell-like ability %"), 40);
    }
}

TEST(ClassAbilityUsesTest, RageAndSmiteEntries)
{
    cCreature c = ofClass("Paladin", 5);
    setSmiteUses(c.specialAbilities(), nullptr, 2, true, true, true);
    EXPECT_EQ(c.specialAbilities().find("Smite")->detail, "Evil");
    EXPECT_EQ(c.specialAbilities().find("Smite")->data, (std::vector<std::int8_t>{2, 2, 1, 2}));
    c.specialAbilities().find("Smite")->setDataByte(1, 0);
    setSmiteUses(c.specialAbilities(), nullptr, 3, true, false, false);
    EXPECT_EQ(c.specialAbilities().find("Smite")->data, (std::vector<std::int8_t>{3, 2, 1, 2}));  // byte 3 as stored

    cCreature b = ofClass("Barbarian", 4);
    setRageUses(b.specialAbilities(), nullptr, 2, false);
    EXPECT_EQ(b.specialAbilities().find("Rage")->detail, "Normal");
    EXPECT_EQ(b.specialAbilities().find("Rage")->data, (std::vector<std::int8_t>{2, 2, 4, 2}));

    cCreature bard = ofClass("Bard", 2);
    refreshBardSongs(bard.specialAbilities(), nullptr, true);  // no entry: nothing
    EXPECT_EQ(bard.specialAbilities().size(), 0);
    bard.specialAbilities().abilities.push_back(cSpecialAbility{"Bard Songs", "None", {3, 0, 1}});
    refreshBardSongs(bard.specialAbilities(), nullptr, true);
    EXPECT_EQ(bard.specialAbilities().find("Bard Songs")->getDataByte(1), 3);
}

TEST(ClassAbilityUsesTest, FullRestoreRefillsEverything)
{
    cCreature c = ofClass("Cleric", 6);
    c.charisma().base = 14;
    c.maxHitPoints().base = c.maxHitPoints().current = 40;
    c.setHitPoints(-12);
    c.addFeat("[Class] Path to Lichdom", false);
    cMagicEffect dead;
    dead.type = "Condition";
    dead.name = "Dead";
    dead.durationType = kDurationPermanent;
    c.effects().push_back(dead);
    cMagicEffect blessed;
    blessed.type = "Bonus";
    blessed.name = "Attack Rolls";
    blessed.durationType = kDurationCombat;
    c.effects().push_back(blessed);
    c.spellSlots() = {cSpellSlotPair{4, 0}, cSpellSlotPair{3, 1}};
    auto& abilities = c.specialAbilities().abilities;
    abilities.push_back(cSpecialAbility{"Turn Undead", "None", {9, 0}});
    abilities.push_back(cSpecialAbility{"Spell Like Ability", "Weakness", {3, 0, 6, 2}});
    abilities.push_back(cSpecialAbility{"Stunning Fist", "None", {2, 0}});
    abilities.push_back(cSpecialAbility{"Breath Weapon", "Fire", {0, 0, 0, 0, 0, 0, 0, 4, 2}});

    applyClassAbilityUses(c, nullptr, true);

    EXPECT_TRUE(c.effects().empty());  // "Dead" lifted, the per-combat bonus ended
    EXPECT_EQ(c.getHitPoints(), 40);
    EXPECT_EQ(c.spellSlots()[0].remaining, 4);
    EXPECT_EQ(c.spellSlots()[1].remaining, 3);
    EXPECT_EQ(c.getCurrentPowerPoints(), 0);  // no psionic class
    EXPECT_EQ(c.specialAbilities().find("Turn Undead")->data, (std::vector<std::int8_t>{3, 3}));  // 14 / 2 - 4
    EXPECT_EQ(c.specialAbilities().find("Spell Like Ability")->getDataByte(1), 3);
    EXPECT_EQ(c.specialAbilities().find("Stunning Fist")->getDataByte(1), 2);
    EXPECT_EQ(c.specialAbilities().find("Breath Weapon")->getDataByte(7), 0);
    EXPECT_EQ(c.specialAbilities().find("Breath Weapon")->getDataByte(8), 0);
    EXPECT_EQ(c.getProperty("Use charge %"), nullptr);  // AI percentages kept

    // Power points from the class table, the key ability and the talent feats.
    struct Case { const char* cls; int level; int score; std::vector<const char*> feats; int points; };
    const Case cases[] = {
        {"Psionicist", 5, 16, {}, 32},
        {"Psionicist", 5, 16, {"[Psionicist] Psionic Talent"}, 37},
        {"Psionicist", 5, 16, {"[Psionicist] Psionic Talent", "[All] Epic Psionic Talent"}, 57},
        {"Psychic Warrior", 3, 9, {}, 2},
        {"Fighter", 3, 18, {"[All] Epic Psionic Talent"}, 20},
    };
    for (const Case& k : cases) {
        cCreature psion = ofClass(k.cls, k.level);
        psion.intelligence().base = psion.wisdom().base = static_cast<std::int8_t>(k.score);
        for (const char* feat : k.feats) psion.addFeat(feat, false);
        psion.setCurrentPowerPoints(1);
        applyClassAbilityUses(psion, nullptr, true);
        EXPECT_EQ(psion.powerPoints().base, k.points) << k.cls << " " << k.feats.size();
        EXPECT_EQ(psion.getCurrentPowerPoints(), k.points) << k.cls << " " << k.feats.size();
    }

    cCreature fresh = ofClass("Fighter", 3);
    fresh.maxHitPoints().base = 10;
    applyClassAbilityUses(fresh, nullptr, false);
    EXPECT_EQ(fresh.getHitPoints(), 10);
}
