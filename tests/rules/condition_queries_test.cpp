// The condition queries: a group of conditions counts when one of its flags
// is set and a "Condition" effect of the group lies on the creature; the
// five-foot step looks at the effects alone; sight follows the current vision.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/creature.h"
#include "rules/creature_condition_flags.h"
#include "rules/spell_list.h"
#include "support/fake_game_services.h"

namespace {

// Conditions written "Name" (flag and effect), "+Name" (effect only) or
// "!Name" (flag only), in effect-list order.
cCreature withConditions(const std::vector<std::string>& conditions, const std::string& vision = "Normal")
{
    cCreature c;
    c.vision().current = vision;
    for (const std::string& written : conditions) {
        const bool effectOnly = written[0] == '+';
        const bool flagOnly = written[0] == '!';
        const std::string name = effectOnly || flagOnly ? written.substr(1) : written;
        if (!flagOnly) {
            cMagicEffect effect;
            effect.type = "Condition";
            effect.name = name;
            c.effects().push_back(effect);
        }
        if (!effectOnly) {
            const int flag = conditionFlagPosition(name);
            EXPECT_GE(flag, 0) << name;
            if (flag >= 0) creatureSetConditionFlagAt(c, flag, 1);
        }
    }
    return c;
}

std::string blockingName(const cCreature& c, bool nauseaAllowed)
{
    const cFlaggedInt found = c.findActionBlockingEffect(nauseaAllowed);
    return found.isSet() ? c.effectAt(found.value).name : "-";
}

TEST(ConditionQueries, OutOfActionTakesAnyEffectOfTheGroupOnceAFlagIsSet)
{
    std::string name;
    EXPECT_FALSE(withConditions({"!Dead"}).isOutOfAction(true, true, &name, true));
    const cCreature awayAndDead = withConditions({"!Away", "+Dead"});
    EXPECT_TRUE(awayAndDead.isOutOfAction(false, false, &name, true));
    EXPECT_EQ("Dead", name);
    name = "kept";
    EXPECT_FALSE(awayAndDead.isOutOfAction(true, true, &name, false));
    EXPECT_EQ("kept", name);
    EXPECT_TRUE(awayAndDead.isOutOfAction(true, true, nullptr, true));  // no out name asked
}

TEST(ConditionQueries, ActionBlockingGroupsInOrder)
{
    const struct {
        std::vector<std::string> conditions;
        bool nauseaAllowed;
        const char* expected;
    } cases[] = {
        {{}, false, "-"},
        {{"Prone", "Sleeping"}, false, "Prone"},       // the first in the list, not the first name
        {{"Sleeping", "Prone"}, false, "Sleeping"},
        {{"Nauseated"}, false, "Nauseated"},
        {{"Nauseated"}, true, "-"},
        {{"Dazed", "Stunned"}, false, "Stunned"},      // the first group wins over list order
        {{"Quicksand", "Surprised"}, false, "Surprised"},
        {{"Containment"}, false, "Containment"},
        {{"!Stunned", "+Prone"}, false, "Prone"},      // any effect of the flagged group
        {{"!Stunned", "+Dazed"}, false, "-"},          // an effect of an unflagged group
        {{"+Stunned"}, false, "-"},
    };
    for (const auto& c : cases) {
        const cCreature creature = withConditions(c.conditions);
        EXPECT_EQ(c.expected, blockingName(creature, c.nauseaAllowed))
            << ::testing::PrintToString(c.conditions) << " nausea allowed " << c.nauseaAllowed;
    }
}

TEST(ConditionQueries, SpellcastingGroups)
{
    const struct {
        std::vector<std::string> conditions;
        const char* vision;
        int expectedIndex;  // -1: may cast
    } cases[] = {
        {{}, "Normal", -1},
        {{"Nauseated"}, "Normal", 0},
        {{"Spell Failure Due To Armour"}, "Normal", 0},
        {{"Blinded"}, "Normal", -1},          // blindness counts only while sight is gone
        {{"Blinded"}, "Blinded", 0},
        {{"Darkness"}, "Darkness", 0},
        {{"Prone", "Mute"}, "Normal", 0},
        {{"Mute", "Prone"}, "Normal", 1},     // the second group comes before the third
        {{"Entangled", "Silenced"}, "Normal", 1},
        {{"!Mute"}, "Normal", -1},
    };
    for (const auto& c : cases) {
        const cCreature creature = withConditions(c.conditions, c.vision);
        int index = -1;
        EXPECT_EQ(c.expectedIndex < 0, creature.canCastSpells(&index)) << ::testing::PrintToString(c.conditions);
        EXPECT_EQ(c.expectedIndex, index) << ::testing::PrintToString(c.conditions);
    }
    EXPECT_FALSE(withConditions({"Dazed"}).canCastSpells(nullptr));
}

TEST(ConditionQueries, FiveFootStepLooksAtTheEffectsOnly)
{
    EXPECT_TRUE(withConditions({}).canTakeFiveFootStep());
    EXPECT_FALSE(withConditions({"+Limping"}).canTakeFiveFootStep());
    EXPECT_TRUE(withConditions({"!Limping"}).canTakeFiveFootStep());
    EXPECT_FALSE(withConditions({"+No Five Foot Step"}).canTakeFiveFootStep());
    EXPECT_TRUE(withConditions({"Slowed", "Shaken"}).canTakeFiveFootStep());
    cCreature bonus = withConditions({});
    cMagicEffect notACondition;
    notACondition.type = "Bonus";
    notACondition.name = "Prone";
    bonus.effects().push_back(notACondition);
    EXPECT_TRUE(bonus.canTakeFiveFootStep());
}

TEST(ConditionQueries, SeeingByVisionAndInvisibility)
{
    const struct {
        const char* vision;
        std::vector<std::string> target;
        bool sees;
        const char* reason;
    } cases[] = {
        {"Normal", {}, true, ""},
        {"Blinded", {}, false, "Blinded"},
        {"Darkness", {}, false, "Darkness"},
        {"Darkvision", {"Greater Invisibility", "Invisibility"}, false, "Greater Invisibility"},
        {"Darkvision", {"Invisibility", "Glitterdust"}, true, ""},
        {"True Seeing", {"Invisibility"}, true, ""},
        {"Blindsight", {"Greater Invisibility"}, true, ""},
        {"Normal", {"+Invisibility"}, true, ""},   // no flag: the effect is not looked for
        {"Normal", {"!Invisibility"}, true, ""},
    };
    for (const auto& c : cases) {
        const cCreature viewer = withConditions({}, c.vision);
        const cCreature target = withConditions(c.target);
        std::string reason = "old";
        EXPECT_EQ(c.sees, viewer.canSee(target, &reason)) << c.vision << " " << ::testing::PrintToString(c.target);
        EXPECT_EQ(c.reason, reason);
    }
    EXPECT_FALSE(withConditions({}, "Blinded").canSee(cCreature(), nullptr));
}

TEST(ConditionQueries, DarknessHindersByVision)
{
    const struct {
        const char* vision;
        bool hinderedBy, hinderedUnlessDarkness;
    } cases[] = {
        {"Normal", true, true},      {"Darkvision", false, false}, {"Blinded", false, false},
        {"True Seeing", false, false}, {"Blindsight", false, false}, {"Darkness", true, false},
        {"", true, true},
    };
    for (const auto& c : cases) {
        const cCreature creature = withConditions({}, c.vision);
        EXPECT_EQ(c.hinderedBy, creature.isHinderedByDarkness(false)) << c.vision;
        EXPECT_EQ(c.hinderedUnlessDarkness, creature.isHinderedByDarkness(true)) << c.vision;
    }
}

TEST(ConditionQueries, BreakableEffects)
{
    EXPECT_FALSE(withConditions({}).hasBreakableEffect());
    EXPECT_FALSE(withConditions({"Paralysed", "Prone"}).hasBreakableEffect());
    EXPECT_TRUE(withConditions({"Prone", "Cursed"}).hasBreakableEffect());
    cCreature fromItem = withConditions({"Cursed"});
    fromItem.effectAt(0).origin = "Torso item";
    EXPECT_FALSE(fromItem.hasBreakableEffect());
}

// A wizard of caster level 5 on a map whose module knows its spells.
class KnownSpellsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        addSpell("Fireball", "Wizard", 3);
        addSpell("Magic Missile", "Wizard", 1);
        addSpell("Mind Thrust", "Psionicist", 3);
        game.spells.rebuildIndexes();
        wizard.setClassName("Wizard");
        wizard.setBaseCasterLevel(5);
        wizard.setApplication(&game);
        wizard.setMapToken(reinterpret_cast<cCreatureToken*>(&tokenStandIn));
        wizard.spellSlots().assign(3, cSpellSlotPair{});
    }
    void addSpell(const char* name, const char* casterClass, int level)
    {
        cSpell spell;
        spell.setName(name);
        spell.setCasterClass(casterClass);
        spell.setLevel(level);
        game.spells.getSpells().push_back(spell);
    }

    testsupport::FakeGameWithModuleSpells game;
    int tokenStandIn = 0;
    cCreature wizard;
};

TEST_F(KnownSpellsTest, KnowsSpellsOfTheModuleListButNotPowers)
{
    wizard.addSpell("Mind Thrust");
    wizard.addSpell("Unknown Spell");
    EXPECT_FALSE(wizard.knowsSpellOfLevel(3));
    wizard.addSpell("Fireball");
    EXPECT_TRUE(wizard.knowsSpellOfLevel(3));
    EXPECT_FALSE(wizard.knowsSpellOfLevel(1));
    wizard.setMapToken(nullptr);
    EXPECT_FALSE(wizard.knowsSpellOfLevel(3));
}

TEST_F(KnownSpellsTest, CastableFromALevelNeedsCastingsLeftAndAKnownSpell)
{
    wizard.addSpell("Fireball");
    wizard.addSpell("Magic Missile");
    wizard.spellSlots()[2].remaining = 1;
    EXPECT_TRUE(wizard.hasCastableSpellOfLevel(-1));
    EXPECT_TRUE(wizard.hasCastableSpellOfLevel(3));
    EXPECT_FALSE(wizard.hasCastableSpellOfLevel(4));
    wizard.spellSlots()[2].remaining = 0;
    wizard.spellSlots()[1].remaining = 2;  // no level-2 spell known
    EXPECT_FALSE(wizard.hasCastableSpellOfLevel(0));
    wizard.spellSlots().clear();
    EXPECT_FALSE(wizard.hasCastableSpellOfLevel(-1));
}

}  // namespace
