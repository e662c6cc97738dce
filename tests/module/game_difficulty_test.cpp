// The difficulty settings of a game: taken from the options when it starts,
// changed through the options screen, and the effective difficulty that the
// achievements ask for.
#include <gtest/gtest.h>

#include <vector>

#include "base/game_options.h"
#include "module/game_difficulty.h"
#include "rules/creature.h"
#include "rules/rules_data.h"
#include "rules/rules_data_fixture.h"

namespace {

cGameOptions standardOptions(int level)
{
    cGameOptions o;
    o.difficultyLevel = level;
    o.increasePlayerDamage = 0;
    o.noLevelUpGoldCost = 0;
    o.rerollHitPointsBelow25 = o.rerollHitPointsBelow50 = o.rerollHitPointsBelow75 = 0;
    o.maximumHitPointsOnLevelUp = o.alternatingAverageSingleRoll = o.alternatingAverageBestOfTwo = 0;
    o.featEveryTwoLevels = o.featEveryLevel = o.twoFeatsEveryLevel = 0;
    o.abilityPointEveryThreeLevels = o.abilityPointEveryTwoLevels = o.abilityPointEveryLevel = 0;
    o.enemyInitiativeMinus25 = o.enemyInitiativeMinus50 = o.enemyInitiativeMinus75 = 0;
    o.negativeLevels = o.additionalCampfires = o.concentrationBonusFour = 0;
    o.progressiveDeathThreshold = o.expandedClassSkills = 0;
    o.recoverHitPointsPercent = 0;
    o.displayEnemyInjuryStatus = 0;
    o.combatExperienceChange = 0;
    return o;
}

class GameDifficultyTest : public FilledRulesDataTest
{
protected:
    cGameDifficulty start(const cGameOptions& o, const std::vector<const cCreature*>& party = {})
    {
        return cGameDifficulty::atStart(o, party, *rules);
    }
};

cCreature human(float level, int abilityEach)
{
    cCreature c;
    c.setRace("Human");
    c.hitDice().base = level;
    for (cBytePair* a : {&c.strength(), &c.dexterity(), &c.constitution(), &c.intelligence(), &c.wisdom(),
                         &c.charisma()})
        a->base = static_cast<std::int8_t>(abilityEach);
    return c;
}

TEST_F(GameDifficultyTest, TheStartTakesTheOptionsAndTheParty)
{
    cGameOptions o = standardOptions(3);
    o.rerollHitPointsBelow50 = 1;
    o.alternatingAverageBestOfTwo = 1;  // comes before the rerolls
    o.featEveryLevel = 1;
    o.abilityPointEveryTwoLevels = 1;
    o.enemyInitiativeMinus25 = 1;
    o.additionalCampfires = 1;
    o.recoverHitPointsPercent = 15;
    o.combatExperienceChange = -10;
    const cCreature fighter = human(3.5f, 13);   // 78: within the Human 79
    const cCreature wizard = human(1.0f, 14);    // 84: above it
    cGameDifficulty d = start(o);
    EXPECT_EQ(0, d.highestStartingLevel);
    EXPECT_TRUE(d.legalAbilityTotals);
    d = start(o, {&fighter, &wizard});
    EXPECT_EQ(3, d.mainLevel.initial);
    EXPECT_EQ(3, d.mainLevel.peak);
    EXPECT_EQ(120, d.levelUpHitPoints.current);
    EXPECT_EQ(1, d.featInterval.peak);
    EXPECT_EQ(2, d.abilityPointInterval.initial);
    EXPECT_EQ(25, d.enemyInitiativeReduction.initial);
    EXPECT_TRUE(d.extraCampfires.current);
    EXPECT_FALSE(d.extraCampfires.changed);
    EXPECT_EQ(15, d.hitPointRecovery.peak);
    EXPECT_EQ(-10, d.combatXpAdjustment.current);
    EXPECT_EQ(3, d.highestStartingLevel);
    EXPECT_FALSE(d.legalAbilityTotals);
    // A subrace lowers the total a race allows: 80 is within Dwarf 81 but
    // above Mountain Dwarf 79.
    cCreature dwarf = human(1.0f, 13);
    dwarf.charisma().base = 15;
    dwarf.setRace("Dwarf");
    EXPECT_TRUE(start(o, {&dwarf}).legalAbilityTotals);
    dwarf.feats().push_back("[Subrace] Mountain Dwarf");
    EXPECT_FALSE(start(o, {&dwarf}).legalAbilityTotals);
}

TEST_F(GameDifficultyTest, ChangesRecordThatTheyHappenedAndTheMostGenerousValue)
{
    cGameDifficulty d = start(standardOptions(4));
    d.extraCampfires.change(true);
    d.extraCampfires.change(false);
    EXPECT_TRUE(d.extraCampfires.changed);
    d.mainLevel.change(2, true);
    d.mainLevel.change(4, true);
    EXPECT_EQ(2, d.mainLevel.peak);
    d.hitPointRecovery.change(30, false);
    d.hitPointRecovery.change(5, false);
    EXPECT_EQ(30, d.hitPointRecovery.peak);
    cDifficultyNumber same;
    same.start(3);
    same.change(3, true);
    EXPECT_FALSE(same.changed);
}

TEST_F(GameDifficultyTest, EffectiveDifficultyFollowsTheMostGenerousSettings)
{
    const cCreature levelOne = human(1.0f, 10);
    const struct {
        const char* what;
        int level;
        void (*change)(cGameDifficulty&);
        int expected;
    } cases[] = {
        {"level 4 at its standard", 4, [](cGameDifficulty&) {}, 4},
        {"extra campfires on from the start", 4, [](cGameDifficulty& d) { d.extraCampfires.start(true); }, 4},
        {"extra campfires switched on and off", 4,
         [](cGameDifficulty& d) {
             d.extraCampfires.change(true);
             d.extraCampfires.change(false);
         },
         1},
        {"5% more combat experience", 4, [](cGameDifficulty& d) { d.combatXpAdjustment.change(5, false); }, 1},
        {"level 2 with hit points up to 75", 2, [](cGameDifficulty& d) { d.levelUpHitPoints.change(75, false); }, 1},
        {"level 3 with free levelling", 3, [](cGameDifficulty& d) { d.noLevelUpGoldCost.change(true); }, 3},
        {"level 4 with free levelling", 4, [](cGameDifficulty& d) { d.noLevelUpGoldCost.change(true); }, 3},
        {"damage option changed", 4, [](cGameDifficulty& d) { d.damageOption.change(true); }, 3},
        {"a feat every two levels", 4, [](cGameDifficulty& d) { d.featInterval.change(2, true); }, 3},
        {"a feat every level", 4, [](cGameDifficulty& d) { d.featInterval.change(1, true); }, 2},
        {"two feats every level", 4, [](cGameDifficulty& d) { d.featInterval.change(0, true); }, 1},
        {"initiative -50", 3, [](cGameDifficulty& d) { d.enemyInitiativeReduction.change(50, false); }, 1},
        {"progressive death threshold", 4, [](cGameDifficulty& d) { d.progressiveDeathThreshold.change(true); }, 2},
        {"progressive death and 30% recovery", 4,
         [](cGameDifficulty& d) {
             d.progressiveDeathThreshold.change(true);
             d.hitPointRecovery.change(30, false);
         },
         1},
        {"recovery 10%", 4, [](cGameDifficulty& d) { d.hitPointRecovery.change(10, false); }, 2},
        {"main level lowered for a while", 4, [](cGameDifficulty& d) {
             d.mainLevel.change(1, true);
             d.mainLevel.change(4, true);
         }, 1},
    };
    for (const auto& c : cases) {
        cGameDifficulty d = start(standardOptions(c.level), {&levelOne});
        c.change(d);
        EXPECT_EQ(c.expected, d.effective()) << c.what;
    }
    const cCreature levelTwo = human(2.0f, 10);
    EXPECT_EQ(1, start(standardOptions(4), {&levelTwo}).effective());
    cGameDifficulty illegal = start(standardOptions(4), {&levelOne});
    illegal.legalAbilityTotals = false;
    EXPECT_EQ(1, illegal.effective());
}

}  // namespace
