// The recompute's statistics step, the maximum hit points and the Turn Undead
// uses with the domain powers, each run on a creature whose base and current
// values are set alike (as the reset leaves them).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "breakdown_terms.h"
#include "creature_cast.h"
#include "effect_test_support.h"
#include "fake_battle_queries.h"
#include "rules/creature.h"
#include "rules/creature_rules.h"
#include "rules/item_table.h"

using namespace breakdownterms;
using creaturecast::setBoth;
using effecttest::countEffects;

namespace {

// A battle that knows the acting creature and its movement left.
class MovingBattle : public testsupport::FakeBattleQueries
{
public:
    bool isActingCreature(const cCreature& creature) const override { return &creature == acting; }
    std::int32_t remainingMovement() const override { return movement; }
    void setRemainingMovement(std::int32_t value) override { movement = value; }

    const cCreature* acting = nullptr;
    std::int32_t movement = 0;
};

// A game in the mode given, with a party of one and a script display that may block.
class StatsGame : public testsupport::FakeRunningGame
{
public:
    StatsGame() { rules.fillTables(nullptr); }
    cCreatureBattleQueries* getCreatureBattleQueries() override { return &moving; }
    std::string getModeName() const override { return mode; }
    bool isPartyMember(const cCreature& creature) const override { return &creature == partyMember; }
    void updatePartyAverageCharisma() override { ++charismaUpdates; }
    bool isScriptDisplayBlocking() const override { return scriptBlocking; }

    MovingBattle moving;
    std::string mode = "Game";
    const cCreature* partyMember = nullptr;
    int charismaUpdates = 0;
    bool scriptBlocking = false;
};

// A fighter with every pair set alike: abilities Str, Dex, Con, Int, Wis, Cha.
cCreature creature(const std::vector<int>& abilities = {10, 10, 10, 10, 10, 10}, float hitDice = 5.0f,
                   int maxHitPoints = 30)
{
    cCreature c;
    c.setName("Subject");
    c.setClassName("Fighter");
    cBytePair* scores[] = {&c.strength(), &c.dexterity(), &c.constitution(),
                           &c.intelligence(), &c.wisdom(), &c.charisma()};
    for (std::size_t k = 0; k < 6; ++k) setBoth(*scores[k], abilities[k]);
    c.hitDice().base = c.hitDice().current = hitDice;
    setBoth(c.classLevel(), static_cast<int>(hitDice));
    c.maxHitPoints().base = c.maxHitPoints().current = maxHitPoints;
    c.setHitPoints(maxHitPoints);
    c.setPreviousMaxHitPoints(maxHitPoints);
    c.vision().base = c.vision().current = "Normal";
    c.speed().base = c.speed().current = 30;
    c.setPreviousSpeed(30);
    return c;
}

void addCondition(cCreature& c, const std::string& name, int amount = 0)
{
    c.addEffect("Condition", name, amount, "Generic", kDurationPermanent, 0, 0, "Spell", "Test", "", 0, 0, 0, "", 7,
                0);
}

void addBonus(cCreature& c, const std::string& type, const std::string& name, int amount,
              const std::string& bonusType, const std::string& originator = "Test")
{
    c.addEffect(type, name, amount, bonusType, kDurationPermanent, 0, 0, "Spell", originator, "", 0, 0, 0, "", 9, 0);
}

// The step as the recompute runs it: bonus groups first.
void finish(cCreature& c, StatsGame& game, bool secondPass = true, bool carryOver = true)
{
    c.buildBonusGroups(&game, false, "", false);
    c.finishDerivedStatistics(&game, secondPass, carryOver, true);
}

const cModifierList& list(cCreature& c, int index) { return c.modifierLists().at(index); }

} // namespace

TEST(DerivedStatisticsTest, VisionFromTheConditionFlags)
{
    struct Case
    {
        std::vector<const char*> conditions;
        const char* vision;
    };
    const Case cases[] = {
        {{}, "Normal"},
        {{"Blinded", "Blindsight"}, "Blindsight"},
        {{"Blinded", "Darkvision", "True Seeing"}, "Blinded"},
        {{"Darkvision"}, "Darkvision"},
        {{"Darkvision", "True Seeing"}, "True Seeing"},
        {{"Darkness"}, "Darkness"},
        {{"Darkvision", "Darkness"}, "Darkvision"},
        {{"True Seeing", "Darkness"}, "True Seeing"},
    };
    for (const Case& k : cases) {
        StatsGame game;
        cCreature c = creature();
        for (const char* name : k.conditions) addCondition(c, name);
        finish(c, game);
        EXPECT_EQ(c.vision().current, k.vision) << k.vision;
    }
}

TEST(DerivedStatisticsTest, ASecondPassStartsOnlyForAChangedVisionOrHamperingOutsideOne)
{
    struct Case
    {
        const char* condition;
        bool hampering;
        bool secondPass;
        bool recomputed;
    };
    const Case cases[] = {
        {"", false, false, false},     {"Darkvision", false, false, true}, {"", true, false, true},
        {"Darkvision", false, true, false}, {"", true, true, false},
    };
    for (const Case& k : cases) {
        StatsGame game;
        cCreature c = creature();
        if (*k.condition) addCondition(c, k.condition);
        if (k.hampering) c.immunities().slotByName("Hampering")->current = 1;
        ASSERT_EQ(c.getApplication(), nullptr);
        finish(c, game, k.secondPass);
        // The recompute remembers the game it ran with; the step itself does not.
        EXPECT_EQ(c.getApplication() == &game, k.recomputed) << k.condition << k.hampering << k.secondPass;
    }
}

TEST(DerivedStatisticsTest, HelplessPinnedAndFeebleminded)
{
    StatsGame game;
    cCreature sleeping = creature({14, 12, 10, 10, 10, 10});
    addCondition(sleeping, "Sleeping");
    finish(sleeping, game);
    EXPECT_EQ(sleeping.strength().current, 0);
    EXPECT_EQ(sleeping.dexterity().current, 0);
    expectTerms(list(sleeping, kModStrength), {{"Base Strength", 14, ""}, {"Helpless (Sleeping)", -14, ""}});
    EXPECT_EQ(list(sleeping, kModStrength).total, 0);
    expectTerms(list(sleeping, kModInitiative), {{"Dexterity Modifier", -5, ""}});
    EXPECT_EQ(sleeping.getInitiativeBonusTotal(), -5);

    cCreature both = creature({14, 12, 10, 10, 10, 10});
    addCondition(both, "Sleeping");
    addCondition(both, "Paralysed");
    finish(both, game);
    EXPECT_EQ(list(both, kModDexterity).entries.back().name, "Helpless (Paralysed)");

    cCreature pinned = creature({14, 12, 10, 10, 10, 10});
    addCondition(pinned, "Pinned");
    finish(pinned, game);
    EXPECT_EQ(pinned.strength().current, 14);
    EXPECT_EQ(pinned.dexterity().current, 0);
    expectTerms(list(pinned, kModDexterity), {{"Base Dexterity", 12, ""}, {"Pinned", -12, ""}});

    struct Case
    {
        int intelligence;
        int charisma;
    };
    for (const Case& k : {Case{1, 16}, Case{16, 1}, Case{0, 2}}) {
        cCreature c = creature({10, 10, 10, k.intelligence, 10, k.charisma});
        addCondition(c, "Feebleminded");
        finish(c, game);
        EXPECT_EQ(c.intelligence().current, std::min(k.intelligence, 1)) << k.intelligence;
        EXPECT_EQ(c.charisma().current, std::min(k.charisma, 1)) << k.charisma;
        if (k.intelligence >= 2)
            expectTerms(list(c, kModIntelligence),
                        {{"Base Intelligence", k.intelligence, ""}, {"Feebleminded", 1 - k.intelligence, ""}});
    }
}

TEST(DerivedStatisticsTest, AttacksOfOpportunityByDexterityAndCombatReflexes)
{
    struct Case
    {
        int dexterity;
        bool combatReflexes;
        bool inBattle;
        int perRound;
        int left;
    };
    const Case cases[] = {
        {18, true, false, 5, 5}, {11, true, false, 1, 1}, {12, true, false, 2, 2},
        {8, true, false, 1, 1},  {18, false, false, 1, 1}, {18, true, true, 5, 0},
    };
    for (const Case& k : cases) {
        StatsGame game;
        game.moving.combatOn = k.inBattle;
        cCreature c = creature({10, k.dexterity, 10, 10, 10, 10});
        if (k.combatReflexes) c.addFeat("[All] Combat Reflexes", false);
        c.setAttacksOfOpportunityLeft(0);
        finish(c, game);
        EXPECT_EQ(c.getAttacksOfOpportunity(), k.perRound) << k.dexterity;
        EXPECT_EQ(c.getAttacksOfOpportunityLeft(), k.left) << k.dexterity;
    }
}

TEST(DerivedStatisticsTest, SavesConcentrationAndInitiativeFromAbilityModifiers)
{
    struct Case
    {
        std::vector<int> abilities;
        int fortitude;
        int reflex;
        int willpower;
    };
    const Case cases[] = {
        {{14, 10, 9, 10, 10, 10}, 1, 0, 0},   // +2 and -1: half a point rounds up
        {{8, 10, 9, 10, 10, 10}, -1, 0, 0},   // -1 and -1
        {{10, 16, 10, 7, 12, 13}, 0, 2, 0},   // +3 and +1; -2 and +1: -0.5 rounds up to 0
        {{10, 10, 10, 5, 4, 10}, 0, 0, -3},   // -3 and -3
    };
    for (const Case& k : cases) {
        StatsGame game;
        cCreature c = creature(k.abilities);
        setBoth(c.fortitude(), 4);
        finish(c, game);
        EXPECT_EQ(c.fortitude().current, 4 + k.fortitude);
        EXPECT_EQ(c.reflex().current, k.reflex);
        EXPECT_EQ(c.willpower().current, k.willpower);
        expectTerms(list(c, kModFortitude),
                    {{"Base Fortitude", 4, ""}, {"Strength And Constitution Modifiers", k.fortitude, ""}});
        EXPECT_EQ(list(c, kModFortitude).total, 4 + k.fortitude);
        EXPECT_EQ(list(c, kModReflex).entries.back().name, "Dexterity And Charisma Modifiers");
        EXPECT_EQ(list(c, kModWillpower).entries.back().name, "Intelligence And Wisdom Modifiers");
        const int constitution = k.abilities[2] / 2 - 5;
        expectTerms(list(c, kModConcentration), {{"Constitution Modifier", constitution, ""}});
        EXPECT_EQ(c.getConcentrationBonusTotal(), constitution);
    }
}

TEST(DerivedStatisticsTest, BaseAttackBonusProgressionsFromConditions)
{
    struct Case
    {
        const char* condition;
        float hitDice;
        int baseAttackBonus;
        int expected;
    };
    const Case cases[] = {
        {"High Base Attack Bonus", 25.0f, 12, 20}, {"High Base Attack Bonus", 6.0f, 3, 6},
        {"High Base Attack Bonus", 6.0f, 7, 7},    {"Medium Base Attack Bonus", 8.0f, 2, 6},
        {"Medium Base Attack Bonus", 21.0f, 2, 15}, {"Medium Base Attack Bonus", 22.0f, 2, 15},
        {"Medium Base Attack Bonus", 30.0f, 2, 15}, {"", 25.0f, 12, 12},
    };
    for (const Case& k : cases) {
        StatsGame game;
        cCreature c = creature({10, 10, 10, 10, 10, 10}, k.hitDice);
        setBoth(c.baseAttackBonus(), k.baseAttackBonus);
        if (*k.condition) addCondition(c, k.condition);
        finish(c, game);
        EXPECT_EQ(c.baseAttackBonus().current, k.expected) << k.condition << k.hitDice;
        const cModifierList& bab = list(c, kModBaseAttackBonus);
        if (k.expected > k.baseAttackBonus) {
            EXPECT_EQ(bab.entries.back().name, "Spell (Test)");
            EXPECT_EQ(bab.entries.back().value, k.expected - k.baseAttackBonus);
            EXPECT_EQ(bab.entries.back().extraText, "Generic");
        }
        EXPECT_EQ(bab.total, k.expected);
        expectTerms(list(c, kModAttackRoll), {{"Base Attack Bonus", k.expected, "Generic"}});
        EXPECT_EQ(c.getAttackBonusTotal(), k.expected);
    }
}

TEST(DerivedStatisticsTest, AZeroScoreKillsOnce)
{
    StatsGame game;
    cCreature noConstitution = creature({10, 10, 0, 10, 10, 10});
    finish(noConstitution, game);
    finish(noConstitution, game);
    ASSERT_EQ(countEffects(noConstitution, "Dead"), 1);
    const cMagicEffect* dead = noConstitution.findMagicEffect("Dead");
    EXPECT_EQ(dead->origin, "Zero score");
    EXPECT_EQ(dead->originator, "Constitution");
    EXPECT_EQ(dead->durationType, kDurationPermanent);
    EXPECT_TRUE(noConstitution.isDead());

    cCreature noLevel = creature({10, 10, 10, 10, 10, 10}, 0.0f);
    finish(noLevel, game);
    ASSERT_EQ(countEffects(noLevel, "Dead"), 1);
    EXPECT_EQ(noLevel.findMagicEffect("Dead")->originator, "Level");

    cCreature both = creature({10, 10, 0, 10, 10, 10}, 0.0f);
    finish(both, game);
    EXPECT_EQ(countEffects(both, "Dead"), 1);
}

TEST(DerivedStatisticsTest, PowerPointsFollowTheirMaximum)
{
    struct Case
    {
        int previous;
        int maximum;
        int current;
        int hitPoints;
        bool carryOver;
        bool inBattle;
        int expected;
    };
    const Case cases[] = {
        {10, 6, 3, 30, true, false, 0},   // a loss stops at 0
        {6, 10, 3, 30, true, false, 7},   // a gain adds
        {6, 10, 3, 30, false, false, 3},  // a trial moves nothing
        {6, 10, 3, 0, true, false, 3},    // not while down
        {0, 10, 3, 30, true, false, 3},   // nothing to compare with
        {10, 10, 14, 30, true, false, 10},
        {10, 10, 14, 30, true, true, 14},  // the excess stays during a battle
    };
    for (const Case& k : cases) {
        StatsGame game;
        game.moving.combatOn = k.inBattle;
        cCreature c = creature();
        c.powerPoints().base = c.powerPoints().current = k.maximum;
        c.setPreviousMaxPowerPoints(k.previous);
        c.setCurrentPowerPoints(k.current);
        c.setHitPoints(k.hitPoints);
        finish(c, game, true, k.carryOver);
        EXPECT_EQ(c.getCurrentPowerPoints(), k.expected) << k.previous << " " << k.maximum << " " << k.current;
    }
}

TEST(DerivedStatisticsTest, CarryingMoreThanElevenTimesStrengthBurdens)
{
    StatsGame game;
    cItemTable items;
    cItem anvil;
    anvil.setName("Anvil");
    anvil.setWeight(50.0f);
    items.getRecords().push_back(anvil);
    game.moduleTables.items = &items;

    struct Case
    {
        int strength;
        int count;
        bool burdened;
    };
    for (const Case& k : {Case{10, 3, true}, Case{10, 2, false}, Case{14, 3, false}}) {
        cCreature c = creature({k.strength, 10, 10, 10, 10, 10});
        cEquipmentEntry entry;
        entry.itemName = "Anvil";
        entry.slotName = "Backpack";
        entry.position = 1;
        entry.usesLeft = k.count;
        c.equipment().entries.push_back(entry);
        finish(c, game);
        EXPECT_FLOAT_EQ(c.getCarryingCapacity(), k.strength * 11.0f);
        EXPECT_FLOAT_EQ(c.getCarriedWeight(), 50.0f * k.count);
        EXPECT_EQ(c.isBurdened() != 0, k.burdened) << k.strength << " " << k.count;
        if (!k.burdened) continue;
        const cMagicEffect* burden = c.findMagicEffect("Burdened");
        ASSERT_NE(burden, nullptr);
        EXPECT_EQ(burden->origin, "Inventory");
        EXPECT_EQ(burden->durationType, kDurationItem);
        EXPECT_EQ(burden->getIcon(), "Graphics/EffectIcons/Burdened.png");
        EXPECT_EQ(burden->helpTopic, 132360);
        finish(c, game);  // already burdened: no second effect
        EXPECT_EQ(countEffects(c, "Burdened"), 1);
    }
}

TEST(DerivedStatisticsTest, TheActingCreaturesMovementFollowsItsSpeed)
{
    struct Case
    {
        int previous;
        int speed;
        bool acting;
        bool carryOver;
        int movement;
        int expected;
    };
    const Case cases[] = {
        {20, 30, true, true, 10, 15},   // +50 %
        {30, 20, true, true, 10, 7},    // -33 %: 10 - 3
        {30, 15, true, true, 10, 5},    // -50 %
        {20, 30, false, true, 10, 10},  // another creature acts
        {20, 30, true, false, 10, 10},  // a trial
        {0, 30, true, true, 10, 10},    // no speed before: nothing to scale
    };
    for (const Case& k : cases) {
        StatsGame game;
        game.moving.combatOn = true;
        game.moving.movement = k.movement;
        cCreature c = creature();
        c.speed().base = c.speed().current = k.speed;
        c.setPreviousSpeed(k.previous);
        if (k.acting) game.moving.acting = &c;
        finish(c, game, true, k.carryOver);
        EXPECT_EQ(game.moving.movement, k.expected) << k.previous << " " << k.speed;
    }
}

TEST(DerivedStatisticsTest, APartyMemberUpdatesTheAverageCharisma)
{
    StatsGame game;
    cCreature member = creature();
    cCreature stranger = creature();
    game.partyMember = &member;
    finish(stranger, game);
    EXPECT_EQ(game.charismaUpdates, 0);
    finish(member, game);
    EXPECT_EQ(game.charismaUpdates, 1);
}

TEST(DerivedStatisticsTest, LimitedUsesLeftComeDownToTheirLimits)
{
    StatsGame game;
    cCreature c = creature();
    cSpecialAbilityList& abilities = c.specialAbilities();
    abilities.add("Bard Songs", "None", {2, 5, 1});
    abilities.add("Rage", "None", {1, 4, 0, 3});
    abilities.add("Stunning Fist", "None", {2, 3});
    abilities.add("Blinding Strike", "None", {3, 1});
    abilities.add("Smite", "All", {2, 6, 0, 4});
    abilities.add("Spell Like Ability", "Darkness", {1, 3, 5, 2});
    abilities.add("Spell Like Ability", "Light", {4, 2, 5, 2});
    finish(c, game);
    const std::vector<int> left = {2, 3, 2, 1, 4, 1, 2};
    for (std::size_t k = 0; k < left.size(); ++k)
        EXPECT_EQ(abilities.abilities[k].getDataByte(1), left[k]) << abilities.abilities[k].name;

    cCreature none = creature();
    finish(none, game);  // nothing to clamp
    EXPECT_TRUE(none.specialAbilities().abilities.empty());
}

TEST(DerivedStatisticsTest, ClericsAndBarbariansGetTheirUsesWithTheExtraUses)
{
    StatsGame game;
    cCreature cleric = creature({10, 10, 10, 10, 10, 16});
    cleric.setClassName("Cleric");
    cleric.specialAbilities().add("Turn Undead", "None", {0, 0, 0, 2});
    cleric.setTurnUndeadUsesBonus(2);
    finish(cleric, game);
    EXPECT_EQ(cleric.specialAbilities().getTurnUndeadMaximum(), 6);

    cCreature fighter = creature({10, 10, 10, 10, 10, 16});
    fighter.specialAbilities().add("Turn Undead", "None", {0, 0, 0, 2});
    finish(fighter, game);
    EXPECT_EQ(fighter.specialAbilities().getTurnUndeadMaximum(), 0);

    // Barbarians get their spirit-animal draws the same way.
    cCreature barbarian = creature({16, 14, 14, 10, 10, 10});
    barbarian.setClassName("Barbarian");
    barbarian.addFeat("[Class] Spirit Animal Jaguar", false);
    barbarian.setSpiritAnimalUsesBonus(2);
    finish(barbarian, game);
    EXPECT_EQ(barbarian.specialAbilities().getSpiritAnimalDrawsMaximum(), 9);
    const cSpecialAbility* jaguar = barbarian.specialAbilities().findSpellLikeAbility("Spirit Animal Jaguar");
    ASSERT_NE(jaguar, nullptr);
    EXPECT_EQ(jaguar->getDataByte(0), 9);
}

// ---- maximum hit points

TEST(MaximumHitPointsTest, BreakdownFromConstitutionNegativeLevelsAndBonuses)
{
    struct Bonus
    {
        const char* type;
        const char* name;
        int amount;
        const char* bonusType;
    };
    struct Case
    {
        int base;
        float hitDice;       // full
        float currentDice;   // lowered by negative levels
        int constitution;    // base 14
        int negativeLevelHitPoints;
        std::vector<Bonus> bonuses;
        std::vector<Term> terms;
        int maximum;
    };
    const Case cases[] = {
        {30, 5, 5, 18, 0, {}, {{"Base Hit Points", 30, ""}, {"Effect Of Constitution On Hit Points", 10, ""}}, 40},
        {30, 5, 5, 6, 0, {}, {{"Base Hit Points", 30, ""}, {"Effect Of Constitution On Hit Points", -20, ""}}, 10},
        {12, 5, 5, 6, 0, {}, {{"Base Hit Points", 12, ""}, {"Effect Of Constitution On Hit Points", -7, ""}}, 5},
        {30, 5, 5, 15, 0, {}, {{"Base Hit Points", 30, ""}}, 30},
        {30, 5, 3, 14, 10, {}, {{"Base Hit Points", 30, ""}, {"Negative Levels", -10, ""}}, 20},
        // The per-level bonus counts the full hit dice.
        {30, 6, 4, 14, 10, {{"Bonus", "Maximum Hit Points Per Level", 2, "Generic"}},
         {{"Base Hit Points", 30, ""}, {"Negative Levels", -10, ""}, {"Spell (Test)", 12, ""}}, 32},
        // Of two bonuses of one type only the larger counts; stacking ones all count.
        {30, 5, 5, 14, 0,
         {{"Bonus", "Maximum Hit Points", 5, "Enhancement"}, {"Bonus", "Maximum Hit Points", 3, "Enhancement"},
          {"Bonus", "Maximum Hit Points", 2, "Generic"}, {"Penalty", "Maximum Hit Points", 4, "Generic"}},
         {{"Base Hit Points", 30, ""}, {"Spell (Test)", 5, ""}, {"Spell (Test)", 2, ""}, {"Spell (Test)", -4, ""}}, 33},
        {30, 5, 5, 14, 0, {{"Penalty", "Maximum Hit Points", 6, "Enhancement"}},
         {{"Base Hit Points", 30, ""}, {"Spell (Test)", -6, ""}}, 24},
        // A total of -3 is raised to 1.
        {5, 5, 5, 14, 0, {{"Penalty", "Maximum Hit Points", 8, "Generic"}},
         {{"Base Hit Points", 5, ""}, {"Spell (Test)", -8, ""}, {"Minimum Value 1 Point", 4, ""}}, 1},
    };
    for (const Case& k : cases) {
        StatsGame game;
        cCreature c = creature({10, 10, 14, 10, 10, 10}, k.hitDice, k.base);
        c.hitDice().current = k.currentDice;
        c.constitution().current = static_cast<std::int8_t>(k.constitution);
        c.setNegativeLevelHitPoints(k.negativeLevelHitPoints);
        for (const Bonus& b : k.bonuses) addBonus(c, b.type, b.name, b.amount, b.bonusType);
        c.buildBonusGroups(&game, false, "", false);
        c.applyHitPoints(&game, false);
        expectTerms(list(c, kModMaxHitPoints), k.terms);
        EXPECT_EQ(c.maxHitPoints().current, k.maximum) << k.base << " " << k.constitution;
        EXPECT_EQ(getModifierValueAt(list(c, kModMaxHitPoints), 0), k.maximum);
    }
}

TEST(MaximumHitPointsTest, CurrentHitPointsCarriedOverInPlayAndCappedOutsideBattle)
{
    struct Case
    {
        const char* mode;
        int previous;
        int maximum;
        int current;
        bool inBattle;
        bool scriptBlocking;
        bool carryOver;
        int expected;
    };
    const Case cases[] = {
        {"Game", 40, 50, 35, false, false, true, 45},
        {"Game", 40, 20, 15, false, false, true, 1},   // a fall leaves at least 1
        {"Game", 40, 20, 25, false, false, true, 5},
        {"Game", 40, 20, 0, false, false, true, 0},    // down: not moved
        {"Game", 40, 20, -3, false, false, true, -3},
        {"Game", 0, 50, 35, false, false, true, 35},   // nothing to compare with
        {"Editor", 40, 50, 35, false, false, true, 35},
        {"Editor", 50, 50, 60, false, false, true, 50},  // outside battle: capped
        {"Editor", 50, 50, 60, true, false, true, 60},   // during a battle: the excess stays
        {"Game", 40, 30, 45, false, false, true, 30},    // lowered by 10, then capped
        {"Game", 40, 30, 45, false, true, true, 35},     // a blocking script display: not capped
        {"Game", 40, 50, 35, false, false, false, 35},   // a trial
        {"Game", 50, 50, 60, false, false, false, 60},
    };
    for (const Case& k : cases) {
        StatsGame game;
        game.mode = k.mode;
        game.moving.combatOn = k.inBattle;
        game.scriptBlocking = k.scriptBlocking;
        cCreature c = creature({10, 10, 10, 10, 10, 10}, 5.0f, k.maximum);
        c.setPreviousMaxHitPoints(k.previous);
        c.setHitPoints(k.current);
        c.applyHitPoints(&game, k.carryOver);
        EXPECT_EQ(c.maxHitPoints().current, k.maximum);
        EXPECT_EQ(c.getHitPoints(), k.expected)
            << k.mode << " " << k.previous << "->" << k.maximum << " at " << k.current;
    }
}

// ---- turning and domain powers

TEST(TurningAndDomainPowersTest, UsesPerDayFromTheBaseCharismaFeatsAndExtraUses)
{
    struct Case
    {
        int charisma;
        bool extraTurning;
        int extraUses;
        int uses;
    };
    const Case cases[] = {
        {9, false, 0, 1},  {10, false, 0, 1}, {11, false, 0, 1}, {16, false, 0, 4},
        {16, true, 0, 6},  {16, false, 3, 7}, {16, false, -2, 4}, {9, true, 1, 4},
    };
    for (const Case& k : cases) {
        cCreature c = creature({10, 10, 10, 10, 10, k.charisma});
        c.setClassName("Cleric");
        c.charisma().current = 30;  // the base score counts
        if (k.extraTurning) c.addFeat("[Cleric] Extra Turning", false);
        EXPECT_EQ(c.applyTurningAndDomainPowers(false, k.extraUses, false), k.uses) << k.charisma;
    }
}

TEST(TurningAndDomainPowersTest, TheTurnUndeadEntryTakesTheUses)
{
    struct Case
    {
        int left;
        bool reset;
        int expectedLeft;
    };
    for (const Case& k : {Case{5, false, 3}, Case{2, false, 2}, Case{0, true, 3}}) {
        cCreature c = creature({10, 10, 10, 10, 10, 14});
        c.specialAbilities().add("Turn Undead", "None", {7, static_cast<std::int8_t>(k.left), 0, 2});
        EXPECT_EQ(c.applyTurningAndDomainPowers(false, 0, k.reset), 3);
        EXPECT_EQ(c.specialAbilities().getTurnUndeadMaximum(), 3);
        EXPECT_EQ(c.specialAbilities().getTurnUndeadRemaining(), k.expectedLeft) << k.left << k.reset;
    }
}

TEST(TurningAndDomainPowersTest, DomainPowersAndTheWishToUseThem)
{
    struct Case
    {
        const char* domain;
        const char* ability;
        int uses;
    };
    const Case cases[] = {
        {"Weakness", "Weakness", 4}, {"Death", "Death Touch", 1}, {"Sun", "Sun Bolt", 4},
        {"Time", "Time Trap", 1},    {"Disruption", "Disrupting Ray", 1},
    };
    for (const Case& k : cases) {
        for (const char* earlier : {"", "20", "60"}) {
            cCreature c = creature({10, 10, 10, 10, 10, 16});
            c.setClassName("Cleric");
            c.addFeat(std::string("[Class] Domain Power ") + k.domain, false);
            if (*earlier) c.properties().push_back(cNamedValue{"Use spell-like ability %", earlier});
            EXPECT_EQ(c.applyTurningAndDomainPowers(true, 0, true), 4);
            const cSpecialAbility* power = c.specialAbilities().findSpellLikeAbility(k.ability);
            ASSERT_NE(power, nullptr) << k.domain;
            EXPECT_EQ(power->getDataByte(0), k.uses) << k.domain;
            EXPECT_EQ(power->getDataByte(1), k.uses) << k.domain;
            EXPECT_EQ(power->getDataByte(2), 5) << k.domain;  // the class level
            EXPECT_EQ(getPropertyInt(c, "Use spell-like ability %"), std::string(earlier) == "60" ? 60 : 40);
        }
    }
}

TEST(TurningAndDomainPowersTest, SmiteAndStrengthAlwaysWantedAndUsesLeftKeptUnlessReset)
{
    cCreature c = creature({10, 10, 10, 10, 10, 16});
    c.setClassName("Cleric");
    c.addFeat("[Class] Domain Power Smite", false);
    c.addFeat("[Class] Domain Power Strength", false);
    c.addFeat("[Class] Domain Power Curing", false);
    c.properties().push_back(cNamedValue{"Use smite %", "30"});
    c.applyTurningAndDomainPowers(true, 0, false);
    EXPECT_EQ(getPropertyInt(c, "Use smite %"), 100);
    EXPECT_EQ(getPropertyInt(c, "Use feat of strength %"), 100);
    EXPECT_EQ(c.specialAbilities().getSmiteMaximum(), 4);
    cSpecialAbility* curing = c.specialAbilities().findSpellLikeAbility("Curing");
    ASSERT_NE(curing, nullptr);
    curing->setDataByte(1, 1);
    c.applyTurningAndDomainPowers(true, 2, false);
    EXPECT_EQ(curing->getDataByte(0), 6);
    EXPECT_EQ(curing->getDataByte(1), 1);
    c.applyTurningAndDomainPowers(true, 2, true);
    EXPECT_EQ(curing->getDataByte(1), 6);

    // Without the grant only the Turn Undead entry is touched.
    cCreature plain = creature({10, 10, 10, 10, 10, 16});
    plain.addFeat("[Class] Domain Power Death", false);
    EXPECT_EQ(plain.applyTurningAndDomainPowers(false, 0, true), 4);
    EXPECT_TRUE(plain.specialAbilities().abilities.empty());
    EXPECT_TRUE(plain.properties().empty());
}
