// The shared cast is what it claims to be: every class, feat and special
// ability is one the rules know, and a playable race's fist is its race's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "creature_cast.h"
#include "rules_data_fixture.h"
#include "rules/rule_records.h"

using namespace creaturecast;

class CreatureCastTest : public FilledRulesDataTest
{
};

TEST_F(CreatureCastTest, ClassesFeatsAndAbilitiesAreTheRulesOwn)
{
    const auto& classes = rules->getAllClassNames();
    ASSERT_EQ(rules->featHelpTopic("[All] No Such Feat"), 0);
    for (const cCreature& c : wholeCast()) {
        SCOPED_TRACE(c.getName());
        EXPECT_NE(std::find(classes.begin(), classes.end(), c.getClassName()), classes.end());
        for (const std::string& feat : c.featList()) EXPECT_NE(rules->featHelpTopic(feat), 0) << feat;
        for (const cSpecialAbility& ability : c.specialAbilities().abilities)
            EXPECT_NE(rules->featHelpTopic(ability.name), 0) << ability.name;
        EXPECT_GE(c.naturalAttacks().size(), 1u);
    }
}

TEST_F(CreatureCastTest, PlayableRacesStrikeWithTheirRaceFist)
{
    for (const cCreature& c : {castFighter(), castWizard(), castCleric(), castRogue(), castMultiClass()}) {
        SCOPED_TRACE(c.getName());
        const cRaceDescription* race = rules->findRace(c.getRace());
        ASSERT_NE(race, nullptr);
        const cUnarmedAttack& fist = race->getNaturalAttacks().at(0);
        ASSERT_EQ(c.naturalAttacks().size(), 1u);
        EXPECT_EQ(c.naturalAttacks()[0].name, fist.getName());
        EXPECT_EQ(c.naturalAttacks()[0].damage.at(0).numberOfDice, fist.getDamage().getDiceCount());
        EXPECT_EQ(c.naturalAttacks()[0].damage.at(0).dieType, fist.getDamage().getDieSides());
        EXPECT_EQ(c.sizeCategory().base, race->getSize());
    }
}
