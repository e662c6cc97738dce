// Adding magic effects (icons, condition flags, follow-up conditions) and the
// searches over a creature's effect list.
#include <gtest/gtest.h>

#include "effect_test_support.h"

using namespace effecttest;

namespace {

const std::string kIcons = "Graphics/EffectIcons/";

TEST(MagicEffects, AddedEffectsGetTheirDefaultIcon)
{
    PlayingGame game;
    struct Case
    {
        const char* kind;
        const char* name;
        const char* icon;  // as given
        bool withGame;
        std::string expected;
    };
    const Case cases[] = {
        {"Bonus", "Armour Class", "", false, kIcons + "Shield.png"},  // the name row comes first
        {"Penalty", "Armour Class", "", false, kIcons + "Shield.png"},
        {"Bonus", "Attack Rolls", "", false, kIcons + "Upgrade.png"},
        {"Penalty", "Attack Rolls", "", false, kIcons + "Downgrade.png"},
        {"Ability Increase", "Strength", "", false, kIcons + "EnhancedAbility.png"},
        {"Ability Reduction", "Strength", "", false, kIcons + "ReducedAbility.png"},
        {"Damage Reduction", "Fire", "", false, kIcons + "Stoneskin.png"},
        {"Immunity", "Fire", "", false, kIcons + "Immunity.png"},
        {"Energy Damage Reduction", "Cold", "", false, kIcons + "Cold.png"},
        {"Energy Resistance", "Sonic", "", false, kIcons + "Sonic.png"},
        {"Extra Spell Slot", "Spells Of Level 3", "", false, kIcons + "ExtraSpell.png"},
        {"Condition", "Cannot Charge", "", false, kIcons + "ChargePenalty.png"},
        {"Condition", "Nonproficiency (Left Hand Item)", "", false, kIcons + "Nonproficiency.png"},
        {"Condition", "Dazed", "", false, kIcons + "GenericEffect.png"},  // no rules at hand
        {"Condition", "Dazed", "", true, kIcons + "Stunned.png"},         // the condition table's icon
        {"Condition", "Not A Condition", "", true, kIcons + "GenericEffect.png"},
        {"Bonus", "Attack Rolls", "Graphics/EffectIcons/GenericEffect.png", false, kIcons + "Upgrade.png"},
        {"Bonus", "Attack Rolls", "Graphics/EffectIcons/Bless.png", false, kIcons + "Bless.png"},
    };
    for (const Case& k : cases)
    {
        cCreature c;
        c.addEffect(k.kind, k.name, 1, "Generic", 5, 0, 0, "Spell", "", "", 0, 0, 0, k.icon, 0, 0, true, true,
                    k.withGame ? &game : nullptr);
        ASSERT_EQ(1, c.effectCount()) << k.kind << "/" << k.name;
        EXPECT_EQ(k.expected, c.effectAt(0).icon) << k.kind << "/" << k.name << " given " << k.icon;
    }
    // The creature's own game serves when none is given.
    cCreature linked;
    linked.setApplication(&game);
    EXPECT_EQ(kIcons + "Prone.png", linked.defaultEffectIcon("Condition", "Prone"));
}

TEST(MagicEffects, AddingFillsTheRecordAndSetsOnlyConditionFlags)
{
    cCreature c;
    EXPECT_EQ(-1, addPlain(c, "Condition", "", 0));  // a condition without a name is not added
    EXPECT_EQ(0, c.effectCount());

    EXPECT_EQ(0, c.addEffect("Condition", "Prone", 3, "Size", 2, 4, 3, "Combat", "orc1", "Trip (Improved)", 15, 3, 6,
                             "", 77, 9));
    const cMagicEffect& e = c.effectAt(0);
    EXPECT_EQ("Condition", e.getType());
    EXPECT_EQ("Prone", e.getName());
    EXPECT_EQ(3, e.amount);
    EXPECT_EQ("Size", e.bonusType);
    EXPECT_EQ(2, e.durationType);
    EXPECT_EQ(4, e.initialRounds);
    EXPECT_EQ(3, e.remainingRounds);
    EXPECT_EQ("Combat", e.origin);
    EXPECT_EQ("orc1", e.getOriginator());
    EXPECT_EQ("Trip (Improved)", e.originSpell);
    EXPECT_EQ(15, e.originSpellDC);
    EXPECT_EQ(3, e.originalSave);
    EXPECT_EQ(6, e.level);
    EXPECT_EQ(-1, e.remainingPoints);
    EXPECT_EQ(77, e.helpTopic);
    EXPECT_EQ(9, e.originatorInitiative);
    EXPECT_EQ(1, c.isProne());

    addPlain(c, "Immunity", "Paralysed", 0);     // not a condition: no flag
    addPlain(c, "Condition", "Made Up Name", 0);  // no such flag: nothing
    EXPECT_EQ(0, c.isParalysed());
    EXPECT_EQ(3, c.effectCount());

    c.setConditionFlag("Flying");
    EXPECT_EQ(1, c.isFlying());
    c.rebuildConditionFlags();  // flags follow the effects only
    EXPECT_EQ(1, c.isProne());
    EXPECT_EQ(0, c.isFlying());
}

TEST(MagicEffects, OngoingPassMarkUnlessKeptOut)
{
    cCreature c;
    addPlain(c, "Bonus", "Attack Rolls", 1);
    c.setStartOfTurnDone(1, false);
    addPlain(c, "Bonus", "Attack Rolls", 1);
    c.addEffect("Bonus", "Attack Rolls", 1, "Generic", 5, 0, 0, "Spell", "", "", 0, 0, 0, "", 0, 0, false);
    EXPECT_EQ(0, c.effectAt(0).marks[cMagicEffect::kMarkNew]);
    EXPECT_EQ(1, c.effectAt(1).marks[cMagicEffect::kMarkNew]);
    EXPECT_EQ(0, c.effectAt(2).marks[cMagicEffect::kMarkNew]);
}

class FollowUpEffects : public RecordingHooks
{
};

TEST_F(FollowUpEffects, ContingencyAndFallingFollowWhileAModuleIsPlayed)
{
    PlayingGame game;
    struct Case
    {
        const char* setFlags;   // flags the creature has before
        const char* condition;  // the condition added
        bool playing;
        bool onMap;             // reaches the game through its token
        bool allowFall;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Contingency", "Dazed", true, false, true, {"Dazed", "Contingency Triggered"}},
        {"Contingency", "Dazed", false, false, true, {"Dazed"}},  // in the editor
        {"Contingency", "Dazed", true, true, true, {"Dazed", "Contingency Triggered"}},
        {"Contingency", "Prone", true, false, true, {"Prone"}},  // not a trigger
        {"", "Dazed", true, false, true, {"Dazed"}},
        {"Balancing", "Prone", true, false, true, {"Prone", "Falling"}},
        {"Balancing", "Prone", true, false, false, {"Prone"}},  // the caller disallows the fall
        {"Balancing Falling", "Prone", true, false, true, {"Prone"}},
        {"Balancing", "Prone", false, true, true, {"Prone"}},  // the token's map plays no module
        {"Balancing", "Prone", true, true, true, {"Prone", "Falling"}},
    };
    for (const Case& k : cases)
    {
        cCreature c;
        for (const char* flag : {"Contingency", "Balancing", "Falling"})
            if (std::string(k.setFlags).find(flag) != std::string::npos) c.setConditionFlag(flag);
        game.playing = !k.onMap && k.playing;
        hookRecord().playing = k.onMap && k.playing;
        if (k.onMap) c.setMapToken(fakeToken());
        c.addEffect("Condition", k.condition, 0, "", 0, 1, 1, "Spell", "", "", 0, 0, 0, "", 0, 0, true, k.allowFall,
                    &game);
        EXPECT_EQ(k.expected, effectNames(c)) << k.setFlags << " + " << k.condition;
    }

    game.playing = true;
    cCreature c;
    c.setConditionFlag("Contingency");
    c.addEffect("Condition", "Dazed", 0, "", 0, 1, 1, "Spell", "", "", 0, 0, 0, "", 0, 0, true, true, &game);
    ASSERT_EQ(2, c.effectCount());
    const cMagicEffect& triggered = c.effectAt(1);
    EXPECT_EQ("Condition", triggered.type);
    EXPECT_EQ("Magical", triggered.origin);
    EXPECT_EQ("Dazed", triggered.originator);
    EXPECT_EQ("Generic", triggered.bonusType);
    EXPECT_EQ(kDurationPermanent, triggered.durationType);
    EXPECT_EQ(kIcons + "Contingency.png", triggered.icon);
    EXPECT_EQ(132480, triggered.helpTopic);
    EXPECT_EQ(1, c.isContingencyTriggered());
}

TEST_F(FollowUpEffects, EveryChangeOfTheEffectsMarksTheTokenIcons)
{
    cCreature c;
    addPlain(c, "Bonus", "Attack Rolls", 1);
    EXPECT_EQ(0, hookRecord().iconMarks);  // off the map: nothing to mark
    c.setMapToken(fakeToken());
    addPlain(c, "Bonus", "Attack Rolls", 1);
    EXPECT_EQ(1, hookRecord().iconMarks);
    c.removeEffectAt(0);
    EXPECT_EQ(2, hookRecord().iconMarks);
    c.markEffectIconsChanged(true);
    EXPECT_EQ(3, hookRecord().iconMarks);
}

// One list for the searches:
//  0 Condition Prone       origin Combat  originator orc1  spell ""                 amount 0
//  1 Condition Concealment origin Spell   originator ""    spell "Blur"             amount 20  Generic
//  2 Bonus     Armour Class origin Spell  originator ""    spell "Energy Wall (Cold)" amount 2  duration 0
//  3 Condition Concealment origin Spell   originator wiz   spell "Displacement"     amount 50  Generic
//  4 Condition Prone       origin ""      originator ""    spell ""                 amount 0
//  5 Bonus     Armour Class origin Spell  originator ""    spell "Energy Wall (Sonic)" amount 0 duration 5
//  6 Condition Concealment origin Spell   originator ""    spell "Blur"             amount 50  Luck
cCreature searchList()
{
    cCreature c;
    addPlain(c, "Condition", "Prone", 0, "", "Combat", "orc1");
    addPlain(c, "Condition", "Concealment", 20, "Generic", "Spell", "", kDurationPermanent, "Blur");
    addPlain(c, "Bonus", "Armour Class", 2, "Deflection", "Spell", "", kDurationRounds, "Energy Wall (Cold)");
    addPlain(c, "Condition", "Concealment", 50, "Generic", "Spell", "wiz", kDurationPermanent, "Displacement");
    addPlain(c, "Condition", "Prone", 0, "", "");
    addPlain(c, "Bonus", "Armour Class", 0, "Deflection", "Spell", "", kDurationPermanent, "Energy Wall (Sonic)");
    addPlain(c, "Condition", "Concealment", 50, "Luck", "Spell", "", kDurationPermanent, "Blur");
    return c;
}

std::string answer(const cFlaggedInt& f)
{
    return f.isSet() ? std::to_string(f.value) : (f.value == 0 ? "none" : "none with a value");
}

TEST(MagicEffects, SearchesFindTheEntryTheirOrderAndTestsDesignate)
{
    const cCreature c = searchList();
    const cCreature empty;
    struct Case
    {
        const char* what;
        cFlaggedInt (*search)(const cCreature&);
        std::string expected;
    };
    const Case cases[] = {
        {"first of two equal conditions", [](const cCreature& x) { return x.findEffect("Prone"); }, "0"},
        {"second name", [](const cCreature& x) { return x.findEffect("Stunned", "Concealment"); }, "1"},
        {"names end at the first empty one",
         [](const cCreature& x) { return x.findEffect("Stunned", "", "Prone"); }, "none"},
        {"only conditions", [](const cCreature& x) { return x.findEffect("Armour Class"); }, "none"},
        {"condition by fields, empty arguments match anything",
         [](const cCreature& x) { return x.findConditionEffectIndex("Prone", "", "", ""); }, "0"},
        {"condition by originator",
         [](const cCreature& x) { return x.findConditionEffectIndex("Concealment", "", "wiz", ""); }, "3"},
        {"condition by origin spell",
         [](const cCreature& x) { return x.findConditionEffectIndex("Concealment", "Spell", "", "Blur"); }, "1"},
        {"strongest concealment, the first of equals",
         [](const cCreature& x) { return x.findStrongestConditionByFields("Concealment", "", "", "", ""); }, "3"},
        {"strongest of a bonus type",
         [](const cCreature& x) { return x.findStrongestConditionByFields("Concealment", "", "", "", "Luck"); }, "6"},
        {"strongest of one match with amount 0",
         [](const cCreature& x) { return x.findStrongestConditionByFields("Prone", "Combat", "", "", ""); }, "0"},
        {"by kind, the last one",
         [](const cCreature& x) { return x.findEffectIndex("Condition", "Prone", "", "", ""); }, "4"},
        {"an empty origin matches only an empty origin",
         [](const cCreature& x) { return x.findEffectIndex("Condition", "Concealment", "", "", ""); }, "none"},
        {"an empty name matches any",
         [](const cCreature& x) { return x.findEffectIndex("Condition", "", "Spell", "", ""); }, "6"},
        {"origin spell cut on both sides",
         [](const cCreature& x) { return x.findEffectIndex("Bonus", "Armour Class", "Spell", "", "Energy Wall (Acid)"); },
         "5"},
        {"with a duration",
         [](const cCreature& x) {
             return x.findEffectIndexWithDuration("Bonus", "Armour Class", "Spell", "", "Energy Wall", 0);
         },
         "2"},
        {"by kind alone", [](const cCreature& x) { return x.findEffectIndexByKind("Bonus", ""); }, "5"},
        {"by kind and name", [](const cCreature& x) { return x.findEffectIndexByKind("Condition", "Prone"); }, "4"},
        {"of amount 0", [](const cCreature& x) { return x.findZeroAmountEffectIndex("Bonus", "Armour Class"); }, "5"},
        {"of amount 0, none", [](const cCreature& x) { return x.findZeroAmountEffectIndex("Condition", "Concealment"); },
         "none"},
    };
    for (const Case& k : cases)
    {
        EXPECT_EQ(k.expected, answer(k.search(c))) << k.what;
        EXPECT_EQ("none", answer(k.search(empty))) << k.what << " on an empty list";
    }
    cCreature mutableCopy = c;
    EXPECT_EQ(&mutableCopy.effects()[1], mutableCopy.findMagicEffect("Stunned", "Concealment"));
    EXPECT_EQ(nullptr, cCreature().findMagicEffect("Prone"));
}

TEST(MagicEffects, ConditionTestAsksTheFlagThenTheEffects)
{
    cCreature c;
    c.setConditionFlag("Prone");
    EXPECT_EQ(0, c.hasConditionByName("Prone"));  // no effects at all
    addPlain(c, "Condition", "Surrounded", 0);     // a condition without a flag
    EXPECT_EQ(1, c.hasConditionByName("Prone"));   // the flag answers
    EXPECT_EQ(1, c.hasConditionByName("Surrounded"));
    EXPECT_EQ(0, c.hasConditionByName(""));
}

TEST(MagicEffects, GroupsAndResistancesKeepTheirEntriesWhileTheListGrows)
{
    cCreature c;
    addPlain(c, "Energy Damage Reduction", "Fire", 5, "Resistance");
    addPlain(c, "Energy Damage Reduction", "Fire", 10, "Luck");
    addPlain(c, "Bonus", "Armour Class", 2, "Deflection");
    c.buildBonusGroups(nullptr, false, "", false);
    ASSERT_EQ(2u, c.effectGroups().size());
    EXPECT_EQ(&c.effects()[1], c.energyResistances().sources[kEnergyFire]);
    for (int i = 0; i < 100; ++i) addPlain(c, "Bonus", "Attack Rolls", 1);  // the list moves many times
    const cEffectGroup& fire = c.effectGroups()[0];
    EXPECT_EQ(&c.effects()[0], fire.effectAt(0));
    EXPECT_EQ(&c.effects()[1], fire.effectAt(1));
    EXPECT_EQ(&c.effects()[1], fire.inForce());
    EXPECT_EQ(&c.effects()[1], c.energyResistances().sources[kEnergyFire]);
    EXPECT_EQ(&c.effects()[2], c.effectGroups()[1].inForce());
}

} // namespace
