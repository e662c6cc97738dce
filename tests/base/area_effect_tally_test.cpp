#include "base/area_effect_tally.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FakeEffect {
    std::string name;
    const std::string& getName() const { return name; }
};

}  // namespace

TEST(AreaEffectTally, CountsMarksRelinksAndScores)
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
