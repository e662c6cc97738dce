// Advancing a creature one level at a time: the hit die of hit points, the
// base attack bonus and base saves of the class, NPC class or creature type,
// and the class features the level brings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "creature_cast.h"
#include "rules_data_fixture.h"
#include "rules/class_level_features.h"
#include "rules/creature.h"

namespace {

using creaturecast::castBase;
using testsupport::FakeGameServices;

class LevelAdvanceTest : public FilledGameTest
{
protected:
    // A creature of the class at level 1 with the first level's attack bonus and saves.
    static cCreature levelOne(const std::string& className, const std::string& type, int constitution,
                              int attack, int fortitude, int reflex, int willpower)
    {
        cCreature c = castBase(className, "Human", type, className, 1, 3, {12, 12, constitution, 12, 12, 12}, 8);
        c.baseAttackBonus().base = static_cast<std::int8_t>(attack);
        c.fortitude().base = static_cast<std::int8_t>(fortitude);
        c.reflex().base = static_cast<std::int8_t>(reflex);
        c.willpower().base = static_cast<std::int8_t>(willpower);
        return c;
    }
};

// One row per class: the die, and the base values at levels 1 to 10 as the
// high, medium and low attack and the good and poor save progressions give them.
struct cLevelTable
{
    const char* className;
    const char* type;
    int sides;
    int attack[10];
    int fortitude[10];
    int reflex[10];
    int willpower[10];
};

constexpr int kHigh[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int kMedium[10] = {0, 1, 2, 3, 3, 4, 5, 6, 6, 7};
constexpr int kLow[10] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5};
constexpr int kGood[10] = {2, 3, 3, 4, 4, 5, 5, 6, 6, 7};
constexpr int kPoor[10] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3};

template <std::size_t N>
void copyRow(int (&to)[N], const int (&from)[N])
{
    std::copy(from, from + N, to);
}

cLevelTable row(const char* className, const char* type, int sides, const int (&attack)[10],
                const int (&fortitude)[10], const int (&reflex)[10], const int (&willpower)[10])
{
    cLevelTable t{className, type, sides, {}, {}, {}, {}};
    copyRow(t.attack, attack);
    copyRow(t.fortitude, fortitude);
    copyRow(t.reflex, reflex);
    copyRow(t.willpower, willpower);
    return t;
}

// The level-up of play and of the editor: count the hit die, advance, grant the level's class features.
void levelUp(cCreature& c, FakeGameServices& game, std::int32_t& picks)
{
    c.addHitDie(&game.rules);
    c.advanceLevel(&game, false);
    std::uint8_t domain = 0, spirit = 0;
    applyLevelUpClassFeatures(c, nullptr, &picks, &domain, &spirit, &game.rules);
}

TEST_F(LevelAdvanceTest, LevellingFromOneToTenFollowsTheProgressionsAndTheHitDie)
{
    const cLevelTable tables[] = {
        row("Fighter", "Humanoid", 10, kHigh, kGood, kPoor, kPoor),
        row("Wizard", "Humanoid", 6, kLow, kPoor, kPoor, kGood),
        row("Cleric", "Humanoid", 8, kMedium, kGood, kPoor, kGood),
        row("Rogue", "Humanoid", 8, kMedium, kPoor, kGood, kPoor),
        row("Warrior", "Humanoid", 8, kHigh, kGood, kPoor, kPoor),
        row("Commoner", "Humanoid", 6, kLow, kPoor, kPoor, kPoor),
        row("Magical Beast", "Magical Beast", 10, kHigh, kGood, kGood, kPoor),
        row("Undead", "Undead", 12, kLow, kPoor, kPoor, kGood),
        row("Dragon", "Dragon", 12, kHigh, kGood, kGood, kGood),
    };
    for (const cLevelTable& t : tables) {
        SCOPED_TRACE(t.className);
        const int constitution = 14;  // +2 a die
        cCreature c = levelOne(t.className, t.type, constitution, t.attack[0], t.fortitude[0], t.reflex[0],
                               t.willpower[0]);
        game->random.seed(2024);
        tRandomGenerator reference(2024);
        std::int32_t picks = 0;
        int hitPoints = c.getHitPoints();
        for (int level = 2; level <= 10; ++level) {
            SCOPED_TRACE(level);
            levelUp(c, *game, picks);
            hitPoints += std::max(1, rollDice(reference, t.sides, 1) + 2);
            const int k = level - 1;
            EXPECT_EQ(level, c.classLevel().base);
            EXPECT_EQ(static_cast<float>(level), c.hitDice().base);
            EXPECT_EQ(t.attack[k], c.baseAttackBonus().base);
            EXPECT_EQ(t.fortitude[k], c.fortitude().base);
            EXPECT_EQ(t.reflex[k], c.reflex().base);
            EXPECT_EQ(t.willpower[k], c.willpower().base);
            EXPECT_EQ(hitPoints, c.getHitPoints());
            EXPECT_EQ(hitPoints, c.maxHitPoints().base);
            EXPECT_EQ(hitPoints, c.maxHitPoints().current);
        }
    }
}

TEST_F(LevelAdvanceTest, LevellingFromOneToTenGrantsTheClassFeaturesOfEachLevel)
{
    // A rogue: level 1's features, then one level at a time.
    cCreature rogue = levelOne("Rogue", "Humanoid", 12, 0, 0, 2, 0);
    std::int32_t picks = 0;
    std::uint8_t domain = 0, spirit = 0;
    applyLevelUpClassFeatures(rogue, nullptr, &picks, &domain, &spirit, &game->rules);
    const struct {
        int level;
        const char* feat;
        int sneakDice;
    } rogueLevels[] = {
        {2, "[Class] Evasion", 1},         {3, "[Class] Tumble", 2},
        {4, "[Class] Uncanny Dodge", 2},   {6, "[Class] Improved Uncanny Dodge", 3},
        {8, "[Class] Bypass Enemy", 4},    {9, nullptr, 5},
    };
    int level = 1;
    for (const auto& k : rogueLevels) {
        while (level < k.level) {
            levelUp(rogue, *game, picks);
            ++level;
        }
        SCOPED_TRACE(k.level);
        if (k.feat) {
            EXPECT_EQ(1, rogue.hasFeat(k.feat));
        }
        EXPECT_EQ(k.sneakDice, rogue.specialAbilities().getSneakAttackDice());
    }
    EXPECT_EQ("Improved", rogue.specialAbilities().find("Sneak Attack")->detail);
    EXPECT_EQ(1, rogue.immunities().slots[kImmFlanking].base);

    // A wizard's spell resistance follows its level; a cleric's turning its Charisma.
    cCreature wizard = levelOne("Wizard", "Humanoid", 12, 0, 0, 0, 2);
    applyLevelUpClassFeatures(wizard, nullptr, &picks, &domain, &spirit, &game->rules);
    EXPECT_EQ(6, wizard.specialAbilities().getSpellResistance());
    picks = 0;
    for (int l = 2; l <= 10; ++l) levelUp(wizard, *game, picks);
    EXPECT_EQ(15, wizard.specialAbilities().getSpellResistance());
    EXPECT_EQ(2, picks);  // bonus feats at levels 5 and 10

    cCreature cleric = levelOne("Cleric", "Humanoid", 12, 0, 2, 0, 2);
    cleric.charisma().base = 16;
    for (int l = 2; l <= 10; ++l) levelUp(cleric, *game, picks);
    EXPECT_EQ(4, cleric.specialAbilities().getTurnUndeadMaximum());  // 16 / 2 - 4
}

TEST_F(LevelAdvanceTest, SavesAndAttackAtSingleLevels)
{
    const struct {
        const char* name;
        int strength, dexterity;
        int level;
        int attack, fortitude, reflex, willpower;
    } cases[] = {
        {"Warrior", 10, 10, 2, 1, 1, 0, 0},
        {"Warrior", 10, 10, 3, 1, 0, 1, 1},
        {"Aristocrat", 10, 10, 1, 0, 0, 0, 0},   // medium: nothing at 1, 5 and 9
        {"Aristocrat", 10, 10, 5, 0, 0, 0, 0},
        {"Aristocrat", 10, 10, 9, 0, 1, 1, 0},
        {"Elemental", 10, 14, 2, 1, 0, 1, 0},    // Strength below Dexterity: good Reflex
        {"Elemental", 14, 14, 2, 1, 1, 0, 0},    // otherwise good Fortitude
        {"Humanoid", 16, 12, 4, 1, 1, 0, 0},
        {"Monstrous Humanoid", 10, 10, 6, 1, 1, 1, 1},
        {"Construct", 10, 10, 6, 1, 1, 1, 1},
        {"Plant", 10, 10, 2, 0, 0, 0, 0},        // no progression at all
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.name) + " " + std::to_string(k.level));
        cCreature c = castBase(k.name, "", k.name, k.name, k.level, 3, {k.strength, k.dexterity, 10, 10, 10, 10}, 5);
        for (cBytePair* pair : {&c.baseAttackBonus(), &c.fortitude(), &c.reflex(), &c.willpower()}) pair->base = 0;
        c.advanceLevel(game, true);
        EXPECT_EQ(k.attack, c.baseAttackBonus().base);
        EXPECT_EQ(k.fortitude, c.fortitude().base);
        EXPECT_EQ(k.reflex, c.reflex().base);
        EXPECT_EQ(k.willpower, c.willpower().base);
        EXPECT_EQ(5, c.getHitPoints());  // skipped hit die
        EXPECT_EQ(5, c.maxHitPoints().base);
    }
}

TEST_F(LevelAdvanceTest, HitDieOfUndeadWeakConstitutionAndUnknownClasses)
{
    // An undead fighter rolls a 12-sided die, not the fighter's 10.
    cCreature undead = castBase("Ghoul", "", "Undead", "Fighter", 2, 3, {10, 10, 10, 10, 10, 10}, 0);
    game->random.seed(7);
    tRandomGenerator reference(7);
    int expected = 0;
    for (int k = 0; k < 8; ++k) {
        undead.advanceLevel(game, false);
        expected += std::max(1, rollDice(reference, 12, 1));
    }
    EXPECT_EQ(expected, undead.getHitPoints());

    // Constitution 3 takes 4 from every roll of a 6-sided die: never less than 1 a level.
    cCreature weak = castBase("Frail", "", "Humanoid", "Wizard", 2, 3, {10, 10, 3, 10, 10, 10}, 4);
    for (int k = 0; k < 10; ++k) weak.advanceLevel(game, false);
    EXPECT_EQ(14, weak.getHitPoints());
    EXPECT_EQ(14, weak.maxHitPoints().base);

    // A name that is neither a class nor a type gains nothing, not even hit points.
    cCreature odd = castBase("Odd", "", "Vermin", "Vermin", 2, 3, {10, 10, 18, 10, 10, 10}, 6);
    odd.advanceLevel(game, false);
    EXPECT_EQ(6, odd.getHitPoints());
    EXPECT_EQ(0, odd.baseAttackBonus().base);

    // Without a game no hit points are rolled, and character classes are unknown.
    cCreature alone = castBase("Alone", "", "Humanoid", "Warrior", 2, 3, {10, 10, 10, 10, 10, 10}, 6);
    alone.baseAttackBonus().base = 0;
    alone.advanceLevel(nullptr, false);
    EXPECT_EQ(6, alone.getHitPoints());
    EXPECT_EQ(1, alone.baseAttackBonus().base);
}

}  // namespace
