#include "base/dice.h"

#include "base/modifier_list.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The dice the roller must produce: rejection by mask on the reference generator.
std::vector<int32_t> referenceDice(uint32_t seed, int32_t sides, int32_t count)
{
    std::mt19937 reference(seed);
    uint32_t mask = static_cast<uint32_t>(sides - 1);
    for (int s = 1; s < 32; s <<= 1) mask |= mask >> s;
    std::vector<int32_t> dice;
    while (static_cast<int32_t>(dice.size()) < count) {
        const uint32_t r = static_cast<uint32_t>(reference()) & mask;
        if (r <= static_cast<uint32_t>(sides - 1)) dice.push_back(static_cast<int32_t>(r) + 1);
    }
    return dice;
}

tRandomGenerator seeded(uint32_t seed) { return tRandomGenerator(seed); }

}  // namespace

TEST(Dice, GeneratorIsTheReferenceMt19937)
{
    // The published 10000th output for the default seed.
    tRandomGenerator g = seeded(5489u);
    uint32_t v = 0;
    for (int i = 0; i < 10000; ++i) v = static_cast<uint32_t>(g());
    EXPECT_EQ(v, 4123659995u);
}

TEST(Dice, RollsAndEntriesFollowTheReferenceSequence)
{
    tRandomGenerator g = seeded(42);
    cModifierList list;
    const int32_t total = rollDice(g, 6, 5, false, &list);
    const std::vector<int32_t> expected = referenceDice(42, 6, 5);
    int32_t sum = 0;
    ASSERT_EQ(countModifiers(list), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(getModifierAt(list, i).value, expected[i]);
        EXPECT_EQ(getModifierAt(list, i).name, "D6 Roll Result");
        EXPECT_EQ(getModifierAt(list, i).helpTopic, 134030);
        sum += expected[i];
    }
    EXPECT_EQ(total, sum);
    EXPECT_EQ(list.total, sum) << "the list's total is recomputed";
}

TEST(Dice, DropLowestOmitsTheFirstLowestDie)
{
    // Find a seed whose three six-sided dice have a tie for lowest after a higher first die.
    uint32_t seed = 0;
    std::vector<int32_t> dice;
    for (seed = 1; seed < 100000; ++seed) {
        dice = referenceDice(seed, 6, 3);
        if (dice[1] == dice[2] && dice[0] > dice[1]) break;
    }
    ASSERT_LT(seed, 100000u);
    tRandomGenerator g = seeded(seed);
    cModifierList list;
    EXPECT_EQ(rollDice(g, 6, 3, true, &list), dice[0] + dice[1]);
    ASSERT_EQ(countModifiers(list), 4);
    EXPECT_EQ(getModifierAt(list, 3).name, "Lowest Die Result Omitted");
    EXPECT_EQ(getModifierAt(list, 3).value, -dice[1]);
    EXPECT_EQ(getModifierAt(list, 3).helpTopic, 21250);

    tRandomGenerator one = seeded(7);
    EXPECT_EQ(rollDice(one, 20, 1, true), 0) << "one die dropped leaves nothing";
}

TEST(Dice, MaximiseDrawsNothing)
{
    tRandomGenerator g = seeded(9);
    cModifierList list;
    EXPECT_EQ(rollDice(g, 8, 2, false, &list, true), 16);
    std::mt19937 reference(9);
    EXPECT_EQ(g(), reference()) << "the generator was not touched";
    EXPECT_EQ(getModifierTotalText(list), "+16");
}

TEST(Dice, EntryNamesAndLabels)
{
    struct Case {
        int32_t sides;
        bool sneak, valorous, critical;
        const char* prefix;
        const char* name;
        int32_t topic;
    };
    const Case cases[] = {
        {1, false, false, false, "", "Roll Result", 21250},
        {7, false, false, false, "", "Roll Result", 21250},
        {20, false, false, false, "", "D20 Roll Result", 134060},
        {12, false, false, false, "", "D12 Roll Result", 134052},
        {6, false, false, false, "Fireball", "Fireball D6 Roll Result", 134030},
        {6, false, false, true, "Fireball", "Critical Hit D6 Roll Result", 134030},
        {6, false, true, true, "Fireball", "Valorous Weapon D6 Roll Result", 134030},
        {6, true, true, true, "Fireball", "Sneak Attack D6 Roll Result", 134030},
    };
    for (const Case& c : cases) {
        tRandomGenerator g = seeded(3);
        cModifierList list;
        rollDice(g, c.sides, 1, false, &list, false, c.sneak, c.valorous, c.critical, c.prefix);
        ASSERT_EQ(countModifiers(list), 1);
        EXPECT_EQ(getModifierAt(list, 0).name, c.name);
        EXPECT_EQ(getModifierAt(list, 0).helpTopic, c.topic);
    }
    tRandomGenerator g = seeded(3);
    EXPECT_EQ(rollDice(g, 1, 4), 4);
    EXPECT_EQ(rollDice(g, 0, 4), 0);
    EXPECT_EQ(rollDice(g, 6, 0), 0);
    EXPECT_EQ(rollDice(g, -6, 2), 0);
}

TEST(Dice, RandomInRangeCoversTheRangeEvenly)
{
    tRandomGenerator g = seeded(2024);
    std::vector<int> seen(33, 0);
    for (int i = 0; i < 32000; ++i) {
        const int32_t v = randomInRange(g, 1, 32);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 32);
        ++seen[v];
    }
    for (int v = 1; v <= 32; ++v) {
        EXPECT_GT(seen[v], 800) << v;
        EXPECT_LT(seen[v], 1200) << v;
    }
    EXPECT_EQ(randomInRange(g, 5, 4), 4);
    EXPECT_EQ(randomInRange(g, 7, 7), 7);
    const int32_t wide = randomInRange(g, INT32_MIN, INT32_MAX);
    (void)wide;  // must not overflow
}

TEST(Dice, RandomTrackNeverRepeatsTheLastOne)
{
    for (uint32_t seed = 1; seed < 200; ++seed) {
        tRandomGenerator g = seeded(seed);
        const int32_t drawn = referenceDice(seed, 4, 1)[0];
        const int32_t chosen = pickRandomTrack(g, 4, true, drawn);
        EXPECT_EQ(chosen, drawn == 4 ? 1 : drawn + 1);
    }
    tRandomGenerator g = seeded(1);
    EXPECT_EQ(pickRandomTrack(g, 0, false, 0), 0);
    EXPECT_EQ(pickRandomTrack(g, 1, true, 1), 1);
}

TEST(Dice, SeedsDifferBetweenGeneratorsOfOneRun)
{
    EXPECT_NE(makeRandomSeed(), makeRandomSeed());
}
