// The passive-powers step of the recompute: the death threshold, the maxima
// of bard songs, life drain, smite and rage, and the effects that feats,
// race, class, special abilities, domains, familiars and transformations
// grant, on tables of cases worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/game_options.h"
#include "rules/creature.h"
#include "rules/weapon_table.h"
#include "creature_cast.h"
#include "fake_battle_queries.h"

namespace {

using creaturecast::castAbilities;
using creaturecast::castEquip;
using creaturecast::castFeats;
using creaturecast::setBoth;

cWeapon weaponOf(const std::string& name, const std::string& category, const std::string& group)
{
    cWeapon w;
    w.setName(name);
    w.setCategory(category);
    w.setGroup(group);
    w.setType(name);
    return w;
}

// A running game with options, a fight that is on or off and a module whose
// weapon table holds the cast's weapons and armour.
class PassiveGame : public testsupport::FakeRunningGame
{
public:
    PassiveGame()
    {
        weapons.getRecords() = {
            weaponOf("Longsword", "One-handed weapon", "One-Handed Swords"),
            weaponOf("Short sword", "Light weapon", "Light Swords"),
            weaponOf("Dagger", "Light weapon", "Light Swords"),
            weaponOf("Battleaxe", "One-handed weapon", "Axes"),
            weaponOf("Heavy mace", "One-handed weapon", "Maces"),
            weaponOf("Quarterstaff", "Two-handed weapon", "Simple Weapons"),
            weaponOf("Heavy shield", "Shield", "Heavy shields"),
            weaponOf("Light shield", "Shield", "Light shields"),
            weaponOf("Leather", "Armour", "Light armour"),
            weaponOf("Chainmail", "Armour", "Medium armour"),
            weaponOf("Full plate", "Armour", "Heavy armour"),
            weaponOf("Robe", "Armour", "None"),
        };
        moduleTables.weapons = &weapons;
    }
    const cGameOptions* getGameOptions() const override { return &options; }

    cWeaponTable weapons;
    cGameOptions options;
};

// The step as each recompute runs it: the granted effects go, then come again.
void passiveStep(cCreature& c, PassiveGame& game)
{
    c.clearRecomputedEffects();
    c.applyPassivePowers(&game);
}

// "type|name|amount|bonus type|origin|originator" of every effect, in order.
std::vector<std::string> describe(const cCreature& c)
{
    std::vector<std::string> out;
    for (const cMagicEffect& e : c.effects())
        out.push_back(e.type + "|" + e.name + "|" + std::to_string(e.amount) + "|" + e.bonusType + "|" + e.origin +
                      "|" + e.originator);
    return out;
}

// A plain creature of a class and level with Wisdom 10 and Charisma 10.
cCreature plain(const std::string& className = "Fighter", int level = 5)
{
    return creaturecast::castBase("Subject", "Human", "Humanoid", className, level, 3, {10, 10, 10, 10, 10, 10}, 30);
}

TEST(PassivePowers, DeathThresholdFollowsHitDiceSurvivalAndLuck)
{
    struct Case
    {
        float hitDice;
        bool progressive;
        std::vector<std::string> feats;
        int threshold;
    };
    const Case cases[] = {
        {0.5f, true, {}, -10},
        {1.0f, true, {}, -10},
        {6.9f, true, {}, -15},
        {11.0f, true, {}, -20},
        {6.9f, false, {}, -10},
        {6.9f, true, {"[Fighter] Survival II", "[Class] Domain Power Luck"}, -30},
        {6.9f, true, {"[Fighter] Survival I", "[Fighter] Survival II"}, -25},
        {6.9f, true, {"[Fighter] Survival I"}, -20},
        {3.0f, false, {"[Class] Domain Power Luck"}, -15},
    };
    for (const Case& k : cases) {
        PassiveGame game;
        game.options.progressiveDeathThreshold = k.progressive ? 1 : 0;
        cCreature c = plain();
        c.hitDice().base = k.hitDice;
        castFeats(c, k.feats);
        c.setDeathThreshold(-10);
        passiveStep(c, game);
        EXPECT_EQ(c.getDeathThreshold(), k.threshold) << k.hitDice << " hit dice, " << k.feats.size() << " feats";
    }
    // Without a game (no options) the threshold is the fixed -10.
    cCreature c = plain();
    c.hitDice().base = 8.0f;
    c.applyPassivePowers(nullptr);
    EXPECT_EQ(c.getDeathThreshold(), -10);
}

TEST(PassivePowers, LimitedUseMaxima)
{
    struct Case
    {
        std::string className;
        int level;
        int intelligence;
        int charisma;
        std::vector<std::string> feats;
        cSpecialAbility ability;
        std::vector<int> expected;  // the ability's values after the step
    };
    const cSpecialAbility songs{"Bard Songs", "None", {0, 1, 2}};
    const cSpecialAbility drain{"Spell Like Ability", "Life Drain (Death Knight)", {0, 0, 0, 2}};
    const cSpecialAbility smite{"Smite", "None", {2, 1, 0, 0}};
    const cSpecialAbility rage{"Rage", "None", {2, 0, 6, 9}};
    const Case cases[] = {
        {"Bard", 3, 11, 13, {}, songs, {2, 1, 2}},  // S = 3 + 5 + 6 - 10 = 4
        {"Bard", 1, 10, 10, {}, songs, {1, 1, 2}},  // S = 1
        {"Bard", 9, 16, 18, {}, songs, {8, 1, 2}},  // S = 9 + 8 + 9 - 10 = 16
        {"Death Knight", 4, 10, 9, {}, drain, {1, 0, 4, 2}},
        {"Death Knight", 7, 10, 17,
         {"[Death Knight] Extra Life Drain", "[Death Knight] Improved Life Drain", "[Death Knight] Swift Life Drain"},
         drain, {7, 0, 7, 2}},
        {"Fighter", 7, 10, 17, {}, drain, {0, 0, 0, 2}},  // only a death knight
        {"Paladin", 4, 10, 10, {"[Paladin] Extra Smite", "[Death Knight] Extra Smite"}, smite, {2, 1, 0, 3}},
        {"Paladin", 4, 10, 10, {}, smite, {2, 1, 0, 2}},
        {"Barbarian", 4, 10, 10, {"[Barbarian] Improved Rage"}, rage, {2, 0, 6, 3}},
        {"Barbarian", 4, 10, 10, {}, rage, {2, 0, 6, 2}},
    };
    for (const Case& k : cases) {
        PassiveGame game;
        cCreature c = plain(k.className, k.level);
        setBoth(c.intelligence(), k.intelligence);
        setBoth(c.charisma(), k.charisma);
        castFeats(c, k.feats);
        castAbilities(c, {k.ability});
        passiveStep(c, game);
        const cSpecialAbility& after = c.specialAbilities().at(0);
        std::vector<int> values;
        for (int i = 0; i < after.dataCount(); ++i) values.push_back(after.getDataByte(i));
        EXPECT_EQ(values, k.expected) << k.className << " " << k.ability.name;
    }
}

// Feats and what they grant, in the order the step appends them.
TEST(PassivePowers, FeatGrants)
{
    struct Case
    {
        std::vector<std::string> feats;
        std::vector<std::string> effects;
    };
    const Case cases[] = {
        {{"[Fighter] Heroic Attack Focus", "[Fighter] Greater Attack Focus", "[All] Attack Focus",
          "[All] Epic Attack Focus"},
         {"Bonus|Attack Rolls|3|Generic|Feat|[Fighter] Heroic Attack Focus",
          "Bonus|Attack Rolls|1|Generic|Feat|[All] Epic Attack Focus"}},
        {{"[Fighter] Greater Damage Focus", "[Fighter] Damage Focus", "[All] Epic Damage Focus"},
         {"Bonus|Damage Rolls|4|Generic|Feat|[Fighter] Greater Damage Focus",
          "Bonus|Damage Rolls|2|Generic|Feat|[All] Epic Damage Focus"}},
        {{"[Monk] Melee Focus", "[All] Marksman", "[All] Epic Speed", "[Death Knight] Lightning Speed"},
         {"Bonus|Melee Attack Rolls|1|Generic|Feat|[Monk] Melee Focus",
          "Bonus|Ranged Attack Rolls|1|Generic|Feat|[All] Marksman", "Bonus|Speed|5|Generic|Feat|[Death Knight] Lightning Speed",
          "Bonus|Speed|5|Generic|Feat|[All] Epic Speed"}},
        {{"[All] Epic Fortitude", "[All] Epic Initiative", "[All] Heroic Initiative"}, {}},
        {{"[All] Improved Initiative", "[All] Heroic Initiative", "[All] Epic Initiative", "[All] Great Fortitude",
          "[All] Epic Fortitude", "[All] Improved Luck"},
         {"Bonus|Fortitude Saving Throws|2|Generic|Feat|[All] Great Fortitude",
          "Bonus|Fortitude Saving Throws|2|Generic|Feat|[All] Epic Fortitude",
          "Bonus|Fortitude Saving Throws|1|Generic|Feat|[All] Improved Luck",
          "Bonus|Willpower Saving Throws|1|Generic|Feat|[All] Improved Luck",
          "Bonus|Reflex Saving Throws|1|Generic|Feat|[All] Improved Luck",
          "Bonus|Initiative Checks|4|Generic|Feat|[All] Improved Initiative",
          "Bonus|Initiative Checks|4|Generic|Feat|[All] Heroic Initiative",
          "Bonus|Initiative Checks|4|Generic|Feat|[All] Epic Initiative"}},
        {{"[Psychic Warrior] Perfect Combat Casting", "[All] Melee Touch Magic", "[All] Heroic Concentration"}, {
          "Bonus|Melee Touch Attack Rolls|2|Generic|Feat|[All] Melee Touch Magic"}},
        {{"[All] Melee Touch Magic", "[All] Improved Touch Attacks"},
         {"Bonus|Melee Touch Attack Rolls|1|Generic|Feat|[All] Improved Touch Attacks",
          "Bonus|Ranged Touch Attack Rolls|1|Generic|Feat|[All] Improved Touch Attacks"}},
        {{"[All] Superior Concentration", "[Wizard] Perfect Combat Casting", "[All] Epic Concentration"},
         {"Bonus|Concentration Checks|4|Generic|Feat|[All] Superior Concentration",
          "Bonus|Concentration Checks|4|Generic|Feat|Perfect Combat Casting"}},
        {{"[All] Superior Concentration", "[All] Heroic Concentration", "[All] Epic Concentration"},
         {"Bonus|Concentration Checks|4|Generic|Feat|[All] Superior Concentration",
          "Bonus|Concentration Checks|4|Generic|Feat|[All] Heroic Concentration",
          "Bonus|Concentration Checks|4|Generic|Feat|[All] Epic Concentration"}},
        {{"[All] Dodge", "[Rogue] Greater Dodge", "[Monk] Greater Dodge", "[All] Epic Defence", "[Half-Giant] Skirmisher"},
         {"Bonus|Armour Class|1|Dodge|Feat|[All] Dodge", "Bonus|Armour Class|1|Dodge|Feat|[Monk] Greater Dodge",
          "Bonus|Armour Class|1|Dodge|Feat|[Rogue] Greater Dodge", "Bonus|Armour Class|1|Generic|Feat|[All] Epic Defence",
          "Bonus|Attack Rolls|1|Generic|Feat|[Half-Giant] Skirmisher",
          "Bonus|Armour Class|1|Generic|Feat|[Half-Giant] Skirmisher"}},
        {{"[Bard] Bard Stamina", "[All] Iron Will", "[All] Lightning Reflexes", "[All] Epic Reflexes"},
         {"Bonus|Maximum Bard Uses|2|Generic|Feat|[Bard] Bard Stamina",
          "Bonus|Willpower Saving Throws|2|Generic|Feat|[All] Iron Will",
          "Bonus|Reflex Saving Throws|2|Generic|Feat|[All] Lightning Reflexes",
          "Bonus|Reflex Saving Throws|2|Generic|Feat|[All] Epic Reflexes"}},
        // Energy resistance feats, under any tag.
        {{"[Barbarian] Fire Resistance", "[Half-Salamander] Racial Fire Resistance"},
         {"Energy Damage Reduction|Fire|20|Generic|Feat|Racial Fire Resistance"}},
        {{"[Barbarian] Fire Resistance", "[Druid] Cold Resistance", "[Drake] Racial Acid Resistance",
          "[Drake] Racial Electricity Resistance"},
         {"Energy Damage Reduction|Fire|10|Generic|Feat|Fire Resistance",
          "Energy Damage Reduction|Cold|10|Generic|Feat|Cold Resistance",
          "Energy Damage Reduction|Electricity|10|Generic|Feat|Racial Electricity Resistance",
          "Energy Damage Reduction|Acid|10|Generic|Feat|Racial Acid Resistance"}},
    };
    for (const Case& k : cases) {
        PassiveGame game;
        cCreature c = plain();
        c.setStateByte(1);
        castFeats(c, k.feats);
        passiveStep(c, game);
        EXPECT_EQ(describe(c), k.effects) << k.feats.front();
    }
}

TEST(PassivePowers, MeleeFocusNeedsTheStateByte)
{
    PassiveGame game;
    cCreature c = plain();
    castFeats(c, {"[Rogue] Melee Focus"});
    passiveStep(c, game);
    EXPECT_TRUE(describe(c).empty());
    c.setStateByte(1);
    passiveStep(c, game);
    EXPECT_EQ(describe(c), std::vector<std::string>{"Bonus|Melee Attack Rolls|1|Generic|Feat|[Rogue] Melee Focus"});
}

// Every field of a granted effect: the defaults and a row's own values.
TEST(PassivePowers, EffectFields)
{
    PassiveGame game;
    cCreature c = plain();
    castFeats(c, {"[All] Marksman"});
    castAbilities(c, {{"Natural Invisibility", "None", {}}});
    passiveStep(c, game);
    ASSERT_EQ(c.effectCount(), 2);
    const cMagicEffect& marksman = c.effectAt(0);
    EXPECT_EQ(marksman.durationType, kDurationPermanent);
    EXPECT_EQ(marksman.icon, "Graphics/EffectIcons/Upgrade.png");
    EXPECT_EQ(marksman.helpTopic, 31035);
    EXPECT_EQ(marksman.originSpell, "");
    EXPECT_EQ(marksman.originatorInitiative, 0);
    const cMagicEffect& invisible = c.effectAt(1);
    EXPECT_EQ(invisible.type, "Condition");
    EXPECT_EQ(invisible.name, "Greater Invisibility");
    EXPECT_EQ(invisible.amount, 50);
    EXPECT_EQ(invisible.bonusType, "Magic");
    EXPECT_EQ(invisible.origin, "Special ability");
    EXPECT_EQ(invisible.originSpell, "Natural Invisibility Ability");
    EXPECT_EQ(invisible.icon, "Graphics/EffectIcons/Invisibility.png");
    EXPECT_EQ(invisible.helpTopic, 131015);
    EXPECT_NE(c.hasGreaterInvisibility(), 0);
}

TEST(PassivePowers, CombinedFightingStyleCountsDistinctWeaponGroups)
{
    struct Case
    {
        std::string feat;
        std::string right;
        std::string left;
        std::vector<std::string> effects;
    };
    const Case cases[] = {
        {"[Gladiator] Combined Fighting Style II", "Short sword", "Dagger", {}},
        {"[Gladiator] Combined Fighting Style II", "Longsword", "Battleaxe",
         {"Bonus|Melee Attack Rolls|2|Generic|Feat|[Gladiator] Combined Fighting Style II",
          "Bonus|Melee Damage Rolls|2|Generic|Feat|[Gladiator] Combined Fighting Style II"}},
        {"[Gladiator] Combined Fighting Style I", "Longsword", "Dagger",
         {"Bonus|Melee Attack Rolls|1|Generic|Feat|[Gladiator] Combined Fighting Style I",
          "Bonus|Melee Damage Rolls|1|Generic|Feat|[Gladiator] Combined Fighting Style I"}},
        {"[Gladiator] Combined Fighting Style I", "Longsword", "Heavy shield", {}},  // a shield is no weapon
    };
    for (const Case& k : cases) {
        PassiveGame game;
        cCreature c = plain("Gladiator", 6);
        castFeats(c, {k.feat});
        castEquip(c, {{k.right, "Right hand"}, {k.left, "Left hand"}});
        passiveStep(c, game);
        EXPECT_EQ(describe(c), k.effects) << k.right << " + " << k.left;
    }
    // With both levels of the style and a single group, level I does not step in.
    PassiveGame game;
    cCreature c = plain("Gladiator", 6);
    castFeats(c, {"[Gladiator] Combined Fighting Style II", "[Gladiator] Combined Fighting Style I"});
    castEquip(c, {{"Short sword", "Right hand"}, {"Dagger", "Left hand"}});
    passiveStep(c, game);
    EXPECT_TRUE(describe(c).empty());
}

// Armour-dependent grants: the torso and the left hand decide.
TEST(PassivePowers, ArmourDependentGrants)
{
    struct Case
    {
        std::string className;
        int level;
        std::vector<std::string> feats;
        std::vector<cSpecialAbility> abilities;
        std::string torso;
        std::string leftHand;
        std::vector<std::string> effects;
    };
    const cSpecialAbility monkDodge{"Monk Dodge Bonus", "None", {1}};
    const cSpecialAbility monkSpeed{"Monk Speed Bonus", "None", {20}};
    const cSpecialAbility concealment{"Concealment", "None", {20}};
    const Case cases[] = {
        {"Fighter", 5, {"[Dwarf] Dwarven Armour Training"}, {}, "Chainmail", "", {}},
        {"Samurai", 5, {"[Dwarf] Dwarven Armour Training"}, {}, "Leather", "",
         {"Bonus|Armour Class|1|Generic|Feat|[Dwarf] Dwarven Armour Training"}},
        {"Samurai", 5, {"[Dwarf] Dwarven Armour Training"}, {}, "", "", {}},
        {"Fighter", 5, {"[Dwarf] Dwarven Armour Training", "[Paladin] Divine Armour"}, {}, "Full plate", "",
         {"Bonus|Armour Class|1|Generic|Feat|[Dwarf] Dwarven Armour Training"}},
        {"Fighter", 5, {"[Fighter] Armour Expertise II"}, {}, "Robe", "", {}},
        {"Fighter", 5, {"[Fighter] Armour Expertise II"}, {}, "Leather", "",
         {"Bonus|Armour Class|1|Generic|Feat|[Fighter] Armour Expertise II"}},
        {"Monk", 6, {"[Class] Fast Movement"}, {monkDodge, monkSpeed}, "Robe", "",
         {"Bonus|Speed|10|Generic|Class power|Fast Movement", "Bonus|Armour Class|1|Dodge|Class power|Monk Dodge Bonus",
          "Bonus|Speed|20|Enhancement|Class power|Monk Speed Bonus"}},
        {"Monk", 6, {"[Class] Fast Movement"}, {monkDodge, monkSpeed}, "Full plate", "", {}},
        {"Monk", 6, {}, {monkDodge, monkSpeed}, "", "Light shield", {}},
        {"Monk", 6, {}, {concealment}, "", "", {"Condition|Concealment|20|Magic|Special ability|Concealment"}},
        {"Monk", 6, {}, {concealment}, "Leather", "", {}},
        {"Rogue", 6, {}, {concealment}, "Full plate", "Heavy shield",
         {"Condition|Concealment|20|Magic|Special ability|Concealment"}},
        {"Fighter", 7, {"[Class] Armour Mastery"}, {}, "", "",
         {"Bonus|Armour Class|5|Generic|Class power|Armour Mastery, Light Armour"}},
        {"Fighter", 20, {"[Class] Armour Mastery"}, {}, "Leather", "",
         {"Bonus|Armour Class|9|Generic|Class power|Armour Mastery, Light Armour"}},
        {"Fighter", 7, {"[Class] Armour Mastery"}, {}, "Chainmail", "",
         {"Bonus|Armour Class|2|Generic|Class power|Armour Mastery, Medium Armour"}},
        {"Fighter", 7, {"[Class] Armour Mastery"}, {}, "Full plate", "",
         {"Bonus|Armour Class|1|Generic|Class power|Armour Mastery, Heavy Armour"}},
        {"Ranger", 7, {}, {{"Archery Bonus", "None", {2}}}, "Leather", "",
         {"Bonus|Ranged Attack Rolls|2|Generic|Class power|Archery Bonus",
          "Bonus|Ranged Damage Rolls|2|Generic|Class power|Archery Bonus"}},
        {"Ranger", 7, {}, {{"Archery Bonus", "None", {2}}}, "Chainmail", "", {}},
        {"Ranger", 7, {}, {{"Archery Bonus", "None", {0}}}, "", "", {}},
    };
    for (const Case& k : cases) {
        PassiveGame game;
        cCreature c = plain(k.className, k.level);
        castFeats(c, k.feats);
        castAbilities(c, k.abilities);
        if (!k.torso.empty()) castEquip(c, {{k.torso, "Torso"}});
        if (!k.leftHand.empty()) castEquip(c, {{k.leftHand, "Left hand"}});
        passiveStep(c, game);
        EXPECT_EQ(describe(c), k.effects) << k.className << " in '" << k.torso << "' with '" << k.leftHand << "'";
    }
}

TEST(PassivePowers, MonkDodgeCountsTheBestWisdomEnhancementAndPenalties)
{
    struct Case
    {
        int wisdom;
        std::vector<cMagicEffect> effects;
        int bonus;
    };
    auto effect = [](const char* type, const char* bonusType, int amount) {
        cMagicEffect e;
        e.type = type;
        e.name = "Wisdom";
        e.bonusType = bonusType;
        e.amount = amount;
        e.origin = "Spell";
        return e;
    };
    const Case cases[] = {
        {14, {effect("Ability Increase", "Enhancement", 4), effect("Penalty", "Generic", 2)}, 4},
        {14, {effect("Bonus", "Enhancement", 2), effect("Ability Increase", "Enhancement", 4)}, 5},  // the best: 4
        {14, {effect("Bonus", "Morale", 6)}, 3},  // only enhancements count
        {8, {}, 1},                                // the modifier never goes below 0
        {12, {effect("Bonus", "Enhancement", -4)}, 2},
    };
    for (const Case& k : cases) {
        PassiveGame game;
        cCreature c = plain("Monk", 6);
        setBoth(c.wisdom(), k.wisdom);
        castAbilities(c, {{"Monk Dodge Bonus", "None", {1}}});
        for (const cMagicEffect& e : k.effects) c.addEffect(e);
        passiveStep(c, game);
        ASSERT_EQ(c.effectCount(), static_cast<int>(k.effects.size()) + 1) << k.wisdom;
        EXPECT_EQ(c.effects().back().originator, "Monk Dodge Bonus");
        EXPECT_EQ(c.effects().back().amount, k.bonus) << k.wisdom;
    }
}

// Racial values, class features, domains and familiars.
TEST(PassivePowers, RacialClassDomainAndFamiliarGrants)
{
    struct Case
    {
        const char* what;
        void (*setUp)(cCreature&);
        std::vector<std::string> effects;
    };
    const Case cases[] = {
        {"spell resistance 0", [](cCreature& c) { castAbilities(c, {{"Spell Resistance", "None", {0}}}); }, {}},
        {"spell resistance and spider",
         [](cCreature& c) {
             castAbilities(c, {{"Spell Resistance", "None", {18}}});
             castFeats(c, {"[Class] Familiar, Spider (+1 Spell Resistance)"});
         },
         {"Condition|Spell Resistance|18|Magic|Special ability|Spell Resistance",
          "Bonus|Spell Resistance|1|Generic|Familiar|Spider"}},
        {"spider alone", [](cCreature& c) { castFeats(c, {"[Class] Familiar, Spider (+1 Spell Resistance)"}); },
         {"Bonus|Spell Resistance|1|Generic|Familiar|Spider"}},
        {"racial armour class",
         [](cCreature& c) {
             setBoth(c.deflectionBonus(), 2);
             setBoth(c.dodgeBonus(), 1);
             setBoth(c.naturalArmour(), 3);
             setBoth(c.naturalArmourEnhancement(), 1);
             castFeats(c, {"[Racial] Improved Natural Armour"});
         },
         {"Bonus|Armour Class|2|Deflection|Racial power|Deflection Bonus To AC",
          "Bonus|Armour Class|1|Dodge|Racial power|Dodge Bonus To AC",
          "Bonus|Armour Class|4|Natural Armour|Racial power|Natural Armour",
          "Bonus|Armour Class|1|Natural Armour Enhancement|Racial power|Natural Armour Enhancement Bonus"}},
        {"improved natural armour without natural armour",
         [](cCreature& c) { castFeats(c, {"[Racial] Improved Natural Armour"}); }, {}},
        {"druid +2 +1 greater",
         [](cCreature& c) {
             castFeats(c, {"[Class] +1 Natural Armour Enhancement", "[Class] +2 Natural Armour Enhancement",
                           "[Druid] Greater Druid Armour"});
         },
         {"Bonus|Armour Class|4|Natural Armour Enhancement|Class power|Druid Natural Armour Enhancement Bonus"}},
        {"druid improved only", [](cCreature& c) { castFeats(c, {"[Druid] Improved Druid Armour"}); },
         {"Bonus|Armour Class|1|Natural Armour Enhancement|Class power|Druid Natural Armour Enhancement Bonus"}},
        {"natural weapon enhancement", [](cCreature& c) { setBoth(c.naturalWeaponEnhancement(), 2); },
         {"Bonus|Natural Weapon Attack Rolls|2|Enhancement|Racial power|Natural Weapon Enhancement Bonus",
          "Bonus|Natural Weapon Damage Rolls|2|Enhancement|Racial power|Natural Weapon Enhancement Bonus"}},
        {"deflect arrows", [](cCreature& c) { castFeats(c, {"[Class] Deflect Arrows"}); },
         {"Bonus|Armour Class Versus Ranged Non-Touch Attacks|2|Generic|Class power|Deflect Arrows",
          "Bonus|Armour Class Versus Ranged Touch Attacks|2|Generic|Class power|Deflect Arrows"}},
        {"improved deflect arrows",
         [](cCreature& c) { castFeats(c, {"[Class] Deflect Arrows", "[Monk] Improved Deflect Arrows"}); },
         {"Bonus|Armour Class Versus Ranged Non-Touch Attacks|4|Generic|Class power|Deflect Arrows",
          "Bonus|Armour Class Versus Ranged Touch Attacks|4|Generic|Class power|Deflect Arrows"}},
        {"familiars and domains",
         [](cCreature& c) {
             castFeats(c, {"[Class] Familiar, Snake (+2 Concentration)", "[Class] Familiar, Raven (+2 Initiative)",
                           "[Class] Domain Power War", "[Class] Domain Power Protection",
                           "[Class] Domain Power Mysticism", "[All] Epic Defence", "[Class] Domain Power Travel",
                           "[Class] Domain Power Metal", "[Class] Domain Power Luck"});
         },
         {"Bonus|Initiative Checks|2|Generic|Familiar|Raven", "Bonus|Concentration Checks|2|Generic|Familiar|Snake",
          "Bonus|Concentration Checks|2|Divine|Domain power|Mysticism",
          "Bonus|Armour Class|1|Divine|Domain power|Protection", "Bonus|Armour Class|1|Generic|Feat|[All] Epic Defence",
          "Bonus|Attack Rolls|1|Divine|Domain power|War", "Bonus|Melee Damage Rolls|2|Divine|Domain power|Metal",
          "Condition|Touch Of Adamantine|0|Divine|Domain power|Metal", "Bonus|Speed|10|Divine|Domain power|Travel",
          "Bonus|Fortitude Saving Throws|2|Divine|Domain power|Luck",
          "Bonus|Willpower Saving Throws|2|Divine|Domain power|Luck",
          "Bonus|Reflex Saving Throws|2|Divine|Domain power|Luck"}},
        {"sonic only", [](cCreature& c) { c.energyResistances().sonic().base = 5; },
         {"Energy Damage Reduction|Sonic|5|Generic|Racial power|Sonic Resistance"}},
        {"fire and sonic, then feats",
         [](cCreature& c) {
             c.energyResistances().sonic().base = 5;
             c.energyResistances().fire().base = 10;
             castFeats(c, {"[Barbarian] Cold Resistance"});
         },
         {"Energy Damage Reduction|Fire|10|Generic|Racial power|Fire Resistance",
          "Energy Damage Reduction|Sonic|5|Generic|Racial power|Sonic Resistance",
          "Energy Damage Reduction|Cold|10|Generic|Feat|Cold Resistance"}},
        {"rogue specialisations and way of the candle",
         [](cCreature& c) {
             c.setClassName("Rogue");
             castFeats(c, {"[Class] Rogue Specialisation Ninja", "[Class] Rogue Specialisation Assassin",
                           "[Class] Way Of The Candle"});
         },
         {"Bonus|Damage Rolls|1|Generic|Class power|Way Of The Candle",
          "Bonus|Damage Rolls|1|Generic|Class power|Rogue Specialisation Assassin",
          "Bonus|Willpower Saving Throws|2|Generic|Class power|Rogue Specialisation Ninja"}},
        {"a specialisation outside the rogue class",
         [](cCreature& c) { castFeats(c, {"[Class] Rogue Specialisation Assassin"}); }, {}},
        {"panache at Charisma 12",
         [](cCreature& c) {
             c.charisma().current = 12;
             castFeats(c, {"[Class] Panache"});
         },
         {"Bonus|Fortitude Saving Throws|1|Generic|Class power|Panache",
          "Bonus|Willpower Saving Throws|1|Generic|Class power|Panache",
          "Bonus|Reflex Saving Throws|1|Generic|Class power|Panache",
          "Bonus|Initiative Checks|1|Generic|Class power|Panache"}},
        {"panache at Charisma 11",
         [](cCreature& c) {
             c.charisma().current = 11;
             castFeats(c, {"[Class] Panache"});
         },
         {}},
    };
    for (const Case& k : cases) {
        PassiveGame game;
        cCreature c = plain();
        k.setUp(c);
        passiveStep(c, game);
        EXPECT_EQ(describe(c), k.effects) << k.what;
    }
}

TEST(PassivePowers, StillfingerNeedsTheExactSubrace)
{
    struct Case
    {
        const char* race;
        const char* subraceFeat;
        bool granted;
    };
    const Case cases[] = {{"Halfling", "[Subrace]Stillfinger", true},
                          {"Halfling", "[Subrace]Stillfinger Halfling", false},
                          {"Gnome", "[Subrace]Stillfinger", false}};
    for (const Case& k : cases) {
        PassiveGame game;
        cCreature c = plain();
        c.setRace(k.race);
        castFeats(c, {k.subraceFeat});
        passiveStep(c, game);
        EXPECT_EQ(describe(c).size(), k.granted ? 1u : 0u) << k.race << " " << k.subraceFeat;
    }
}

TEST(PassivePowers, RegenerationAndMonkGrappleOnlyInCombat)
{
    PassiveGame game;
    cCreature troll = creaturecast::castBase("Troll", "Troll", "Giant", "Giant", 6, 4, {23, 14, 23, 6, 9, 6}, 63);
    castAbilities(troll, {{"Regeneration", "None", {5}}, {"Monk Grapple Bonus", "None", {-1}}});
    troll.setStateByte(1);
    troll.setCombatantIndex(3);
    troll.setStartOfTurnDone(1, false);  // effects added now are marked new, unless asked not to
    passiveStep(troll, game);
    EXPECT_TRUE(describe(troll).empty());

    game.battle.combatOn = true;
    passiveStep(troll, game);
    passiveStep(troll, game);
    ASSERT_EQ(describe(troll), (std::vector<std::string>{"Condition|Fast Healing|5|Generic|Racial power|Regeneration",
                                                         "Bonus|Grapple Rolls|-1|Generic|Class power|Monk Grapple Bonus"}));
    const cMagicEffect& healing = troll.effectAt(0);
    EXPECT_EQ(healing.durationType, 1);
    EXPECT_EQ(healing.originatorInitiative, 3);
    EXPECT_EQ(healing.helpTopic, 38070);
    EXPECT_EQ(healing.marks[cMagicEffect::kMarkNew], 0);
    EXPECT_EQ(troll.effectAt(1).marks[cMagicEffect::kMarkNew], 1);
    EXPECT_NE(troll.isFastHealing(), 0);

    // A "Fast Healing" condition of another origin stops a second one.
    cCreature other = troll;
    other.clearRecomputedEffects();
    other.addEffect("Condition", "Fast Healing", 2, "Generic", 1, 0, 0, "Spell", "Troll", "Lesser Regeneration", 0, 0,
                    0, "", 0, 3);
    other.applyPassivePowers(&game);
    EXPECT_EQ(describe(other), (std::vector<std::string>{"Condition|Fast Healing|2|Generic|Spell|Troll",
                                                         "Bonus|Grapple Rolls|-1|Generic|Class power|Monk Grapple Bonus"}));

    // A creature whose state byte is 0 gets neither.
    troll.setStateByte(0);
    passiveStep(troll, game);
    EXPECT_TRUE(describe(troll).empty());
}

TEST(PassivePowers, Transformations)
{
    struct Case
    {
        const char* transformation;
        int helpTopic;
        std::vector<std::string> effects;  // "type|name|amount"
    };
    const Case cases[] = {
        {"Path to Lichdom", 37330,
         {"Energy Resistance|Cold|50", "Energy Vulnerability|Fire|50", "Immunity|Death|0", "Immunity|Disintegration|0"}},
        {"Celestial Ascent", 37340,
         {"Energy Resistance|Acid|50", "Energy Vulnerability|Electricity|50", "Immunity|Negative Energy|0",
          "Immunity|Level Drain|0", "Bonus|Armour Class|4", "Condition|Fire Shield|0", "Bonus|Initiative Checks|4"}},
        {"Construct Transformation", 37350,
         {"Energy Resistance|Sonic|50", "Energy Vulnerability|Acid|50", "Immunity|Fire|0", "Immunity|Cold|0",
          "Condition|Medium Base Attack Bonus|0", "Bonus|Armour Class|4"}},
        {"Astral Projection", 37360,
         {"Energy Resistance|Electricity|50", "Energy Vulnerability|Cold|50", "Condition|Mind Blank|0",
          "Bonus|Fortitude Saving Throws|4", "Bonus|Willpower Saving Throws|4", "Bonus|Reflex Saving Throws|4"}},
        {"Elemental Form", 37370,
         {"Energy Resistance|Fire|50", "Energy Vulnerability|Sonic|50", "Condition|Freedom Of Movement|0"}},
    };
    for (const char* className : {"Wizard", "Sorcerer", "Fighter"}) {
        for (const Case& k : cases) {
            PassiveGame game;
            cCreature c = plain(className, 12);
            castFeats(c, {std::string("[Class] ") + k.transformation});
            passiveStep(c, game);
            passiveStep(c, game);
            std::vector<std::string> got;
            for (const cMagicEffect& e : c.effects()) {
                got.push_back(e.type + "|" + e.name + "|" + std::to_string(e.amount));
                EXPECT_EQ(e.origin, "Class power");
                EXPECT_EQ(e.originator, k.transformation);
                EXPECT_EQ(e.helpTopic, k.helpTopic);
                EXPECT_EQ(e.bonusType, "Generic");
                EXPECT_EQ(e.durationType, e.name == "Medium Base Attack Bonus" ? kDurationCondition : kDurationPermanent);
            }
            EXPECT_EQ(got, std::string(className) == "Fighter" ? std::vector<std::string>() : k.effects)
                << className << " " << k.transformation;
        }
    }
}

// The cast after one step and after a second: the same effects, none twice.
TEST(PassivePowers, TheStepRunTwiceGivesTheSameEffects)
{
    struct Case
    {
        cCreature creature;
        std::vector<std::string> effects;
    };
    cCreature wizard = creaturecast::castWizard();
    castFeats(wizard, {"[Class] Elemental Form"});
    cCreature cleric = creaturecast::castCleric();
    castFeats(cleric, {"[Class] Domain Power Luck"});
    const Case cases[] = {
        {creaturecast::castFighter(), {"Bonus|Damage Rolls|2|Generic|Feat|[Fighter] Damage Focus"}},
        {wizard,
         {"Bonus|Initiative Checks|2|Generic|Familiar|Raven", "Energy Resistance|Fire|50|Generic|Class power|Elemental Form",
          "Energy Vulnerability|Sonic|50|Generic|Class power|Elemental Form",
          "Condition|Freedom Of Movement|0|Generic|Class power|Elemental Form"}},
        {cleric,
         {"Bonus|Attack Rolls|1|Divine|Domain power|War", "Bonus|Fortitude Saving Throws|2|Divine|Domain power|Luck",
          "Bonus|Willpower Saving Throws|2|Divine|Domain power|Luck",
          "Bonus|Reflex Saving Throws|2|Divine|Domain power|Luck"}},
        {creaturecast::castMonk(), {"Bonus|Armour Class|4|Dodge|Class power|Monk Dodge Bonus"}},
        {creaturecast::castRogue(), {}},
        {creaturecast::castDragon(),
         {"Bonus|Armour Class|9|Natural Armour|Racial power|Natural Armour",
          "Bonus|Initiative Checks|4|Generic|Feat|[All] Improved Initiative"}},
    };
    for (const Case& k : cases) {
        PassiveGame game;
        cCreature c = k.creature;
        passiveStep(c, game);
        const int threshold = c.getDeathThreshold();
        EXPECT_EQ(describe(c), k.effects) << c.getName();
        passiveStep(c, game);
        EXPECT_EQ(describe(c), k.effects) << c.getName() << ", second step";
        EXPECT_EQ(c.getDeathThreshold(), threshold) << c.getName();
    }
}

}  // namespace
