// The recompute of a creature: the reset to base values, the order of its
// steps, the second pass, the spell-slot clamp, trial computations, running it
// twice, and the conditions it ends out of battle (with the grapple link).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "caster_cast.h"
#include "creature_cast.h"
#include "effect_test_support.h"
#include "fake_battle_queries.h"
#include "rules/creature_list.h"
#include "rules/creature_rules.h"
#include "rules/rules_data.h"
#include "support/test_paths.h"

using effecttest::countEffects;
using effecttest::hasEffect;

namespace {

// A game in play around the creature: the base weapon list as the module's,
// a battle that is on or off, and the other things that keep a fight's
// conditions from being lifted. It counts how often the recompute asked
// whether combat is forced: once in each pass that runs outside a battle.
struct RecomputeGame : castercast::Game
{
    RecomputeGame()
    {
        rules.fillTables(nullptr);
        EXPECT_TRUE(weapons.read(testsupport::programFolder() + "/Data/BaseWeapons.wml"));
    }
    cCreatureBattleQueries* getCreatureBattleQueries() override { return &battle; }
    std::string getMapSpecialTerrain() const override { return terrain; }
    bool isCombatForced() const override
    {
        ++forcedAsked;
        return forced;
    }
    bool isScriptDisplayBlocking() const override { return scriptHolding; }
    bool isSavingCharacters() const override { return saving; }
    void setPartyGold(std::int32_t value) override { gold = value; }

    testsupport::FakeBattleQueries battle;
    std::string terrain;
    bool forced = false;
    bool scriptHolding = false;
    bool saving = false;
    mutable int forcedAsked = 0;
};

// A magic effect on the creature (a "Condition" sets its flag).
void give(cCreature& c, const std::string& type, const std::string& name, int duration, int amount = 0,
          const std::string& origin = "Spell", const std::string& bonusType = "Generic",
          const std::string& originator = "Caster")
{
    cMagicEffect e;
    e.type = type;
    e.name = name;
    e.durationType = static_cast<std::int8_t>(duration);
    e.amount = amount;
    e.origin = origin;
    e.bonusType = bonusType;
    e.originator = originator;
    c.addEffect(e);
}

void condition(cCreature& c, const std::string& name, int duration, const std::string& origin = "Spell")
{
    give(c, "Condition", name, duration, 0, origin);
}

// Everything a recompute derives, as text: current values, totals, flags,
// spell slots, the effect list and the breakdown lists.
std::string describe(const cCreature& c)
{
    std::ostringstream out;
    const cBytePair* bytes[] = {&c.strength(),       &c.dexterity(),      &c.constitution(),   &c.intelligence(),
                                &c.wisdom(),         &c.charisma(),       &c.fortitude(),      &c.reflex(),
                                &c.willpower(),      &c.baseAttackBonus(), &c.sizeCategory(),  &c.squareSize(),
                                &c.spellResistance(), &c.deflectionBonus(), &c.dodgeBonus(),   &c.naturalArmour(),
                                &c.naturalArmourEnhancement(), &c.naturalWeaponEnhancement(), &c.classLevel()};
    for (const cBytePair* pair : bytes) out << int(pair->current) << ' ';
    out << "| speed " << c.speed().current << " dice " << c.hitDice().current << " max " << c.maxHitPoints().current
        << " hp " << c.getHitPoints() << " pp " << c.powerPoints().current << '/' << c.getCurrentPowerPoints()
        << " vision " << c.vision().current << "\n";
    out << "totals " << c.getAttackBonusTotal() << ' ' << c.getDamageBonusTotal() << ' '
        << c.getArmourClassBonusTotal() << ' ' << c.getConcentrationBonusTotal() << ' '
        << c.getInitiativeBonusTotal() << ' ' << c.getSpellPenetrationBonusTotal() << " death "
        << c.getDeathThreshold() << " load " << c.getCarryingCapacity() << '/' << c.getCarriedWeight() << "\n";
    out << "immunities";
    for (const cBytePair& slot : c.immunities().slots) out << ' ' << int(slot.current);
    out << "\nenergy";
    for (const cBytePair& pair : c.energyResistances().resistances) out << ' ' << int(pair.current);
    out << "\nflags";
    for (int i = 0; i < kConditionFlagCount; ++i)
        if (c.conditionFlagAt(i)) out << ' ' << i;
    out << "\nslots";
    for (const cSpellSlotPair& slot : c.spellSlots()) out << ' ' << int(slot.perDay) << '/' << int(slot.remaining);
    out << "\n";
    for (const cMagicEffect& e : c.effects())
        out << "effect " << e.type << '|' << e.name << '|' << e.amount << '|' << e.bonusType << '|'
            << int(e.durationType) << '|' << e.origin << '|' << e.originator << "\n";
    for (const cModifierList& list : c.modifierLists().lists) {
        out << "list " << list.name << " = " << list.total << ':';
        for (const cModifier& entry : list.entries) out << ' ' << entry.name << ' ' << entry.value << ';';
        out << "\n";
    }
    return out.str();
}

}  // namespace

// ---------------------------------------------------------------------------
// Reset to base values

TEST(CreatureResetTest, CurrentHalvesStartFromTheirBase)
{
    cCreature c;
    c.strength() = {14, 20};
    c.charisma() = {9, 3};
    c.baseAttackBonus() = {4, 9};
    c.speed() = {30, 15};
    c.maxHitPoints() = {40, 52};
    c.powerPoints() = {12, 20};
    c.naturalArmour() = {3, 7};
    c.vision() = {"Normal", "Darkvision"};
    c.immunities().slots[kImmFire] = {1, 0};
    c.energyResistances().fire() = {5, 15};
    c.setAttackBonusTotal(5);
    c.setCarryingCapacity(154.0f);
    c.setDeathThreshold(-3);
    condition(c, "", 5);  // a condition without a name

    c.resetToBase(false, false);
    EXPECT_EQ(14, c.strength().current);
    EXPECT_EQ(9, c.charisma().current);
    EXPECT_EQ(4, c.baseAttackBonus().current);
    EXPECT_EQ(30, c.speed().current);
    EXPECT_EQ(40, c.maxHitPoints().current);
    EXPECT_EQ(12, c.powerPoints().current);
    EXPECT_EQ(3, c.naturalArmour().current);
    EXPECT_EQ("Normal", c.vision().current);
    EXPECT_EQ(1, c.immunities().slots[kImmFire].current);
    EXPECT_EQ(5, c.energyResistances().fire().current);
    EXPECT_EQ(0, c.getAttackBonusTotal());
    EXPECT_EQ(0.0f, c.getCarryingCapacity());
    EXPECT_EQ(-10, c.getDeathThreshold());
    EXPECT_TRUE(c.effects().empty());
    // What the end of the recompute moves the current values against.
    EXPECT_EQ(15, c.getPreviousSpeed());
    EXPECT_EQ(52, c.getPreviousMaxHitPoints());
    EXPECT_EQ(20, c.getPreviousMaxPowerPoints());
}

TEST(CreatureResetTest, RemembersTheMaximaAndSpeedTheEndOfTheRecomputeMovesAgainst)
{
    const struct
    {
        const char* what;
        bool fromBase;
        int currentSpeed;
        int previousSpeed;
        int previousMaxHitPoints;
        int previousMaxPowerPoints;
    } cases[] = {
        {"the last maxima", false, 20, 20, 52, 20},
        {"from base: the base maxima", true, 20, 20, 40, 12},
        {"a new creature's speed 0 counts as its base speed", false, 0, 30, 52, 20},
    };
    for (const auto& k : cases) {
        cCreature c;
        c.speed() = {30, k.currentSpeed};
        c.maxHitPoints() = {40, 52};
        c.powerPoints() = {12, 20};
        c.resetToBase(k.fromBase, false);
        EXPECT_EQ(k.previousSpeed, c.getPreviousSpeed()) << k.what;
        EXPECT_EQ(k.previousMaxHitPoints, c.getPreviousMaxHitPoints()) << k.what;
        EXPECT_EQ(k.previousMaxPowerPoints, c.getPreviousMaxPowerPoints()) << k.what;
    }
}

TEST(CreatureResetTest, SecondPassKeepsVisionImmunitiesAndRememberedValues)
{
    cCreature c;
    c.speed() = {30, 20};
    c.maxHitPoints() = {40, 52};
    c.strength() = {14, 20};
    c.vision() = {"Normal", "Darkvision"};
    c.immunities().slots[kImmHampering] = {0, 1};
    c.resetToBase(false, false);
    c.speed().current = 25;
    c.maxHitPoints().current = 60;
    c.vision().current = "Darkvision";
    c.immunities().slots[kImmHampering].current = 1;

    c.resetToBase(false, true);
    EXPECT_EQ(14, c.strength().current);
    EXPECT_EQ(30, c.speed().current);
    EXPECT_EQ("Darkvision", c.vision().current);
    EXPECT_EQ(1, c.immunities().slots[kImmHampering].current);
    EXPECT_EQ(20, c.getPreviousSpeed());
    EXPECT_EQ(52, c.getPreviousMaxHitPoints());
}

TEST(CreatureResetTest, BalefulPolymorphFormAndUndeadImmunity)
{
    cCreature toad;
    toad.strength() = {18, 18};
    toad.dexterity() = {10, 10};
    toad.intelligence() = {16, 16};
    toad.speed() = {30, 30};
    condition(toad, "Baleful Polymorph", 5);
    toad.resetToBase(false, false);
    const int form[] = {4, 14, 10, 6, 14, 4};
    const cBytePair* scores[] = {&toad.strength(),     &toad.dexterity(), &toad.constitution(),
                                 &toad.intelligence(), &toad.wisdom(),    &toad.charisma()};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(form[k], scores[k]->current) << k;
    EXPECT_EQ(10, toad.speed().current);
    EXPECT_EQ(18, toad.strength().base);

    for (const char* type : {"Undead", "Construct", "Humanoid"}) {
        cCreature c;
        c.setCreatureType(type);
        c.immunities().slots[kImmEffectsTargetingLivingCreatures] = {0, 0};
        c.resetToBase(false, false);
        const cBytePair& living = c.immunities().slots[kImmEffectsTargetingLivingCreatures];
        EXPECT_EQ(std::string(type) != "Humanoid" ? 1 : 0, living.base) << type;
        EXPECT_EQ(0, living.current) << type;  // never copied by the reset
    }
}

// ---------------------------------------------------------------------------
// The steps in their order

TEST(CreatureRecomputeTest, WithoutAGameOnlyTheResetRuns)
{
    // A creature read or edited without a game: nothing is derived, ended or healed.
    RecomputeGame game;
    cCreature c = creaturecast::castFighter();
    c.setApplication(&game);
    c.strength().current = 3;
    c.setHitPoints(-3);
    condition(c, "Stunned", 0);
    EXPECT_EQ(1, c.recompute(nullptr));
    EXPECT_EQ(16, c.strength().current);
    EXPECT_EQ(-3, c.getHitPoints());
    EXPECT_EQ(1, c.isStunned());
    EXPECT_EQ(1, countEffects(c, "Stunned"));
    EXPECT_EQ(nullptr, c.getApplication());
}

TEST(CreatureRecomputeTest, PolymorphedFormComesBeforeTheEffectsThatAddToIt)
{
    RecomputeGame game;
    cCreature c = creaturecast::castFighter();
    condition(c, "Baleful Polymorph", 5);
    give(c, "Ability Increase", "Strength", 2, 4, "Spell", "Enhancement");
    EXPECT_EQ(1, c.recompute(&game));
    EXPECT_EQ(8, c.strength().current);  // the form's 4, then the spell's 4
    EXPECT_EQ(10, c.speed().current);
}

TEST(CreatureRecomputeTest, ConditionsEndedOutOfBattleGrantNothingInTheSamePass)
{
    // The clean-up runs before the conditions step: a stunned creature out of
    // battle loses "Stunned" before the Dexterity loss is decided; in battle
    // it keeps both, and a second recompute adds nothing twice.
    for (const bool fighting : {false, true}) {
        RecomputeGame game;
        game.battle.combatOn = fighting;
        cCreature c = creaturecast::castRogue();
        condition(c, "Stunned", 2);
        for (int call = 0; call < 2; ++call) {
            c.recompute(&game);
            EXPECT_EQ(fighting, c.isStunned() != 0) << fighting;
            EXPECT_EQ(fighting ? 1 : 0, countEffects(c, "No Dexterity Bonus To AC")) << fighting;
            EXPECT_EQ(fighting ? 1 : 0, c.loseDexterityBonus()) << fighting;
        }
    }
}

TEST(CreatureRecomputeTest, ConditionStepEffectsReachTheStatistics)
{
    // The conditions step adds the effect of a set condition; the bonus list
    // and the statistics built after it count it, once however often it runs.
    RecomputeGame game;
    cCreature c = creaturecast::castFighter();
    give(c, "Condition", "Enhanced Strength", 2, 4);
    c.recompute(&game);
    EXPECT_EQ(20, c.strength().current);
    c.recompute(&game);
    EXPECT_EQ(20, c.strength().current);
}

TEST(CreatureRecomputeTest, FillsTheSheetsArmourClassAndTouchArmourClassLists)
{
    RecomputeGame game;
    cCreature c = creaturecast::castFighter();
    c.recompute(&game);
    const cModifierList& armour = c.modifierLists().lists[kModArmourClass];
    const cModifierList& touch = c.modifierLists().lists[kModTouchArmourClass];
    EXPECT_EQ("Armour Class (" + c.getName() + ")", armour.name);
    EXPECT_EQ("Touch Armour Class (" + c.getName() + ")", touch.name);
    ASSERT_FALSE(armour.entries.empty());
    EXPECT_EQ("Armour Class Base", armour.entries.front().name);
    EXPECT_EQ(armour.total, armour.getTotalFrom(0));
    EXPECT_EQ(touch.total, touch.getTotalFrom(0));
}

TEST(CreatureRecomputeTest, RemainingCastingsNeverExceedCastingsPerDay)
{
    RecomputeGame game;
    // A dragon keeps the castings per day it was given; a wizard's come from
    // its class table. Levels with fewer castings left keep them.
    cCreature dragon = creaturecast::castDragon();
    dragon.spellSlots() = {{3, 5}, {2, 1}, {1, 1}, {0, 2}};
    dragon.recompute(&game);
    const int kept[][2] = {{3, 3}, {2, 1}, {1, 1}, {0, 0}};
    ASSERT_EQ(4u, dragon.spellSlots().size());
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(kept[k][0], dragon.spellSlots()[k].perDay) << k;
        EXPECT_EQ(kept[k][1], dragon.spellSlots()[k].remaining) << k;
    }

    cCreature wizard = creaturecast::castWizard();
    wizard.recompute(&game);
    ASSERT_GE(wizard.spellSlots().size(), 2u);
    wizard.spellSlots()[0].remaining = 100;
    wizard.spellSlots()[1].remaining = 0;
    wizard.recompute(&game);
    EXPECT_GT(wizard.spellSlots()[0].perDay, 0);
    EXPECT_EQ(wizard.spellSlots()[0].perDay, wizard.spellSlots()[0].remaining);
    EXPECT_EQ(0, wizard.spellSlots()[1].remaining);
}

// ---------------------------------------------------------------------------
// The second pass

TEST(CreatureRecomputeTest, VisionOrHamperingChangeRunsASecondPassEveryTime)
{
    const struct
    {
        const char* what;
        const char* type;
        const char* name;
        const char* baseVision;
        int passes;
        const char* vision;
    } cases[] = {
        {"nothing changes the vision", "", "", "Normal", 1, "Normal"},
        {"a base vision of darkvision is no change", "", "", "Darkvision", 1, "Darkvision"},
        {"a darkvision spell", "Condition", "Darkvision", "Normal", 2, "Darkvision"},
        {"blinded", "Condition", "Blinded", "Normal", 2, "Blinded"},
        {"blindsight outranks blindness", "Condition", "Blindsight", "Normal", 2, "Blindsight"},
        {"an immunity to hampering", "Immunity", "Hampering", "Normal", 2, "Normal"},
    };
    for (const auto& k : cases) {
        RecomputeGame game;
        cCreature c = creaturecast::castFighter();
        c.vision() = {k.baseVision, k.baseVision};
        if (*k.type) give(c, k.type, k.name, 2, 1);
        if (std::string(k.name) == "Blindsight") condition(c, "Blinded", 2);
        for (int call = 0; call < 2; ++call) {
            game.forcedAsked = 0;
            c.recompute(&game);
            EXPECT_EQ(k.passes, game.forcedAsked) << k.what << ", call " << call;
            EXPECT_EQ(k.vision, c.vision().current) << k.what;
            EXPECT_EQ(k.baseVision, c.vision().base) << k.what;
        }
    }
}

TEST(CreatureRecomputeTest, SecondPassKeepsTheRememberedMaxima)
{
    // The second pass moves nothing against its own first pass: the values
    // remembered are those of the last complete recompute.
    RecomputeGame game;
    cCreature c = creaturecast::castFighter();
    c.speed().current = 20;
    c.maxHitPoints().current = 25;
    condition(c, "Darkvision", 2);
    c.recompute(&game);
    EXPECT_EQ(20, c.getPreviousSpeed());
    EXPECT_EQ(25, c.getPreviousMaxHitPoints());
}

// ---------------------------------------------------------------------------
// Trial computations and running the recompute twice

TEST(CreatureRecomputeTest, TrialRecomputeNeitherCastsNorMovesCurrentValues)
{
    RecomputeGame game;
    cSpell mageArmour = castercast::spell("Mage Armour", 1);
    mageArmour.setRange("Personal");
    game.addSpell(mageArmour);
    game.rules.conditionTable().add("Mage Armour", "Graphics/EffectIcons/Mage Armour.png", 700);
    game.rules.conditionTable().buildIndex();

    cCreature c = castercast::member("Wizard", 7);
    // A living, medium-sized wizard (a score of 0 would kill it).
    c.sizeCategory() = {3, 3};
    for (cBytePair* score : {&c.strength(), &c.dexterity(), &c.constitution(), &c.intelligence(), &c.wisdom(),
                             &c.charisma()})
        *score = {10, 10};
    c.spellSlots().assign(2, cSpellSlotPair{2, 2});
    setPropertyAppend(c, "Auto cast mage armour", "1");
    c.addSpell("Mage Armour");
    game.place(c);
    c.maxHitPoints() = {30, 30};
    c.setHitPoints(12);
    c.powerPoints() = {0, 0};
    c.setCurrentPowerPoints(0);
    c.recompute(&game, false, false, false, false, false, false);
    c.maxHitPoints().base = 40;  // a trial after a change moves nothing either
    c.recompute(&game, false, false, false, false, false, false);
    EXPECT_FALSE(hasEffect(c, "Mage Armour"));
    EXPECT_EQ(2, c.spellSlots(1)->remaining);
    EXPECT_EQ(1000, game.gold);
    EXPECT_EQ(12, c.getHitPoints());
    EXPECT_EQ(0, c.getCurrentPowerPoints());

    // An ordinary recompute casts, once however often it runs.
    for (int call = 0; call < 3; ++call) c.recompute(&game);
    EXPECT_EQ(1, countEffects(c, "Mage Armour"));
    EXPECT_EQ(1, c.spellSlots(1)->remaining);
}

TEST(CreatureRecomputeTest, RunningItTwiceChangesNothing)
{
    // Current values, flags, spell slots, effects and breakdown lists of a cast
    // of creatures with equipment, feats, spell effects and conditions, in and
    // out of battle.
    const struct
    {
        const char* what;
        cCreature (*cast)();
        bool fighting;
    } cases[] = {
        {"fighter", creaturecast::castFighter, false},  {"wizard", creaturecast::castWizard, false},
        {"cleric", creaturecast::castCleric, true},     {"monk", creaturecast::castMonk, false},
        {"rogue", creaturecast::castRogue, true},       {"mage knight", creaturecast::castMultiClass, false},
        {"dragon", creaturecast::castDragon, true},     {"two weapons", creaturecast::castTwoWeaponFighter, true},
        {"archer", creaturecast::castArcher, false},
    };
    for (const auto& k : cases) {
        RecomputeGame game;
        game.battle.combatOn = k.fighting;
        cCreature c = k.cast();
        give(c, "Ability Increase", "Strength", 2, 4, "Spell", "Enhancement");
        give(c, "Bonus", "Armour Class", 2, 2, "Spell", "Deflection");
        give(c, "Bonus", "Armour Class", 2, 1, "Spell", "Deflection", "Ring");
        give(c, "Condition", "Enhanced Dexterity", 2, 4);
        give(c, "Condition", "Darkvision", 2);
        condition(c, "Prone", 0);
        c.recompute(&game);
        const std::string once = describe(c);
        c.recompute(&game);
        EXPECT_EQ(once, describe(c)) << k.what;
    }
}

// ---------------------------------------------------------------------------
// Conditions ended out of battle

TEST(CreatureStaleConditionsTest, PartyMemberBackOnItsFeetAfterTheBattle)
{
    RecomputeGame game;
    cCreature c = creaturecast::castFighter();
    c.setAllegiance("Party member");
    c.setStateByte(0);
    c.setHitPoints(-3);
    condition(c, "Unconscious", 4, "Combat");
    condition(c, "Prone", 4, "Combat");
    c.recompute(&game);
    EXPECT_EQ(0, c.isUnconscious());
    EXPECT_EQ(0, c.isProne());
    EXPECT_EQ(1, c.getHitPoints());
    EXPECT_EQ(1, c.getStateByte());

    // A creature outside the party is healed to 1 all the same, but stays off the map.
    cCreature orc = creaturecast::castFighter();
    orc.setAllegiance("Attacks the PCs and their allies");
    orc.setStateByte(0);
    orc.setHitPoints(-2);
    orc.recompute(&game);
    EXPECT_EQ(1, orc.getHitPoints());
    EXPECT_EQ(0, orc.getStateByte());

    // The dead and the absent keep their hit points.
    for (const char* state : {"Dead", "Away", "Petrified", "Inactive", "Swallowed Whole"}) {
        cCreature gone = creaturecast::castFighter();
        gone.setHitPoints(-12);
        condition(gone, state, 5, "Combat");
        gone.recompute(&game);
        EXPECT_EQ(-12, gone.getHitPoints()) << state;
    }
}

TEST(CreatureStaleConditionsTest, NothingIsLiftedWhileItIsCombatTime)
{
    const struct
    {
        const char* what;
        bool battle;
        bool forced;
        bool script;
        bool saving;
        const char* terrain;
        bool combatTime;
    } cases[] = {
        {"out of battle", false, false, false, false, "None", false},
        {"battle in progress", true, false, false, false, "", true},
        {"combat forced", false, true, false, false, "", true},
        {"script display holding", false, false, true, false, "", true},
        {"characters being saved", false, false, false, true, "", true},
        {"underwater map", false, false, false, false, "Underwater", true},
        {"sweltering map", false, false, false, false, "Sweltering", true},
        {"freezing map", false, false, false, false, "Freezing", true},
    };
    for (const auto& k : cases) {
        RecomputeGame game;
        game.battle.combatOn = k.battle;
        game.forced = k.forced;
        game.scriptHolding = k.script;
        game.saving = k.saving;
        game.terrain = k.terrain;
        cCreature c = creaturecast::castFighter();
        condition(c, "Stunned", 2);
        condition(c, "Feint", 2);
        give(c, "Bonus", "Attack Rolls", 0, 1);  // lasts rounds
        give(c, "Bonus", "Saving Throws", 1, 1);  // lasts the fight
        give(c, "Penalty", "Speed", 2, 5, "Square");
        c.recompute(&game);
        EXPECT_EQ(k.combatTime, c.isStunned() != 0) << k.what;
        EXPECT_EQ(k.combatTime, c.isFeint() != 0) << k.what;
        for (const char* name : {"Attack Rolls", "Saving Throws", "Speed"})
            EXPECT_EQ(k.combatTime, hasEffect(c, name)) << k.what << ": " << name;
    }
}

TEST(CreatureStaleConditionsTest, WhatEachConditionKeepsOutOfBattle)
{
    const struct
    {
        const char* what;
        const char* name;
        int duration;
        const char* data;
        bool kept;
    } cases[] = {
        {"permanent stunning stays", "Stunned", 5, "", true},
        {"stunning lasting till the rest goes", "Stunned", 2, "", false},
        {"permanent charging goes", "Charging", 5, "", false},
        {"permanent sleep stays", "Sleeping", 5, "", true},
        {"sleep lasting till the rest wakes", "Sleeping", 2, "", false},
        {"distraction lasting till the rest goes", "Distracted", 2, "", false},
        {"permanent domination goes", "Dominated", 5, "", false},
        {"a summoning lasting the fight stays", "Summoned", 1, "", true},
        {"a condition lasting till the rest stays", "Bless", 2, "", true},
    };
    for (const auto& k : cases) {
        RecomputeGame game;
        cCreature c = creaturecast::castFighter();
        condition(c, k.name, k.duration);
        c.recompute(&game);
        EXPECT_EQ(k.kept, hasEffect(c, k.name)) << k.what;
        EXPECT_EQ(k.kept, c.hasConditionByName(k.name) != 0) << k.what;
    }
}

TEST(CreatureStaleConditionsTest, TheDeadLoseTheirCombatStatesEvenInBattle)
{
    RecomputeGame game;
    game.battle.combatOn = true;
    cCreature c = creaturecast::castFighter();
    condition(c, "Dead", 5, "Combat");
    condition(c, "Sleeping", 2);
    condition(c, "Dying", 2);
    condition(c, "Stunned", 2);
    condition(c, "Burning", 0);
    give(c, "Bonus", "Attack Rolls", 0, 1);
    c.recompute(&game);
    for (const char* name : {"Sleeping", "Dying", "Stunned", "Burning"})
        EXPECT_EQ(0, c.hasConditionByName(name)) << name;
    EXPECT_TRUE(hasEffect(c, "Attack Rolls"));  // the battle goes on: round effects stay
    EXPECT_EQ(1, c.isDead());
}

TEST(CreatureStaleConditionsTest, GrappleEndsWhenThePartnerIsGoneOrNoBattleIsOn)
{
    const struct
    {
        const char* what;
        bool battle;
        bool partnerInList;
        int partnerPresence;
        bool held;
    } cases[] = {
        {"partner beside it in battle", true, true, 1, true},
        {"no battle", false, true, 1, false},
        {"partner left the list", true, false, 1, false},
        {"partner off the map", true, true, 0, false},
    };
    for (const auto& k : cases) {
        RecomputeGame game;
        game.battle.combatOn = k.battle;
        cCreatureList list;
        list.creatures().push_back(creaturecast::castFighter());
        list.creatures().push_back(creaturecast::castRogue());
        for (cCreature& c : list.creatures()) c.setOwnerList(&list);
        list.rebuildIndex();
        cCreature& grappler = list.creatures()[0];
        cCreature& partner = list.creatures()[1];
        partner.setStateByte(k.partnerPresence);
        give(grappler, "Condition", "Grappling", 1, 0, "Combat", "Generic",
             k.partnerInList ? partner.getTag() : std::string("Gone"));
        condition(grappler, "Pinned", 1, "Combat");
        give(partner, "Condition", "Grappling", 1, 0, "Combat", "Generic", grappler.getTag());

        grappler.recompute(&game);
        EXPECT_EQ(k.held, grappler.isGrappling() != 0) << k.what;
        EXPECT_EQ(k.held, grappler.isPinned() != 0) << k.what;
        EXPECT_EQ(k.held || !k.partnerInList, partner.isGrappling() != 0) << k.what;
    }
}
