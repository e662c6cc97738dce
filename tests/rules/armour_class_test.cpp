// Armour Class against one attack: the breakdown entries for the normal,
// touch, flat-footed and energy Armour Class, with cover, Mobility, attacker
// alignment, incorporeal attackers, critical confirmations, unseen attackers,
// feints and helpless defenders.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/modifier_list.h"
#include "rules/creature.h"
#include "rules/creature_cast.h"
#include "rules/item_effect.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"
#include "rules/fake_battle_queries.h"

namespace {

using tEntries = std::vector<std::pair<std::string, int>>;

// A running game with the rules' tables (the stacking bonus types) and a
// battle whose cover record names the ogre.
class ArmourGame : public testsupport::FakeRunningGame
{
public:
    ArmourGame()
    {
        rules.fillTables(nullptr);
        battle.softCover = "Ogre";
    }
};

tEntries entriesOf(const cModifierList& list)
{
    tEntries out;
    for (const cModifier& m : list.entries) out.emplace_back(m.name, m.value);
    return out;
}

void addBonus(cCreature& c, const std::string& type, const std::string& name, int amount, const std::string& bonusType,
              const std::string& origin, const std::string& originator)
{
    c.addEffect(type, name, amount, bonusType, kDurationCondition, 0, 0, origin, originator, "", 0, 0, 0, "", 41005, 0);
}

// Dana: Dexterity as given, armour 5, shield 2 (with its base-shield twin),
// natural armour 1, deflection 1, a dodge bonus, a curse against melee
// non-touch attacks, an insight bonus against critical confirmations, a
// protection from evil and a two-weapon defence bonus.
cCreature dana(int dexterity, const std::vector<std::string>& feats = {})
{
    cCreature c = creaturecast::castBase("Dana", "Human", "Humanoid", "Fighter", 4, 3, {12, dexterity, 12, 10, 10, 10},
                                         30);
    creaturecast::castFeats(c, feats);
    addBonus(c, "Bonus", "Armour Class", 5, "Armour", "Torso item", "Chainmail");
    addBonus(c, "Bonus", "Armour Class", 2, "Shield", "Left hand item", "Heavy shield");
    addBonus(c, "Bonus", "Armour Class", 2, "Shield (Base)", "Shield", "Heavy shield");
    addBonus(c, "Bonus", "Armour Class", 1, "Natural Armour", "Racial power", "Scales");
    addBonus(c, "Bonus", "Armour Class", 1, "Deflection", "Spell", "Shield of Faith");
    addBonus(c, "Bonus", "Armour Class", 1, "Dodge", "Feat", "[All] Dodge");
    addBonus(c, "Penalty", "Armour Class Versus Melee Non-Touch Attacks", -3, "Generic", "Spell", "Curse");
    addBonus(c, "Bonus", "Critical Confirmation Armour Class", 2, "Insight", "Class power", "Sense");
    addBonus(c, "Bonus", "Armour Class", 2, "Good-Aligned", "Spell", "Protection from Evil");
    addBonus(c, "Bonus", "Armour Class", 1, "Generic", "Feat", "[All] Two-Weapon Defence");
    return c;
}

cCreature attackerNamed(const std::string& name, const std::string& alignment, const std::vector<std::string>& feats)
{
    cCreature c = creaturecast::castBase(name, "Orc", "Humanoid", "Fighter", 2, 3, {14, 10, 12, 8, 10, 8}, 15);
    c.setAlignment(alignment);
    creaturecast::castFeats(c, feats);
    return c;
}

const std::pair<std::string, int> kBase{"Armour Class Base", 10};
const std::pair<std::string, int> kDex{"Dexterity Bonus To AC", 2};
const std::pair<std::string, int> kArmour{"Torso item (Chainmail)", 5};
const std::pair<std::string, int> kShield{"Left hand item (Heavy shield)", 2};
const std::pair<std::string, int> kBaseShield{"Shield (Heavy shield)", 2};
const std::pair<std::string, int> kNatural{"Racial power (Scales)", 1};
const std::pair<std::string, int> kDeflection{"Spell (Shield of Faith)", 1};
const std::pair<std::string, int> kDodge{"Feat ([All] Dodge)", 1};
const std::pair<std::string, int> kCurse{"Spell (Curse)", -3};
const std::pair<std::string, int> kInsight{"Class power (Sense)", 2};
const std::pair<std::string, int> kProtection{"Spell (Protection from Evil)", 2};
const std::pair<std::string, int> kTwoWeapon{"Feat ([All] Two-Weapon Defence)", 1};

TEST(ArmourClassTest, BreakdownByKindOfAttack)
{
    struct Case
    {
        const char* label;
        int dexterity;
        std::vector<std::string> feats;
        const char* deniedBy;  // the defender's own loss of its Dexterity bonus
        const char* attackerAlignment;  // null: no attacker
        std::vector<std::string> attackerFeats;
        bool touch, ranged, energy, incorporeal, moving;
        std::string cover;
        bool critical;
        std::string title;
        tEntries entries;
    };
    const Case cases[] = {
        {"character sheet", 14, {}, nullptr, nullptr, {}, false, false, false, false, false, "", false,
         "Armour Class (Dana)", {kBase, kDex, kArmour, kShield, kNatural, kDeflection, kDodge, kCurse, kTwoWeapon}},
        {"touch: no armour, natural armour or shield", 14, {}, nullptr, nullptr, {}, true, false, false, false, false,
         "", false, "Touch Armour Class (Dana)", {kBase, kDex, kDeflection, kDodge}},
        {"touch with Shield Ward keeps the shield", 14, {"[All] Shield Ward"}, nullptr, nullptr, {}, true, false,
         false, false, false, "", false, "Touch Armour Class (Dana)",
         {kBase, kDex, kBaseShield, kDeflection, kDodge, kTwoWeapon}},
        {"brilliant energy: no armour or shield, Shield Ward or not", 14, {"[All] Shield Ward"}, nullptr, nullptr, {},
         false, false, true, false, false, "", false, "Energy Armour Class (Dana)",
         {kBase, kDex, kNatural, kDeflection, kDodge, kCurse}},
        {"flat-footed: no Dexterity, dodge or Mobility", 14, {"[All] Mobility"}, "Flat Footed", nullptr, {}, false,
         false, false, false, true, "", false, "Armour Class (Dana)",
         {kBase, {"Negated Dexterity bonus to AC (Flat Footed)", 0}, kArmour, kShield, kNatural, kDeflection, kCurse,
          kTwoWeapon}},
        {"flat-footed with a Dexterity penalty keeps it", 7, {}, "Flat Footed", nullptr, {}, false, false, false,
         false, false, "", false, "Armour Class (Dana)",
         {kBase, {"Dexterity modifier", -2}, kArmour, kShield, kNatural, kDeflection, kCurse, kTwoWeapon}},
        {"Dexterity 10 adds no entry", 10, {}, nullptr, nullptr, {}, false, false, false, false, false, "", false,
         "Armour Class (Dana)", {kBase, kArmour, kShield, kNatural, kDeflection, kDodge, kCurse, kTwoWeapon}},
        {"Mobility against a provoked attack", 7, {"[All] Mobility"}, nullptr, nullptr, {}, false, false, false,
         false, true, "", false, "Armour Class (Dana)",
         {kBase, {"Dexterity Bonus To AC", -2}, {"Dodge Bonus From The Feat Mobility", 4}, kArmour, kShield,
          kNatural, kDeflection, kDodge, kCurse, kTwoWeapon}},
        {"an evil ranged attacker meets the protection, not the curse", 14, {}, nullptr, "Chaotic Evil", {}, false,
         true, false, false, false, "", false, "Armour Class (Dana)",
         {kBase, kDex, kArmour, kShield, kNatural, kDeflection, kProtection, kDodge, kTwoWeapon}},
        {"critical confirmation", 14, {}, nullptr, nullptr, {}, false, false, false, false, false, "", true,
         "Armour Class (Dana)",
         {kBase, kDex, kArmour, kShield, kNatural, kDeflection, kInsight, kDodge, kCurse, kTwoWeapon}},
        {"incorporeal attacker: no armour, shield or natural armour", 14, {}, nullptr, nullptr, {}, false, false,
         false, true, false, "", false, "Armour Class (Dana)", {kBase, kDex, kDeflection, kDodge, kCurse}},
        {"soft cover against a ranged attack", 14, {}, nullptr, "", {}, false, true, false, false, false,
         "Soft Cover", false, "Armour Class (Dana)",
         {kBase, kDex, kArmour, kShield, kNatural, kDeflection, kDodge, kTwoWeapon, {"Soft Cover (Ogre)", 4}}},
        {"Improved Precise Shot shoots past soft cover", 14, {}, nullptr, "", {"[All] Improved Precise Shot"},
         false, true, false, false, false, "Soft Cover", false, "Armour Class (Dana)",
         {kBase, kDex, kArmour, kShield, kNatural, kDeflection, kDodge, kTwoWeapon}},
        {"... but not past cover in melee", 14, {}, nullptr, "", {"[All] Improved Precise Shot"}, false, false, false,
         false, false, "Improved Cover", false, "Armour Class (Dana)",
         {kBase, kDex, kArmour, kShield, kNatural, kDeflection, kDodge, kCurse, kTwoWeapon, {"Improved Cover", 8}}},
        {"half cover", 14, {}, nullptr, nullptr, {}, false, false, false, false, false, "Half Cover", false,
         "Armour Class (Dana)",
         {kBase, kDex, kArmour, kShield, kNatural, kDeflection, kDodge, kCurse, kTwoWeapon, {"Half Cover", 2}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        ArmourGame game;
        cCreature defender = dana(k.dexterity, k.feats);
        defender.buildBonusGroups(&game, false, "", false);
        if (k.deniedBy) {
            defender.setDexBonusNegated(1);
            defender.setNegatedDexReason(k.deniedBy);
        }
        cCreature attacker = attackerNamed("Ogre", k.attackerAlignment ? k.attackerAlignment : "", k.attackerFeats);
        cCreature* against = k.attackerAlignment ? &attacker : nullptr;
        const bool touchList = k.touch;
        const int total = defender.computeArmourClass(&game, against, k.touch, k.ranged, k.energy, k.incorporeal,
                                                      k.moving, k.cover, k.critical, false, touchList);
        const cModifierList& list =
            touchList ? defender.touchArmourClassModifiers() : defender.armourClassModifiers();
        EXPECT_EQ(entriesOf(list), k.entries);
        EXPECT_EQ(list.name, k.title);
        int sum = 0;
        for (const auto& entry : k.entries) sum += entry.second;
        EXPECT_EQ(total, sum);
        EXPECT_EQ(list.total, sum);
        EXPECT_EQ(defender.getDexDenialEffectFound(), k.deniedBy ? 1 : 0);
    }
}

TEST(ArmourClassTest, UnseenAttackerAndFeintDenyDexterity)
{
    ArmourGame game;
    cCreature invisible = attackerNamed("Shade", "", {});
    invisible.addEffect("Condition", "Greater Invisibility", 0, "", kDurationCondition, 0, 0, "Spell", "", "", 0, 0, 0,
                        "", 0, 0);
    struct Case
    {
        std::vector<std::string> feats;
        bool ranged;
        bool denied;
    };
    const Case cases[] = {
        {{}, false, true},
        {{"[All] Blind-Fight"}, false, false},
        {{"[All] Blind-Fight"}, true, true},
        {{"[Rogue] Uncanny Dodge"}, false, false},
    };
    for (const Case& k : cases) {
        cCreature defender = creaturecast::castBase("Dana", "Human", "Humanoid", "Fighter", 4, 3,
                                                    {12, 14, 12, 10, 10, 10}, 30);
        creaturecast::castFeats(defender, k.feats);
        defender.computeArmourClass(&game, &invisible, false, k.ranged, false, false, false, "", false, false, false);
        const tEntries expected = {kBase, k.denied ? std::make_pair(std::string("Negated Dexterity bonus to AC "
                                                                                "(Invisible Attacker)"),
                                                                    0)
                                                   : kDex};
        EXPECT_EQ(entriesOf(defender.armourClassModifiers()), expected) << k.feats.size() << k.ranged;
    }

    // Glitterdust shows the attacker; True Seeing sees it.
    cCreature dusted = invisible;
    dusted.addEffect("Condition", "Glitterdust", 0, "", kDurationCondition, 0, 0, "Spell", "", "", 0, 0, 0, "", 0, 0);
    cCreature defender = creaturecast::castBase("Dana", "Human", "Humanoid", "Fighter", 4, 3, {12, 14, 12, 10, 10, 10},
                                                30);
    EXPECT_EQ(defender.computeArmourClass(&game, &dusted, false, false, false, false, false, "", false, false, false),
              12);
    defender.vision().base = defender.vision().current = "True Seeing";
    EXPECT_EQ(
        defender.computeArmourClass(&game, &invisible, false, false, false, false, false, "", false, false, false), 12);

    // Feinted by this attacker, not by another.
    cCreature feinter = attackerNamed("Rogue", "", {});
    cCreature feinted = creaturecast::castBase("Dana", "Human", "Humanoid", "Fighter", 4, 3, {12, 14, 12, 10, 10, 10},
                                               30);
    feinted.addEffect("Condition", "Feint", 0, "", kDurationCombat, 0, 0, "Feat", "Rogue", "", 0, 0, 0, "", 0, 0);
    EXPECT_EQ(feinted.computeArmourClass(&game, &feinter, false, false, false, false, false, "", false, false, false),
              10);
    EXPECT_EQ(entriesOf(feinted.armourClassModifiers()),
              (tEntries{kBase, {"Negated Dexterity bonus to AC (Feint)", 0}}));
    EXPECT_EQ(feinted.getNegatedDexReason(), "Feint");
    // The shade did not feint, but is unseen.
    EXPECT_EQ(
        feinted.computeArmourClass(&game, &invisible, false, false, false, false, false, "", false, false, false), 10);
    cCreature other = attackerNamed("Other", "", {});
    EXPECT_EQ(feinted.computeArmourClass(&game, &other, false, false, false, false, false, "", false, false, false),
              12);
}

TEST(ArmourClassTest, HelplessDefenderLargeFoesChargesAndHeroicShield)
{
    ArmourGame game;
    cCreature defender =
        creaturecast::castBase("Dana", "Human", "Humanoid", "Fighter", 4, 3, {12, 10, 12, 10, 10, 10}, 30);
    defender.addEffect("Condition", "Prone", 0, "", kDurationCondition, 0, 0, "Spell", "", "", 0, 0, 0, "", 777, 0);
    defender.addEffect("Condition", "Heroic Shield", 3, "", kDurationCondition, 0, 0, "Spell", "", "", 0, 0, 0, "", 0,
                       0);
    defender.specialAbilities().add("Dodge Bonus Versus Melee Attacks Of Large Creatures And Bigger", "None", {4});
    cCreature dragon = creaturecast::castBase("Wyrm", "Dragon", "Dragon", "Dragon", 10, 4, {20, 10, 18, 12, 12, 12},
                                              90);
    cCreature orc = attackerNamed("Orc", "", {});

    defender.computeArmourClass(&game, &dragon, false, false, false, false, false, "", false, false, false);
    EXPECT_EQ(entriesOf(defender.armourClassModifiers()),
              (tEntries{kBase,
                        {"Dodge Bonus Versus Melee Attacks Of Large Creatures", 4},
                        {"Condition (Prone)", -4},
                        {"Aura (Heroic Shield)", 3}}));
    EXPECT_EQ(defender.armourClassModifiers().entries[2].helpTopic, 777);
    // Ranged: no dodge against the large foe and no prone penalty.
    EXPECT_EQ(defender.computeArmourClass(&game, &dragon, false, true, false, false, false, "", false, false, false),
              13);
    // A medium humanoid: neither the dodge bonus nor Heroic Shield.
    EXPECT_EQ(defender.computeArmourClass(&game, &orc, false, false, false, false, false, "", false, false, false), 6);

    // A spear set against a charging attacker.
    cWeaponTable weapons;
    cWeapon spear;
    spear.setName("Longspear");
    cItemEffect setAgainstCharge;
    setAgainstCharge.setKind("Weapon attribute");
    setAgainstCharge.setData("Bonus versus charging enemies");
    spear.getEffects().push_back(setAgainstCharge);
    weapons.getRecords().push_back(spear);
    game.moduleTables.weapons = &weapons;
    defender.equipment().setRightHand("Longspear", 0);
    EXPECT_EQ(defender.computeArmourClass(&game, &orc, false, false, false, false, false, "", false, false, false), 6);
    orc.addEffect("Condition", "Charging", 0, "", kDurationCombat, 0, 0, "Combat", "", "", 0, 0, 0, "", 0, 0);
    defender.computeArmourClass(&game, &orc, false, false, false, false, false, "", false, false, false);
    EXPECT_EQ(entriesOf(defender.armourClassModifiers()),
              (tEntries{kBase, {"Spear Versus Charging Enemy", 2}, {"Condition (Prone)", -4}}));
}

} // namespace
