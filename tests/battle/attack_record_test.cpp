// The attack record: its reset, an independent copy, the clearing of the
// battle state's per-attack members, the end of an attack roll and the
// critical multiplication of breakdowns.
#include <gtest/gtest.h>

#include "battle/attack_record.h"
#include "battle/battle_state.h"
#include "rules/creature.h"

namespace {

cModifierList listOf(std::initializer_list<std::pair<const char*, std::int32_t>> entries, const char* name = "")
{
    cModifierList list;
    list.name = name;
    for (const auto& e : entries)
        addModifier(list, e.first, e.second);
    recomputeModifierTotal(list);
    return list;
}

std::vector<std::int32_t> valuesOf(const cModifierList& list)
{
    std::vector<std::int32_t> values;
    for (const cModifier& m : list.entries)
        values.push_back(m.value);
    return values;
}

}  // namespace

TEST(AttackRecord, ResetSetsTheDefaultsAndKeepsTheGivenRollsAndConcealingSpell)
{
    cCreature c;
    cAttackRecord r;
    r.setAttacker(&c);
    r.setTarget(&c);
    r.setAttackTotal(17);
    r.setCriticalHit(true);
    r.setOutcome("Attack Success Killed");
    r.setDamageReductionEntryA(2);
    r.setCriticalMultiples(2);
    r.setDamageMultiplier(3);
    r.setConcealingSpell("Blur");
    r.setConcealmentSource("Fog");
    r.getKeptRolls() = {12, 15};
    r.setListOption(3, true);
    r.setGreaseSave(true);
    addModifier(*r.getArmourClassModifiers(), "Armour", 4);
    addModifier(*r.getDamageModifiers(), "Strength", 3);

    r.reset();
    EXPECT_EQ(r.getAttacker(), nullptr);
    EXPECT_EQ(r.getTarget(), nullptr);
    EXPECT_EQ(r.getAttackTotal(), 0);
    EXPECT_FALSE(r.isCriticalHit());
    EXPECT_EQ(r.getOutcome(), "");
    EXPECT_EQ(r.getDamageReductionEntryA(), -1);
    EXPECT_EQ(r.getDamageReductionEntryB(), -1);
    EXPECT_EQ(r.getDamageValueC(), -1);
    EXPECT_EQ(r.getCriticalMultiples(), -1);
    EXPECT_EQ(r.getDamageMultiplier(), 1);
    EXPECT_EQ(r.getConcealmentSource(), "");
    EXPECT_FALSE(r.getListOption(3));
    EXPECT_FALSE(r.isGreaseSave());
    EXPECT_TRUE(r.getArmourClassModifiers()->entries.empty());
    // Kept.
    EXPECT_EQ(r.getConcealingSpell(), "Blur");
    EXPECT_EQ(r.getKeptRolls(), (std::vector<std::int32_t>{12, 15}));
    EXPECT_EQ(r.getDamageModifiers()->entries.size(), 1u);

    // Between attacks only the defence list is emptied; the lists live on.
    addModifier(*r.getArmourClassModifiers(), "Armour", 4);
    r.releaseModifierLists();
    r.releaseModifierLists();
    ASSERT_NE(r.getArmourClassModifiers(), nullptr);
    EXPECT_TRUE(r.getArmourClassModifiers()->entries.empty());
    ASSERT_NE(r.getExtraModifiers(), nullptr);
    addModifier(*r.getArmourClassModifiers(), "Dodge", 1);
    EXPECT_EQ(r.getArmourClassModifiers()->entries.size(), 1u);
}

TEST(AttackRecord, ACopyIsIndependent)
{
    cCreature attacker;
    cBattleState battle;
    cAttackRecord& r = *battle.getCurrentAttack();
    r.setAttacker(&attacker);
    r.setAttackName("Bite");
    r.getKeptRolls() = {7};
    addModifier(*r.getDamageModifiers(), "Strength", 3);

    cAttackRecord copy(r);
    EXPECT_EQ(copy.getBattleState(), &battle);
    EXPECT_EQ(copy.getAttacker(), &attacker);
    EXPECT_EQ(copy.getAttackName(), "Bite");
    EXPECT_EQ(copy.getKeptRolls(), (std::vector<std::int32_t>{7}));
    ASSERT_NE(copy.getDamageModifiers(), r.getDamageModifiers());
    addModifier(*copy.getDamageModifiers(), "Rage", 2);
    EXPECT_EQ(r.getDamageModifiers()->entries.size(), 1u);
    EXPECT_EQ(copy.getDamageModifiers()->entries.size(), 2u);

    // Copied back after a nested forecast.
    copy.setAttackName("Claw");
    r = copy;
    EXPECT_EQ(r.getAttackName(), "Claw");
    EXPECT_EQ(r.getDamageModifiers()->entries.size(), 2u);
    EXPECT_NE(r.getDamageModifiers(), copy.getDamageModifiers());
}

TEST(AttackRecord, ClearingTheBattlesAttackStateAndRestoringItsCreatures)
{
    cCreature a, t, stray;
    cBattleState battle;
    cAttackRecord& r = *battle.getCurrentAttack();
    battle.setAttackDamageTotal(9);
    battle.getDamageEventQueue().append(cDamageEvent());
    battle.getSparkleEventQueue().append(cDamageEvent());
    battle.setForecastHitChance(40);
    battle.setHitChance(55);
    battle.setStrayArrowTarget(&stray);
    addModifier(*battle.getModifierScratch(), "x", 1);
    battle.setSparkleQueueShown(true);
    battle.setAttackOfOpportunityShown(true);
    r.clearBattleAttackState();
    EXPECT_EQ(battle.getAttackDamageTotal(), 0);
    EXPECT_TRUE(battle.getDamageEventQueue().isEmpty());
    EXPECT_TRUE(battle.getSparkleEventQueue().isEmpty());
    EXPECT_EQ(battle.getForecastHitChance(), -1);
    EXPECT_EQ(battle.getHitChance(), -1);
    EXPECT_EQ(battle.getStrayArrowTarget(), nullptr);
    EXPECT_TRUE(battle.getModifierScratch()->entries.empty());
    EXPECT_FALSE(battle.isSparkleQueueShown());
    EXPECT_FALSE(battle.isAttackOfOpportunityShown());

    r.setSavedCreatures(&a, &t);
    battle.setCurrentAttacker(nullptr);
    r.restoreBattleCreatures();
    EXPECT_EQ(battle.getCurrentAttacker(), &a);
    EXPECT_EQ(battle.getCurrentTarget(), &t);
}

TEST(AttackRecord, FinishingTheRollUsesUpTrueStrikeOnce)
{
    cCreature attacker;
    attacker.addEffect("Condition", "True Strike", 0, "", 0, 1, 1, "Spell", "", "", 0, 0, 0, "", 0, 0);
    ASSERT_TRUE(attacker.isTrueStrike());
    cAttackRecord r;
    r.setAttacker(&attacker);
    EXPECT_FALSE(r.finishAttackRoll(true));  // undecided
    EXPECT_TRUE(attacker.isTrueStrike());
    r.setAttackDecided(true);
    r.setForecastOnly(true);
    EXPECT_TRUE(r.finishAttackRoll(true));  // a forecast uses nothing
    EXPECT_TRUE(attacker.isTrueStrike());
    r.setForecastOnly(false);
    r.setRedirected(true);
    EXPECT_TRUE(r.finishAttackRoll(true));  // runs again: kept for that run
    EXPECT_TRUE(attacker.isTrueStrike());
    r.setRedirected(false);
    EXPECT_TRUE(r.finishAttackRoll(false));
    EXPECT_TRUE(attacker.isTrueStrike());
    EXPECT_TRUE(r.finishAttackRoll(true));
    EXPECT_FALSE(attacker.isTrueStrike());
    EXPECT_TRUE(r.finishAttackRoll(true));
}

TEST(AttackRecord, SuccessOutcomes)
{
    cAttackRecord r;
    for (const char* outcome : {"Attack Success Not Killed", "Attack Success Knock Out", "Attack Success Petrified",
                                "Attack Success Killed"}) {
        r.setOutcome(outcome);
        EXPECT_TRUE(r.isAttackSuccess()) << outcome;
    }
    for (const char* outcome : {"Attack Success Running Away", "Attack Failure Missed", ""}) {
        r.setOutcome(outcome);
        EXPECT_FALSE(r.isAttackSuccess()) << outcome;
    }
}

TEST(CriticalMultiplication, BonusesAreMultipliedAndRollsAreNot)
{
    const struct {
        std::int32_t multiples;
        std::vector<std::int32_t> values;
        std::int32_t total;
    } cases[] = {
        {-1, {3, 5, 2, -1}, 9},
        {0, {3, 5, 2, -1}, 9},
        {1, {6, 5, 4, -1}, 14},  // the stored total rises by 3 + 2 without a recount
        {2, {9, 5, 6, -1}, 19},
    };
    for (const auto& c : cases) {
        cAttackRecord r;
        r.setCriticalMultiples(c.multiples);
        cModifierList list = listOf({{"Strength", 3}, {"Damage Roll Result", 5}, {"Enhancement", 2}, {"Penalty", -1}},
                                    "Damage (Longsword)");
        EXPECT_EQ(r.makeCriticalDamageList(list), 1);
        EXPECT_EQ(valuesOf(list), c.values) << c.multiples;
        EXPECT_EQ(list.total, c.total) << c.multiples;
        if (c.multiples > 0) {
            EXPECT_EQ(list.entries[0].valueText, std::to_string(c.values[0]));
        }
    }
}

TEST(CriticalMultiplication, RenamingAndEntriesOfOneName)
{
    cAttackRecord r;
    r.setCriticalMultiples(1);
    cModifierList list = listOf({{"Strength", 3}, {"Strength", 2}}, "Damage Breakdown of a hit");
    r.makeCriticalDamageList(list);
    EXPECT_EQ(list.name, "Critical own of a hit");
    // Two entries of one name both multiply the first.
    EXPECT_EQ(valuesOf(list), (std::vector<std::int32_t>{12, 2}));

    // A name shorter than the cut is dropped whole, not read past its end.
    for (const char* name : {"", "Short", "Twelve chars"}) {
        cModifierList shortList = listOf({}, name);
        r.makeCriticalDamageList(shortList);
        EXPECT_EQ(shortList.name, "Critical ") << name;
    }
}

TEST(CriticalMultiplication, ScaledBonusesGoToEntriesOfTheSameName)
{
    const cModifierList source = listOf({{"Strength", 3}, {"Holy", 4}, {"Penalty", -2}, {"Damage Roll Result", 6}});
    cModifierList target = listOf({{"Strength", 1}, {"Penalty", 1}, {"Damage Roll Result", 2}});
    cAttackRecord::addScaledBonuses(source, target, 2);
    EXPECT_EQ(valuesOf(target), (std::vector<std::int32_t>{7, 1, 2}));
    EXPECT_EQ(target.total, 4 + 6);
    cAttackRecord::addScaledBonus(source, target, "Str", true, 1);
    EXPECT_EQ(target.entries[0].value, 10);
    cAttackRecord::addScaledBonus(source, target, "Str", false, 1);
    EXPECT_EQ(target.entries[0].value, 10);
}
