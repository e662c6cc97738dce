// Proficiency feats, the turning test, and the armour and ranged-weapon steps
// of the recompute.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/creature.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

#include "creature_of_class.h"
#include "effect_test_support.h"

using effecttest::namedAmounts;
using effecttest::tNamedAmounts;

namespace {

const std::vector<std::string> kWeaponGroupFeats = {
    "[All] Weapon Group Proficiency Simple Weapons",    "[All] Weapon Group Proficiency Light Swords",
    "[All] Weapon Group Proficiency One-Handed Swords", "[All] Weapon Group Proficiency Two-Handed Swords",
    "[All] Weapon Group Proficiency Axes",              "[All] Weapon Group Proficiency Maces",
    "[All] Weapon Group Proficiency Hammers",           "[All] Weapon Group Proficiency Flails",
    "[All] Weapon Group Proficiency Picks",             "[All] Weapon Group Proficiency Natural Weapons",
    "[All] Weapon Group Proficiency Spears",            "[All] Weapon Group Proficiency Reach Weapons",
    "[All] Weapon Group Proficiency Bows",              "[All] Weapon Group Proficiency Crossbows"};
const std::vector<std::string> kShieldFeats = {"[All] Light Shield Proficiency", "[All] Heavy Shield Proficiency",
                                               "[All] Tower Shield Proficiency"};
const std::vector<std::string> kArmourFeats = {"[All] Light Armour Proficiency", "[All] Medium Armour Proficiency",
                                               "[All] Heavy Armour Proficiency"};

cCreature withFeats(const std::vector<std::string>& feats, const std::string& className = "Fighter")
{
    cCreature c = ofClass(className, 5);
    for (const std::string& feat : feats) c.addFeat(feat, false);
    return c;
}

cWeapon record(const std::string& name, const std::string& group)
{
    cWeapon w;
    w.setName(name);
    w.setGroup(group);
    return w;
}

// A module weapon list with one suit of armour or ranged weapon.
struct cOneItem
{
    cWeaponTable weapons;

    explicit cOneItem(const cWeapon& item)
    {
        weapons.getRecords().push_back(item);
        weapons.rebuildIndex();
    }
};

cWeapon armour(const std::string& name, const std::string& group, int maxDexterity, int reflexPenalty,
               int spellFailure)
{
    cWeapon w = record(name, group);
    w.setCategory("Armour");
    w.setDamageDiceOrMaxDex(maxDexterity);
    w.setCritMinOrCheckPenalty(reflexPenalty);
    w.setCritMultiplierOrSpellFailure(spellFailure);
    return w;
}

void wear(cCreature& c, const std::string& slot, const std::string& item)
{
    cEquipmentEntry entry;
    entry.itemName = item;
    entry.slotName = slot;
    c.equipment().entries.push_back(entry);
}

} // namespace

TEST(CreatureProficiencyTest, FamiliesNeedEveryFeat)
{
    const std::vector<std::string>* families[] = {&kWeaponGroupFeats, &kShieldFeats, &kArmourFeats};
    auto hasAll = [](const cCreature& c, int family) {
        return family == 0 ? c.hasAllWeaponGroupProficiencies()
                           : family == 1 ? c.hasAllShieldProficiencies() : c.hasAllArmourProficiencies();
    };
    for (int family = 0; family < 3; ++family) {
        const std::vector<std::string>& feats = *families[family];
        EXPECT_TRUE(hasAll(withFeats(feats), family)) << family;
        EXPECT_FALSE(hasAll(cCreature(), family)) << family;
        for (std::size_t missing = 0; missing < feats.size(); ++missing) {
            std::vector<std::string> fewer = feats;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(missing));
            EXPECT_FALSE(hasAll(withFeats(fewer), family)) << feats[missing];
        }
    }
    // The exact feat texts count, not the name behind another bracket group.
    EXPECT_FALSE(withFeats({"[Fighter] Light Shield Proficiency", "[All] Heavy Shield Proficiency",
                            "[All] Tower Shield Proficiency"})
                     .hasAllShieldProficiencies());
}

TEST(CreatureProficiencyTest, ProficiencyByGroup)
{
    const std::string simple = "[All] Weapon Group Proficiency Simple Weapons";
    const std::string maces = "[All] Weapon Group Proficiency Maces";
    struct Case { const char* group; std::vector<std::string> feats; bool proficient; };
    const Case cases[] = {
        {"Clothing", {}, true},
        {"None", {}, true},
        {"", {}, true},
        {"Simple weapons", {simple}, true},
        {"Simple weapons", {maces}, false},
        {"Simple weapons and maces", {maces}, true},
        {"Simple weapons and maces", {simple}, true},
        {"Simple weapons and maces", {"[All] Weapon Group Proficiency Light Swords"}, false},
        {"Simple weapons and light swords", {"[All] Weapon Group Proficiency Light Swords"}, true},
        {"Simple weapons and natural weapons", {"[All] Weapon Group Proficiency Natural Weapons"}, true},
        {"Natural weapons", {simple}, false},
        {"Two-handed swords", {"[All] Weapon Group Proficiency Two-Handed Swords"}, true},
        {"Two-handed swords", {"[All] Weapon Group Proficiency One-Handed Swords"}, false},
        {"Crossbows", {"[All] Weapon Group Proficiency Crossbows"}, true},
        {"Crossbows", {"Weapon Group Proficiency Crossbows"}, false},
        {"Heavy shields", {"[All] Heavy Shield Proficiency"}, true},
        {"Light shields", {"[All] Heavy Shield Proficiency"}, false},
        {"Heavy Shields", {"[All] Heavy Shield Proficiency"}, false},
        {"Medium armour", {"[All] Heavy Armour Proficiency"}, false},
        {"Medium armour", {"[All] Medium Armour Proficiency"}, true},
        {"Light armour", {"[All] Light Armour Proficiency"}, true},
        {"Exotic weapons", kWeaponGroupFeats, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(withFeats(k.feats).isProficientWith(record("Item", k.group)), k.proficient) << "'" << k.group << "'";

    // Every group of the weapon family with its own feat.
    const char* const groups[] = {"Simple weapons", "Light swords", "One-handed swords", "Two-handed swords",
                                  "Axes",           "Maces",        "Hammers",           "Flails",
                                  "Picks",          "Natural weapons", "Spears",         "Reach weapons",
                                  "Bows",           "Crossbows"};
    for (std::size_t i = 0; i < kWeaponGroupFeats.size(); ++i) {
        EXPECT_TRUE(withFeats({kWeaponGroupFeats[i]}).isProficientWith(record("Item", groups[i]))) << groups[i];
        EXPECT_FALSE(cCreature().isProficientWith(record("Item", groups[i]))) << groups[i];
    }
}

TEST(CreatureProficiencyTest, TurningByCreatureType)
{
    const std::string improved = "[Bishop] Improved Turning";
    const std::string greater = "[Bishop] Greater Turning";
    struct Case { const char* type; std::vector<std::string> feats; bool turned; };
    const Case cases[] = {
        {"Undead", {}, true},           {"Humanoid", {improved, greater}, false},
        {"Elemental", {}, false},       {"Elemental", {improved}, true},
        {"Outsider", {greater}, false}, {"Outsider", {improved}, true},
        {"Dragon", {improved}, false},  {"Dragon", {greater}, true},
        {"Aberration", {greater}, true}, {"Construct", {greater}, true},
        {"undead", {improved, greater}, false},
    };
    for (const Case& k : cases) {
        cCreature target;
        target.setCreatureType(k.type);
        EXPECT_EQ(withFeats(k.feats).canTurnCreature(target), k.turned) << k.type << " " << k.feats.size();
    }
}

TEST(CreatureProficiencyTest, ArmourStepEffects)
{
    const std::string dex = "Restricted Dexterity Bonus To AC";
    const std::string failure = "Spell Failure Due To Armour";
    const std::string reflex = "Reflex Saving Throws";
    const std::string attack = "Attack Rolls";
    const std::string initiative = "Initiative Checks";
    const std::string light = "[All] Light Armour Proficiency";
    const std::string medium = "[All] Medium Armour Proficiency";
    struct Case
    {
        const char* className;
        const char* group;
        int maxDexterity, reflexPenalty, spellFailure;
        std::vector<std::string> feats;
        tNamedAmounts effects;
    };
    const Case cases[] = {
        {"Fighter", "Medium armour", 99, 0, 0, {medium}, {}},
        {"Fighter", "Medium armour", 120, 0, 0, {medium}, {}},
        {"Fighter", "Medium armour", 98, 0, 0, {medium}, {{dex, 98}}},
        {"Fighter", "Medium armour", 1, 0, 0, {medium}, {{dex, 1}}},
        {"Fighter", "Medium armour", 1, 0, 0, {medium, "Armour Expertise II"}, {{dex, 3}}},
        {"Fighter", "Medium armour", 1, 0, 0, {medium, "[Gladiator] Armour Expertise II"}, {{dex, 3}}},
        {"Fighter", "Medium armour", 1, 0, 0, {medium, "[Fighter] Armour Expertise I"}, {{dex, 2}}},
        {"Wizard", "Clothing", 99, 0, 0, {}, {}},
        {"Wizard", "Clothing", 99, 0, 5, {}, {{failure, 5}}},
        {"Rogue", "Light armour", 99, 0, 10, {light}, {}},
        {"Rogue", "Medium armour", 99, 0, 20, {medium}, {{failure, 20}}},
        {"Rogue", "Medium armour", 99, 0, 20, {medium, "[Rogue] Armoured Casting"}, {}},
        {"Sorcerer", "Light armour", 99, 0, 10, {light, "[Wizard] Armoured Casting"}, {}},
        {"Fighter", "Heavy armour", 99, 0, 35, {}, {{attack, 0}, {initiative, 0}}},
        // Armoured casting only counts while proficient.
        {"Wizard", "Medium armour", 99, 0, 20, {"Armoured Casting"}, {{failure, 20}, {attack, 0}, {initiative, 0}}},
        {"Fighter", "Medium armour", 99, 3, 0, {medium}, {{reflex, 3}}},
        {"Fighter", "Medium armour", 99, -3, 0, {medium}, {{reflex, 3}}},
        {"Fighter", "Medium armour", 99, -1, 0, {medium, "[All] Armour Reflex"}, {}},
        {"Fighter", "Medium armour", 99, -2, 0, {medium, "[All] Armour Reflex"}, {{reflex, 1}}},
        {"Fighter", "Medium armour", 99, -3, 0, {medium, "[All] Armour Reflex"}, {{reflex, 2}}},
        {"Fighter", "Medium armour", 99, -5, 0, {medium, "[All] Armour Reflex"}, {{reflex, 3}}},
        {"Fighter", "Medium armour", 99, -6, 0, {medium, "[Fighter] Armour Reflex"}, {{reflex, 6}}},
        {"Fighter", "Medium armour", 99, -6, 0, {medium, "[All] Improved Armour Reflex"}, {}},
        {"Fighter", "Medium armour", 99, -4, 0, {"[All] Armour Reflex"}, {{reflex, 2}, {attack, 4}, {initiative, 4}}},
        {"Fighter", "None", 99, -1, 0, kArmourFeats, {{reflex, 1}, {attack, 1}, {initiative, 1}}},
        {"Fighter", "Heavy armour", 1, -6, 0, {"[All] Heavy Armour Proficiency"}, {{dex, 1}, {reflex, 6}}},
        {"Wizard", "Heavy armour", 1, -6, 35, {}, {{dex, 1}, {failure, 35}, {reflex, 6}, {attack, 6}, {initiative, 6}}},
    };
    for (const Case& k : cases) {
        cOneItem module(armour("Suit", k.group, k.maxDexterity, k.reflexPenalty, k.spellFailure));
        cCreature c = withFeats(k.feats, k.className);
        wear(c, "Torso", "Suit");
        c.applyArmourRules(module.weapons);
        EXPECT_EQ(namedAmounts(c), k.effects)
            << k.className << " " << k.group << " " << k.maxDexterity << " " << k.reflexPenalty << " "
            << k.spellFailure << " " << (k.feats.empty() ? "" : k.feats.back());
    }
}

TEST(CreatureProficiencyTest, ArmourStepEffectRecords)
{
    cOneItem module(armour("Banded Mail_0002", "Heavy armour", 1, -6, 35));
    cCreature c = ofClass("Wizard", 3);
    c.applyArmourRules(module.weapons);  // nothing worn
    wear(c, "Torso", "Breastplate");     // not in the list
    c.applyArmourRules(module.weapons);
    EXPECT_EQ(c.effectCount(), 0);

    c.equipment().entries.back().itemName = "Banded Mail_0002";
    c.applyArmourRules(module.weapons);
    ASSERT_EQ(c.effectCount(), 5);
    struct Expected { const char* type; const char* bonusType; const char* origin; const char* icon; int topic; };
    const Expected expected[] = {
        {"Condition", "Generic", "Torso item", "Graphics/EffectIcons/Sluggish.png", 131088},
        {"Condition", "Generic", "Torso item", "Graphics/EffectIcons/Sluggish.png", 131083},
        {"Penalty", "Circumstance", "Torso item", "Graphics/EffectIcons/Sluggish.png", 41050},
        {"Penalty", "Circumstance", "Torso item nonproficiency", "Graphics/EffectIcons/Nonproficiency.png", 131085},
        {"Penalty", "Circumstance", "Torso item nonproficiency", "Graphics/EffectIcons/Nonproficiency.png", 131085},
    };
    for (int i = 0; i < 5; ++i) {
        const cMagicEffect& e = c.effectAt(i);
        EXPECT_EQ(e.type, expected[i].type) << i;
        EXPECT_EQ(e.bonusType, expected[i].bonusType) << i;
        EXPECT_EQ(e.origin, expected[i].origin) << i;
        EXPECT_EQ(e.icon, expected[i].icon) << i;
        EXPECT_EQ(e.helpTopic, expected[i].topic) << i;
        EXPECT_EQ(e.originator, "Banded Mail") << i;
        EXPECT_EQ(e.durationType, kDurationItem) << i;
        EXPECT_EQ(e.remainingRounds, 0) << i;
    }
    EXPECT_EQ(c.hasConditionByName("Restricted Dexterity Bonus To AC"), 1);

    // Without the clearing step a second run adds everything again.
    c.applyArmourRules(module.weapons);
    EXPECT_EQ(c.effectCount(), 10);
}

TEST(CreatureProficiencyTest, RangedWeaponStep)
{
    const std::string simple = "[All] Weapon Group Proficiency Simple Weapons";
    struct Case { const char* group; std::vector<std::string> feats; bool penalised; };
    const Case cases[] = {
        {"Simple weapons", {simple}, false},
        {"Simple weapons", {}, true},
        {"Simple weapons and natural weapons", {"[All] Weapon Group Proficiency Natural Weapons"}, false},
        {"Bows", {"[All] Weapon Group Proficiency Bows"}, false},
        {"Light shields", {"[All] Light Shield Proficiency"}, false},
        {"None", kWeaponGroupFeats, true},
        {"", {}, true},
        {"Clothing", {}, true},
        {"Light armour", {"[All] Light Armour Proficiency"}, true},
    };
    for (const Case& k : cases) {
        cWeapon sling = record("Sling_0002", k.group);
        sling.setCategory("Ranged weapon");
        cOneItem module(sling);
        cCreature c = withFeats(k.feats);
        wear(c, "Ranged weapon", "Sling_0002");
        c.applyRangedProficiency(module.weapons);
        ASSERT_EQ(c.effectCount(), k.penalised ? 1 : 0) << "'" << k.group << "'";
        if (!k.penalised) continue;
        const cMagicEffect& e = c.effectAt(0);
        EXPECT_EQ(e.type, "Condition");
        EXPECT_EQ(e.name, "Nonproficiency (Ranged Item)");
        EXPECT_EQ(e.amount, 0);
        EXPECT_EQ(e.bonusType, "Circumstance");
        EXPECT_EQ(e.durationType, kDurationItem);
        EXPECT_EQ(e.origin, "Ranged item nonproficiency");
        EXPECT_EQ(e.originator, "Sling_0002");
        EXPECT_EQ(e.icon, "Graphics/EffectIcons/Nonproficiency.png");
        EXPECT_EQ(e.helpTopic, 131097);
        EXPECT_EQ(c.isNonproficiencyRangedItem(), 1);
    }

    cOneItem module(record("Sling", "None"));
    cCreature empty;
    empty.applyRangedProficiency(module.weapons);
    wear(empty, "Ranged weapon", "");
    empty.applyRangedProficiency(module.weapons);
    EXPECT_EQ(empty.effectCount(), 0);
}
