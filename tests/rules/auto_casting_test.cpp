// The conditions step and the automatic casting of the spells and powers that
// a creature's properties keep running out of battle, with their costs.
#include <gtest/gtest.h>

#include "caster_cast.h"
#include "fake_battle_queries.h"
#include "rules/creature_rules.h"

using namespace castercast;

namespace {

// A game whose party pays, with a few spells and the conditions they grant.
struct AutoGame : Game
{
    AutoGame()
    {
        for (const char* name : {"Mage Armour", "Blur", "Foresight", "Produce Flame", "Sunbeam", "Mirror Image",
                                 "Barkskin", "Arcane Eye", "Blinded"})
            rules.conditionTable().add(name, std::string("Graphics/EffectIcons/") + name + ".png", 700);
        rules.conditionTable().buildIndex();
        addSpell(spell("Mage Armour", 1));
        addSpell(spell("Blur", 2));
        addSpell(spell("Produce Flame", 1));
        addSpell(spell("Sunbeam", 2));
        addSpell(spell("Mirror Image", 2));
        addSpell(spell("Protection from Arrows", 2));
        addSpell(spell("Stoneskin Personal", 2)).setGoldCost(250);
        addSpell(spell("Foresight", 2)).setGoldCost(100);
        addSpell(spell("Longstrider", 1));  // "Longstrider" has no definition in this game
        for (const char* power : {"Thicken Skin", "Greater Psionic Eye Personal"}) {
            cSpell s = spell(power, 1);
            s.setCasterClass("Psionicist");
            addSpell(s);
        }
    }
    // Every spell here keeps the caster as its target.
    cSpell& addSpell(cSpell s)
    {
        s.setRange("Personal");
        return Game::addSpell(s);
    }
    void setPartyGold(std::int32_t value) override { gold = value; }
    cCreatureBattleQueries* getCreatureBattleQueries() override { return &battle; }
    testsupport::FakeBattleQueries battle;
};

cCreature caster(AutoGame& game, const char* className, int level, std::initializer_list<const char*> autoCasts)
{
    cCreature c = member(className, level);
    c.spellSlots().assign(3, cSpellSlotPair{2, 2});
    for (const char* key : autoCasts) setPropertyAppend(c, key, "1");
    for (const cSpell& s : game.spells.getSpells()) c.addSpell(s.getFullName());
    game.place(c);
    return c;
}

int remaining(const cCreature& c, int level) { return c.spellSlots(level)->remaining; }

const cMagicEffect* condition(const cCreature& c, const std::string& name)
{
    const cFlaggedInt found = c.findEffect(name);
    return found.flag ? &c.effectAt(found.value) : nullptr;
}

}  // namespace

TEST(AutoCastingTest, MageArmourGrowsWithCasterLevelAndSpendsOneSlot)
{
    const struct
    {
        int level;
        int amount;
    } cases[] = {{5, 4}, {6, 5}, {10, 5}, {11, 6}};
    for (const auto& k : cases) {
        AutoGame game;
        cCreature c = caster(game, "Wizard", k.level, {"Auto cast mage armour"});
        c.applyConditionsAndAutoCasting(&game, false, false, true);
        const cMagicEffect* e = condition(c, "Mage Armour");
        ASSERT_NE(nullptr, e) << k.level;
        EXPECT_EQ(k.amount, e->amount) << k.level;
        EXPECT_EQ(k.level, e->level);
        EXPECT_EQ("Spell", e->origin);
        EXPECT_EQ(2, e->durationType);
        EXPECT_EQ("Mage Armour", e->originSpell);
        EXPECT_EQ("Graphics/EffectIcons/Mage Armour.png", e->icon);
        EXPECT_EQ(700, e->helpTopic);
        EXPECT_EQ(1, remaining(c, 1));
        EXPECT_EQ(2, remaining(c, 2));
    }
}

TEST(AutoCastingTest, TenStepsSpendSlotsAndGoldOnce)
{
    AutoGame game;
    cCreature c = caster(game, "Wizard", 7, {"Auto cast foresight", "Auto cast blur", "Auto cast longstrider"});
    for (int i = 0; i < 10; ++i) c.applyConditionsAndAutoCasting(&game, false, false, true);
    EXPECT_EQ(900, game.gold);
    EXPECT_EQ(0, remaining(c, 2));  // foresight and blur, one slot each
    EXPECT_EQ(2, remaining(c, 1));  // longstrider's condition has no definition: nothing cast, nothing spent
    EXPECT_EQ(1, c.findEffectIndexByKind("Condition", "Foresight").flag);
    EXPECT_EQ(0, c.findEffectIndexByKind("Condition", "Longstrider").flag);
    int foresights = 0;
    for (int i = 0; i < c.effectCount(); ++i) foresights += c.effectAt(i).name == "Foresight";
    EXPECT_EQ(1, foresights);
}

TEST(AutoCastingTest, NothingIsCastWhenNotAskedOrNotAllowedOrUnaffordable)
{
    struct Case
    {
        const char* label;
        const char* value;
        bool allowed;
        int gold;
    };
    const Case cases[] = {
        {"property 2", "2", true, 1000},
        {"property text", "yes", true, 1000},
        {"not allowed", "1", false, 1000},
        {"party too poor", "1", true, 99},
        {"in battle", "1", true, 1000},
    };
    for (const Case& k : cases) {
        AutoGame game;
        game.gold = k.gold;
        game.battle.combatOn = std::string(k.label) == "in battle";
        cCreature c = caster(game, "Wizard", 7, {});
        setPropertyAppend(c, "Auto cast foresight", k.value);
        c.applyConditionsAndAutoCasting(&game, false, false, k.allowed);
        EXPECT_EQ(nullptr, condition(c, "Foresight")) << k.label;
        EXPECT_EQ(2, remaining(c, 2)) << k.label;
        EXPECT_EQ(k.gold, game.gold) << k.label;
    }
}

TEST(AutoCastingTest, DamageReductionSpellsGetTheirAbsorptionPools)
{
    const struct
    {
        const char* property;
        int level;
        const char* data;
        int amount;
        int pool;
        int gold;
    } cases[] = {
        {"Auto cast protection from arrows", 12, "Melee", 5, 100, 1000},
        {"Auto cast protection from arrows", 7, "Melee", 5, 70, 1000},
        {"Auto cast stoneskin", 16, "Magic AND Adamantine", 10, 160, 750},
    };
    for (const auto& k : cases) {
        AutoGame game;
        cCreature c = caster(game, "Wizard", k.level, {k.property});
        for (int i = 0; i < 3; ++i) c.applyConditionsAndAutoCasting(&game, false, false, true);
        const cFlaggedInt found = c.findEffectIndexByKind("Damage Reduction", k.data);
        ASSERT_TRUE(found.flag) << k.property;
        const cMagicEffect& e = c.effectAt(found.value);
        EXPECT_EQ(k.amount, e.amount);
        EXPECT_EQ(k.pool, e.remainingPoints) << k.property << " " << k.level;
        EXPECT_EQ(38360, e.helpTopic);
        EXPECT_EQ(1, remaining(c, 2));
        EXPECT_EQ(k.gold, game.gold);
    }
}

TEST(AutoCastingTest, AnotherStoneskinKeepsTheAutomaticOneAway)
{
    AutoGame game;
    cCreature c = caster(game, "Wizard", 9, {"Auto cast stoneskin"});
    c.addEffect("Damage Reduction", "Magic AND Adamantine", 10, "", 2, 0, 0, "Spell", "someone",
                "Mass Stoneskin (Touch)", 0, 0, 9, "", 0, 0);
    c.applyConditionsAndAutoCasting(&game, false, false, true);
    int reductions = 0;
    for (int i = 0; i < c.effectCount(); ++i) reductions += c.effectAt(i).type == "Damage Reduction";
    EXPECT_EQ(1, reductions);
    EXPECT_EQ(2, remaining(c, 2));
    EXPECT_EQ(1000, game.gold);
}

TEST(AutoCastingTest, ChargedSpellsAskTheHighestSpellLikePercentage)
{
    AutoGame game;
    cCreature c = caster(game, "Druid", 1, {"Auto cast produce flame", "Auto cast sunbeam"});
    c.hitDice().current = 1.5f;
    for (cSpell& s : game.spells.getSpells()) {
        s.setCasterClass("Druid");
        s.setLevel(1);
    }
    c.applyConditionsAndAutoCasting(&game, false, false, true);
    ASSERT_NE(nullptr, condition(c, "Produce Flame"));
    EXPECT_EQ(3, condition(c, "Produce Flame")->amount);
    ASSERT_NE(nullptr, condition(c, "Sunbeam"));
    EXPECT_EQ(1, condition(c, "Sunbeam")->amount);
    EXPECT_EQ(25, getPropertyInt(c, "Use spell-like ability %"));

    cCreature had = caster(game, "Druid", 1, {"Auto cast produce flame", "Auto cast sunbeam"});
    setPropertyAppend(had, "Use spell-like ability %", "5");
    had.applyConditionsAndAutoCasting(&game, false, false, true);
    EXPECT_NE(nullptr, condition(had, "Sunbeam"));
    EXPECT_EQ(5, getPropertyInt(had, "Use spell-like ability %"));
}

TEST(AutoCastingTest, OasisMonkUsesItsAbilityInsteadOfASlot)
{
    for (int usesLeft : {2, 0}) {
        AutoGame game;
        cCreature c = caster(game, "Monk", 6, {"Auto cast mirror image"});
        c.feats().push_back("[Class] Way Of The Oasis");
        c.specialAbilities().abilities.push_back(
            cSpecialAbility{"Spell Like Ability", "Mirror Image (Monk)", {1, static_cast<std::int8_t>(usesLeft), 3}});
        c.applyConditionsAndAutoCasting(&game, false, false, true);
        const cMagicEffect* e = condition(c, "Mirror Image");
        EXPECT_EQ(2, remaining(c, 2));
        if (usesLeft == 0) {
            EXPECT_EQ(nullptr, e);
            EXPECT_EQ(0, c.specialAbilities().abilities.back().data[1]);
            continue;
        }
        ASSERT_NE(nullptr, e);
        EXPECT_EQ(3, e->level);
        EXPECT_EQ("Mirror Image (Monk)", e->originSpell);
        EXPECT_GE(e->amount, 3);  // one to four plus 6 / 3
        EXPECT_LE(e->amount, 6);
        EXPECT_EQ(1, c.specialAbilities().abilities.back().data[1]);
    }
    // An ability without its data bytes gives nothing and reads nothing beyond them.
    AutoGame game;
    cCreature c = caster(game, "Monk", 6, {"Auto cast mirror image"});
    c.feats().push_back("[Class] Way Of The Oasis");
    c.specialAbilities().abilities.push_back(cSpecialAbility{"Spell Like Ability", "Mirror Image (Monk)", {}});
    c.applyConditionsAndAutoCasting(&game, false, false, true);
    EXPECT_EQ(nullptr, condition(c, "Mirror Image"));
}

TEST(AutoCastingTest, PowersArePaidWithPowerPointsOnce)
{
    AutoGame game;
    cCreature c = caster(game, "Psionicist", 5, {"Auto activate thicken skin", "Auto activate greater psionic eye"});
    c.spellSlots().clear();
    c.setPowerPoints(20);
    addCondition(c, "Blinded");
    for (int i = 0; i < 10; ++i) c.applyConditionsAndAutoCasting(&game, false, false, true);
    ASSERT_NE(nullptr, condition(c, "Barkskin"));
    EXPECT_EQ(2, condition(c, "Barkskin")->amount);  // 5 points spent, 4 beyond the base cost
    EXPECT_NE(nullptr, condition(c, "Arcane Eye"));
    EXPECT_EQ(nullptr, condition(c, "Blinded"));
    EXPECT_EQ(0, c.isBlinded());
    EXPECT_EQ(10, c.getPowerPoints());  // five points each, once
}

TEST(AutoCastingTest, InertialArmourMustBeatTheWornArmour)
{
    const struct
    {
        int armour;
        int points;
        int amount;  // 0: none
        int pointsLeft;
    } cases[] = {{5, 1, 0, 1}, {4, 1, 0, 1}, {3, 1, 4, 0}, {0, 9, 6, 4}, {5, 9, 6, 4}, {6, 9, 0, 9}};
    for (const auto& k : cases) {
        AutoGame game;
        cSpell power = spell("Inertial Armour", 1);
        power.setCasterClass("Psionicist");
        game.addSpell(power);
        game.rules.conditionTable().buildIndex();
        cCreature c = caster(game, "Psionicist", 5, {"Auto activate inertial armour"});
        c.spellSlots().clear();
        c.setPowerPoints(k.points);
        if (k.armour)
            c.addEffect("Bonus", "Armour Class", k.armour, "Armour", 5, 0, 0, "Armour", "", "", 0, 0, 0, "", 0, 0);
        c.applyConditionsAndAutoCasting(&game, false, false, true);
        const cMagicEffect* e = condition(c, "Mage Armour");
        EXPECT_EQ(k.amount, e ? e->amount : 0) << k.armour << " " << k.points;
        EXPECT_EQ(k.pointsLeft, c.getPowerPoints()) << k.armour << " " << k.points;
    }
}
