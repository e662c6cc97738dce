// Class choices: rogue specialisations, monk ways, familiars, ascension paths
// and the proficiencies of a class's first level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/class_choices.h"
#include "rules/creature.h"
#include "rules/creature_rules.h"
#include "rules/rule_records.h"

#include "creature_of_class.h"

namespace {

int sneakDice(cCreature& c)
{
    const cSpecialAbility* sneak = c.specialAbilities().find("Sneak Attack");
    return sneak ? sneak->getDataByte(1) : -1;
}

}  // namespace

TEST(ClassChoicesTest, UndoRemovesTheFeatsEvenWhenHeldBefore)
{
    for (const char* choice : {"Fencer", "Swashbuckler"}) {
        cCreature c = ofClass("Rogue", 6);
        c.addFeat("[All] Weapon Finesse", false);
        applyRogueSpecialisation(c, choice, true);
        applyRogueSpecialisation(c, choice, false);
        EXPECT_FALSE(c.hasFeat("[All] Weapon Finesse")) << choice;
    }
    cCreature monk = ofClass("Monk", 4);
    monk.addFeat("[All] Toughness", false);
    monk.maxHitPoints().base = 20;
    applyMonkWay(monk, "Way Of The Pillar", true);
    applyMonkWay(monk, "[Class] Way Of The Pillar", false);
    EXPECT_FALSE(monk.hasFeat("[All] Toughness"));
    EXPECT_FALSE(monk.hasFeat("[Class] Way Of The Pillar"));

    cCreature rogue = ofClass("Rogue", 6);
    applyRogueSpecialisation(rogue, "[Class] Rogue Specialisation ", true);  // nothing after the prefix
    applyRogueSpecialisation(rogue, "[Class] Rogue Specialisation Ninja", true);
    EXPECT_EQ(rogue.feats(), (std::vector<std::string>{"[Class] Rogue Specialisation Ninja", "[Rogue] Fast Spells"}));
}

TEST(ClassChoicesTest, SwashbucklerSneakAttackByLevel)
{
    struct Case { int level; int applied; int undone; };
    const Case cases[] = {{0, 2, 0}, {1, -1, 1}, {2, -1, 1}, {3, 1, 2}, {4, 1, 2}, {7, 2, 4}, {12, 3, 6},
                          {15, 4, 8}, {18, 4, 9}, {19, 5, 10}, {25, 5, 10}};
    for (const Case& k : cases) {
        cCreature c = ofClass("Rogue", k.level);
        c.specialAbilities().abilities.push_back(cSpecialAbility{"Sneak Attack", "Normal", {6, 2}});
        applyRogueSpecialisation(c, "Swashbuckler", true);
        EXPECT_EQ(sneakDice(c), k.applied) << k.level;
        EXPECT_EQ(c.hasFeat("[Class] Precise Swing") != 0, k.level >= 5) << k.level;
        EXPECT_EQ(c.hasFeat("[Class] Death Blow") != 0, k.level >= 9) << k.level;
        applyRogueSpecialisation(c, "Swashbuckler", false);
        EXPECT_EQ(sneakDice(c), k.undone) << k.level;
        EXPECT_TRUE(c.feats().empty()) << k.level;
        if (k.level >= 4) {
            EXPECT_EQ(c.specialAbilities().find("Sneak Attack")->detail, "Improved");
        }
    }
}

TEST(ClassChoicesTest, MonkWaysGrantAndRaiseTheirAbilities)
{
    cCreature c = ofClass("Monk", 0);
    applyMonkWay(c, "Candle", true);
    const cSpecialAbility* shield = c.specialAbilities().findByNameAndDetail("Spell Like Ability", "Energy Shield (Monk)");
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->data, (std::vector<std::int8_t>{0, 0, 0, 0}));
    EXPECT_EQ(getPropertyInt(c, "Use spell-like ability %"), 20);

    c.classLevel().base = 16;
    c.specialAbilities().findByNameAndDetail("Spell Like Ability", "Energy Shield (Monk)")->setDataByte(1, 0);
    applyMonkWay(c, "[Class] Way Of The Candle", true);
    shield = c.specialAbilities().findByNameAndDetail("Spell Like Ability", "Energy Shield (Monk)");
    EXPECT_EQ(shield->data, (std::vector<std::int8_t>{6, 0, 16, 0}));  // remaining castings left alone

    const int shields[][2] = {{1, 1}, {3, 1}, {4, 2}, {9, 3}, {12, 4}, {15, 5}, {18, 6}, {19, 7}};
    for (const auto& k : shields) EXPECT_EQ(monkEnergyShieldCount(k[0]), k[1]) << k[0];
    const int visions[][2] = {{0, 0}, {6, 1}, {7, 2}, {12, 2}, {13, 3}, {18, 3}, {19, 4}};
    for (const auto& k : visions) EXPECT_EQ(monkVisionCount(k[0]), k[1]) << k[0];

    cCreature oasis = ofClass("Monk", 8);
    applyMonkWay(oasis, "Oasis", true);
    EXPECT_EQ(getPropertyInt(oasis, "Auto cast mirror image"), 1);
    applyMonkWay(oasis, "Oasis", false);
    EXPECT_EQ(oasis.getProperty("Auto cast mirror image"), nullptr);
    EXPECT_EQ(oasis.getProperty("Use spell-like ability %"), nullptr);
    EXPECT_TRUE(oasis.specialAbilities().abilities.empty());
}

TEST(ClassChoicesTest, FamiliarsAddTheirBonusEveryTime)
{
    cCreature c = ofClass("Wizard", 3);
    c.reflex().base = 1;
    applyFamiliarChoice(c, "Cat", true);
    applyFamiliarChoice(c, "Cat (+2 Reflex)", true);
    EXPECT_EQ(c.feats(), std::vector<std::string>{"[Class] Familiar, Cat (+2 Reflex)"});
    EXPECT_EQ(c.reflex().base, 5);
    EXPECT_EQ(c.reflex().current, 5);
    applyFamiliarChoice(c, "Cat", false);
    EXPECT_EQ(c.reflex().base, 3);

    c.maxHitPoints().base = 10;
    applyFamiliarChoice(c, "Toad", true);
    EXPECT_EQ(c.maxHitPoints().base, 13);
    EXPECT_EQ(c.getHitPoints(), 13);
    applyFamiliarChoice(c, "Spider", true);
    EXPECT_EQ(c.specialAbilities().find("Spell Resistance")->getDataByte(0), 8);
    applyFamiliarChoice(c, "Dragon", true);  // no such familiar
    EXPECT_EQ(c.featCount(), 2);  // Toad and Spider; the cat went with its undo
}

TEST(ClassChoicesTest, AscensionPaths)
{
    cCreature c = ofClass("Wizard", 18);
    c.maxHitPoints().base = 40;
    c.strength().base = c.strength().current = 10;
    applyAscensionPath(c, "Construct Transformation", false);  // no arms entry: Strength stays
    EXPECT_EQ(c.strength().base, 10);
    EXPECT_EQ(c.maxHitPoints().base, -10);
    applyAscensionPath(c, "No Such Path", true);
    applyAscensionPath(c, "No Such Path", true);
    EXPECT_EQ(c.maxHitPoints().base, 90);
    EXPECT_EQ(c.getHitPoints(), 90);
    EXPECT_EQ(c.specialAbilities().findByNameAndDetail("Damage Reduction", "Magic")->getDataByte(0), 10);

    cCreature golem = ofClass("Wizard", 18);
    golem.strength().base = golem.strength().current = 10;
    applyAscensionPath(golem, "Construct Transformation", true);
    applyAscensionPath(golem, "Construct Transformation", true);
    EXPECT_EQ(golem.specialAbilities().find("Additional Pairs Of Arms")->getDataByte(0), 2);
    EXPECT_EQ(golem.strength().base, 18);
    applyAscensionPath(golem, "Construct Transformation", false);
    applyAscensionPath(golem, "Construct Transformation", false);
    EXPECT_EQ(golem.specialAbilities().find("Additional Pairs Of Arms"), nullptr);
    EXPECT_EQ(golem.strength().base, 10);
    EXPECT_EQ(golem.strength().current, 10);

    cCreature elemental = ofClass("Wizard", 18);
    applyAscensionPath(elemental, "Elemental Form", true);
    applyAscensionPath(elemental, "Elemental Form", true);
    EXPECT_EQ(elemental.specialAbilities().find("Energy Damage On Hit")->data, (std::vector<std::int8_t>{6, 2}));
    applyAscensionPath(elemental, "Elemental Form", false);
    applyAscensionPath(elemental, "Elemental Form", false);
    EXPECT_EQ(elemental.specialAbilities().find("Energy Damage On Hit"), nullptr);
}

TEST(ClassChoicesTest, ProficienciesOfTheFirstLevel)
{
    cClassDescription description;
    *description.levelFeatureList(1) = {2, 5, 45, 69};
    cCreature c = ofClass("Druid", 1);
    grantClassProficiencies(c, description);
    grantClassProficiencies(c, description);
    EXPECT_EQ(c.feats(), (std::vector<std::string>{"[All] Weapon Group Proficiency Simple Weapons",
                                                    "[All] Light Shield Proficiency", "[All] Light Armour Proficiency",
                                                    "[All] Weapon Group Proficiency Maces"}));
    EXPECT_EQ(c.specialAbilities().size(), 2);  // one more "Cannot Cast Spells In Metal Armour" per call

    cCreature biter = ofClass("Fighter", 1);
    cNaturalAttack bite;
    bite.name = "Bite";
    biter.naturalAttacks().push_back(bite);
    grantClassProficiencies(biter, cClassDescription());
    EXPECT_TRUE(biter.hasFeat("[All] Weapon Group Proficiency Natural Weapons"));
}

TEST(ClassChoicesTest, MonkWayRefreshGivesOnlyTheChosenWaysAbility)
{
    struct
    {
        std::vector<std::string> ways;
        const char* spell;  // null: no ability
        int uses;
    } cases[] = {
        {{"[Class] Way Of The Candle"}, "Energy Shield (Monk)", 3},
        {{"[Class] Way Of The Oasis", "[Class] Way Of The Seer"}, "Mirror Image (Monk)", 2},
        {{"[Class] Way Of The Pillar"}, nullptr, 0},
        {{}, nullptr, 0},
    };
    for (const auto& k : cases)
    {
        cCreature monk = ofClass("Monk", 7);
        for (const std::string& way : k.ways) monk.addFeat(way, false);
        refreshMonkWay(monk.specialAbilities(), false);
        const cSpecialAbility* energy = monk.specialAbilities().findSpellLikeAbility("Energy Shield (Monk)");
        const cSpecialAbility* mirror = monk.specialAbilities().findSpellLikeAbility("Mirror Image (Monk)");
        const cSpecialAbility* seeing = monk.specialAbilities().findSpellLikeAbility("True Seeing (Monk)");
        const int given = (energy != nullptr) + (mirror != nullptr) + (seeing != nullptr);
        EXPECT_EQ(given, k.spell ? 1 : 0) << k.ways.size();
        EXPECT_EQ(getPropertyInt(monk, "Use spell-like ability %"), k.spell ? 20 : 0);
        if (!k.spell) continue;
        const cSpecialAbility* got = monk.specialAbilities().findSpellLikeAbility(k.spell);
        ASSERT_NE(got, nullptr) << k.spell;
        EXPECT_EQ(got->getDataByte(0), k.uses) << k.spell;
        EXPECT_EQ(got->getDataByte(2), 7) << k.spell;
    }
}
