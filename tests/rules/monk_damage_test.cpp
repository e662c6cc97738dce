// Monk unarmed damage by level and size, and the Boulder Strike difficulty class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/sized_dice.h"
#include "creature_cast.h"
#include "rules/creature.h"
#include "rules/save_difficulty.h"
#include "rules_data_fixture.h"

using namespace creaturecast;

namespace {

cNaturalAttack attackOf(const std::string& category, const std::string& kind)
{
    cNaturalAttack a;
    a.category = category;
    a.name = "Fist";
    a.damage.push_back(cNaturalDamage{kind, 1, 3, 0, "None"});
    return a;
}

class FixedDifficulty : public cSaveDifficultySource
{
public:
    int computeSaveDC(cModifierList& list, bool onlyBonuses, cCreature& target, bool flag) override
    {
        asked = &target;
        askedFlags = onlyBonuses || flag;
        addModifier(list, "Base Value", 10);
        addModifier(list, "Spell Level", 4);
        return getModifierTotal(list, true);
    }
    cCreature* asked = nullptr;
    bool askedFlags = true;
};

}  // namespace

class MonkDamageTest : public FilledRulesDataTest
{
};

TEST_F(MonkDamageTest, DiceFollowTheLevelForAMediumMonk)
{
    struct Case
    {
        int level;
        int dice;
        int die;
    };
    const Case cases[] = {{1, 1, 6},  {2, 1, 6},  {3, 1, 8},   {5, 1, 8},   {6, 1, 10}, {8, 1, 10}, {9, 2, 6},
                          {11, 2, 6}, {12, 2, 8}, {14, 2, 8}, {15, 2, 10}, {17, 2, 10}, {18, 3, 8}, {20, 3, 8}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        cCreature monk = castMonk();
        setBoth(monk.classLevel(), k.level);
        monk.setMonkUnarmedDamage(*rules);
        const cNaturalDamage& damage = monk.naturalAttacks()[0].damage[0];
        EXPECT_EQ(damage.numberOfDice, k.dice);
        EXPECT_EQ(damage.dieType, k.die);
        EXPECT_EQ(damage.damageType, "Bludgeoning");
    }
}

TEST_F(MonkDamageTest, DiceAreRestatedForTheBaseSize)
{
    for (int size : {2, 4}) {
        SCOPED_TRACE(size);
        cCreature monk = castMonk();
        setBoth(monk.classLevel(), 9);
        monk.sizeCategory().base = static_cast<std::int8_t>(size);
        monk.sizeCategory().current = 3;  // the current size does not count
        monk.setMonkUnarmedDamage(*rules);
        cSizedDice medium;
        medium.setDiceCount(2);
        medium.setDieSides(6);
        medium.setSizeName("Medium");
        const cSizedDice expected = rules->scaleDamageDice(medium, rules->getSizeName(size));
        ASSERT_TRUE(expected.isValid());
        EXPECT_NE(expected.getDieSides() * expected.getDiceCount(), 12);
        EXPECT_EQ(monk.naturalAttacks()[0].damage[0].numberOfDice, expected.getDiceCount());
        EXPECT_EQ(monk.naturalAttacks()[0].damage[0].dieType, expected.getDieSides());
    }
}

TEST_F(MonkDamageTest, TheDiceGoToTheFirstPrimaryAttackElseTheFirst)
{
    struct Case
    {
        std::vector<std::string> categories;
        int chosen;
    };
    const Case cases[] = {
        {{"Secondary", "Primary"}, 1},
        {{"Secondary", "Secondary"}, 0},
        {{"Secondary", "Alternative Primary", "Primary"}, 1},
        {{"Alternative primary", "Secondary"}, 0},
        {{"Secondary", "Alternative primary", "Primary"}, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.categories.size());
        cCreature monk = castMonk();
        monk.naturalAttacks().clear();
        for (const std::string& category : k.categories) monk.naturalAttacks().push_back(attackOf(category, "Slashing"));
        monk.setMonkUnarmedDamage(*rules);
        for (std::size_t i = 0; i < k.categories.size(); ++i) {
            const cNaturalDamage& d = monk.naturalAttacks()[i].damage[0];
            const bool chosen = static_cast<int>(i) == k.chosen;
            EXPECT_EQ(d.numberOfDice, 1) << i;
            EXPECT_EQ(d.dieType, chosen ? 10 : 3) << i;
            EXPECT_EQ(d.damageType, "Slashing");
        }
    }
}

TEST_F(MonkDamageTest, WithoutAnAttackOrDamageEntryNothingIsWritten)
{
    cCreature bare = castMonk();
    bare.naturalAttacks().clear();
    bare.setMonkUnarmedDamage(*rules);
    EXPECT_TRUE(bare.naturalAttacks().empty());

    cCreature noDamage = castMonk();
    noDamage.naturalAttacks()[0].damage.clear();
    noDamage.naturalAttacks().push_back(attackOf("Primary", "Bludgeoning"));
    noDamage.setMonkUnarmedDamage(*rules);
    EXPECT_TRUE(noDamage.naturalAttacks()[0].damage.empty());
    EXPECT_EQ(noDamage.naturalAttacks()[1].damage[0].dieType, 3);
}

TEST(BoulderStrikeTest, DifficultyByMode)
{
    const cCreature caster = castCleric();
    cCreature target = castDragon();
    target.setDamageReceivedForBoulder(17);

    cModifierList received;
    EXPECT_EQ(caster.boulderStrikeDifficulty(received, 2, target, nullptr), 17);
    EXPECT_EQ(getModifierListName(received), "Boulder Strike Difficulty Class");
    EXPECT_EQ(getModifierListHelpTopic(received), 21140);
    ASSERT_EQ(countModifiers(received), 1);
    EXPECT_EQ(getModifierAt(received, 0).name, "Damage Received");
    EXPECT_EQ(getModifierAt(received, 0).value, 17);
    EXPECT_EQ(getModifierAt(received, 0).helpTopic, 21140);
    EXPECT_EQ(getModifierAt(received, 0).extraText, "");

    FixedDifficulty saves;
    cModifierList ordinary;
    EXPECT_EQ(caster.boulderStrikeDifficulty(ordinary, 1, target, &saves), 14);
    EXPECT_EQ(saves.asked, &target);
    EXPECT_FALSE(saves.askedFlags);
    EXPECT_EQ(countModifiers(ordinary), 2);

    for (int mode : {0, 3, -1}) {
        SCOPED_TRACE(mode);
        cModifierList other;
        EXPECT_EQ(caster.boulderStrikeDifficulty(other, mode, target, &saves), 0);
        EXPECT_EQ(countModifiers(other), 0);
        EXPECT_EQ(getModifierListName(other), "Boulder Strike Difficulty Class");
    }
    cModifierList noScreen;
    EXPECT_EQ(caster.boulderStrikeDifficulty(noScreen, 1, target, nullptr), 0);
}
