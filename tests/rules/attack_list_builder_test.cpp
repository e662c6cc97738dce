// Building attack lists: the entries of every cast member in order, with the
// totals, threat ranges, multipliers and dice worked out by hand; the option
// flags of a roll; the iterative attack penalty in a fight; which entries are
// left out; the monk's unarmed strike; and the weapon bonus rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creature_cast.h"
#include "fake_battle_queries.h"
#include "rules/creature.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"
#include "support/test_paths.h"

using namespace creaturecast;

namespace {

// The option flags of a roll being prepared.
struct cFlags
{
    bool grapple = false, rapidShot = false, flurry = false, aimed = false, careful = false, critical = false;
    bool sunder = false, alternative = false;
};

// The base weapon list as the build lays it, plus the two records the cast
// needs that it lacks ("Composite longbow", "Unarmed Strike").
class AttackListBuilder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(weapons.read(testsupport::programFolder() + "/Data/BaseWeapons.wml"));
        weapons.getRecords().push_back(castCompositeLongbow());
        weapons.getRecords().push_back(castUnarmedStrike());
        weapons.rebuildIndex();
        game.rules.fillTables(nullptr);
        game.moduleTables.weapons = &weapons;
    }

    // What the statistic breakdown puts in the attack-roll list before the
    // entries are built: the base attack bonus.
    static void seedBaseAttack(cCreature& c)
    {
        addModifier(c.attackRollModifiers(), "Base Attack Bonus", c.baseAttackBonus().current, 21130, "Generic");
    }

    cAttackList buildFor(cCreature& c, const cFlags& f = cFlags(), cCreature* target = nullptr)
    {
        cAttackList list;
        list.build(&game, c, f.alternative, target, f.grapple, f.rapidShot, f.flurry, f.aimed, f.careful, f.critical,
                   false, f.sunder, false, false, false, false, false, false, false);
        return list;
    }

    static std::vector<std::string> names(const cAttackList& list)
    {
        std::vector<std::string> out;
        for (const cAttackEntry& e : list.entries) out.push_back(e.name);
        return out;
    }

    static const cModifier* term(const cModifierList& list, const std::string& name)
    {
        for (const cModifier& m : list.entries)
            if (m.name == name) return &m;
        return nullptr;
    }

    cWeaponTable weapons;
    testsupport::FakeRunningGame game;
};

struct cEntryRow
{
    const char* entry;
    const char* shown;
    int attack;      // attack-roll total
    int attacks;     // attacks total
    int damage;      // damage-bonus total
    int threat;      // threat range start
    int multiplier;
    int dice;
    int die;
};

struct cCastCase
{
    const char* label;
    cCreature (*make)();
    void (*prepare)(cCreature&);  // what other recompute steps would have set, or null
    std::vector<cEntryRow> rows;
};

void lightOffHandWithFeat(cCreature& c) { c.applyTwoWeaponPenalties(true, true); }
void heavyOffHandWithoutFeat(cCreature& c) { c.applyTwoWeaponPenalties(false, false); }

// Worked out by hand. Attack: base attack + Strength (Dexterity for a finesse
// weapon of a Weapon Finesse user whose Dexterity is better, and for ranged
// weapons) + the entry's own terms. Attacks: 1 up to base attack 5, 2 from 6;
// an off hand 1, or 2 with Improved Two-Weapon Fighting. A natural hand
// attack is left out when the hands in use (a shield beside a right-hand
// weapon counts) reach its count.
const std::vector<cCastCase> kCastCases = {
    // Str +3, Dex +1, BAB 4. Longsword with a shield: damage "Strength
    // Modifier (Shield Held)" +3. Longbow: Dex, damage Str +3. Fist left out (2 hands).
    {"fighter", castFighter, nullptr,
     {{"Right Hand Weapon", "Longsword", 7, 1, 3, 19, 2, 1, 8}, {"Ranged Weapon", "Longbow", 5, 1, 3, 20, 3, 1, 8}}},
    // Str -1, Dex +2, BAB 2. Quarterstaff (two-handed): "Strength Modifier" -1,
    // no both-hands half for a penalty. Light crossbow: 1 attack, no reload term.
    {"wizard", castWizard, nullptr,
     {{"Right Hand Weapon", "Quarterstaff", 1, 1, -1, 20, 2, 1, 6},
      {"Ranged Weapon", "Light crossbow", 4, 1, -1, 19, 2, 1, 8}}},
    // Str +2, BAB 2; heavy mace beside a shield.
    {"cleric", castCleric, nullptr, {{"Right Hand Weapon", "Heavy mace", 4, 1, 2, 20, 2, 1, 8}}},
    // Str +2, Dex +2 (not better: no finesse), BAB 4. The unarmed strike takes
    // the fist's 1d10, x2, and "Strength Modifier (Finesse Or Light Weapon)" +2,
    // under the fist's name.
    {"monk", castMonk, nullptr, {{"Primary Natural Weapon", "Fist", 6, 1, 2, 20, 2, 1, 10}}},
    // Small; Str 0, Dex +3, BAB 3; light weapons with finesse; two-weapon
    // penalties 1 and 1 (light off hand, with the feat). Dice one size down.
    {"rogue", castRogue, lightOffHandWithFeat,
     {{"Right Hand Weapon", "Short sword", 5, 1, 0, 19, 2, 1, 4},
      {"Off Hand Weapon 1", "Dagger", 5, 1, 0, 19, 2, 1, 3},
      {"Ranged Weapon", "Shortbow", 6, 1, 0, 20, 3, 1, 4}}},
    // Str +2, BAB 6; penalties 6 and 10 (heavy off hand, no feat); off-hand
    // damage half the Strength modifier.
    {"multi-class", castMultiClass, heavyOffHandWithoutFeat,
     {{"Right Hand Weapon", "Longsword", 2, 2, 2, 19, 2, 1, 8},
      {"Off Hand Weapon 1", "Battleaxe", -2, 1, 1, 20, 3, 1, 8}}},
    // Str +5, BAB 10, Multiattack: secondary attacks -2 and half Strength to damage.
    {"dragon", castDragon, nullptr,
     {{"Primary Natural Weapon", "Bite", 15, 1, 5, 20, 2, 2, 6},
      {"Secondary Natural Weapon 1", "Claw", 13, 2, 2, 20, 2, 1, 8},
      {"Secondary Natural Weapon 2", "Wing", 13, 2, 2, 20, 2, 1, 6}}},
    // Str +2, BAB 6, Improved Critical (19 -> 17); penalties 1 and 1.
    {"two-weapon fighter", castTwoWeaponFighter, lightOffHandWithFeat,
     {{"Right Hand Weapon", "Longsword", 7, 2, 2, 17, 2, 1, 8},
      {"Off Hand Weapon 1", "Short sword", 7, 2, 1, 17, 2, 1, 6}}},
    // Str +2, Dex +4, BAB 7, Improved Critical (20 -> 19). Fist: sole natural
    // weapon, +2 and +1. Bow: Dex, "Magic Weapon" +1 to attack and damage,
    // Strength +2 and Powerful Shot +2 to damage.
    {"archer", castArcher, nullptr,
     {{"Primary Natural Weapon", "Fist", 9, 1, 3, 19, 2, 1, 3},
      {"Ranged Weapon", "Composite longbow", 12, 2, 5, 19, 3, 1, 8}}},
    // Str +1, Dex +3, BAB 8, finesse with Greater Weapon Finesse: Dex to
    // attack and damage; the unarmed strike takes the fist's 2d6.
    {"flurry monk", castFlurryMonk, nullptr, {{"Primary Natural Weapon", "Fist", 11, 2, 3, 19, 2, 2, 6}}},
    // Str +1, BAB 1, Multiattack, a club in one hand: the club gets the
    // Strength term of a weapon combined with natural weapons; the claws (2 - 1
    // hand) and the bite are secondary beside a weapon: -2, half Strength (0).
    {"lizardfolk", castLizardfolk, nullptr,
     {{"Right Hand Weapon", "Club", 2, 1, 1, 20, 2, 1, 6},
      {"Primary Natural Weapon", "Claw", 0, 1, 0, 20, 2, 1, 4},
      {"Secondary Natural Weapon 1", "Bite", 0, 1, 0, 20, 2, 1, 4}}},
};

}  // namespace

TEST_F(AttackListBuilder, EveryCastMemberGetsItsEntriesInOrder)
{
    for (const cCastCase& cast : kCastCases) {
        SCOPED_TRACE(cast.label);
        cCreature c = cast.make();
        seedBaseAttack(c);
        if (cast.prepare != nullptr) cast.prepare(c);
        const cAttackList list = buildFor(c);
        ASSERT_EQ(list.size(), static_cast<int>(cast.rows.size()));
        for (std::size_t k = 0; k < cast.rows.size(); ++k) {
            const cEntryRow& row = cast.rows[k];
            const cAttackEntry& e = list.at(static_cast<int>(k));
            SCOPED_TRACE(row.entry);
            EXPECT_EQ(e.name, row.entry);
            EXPECT_EQ(e.displayText, row.shown);
            EXPECT_EQ(e.attackRollModifiers.total, row.attack);
            EXPECT_EQ(e.attackCountModifiers.total, row.attacks);
            EXPECT_EQ(e.damageModifiers.total, row.damage);
            EXPECT_EQ(e.criticalThreat, row.threat);
            EXPECT_EQ(e.criticalMultiplier, row.multiplier);
            EXPECT_EQ(e.damageDiceCount, row.dice);
            EXPECT_EQ(e.damageDieSize, row.die);
        }
        EXPECT_EQ(list.attacker, &c);
    }
}

TEST_F(AttackListBuilder, TermsNameWhereTheNumbersComeFrom)
{
    struct cTermCase
    {
        const char* label;
        cCreature (*make)();
        void (*prepare)(cCreature&);
        int entry;
        int list;  // 0 attack roll, 1 attacks, 2 damage
        const char* name;
        int value;
    };
    const cTermCase cases[] = {
        {"fighter", castFighter, nullptr, 0, 2, "Strength Modifier (Shield Held)", 3},
        {"fighter", castFighter, nullptr, 0, 1, "Number Of Attacks From Base Attack Bonus", 1},
        {"rogue", castRogue, lightOffHandWithFeat, 0, 0, "Two-Weapon Fighting (Main-Hand Penalty)", -1},
        {"rogue", castRogue, lightOffHandWithFeat, 1, 0, "Two-Weapon Fighting (Off-Hand Penalty)", -1},
        {"rogue", castRogue, lightOffHandWithFeat, 1, 1, "Offhand Weapon", 1},
        {"multi-class", castMultiClass, heavyOffHandWithoutFeat, 0, 2, "Strength Modifier (Off-Hand Weapon Held)", 2},
        {"multi-class", castMultiClass, heavyOffHandWithoutFeat, 1, 2, "Strength Modifier (Off-Hand Weapon)", 1},
        {"two-weapon fighter", castTwoWeaponFighter, nullptr, 1, 1, "Feat (Improved Two-Weapon Fighting)", 2},
        {"archer", castArcher, nullptr, 1, 0, "Magic Weapon", 1},
        {"archer", castArcher, nullptr, 1, 2, "Powerful Shot", 2},
        {"flurry monk", castFlurryMonk, nullptr, 0, 2, "Dexterity Modifier (Finesse Or Light Weapon)", 3},
        {"lizardfolk", castLizardfolk, nullptr, 0, 2,
         "Strength Modifier (Manufactured Weapon Combined With Natural Weapons)", 1},
        {"lizardfolk", castLizardfolk, nullptr, 1, 1, "Hands Occupied", -1},
        {"dragon", castDragon, nullptr, 1, 0, "Secondary Attack With Multiattack Feat", -2},
    };
    for (const cTermCase& t : cases) {
        SCOPED_TRACE(std::string(t.label) + ": " + t.name);
        cCreature c = t.make();
        seedBaseAttack(c);
        if (t.prepare != nullptr) t.prepare(c);
        const cAttackList list = buildFor(c);
        ASSERT_LT(t.entry, list.size());
        const cAttackEntry& e = list.at(t.entry);
        const cModifierList& l = t.list == 0 ? e.attackRollModifiers : t.list == 1 ? e.attackCountModifiers : e.damageModifiers;
        const cModifier* m = term(l, t.name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->value, t.value);
    }
}

TEST_F(AttackListBuilder, BreakdownsAreTitledAfterTheWeapon)
{
    cCreature c = castFighter();
    const cAttackList list = buildFor(c);
    const cAttackEntry& e = list.at(0);
    EXPECT_EQ(e.attackRollModifiers.name, "Attack Roll (Longsword)");
    EXPECT_EQ(e.damageModifiers.name, "Damage Bonus (Longsword)");
    EXPECT_EQ(e.attackCountModifiers.name, "Number Of Attacks (Longsword)");
    EXPECT_EQ(e.textColour, "Black");
    EXPECT_EQ(e.icon, "Graphics/Weapons/Longsword.png");
    EXPECT_EQ(e.weapon, weapons.findByName("Longsword"));
}

TEST_F(AttackListBuilder, ShotsAndFlurryChangeTheRoll)
{
    struct cShotCase
    {
        const char* label;
        cCreature (*make)();
        cFlags flags;
        int entry;
        int attack;
        int attacks;
        const char* countTerm;
    };
    cFlags rapid;
    rapid.rapidShot = true;
    cFlags careful;
    careful.careful = true;
    cFlags critical;
    critical.critical = true;
    cFlags aimed;
    aimed.aimed = true;
    cFlags flurry;
    flurry.flurry = true;
    const cShotCase cases[] = {
        // 12 - 2; 2 attacks from base attack + 1.
        {"rapid shot", castArcher, rapid, 1, 10, 3, "Rapid Shot"},
        // One aimed attack, +4 (no Careful Shot Expert).
        {"careful shot", castArcher, careful, 1, 16, 1, "Careful Shot"},
        {"critical shot", castArcher, critical, 1, 4, 1, "Critical Shot"},
        {"aimed shot", castArcher, aimed, 1, 12, 1, "Aimed Shot"},
        // Base attack 8 gives way to the flurry's +8: 3 + 8; four flurry attacks.
        {"flurry", castFlurryMonk, flurry, 0, 11, 4, "Number Of Attacks From Flurry Of Blows"},
    };
    for (const cShotCase& s : cases) {
        SCOPED_TRACE(s.label);
        cCreature c = s.make();
        seedBaseAttack(c);
        const cAttackList list = buildFor(c, s.flags);
        ASSERT_LT(s.entry, list.size());
        const cAttackEntry& e = list.at(s.entry);
        EXPECT_EQ(e.attackRollModifiers.total, s.attack);
        EXPECT_EQ(e.attackCountModifiers.total, s.attacks);
        EXPECT_NE(term(e.attackCountModifiers, s.countTerm), nullptr);
    }
    cCreature monk = castFlurryMonk();
    seedBaseAttack(monk);
    const cAttackList list = buildFor(monk, flurry);
    EXPECT_EQ(term(list.at(0).attackRollModifiers, "Base Attack Bonus"), nullptr);
    EXPECT_EQ(term(list.at(0).attackRollModifiers, "Flurry Attack")->value, 8);
    EXPECT_TRUE(list.flurryOfBlows());
    EXPECT_FALSE(list.rapidShot());
}

TEST_F(AttackListBuilder, LaterAttacksOfATurnTakeTheIterativePenalty)
{
    struct cTurnCase
    {
        const char* label;
        cCreature (*make)();
        bool flurry;
        bool hasted;
        int baseAttack;  // 0 keeps the cast member's
        int attacksMade;
        bool cleavePending;
        int turnEntry;  // the turn's attack entry index
        int entry;      // the entry looked at
        int attackNumber;
        int penalty;    // "Decreasing Attack Bonus", 0 for none
    };
    const cTurnCase cases[] = {
        {"second swing", castTwoWeaponFighter, false, false, 0, 1, false, 0, 0, 1, -5},
        {"third swing", castTwoWeaponFighter, false, false, 0, 2, false, 0, 0, 2, -10},
        {"first swing", castTwoWeaponFighter, false, false, 0, 0, false, 0, 0, 0, 0},
        {"cleave does not count", castTwoWeaponFighter, false, false, 0, 2, true, 0, 0, 1, -5},
        {"off hand's turn", castTwoWeaponFighter, false, false, 0, 1, false, 1, 1, 1, -5},
        {"right hand not in turn", castTwoWeaponFighter, false, false, 0, 1, false, 1, 0, 1, 0},
        // Hasted, base attack 11: two attacks at full bonus; the third attack is the first beyond them.
        {"hasted third", castTwoWeaponFighter, false, true, 11, 2, false, 0, 0, 2, -5},
        {"hasted second", castTwoWeaponFighter, false, true, 11, 1, false, 0, 0, 1, 0},
        // Flurry {+8, +8, +8, +3}: the fourth attack reads +3: -5; the first three none.
        {"flurry third", castFlurryMonk, true, false, 0, 2, false, 0, 0, 2, 0},
        {"flurry fourth", castFlurryMonk, true, false, 0, 3, false, 0, 0, 3, -5},
        // Hasted flurry: four at full bonus, the fifth reads position 4.
        {"hasted flurry fourth", castFlurryMonk, true, true, 0, 3, false, 0, 0, 3, 0},
        {"hasted flurry fifth", castFlurryMonk, true, true, 0, 4, false, 0, 0, 4, -5},
    };
    for (const cTurnCase& t : cases) {
        SCOPED_TRACE(t.label);
        cCreature c = t.make();
        if (t.baseAttack > 0) setBoth(c.baseAttackBonus(), t.baseAttack);
        if (t.hasted) c.setConditionFlagByName("Hasted", 1);
        game.battle.combatOn = true;
        game.battle.sequence = cAttackSequenceState();
        game.battle.sequence.hasCurrentAttacker = true;
        game.battle.sequence.attacksMade = t.attacksMade;
        game.battle.sequence.cleavePending = t.cleavePending;
        game.battle.sequence.attackEntryIndex = t.turnEntry;
        cAttackList list;
        list.build(&game, c, false, nullptr, false, false, t.flurry, false, false, false, false, false, false, false,
                   false, false, false, false, false);
        ASSERT_LT(t.entry, list.size());
        const cModifier* penalty = term(list.at(t.entry).attackRollModifiers, "Decreasing Attack Bonus");
        if (t.penalty == 0) {
            EXPECT_EQ(penalty, nullptr);
        } else {
            ASSERT_NE(penalty, nullptr);
            EXPECT_EQ(penalty->value, t.penalty);
        }
        EXPECT_EQ(list.attackNumber, t.attackNumber);
    }
}

TEST_F(AttackListBuilder, AReadiedAttackCountsFromItsOwnNumber)
{
    cCreature c = castTwoWeaponFighter();
    game.battle.combatOn = true;
    game.battle.sequence.hasCurrentAttacker = true;
    game.battle.sequence.hasBlockingCreature = true;
    game.battle.sequence.readiedAction = 21;
    game.battle.sequence.readiedParam0 = 2;
    game.battle.sequence.readiedParam1 = 0;  // the right hand
    const cAttackList list = buildFor(c);
    EXPECT_EQ(term(list.at(0).attackRollModifiers, "Decreasing Attack Bonus")->value, -10);
    EXPECT_EQ(term(list.at(1).attackRollModifiers, "Decreasing Attack Bonus"), nullptr);
}

TEST_F(AttackListBuilder, NoFightMeansNoAttackNumber)
{
    cCreature c = castTwoWeaponFighter();
    game.battle.combatOn = false;
    game.battle.sequence.hasCurrentAttacker = true;
    game.battle.sequence.attacksMade = 3;
    const cAttackList list = buildFor(c);
    EXPECT_EQ(list.attackNumber, 0);
    for (const cAttackEntry& e : list.entries) EXPECT_EQ(term(e.attackRollModifiers, "Decreasing Attack Bonus"), nullptr);
}

TEST_F(AttackListBuilder, WhichEntriesAreMade)
{
    struct cShapeCase
    {
        const char* label;
        cCreature (*make)();
        void (*change)(cCreature&);
        cFlags flags;
        std::vector<std::string> entries;
    };
    cFlags grapple;
    grapple.grapple = true;
    cFlags alternative;
    alternative.alternative = true;
    const cShapeCase cases[] = {
        {"slowed: first entry and the ranged one", castRogue, [](cCreature& c) { c.setConditionFlagByName("Slowed", 1); },
         cFlags(), {"Right Hand Weapon", "Ranged Weapon"}},
        {"polymorphed: one natural entry", castFighter,
         [](cCreature& c) { c.setConditionFlagByName("Baleful Polymorph", 1); }, cFlags(), {"Primary Natural Weapon"}},
        {"left hand only: no weapon entry", castFighter,
         [](cCreature& c) {
             c.equipment().setRightHand("", 0);
             c.equipment().setLeftHand("Short sword", 0);
             c.equipment().setRangedWeapon("");
         },
         cFlags(), {}},
        {"right hand a shield, left a sword: no off-hand entry", castFighter,
         [](cCreature& c) {
             c.equipment().setRightHand("Heavy shield", 0);
             c.equipment().setLeftHand("Longsword", 0);
         },
         cFlags(), {"Right Hand Weapon", "Ranged Weapon"}},
        {"grapple: only the first natural entry", castDragon, nullptr, grapple, {"Primary Natural Weapon"}},
        {"grapple keeps a hand attack", castFighter, nullptr, grapple, {"Primary Natural Weapon"}},
        {"two-handed weapon leaves out two claws", castLizardfolk,
         [](cCreature& c) { c.equipment().setRightHand("Greatsword", 0); }, cFlags(),
         {"Right Hand Weapon", "Secondary Natural Weapon 1"}},
        {"empty hands: claws are primary", castLizardfolk, [](cCreature& c) { c.equipment().setRightHand("", 0); },
         cFlags(), {"Primary Natural Weapon", "Secondary Natural Weapon 1"}},
        {"alternative primary with a weapon starts with it", castLizardfolk,
         [](cCreature& c) {
             c.addNaturalAttack("Alternative primary", "Tail", "Melee", 1, 20, "None", "Bludgeoning", 1, 6, 0, "None",
                                "", 0, 0, 0, "None");
         },
         alternative, {"Right Hand Weapon", "Primary Natural Weapon", "Secondary Natural Weapon 1"}},
        {"alternative primary with empty hands", castLizardfolk,
         [](cCreature& c) {
             c.equipment().setRightHand("", 0);
             c.addNaturalAttack("Alternative primary", "Tail", "Melee", 1, 20, "None", "Bludgeoning", 1, 6, 0, "None",
                                "", 0, 0, 0, "None");
         },
         alternative, {"Alternative Primary Natural Weapon", "Secondary Natural Weapon 1"}},
    };
    for (const cShapeCase& s : cases) {
        SCOPED_TRACE(s.label);
        cCreature c = s.make();
        if (s.change != nullptr) s.change(c);
        EXPECT_EQ(names(buildFor(c, s.flags)), s.entries);
    }
}

TEST_F(AttackListBuilder, AllSecondaryAttacksPromoteTheFirstForGood)
{
    cCreature c = castDragon();
    c.naturalAttackAt(0)->category = "Secondary";
    const cAttackList list = buildFor(c);
    EXPECT_EQ(names(list), (std::vector<std::string>{"Primary Natural Weapon", "Secondary Natural Weapon 1",
                                                     "Secondary Natural Weapon 2"}));
    EXPECT_EQ(list.at(0).displayText, "Bite");
    EXPECT_EQ(c.naturalAttackAt(0)->category, "Primary");
}

TEST_F(AttackListBuilder, ARangedWeaponAloneIsAppendedAfterAFreshEntry)
{
    cCreature c = castBase("Scout", "Human", "Humanoid", "Fighter", 3, 3, {12, 16, 12, 10, 10, 10}, 20);
    setBoth(c.baseAttackBonus(), 3);
    castEquip(c, {{"Shortbow", "Ranged weapon"}});
    const cAttackList list = buildFor(c);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).name, "");
    EXPECT_EQ(list.at(0).attackCountModifiers.total, 0);
    EXPECT_EQ(list.at(1).name, "Ranged Weapon");
    EXPECT_EQ(list.at(1).attackRollModifiers.total, 3);  // Dex +3; no base list seeded
    EXPECT_EQ(list.meleeAttackCount(), 0);
}

TEST_F(AttackListBuilder, AMonkWithEmptyHandsStrikesUnarmedUnderItsFistsName)
{
    cCreature c = castFlurryMonk();
    seedBaseAttack(c);
    const cAttackList list = buildFor(c);
    ASSERT_EQ(list.size(), 1);
    const cAttackEntry& e = list.at(0);
    EXPECT_EQ(e.weapon, nullptr);
    EXPECT_EQ(e.naturalAttack, c.naturalAttackAt(0));
    EXPECT_EQ(e.naturalAttackIndex, 0);
    EXPECT_EQ(e.icon, "");
    EXPECT_EQ(c.equipment().find("Right hand", 0), nullptr);
    // The module's record keeps the last monk's numbers.
    const cWeapon* unarmed = weapons.findByName("Unarmed Strike");
    EXPECT_EQ(unarmed->getDamageDiceOrMaxDex(), 2);
    EXPECT_EQ(unarmed->getDieSizeOrArmourBonus(), 6);
}

TEST_F(AttackListBuilder, AMonkKeepsANonWeaponItemInItsRightHand)
{
    cCreature c = castMonk();
    c.equipment().setRightHand("Heavy shield", 0);
    c.equipment().find("Right hand", 0)->usesLeft = 3;
    const cAttackList list = buildFor(c);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.at(0).name, "Primary Natural Weapon");
    const cEquipmentEntry* hand = c.equipment().find("Right hand", 0);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->itemName, "Heavy shield");
    EXPECT_EQ(hand->usesLeft, 3);
}

TEST_F(AttackListBuilder, AMonkWithoutTheRecordsNeededIsNotSubstituted)
{
    // No "Unarmed Strike" in the module: the fist is an ordinary natural entry.
    cWeaponTable without;
    ASSERT_TRUE(without.read(testsupport::programFolder() + "/Data/BaseWeapons.wml"));
    game.moduleTables.weapons = &without;
    cCreature monk = castMonk();
    cAttackList list = buildFor(monk);
    ASSERT_EQ(names(list), std::vector<std::string>{"Primary Natural Weapon"});
    EXPECT_EQ(term(list.at(0).attackCountModifiers, "Normal Number Of Attacks")->value, 1);
    EXPECT_EQ(monk.equipment().find("Right hand", 0), nullptr);

    // No primary natural attack: nothing is written into the module's record.
    game.moduleTables.weapons = &weapons;
    cCreature noPrimary = castBase("Lio", "Human", "Humanoid", "Monk", 4, 3, {12, 14, 12, 10, 14, 8}, 25);
    const cAttackList empty = buildFor(noPrimary);
    EXPECT_EQ(empty.size(), 0);
    EXPECT_EQ(weapons.findByName("Unarmed Strike")->getDieSizeOrArmourBonus(), 3);
    EXPECT_EQ(noPrimary.equipment().find("Right hand", 0), nullptr);
}

TEST_F(AttackListBuilder, CriticalsFollowFeatsPropertiesAndConditions)
{
    struct cCriticalCase
    {
        const char* label;
        std::vector<std::string> feats;
        std::vector<std::string> properties;
        const char* condition;
        int threat;
        int multiplier;
    };
    const cCriticalCase cases[] = {
        {"plain", {}, {}, nullptr, 19, 2},
        {"improved", {"[All] Improved Critical"}, {}, nullptr, 17, 2},
        {"keen", {}, {"Keen"}, nullptr, 17, 2},
        {"keen and improved", {"[All] Improved Critical"}, {"Keen"}, nullptr, 16, 2},
        {"and greater", {"[All] Improved Critical", "[Samurai] Greater Critical"}, {"Keen"}, nullptr, 15, 2},
        {"psionic keen edge", {}, {}, "Psionic Keen Edge", 17, 2},
        {"barbed under impact", {}, {"Barbed"}, "Impact", 19, 4},
    };
    for (const cCriticalCase& k : cases) {
        SCOPED_TRACE(k.label);
        cWeapon sword = *weapons.findByName("Longsword");
        sword.setName("Test sword");
        for (const std::string& p : k.properties) sword.getEffects().push_back(cItemEffect("Weapon enchantment", p, "", 0));
        weapons.getRecords().push_back(sword);
        weapons.rebuildIndex();
        cCreature c = castFighter();
        castFeats(c, k.feats);
        c.equipment().setRightHand("Test sword", 0);
        if (k.condition != nullptr) c.setConditionFlagByName(k.condition, 1);
        const cAttackList list = buildFor(c);
        EXPECT_EQ(list.at(0).criticalThreat, k.threat);
        EXPECT_EQ(list.at(0).criticalMultiplier, k.multiplier);
        weapons.getRecords().pop_back();
        weapons.rebuildIndex();
    }
}

TEST_F(AttackListBuilder, AttacksPerRoundFromBaseAttackAndConditions)
{
    struct cCountCase
    {
        int baseAttack;
        const char* condition;
        int attacks;
    };
    const cCountCase cases[] = {{5, nullptr, 1}, {6, nullptr, 2}, {11, nullptr, 3}, {16, nullptr, 4},
                                {6, "Hasted", 3}, {16, "Slowed", 1}, {1, "Slowed", 1}};
    for (const cCountCase& k : cases) {
        SCOPED_TRACE(std::to_string(k.baseAttack) + (k.condition ? k.condition : ""));
        cCreature c = castFighter();
        setBoth(c.baseAttackBonus(), k.baseAttack);
        if (k.condition != nullptr) c.setConditionFlagByName(k.condition, 1);
        EXPECT_EQ(buildFor(c).at(0).attackCountModifiers.total, k.attacks);
    }
}

TEST_F(AttackListBuilder, AReloadingCrossbowMakesOneAttack)
{
    cCreature c = castWizard();
    c.equipment().setRangedWeapon("Heavy crossbow");
    setBoth(c.baseAttackBonus(), 6);
    cFlags rapid;
    rapid.rapidShot = true;
    const cAttackList list = buildFor(c, rapid);
    const cAttackEntry& e = list.at(list.size() - 1);
    EXPECT_EQ(e.attackCountModifiers.total, 1);
    EXPECT_EQ(term(e.attackCountModifiers, "The Weapon Must Be Reloaded")->value, -2);
}

TEST_F(AttackListBuilder, WeaponDiceFollowTheWieldersSize)
{
    cCreature c = castFighter();
    setBoth(c.sizeCategory(), 4);  // Large
    const cAttackList list = buildFor(c);
    EXPECT_EQ(list.at(0).damageDiceCount, 2);  // 1d8 for Medium is 2d6 for Large
    EXPECT_EQ(list.at(0).damageDieSize, 6);
}

TEST_F(AttackListBuilder, EnhancementReplacesWeakerAndYieldsToStronger)
{
    struct cEnhancementCase
    {
        const char* label;
        const char* enchantment;  // of the weapon, or null
        bool masterwork;
        int present;              // an "Enhancement" term already in both lists, 0 for none
        int attackMagic;          // "Magic Weapon" on the attack roll, 0 for none
        bool masterworkTerm;
        int attackTotalFromTerms; // the attack total less base attack and Strength
    };
    const cEnhancementCase cases[] = {
        {"+2 over +1", "+2 Enhancement", false, 1, 2, false, 2},
        {"+1 under +3", "+1 Enhancement", false, 3, 0, false, 3},
        {"masterwork", nullptr, true, 0, 0, true, 1},
        {"masterwork under a spell", nullptr, true, 1, 0, false, 1},
    };
    for (const cEnhancementCase& k : cases) {
        SCOPED_TRACE(k.label);
        cWeapon sword = *weapons.findByName("Longsword");
        sword.setName("Test sword");
        if (k.enchantment != nullptr) sword.getEffects().push_back(cItemEffect("Weapon enchantment", k.enchantment, "", 0));
        if (k.masterwork) sword.getEffects().push_back(cItemEffect("Weapon attribute", "Masterwork quality", "", 0));
        weapons.getRecords().push_back(sword);
        weapons.rebuildIndex();
        cCreature c = castFighter();
        c.equipment().setRightHand("Test sword", 0);
        if (k.present > 0) {
            addModifier(c.attackRollModifiers(), "Magic Weapon (Cleric)", k.present, 0, "Enhancement");
            addModifier(c.damageRollModifiers(), "Magic Weapon (Cleric)", k.present, 0, "Enhancement");
        }
        const cAttackEntry e = buildFor(c).at(0);
        const cModifier* magic = term(e.attackRollModifiers, "Magic Weapon");
        EXPECT_EQ(magic != nullptr ? magic->value : 0, k.attackMagic);
        EXPECT_EQ(term(e.attackRollModifiers, "Masterwork Weapon") != nullptr, k.masterworkTerm);
        EXPECT_EQ(term(e.damageModifiers, "Masterwork Weapon"), nullptr);
        EXPECT_EQ(e.attackRollModifiers.total, 3 + k.attackTotalFromTerms);  // Str +3, no base list
        if (k.attackMagic > 0) {
            EXPECT_EQ(term(e.damageModifiers, "Magic Weapon (Cleric)"), nullptr);
        }
        weapons.getRecords().pop_back();
        weapons.rebuildIndex();
    }
}

TEST_F(AttackListBuilder, BaneAndAlignmentNeedAMatchingTarget)
{
    cWeapon sword = *weapons.findByName("Longsword");
    sword.setName("Test sword");
    sword.getEffects().push_back(cItemEffect("Weapon enchantment", "Undead Bane", "", 0));
    sword.getEffects().push_back(cItemEffect("Weapon enchantment", "Holy", "", 0));
    weapons.getRecords().push_back(sword);
    weapons.rebuildIndex();
    struct cTargetCase
    {
        const char* type;
        const char* targetAlignment;
        const char* wielderAlignment;
        bool bane;
        bool holy;
    };
    const cTargetCase cases[] = {
        {"Undead", "Neutral Evil", "Lawful Good", true, true},
        {"Humanoid", "Neutral Evil", "True Neutral", false, false},
        {"Undead", "True Neutral", "Lawful Good", true, false},
    };
    for (const cTargetCase& k : cases) {
        SCOPED_TRACE(std::string(k.type) + " " + k.targetAlignment);
        cCreature c = castFighter();
        c.setAlignment(k.wielderAlignment);
        c.equipment().setRightHand("Test sword", 0);
        cCreature target = castFighter();
        target.setCreatureType(k.type);
        target.setAlignment(k.targetAlignment);
        const cAttackEntry e = buildFor(c, cFlags(), &target).at(0);
        EXPECT_EQ(e.bane, k.bane ? 1 : 0);
        EXPECT_EQ(term(e.attackRollModifiers, "Bane Weapon") != nullptr, k.bane);
        EXPECT_EQ(term(e.damageModifiers, "Bane Weapon") != nullptr, k.bane);
        EXPECT_EQ(term(e.damageModifiers, "Holy Weapon Used By Good Creature") != nullptr, k.holy);
    }
}

TEST_F(AttackListBuilder, WeaponEffectsOfOneTypeDoNotStack)
{
    cWeapon sword = *weapons.findByName("Longsword");
    sword.setName("Test sword");
    sword.getEffects().push_back(cItemEffect("Weapon attribute", "Bonus to attack rolls", "Luck", 1));
    sword.getEffects().push_back(cItemEffect("Weapon attribute", "Bonus to attack rolls", "Luck", 2));
    sword.getEffects().push_back(cItemEffect("Weapon attribute", "Bonus to damage rolls", "Dodge", 1));
    sword.getEffects().push_back(cItemEffect("Weapon attribute", "Bonus to damage rolls", "Dodge", 2));
    sword.getEffects().push_back(cItemEffect("Weapon attribute", "Penalty to attack rolls", "Generic", 3));
    weapons.getRecords().push_back(sword);
    weapons.rebuildIndex();
    cCreature c = castFighter();
    c.equipment().setRightHand("Test sword", 0);
    const cAttackEntry e = buildFor(c).at(0);
    EXPECT_EQ(term(e.attackRollModifiers, "Attack Roll Bonus Luck (Test sword)")->value, 2);
    EXPECT_EQ(term(e.attackRollModifiers, "Attack Roll Penalty (Test sword)")->value, -3);
    EXPECT_EQ(e.attackRollModifiers.total, 3 + 2 - 3);
    EXPECT_EQ(e.damageModifiers.total, 3 + 1 + 2);  // Str (shield held) and both dodge bonuses
}

TEST_F(AttackListBuilder, AbilityTermsByWhatTheOtherHandHolds)
{
    struct cHandCase
    {
        const char* label;
        int strength;
        const char* right;
        const char* left;  // "" for an empty hand
        int entry;
        std::vector<std::pair<std::string, int>> damage;
    };
    const cHandCase cases[] = {
        {"one-handed alone", 16, "Longsword", "", 0, {{"Strength Modifier", 3}, {"Weapon Held With Both Hands", 1}}},
        {"with a shield", 16, "Longsword", "Heavy shield", 0, {{"Strength Modifier (Shield Held)", 3}}},
        {"light weapon alone", 16, "Short sword", "", 0, {{"Strength Modifier (Finesse Or Light Weapon)", 3}}},
        {"off hand Str 14", 14, "Longsword", "Short sword", 1, {{"Strength Modifier (Off-Hand Weapon)", 1}}},
        {"off hand Str 8", 8, "Longsword", "Short sword", 1, {{"Strength Modifier", -1}}},
    };
    for (const cHandCase& k : cases) {
        SCOPED_TRACE(k.label);
        cCreature c = castFighter();
        setBoth(c.strength(), k.strength);
        c.equipment().setRightHand(k.right, 0);
        c.equipment().setLeftHand(k.left, 0);
        const cAttackEntry e = buildFor(c).at(k.entry);
        ASSERT_EQ(e.damageModifiers.entries.size(), k.damage.size());
        for (std::size_t n = 0; n < k.damage.size(); ++n) {
            EXPECT_EQ(e.damageModifiers.entries[n].name, k.damage[n].first);
            EXPECT_EQ(e.damageModifiers.entries[n].value, k.damage[n].second);
        }
    }
}

TEST_F(AttackListBuilder, InsightfulStrikeNeedsATargetOpenToCriticals)
{
    for (const bool immune : {false, true}) {
        SCOPED_TRACE(immune ? "immune target" : "open target");
        cCreature c = castRogue();  // Int 14: +2; finesse on both light weapons
        castFeats(c, {"[Class] Insightful Strike"});
        cCreature target = castFighter();
        if (immune) target.immunities().slotByName("Critical Hits")->current = 1;
        const cAttackList list = buildFor(c, cFlags(), &target);
        for (int entry : {0, 1}) {
            const cModifier* insight = term(list.at(entry).damageModifiers, "Intelligence Modifier (Insightful Strike)");
            if (immune) {
                EXPECT_EQ(insight, nullptr);
            } else {
                ASSERT_NE(insight, nullptr);
                EXPECT_EQ(insight->value, 2);
            }
        }
    }
}
