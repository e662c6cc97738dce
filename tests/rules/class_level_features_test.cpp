// Class level features: the grants of the feature codes of a level's row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/class_level_features.h"
#include "rules/creature.h"
#include "rules/creature_rules.h"
#include "rules/rule_records.h"
#include "rules/rules_data.h"
#include "rules/spell_list.h"
#include "support/fake_game_services.h"

#include "creature_of_class.h"
#include "rules_data_fixture.h"

namespace {

class ClassLevelFeaturesTest : public FilledRulesDataTest {
protected:
    static const std::vector<std::int32_t>& row(const std::string& className, int level)
    {
        return *rules->findClassEntry(className)->levelFeatureList(level);
    }
    static int sneakDice(cCreature& c)
    {
        const cSpecialAbility* sneak = c.specialAbilities().find("Sneak Attack");
        return sneak ? sneak->getDataByte(1) : 0;
    }
};

}  // namespace

TEST_F(ClassLevelFeaturesTest, SwashbucklersFollowTheirClassLevel)
{
    struct Case { int level; int dice; bool preciseSwing; bool deathBlow; };
    const Case cases[] = {{2, 0, false, false}, {3, 1, false, false}, {7, 2, true, false},
                          {9, 2, true, true},   {15, 4, true, true},   {19, 5, true, true}};
    for (const Case& k : cases) {
        cCreature c = ofClass("Rogue", k.level);
        c.addFeat("[Class] Rogue Specialisation Swashbuckler", false);
        applyClassLevelFeatures(c, row("Rogue", 1), nullptr, rules);  // code 49 would give 1 die
        applyClassLevelFeatures(c, std::vector<std::int32_t>{}, nullptr, rules);
        EXPECT_EQ(sneakDice(c), k.dice) << k.level;
        EXPECT_EQ(c.hasFeat("[Class] Precise Swing") != 0, k.preciseSwing) << k.level;
        EXPECT_EQ(c.hasFeat("[Class] Death Blow") != 0, k.deathBlow) << k.level;
    }
    cCreature rogue = ofClass("Rogue", 5);
    applyClassLevelFeatures(rogue, row("Rogue", 5), nullptr, rules);
    EXPECT_EQ(sneakDice(rogue), 3);
    EXPECT_EQ(rogue.specialAbilities().find("Sneak Attack")->detail, "Improved");
}

TEST_F(ClassLevelFeaturesTest, SetGrantsOnceAdditiveGrantsEveryTime)
{
    cCreature gladiator = ofClass("Gladiator", 3);
    gladiator.strength().base = gladiator.strength().current = 14;
    applyClassLevelFeatures(gladiator, row("Gladiator", 3), nullptr, rules);
    applyClassLevelFeatures(gladiator, row("Gladiator", 3), nullptr, rules);
    EXPECT_EQ(gladiator.strength().base, 16);
    EXPECT_EQ(gladiator.strength().current, 16);

    cCreature barbarian = ofClass("Barbarian", 1);
    applyClassLevelFeatures(barbarian, row("Barbarian", 1), nullptr, rules);
    const std::vector<std::string> feats = barbarian.feats();
    const std::vector<cSpecialAbility> abilities = barbarian.specialAbilities().abilities;
    applyClassLevelFeatures(barbarian, row("Barbarian", 1), nullptr, rules);
    EXPECT_EQ(barbarian.feats(), feats);
    ASSERT_EQ(barbarian.specialAbilities().size(), static_cast<int>(abilities.size()));
    EXPECT_EQ(barbarian.specialAbilities().find("Rage")->data, (std::vector<std::int8_t>{2, 2, 4, 2}));  // code 12
    EXPECT_TRUE(barbarian.hasFeat("[Class] Fast Movement"));
    EXPECT_TRUE(barbarian.hasFeat("[All] Die Hard"));
}

TEST_F(ClassLevelFeaturesTest, AurasGraceAlignmentsAndRangerShots)
{
    cCreature knight = ofClass("Death Knight", 3);
    knight.addFeat("[Death Knight] Aura Of Terror", false);
    applyClassLevelFeatures(knight, row("Death Knight", 3), nullptr, rules);
    EXPECT_EQ(knight.specialAbilities().find("Aura")->data, (std::vector<std::int8_t>{2, 15}));

    for (const auto& k : std::vector<std::pair<int, int>>{{9, 1}, {17, 3}, {20, 4}}) {
        cCreature paladin = ofClass("Paladin", 2);
        paladin.charisma().base = static_cast<std::int8_t>(k.first);
        applyClassLevelFeatures(paladin, row("Paladin", 2), nullptr, rules);
        EXPECT_EQ(paladin.fortitude().base, k.second) << k.first;
        EXPECT_EQ(paladin.reflex().base, k.second) << k.first;
        EXPECT_EQ(paladin.willpower().base, k.second) << k.first;
    }

    for (const auto& k : std::vector<std::pair<std::string, std::string>>{
             {"Lawful Neutral", "Lawful Neutral"}, {"Chaotic Good", "Neutral Good"}, {"Lawful Evil", "Neutral Evil"}}) {
        cCreature druid = ofClass("Druid", 1);
        druid.setAlignment(k.first);
        applyClassLevelFeatures(druid, std::vector<std::int32_t>{68}, nullptr, rules);
        EXPECT_EQ(druid.getAlignment(), k.second);
    }

    cCreature ranger = ofClass("Ranger", 1);
    applyClassLevelFeatures(ranger, std::vector<std::int32_t>{128}, nullptr, rules);
    EXPECT_EQ(ranger.specialAbilities().find("Careful Shot")->getDataByte(0), 3);
    EXPECT_EQ(getPropertyInt(ranger, "Use careful shot %"), 10);
    applyClassLevelFeatures(ranger, std::vector<std::int32_t>{132}, nullptr, rules);
    EXPECT_EQ(ranger.specialAbilities().find("Careful Shot")->getDataByte(0), 2);
    EXPECT_EQ(getPropertyInt(ranger, "Use careful shot %"), 20);
}

TEST_F(ClassLevelFeaturesTest, MonkRowsAndImmunities)
{
    cCreature monk = ofClass("Monk", 5);
    applyClassLevelFeatures(monk, row("Monk", 5), nullptr, rules);
    EXPECT_EQ(monk.specialAbilities().find("Monk Dodge Bonus")->getDataByte(0), 1);
    EXPECT_EQ(monk.specialAbilities().find("Ki Strike")->getDataByte(0), 5);
    EXPECT_EQ(monk.specialAbilities().find("Flurry Of Blows")->data, (std::vector<std::int8_t>{2, 2, 2, 0, 0, 0}));
    EXPECT_EQ(monk.immunities().slot(kImmAbilityDamageAndPoison).base, 1);
    EXPECT_EQ(monk.immunities().slot(kImmAbilityDrain).base, 1);

    cCreature fist = ofClass("Monk", 9);
    cNaturalAttack punch;
    punch.category = "Primary";
    punch.name = "Fist";
    punch.damage.push_back(cNaturalDamage{"Bludgeoning", 1, 3, 0, "None"});
    fist.naturalAttacks().push_back(punch);
    fist.sizeCategory().base = fist.sizeCategory().current = 3;
    applyClassLevelFeatures(fist, std::vector<std::int32_t>{95, 104}, nullptr, rules);
    ASSERT_EQ(fist.naturalAttacks()[0].damage.size(), 1u);
    EXPECT_EQ(fist.naturalAttacks()[0].damage[0].numberOfDice, 2);
    EXPECT_EQ(fist.naturalAttacks()[0].damage[0].dieType, 6);
    EXPECT_EQ(fist.specialAbilities().find("Concealment")->getDataByte(0), 10);
}

TEST_F(ClassLevelFeaturesTest, LevelUpReportsChoicesAndStopsAboveTwenty)
{
    struct Case { std::string cls; int level; int picks; int domain; int spirit; };
    const Case cases[] = {{"Fighter", 2, 2, 0, 0}, {"Fighter", 3, 1, 0, 0}, {"Bishop", 5, 0, 1, 0},
                          {"Barbarian", 5, 0, 0, 1}, {"Fighter", 21, 0, 0, 0}};
    for (const Case& k : cases) {
        cCreature c = ofClass(k.cls, k.level);
        std::int32_t picks = 0;
        std::uint8_t domain = 0, spirit = 0;
        applyLevelUpClassFeatures(c, nullptr, &picks, &domain, &spirit, rules);
        EXPECT_EQ(picks, k.picks) << k.cls << k.level;
        EXPECT_EQ(domain, k.domain) << k.cls << k.level;
        EXPECT_EQ(spirit, k.spirit) << k.cls << k.level;
    }
    cCreature stranger = ofClass("Nobody", 2);
    std::int32_t picks = 0;
    applyLevelUpClassFeatures(stranger, nullptr, &picks, nullptr, nullptr, rules);
    EXPECT_EQ(picks, 0);
    EXPECT_TRUE(stranger.feats().empty());
}

TEST_F(ClassLevelFeaturesTest, ABardLearnsTheBardSpellsOfTheCurrentModule)
{
    testsupport::FakeGameWithModuleSpells game;
    for (const auto& s : {std::make_pair("Module Ditty", "Bard"), std::make_pair("Wizard Bolt", "Wizard")}) {
        cSpell spell;
        spell.setName(s.first);
        spell.setCasterClass(s.second);
        spell.setLevel(1);
        game.spells.getSpells().push_back(spell);
    }
    game.spells.rebuildIndexes();
    cCreature bard = ofClass("Bard", 1);
    applyLevelUpClassFeatures(bard, &game, nullptr, nullptr, nullptr, rules);
    EXPECT_EQ(std::vector<std::string>{"Module Ditty"}, bard.spellList());

    // Without a module nothing is learnt.
    testsupport::FakeGameServices noModule;
    cCreature other = ofClass("Bard", 1);
    applyLevelUpClassFeatures(other, &noModule, nullptr, nullptr, nullptr, rules);
    EXPECT_TRUE(other.spellList().empty());
}

TEST_F(ClassLevelFeaturesTest, ABarbarianGainingALevelGetsItsSpiritAnimalDraws)
{
    for (bool withAnimal : {true, false}) {
        cCreature c = ofClass("Barbarian", 4);
        c.strength().base = 16;
        c.dexterity().base = 14;
        c.constitution().base = 14;
        if (withAnimal) c.addFeat("[Class] Spirit Animal Bear", false);
        applyLevelUpClassFeatures(c, nullptr, nullptr, nullptr, nullptr, rules);
        const cSpecialAbility* draws = c.specialAbilities().findByNameAndDetail("Draw Upon Spirit Animal", "");
        ASSERT_NE(draws, nullptr) << withAnimal;
        EXPECT_EQ(draws->data, (std::vector<std::int8_t>{7, 7})) << withAnimal;
        EXPECT_EQ(c.specialAbilities().findSpellLikeAbility("Spirit Animal Bear") != nullptr, withAnimal);
    }
}
