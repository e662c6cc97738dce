// Hit dice and levels: the hit die, a new hit die with the challenge-rating
// rule, class levels from hit dice, spells per day, statistic minimums,
// modifier totals and the death-throes difficulty class.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/modifier_list.h"
#include "rules/creature.h"
#include "rules_data_fixture.h"

namespace {

class CreatureLevelsTest : public FilledRulesDataTest
{
protected:
    static cCreature creature(const std::string& name, int level, float racialHitDice, float challengeRating = 1.0f)
    {
        cCreature c;
        c.setClassName(name);
        c.classLevel().base = static_cast<std::int8_t>(level);
        c.classLevel().current = static_cast<std::int8_t>(level);
        c.setBaseHitDice(racialHitDice);
        c.setChallengeRating(challengeRating);
        return c;
    }
};

TEST_F(CreatureLevelsTest, HitDieByClassNpcClassAndType)
{
    const struct {
        const char* name;
        int sides;
    } cases[] = {{"Fighter", 10}, {"Barbarian", 12}, {"Sorcerer", 6}, {"Lich", 12},     {"Commoner", 6},
                 {"Warrior", 8},  {"Aristocrat", 8}, {"Dragon", 12},  {"Construct", 10}, {"Humanoid", 8},
                 {"Plant", 0},    {"Vermin", 0},     {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(c.sides, creature(c.name, 1, 0).hitDieSize(*rules)) << c.name;
}

TEST_F(CreatureLevelsTest, ChallengeRatingRisesByTheRule)
{
    const struct {
        const char* name;
        int level;
        float racial;
        const char* race;
        bool rises;
    } cases[] = {
        {"Fighter", 1, 0, "", true},
        {"Commoner", 1, 1, "", false},   // an NPC class at level 1
        {"Commoner", 2, 1, "", true},
        {"Lich", 5, 0, "", true},
        {"Animal", 3, 1, "", true},      {"Animal", 4, 1, "", false},
        {"Dragon", 2, 0, "", true},      {"Dragon", 3, 0, "", false},
        {"Undead", 8, 0, "", true},      {"Undead", 6, 0, "", false},
        {"Vermin", 4, 0, "", false},
        // With racial hit dice.
        {"Wizard", 3, 4, "", false},     {"Wizard", 4, 4, "", true},   // an even level
        {"Wizard", 5, 4, "", true},      // racial hit dice below level + 1
        {"Fighter", 3, 6, "", true},
        {"Lich", 3, 6, "Lich", true},    {"Lich", 3, 6, "Human", false},
        {"Animal", 5, 4, "", true},      {"Animal", 6, 4, "", false},
        {"Outsider", 3, 4, "", true},    {"Outsider", 4, 4, "", false},
        {"Giant", 7, 4, "", true},       {"Giant", 8, 4, "", false},
        {"Vermin", 3, 4, "", false},
    };
    for (const auto& c : cases) {
        cCreature k = creature(c.name, c.level, c.racial, 2.0f);
        k.setRace(c.race);
        k.addHitDie(rules);
        EXPECT_EQ(c.rises ? 3.0f : 2.0f, k.getChallengeRating())
            << c.name << " level " << c.level << " racial " << c.racial << " " << c.race;
    }
}

TEST_F(CreatureLevelsTest, AddingAHitDieRaisesLevelsAndWholeHitDice)
{
    cCreature c = creature("Fighter", 1, 0, 0.5f);
    c.hitDice().base = 1.5f;
    c.hitDice().current = 0.25f;
    c.setBaseCasterLevel(2);
    c.addHitDie(rules);
    EXPECT_EQ(1.0f, c.getChallengeRating());  // a fractional rating becomes 1
    EXPECT_EQ(2.0f, c.hitDice().base);
    EXPECT_EQ(1.0f, c.hitDice().current);
    EXPECT_EQ(2, c.classLevel().base);
    EXPECT_EQ(2, c.classLevel().current);
    EXPECT_EQ(3, c.getBaseCasterLevel());

    cCreature top = creature("Fighter", 127, 0);
    top.setBaseCasterLevel(127);
    top.addHitDie(rules);  // the byte levels stay at their largest value
    EXPECT_EQ(127, top.classLevel().base);
    EXPECT_EQ(127, top.getBaseCasterLevel());
}

TEST_F(CreatureLevelsTest, ClassLevelsFromHitDice)
{
    const struct {
        const char* name;
        float racial, base, current;
        int level, currentLevel;
        float returned;
    } cases[] = {
        {"Fighter", 1, 5.5f, 4, 5, 4, 1},
        {"Fighter", 3.5f, 8, 7, 5, 4, 3.5f},
        {"Commoner", 0, 2, 2, 2, 2, 0},
        {"Lich", 0, 0.5f, 0, 1, 1, 0.5f},   // the creature-type rule: at least 1
        {"Dragon", 10, 12, 11, 12, 11, 12},
        // Hit dice from a damaged file stay inside the byte levels.
        {"Dragon", 0, 1.0e30f, -1.0e30f, 127, 1, 1.0e30f},
        {"Fighter", 0, 1.0e30f, std::numeric_limits<float>::quiet_NaN(), 127, 0, 0},
        {"Fighter", 200, 300, 300, 100, 100, 200},
    };
    for (const auto& c : cases) {
        cCreature k = creature(c.name, 0, c.racial);
        k.hitDice().base = c.base;
        k.hitDice().current = c.current;
        EXPECT_EQ(c.returned, k.computeClassLevels(*rules)) << c.name << " " << c.base;
        EXPECT_EQ(c.level, k.classLevel().base) << c.name << " " << c.base;
        EXPECT_EQ(c.currentLevel, k.classLevel().current) << c.name << " " << c.base;
    }
}

std::vector<int> perDay(const cCreature& c)
{
    std::vector<int> out;
    for (const cSpellSlotPair& slot : c.spellSlots()) out.push_back(slot.perDay);
    return out;
}

TEST(SpellsPerDay, SizedByTheHighestPositiveCount)
{
    const struct {
        std::array<int, 9> counts;
        std::vector<int> expected;
    } cases[] = {
        {{4, 3, 2, 1, 0, 0, 0, 0, 0}, {4, 3, 2, 1}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
        {{0, 0, 1, 0, 0, 0, 0, 0, 0}, {0, 0, 1}},
        {{1, 1, 1, 1, 1, 1, 1, 1, 9}, {1, 1, 1, 1, 1, 1, 1, 1, 9}},
        {{-3, 2, -1, 0, 0, 0, 0, 0, 0}, {-3, 2}},
        {{300, 0, 0, 0, 0, 0, 0, 0, 0}, {127}},   // a count beyond a byte is stored as the largest
        {{-300, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        cCreature k;
        k.spellSlots().assign(6, cSpellSlotPair{5, 5});
        k.setSpellsPerDay(c.counts);
        EXPECT_EQ(c.expected, perDay(k)) << ::testing::PrintToString(c.counts);
    }
}

TEST(SpellsPerDay, ShorteningKeepsTheCastingsLeftAndNewLevelsStartEmpty)
{
    cCreature c;
    for (int i = 0; i < 6; ++i) c.spellSlots().push_back(cSpellSlotPair{1, static_cast<std::int8_t>(10 + i)});
    c.setSpellsPerDay({4, 3, 2, 1, 0, 0, 0, 0, 0});
    ASSERT_EQ(4u, c.spellSlots().size());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(10 + i, c.spellSlots()[static_cast<std::size_t>(i)].remaining);
    c.setSpellsPerDay({1, 1, 1, 1, 1, 1, 0, 0, 0});
    ASSERT_EQ(6u, c.spellSlots().size());
    EXPECT_EQ(0, c.spellSlots()[5].remaining);
    EXPECT_EQ(13, c.spellSlots()[3].remaining);
}

TEST(SpellsPerDay, OptionalCountsKeyOnTheLastSetCount)
{
    cCreature c;
    std::array<cFlaggedInt, 9> counts{};
    counts[0] = cFlaggedInt(false, 7);  // unset, but its value is stored
    counts[2] = cFlaggedInt(true, 2);
    counts[1].value = 0;
    c.setSpellsPerDayOptional(counts);
    EXPECT_EQ((std::vector<int>{7, 0, 2}), perDay(c));
    counts[8] = cFlaggedInt(true, 0);  // a set zero still counts
    c.setSpellsPerDayOptional(counts);
    EXPECT_EQ(9u, c.spellSlots().size());
    c.setSpellsPerDayOptional(std::array<cFlaggedInt, 9>{});
    EXPECT_TRUE(c.spellSlots().empty());
}

std::vector<std::string> entries(const cModifierList& list)
{
    std::vector<std::string> out;
    for (const cModifier& m : list.entries)
        out.push_back(m.name + " " + std::to_string(m.value) + " " + std::to_string(m.helpTopic));
    return out;
}

TEST(StatisticMinimums, OneAbilityPerRecomputeThenSpeedAndLevel)
{
    cCreature c;
    c.strength().current = -2;
    c.dexterity().current = -1;
    c.speed().current = -5;
    c.hitDice().current = -2.5f;
    c.applyStatisticMinimums();
    EXPECT_EQ(0, c.strength().current);
    EXPECT_EQ(-1, c.dexterity().current);
    EXPECT_EQ((std::vector<std::string>{"Minimum Strength 0 2 21070"}), entries(c.strengthModifiers()));
    EXPECT_TRUE(c.dexterityModifiers().entries.empty());
    EXPECT_EQ(1, c.speed().current);
    EXPECT_EQ((std::vector<std::string>{"Minimum Speed 1 6 43180"}), entries(c.speedModifiers()));
    EXPECT_EQ(0.0f, c.hitDice().current);
    EXPECT_EQ((std::vector<std::string>{"Minimum Level 0 2 21020"}), entries(c.levelModifiers()));

    c.applyStatisticMinimums();
    EXPECT_EQ(0, c.dexterity().current);
    EXPECT_EQ((std::vector<std::string>{"Minimum Dexterity 0 1 21080"}), entries(c.dexterityModifiers()));
    EXPECT_EQ(1u, c.speedModifiers().entries.size());

    cCreature lowest;
    lowest.speed().current = std::numeric_limits<std::int32_t>::min();
    lowest.hitDice().current = -1.0e30f;
    lowest.applyStatisticMinimums();  // the explaining values stay inside 32 bits
    EXPECT_EQ(std::numeric_limits<std::int32_t>::max(), lowest.speedModifiers().entries.at(0).value);
    EXPECT_EQ(std::numeric_limits<std::int32_t>::max(), lowest.levelModifiers().entries.at(0).value);
}

TEST(ModifierTotals, AllListsButTheFiveKeptOnes)
{
    cModifierBlock block;
    for (int i = 0; i < kModifierListCount; ++i) {
        addModifier(block.lists[i], "a", 2);
        addModifier(block.lists[i], "b", 3);
        block.lists[i].total = -1;
    }
    cCreature::sumModifierTotals(block);
    for (int i = 0; i < kModifierListCount; ++i) {
        const bool kept = i == kModArmourClass || i == kModTouchArmourClass || i == kModSpare1 || i == kModSpare2 ||
                          i == kModSpare3;
        EXPECT_EQ(kept ? -1 : 5, block.lists[i].total) << i;
    }
}

TEST(DeathThroes, DifficultyClassFromHitDiceAndConstitution)
{
    const struct {
        float hitDice;
        int constitution;
        int expected;
    } cases[] = {{5, 10, 12}, {5.9f, 7, 10}, {0, 0, 5}, {1, -3, 4}};
    for (const auto& c : cases) {
        cCreature k;
        k.hitDice().current = c.hitDice;
        k.constitution().current = static_cast<std::int8_t>(c.constitution);
        cModifierList list;
        addModifier(list, "left over", 100);
        EXPECT_EQ(c.expected, k.deathThroesDifficultyClass(list)) << c.hitDice << " " << c.constitution;
        EXPECT_EQ("Death Throes Difficulty Class", list.name);
        EXPECT_EQ(21140, list.helpTopic);
        ASSERT_EQ(3u, list.entries.size());
        EXPECT_EQ("Base Value", list.entries[0].name);
    }
}

}  // namespace
