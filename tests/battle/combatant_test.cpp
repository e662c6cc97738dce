// The combatant entry: what its reset clears and keeps, readied actions,
// programmed spells and damage tallies.
#include <gtest/gtest.h>

#include "battle/combatant.h"
#include "rules/creature.h"

TEST(Combatant, ResetClearsWhatTheFightRemembersAndKeepsTheStoredValues)
{
    cCreature creature, target;
    cCombatant c("orc_1", &creature);
    c.setHasWaited(true);
    c.setThreatCounted(true);
    c.setProvokedThisMove(true);
    c.setReadiedAction(24);
    c.setReadiedParam(1, 2);
    c.setStoredTextA("elf");
    c.setStoredActionName("elf");
    c.setResumeSpellLevel(3);
    c.setResumeCastingOption("Fire");
    c.getTokenTexts() = {"x"};
    c.setResumePlainName("Fireball");
    c.getReadiedValues() = {1};
    c.getStoredActivation().setLabel("Wand");
    c.setStoredFlag(true);
    c.setStoredInt(5);
    c.setStoredText("kept");
    c.setLastAttackTarget(&target);
    c.setLastAttackTargetName("elf");
    c.setAiText("ai");
    c.getAooHitChance() = cFlaggedInt(true, 60);
    c.getProgrammedSpells().resize(2);
    c.setHoldTurns(2);
    c.setTurnsHeld(1);
    c.setTacticsAll(true);
    c.setTacticsPercent(20);
    c.setTacticsText("Or");
    c.setTacticsKind(4);
    c.setInitiative(17);
    c.setAutoRecastActive(true);
    c.setAutoRecastName("Spell Surge");
    c.setAutoRecastCount(3);
    c.addDamageTally("Fire", 6);

    c.reset();

    // Kept: who it is, its place in the order, the stored activation and values.
    EXPECT_EQ(c.getName(), "orc_1");
    EXPECT_EQ(c.getCombatantCreature(), &creature);
    EXPECT_EQ(c.getInitiative(), 17);
    EXPECT_EQ(c.getStoredActivation().getLabel(), "Wand");
    EXPECT_TRUE(c.isStoredFlag());
    EXPECT_EQ(c.getStoredInt(), 5);
    EXPECT_EQ(c.getStoredText(), "kept");
    EXPECT_EQ(c.getTacticsKind(), 4);
    // Cleared.
    EXPECT_FALSE(c.hasWaited() || c.isThreatCounted() || c.isProvokedThisMove());
    EXPECT_EQ(c.getReadiedAction(), 0);
    EXPECT_EQ(c.getReadiedParam(1), 0);
    EXPECT_EQ(c.getStoredTextA(), "");
    EXPECT_EQ(c.getStoredActionName(), "");
    EXPECT_EQ(c.getResumeSpellLevel(), 0);
    EXPECT_EQ(c.getResumeCastingOption(), "");
    EXPECT_TRUE(c.getTokenTexts().empty());
    EXPECT_EQ(c.getResumePlainName(), "");
    EXPECT_TRUE(c.getReadiedValues().empty());
    EXPECT_EQ(c.getLastAttackTarget(), nullptr);
    EXPECT_EQ(c.getLastAttackTargetName(), "");
    EXPECT_EQ(c.getAiText(), "");
    EXPECT_FALSE(c.getAooHitChance().isSet());
    EXPECT_TRUE(c.getProgrammedSpells().empty());
    EXPECT_EQ(c.getHoldTurns(), 0);
    EXPECT_EQ(c.getTurnsHeld(), 0);
    EXPECT_FALSE(c.isTacticsAll());
    EXPECT_EQ(c.getTacticsPercent(), 0);
    EXPECT_EQ(c.getTacticsText(), "");
    EXPECT_FALSE(c.isAutoRecastActive());
    EXPECT_EQ(c.getAutoRecastName(), "");
    EXPECT_EQ(c.getAutoRecastCount(), 0);
    EXPECT_EQ(c.getDamageTally("Fire", false), 0);
    EXPECT_EQ(c.getDamageTally("Fire", true), 0);
}

TEST(Combatant, ReadiedActionsAndProgrammedSpells)
{
    cCombatant c;
    c.setReadiedAction(25);
    c.setReadiedParam(0, 4);
    c.setReadiedParam(5, 9);  // outside: nothing
    EXPECT_EQ(c.getReadiedParam(5), 0);
    c.setResumePlainName("Fly");
    c.getReadiedValues() = {3};
    c.setStoredActionName("elf");
    c.clearReadiedState();
    EXPECT_EQ(c.getReadiedAction(), 0);
    EXPECT_EQ(c.getReadiedParam(0), 0);
    EXPECT_EQ(c.getStoredActionName(), "");
    EXPECT_EQ(c.getResumePlainName(), "Fly");
    EXPECT_EQ(c.getReadiedValues().size(), 1u);
    c.clearReadiedAction();
    EXPECT_EQ(c.getResumePlainName(), "");
    EXPECT_TRUE(c.getReadiedValues().empty());

    for (std::int32_t kind : {0, 4, 9, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}) {
        c.setReadiedAction(kind);
        EXPECT_EQ(c.resumesAtNextTurn(), kind == 24 || kind == 25 || kind == 26 || kind == 30) << kind;
    }

    c.getProgrammedSpells().resize(3);
    c.getProgrammedSpells()[0].setSpellName("Fireball");
    c.getProgrammedSpells()[0].setSequentialUsed(true);
    c.getProgrammedSpells()[1].setSpellName("Haste");
    c.getProgrammedSpells()[2].setSpellName("Fireball");
    EXPECT_EQ(c.findUnusedProgrammedSpell("Fireball"), &c.getProgrammedSpells()[2]);
    EXPECT_EQ(c.findUnusedProgrammedSpell("Slow"), nullptr);
}

TEST(Combatant, DamageTalliesByKind)
{
    cCombatant c;
    c.addDamageTally("Positive", 5);
    c.addDamageTally("Negative", 2);
    c.addDamageTally("Holy", 9);
    c.addDamageTally("fire", 9);
    c.addDamageTally("Force", 1);
    EXPECT_EQ(c.getDamageTally("Negative", false), 7);
    EXPECT_EQ(c.getDamageTally("Positive", true), 7);
    EXPECT_EQ(c.getDamageTally("Holy", false), 0);
    EXPECT_EQ(c.getDamageTally("Fire", false), 0);
    EXPECT_EQ(c.getDamageTally("Force", false), 1);
    c.clearDamageTally();
    EXPECT_EQ(c.getDamageTally("Negative", false), 0);
    EXPECT_EQ(c.getDamageTally("Negative", true), 7);  // the fight's tally stays
}
