#include "base/sort_list.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

struct FakeEffect {
    std::string name;
    const std::string& getName() const { return name; }
};

}  // namespace

TEST(SortList, SortsByEachKeyAndKeepsEqualKeysInShortLists)
{
    cSortList list;
    const int32_t keys[] = {3, 1, 1};
    for (int i = 0; i < 3; ++i) {
        cSortEntry e;
        e.index = i;
        e.intKey = keys[i];
        e.longKey = -keys[i];
        e.floatKey = static_cast<float>(keys[i]) / 2;
        list.getVector().push_back(e);
    }
    list.sort();
    EXPECT_EQ(list.getAt(0).index, 1);
    EXPECT_EQ(list.getAt(1).index, 2);
    EXPECT_EQ(list.getAt(2).index, 0);
    list.sortByLongKey();
    EXPECT_EQ(list.getAt(0).index, 0);
    list.sortByFloatKey();
    EXPECT_EQ(list.getAt(2).index, 0);

    cSortList names;
    for (const char* t : {"archer", "Zombie", "\xA3gold", "Zomb"}) {
        cSortEntry e;
        e.text = t;
        names.getVector().push_back(e);
    }
    names.sortByText();
    EXPECT_EQ(names.getAt(0).text, "Zomb");
    EXPECT_EQ(names.getAt(1).text, "Zombie");
    EXPECT_EQ(names.getAt(2).text, "archer");
    EXPECT_EQ(names.getAt(3).text, "\xA3gold") << "bytes compare unsigned";

    cSortList withNan;
    for (float f : {2.0f, NAN, 1.0f, NAN, 0.5f}) {
        for (int i = 0; i < 10; ++i) {
            cSortEntry e;
            e.floatKey = f;
            withNan.getVector().push_back(e);
        }
    }
    withNan.sortByFloatKey();
    EXPECT_FLOAT_EQ(withNan.getAt(0).floatKey, 0.5f);
    EXPECT_TRUE(std::isnan(withNan.getAt(49).floatKey));
    cSortList empty;
    empty.sort();
    EXPECT_EQ(empty.getCount(), 0);
}

TEST(SortList, SmallRecordDefaults)
{
    EXPECT_EQ(cOptionalColour().colour, sf::Color(0, 51, 240, 255));
    EXPECT_FALSE(cOptionalColour().isSet());
    EXPECT_EQ(cColouredText().colour, sf::Color::Black);
    cSquareWithSide s;
    s.column = 3;
    s.row = -1;
    EXPECT_EQ(s.getPackedSquare(), 0xFFFFFFFF00000003ull);
    cTextAndNumberList list;
    list.append("Bless", 40);
    EXPECT_EQ(list.getNumber(0), 40);
    EXPECT_EQ(list.getText(3), "");
}

TEST(SortList, PausableClockHoldsStillWhilePaused)
{
    cPausableClock clock;
    clock.start(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    clock.pause();
    const float held = clock.getElapsed();
    EXPECT_GT(held, 0.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(clock.getElapsed(), held);
    clock.resume();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(clock.getElapsed(), held);
}

TEST(SortList, AreaEffectTally)
{
    std::vector<FakeEffect> effects = {{"Web"}, {"Grease"}};
    cAreaEffectTallyList tally;
    tally.countEnemySide(7, &effects[0], 0);
    tally.countEnemySide(7, &effects[0], 0);
    tally.countAllySide(8, &effects[1], 1);
    ASSERT_EQ(tally.getCount(), 2);
    EXPECT_EQ(tally.getAt(0).enemyCount, 2);
    EXPECT_EQ(tally.getAt(0).getName(), "Web");
    EXPECT_EQ(tally.getAt(1).allyCount, 1);

    std::vector<FakeEffect> moved = effects;
    tally.relinkTargets(moved);
    EXPECT_EQ(tally.getAt(1).target, &moved[1]);

    int creature = 0;
    cAreaEffectTallyList creatures;
    creatures.markCreature(3, &creature);
    creatures.getAt(0).value = -20;
    creatures.getAt(0).percent = 100;
    EXPECT_FLOAT_EQ(creatures.score(), 0.1f);
    creatures.getAt(0).value = 10;
    EXPECT_FLOAT_EQ(creatures.score(), 8.0f);
    const std::vector<int32_t> none;
    EXPECT_FLOAT_EQ(creatures.score(&none), 0.0f);
    EXPECT_FALSE(creatures.allCreaturesIn(none));
    EXPECT_TRUE(creatures.allCreaturesIn({3}));
}
