#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/game_options.h"
#include "breakdown_terms.h"
#include "creature_cast.h"
#include "rules/creature.h"
#include "rules/creature_list.h"
#include "support/fake_game_services.h"

using namespace breakdownterms;
using namespace creaturecast;

namespace {

// {type, name, amount, bonus type, origin, originator}
struct Effect
{
    const char* type;
    const char* name;
    int amount;
    const char* bonusType;
    const char* origin = "Spell";
    const char* originator = "Aldric";
};

// A played game whose options and mode the negative levels read.
class PlayedGame : public testsupport::FakeGameServices
{
public:
    PlayedGame() { rules.fillTables(nullptr); }
    std::string getModeName() const override { return mode; }
    const cGameOptions* getGameOptions() const override { return &options; }
    std::string mode = "Game";
    cGameOptions options;
};

// The statistics step of the recompute: reset, groups, lists, the two passes.
void runPasses(cCreature& c, cGameServices& game, const std::vector<Effect>& effects)
{
    for (const Effect& e : effects)
    {
        cMagicEffect m;
        m.type = e.type;
        m.name = e.name;
        m.amount = e.amount;
        m.bonusType = e.bonusType;
        m.origin = e.origin;
        m.originator = e.originator;
        m.helpTopic = 777;
        c.effects().push_back(m);
    }
    c.setApplication(&game);
    c.resetToBase(false, false);
    c.buildBonusGroups(&game, false, "", false);
    c.statBreakdown(c.modifierLists(), &game);
    c.applyBonusGroups(&game);
    c.applyStackingEffects(&game);
}

struct Case
{
    const char* what;
    std::function<cCreature()> cast;
    std::vector<Effect> effects;
    std::function<int(const cCreature&)> value;
    int expected;
    int list;  // -1: no list checked
    std::vector<Term> terms;
};

int str(const cCreature& c) { return c.strength().current; }
int dex(const cCreature& c) { return c.dexterity().current; }
int armourSum(const cCreature& c) { return c.getArmourClassBonusTotal(); }
int attackSum(const cCreature& c) { return c.getAttackBonusTotal(); }
int speed(const cCreature& c) { return c.speed().current; }
int reflex(const cCreature& c) { return c.reflex().current; }
int willpower(const cCreature& c) { return c.willpower().current; }
int resistance(const cCreature& c) { return c.spellResistance().current; }
int powerPoints(const cCreature& c) { return c.powerPoints().current; }

cCreature wizardOfFiveAndAHalf()
{
    cCreature c = castWizard();
    c.hitDice().base = 5.5f;
    return c;
}

cCreature fighterWithResistance(int base)
{
    cCreature c = castFighter();
    c.spellResistance().base = static_cast<std::int8_t>(base);
    return c;
}

cCreature fighterAtSpeed(int feet, const std::vector<std::string>& feats = {})
{
    cCreature c = castFighter();
    c.speed().base = feet;
    castFeats(c, feats);
    return c;
}

} // namespace

// Castings: the Fighter has Str 16, Dex 13, saves 0, speed 30, class level 4.
TEST(EffectPassesTest, TotalsAndTermsOfEffectCombinations)
{
    const Case cases[] = {
        {"two enhancements: the stronger counts", castFighter,
         {{"Ability Increase", "Strength", 4, "Enhancement", "Bull's Strength"},
          {"Ability Increase", "Strength", 2, "Enhancement", "Potion"}},
         str, 20, kModStrength, {{"Base Strength", 16, ""}, {"Bull's Strength (Aldric)", 4, ""}}},
        {"equal enhancements: the earlier counts", castFighter,
         {{"Ability Increase", "Strength", 4, "Enhancement", "First"},
          {"Ability Increase", "Strength", 4, "Enhancement", "Second"}},
         str, 20, kModStrength, {{"Base Strength", 16, ""}, {"First (Aldric)", 4, ""}}},
        {"a generic increase stacks on the group", castFighter,
         {{"Ability Increase", "Strength", 4, "Enhancement", "Belt"},
          {"Ability Increase", "Strength", 2, "Generic", "Rage"}},
         str, 22, kModStrength, {{"Base Strength", 16, ""}, {"Belt (Aldric)", 4, ""}, {"Rage (Aldric)", 2, ""}}},
        {"a size change counts once, through its group", castFighter,
         {{"Ability Increase", "Strength", 8, "Size", "Enlarge"}},
         str, 24, kModStrength, {{"Base Strength", 16, ""}, {"Enlarge (Aldric)", 8, ""}}},
        {"a stacking reduction by its magnitude", castFighter,
         {{"Ability Reduction", "Dexterity", -3, "Generic", "Poison"}},
         dex, 10, kModDexterity, {{"Base Dexterity", 13, ""}, {"Poison (Aldric)", -3, ""}}},
        {"dodge bonuses add up", castFighter,
         {{"Bonus", "Armour Class", 1, "Dodge", "Feat"}, {"Bonus", "Armour Class", 2, "Dodge", "Haste"}},
         armourSum, 3, kModArmourClass, {{"Feat (Aldric)", 1, "Dodge"}, {"Haste (Aldric)", 2, "Dodge"}}},
        {"a grouped speed penalty takes no armour feat into account",
         [] { return fighterAtSpeed(30, {"[All] Improved Armour Agility"}); },
         {{"Penalty", "Speed", 10, "Armour", "Torso item"}},
         speed, 20, kModSpeed, {{"Base Speed", 30, ""}, {"Torso item (Aldric)", -10, ""}}},
        {"an armour penalty keeps its bonus type", castFighter,
         {{"Penalty", "Armour Class", 2, "Armour", "Acid"}},
         armourSum, -2, kModArmourClass, {{"Acid (Aldric)", -2, "Armour"}}},
        {"penalties lower by magnitude whatever the sign", castFighter,
         {{"Penalty", "Attack Rolls", -3, "Generic", "Fear"}, {"Penalty", "Attack Rolls", 3, "Generic", "Bane"}},
         attackSum, -6, kModAttackRoll, {{"Fear (Aldric)", -3, "Generic"}, {"Bane (Aldric)", -3, "Generic"}}},
        {"an unmatched base shield bonus is no stacking bonus", castFighter,
         {{"Bonus", "Armour Class", 2, "Shield (Base)", "Left hand item"}},
         armourSum, 0, kModArmourClass, {}},
        {"an aligned penalty outside the groups still counts", castFighter,
         {{"Penalty", "Armour Class", 2, "Evil-Aligned", "Curse"}},
         armourSum, -2, kModArmourClass, {{"Curse (Aldric)", -2, "Evil-Aligned"}}},
        {"speed bonus and the Torso item's penalty", castFighter,
         {{"Bonus", "Speed", 10, "Enhancement", "Boots"}, {"Penalty", "Speed", 10, "Generic", "Torso item"}},
         speed, 30, kModSpeed, {{"Base Speed", 30, ""}, {"Boots (Aldric)", 10, ""}, {"Torso item (Aldric)", -10, ""}}},
        {"power points per whole hit die", wizardOfFiveAndAHalf,
         {{"Bonus", "Maximum Power Points Per Level", 2, "Insight", "Ring"}},
         powerPoints, 10, kModMaxPowerPoints, {{"Base Power Points (Wizard)", 0, ""}, {"Ring (Aldric)", 10, ""}}},
        {"a bonus to every save, one term each", castFighter,
         {{"Bonus", "Saving Throws", 2, "Resistance", "Cloak"}},
         reflex, 2, kModReflex, {{"Base Reflex", 0, ""}, {"Cloak (Aldric)", 2, ""}}},
        {"a willpower penalty", castFighter,
         {{"Penalty", "Willpower Saving Throws", 2, "Morale", "Fear"}},
         willpower, -2, kModWillpower, {{"Base Willpower", 0, ""}, {"Fear (Aldric)", -2, ""}}},
        {"a weaker spell resistance changes nothing", [] { return fighterWithResistance(15); },
         {{"Condition", "Spell Resistance", 12, "", "Spell"}},
         resistance, 15, kModSpellResistance, {{"Racial Spell Resistance", 15, ""}}},
        {"a stronger one replaces the racial term; bonuses land on top", [] { return fighterWithResistance(10); },
         {{"Bonus", "Spell Resistance", 2, "Insight", "Ring"},
          {"Condition", "Spell Resistance", 12, "", "Spell"},
          {"Bonus", "Spell Resistance", 3, "Generic", "Prayer"}},
         resistance, 17, kModSpellResistance,
         {{"Spell (Aldric)", 12, ""}, {"Ring (Aldric)", 2, ""}, {"Prayer (Aldric)", 3, ""}}},
        {"half then double speed", castFighter,
         {{"Condition", "Move At Half Speed", 0, "", "Slow", "Mage"},
          {"Condition", "Move At Double Speed", 0, "", "Haste", "Priest"}},
         speed, 30, kModSpeed,
         {{"Base Speed", 30, ""}, {"Move At Half Speed (Mage)", -15, ""}, {"Move At Double Speed (Priest)", 15, ""}}},
        {"three quarters of 25", [] { return fighterAtSpeed(25); },
         {{"Condition", "Move At Three Quarters Speed", 0, "", "Web", "Spider"}},
         speed, 19, kModSpeed, {{"Base Speed", 25, ""}, {"Move At Three Quarters Speed (Spider)", -6, ""}}},
        {"speed five", castFighter,
         {{"Condition", "Move At Speed Five", 0, "", "Entangle", "Druid"}},
         speed, 1, kModSpeed, {{"Base Speed", 30, ""}, {"Move At Speed Five (Druid)", -29, ""}}},
        {"armour agility lightens the armour's penalty", [] { return fighterAtSpeed(30, {"[All] Armour Agility"}); },
         {{"Penalty", "Speed", 10, "Generic", "Torso item"}},
         speed, 25, kModSpeed, {{"Base Speed", 30, ""}, {"Torso item (Aldric)", -5, ""}}},
        {"and any other speed penalty", [] { return fighterAtSpeed(30, {"[All] Armour Agility"}); },
         {{"Penalty", "Speed", 10, "Generic", "Mud"}},
         speed, 25, kModSpeed, {{"Base Speed", 30, ""}, {"Mud (Aldric)", -5, ""}}},
        {"improved armour agility takes all of it",
         [] { return fighterAtSpeed(30, {"[All] Improved Armour Agility"}); },
         {{"Penalty", "Speed", 10, "Generic", "Torso item"}},
         speed, 30, kModSpeed, {{"Base Speed", 30, ""}}},
        {"a dwarf trained in armour", [] { return fighterAtSpeed(20, {"[Dwarf] Dwarven Armour Training"}); },
         {{"Penalty", "Speed", 10, "Generic", "Torso item"}},
         speed, 20, kModSpeed, {{"Base Speed", 20, ""}}},
        {"divine armour of any class", [] { return fighterAtSpeed(30, {"[Paladin] Divine Armour"}); },
         {{"Penalty", "Speed", 10, "Generic", "Torso item"}},
         speed, 30, kModSpeed, {{"Base Speed", 30, ""}}},
        {"level drain", castFighter,
         {{"Condition", "Level Drain", 2, "", "Wight", "Wight"}},
         attackSum, -2, kModLevel, {{"Class Levels (Fighter)", 4, ""}, {"Level Drain", -2, ""}}},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.what);
        PlayedGame game;
        cCreature c = k.cast();
        runPasses(c, game, k.effects);
        EXPECT_EQ(k.expected, k.value(c));
        if (k.list >= 0) expectTerms(c.modifierLists().at(k.list), k.terms);
    }
}

TEST(EffectPassesTest, NegativeLevelsLowerLevelsSavesAndHitPoints)
{
    PlayedGame game;
    cCreature c = castFighter();
    runPasses(c, game, {{"Condition", "Level Drain", 2, "", "Wight", "Wight"}});
    EXPECT_EQ(2.0f, c.hitDice().current);
    EXPECT_EQ(4.0f, c.hitDice().base);
    EXPECT_EQ(10, c.getNegativeLevelHitPoints());
    EXPECT_EQ(-2, c.fortitude().current);
    EXPECT_EQ(-2, c.reflex().current);
    EXPECT_EQ(-2, c.willpower().current);
    expectTerms(c.attackRollModifiers(), {{"Negative Levels", -2, "Generic"}});
    EXPECT_EQ(777, c.attackRollModifiers().entries[0].helpTopic);
    EXPECT_EQ(0, c.getArmourClassBonusTotal());
    EXPECT_EQ(1u, c.fortitudeModifiers().entries.size());  // the base term only

    // The reduced-difficulty kind only in a played game with the option on.
    struct Setting
    {
        const char* mode;
        bool option;
        bool applies;
    };
    for (const Setting& s : {Setting{"Editor", true, false}, Setting{"Game", false, false}, Setting{"Game", true, true}})
    {
        SCOPED_TRACE(std::string(s.mode) + (s.option ? " on" : " off"));
        PlayedGame played;
        played.mode = s.mode;
        played.options.negativeLevels = s.option ? 1 : 0;
        cCreature f = fighterWithResistance(12);
        runPasses(f, played, {{"Condition", "Reduced Difficulty Negative Levels", 1, "", "Module", ""}});
        const int n = s.applies ? 1 : 0;
        EXPECT_EQ(-n, f.getAttackBonusTotal());
        EXPECT_EQ(-n, f.getArmourClassBonusTotal());
        EXPECT_EQ(12 - n, f.spellResistance().current);
        EXPECT_EQ(4.0f - n, f.hitDice().current);
        EXPECT_EQ(5 * n, f.getNegativeLevelHitPoints());
        if (!s.applies)
        {
            EXPECT_TRUE(f.armourClassModifiers().entries.empty());
            continue;
        }
        expectTerms(f.armourClassModifiers(), {{"Negative Levels", -1, "Generic"}});
        expectTerms(f.modifierLists().at(kModSpellResistance),
                    {{"Racial Spell Resistance", 12, ""}, {"Negative Levels", -1, ""}});
        expectTerms(f.levelModifiers(), {{"Class Levels (Fighter)", 4, ""}, {"Reduced Difficulty Negative Levels", -1, ""}});
        for (const cModifierList* list : {&f.attackRollModifiers(), &f.armourClassModifiers()})
            EXPECT_EQ(131077, list->entries.back().helpTopic);
        EXPECT_EQ(131077, f.levelModifiers().entries.back().helpTopic);
    }
}

TEST(EffectPassesTest, ImmunityLevels)
{
    struct Case
    {
        int before;
        Effect effect;
        int after;
    };
    const Case cases[] = {
        {4, {"Energy Resistance", "Fire", 50, "Generic"}, 4},
        {6, {"Energy Resistance", "Fire", 50, "Generic"}, 3},
        {1, {"Energy Resistance", "Fire", 50, "Generic"}, 1},
        {5, {"Energy Resistance", "Fire", 50, "Generic"}, 5},
        {3, {"Energy Resistance", "Fire", 100, "Generic"}, 0},
        {2, {"Energy Vulnerability", "Fire", 50, "Generic"}, 2},
        {6, {"Energy Vulnerability", "Fire", 50, "Generic"}, 7},
        {9, {"Energy Vulnerability", "Fire", 50, "Generic"}, 9},
        {5, {"Immunity", "Fire", 0, "Generic"}, 1},
        {4, {"Immunity", "Fire", 3, "Generic"}, 4},
        {0, {"Immunity", "Fire", -3, "Generic"}, 3},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(std::string(k.effect.type) + " " + std::to_string(k.effect.amount) + " on " +
                     std::to_string(k.before));
        PlayedGame game;
        cCreature c = castFighter();
        c.immunities().slotByName("Fire")->base = static_cast<std::int8_t>(k.before);
        runPasses(c, game, {k.effect});
        EXPECT_EQ(k.after, c.immunities().slotByName("Fire")->current);
    }

}

TEST(EffectPassesTest, EnergyDamageReductionAndItsGrantingEffect)
{
    for (int base : {5, 20})
    {
        PlayedGame game;
        cCreature c = castFighter();
        c.energyResistances().fire().base = static_cast<std::int8_t>(base);
        runPasses(c, game, {{"Bonus", "Attack Rolls", 1, "Generic"},
                            {"Energy Damage Reduction", "Fire", 10, "", "Resist Energy"},
                            {"Energy Damage Reduction", "Fire", 5, "", "Ring"}});
        EXPECT_EQ(std::max(base, 10), c.energyResistances().fire().current);
        EXPECT_EQ(&c.effects()[1], c.energyResistances().sources[kEnergyFire]);
        EXPECT_EQ(nullptr, c.energyResistances().sources[kEnergyCold]);
    }
}

TEST(EffectPassesTest, UseCountersAndExtraUses)
{
    PlayedGame game;
    cCreature monk = castMonk();  // "Stunning Fist" 6 of 6
    runPasses(monk, game, {{"Bonus", "Maximum Stunning Fist Uses", 2, "Generic"},
                           {"Penalty", "Maximum Stunning Fist Uses", 1, "Curse"},
                           {"Bonus", "Maximum Bard Uses", 1, "Generic"}});  // no bard songs: nothing
    EXPECT_EQ(7, monk.specialAbilities().find("Stunning Fist")->getDataByte(0));
    EXPECT_EQ(6, monk.specialAbilities().find("Stunning Fist")->getDataByte(1));
    EXPECT_EQ(nullptr, monk.specialAbilities().find("Bard Songs"));

    cCreature cleric = castCleric();
    runPasses(cleric, game, {{"Bonus", "Maximum Turn Undead Uses", 2, "Sacred"},
                             {"Bonus", "Maximum Turn Undead Uses", 1, "Generic"},
                             {"Penalty", "Maximum Draw Upon Spirit Animal Uses", 1, "Generic"}});
    EXPECT_EQ(3, cleric.getTurnUndeadUsesBonus());
    EXPECT_EQ(-1, cleric.getSpiritAnimalUsesBonus());
    EXPECT_EQ(4, cleric.specialAbilities().find("Turn Undead")->getDataByte(0));  // the counter itself waits
}

TEST(EffectPassesTest, TermsNameTheOriginatorFoundInTheModule)
{
    PlayedGame game;
    cCreatureList module;
    cCreature caster = castCleric();
    caster.setTag("brenna1");
    module.relinkReferences(caster, nullptr, true, nullptr, 0);
    game.moduleTables.creatures = &module;
    const std::vector<Effect> effects = {{"Ability Increase", "Wisdom", 4, "Enhancement", "Owl's Wisdom", "brenna1"},
                                         {"Bonus", "Attack Rolls", 1, "Morale", "Bless", "brenna1"},
                                         {"Bonus", "Attack Rolls", 1, "Generic", "Prayer", "brenna1"},
                                         {"Bonus", "Spell Resistance", 2, "Insight", "Ward", "brenna1"},
                                         {"Bonus", "Initiative Checks", 2, "Generic", "Song", "nobody"}};

    // Off the map the groups keep the tag; the stacking pass always looks it up.
    cCreature c = castFighter();
    runPasses(c, game, effects);
    expectTerms(c.wisdomModifiers(), {{"Base Wisdom", 12, ""}, {"Owl's Wisdom (brenna1)", 4, ""}});
    expectTerms(c.attackRollModifiers(), {{"Bless (brenna1)", 1, "Morale"}, {"Prayer (Brenna)", 1, "Generic"}});
    expectTerms(c.modifierLists().at(kModSpellResistance), {{"Ward (brenna1)", 2, ""}});
    expectTerms(c.initiativeModifiers(), {{"Song (nobody)", 2, ""}});
    EXPECT_EQ(2, c.getAttackBonusTotal());
    EXPECT_EQ(2, c.getInitiativeBonusTotal());

    // On a map the first pass names the originator too (spell resistance, of the second, keeps the tag).
    static int token = 0;
    cCreature onMap = castFighter();
    onMap.setMapToken(reinterpret_cast<cCreatureToken*>(&token));
    runPasses(onMap, game, effects);
    expectTerms(onMap.wisdomModifiers(), {{"Base Wisdom", 12, ""}, {"Owl's Wisdom (Brenna)", 4, ""}});
    expectTerms(onMap.attackRollModifiers(), {{"Bless (Brenna)", 1, "Morale"}, {"Prayer (Brenna)", 1, "Generic"}});
    expectTerms(onMap.modifierLists().at(kModSpellResistance), {{"Ward (brenna1)", 2, ""}});
}

TEST(EffectPassesTest, OnlyGroupMembersCarryTheGroupedMark)
{
    PlayedGame game;
    cCreature c = castFighter();
    runPasses(c, game, {{"Ability Increase", "Strength", 2, "Enhancement"},
                        {"Ability Increase", "Strength", 2, "Generic"},
                        {"Condition", "Spell Resistance", 5, ""},
                        {"Condition", "Prone", 0, ""}});
    const int expected[] = {1, 0, 1, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(expected[i], c.effects()[i].marks[cMagicEffect::kMarkGrouped]) << i;
    // A later grouping clears the mark of an effect that no longer joins.
    c.effects()[0].bonusType = "Generic";
    c.buildBonusGroups(&game, false, "", false);
    EXPECT_EQ(0, c.effects()[0].marks[cMagicEffect::kMarkGrouped]);
}
