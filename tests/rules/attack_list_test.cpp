// The attack list: entries told apart by name, the ranged entry, the melee
// counts, re-pointing at the attacker's natural attacks and the hands in use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creature_cast.h"
#include "rules/creature.h"
#include "rules/creature_list.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"
#include "support/fake_game_services.h"

using namespace creaturecast;

namespace {

cAttackEntry entryOf(const std::string& name, cNaturalAttack* natural = nullptr, int naturalIndex = 0)
{
    cAttackEntry e;
    e.name = name;
    e.naturalAttack = natural;
    e.naturalAttackIndex = naturalIndex;
    return e;
}

// The list a builder makes for the cast member: its weapons in the hands, its
// ranged weapon, and its natural attacks when it holds no weapon.
cAttackList listFor(cCreature& c, const std::vector<std::string>& weaponEntries)
{
    cAttackList list;
    list.attacker = &c;
    for (const std::string& name : weaponEntries) list.append(entryOf(name));
    int secondary = 0;
    for (int i = 0; weaponEntries.empty() && i < c.naturalAttackCount(); ++i) {
        const std::string name = c.isSecondaryNaturalAttack(i) ? "Secondary Natural Weapon " + std::to_string(++secondary)
                                                               : std::string("Primary Natural Weapon");
        list.append(entryOf(name, c.naturalAttackAt(i), i));
    }
    return list;
}

class ModuleGame : public testsupport::FakeGameServices
{
public:
    ModuleGame() { moduleTables.weapons = &weapons; }
    cWeaponTable weapons;
};

cWeapon weaponOf(const std::string& name, const std::string& category)
{
    cWeapon w;
    w.setName(name);
    w.setCategory(category);
    return w;
}

}  // namespace

TEST(AttackListTest, EntriesAreToldApartByName)
{
    cNaturalAttack melee;
    melee.attackType = "Melee touch";
    cNaturalAttack ranged;
    ranged.attackType = "Ranged touch";
    struct Case
    {
        std::string name;
        cNaturalAttack* natural;
        bool melee;
    };
    const Case cases[] = {
        {"Ranged Weapon", &melee, false},
        {"Right Hand Weapon", &ranged, true},
        {"Primary Natural Weapon", &melee, true},
        {"Primary Natural Weapon", &ranged, false},
        {"Alternative Primary Natural Weapon", &ranged, false},
        {"Secondary Natural Weapon 1", &ranged, false},
        {"Secondary Natural Weapon 12", &melee, true},
        // Without a number the name is no secondary natural weapon.
        {"Secondary Natural Weapon ", &ranged, true},
        {"Off Hand Weapon 2", &ranged, true},
        {"", &ranged, true},
        // A natural weapon entry that lost its attack is no melee attack.
        {"Primary Natural Weapon", nullptr, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(entryOf(k.name, k.natural).isMelee(), k.melee);
    }
}

TEST(AttackListTest, RangedEntryAndMeleeCountsOfTheCast)
{
    struct Case
    {
        cCreature creature;
        std::vector<std::string> weaponEntries;
        int rangedIndex;  // -1: none
        int melee;
        int extra;
    };
    Case cases[] = {
        {castFighter(), {"Right Hand Weapon", "Ranged Weapon"}, 1, 1, 0},
        {castRogue(), {"Right Hand Weapon", "Off Hand Weapon 1", "Ranged Weapon"}, 2, 2, 1},
        {castMultiClass(), {"Right Hand Weapon", "Off Hand Weapon 1", "", "Off Hand Weapon 2"}, -1, 3, 2},
        {castMonk(), {}, -1, 1, 0},
        {castDragon(), {}, -1, 3, 2},
    };
    for (Case& k : cases) {
        SCOPED_TRACE(k.creature.getName());
        cAttackList list = listFor(k.creature, k.weaponEntries);
        int index = -7;
        cAttackEntry* ranged = list.findRangedOrOtherAttack(&index);
        if (k.rangedIndex < 0) {
            EXPECT_EQ(ranged, nullptr);
            EXPECT_EQ(index, -7);
        } else {
            EXPECT_EQ(ranged, &list.at(k.rangedIndex));
            EXPECT_EQ(index, k.rangedIndex);
        }
        EXPECT_EQ(list.countMeleeAttacks(), k.melee);
        EXPECT_EQ(list.countExtraMeleeAttacks(), k.extra);
    }
}

TEST(AttackListTest, ARangedNaturalWeaponServesWhenThereIsNoRangedEntry)
{
    cCreature spitter = castDragon();
    spitter.naturalAttacks()[2].attackType = "Ranged touch";
    cAttackList list = listFor(spitter, {});
    int index = -1;
    EXPECT_EQ(list.findRangedOrOtherAttack(&index), &list.at(2));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(list.findRangedOrOtherAttack(), &list.at(2));
    EXPECT_EQ(list.countMeleeAttacks(), 2);
    EXPECT_EQ(list.countExtraMeleeAttacks(), 1);
    // A "Ranged Weapon" entry, even behind it, is preferred.
    list.append(entryOf("Ranged Weapon"));
    EXPECT_EQ(list.findRangedOrOtherAttack(&index), &list.at(3));
    EXPECT_EQ(index, 3);

    cAttackList empty;
    EXPECT_EQ(empty.findRangedOrOtherAttack(&index), nullptr);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(empty.entryAt(0), nullptr);
    EXPECT_EQ(empty.entryAt(-1), nullptr);
    EXPECT_EQ(empty.countMeleeAttacks(), 0);
}

TEST(AttackListTest, RelinkPointsEntriesAtTheAttackersNewRecord)
{
    cCreatureList first;
    first.relinkReferences(castDragon(), nullptr, true, nullptr, 0);
    cCreature& original = *first.last();
    original.addEffect("Condition", "Form Of Doom", 2, "Generic", kDurationCondition, 0, 0, "Spell", "", "", 0, 0, 0,
                       "", 0, 0);
    cAttackList list = listFor(original, {});
    list.append(entryOf("Secondary Natural Weapon 9", nullptr, 9));
    ASSERT_EQ(list.at(3).naturalAttack, &first.temporaryAttack(cCreatureList::kFormOfDoom));

    cCreatureList second;
    second.relinkReferences(original, nullptr, true, nullptr, 0);
    cCreature& copy = *second.last();
    list.attacker = &copy;
    list.relinkNaturalAttacks();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.at(i).naturalAttack, &copy.naturalAttacks()[static_cast<std::size_t>(i)]);
    EXPECT_EQ(list.at(3).naturalAttack, &second.temporaryAttack(cCreatureList::kFormOfDoom));
    EXPECT_EQ(list.at(4).naturalAttack, nullptr);

    list.attacker = nullptr;
    list.relinkNaturalAttacks();
    EXPECT_EQ(list.at(0).naturalAttack, nullptr);
}

TEST(AttackListTest, HandsInUse)
{
    ModuleGame game;
    game.weapons.getRecords() = {weaponOf("Longsword", "One-handed weapon"), weaponOf("Heavy shield", "Shield"),
                                 weaponOf("Greatsword", "Two-handed weapon"), weaponOf("Dagger", "Light weapon")};
    game.weapons.rebuildIndex();
    const cWeapon* longsword = game.weapons.findByName("Longsword");
    const cWeapon* shield = game.weapons.findByName("Heavy shield");
    const cWeapon* greatsword = game.weapons.findByName("Greatsword");
    const cWeapon* dagger = game.weapons.findByName("Dagger");

    cCreature biter;
    biter.addNaturalAttack("Primary", "Bite", "Melee", 1, 20, "None", "Piercing", 1, 6, 0, "None", "", 0, 0, 0, "None");
    cCreature unarmed;
    cCreature clawed;
    clawed.addNaturalAttack("Primary", "Claw", "Melee", 2, 20, "None", "Slashing", 1, 4, 0, "None", "", 0, 0, 0, "None");
    cCreature fighter = castFighter();  // Longsword in the right hand, one fist

    struct Case
    {
        const char* what;
        cCreature* creature;
        const cWeapon* shield;
        std::vector<const cWeapon*> held;
        int hands;
    };
    const Case cases[] = {
        {"a single bite keeps the shield hand free", &biter, shield, {}, 0},
        {"without natural attacks the shield takes a hand", &unarmed, shield, {}, 1},
        {"two claws are more than a single attack", &clawed, shield, {}, 1},
        {"a right-hand weapon makes the shield count", &fighter, shield, {longsword}, 2},
        {"a weapon is no shield", &unarmed, dagger, {}, 0},
        {"two-handed and light", &unarmed, nullptr, {greatsword, dagger}, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        cAttackList list;
        list.attacker = k.creature;
        int hands = -1;
        list.countHandsInUse(hands, k.shield, k.held, &game);
        EXPECT_EQ(hands, k.hands);
    }
    // Without a module the right hand holds nothing the rules know.
    cAttackList list;
    list.attacker = &biter;
    int hands = -1;
    list.countHandsInUse(hands, shield, {}, nullptr);
    EXPECT_EQ(hands, 0);
}
