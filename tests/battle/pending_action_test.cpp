// The pending action: its reset, names and casting options remembered on the
// caster, and the questions of kind and level asked of it.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/pending_action.h"
#include "rules/activable_entry.h"
#include "rules/creature.h"
#include "rules/creature_rules.h"
#include "rules/item.h"
#include "rules/spell.h"
#include "rules/spell_list.h"
#include "ui/help_database.h"

namespace {

std::string propertyOf(const cCreature& c, const std::string& key)
{
    for (const cNamedValue& p : c.properties())
        if (p.key == key)
            return p.value;
    return "<none>";
}

}  // namespace

TEST(PendingAction, ResetGivesTheDefaultsAndKeepsTheSpellList)
{
    cSpellList* spells = reinterpret_cast<cSpellList*>(&spells);
    cCreature caster;
    cSpell spell;
    spell.setName("Fireball");
    cPendingAction p;
    p.setSpellList(spells);
    p.setSpell(&spell);
    p.setCaster(&caster);
    p.setMetamagic(2);
    p.setSpellLevel(3);
    p.setCastingValueA(4);
    p.setTargetCount(5);
    p.setDrawHidden(false);
    p.setCastingOptions("Fire", nullptr, nullptr);
    p.getActivationIndex() = cFlaggedInt(true, 2);
    p.getDispelMark() = cFlaggedIntPair(1, 2);
    p.getTargetCheck() = {"a"};
    p.setEffectModifiers(std::make_unique<cModifierList>());
    p.getAreaGrid().resize(2, 2);

    p.resetSpellUseRecord();
    EXPECT_EQ(p.getSpellList(), spells);
    EXPECT_EQ(p.getSpell(), nullptr);
    EXPECT_EQ(p.getSpellName(), "");
    EXPECT_EQ(p.getPlainSpellName(), "");
    EXPECT_EQ(p.getCaster(), nullptr);
    EXPECT_EQ(p.getMetamagic(), 0);
    EXPECT_EQ(p.getSpellLevel(), 0);
    for (std::int32_t v : {p.getCastingValueA(), p.getTargetCount(), p.getEffectValueA(), p.getCasterLevel(),
                           p.getSaveDifficulty()})
        EXPECT_EQ(v, -1);
    EXPECT_TRUE(p.isDrawHidden());
    EXPECT_EQ(p.getCastingOption(false), "");
    EXPECT_FALSE(p.getActivationIndex().isSet());
    EXPECT_FALSE(p.getDispelMark().peekSet());
    EXPECT_TRUE(p.getTargetCheck().empty());
    EXPECT_EQ(p.getEffectModifiers(), nullptr);  // freed, not lost
    EXPECT_EQ(p.getAreaGrid().getWidth(), 0);
}

TEST(PendingAction, NamesMetamagicAndCasterLevel)
{
    cSpell spell;
    spell.setName("Cure Light Wounds (Cleric)");
    cPendingAction p;
    p.setSpell(&spell);
    EXPECT_EQ(p.getPlainSpellName(), "Cure Light Wounds (Cleric)");
    EXPECT_EQ(p.getSpellName(), "Cure Light Wounds");

    const char* names[] = {"", "Metamagic Maximise", "Metamagic Empower", "Metamagic Widen",
                           "Metamagic Heighten", "Metamagic Silent", "Metamagic Still", ""};
    for (int code = 0; code <= 7; ++code) {
        p.setMetamagic(code);
        EXPECT_EQ(p.getMetamagicName(), names[code]) << code;
    }

    p.setCasterLevelPending(true);
    p.applyPendingCasterLevel(0);
    EXPECT_EQ(p.getCasterLevel(), -1);
    EXPECT_TRUE(p.isCasterLevelPending());
    p.applyPendingCasterLevel(7);
    EXPECT_EQ(p.getCasterLevel(), 7);
    EXPECT_FALSE(p.isCasterLevelPending());
    p.applyPendingCasterLevel(9);
    EXPECT_EQ(p.getCasterLevel(), 7);
}

TEST(PendingAction, CastingOptionsAreRememberedOnTheCaster)
{
    cSpell fireball;
    fireball.setName("Fireball");
    fireball.setCasterClass("Wizard");
    const struct {
        const char* option;
        std::int32_t metamagic;
        const char* remembered;
    } cases[] = {
        {"None", 0, "<none>"}, {"", 0, "<none>"},          {"None", 2, "None,Empower"},
        {"Fire", 4, "Fire,None"}, {"Cold", 6, "Cold,Still"}, {"", 1, "None,Maximise"},
    };
    for (const auto& c : cases) {
        cCreature caster;
        setPropertyOverwrite(caster, "Fireball", "old");
        cPendingAction p;
        p.setSpell(&fireball);
        p.setMetamagic(c.metamagic);
        p.setCastingOptions(c.option, &caster, &fireball);
        EXPECT_EQ(p.getCastingOption(false), c.option);
        EXPECT_EQ(propertyOf(caster, "Fireball"), c.remembered) << c.option << c.metamagic;
    }
    // Without a caster only the option is stored.
    cPendingAction p;
    p.setCastingOptions("Dispel Area,3", nullptr, &fireball);
    EXPECT_EQ(p.getCastingOption(true), "Dispel Area");
    EXPECT_EQ(p.getCastingOption(false), "Dispel Area,3");
}

TEST(PendingAction, SourceCaptionHelpTopicAndDuration)
{
    cSpecialAbility gaze{"Gaze Attack", "", {}};
    cSpecialAbility breath{"Breath Weapon Or Gaze Attack", "", {}};
    cSpecialAbility sla{"Spell Like Ability", "Fly", {}};
    cHelpDatabase help;
    help.addHelpKeyword("@FIREBALL@", 1234);
    help.buildKeywordMap();

    cPendingAction p;
    p.setSpellName("Fireball");
    EXPECT_EQ(p.getSourceCaption(), "Fireball");
    EXPECT_EQ(p.getSourceKind(), "Spell");
    EXPECT_EQ(p.getHelpTopic(&help), 1234);
    EXPECT_EQ(p.getHelpTopic(nullptr), 0);
    p.setSpecialAbility(&sla);
    EXPECT_EQ(p.getSourceCaption(), "SLA (Fireball)");
    p.setSecondAbility(&gaze);
    EXPECT_EQ(p.getSourceCaption(), "Gaze Attack");
    EXPECT_EQ(p.getSourceKind(), "Magical");
    EXPECT_EQ(p.getHelpTopic(&help), 38410);
    p.setSecondAbility(&breath);
    EXPECT_EQ(p.getHelpTopic(&help), 38060);
    p.setSecondAbility(nullptr);
    p.setSpellName("Turn Undead");
    EXPECT_EQ(p.getHelpTopic(&help), 42400);
    p.setSpellName("Unknown");
    EXPECT_EQ(p.getHelpTopic(&help), 0);

    const struct {
        const char* text;
        std::int32_t kind;
    } durations[] = {{"Rounds", 0}, {"Until end of combat", 1}, {"Until Rest", 2}, {"Until item is removed", 3},
                     {"Until Condition Expires", 4}, {"Terrain dependent", 5}, {"Instantaneous", 5}, {"rounds", 0},
                     {"", 0}};
    for (const auto& d : durations) {
        p.setDurationText(d.text);
        EXPECT_EQ(p.getDurationKind(), d.kind) << d.text;
    }
}

TEST(PendingAction, KindsOfUse)
{
    cPendingAction p;
    p.setSpellName("Dispel Magic");
    p.setAreaChoice("Target Area");
    EXPECT_TRUE(p.isAreaDispel());
    p.setAreaChoice("");
    EXPECT_FALSE(p.isAreaDispel());
    p.setCastingOptions("Effects on Area,2", nullptr, nullptr);
    EXPECT_TRUE(p.isAreaDispel());
    p.setSpellName("Fireball");
    p.setAreaChoice("Dispel Area");
    EXPECT_FALSE(p.isAreaDispel());
    p.setSpellName("Sirocco");
    EXPECT_TRUE(p.isWindSpell());
    p.setSpellName("Breath Weapon Or Gaze Attack");
    EXPECT_TRUE(p.isBreathGazeOrTurn());

    // Counts as casting a spell: not for the special uses, nor from a potion.
    cItem potion, scroll, ring;
    potion.setKind("Potion");
    scroll.setKind("Magic scroll");
    ring.setKind("Ring");
    cActivableEntry fromPotion, fromScroll, fromRing;
    fromPotion.setItem(&potion);
    fromScroll.setItem(&scroll);
    fromRing.setItem(&ring);
    p.setSpellName("Life Drain (Death Knight)");
    EXPECT_FALSE(p.isSpellcasting(nullptr));
    p.setSpellName("Cure Light Wounds");
    EXPECT_TRUE(p.isSpellcasting(nullptr));
    EXPECT_FALSE(p.isSpellcasting(&fromPotion));
    EXPECT_TRUE(p.isSpellcasting(&fromScroll));
    p.setSpellName("");
    EXPECT_FALSE(p.isSpellcasting(nullptr));

    // An item's power or an ability.
    p.setSpellName("Fly");
    EXPECT_TRUE(p.isItemPowerOrAbility(&fromRing));
    EXPECT_FALSE(p.isItemPowerOrAbility(&fromScroll));
    EXPECT_FALSE(p.isItemPowerOrAbility(nullptr));
    p.setSpellName("SLA Fly");
    EXPECT_TRUE(p.isItemPowerOrAbility(nullptr));
    p.setSpellName("SLA ");
    EXPECT_FALSE(p.isItemPowerOrAbility(nullptr));

    cSpecialAbility fireBreath{"Breath Weapon", "Fire Damage", {}};
    p.setSpellName("Breath Weapon");
    EXPECT_FALSE(p.dealsFireDamage());
    p.setSecondAbility(&fireBreath);
    EXPECT_TRUE(p.dealsFireDamage());
}

TEST(PendingAction, CasterLevel)
{
    cPendingAction p;
    bool elementBonus = true;
    EXPECT_EQ(p.computeCasterLevel(nullptr, &elementBonus), 1);
    EXPECT_FALSE(elementBonus);

    cCreature dragon;
    dragon.hitDice().current = 0.5f;
    p.setSpellName("Turn Undead");
    EXPECT_EQ(p.computeCasterLevel(&dragon, nullptr), 1);
    dragon.hitDice().current = 7.8f;
    EXPECT_EQ(p.computeCasterLevel(&dragon, nullptr), 7);
    dragon.addEffect("Condition", "Improved Caster Level", 2, "", 0, 1, 1, "Spell", "", "", 0, 0, 0, "", 0, 0);
    EXPECT_EQ(p.computeCasterLevel(&dragon, nullptr), 9);

    cSpecialAbility ability{"Spell Like Ability", "Fly", {0, 0, 4}};
    dragon.hitDice().base = 5.0f;
    p.setSpellName("Fly");
    p.setSpecialAbility(&ability);
    // Data byte 2 plus the hit dice gained above the base, then the bonus.
    EXPECT_EQ(p.computeCasterLevel(&dragon, nullptr), 4 + 2 + 2);

    p.setSlotLevel(9);
    p.setSpellLevel(3);
    p.setMetamagic(0);
    EXPECT_EQ(p.getEffectiveSpellLevel(&dragon), 3);
    EXPECT_EQ(p.getAugmentation(&dragon), 4);
    p.setMetamagic(4);  // a heightened spell keeps its raised level
    EXPECT_EQ(p.getEffectiveSpellLevel(&dragon), 3);
}

TEST(PendingAction, BattleStateForwardingAndReset)
{
    cBattleState battle;
    battle.setPendingMetamagic(5);
    EXPECT_EQ(battle.getPendingMetamagicName(), "Metamagic Silent");
    battle.setPendingSpellIndex(4);
    battle.setActivationShown(true);
    battle.setResumeParamA(3);
    battle.resetPendingAction();
    EXPECT_EQ(battle.getPendingSpellIndex(), 0);
    EXPECT_EQ(battle.getPendingMetamagic(), 0);
    EXPECT_FALSE(battle.isActivationShown());
    EXPECT_EQ(battle.getResumeParamA(), 0);
}

TEST(PendingAction, StartingAnActivationWithAWandInHand)
{
    cSpellList spells;
    for (const char* name : {"Fireball", "Lightning Bolt"}) {
        cSpell s;
        s.setName(name);
        spells.getSpells().push_back(s);
    }
    spells.rebuildIndexes();
    cSpell& bolt = spells.getSpells()[1];
    cCreature caster;
    caster.equipment().entries.resize(2);
    caster.equipment().entries[1].slotName = "Right hand";

    cBattleState battle;
    battle.attachSpellList(&spells);
    battle.setDisplayTimer(30);
    battle.setMarkedCreature(&caster);
    battle.getCurrentAction().setWandActivation(true);
    battle.startActivation(&bolt, &caster);
    const cPendingAction& pending = battle.getSpellUseRecord();
    EXPECT_EQ(pending.getSpell(), &bolt);
    EXPECT_EQ(pending.getPlainSpellName(), "Lightning Bolt");
    EXPECT_EQ(pending.getSpellIndex(), 1);
    EXPECT_EQ(battle.getActiveCreature(), &caster);
    EXPECT_EQ(battle.getTargetingMode(), 11);
    EXPECT_EQ(battle.getGameState(), 3);
    EXPECT_TRUE(battle.isActivationChosen());
    EXPECT_EQ(battle.getDisplayTimer(), 0);
    EXPECT_EQ(battle.getMarkedCreature(), nullptr);
    EXPECT_TRUE(battle.isWandInUse());
    EXPECT_EQ(battle.getItemUse().getUser(), &caster);
    EXPECT_EQ(battle.getItemUse().getEquipmentEntry(), &caster.equipment().entries[1]);

    // The entry an activation comes from: the acting combatant's stored one.
    cActivableList moduleList;
    cActivableEntry entry;
    entry.setLabel("From the list");
    moduleList.append(entry);
    EXPECT_EQ(battle.getPendingActivationEntry(&moduleList), nullptr);
    battle.getSpellUseRecord().getActivationIndex() = cFlaggedInt(true, 0);
    ASSERT_NE(battle.getPendingActivationEntry(&moduleList), nullptr);
    EXPECT_EQ(battle.getPendingActivationEntry(&moduleList)->getLabel(), "From the list");
    battle.getCombatants() = {cCombatant("c", &caster)};
    battle.getCombatant(0)->getStoredActivation().setLabel("Stored");
    battle.getCurrentAction().setActingCombatant(cFlaggedInt(true, 0));
    EXPECT_EQ(battle.getPendingActivationEntry(&moduleList)->getLabel(), "Stored");
}
