// Attack options: the fresh entry, the attack-roll and damage-roll
// breakdowns, the declared special attacks and flurry queries, and the
// entries of natural attacks. Expected values are worked out by hand from the
// rules: ability modifier = score / 2 - 5.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/modifier_list.h"
#include "creature_cast.h"
#include "fake_battle_queries.h"
#include "rules/creature.h"
#include "rules/creature_token_hooks.h"
#include "rules/rules_data.h"
#include "rules/spell.h"
#include "rules/spell_list.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"
#include "support/fake_game_services.h"

using namespace creaturecast;

namespace {

// A fight whose geometry answers (and where the attack sequence stands) are set by the test.
class AttackBattle : public testsupport::FakeBattleQueries
{
public:
    bool isFlanking(const cCreature&, const cCreature&) override { return flanking; }
    bool isSurrounded(const cCreature&) override { return surrounded; }
    bool isEngagedInMelee(const cCreature&, const cCreature&) override { return engaged; }

    bool flanking = false;
    bool surrounded = false;
    bool engaged = false;
};

class AttackGame : public testsupport::FakeGameServices
{
public:
    AttackGame()
    {
        rules.fillTables(nullptr);
        moduleTables.weapons = &weapons;
    }
    cCreatureBattleQueries* getCreatureBattleQueries() override { return &battle; }

    // Adds weapon records {name, category} to the module's table.
    void addWeapons(const std::vector<std::pair<std::string, std::string>>& records)
    {
        for (const auto& r : records) {
            cWeapon w;
            w.setName(r.first);
            w.setCategory(r.second);
            weapons.getRecords().push_back(w);
        }
        weapons.rebuildIndex();
    }

    AttackBattle battle;
    cWeaponTable weapons;
};

// The value of the first term of that name, none when the list lacks it.
std::optional<int> term(const cModifierList& list, const std::string& name)
{
    for (const cModifier& m : list.entries)
        if (m.name == name) return m.value;
    return std::nullopt;
}

int countTerms(const cModifierList& list, const std::string& name)
{
    int n = 0;
    for (const cModifier& m : list.entries) n += m.name == name ? 1 : 0;
    return n;
}

void addBonus(cCreature& c, AttackGame& game, const std::string& type, const std::string& name, int amount,
              const std::string& bonusType, const std::string& origin = "Spell", const std::string& originator = "Ann")
{
    c.addEffect(type, name, amount, bonusType, kDurationCombat, 0, 0, origin, originator, "", 0, 0, 0, "", 7, 0,
                true, true, &game);
}

// The attack-roll breakdown of a melee attack made with Strength, or ranged
// with Dexterity.
cModifierList attackRoll(cCreature& c, AttackGame& game, const cCreature* target, bool ranged,
                         const cWeapon* weapon = nullptr, bool touch = false)
{
    cModifierList out;
    c.buildBonusGroups(&game, false, "", false);
    c.buildAttackRollModifiers(&game, out, !ranged, target, ranged, false, touch, weapon == nullptr,
                               weapon != nullptr, false, weapon, false, false, false, false);
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// Records

TEST(AttackRecordsTest, FreshEntryAndListAreEmpty)
{
    const cAttackEntry e;
    EXPECT_TRUE(e.name.empty() && e.displayText.empty() && e.textColour.empty() && e.damageText.empty());
    EXPECT_EQ(0, e.damageDiceCount + e.damageDieSize + e.criticalThreat + e.criticalMultiplier);
    EXPECT_TRUE(e.attackRollModifiers.entries.empty() && e.attackCountModifiers.entries.empty() &&
                e.damageModifiers.entries.empty());
    EXPECT_EQ(0, e.attackRollModifiers.total + e.attackCountModifiers.total + e.damageModifiers.total);
    EXPECT_EQ(nullptr, e.weapon);
    EXPECT_EQ(nullptr, e.naturalAttack);
    EXPECT_EQ(0, e.bane);
    const cAttackList list;
    EXPECT_FALSE(list.rapidShot() || list.flurryOfBlows() || list.aimedShot() || list.carefulShot() ||
                 list.criticalShot() || list.smite() || list.blindingStrike() || list.stunningFist() ||
                 list.whirlwindAttack() || list.throwCreature());
    EXPECT_EQ(0, list.attackNumber);
}

// ---------------------------------------------------------------------------
// Effect terms

TEST(AttackRollModifiersTest, EffectTermsFollowTheGroupsAndTheStackingTypes)
{
    AttackGame game;
    cCreature c = castFighter();
    addBonus(c, game, "Penalty", "Melee Attack Rolls", 3, "Generic", "Curse", "Hag");  // shown as -3
    addBonus(c, game, "Bonus", "Melee Attack Rolls", -1, "Generic", "Fumble", "Imp");  // keeps its sign
    addBonus(c, game, "Bonus", "Melee Attack Rolls", 1, "Dodge", "Dodge A", "x");
    addBonus(c, game, "Bonus", "Melee Attack Rolls", 1, "Dodge", "Dodge B", "x");
    addBonus(c, game, "Bonus", "Melee Attack Rolls", 1, "Morale", "Bless", "Ann");
    addBonus(c, game, "Bonus", "Melee Attack Rolls", 2, "Morale", "Heroism", "Bo");
    addBonus(c, game, "Penalty", "Melee Attack Rolls", 2, "Morale", "Fear", "Ann");
    addBonus(c, game, "Penalty", "Melee Attack Rolls", 4, "Morale", "Doom", "Bo");
    addBonus(c, game, "Bonus", "Melee Attack Rolls", 0, "Enhancement", "Nil A", "x");
    addBonus(c, game, "Bonus", "Melee Attack Rolls", 0, "Enhancement", "Nil B", "x");
    addBonus(c, game, "Bonus", "Ranged Attack Rolls", 5, "Generic", "Far", "x");
    const cModifierList out = attackRoll(c, game, nullptr, false);

    EXPECT_EQ(-3, term(out, "Curse (Hag)"));
    EXPECT_EQ(-1, term(out, "Fumble (Imp)"));
    EXPECT_EQ(1, term(out, "Dodge A (x)"));
    EXPECT_EQ(1, term(out, "Dodge B (x)"));
    EXPECT_FALSE(term(out, "Bless (Ann)"));
    EXPECT_EQ(2, term(out, "Heroism (Bo)"));
    EXPECT_FALSE(term(out, "Fear (Ann)"));
    EXPECT_EQ(-4, term(out, "Doom (Bo)"));
    EXPECT_FALSE(term(out, "Nil A (x)") || term(out, "Nil B (x)"));
    EXPECT_FALSE(term(out, "Far (x)"));
    EXPECT_EQ("Morale", out.entries[0].extraText);
}

TEST(AttackRollModifiersTest, NaturalWeaponDamageReachesAnUnarmedStrikeOnlyThroughAGroup)
{
    AttackGame game;
    cCreature c = castMonk();
    addBonus(c, game, "Bonus", "Natural Weapon Damage Rolls", 2, "Generic", "Claws", "a");
    addBonus(c, game, "Bonus", "Natural Weapon Damage Rolls", 3, "Enhancement", "Fang", "b");
    c.buildBonusGroups(&game, false, "", false);
    cWeapon unarmed;
    unarmed.setName("Unarmed Strike");
    const cAttackList list;
    cModifierList manufactured;
    c.buildDamageRollModifiers(list, &game, manufactured, false, false, false, true, &unarmed);
    EXPECT_FALSE(term(manufactured, "Claws (a)"));
    EXPECT_EQ(3, term(manufactured, "Fang (b)"));
    cModifierList natural;
    c.buildDamageRollModifiers(list, &game, natural, false, false, true, false, nullptr);
    EXPECT_EQ(2, term(natural, "Claws (a)"));
    EXPECT_EQ(3, term(natural, "Fang (b)"));
}

TEST(AttackRollModifiersTest, DamageAddsTheCreatureListAndImprovedWhirlwindInAWhirlwind)
{
    AttackGame game;
    cCreature c = castFighter();
    castFeats(c, {"[All] Improved Whirlwind Attack"});
    addModifier(c.damageRollModifiers(), "Strength", 2, 0, "Generic");
    cAttackList list;
    cModifierList plain;
    c.buildDamageRollModifiers(list, &game, plain, false, false, false, true, nullptr);
    EXPECT_EQ(2, term(plain, "Strength"));
    EXPECT_FALSE(term(plain, "Feat (Improved Whirlwind Attack)"));
    list.options[8] = 1;  // whirlwind attack
    cModifierList whirl;
    c.buildDamageRollModifiers(list, &game, whirl, false, false, false, true, nullptr);
    EXPECT_EQ(2, term(whirl, "Feat (Improved Whirlwind Attack)"));
}

// ---------------------------------------------------------------------------
// Ability term, manoeuvres and size

TEST(AttackRollModifiersTest, AbilityTermIsOneAbilityAndNeverZero)
{
    struct Case
    {
        int str, dex, intl, wis;
        bool useStrength, ranged, feint, zenArchery;
        const char* name;  // null: no ability term
        int value;
    };
    const Case cases[] = {
        {16, 10, 10, 10, true, false, false, false, "Strength Modifier", 3},
        {10, 14, 10, 10, true, false, false, false, nullptr, 0},          // Strength 10: modifier 0
        {10, 14, 10, 10, false, false, false, false, "Dexterity Modifier", 2},
        {10, 14, 10, 18, false, true, false, true, "Wisdom Modifier", 4},  // Zen Archery, Wis beats Dex
        {10, 14, 10, 18, false, false, false, true, "Dexterity Modifier", 2},  // not ranged
        {12, 10, 16, 10, true, false, true, false, "Intelligence Modifier", 3},
        {16, 10, 16, 10, true, false, true, false, "Strength Modifier", 3},    // Int equal: not greater
        {7, 10, 10, 10, true, false, true, false, nullptr, 0},                 // Int 0 beats Str -2: no term
    };
    for (const Case& k : cases) {
        AttackGame game;
        cCreature c = castFighter();
        setBoth(c.strength(), k.str);
        setBoth(c.dexterity(), k.dex);
        setBoth(c.intelligence(), k.intl);
        setBoth(c.wisdom(), k.wis);
        if (k.zenArchery) castFeats(c, {"[All] Zen Archery"});
        cModifierList out;
        c.buildAttackRollModifiers(&game, out, k.useStrength, nullptr, k.ranged, false, false, false, true, false,
                                   nullptr, false, false, k.feint, false);
        int abilityTerms = 0;
        for (const char* n : {"Strength Modifier", "Dexterity Modifier", "Wisdom Modifier", "Intelligence Modifier"})
            abilityTerms += countTerms(out, n);
        if (k.name == nullptr) {
            EXPECT_EQ(0, abilityTerms) << k.str << " " << k.intl;
        } else {
            EXPECT_EQ(1, abilityTerms) << k.name;
            EXPECT_EQ(k.value, term(out, k.name)) << k.name;
        }
    }
}

TEST(AttackRollModifiersTest, GrappleSizeModifierCoversEverySizeOfTheRules)
{
    AttackGame game;
    const int expected[] = {0, -8, -4, 0, 4, 8, 12, 16, 20, 24};
    const tStringList& sizes = game.getRulesData().getSizeNames();
    ASSERT_EQ(10u, sizes.size());
    for (int size = 0; size < static_cast<int>(sizes.size()); ++size) {
        cCreature c = castFighter();
        setBoth(c.sizeCategory(), size);
        castFeats(c, {"[All] Improved Grapple", "[Monk] Strength Focus"});
        const std::string sizeTerm = "Creature size (" + sizes[static_cast<std::size_t>(size)] + ")";
        addModifier(c.attackRollModifiers(), sizeTerm, 1, 0, "Size");
        cModifierList out;
        c.buildAttackRollModifiers(&game, out, true, nullptr, false, true, false, true, false, false, nullptr, false,
                                   false, false, false);
        EXPECT_FALSE(term(out, sizeTerm)) << size;
        const auto special = term(out, "Special Size Modifier (" + sizes[static_cast<std::size_t>(size)] + ")");
        if (expected[size] == 0)
            EXPECT_FALSE(special) << size;
        else
            EXPECT_EQ(expected[size], special) << size;
        EXPECT_EQ(4, term(out, "Feat (Improved Grapple)"));
        EXPECT_EQ(2, term(out, "Feat (Strength Focus)"));
    }
    EXPECT_EQ(0, cCreature::specialSizeModifier(10));
    EXPECT_EQ(0, cCreature::specialSizeModifier(-1));
}

TEST(AttackRollModifiersTest, SunderAndDisarmGainFromALargerSize)
{
    AttackGame game;
    cCreature large = castFighter();
    setBoth(large.sizeCategory(), 4);
    castFeats(large, {"[All] Improved Sunder"});
    cCreature small = castRogue();
    cModifierList sunder;
    large.buildAttackRollModifiers(&game, sunder, true, &small, false, false, false, false, true, false, nullptr, true,
                                   false, false, false);
    EXPECT_EQ(8, term(sunder, "Sunder Roll Size Difference Bonus"));
    EXPECT_EQ(4, term(sunder, "Feat (Improved Sunder)"));
    cModifierList disarm;
    small.buildAttackRollModifiers(&game, disarm, true, &large, false, false, false, false, true, false, nullptr,
                                   false, true, false, false);
    EXPECT_FALSE(term(disarm, "Disarm Roll Size Difference Bonus"));
    cModifierList noTarget;
    large.buildAttackRollModifiers(&game, noTarget, true, nullptr, false, false, false, false, true, false, nullptr,
                                   true, false, false, false);
    EXPECT_FALSE(term(noTarget, "Feat (Improved Sunder)"));
}

// ---------------------------------------------------------------------------
// Battle terms

TEST(AttackRollModifiersTest, FlankingAndSurroundedNeedAFightAndAMeleeAttack)
{
    AttackGame game;
    cCreature attacker = castFighter();
    cCreature target = castDragon();
    game.battle.flanking = true;
    game.battle.surrounded = true;
    EXPECT_FALSE(term(attackRoll(attacker, game, &target, false), "Flanking Target"));  // no fight on
    game.battle.combatOn = true;
    EXPECT_EQ(2, term(attackRoll(attacker, game, &target, false), "Flanking Target"));
    EXPECT_EQ(2, term(attackRoll(attacker, game, &target, false), "Surrounded"));
    EXPECT_FALSE(term(attackRoll(attacker, game, &target, true), "Flanking Target"));
    castFeats(attacker, {"[All] Greater Flanking", "[All] Improved Flanking"});
    EXPECT_EQ(4, term(attackRoll(attacker, game, &target, false), "Flanking Target"));
    target.immunities().slotByName("Flanking")->current = 1;
    const cModifierList immune = attackRoll(attacker, game, &target, false);
    EXPECT_FALSE(term(immune, "Flanking Target"));
    EXPECT_EQ(2, term(immune, "Surrounded"));
}

TEST(AttackRollModifiersTest, RangeTermsFollowTheSquaredDistance)
{
    struct Case
    {
        int column, row;      // target square; the attacker stands on (0, 0)
        bool farShot;
        bool distanceWeapon;
        std::optional<int> distance;  // "Distance Penalty"
        std::optional<int> pointBlank;
    };
    const Case cases[] = {
        {3, 0, false, false, std::nullopt, 1},            // d2 = 9
        {3, 1, false, false, std::nullopt, std::nullopt},  // d2 = 10
        {10, 0, false, false, std::nullopt, std::nullopt},  // d2 = 100 = r x r
        {10, 1, false, false, -2, std::nullopt},           // d2 = 101
        {10, 1, true, false, std::nullopt, std::nullopt},  // r = 15
        {15, 1, true, false, -2, std::nullopt},            // d2 = 226
    };
    for (const Case& k : cases) {
        AttackGame game;
        game.battle.combatOn = true;
        game.battle.width = game.battle.height = 40;
        cCreature archer = castFighter();
        castFeats(archer, {"[All] Point Blank Shot"});
        if (k.farShot) castFeats(archer, {"[All] Far Shot"});
        cCreature target = castWizard();
        target.setGridX(k.column, true, true);
        target.setGridY(k.row, true, true);
        cWeapon bow;
        bow.setName("Longbow");
        bow.setCategory("Ranged weapon");
        bow.setRangeIncrement(100);
        const cModifierList out = attackRoll(archer, game, &target, true, &bow);
        EXPECT_EQ(k.distance, term(out, "Distance Penalty")) << k.column << "," << k.row;
        EXPECT_EQ(k.pointBlank, term(out, "Feat (Point Blank Shot)")) << k.column << "," << k.row;
    }
}

TEST(AttackRollModifiersTest, TargetEngagedInMeleeUnlessPreciseShot)
{
    AttackGame game;
    game.battle.combatOn = true;
    game.battle.engaged = true;
    cCreature archer = castFighter();
    cCreature target = castWizard();
    const cModifierList out = attackRoll(archer, game, &target, true);
    ASSERT_EQ(-4, term(out, "Target Engaged In Melee"));
    EXPECT_EQ("Circumstance", findModifierByPrefix(out, "Target Engaged In Melee", false)->extraText);
    castFeats(archer, {"[All] Precise Shot"});
    EXPECT_FALSE(term(attackRoll(archer, game, &target, true), "Target Engaged In Melee"));
}

TEST(AttackRollModifiersTest, GreaterInvisibilityAgainstWhatTheTargetSees)
{
    struct Case
    {
        bool ranged, blindFight;
        const char* vision;
        bool glitterdust;
        bool bonus;
    };
    const Case cases[] = {
        {true, true, "Normal", false, true},    // Blind-Fight does not help against arrows
        {false, true, "Normal", false, false},  // in melee it does
        {false, false, "Normal", false, true},
        {true, false, "Blinded", false, false},
        {false, false, "True Seeing", false, false},
        {false, false, "Normal", true, false},  // glitterdust shows the attacker
    };
    for (const Case& k : cases) {
        AttackGame game;
        cCreature attacker = castRogue();
        attacker.setConditionFlagByName("Greater Invisibility", 1);
        if (k.glitterdust) attacker.setConditionFlagByName("Glitterdust", 1);
        cCreature target = castFighter();
        if (k.blindFight) castFeats(target, {"[All] Blind-Fight"});
        target.vision().current = k.vision;
        const auto bonus = term(attackRoll(attacker, game, &target, k.ranged), "Condition (Greater Invisibility)");
        EXPECT_EQ(k.bonus ? std::optional<int>(2) : std::nullopt, bonus) << k.ranged << k.vision;
    }
}

TEST(AttackRollModifiersTest, RightHandAllowsFinesse)
{
    AttackGame game;
    game.addWeapons({{"Longsword", "One-handed weapon"}, {"Dagger", "Light weapon"}, {"Rapier", "One-handed weapon"}});
    cItemEffect finesse;
    finesse.setKind("Weapon attribute");
    finesse.setData("Finesse weapon");
    game.weapons.findByName("Rapier")->getEffects().push_back(finesse);
    const std::pair<const char*, bool> cases[] = {
        {"", true}, {"Ring of Stars", true}, {"Dagger", true}, {"Rapier", true}, {"Longsword", false}};
    for (const auto& k : cases) {
        cEquipmentList equipment;
        if (*k.first) equipment.setRightHand(k.first, 0);
        EXPECT_EQ(k.second, equipment.rightHandAllowsFinesse(&game.weapons)) << k.first;
    }
}

namespace {

testsupport::FakeGameWithModuleSpells* gTokenGame = nullptr;

cGameServices* tokenGameOf(const cCreatureToken*) { return gTokenGame; }

}  // namespace

TEST(AttackRollModifiersTest, UsableSpellLikeAbilityNeedsCastingsLeftAndAnOrdinarySpellOfTheModule)
{
    testsupport::FakeGameWithModuleSpells game;
    for (const char* name : {"Fireball", "Breath Weapon"}) {
        cSpell spell;
        spell.setName(name);
        spell.setShortName(name);
        game.spells.getSpells().push_back(spell);
    }
    game.spells.rebuildIndexes();
    const cCreatureTokenHooks saved = creatureTokenHooks();
    gTokenGame = &game;
    creatureTokenHooks().tokenGame = &tokenGameOf;
    struct Case
    {
        const char* spell;
        int left;
        bool token;
        bool usable;
    };
    const Case cases[] = {
        {"Fireball", 1, true, true},       {"Fireball", 0, true, false},   {"Fireball", 1, false, false},
        {"Breath Weapon", 2, true, false}, {"Lightning Bolt", 2, true, false},
    };
    int tokenStandIn = 0;
    for (const Case& k : cases) {
        cCreature c = castWizard();
        c.specialAbilities().addSpellLikeAbility(k.spell, 3, k.left, 5, "Standard", false, true, true);
        if (k.token) c.setMapToken(reinterpret_cast<cCreatureToken*>(&tokenStandIn));
        EXPECT_EQ(k.usable, c.specialAbilities().hasUsableSpellLikeAbility()) << k.spell << k.left << k.token;
    }
    creatureTokenHooks() = saved;
    gTokenGame = nullptr;
}

// ---------------------------------------------------------------------------
// Stunning fist, blinding strike, smite, flurry

namespace {

struct SpecialAttack
{
    cAttackList list;
    cAttackEntry entry;
};

SpecialAttack declared(cCreature& attacker, cCreature* target)
{
    SpecialAttack s;
    s.list.attacker = &attacker;
    s.list.target = target;
    s.list.options[5] = s.list.options[6] = s.list.options[7] = 1;  // smite, blinding strike, stunning fist
    return s;
}

}  // namespace

TEST(SpecialAttacksTest, StunningFist)
{
    struct Case
    {
        std::vector<std::string> feats;
        int wisdom, classLevel;
        bool critImmune, stunCurrent, stunPermanent;
        std::optional<int> spiritual, powerfulI, powerfulII, pillar;
    };
    const Case cases[] = {
        {{"[Monk] Spiritual Stunning Fist"}, 16, 6, false, false, false, 3, {}, {}, {}},
        {{"[Monk] Spiritual Stunning Fist"}, 11, 6, false, false, false, {}, {}, {}, {}},
        {{"[Monk] Powerful Stunning Fist I", "[Monk] Powerful Stunning Fist II"}, 10, 6, false, false, false, {}, {},
         4, {}},
        {{"[Monk] Powerful Stunning Fist I"}, 10, 6, false, false, false, {}, 2, {}, {}},
        {{"[Monk] Powerful Stunning Fist I"}, 10, 6, true, false, false, {}, {}, {}, {}},  // crit immune
        {{"[Class] Way Of The Pillar"}, 10, 7, true, false, false, {}, {}, {}, 7},
        {{"[Class] Way Of The Pillar"}, 10, 0, true, false, false, {}, {}, {}, 1},
        {{"[Monk] Powerful Stunning Fist I"}, 10, 6, false, true, false, {}, 2, {}, {}},  // effect immunity only
        {{"[Monk] Powerful Stunning Fist I"}, 10, 6, false, true, true, {}, {}, {}, {}},
    };
    for (const Case& k : cases) {
        cCreature monk = castMonk();
        castFeats(monk, k.feats);
        setBoth(monk.wisdom(), k.wisdom);
        setBoth(monk.classLevel(), k.classLevel);
        cCreature target = castFighter();
        target.immunities().slotByName("Critical Hits")->current = k.critImmune ? 1 : 0;
        target.immunities().slotByName("Stunning")->current = k.stunCurrent ? 1 : 0;
        target.immunities().slotByName("Stunning")->base = k.stunPermanent ? 1 : 0;
        SpecialAttack s = declared(monk, &target);
        s.list.applyStunningFist(s.entry);
        EXPECT_EQ(k.spiritual, term(s.entry.attackRollModifiers, "Spiritual Stunning Fist")) << k.feats[0];
        EXPECT_EQ(k.powerfulI, term(s.entry.damageModifiers, "Powerful Stunning Fist I")) << k.feats[0];
        EXPECT_EQ(k.powerfulII, term(s.entry.damageModifiers, "Powerful Stunning Fist II")) << k.feats[0];
        EXPECT_EQ(k.pillar, term(s.entry.damageModifiers, "Way Of The Pillar")) << k.feats[0];
    }
    cCreature monk = castMonk();
    castFeats(monk, {"[Monk] Powerful Stunning Fist I"});
    SpecialAttack noTarget = declared(monk, nullptr);
    noTarget.list.applyStunningFist(noTarget.entry);
    EXPECT_TRUE(noTarget.entry.damageModifiers.entries.empty());
}

TEST(SpecialAttacksTest, BlindingStrike)
{
    cCreature rogue = castRogue();
    castFeats(rogue, {"[Gladiator] Precise Blinding Strike", "[Gladiator] Powerful Blinding Strike I",
                      "[Gladiator] Powerful Blinding Strike II"});
    cCreature target = castFighter();
    SpecialAttack s = declared(rogue, &target);
    s.list.applyBlindingStrike(s.entry);
    EXPECT_EQ(2, term(s.entry.attackRollModifiers, "Precise Blinding Strike"));
    EXPECT_EQ(4, term(s.entry.damageModifiers, "Powerful Blinding Strike II"));
    EXPECT_EQ(1u, s.entry.damageModifiers.entries.size());
    target.immunities().slotByName("Blindness")->current = 1;
    SpecialAttack blindImmune = declared(rogue, &target);
    blindImmune.list.applyBlindingStrike(blindImmune.entry);
    EXPECT_TRUE(blindImmune.entry.attackRollModifiers.entries.empty());
    SpecialAttack notDeclared = declared(rogue, &target);
    notDeclared.list.options[6] = 0;
    target.immunities().slotByName("Blindness")->current = 0;
    notDeclared.list.applyBlindingStrike(notDeclared.entry);
    EXPECT_TRUE(notDeclared.entry.attackRollModifiers.entries.empty());
}

TEST(SpecialAttacksTest, Smite)
{
    struct Case
    {
        const char* detail;
        const char* targetAlignment;
        int charisma;
        float hitDice;
        std::vector<std::string> feats;
        int enhancement;
        const char* name;
        std::optional<int> attack, damage;
    };
    const Case cases[] = {
        {"Evil", "True Neutral", 16, 5.0f, {}, 0, "Smite Evil Bonus", {}, {}},
        {"Evil", "Chaotic Evil", 16, 5.0f, {}, 0, "Smite Evil Bonus", 3, 5},
        {"All", "True Neutral", 16, 5.0f, {}, 0, "Smite Bonus", 3, 5},
        {"All", "True Neutral", 10, 0.5f, {}, 0, "Smite Bonus", {}, 1},
        {"All", "True Neutral", 10, 5.0f, {"[Paladin] Powerful Smite", "[Paladin] Greater Smite"}, 0, "Smite Bonus",
         {}, 9},
        {"All", "True Neutral", 10, 5.0f, {"[Death Knight] Powerful Smite"}, 0, "Smite Bonus", {}, 7},
        {"All", "True Neutral", 10, 5.0f, {"[Paladin] Mystical Smite"}, 2, "Smite Bonus", {}, 7},
        {"All", "True Neutral", 10, 5.0f, {"[Paladin] Mystical Smite"}, 0, "Smite Bonus", {}, 5},
    };
    for (const Case& k : cases) {
        cCreature paladin = castFighter();
        paladin.specialAbilities().add("Smite", k.detail, {3, 3});
        setBoth(paladin.charisma(), k.charisma);
        paladin.hitDice().current = k.hitDice;
        castFeats(paladin, k.feats);
        cCreature target = castWizard();
        target.setAlignment(k.targetAlignment);
        SpecialAttack s = declared(paladin, &target);
        s.list.applySmite(s.entry, k.enhancement);
        EXPECT_EQ(k.attack, term(s.entry.attackRollModifiers, k.name)) << k.detail << k.charisma;
        EXPECT_EQ(k.damage, term(s.entry.damageModifiers, k.name)) << k.detail << k.hitDice;
    }
}

TEST(SpecialAttacksTest, FlurryQueries)
{
    struct Case
    {
        std::vector<std::int8_t> values;
        int top;
    };
    const Case cases[] = {
        {{4, 9, 9, 9, 4, 0}, 3}, {{2, -2, -2, 0, 0, 0}, 2}, {{1, 5, 5, 5, 5, 5}, 1}, {{5, 3, 3, 3, 3, 3}, 5}};
    for (const Case& k : cases) {
        cCreature monk = castMonk();
        monk.specialAbilities().findByNameAndDetail("Flurry Of Blows", "")->data = k.values;
        EXPECT_EQ(k.top, monk.flurryTopBonusCount());
        EXPECT_EQ(k.values[0], monk.flurryAttackCount());
        EXPECT_EQ(k.values[1], monk.flurryFirstBonus());
        EXPECT_EQ(k.values[4], monk.flurryBonusAt(4));
        EXPECT_EQ(0, monk.flurryBonusAt(6));
    }
    const cCreature fighter = castFighter();
    EXPECT_EQ(0, fighter.flurryAttackCount() + fighter.flurryFirstBonus() + fighter.flurryBonusAt(1) +
                     fighter.flurryTopBonusCount());
}

TEST(SpecialAttacksTest, ExtraUsesComeAndGo)
{
    cCreature monk = castMonk();
    monk.changeStunningFistUses(true);
    EXPECT_EQ(7, monk.specialAbilities().find("Stunning Fist")->getDataByte(0));
    EXPECT_EQ(6, monk.specialAbilities().find("Stunning Fist")->getDataByte(1));
    monk.specialAbilities().find("Stunning Fist")->data = {0, 0};
    monk.changeStunningFistUses(false);
    EXPECT_EQ(-1, monk.specialAbilities().find("Stunning Fist")->getDataByte(0));
    monk.changeBlindingStrikeUses(true);  // no such ability: nothing
    EXPECT_EQ(nullptr, monk.specialAbilities().find("Blinding Strike"));
}

// ---------------------------------------------------------------------------
// Natural-weapon entries

namespace {

struct NaturalOptions
{
    int kind = cAttackList::kPrimaryNaturalEntry;
    int index = 0;
    bool grapple = false;
    int handsInUse = 0;
    bool flurry = false;
    bool dexterityBetter = false;
    const cWeapon* leftHand = nullptr;
    bool throwCreature = false;
};

cAttackEntry naturalEntry(cCreature& c, AttackGame& game, const NaturalOptions& o = NaturalOptions(),
                          cCreature* target = nullptr, cAttackList* out = nullptr)
{
    cAttackList list;
    list.attacker = &c;
    list.target = target;
    list.lastOption = o.throwCreature ? 1 : 0;  // throw creature
    list.append(cAttackEntry());
    c.buildBonusGroups(&game, false, "", false);
    list.fillNaturalWeaponEntry(&game, c, target, 0, o.leftHand, o.kind, o.index, o.grapple, c.strengthModifier(),
                                o.handsInUse, o.flurry, o.dexterityBetter, false, false, false, false);
    if (out != nullptr) *out = list;
    return list.at(0);
}

cCreature wolf()
{
    cCreature c = castBase("Wolf", "Wolf", "Animal", "", 2, 3, {15, 15, 15, 2, 12, 6}, 13);
    c.addNaturalAttack("Primary", "Bite", "Melee", 1, 20, "None", "Piercing", 1, 6, 0, "None", "", 0, 0, 0, "None");
    return c;
}

}  // namespace

TEST(NaturalWeaponEntryTest, WolfBite)
{
    AttackGame game;
    cCreature c = wolf();
    addModifier(c.attackRollModifiers(), "Base Attack Bonus", 1, 21130, "Generic");
    const cAttackEntry e = naturalEntry(c, game);
    EXPECT_EQ("Bite", e.displayText);
    EXPECT_EQ(20, e.criticalThreat);
    EXPECT_EQ(2, e.criticalMultiplier);
    EXPECT_EQ(1, e.attackCountModifiers.total);
    EXPECT_EQ(1, term(e.attackCountModifiers, "Normal Number Of Attacks"));
    EXPECT_EQ(2, term(e.damageModifiers, "Primary Natural Weapon"));
    EXPECT_EQ(1, term(e.damageModifiers, "Sole Natural Weapon"));
    EXPECT_EQ(3, e.damageModifiers.total);
    EXPECT_EQ(3, e.attackRollModifiers.total);  // base 1 + Strength 2
    EXPECT_EQ("Attack Roll (Bite)", e.attackRollModifiers.name);
    EXPECT_EQ(41003, e.attackRollModifiers.helpTopic);
    EXPECT_EQ("Damage Bonus (Bite)", e.damageModifiers.name);
    EXPECT_EQ("Number Of Attacks (Bite)", e.attackCountModifiers.name);
    EXPECT_EQ(1, e.damageDiceCount);
    EXPECT_EQ(6, e.damageDieSize);
    EXPECT_EQ("Black", e.textColour);
}

TEST(NaturalWeaponEntryTest, HandsOccupiedAndShieldHeld)
{
    AttackGame game;
    game.addWeapons({{"Heavy shield", "Shield"}});
    const cWeapon* shield = game.weapons.findByName("Heavy shield");
    cCreature c = castBase("Bear", "Bear", "Animal", "", 3, 3, {19, 13, 15, 2, 12, 6}, 25);
    c.addNaturalAttack("Primary", "Claw", "Melee", 2, 20, "None", "Slashing", 1, 6, 0, "None", "", 0, 0, 0, "None");
    NaturalOptions o;
    o.handsInUse = 1;
    cAttackEntry e = naturalEntry(c, game, o);
    EXPECT_EQ(2, term(e.attackCountModifiers, "Normal Number Of Attacks"));
    EXPECT_EQ(-1, term(e.attackCountModifiers, "Hands Occupied"));
    EXPECT_FALSE(term(e.damageModifiers, "Sole Natural Weapon"));
    o.handsInUse = 0;
    o.leftHand = shield;
    e = naturalEntry(c, game, o);
    EXPECT_EQ(-1, term(e.attackCountModifiers, "Shield Held"));
    EXPECT_FALSE(term(e.attackCountModifiers, "Hands Occupied"));
    EXPECT_EQ(4, term(e.damageModifiers, "Primary Natural Weapon"));
    EXPECT_FALSE(term(e.damageModifiers, "Sole Natural Weapon"));
}

TEST(NaturalWeaponEntryTest, DragonSecondaryAttacksAndMultiattack)
{
    AttackGame game;
    game.addWeapons({{"Longsword", "One-handed weapon"}});
    struct Case
    {
        std::vector<std::string> extraFeats;
        int strength;
        int kind, index;
        bool holdsWeapon;
        const char* penalty;
        std::optional<int> penaltyValue;
        const char* damageTerm;
        int damage;
    };
    const Case cases[] = {
        // castDragon: Str 21 (+5), "[All] Multiattack"; claw is attack 1, secondary.
        {{}, 21, cAttackList::kSecondaryNaturalEntry, 1, false, "Secondary Attack With Multiattack Feat", -2,
         "Secondary Natural Weapon", 2},
        {{"[All] Improved Multiattack"}, 21, cAttackList::kSecondaryNaturalEntry, 1, false,
         "Secondary Attack With Multiattack Feat", std::nullopt, "Secondary Natural Weapon", 2},
        {{}, 6, cAttackList::kSecondaryNaturalEntry, 1, false, "Secondary Attack With Multiattack Feat", -2,
         "Strength Modifier", -2},
        // The bite is primary, but holding a weapon makes it secondary.
        {{}, 21, cAttackList::kPrimaryNaturalEntry, 0, false, "Secondary Attack With Multiattack Feat", std::nullopt,
         "Primary Natural Weapon", 5},
        {{}, 21, cAttackList::kPrimaryNaturalEntry, 0, true, "Secondary Attack With Multiattack Feat", -2,
         "Secondary Natural Weapon", 2},
    };
    for (const Case& k : cases) {
        cCreature c = castDragon();
        castFeats(c, k.extraFeats);
        setBoth(c.strength(), k.strength);
        if (k.holdsWeapon) c.equipment().setRightHand("Longsword", 0);
        NaturalOptions o;
        o.kind = k.kind;
        o.index = k.index;
        const cAttackEntry e = naturalEntry(c, game, o);
        EXPECT_EQ(k.penaltyValue, term(e.attackRollModifiers, k.penalty)) << k.index << k.strength;
        EXPECT_EQ(k.damage, term(e.damageModifiers, k.damageTerm)) << k.index << k.strength;
        EXPECT_FALSE(term(e.damageModifiers, "Sole Natural Weapon"));
    }
    cCreature c = castDragon();
    c.featList().clear();
    c.rebuildFeatIndex();
    NaturalOptions o;
    o.kind = cAttackList::kSecondaryNaturalEntry;
    o.index = 2;
    const cAttackEntry wing = naturalEntry(c, game, o);
    EXPECT_EQ(-5, term(wing.attackRollModifiers, "Secondary Attack"));
    EXPECT_EQ(2, term(wing.attackCountModifiers, "Normal Number Of Attacks"));
}

TEST(NaturalWeaponEntryTest, SlowedHasteImprovedCriticalAndImpact)
{
    AttackGame game;
    cCreature c = castBase("Hydra", "Hydra", "Magical Beast", "", 5, 4, {17, 12, 20, 2, 10, 9}, 52);
    c.addNaturalAttack("Primary", "Bite", "Melee", 3, 18, "None", "Piercing", 1, 10, 0, "None", "", 0, 0, 0, "None");
    c.setConditionFlagByName("Slowed", 1);
    cAttackEntry e = naturalEntry(c, game);
    EXPECT_EQ(-2, term(e.attackCountModifiers, "Slowed"));
    EXPECT_EQ(1, e.attackCountModifiers.total);
    EXPECT_EQ(18, e.criticalThreat);
    c.setConditionFlagByName("Slowed", 0);
    c.setConditionFlagByName("Hasted", 1);
    c.setConditionFlagByName("Impact", 1);
    castFeats(c, {"[All] Improved Critical"});
    e = naturalEntry(c, game);
    EXPECT_EQ(1, term(e.attackCountModifiers, "Condition (Hasted)"));
    EXPECT_EQ(4, e.attackCountModifiers.total);
    EXPECT_EQ(15, e.criticalThreat);
    EXPECT_EQ(3, e.criticalMultiplier);
    castFeats(c, {"[Samurai] Greater Critical"});
    EXPECT_EQ(14, naturalEntry(c, game).criticalThreat);

    cCreature w = wolf();
    w.setConditionFlagByName("Slowed", 1);
    EXPECT_FALSE(term(naturalEntry(w, game).attackCountModifiers, "Slowed"));
}

TEST(NaturalWeaponEntryTest, FlurrySequenceOfAHastedMonk)
{
    // "Flurry Of Blows" {4, 8, 8, 8, 3, 0} hasted: 5 attacks, top 4.
    struct Case
    {
        int made;
        std::optional<int> decreasing;
        bool secondary;
    };
    const Case cases[] = {{0, {}, false}, {3, {}, false}, {4, -5, false}, {5, {}, true}};
    for (const Case& k : cases) {
        AttackGame game;
        game.battle.combatOn = true;
        game.battle.sequence.sequenceAttacksMade = k.made;
        cCreature monk = castMonk();
        monk.specialAbilities().findByNameAndDetail("Flurry Of Blows", "")->data = {4, 8, 8, 8, 3, 0};
        monk.setConditionFlagByName("Hasted", 1);
        addModifier(monk.attackRollModifiers(), "Base Attack Bonus", 4, 21130, "Generic");
        NaturalOptions o;
        o.flurry = true;
        cAttackList list;
        const cAttackEntry e = naturalEntry(monk, game, o, nullptr, &list);
        EXPECT_EQ(k.made, list.attackNumber);
        EXPECT_EQ(4, term(e.attackCountModifiers, "Number Of Attacks From Flurry Of Blows"));
        EXPECT_EQ(5, e.attackCountModifiers.total);
        EXPECT_EQ(k.decreasing, term(e.attackRollModifiers, "Decreasing Attack Bonus")) << k.made;
        EXPECT_EQ(k.secondary, term(e.attackRollModifiers, "Secondary Attack").has_value()) << k.made;
        EXPECT_EQ(!k.secondary, term(e.attackRollModifiers, "Flurry Attack") == std::optional<int>(8)) << k.made;
        EXPECT_EQ(k.secondary, term(e.attackRollModifiers, "Base Attack Bonus").has_value()) << k.made;
    }
}

TEST(NaturalWeaponEntryTest, GrappleWithRakeAndConstrict)
{
    struct Case
    {
        int g;
        const char* name;
        std::optional<int> decreasing;
    };
    const Case cases[] = {{1, "Rake", {}}, {2, "Rake", {}}, {3, "Claw", {}}, {4, "Claw", -5}};
    for (const Case& k : cases) {
        AttackGame game;
        game.battle.combatOn = true;
        game.battle.sequence.actingTag = "Tiger";
        game.battle.sequence.grappleSequence = true;
        game.battle.sequence.grappleAttacksMade = k.g;
        cCreature c = castBase("Tiger", "Tiger", "Animal", "", 6, 4, {23, 15, 17, 2, 12, 6}, 45);
        setBoth(c.baseAttackBonus(), 4);
        c.addNaturalAttack("Primary", "Claw", "Melee", 2, 20, "None", "Slashing", 1, 8, 0, "None", "", 0, 0, 0,
                           "None");
        c.specialAbilities().add("Rake", "None", {3, 8, 6, 0});
        NaturalOptions o;
        o.grapple = true;
        cAttackList list;
        const cAttackEntry e = naturalEntry(c, game, o, nullptr, &list);
        EXPECT_EQ(k.name, e.displayText) << k.g;
        EXPECT_EQ(k.decreasing, term(e.attackRollModifiers, "Decreasing Attack Bonus")) << k.g;
        EXPECT_EQ(k.g, list.attackNumber);
        EXPECT_EQ(1, term(e.attackCountModifiers, "Base Attack Bonus"));
        EXPECT_EQ(2, term(e.attackCountModifiers, "Rake"));
        EXPECT_EQ("Grapple Roll (Claw)", e.attackRollModifiers.name);
        EXPECT_EQ(6, term(e.damageModifiers, "Primary Natural Weapon"));
        EXPECT_EQ(3, term(e.damageModifiers, "Sole Natural Weapon"));  // grapple: the count does not matter
    }
    AttackGame game;
    cCreature snake = castBase("Constrictor", "Snake", "Animal", "", 3, 3, {17, 17, 13, 1, 12, 2}, 19);
    snake.addNaturalAttack("Primary", "Bite", "Melee", 1, 20, "None", "Piercing", 1, 3, 0, "None", "", 0, 0, 0,
                           "None");
    snake.specialAbilities().add("Constrict", "None", {6, 1});
    NaturalOptions o;
    o.grapple = true;
    o.throwCreature = true;
    const cAttackEntry e = naturalEntry(snake, game, o);
    EXPECT_EQ("Constrict", e.displayText);
    EXPECT_EQ(6, e.damageDieSize);
    EXPECT_EQ(1, e.damageDiceCount);
    EXPECT_EQ(-8, term(e.attackRollModifiers, "Throw Creature"));
}

TEST(NaturalWeaponEntryTest, DamageKindsChooseColourAndText)
{
    struct Case
    {
        const char* kind;
        const char* colour;
        const char* text;
        int dice;
        bool strengthTerm;
    };
    const Case cases[] = {
        {"Paralysis", "Black", "Special", 0, false},
        {"Strength drain", "Red", "Str", 1, false},
        {"Fire", "Orange", "", 1, false},
        {"Level drain", "Dark Green", "Lvl", 1, false},
        {"Slashing", "Black", "", 1, true},
        {"Poison", "Black", "", 1, false},
    };
    for (const Case& k : cases) {
        AttackGame game;
        cCreature c = wolf();
        c.naturalAttackAt(0)->damageAt(0).damageType = k.kind;
        const cAttackEntry e = naturalEntry(c, game);
        EXPECT_EQ(k.colour, e.textColour) << k.kind;
        EXPECT_EQ(k.text, e.damageText) << k.kind;
        EXPECT_EQ(k.dice, e.damageDiceCount) << k.kind;
        EXPECT_EQ(k.strengthTerm, term(e.damageModifiers, "Primary Natural Weapon").has_value()) << k.kind;
    }
    AttackGame game;
    cCreature bare = wolf();
    bare.naturalAttackAt(0)->damage.clear();
    const cAttackEntry e = naturalEntry(bare, game);
    EXPECT_EQ(0, e.damageDiceCount);
    EXPECT_EQ(2, term(e.damageModifiers, "Primary Natural Weapon"));  // treated as bludgeoning
}

TEST(NaturalWeaponEntryTest, FinesseAndInsightfulStrikeUseDexterityAndIntelligence)
{
    AttackGame game;
    cCreature monk = castMonk();  // Str 14 (+2), Dex 15 (+2), Weapon Finesse and Greater Weapon Finesse
    setBoth(monk.dexterity(), 18);
    setBoth(monk.intelligence(), 14);
    castFeats(monk, {"[Class] Insightful Strike"});
    cCreature target = castFighter();
    NaturalOptions o;
    o.dexterityBetter = true;
    const cAttackEntry e = naturalEntry(monk, game, o, &target);
    EXPECT_EQ(4, term(e.attackRollModifiers, "Dexterity Modifier"));
    EXPECT_FALSE(term(e.attackRollModifiers, "Strength Modifier"));
    EXPECT_EQ(4, term(e.damageModifiers, "Primary Natural Weapon"));
    EXPECT_EQ(2, term(e.damageModifiers, "Sole Natural Weapon"));
    EXPECT_EQ(2, term(e.damageModifiers, "Intelligence Modifier (Insightful Strike)"));
    target.immunities().slotByName("Critical Hits")->current = 1;
    const cAttackEntry immune = naturalEntry(monk, game, o, &target);
    EXPECT_FALSE(term(immune.damageModifiers, "Intelligence Modifier (Insightful Strike)"));
}

TEST(NaturalWeaponEntryTest, DeclaredStunningFistReachesTheEntry)
{
    AttackGame game;
    cCreature monk = castMonk();
    castFeats(monk, {"[Monk] Powerful Stunning Fist I"});
    cCreature target = castFighter();
    cAttackList list;
    list.attacker = &monk;
    list.target = &target;
    list.options[7] = 1;  // stunning fist
    list.append(cAttackEntry());
    list.fillNaturalWeaponEntry(&game, monk, &target, 0, nullptr, cAttackList::kPrimaryNaturalEntry, 0, false,
                                monk.strengthModifier(), 0, false, false, false, false, false, false);
    EXPECT_EQ(2, term(list.at(0).damageModifiers, "Powerful Stunning Fist I"));
    EXPECT_EQ(list.at(0).damageModifiers.total, 2 + 2 + 1);  // Strength +2, sole +1, stunning fist +2
    // An index outside the list or a missing natural attack changes nothing.
    list.fillNaturalWeaponEntry(&game, monk, &target, 3, nullptr, 3, 0, false, 2, 0, false, false, false, false,
                                false, false);
    list.fillNaturalWeaponEntry(&game, monk, &target, 0, nullptr, 3, 9, false, 2, 0, false, false, false, false,
                                false, false);
    EXPECT_EQ(1, list.size());
}

TEST(NaturalWeaponEntryTest, TheDragonsWholeSetOfNaturalAttacks)
{
    // castDragon: Str 21 (+5), "[All] Multiattack"; bite 2d6 piercing (then fire),
    // two claws 1d8, two wings 1d6.
    struct Row
    {
        int index, kind;
        const char* name;
        int attacks, dice, die;
        std::optional<int> secondaryPenalty;
        const char* damageTerm;
        int damage;
    };
    const Row rows[] = {
        {0, cAttackList::kPrimaryNaturalEntry, "Bite", 1, 2, 6, {}, "Primary Natural Weapon", 5},
        {1, cAttackList::kSecondaryNaturalEntry, "Claw", 2, 1, 8, -2, "Secondary Natural Weapon", 2},
        {2, cAttackList::kSecondaryNaturalEntry, "Wing", 2, 1, 6, -2, "Secondary Natural Weapon", 2},
    };
    for (const Row& r : rows) {
        AttackGame game;
        cCreature dragon = castDragon();
        NaturalOptions o;
        o.kind = r.kind;
        o.index = r.index;
        const cAttackEntry e = naturalEntry(dragon, game, o);
        EXPECT_EQ(r.name, e.displayText);
        EXPECT_EQ(r.attacks, e.attackCountModifiers.total) << r.name;
        EXPECT_EQ(r.dice, e.damageDiceCount) << r.name;
        EXPECT_EQ(r.die, e.damageDieSize) << r.name;
        EXPECT_EQ(20, e.criticalThreat);
        EXPECT_EQ(2, e.criticalMultiplier);
        EXPECT_EQ("Black", e.textColour);
        EXPECT_EQ(r.secondaryPenalty, term(e.attackRollModifiers, "Secondary Attack With Multiattack Feat")) << r.name;
        EXPECT_EQ(5 + r.secondaryPenalty.value_or(0), e.attackRollModifiers.total) << r.name;
        EXPECT_EQ(r.damage, term(e.damageModifiers, r.damageTerm)) << r.name;
        EXPECT_EQ(r.damage, e.damageModifiers.total) << r.name;
        EXPECT_EQ(r.index, e.naturalAttackIndex);
        EXPECT_EQ(dragon.naturalAttackAt(r.index), e.naturalAttack);
    }
}
