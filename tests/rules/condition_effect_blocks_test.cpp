// The condition blocks from energy protection to flight: which effects each
// condition flag (with or without its condition's effect) adds, in order.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "rules/creature.h"
#include "rules/weapon_table.h"
#include "support/fake_game_services.h"
#include "creature_cast.h"

namespace {

using creaturecast::castCleric;
using creaturecast::castFighter;
using creaturecast::castWizard;

struct Added
{
    std::string type;
    std::string data;
    int amount;
    std::string bonusType;
    int help;
    bool operator==(const Added& o) const
    {
        return type == o.type && data == o.data && amount == o.amount && bonusType == o.bonusType && help == o.help;
    }
};

std::ostream& operator<<(std::ostream& out, const Added& a)
{
    return out << "{" << a.type << ", " << a.data << ", " << a.amount << ", " << a.bonusType << ", " << a.help << "}";
}

using Section = std::function<void(cCreature&)>;

// The effects the section appends.
std::vector<Added> run(cCreature& creature, const Section& section)
{
    const std::size_t before = creature.effects().size();
    section(creature);
    std::vector<Added> added;
    for (std::size_t k = before; k < creature.effects().size(); ++k) {
        const cMagicEffect& e = creature.effects()[k];
        added.push_back({e.type, e.name, e.amount, e.bonusType, e.helpTopic});
    }
    return added;
}

// The condition's effect, as a spell leaves it (this also sets its flag).
void giveCondition(cCreature& creature, const std::string& name, int amount, int level = 0)
{
    creature.addEffect("Condition", name, amount, "", 2, 0, 0, "Spell", "Caster", "", 0, 0, level, "", 0, 0);
}

void setFlag(cCreature& creature, const std::string& name) { creature.setConditionFlagByName(name, 1); }

const Section energyAndMorale = [](cCreature& c) { c.applyEnergyAndMoraleConditions(); };
const Section afflictions = [](cCreature& c) { c.applyAfflictionConditions(); };
const Section luck = [](cCreature& c) { c.applyLuckPrayerAndBattleSkillConditions(); };
const Section combatState = [](cCreature& c) { c.applyCombatStateConditions(nullptr); };
const Section body = [](cCreature& c) { c.applyBodyChangingConditions(); };
const Section rage = [](cCreature& c) { c.applyRageSongSpiritAnimalAndFlightConditions(); };

struct Case
{
    const char* what;
    Section section;
    std::function<void(cCreature&)> prepare;
    std::vector<Added> expected;
};

void expectCases(const std::vector<Case>& cases, const std::function<cCreature()>& make = castFighter)
{
    for (const Case& test : cases) {
        cCreature creature = make();
        test.prepare(creature);
        EXPECT_EQ(run(creature, test.section), test.expected) << test.what;
    }
}

}  // namespace

TEST(ConditionEffectBlocksTest, EnergyAndMoraleFlagsGiveTheirEffects)
{
    const std::vector<Case> cases = {
        {"adaptation 10: five reductions in order", energyAndMorale,
         [](cCreature& c) { giveCondition(c, "Energy Adaptation", 10); },
         {{"Energy Damage Reduction", "Acid", 10, "Generic", 131025},
          {"Energy Damage Reduction", "Fire", 10, "Generic", 131022},
          {"Energy Damage Reduction", "Cold", 10, "Generic", 131026},
          {"Energy Damage Reduction", "Electricity", 10, "Generic", 131024},
          {"Energy Damage Reduction", "Sonic", 10, "Generic", 131023}}},
        {"adaptation flag without its effect: nothing", energyAndMorale,
         [](cCreature& c) { setFlag(c, "Energy Adaptation"); }, {}},
        {"fire shield is always 10", energyAndMorale, [](cCreature& c) { giveCondition(c, "Fire Shield", 3); },
         {{"Energy Damage Reduction", "Fire", 10, "Generic", 132140}}},
        {"bless 3", energyAndMorale, [](cCreature& c) { giveCondition(c, "Bless", 3); },
         {{"Bonus", "Attack Rolls", 3, "Morale", 132300}, {"Bonus", "Willpower Saving Throws", 3, "Morale", 132300}}},
        {"bless 0 falls back to 1", energyAndMorale, [](cCreature& c) { giveCondition(c, "Bless", 0); },
         {{"Bonus", "Attack Rolls", 1, "Morale", 132300}, {"Bonus", "Willpower Saving Throws", 1, "Morale", 132300}}},
        {"bane flag without effect falls back to 1", energyAndMorale, [](cCreature& c) { setFlag(c, "Bane"); },
         {{"Penalty", "Attack Rolls", 1, "Morale", 132240},
          {"Penalty", "Willpower Saving Throws", 1, "Morale", 132240}}},
        {"heroism and greater heroism: seven effects", energyAndMorale,
         [](cCreature& c) {
             setFlag(c, "Heroism");
             setFlag(c, "Greater Heroism");
         },
         {{"Bonus", "Attack Rolls", 2, "Morale", 41003},
          {"Bonus", "Saving Throws", 2, "Morale", 21140},
          {"Bonus", "Ability Checks", 2, "Morale", 132880},
          {"Bonus", "Attack Rolls", 4, "Morale", 41003},
          {"Bonus", "Saving Throws", 4, "Morale", 21140},
          {"Bonus", "Ability Checks", 4, "Morale", 132882},
          {"Immunity", "Fear", 0, "Morale", 38120}}},
        {"cursed dirge 3", energyAndMorale, [](cCreature& c) { giveCondition(c, "Cursed Dirge", 3); },
         {{"Penalty", "Attack Rolls", 3, "Morale", 41003}, {"Penalty", "Saving Throws", 3, "Morale", 21140}}},
        {"cursed dirge flag without its effect: penalties of 0", energyAndMorale,
         [](cCreature& c) { setFlag(c, "Cursed Dirge"); },
         {{"Penalty", "Attack Rolls", 0, "Morale", 41003}, {"Penalty", "Saving Throws", 0, "Morale", 21140}}},
    };
    expectCases(cases);
}

TEST(ConditionEffectBlocksTest, AfflictionFlagsGiveTheirEffects)
{
    const std::vector<Case> cases = {
        {"malison 2: five penalties, spell resistance last", afflictions,
         [](cCreature& c) { giveCondition(c, "Malison", 2); },
         {{"Penalty", "Attack Rolls", 2, "Generic", 41003},
          {"Penalty", "Saving Throws", 2, "Generic", 21140},
          {"Penalty", "Ability Checks", 2, "Generic", 21250},
          {"Penalty", "Concentration Checks", 2, "Generic", 41021},
          {"Penalty", "Spell Resistance", 2, "Generic", 38530}}},
        {"malison, lowered SR and agony flags without effects: nothing", afflictions,
         [](cCreature& c) {
             setFlag(c, "Malison");
             setFlag(c, "Lowered SR");
             setFlag(c, "Agony");
         },
         {}},
        {"agony: its own ability-check topic", afflictions, [](cCreature& c) { giveCondition(c, "Agony", -1); },
         {{"Penalty", "Attack Rolls", -1, "Generic", 41003},
          {"Penalty", "Concentration Checks", -1, "Generic", 41021},
          {"Penalty", "Ability Checks", -1, "Generic", 132160}}},
        {"both swarms: both sets", afflictions,
         [](cCreature& c) {
             setFlag(c, "Insect Plague");
             setFlag(c, "Creeping Doom");
         },
         {{"Penalty", "Ranged Attack Rolls", 4, "Generic", 41003},
          {"Condition", "Cannot Charge", 0, "Generic", 133010},
          {"Condition", "No Five Foot Step", 0, "Generic", 133010},
          {"Penalty", "Ranged Attack Rolls", 4, "Generic", 41003},
          {"Penalty", "Armour Class", 2, "Generic", 41005},
          {"Penalty", "Reflex Saving Throws", 2, "Generic", 21140},
          {"Condition", "Cannot Charge", 0, "Generic", 132492},
          {"Condition", "No Five Foot Step", 0, "Generic", 132492}}},
        {"protection, dazzled, shaken", afflictions,
         [](cCreature& c) {
             giveCondition(c, "Protection", 2);
             setFlag(c, "Dazzled");
             setFlag(c, "Shaken");
         },
         {{"Penalty", "Attack Rolls", 1, "Generic", 41003},
          {"Bonus", "Saving Throws", 8, "Resistance", 21140},
          {"Penalty", "Attack Rolls", 2, "Generic", 41003},
          {"Penalty", "Saving Throws", 2, "Generic", 21140}}},
    };
    expectCases(cases);
}

TEST(ConditionEffectBlocksTest, BladesSetTheConcentrationCondition)
{
    cCreature creature = castFighter();
    setFlag(creature, "Wall Of Blades");
    creature.applyAfflictionConditions();
    EXPECT_TRUE(creature.isCastingRequiresConcentrationCheck());
    EXPECT_EQ(creature.effects().back().origin, "Condition");
    EXPECT_EQ(creature.effects().back().originator, "Wall Of Blades");
    EXPECT_EQ(creature.effects().back().durationType, 4);
}

TEST(ConditionEffectBlocksTest, LuckAndPrayerAmounts)
{
    const std::vector<Case> cases = {
        {"divine favour 0 is kept", luck, [](cCreature& c) { giveCondition(c, "Divine Favour", 0); },
         {{"Bonus", "Attack Rolls", 0, "Luck", 41003},
          {"Bonus", "Damage Rolls", 0, "Luck", 41004},
          {"Bonus", "Saving Throws", 0, "Luck", 21140}}},
        {"prayer for allies -3 is raised to 1", luck, [](cCreature& c) { giveCondition(c, "Prayer [Ally]", -3); },
         {{"Bonus", "Attack Rolls", 1, "Luck", 41003},
          {"Bonus", "Damage Rolls", 1, "Luck", 41004},
          {"Bonus", "Saving Throws", 1, "Luck", 21140}}},
        {"prayer against enemies 2", luck, [](cCreature& c) { giveCondition(c, "Prayer [Enemy]", 2); },
         {{"Penalty", "Attack Rolls", 2, "Luck", 41003},
          {"Penalty", "Damage Rolls", 2, "Luck", 41004},
          {"Penalty", "Saving Throws", 2, "Luck", 21140}}},
        {"divine favour flag without its effect: nothing", luck, [](cCreature& c) { setFlag(c, "Divine Favour"); },
         {}},
        {"true strike", luck, [](cCreature& c) { setFlag(c, "True Strike"); },
         {{"Bonus", "Attack Rolls", 20, "Generic", 41003}}},
    };
    expectCases(cases);
}

TEST(ConditionEffectBlocksTest, BattleSkillRaisesTheProgressionOneStep)
{
    const Added flat{"Bonus", "Attack Rolls", 2, "Generic", 41003};
    const Added high{"Condition", "High Base Attack Bonus", 0, "Generic", 21130};
    const Added medium{"Condition", "Medium Base Attack Bonus", 0, "Generic", 21130};
    struct Progression
    {
        std::function<cCreature()> make;
        const char* flagAlreadySet;
        std::vector<Added> expected;
    };
    const std::vector<Progression> cases = {
        {castFighter, nullptr, {flat}},
        {castCleric, nullptr, {high}},
        {castWizard, nullptr, {medium}},
        {castWizard, "Medium Base Attack Bonus", {high}},
        {castWizard, "High Base Attack Bonus", {flat}},
        {[] {
             cCreature c = castFighter();
             c.setClassName("");
             return c;
         },
         nullptr,
         {}},
    };
    for (const Progression& test : cases) {
        cCreature creature = test.make();
        setFlag(creature, "Battle Skill");
        if (test.flagAlreadySet) setFlag(creature, test.flagAlreadySet);
        EXPECT_EQ(run(creature, luck), test.expected) << creature.getClassName();
    }

    // Transformation's grant comes after battle skill in the same pass.
    cCreature wizard = castWizard();
    setFlag(wizard, "Battle Skill");
    setFlag(wizard, "Transformation");
    wizard.applyLuckPrayerAndBattleSkillConditions();
    EXPECT_TRUE(wizard.isMediumBaseAttackBonus());
    EXPECT_TRUE(wizard.isHighBaseAttackBonus());
}

TEST(ConditionEffectBlocksTest, CombatStateFlagsGiveTheirEffects)
{
    const std::vector<Case> cases = {
        {"charge with both feats: +4", combatState,
         [](cCreature& c) {
             creaturecast::castFeats(c, {"[All] Improved Charge", "[All] Greater Charge"});
             setFlag(c, "Charging");
         },
         {{"Bonus", "Attack Rolls", 4, "Generic", 41003}}},
        {"plain charge: +2", combatState, [](cCreature& c) { setFlag(c, "Charging"); },
         {{"Bonus", "Attack Rolls", 2, "Generic", 41003}}},
        {"hasted and slowed cancel", combatState,
         [](cCreature& c) {
             setFlag(c, "Hasted");
             setFlag(c, "Slowed");
         },
         {}},
        {"exhausted and fatigued: both sets", combatState,
         [](cCreature& c) {
             setFlag(c, "Exhausted");
             setFlag(c, "Fatigued");
         },
         {{"Ability Reduction", "Strength", 6, "Generic", 21070},
          {"Ability Reduction", "Dexterity", 6, "Generic", 21080},
          {"Condition", "Move At Half Speed", 0, "Generic", 131059},
          {"Condition", "Cannot Charge", 0, "Generic", 131059},
          {"Ability Reduction", "Strength", 2, "Generic", 21070},
          {"Ability Reduction", "Dexterity", 2, "Generic", 21080},
          {"Condition", "Cannot Charge", 0, "Generic", 131060}}},
        {"entangled by a spell: half speed", combatState, [](cCreature& c) { giveCondition(c, "Entangled", 0); },
         {{"Penalty", "Attack Rolls", 2, "Generic", 41003},
          {"Ability Reduction", "Dexterity", 4, "Generic", 21080},
          {"Condition", "Move At Half Speed", 0, "Generic", 131074},
          {"Condition", "Cannot Charge", 0, "Generic", 131074},
          {"Condition", "No Five Foot Step", 0, "Generic", 131074},
          {"Condition", "Casting Requires Concentration Check", 15, "Generic", 41021}}},
        {"entangled by terrain beside a spell: no half speed", combatState,
         [](cCreature& c) {
             giveCondition(c, "Entangled", 0);
             c.addEffect("Condition", "Entangled", 0, "", 4, 0, 0, "Terrain", "Square", "", 0, 0, 0, "", 0, 0);
         },
         {{"Penalty", "Attack Rolls", 2, "Generic", 41003},
          {"Ability Reduction", "Dexterity", 4, "Generic", 21080},
          {"Condition", "Cannot Charge", 0, "Generic", 131074},
          {"Condition", "No Five Foot Step", 0, "Generic", 131074},
          {"Condition", "Casting Requires Concentration Check", 15, "Generic", 41021}}},
        {"sundered 0, barkskin 3, catapsi 4", combatState,
         [](cCreature& c) {
             giveCondition(c, "Sundered", 0);
             giveCondition(c, "Barkskin", 3);
             giveCondition(c, "Catapsi", 4);
         },
         {{"Bonus", "Armour Class", 3, "Natural Armour Enhancement", 41005},
          {"Penalty", "Armour Class", 0, "Generic", 42220},
          {"Condition", "Casting Requires Concentration Check", 22, "Generic", 41021}}},
        {"dancing, sundered, barkskin, catapsi flags without effects: nothing", combatState,
         [](cCreature& c) {
             for (const char* name : {"Dancing", "Sundered", "Barkskin", "Catapsi"}) setFlag(c, name);
         },
         {}},
    };
    expectCases(cases);
}

TEST(ConditionEffectBlocksTest, BalancingCarriesTheFlatFootedIcon)
{
    cCreature creature = castFighter();
    setFlag(creature, "Balancing");
    creature.applyCombatStateConditions(nullptr);
    ASSERT_EQ(creature.effects().size(), 3u);
    EXPECT_EQ(creature.effects()[0].icon, "Graphics/EffectIcons/FlatFooted.png");
    EXPECT_TRUE(creature.isFlatFooted());
}

TEST(ConditionEffectBlocksTest, TwoWeaponPounceCountsTheMeleeWeaponsInHand)
{
    testsupport::FakeGameServices game;
    cWeaponTable weapons;
    for (auto [name, category] : {std::pair<const char*, const char*>{"Longsword", "One-handed weapon"},
                                  {"Short sword", "Light weapon"},
                                  {"Heavy shield", "Shield"}}) {
        cWeapon w;
        w.setName(name);
        w.setCategory(category);
        weapons.getRecords().push_back(w);
    }
    weapons.rebuildIndex();
    game.moduleTables.weapons = &weapons;

    struct Hands
    {
        std::function<cCreature()> make;
        std::vector<Added> expected;
    };
    const std::vector<Hands> cases = {
        {creaturecast::castTwoWeaponFighter, {}},                                      // longsword and short sword
        {castFighter, {{"Bonus", "Attack Rolls", 3, "Generic", 41003}}},               // longsword and shield
    };
    for (const Hands& test : cases) {
        cCreature creature = test.make();
        creaturecast::castFeats(creature, {"[All] Two-Weapon Pounce", "[All] Improved Charge"});
        setFlag(creature, "Charging");
        EXPECT_EQ(run(creature, [&](cCreature& c) { c.applyCombatStateConditions(&game); }), test.expected);
    }
    EXPECT_EQ(creaturecast::castTwoWeaponFighter().meleeWeaponsInHand(&weapons).size(), 2u);
    EXPECT_TRUE(creaturecast::castTwoWeaponFighter().meleeWeaponsInHand(nullptr).empty());
}

TEST(ConditionEffectBlocksTest, BodyChangingFlagsGiveTheirEffects)
{
    struct Might
    {
        int level;
        int amount;
        const char* alignment;
        int constitution;
        int reduction;
        const char* against;
    };
    for (const Might& m : std::vector<Might>{{11, 0, "Lawful Good", 4, 3, "Evil"},
                                             {12, 0, "Lawful Good", 4, 6, "Evil"},
                                             {15, 0, "True Neutral", 4, 9, "Evil"},
                                             {11, 1, "Chaotic Evil", 6, 4, "Good"},
                                             {14, 1, "Lawful Good", 6, 7, "Evil"},
                                             {20, 1, "Neutral Evil", 6, 10, "Good"}}) {
        cCreature creature = castCleric();
        creature.setAlignment(m.alignment);
        giveCondition(creature, "Righteous Might", m.amount, m.level);
        const std::vector<Added> expected = {{"Ability Increase", "Strength", 8, "Enhancement", 21070},
                                             {"Ability Increase", "Constitution", m.constitution, "Enhancement", 21090},
                                             {"Damage Reduction", m.against, m.reduction, "Generic", 38360}};
        EXPECT_EQ(run(creature, body), expected) << m.level << " " << m.amount << " " << m.alignment;
    }

    const std::vector<Case> cases = {
        {"oak body 0: immunities and zero amounts", body, [](cCreature& c) { giveCondition(c, "Oak Body", 0); },
         {{"Immunity", "Stunning", 0, "Generic", 38120},
          {"Immunity", "Ability Damage", 0, "Generic", 38120},
          {"Immunity", "Ability Drain", 0, "Generic", 38120},
          {"Ability Increase", "Strength", 0, "Circumstance", 130000},
          {"Bonus", "Armour Class", 0, "Natural Armour Enhancement", 41005}}},
        {"iron body ignores its amount", body, [](cCreature& c) { giveCondition(c, "Iron Body", 3); },
         {{"Damage Reduction", "Adamantine", 15, "Generic", 38360},
          {"Immunity", "Critical Hits", 0, "Generic", 38120},
          {"Immunity", "Blindness", 0, "Generic", 38120},
          {"Immunity", "Ability Damage", 0, "Generic", 38120},
          {"Immunity", "Ability Drain", 0, "Generic", 38120},
          {"Immunity", "Stunning", 0, "Generic", 38120},
          {"Energy Resistance", "Fire", 50, "Generic", 131022}}},
        {"divine power needs no effect; the others do", body,
         [](cCreature& c) {
             for (const char* name : {"Divine Power", "Biofeedback", "Inertial Barrier", "Oak Body", "Iron Body",
                                      "Form Of Doom", "Righteous Might"})
                 setFlag(c, name);
         },
         {{"Ability Increase", "Strength", 6, "Enhancement", 21070},
          {"Condition", "High Base Attack Bonus", 0, "Generic", 21130}}},
        {"biofeedback and barrier take the amount", body,
         [](cCreature& c) {
             giveCondition(c, "Biofeedback", 2);
             giveCondition(c, "Inertial Barrier", -1);
         },
         {{"Damage Reduction", "-", 2, "Generic", 38360}, {"Damage Reduction", "Adamantine", -1, "Generic", 38360}}},
    };
    expectCases(cases);
}

TEST(ConditionEffectBlocksTest, RageSongsSpiritAnimalsAndFlight)
{
    const std::vector<Case> cases = {
        {"rage with a bonus of 5", rage,
         [](cCreature& c) {
             c.specialAbilities().add("Rage", "Normal", {1, 1, 5, 0});
             giveCondition(c, "Raging", 9);
         },
         {{"Ability Increase", "Strength", 5, "Competence", 21070},
          {"Ability Increase", "Constitution", 5, "Competence", 21090},
          {"Penalty", "Armour Class", 2, "Generic", 41005},
          {"Bonus", "Willpower Saving Throws", 2, "Generic", 21140}}},
        {"rage with a bonus of -3 halves toward zero", rage,
         [](cCreature& c) {
             c.specialAbilities().add("Rage", "Normal", {1, 1, -3, 0});
             giveCondition(c, "Raging", 0);
         },
         {{"Ability Increase", "Strength", -3, "Competence", 21070},
          {"Ability Increase", "Constitution", -3, "Competence", 21090},
          {"Penalty", "Armour Class", 2, "Generic", 41005},
          {"Bonus", "Willpower Saving Throws", -1, "Generic", 21140}}},
        {"raging without the ability", rage, [](cCreature& c) { giveCondition(c, "Raging", 4); },
         {{"Ability Increase", "Strength", 0, "Competence", 21070},
          {"Ability Increase", "Constitution", 0, "Competence", 21090},
          {"Penalty", "Armour Class", 2, "Generic", 41005},
          {"Bonus", "Willpower Saving Throws", 0, "Generic", 21140}}},
        {"a rage ability whose data stops short reads no bonus", rage,
         [](cCreature& c) {
             c.specialAbilities().add("Rage", "Normal", {1, 1});
             giveCondition(c, "Raging", 4);
         },
         {{"Ability Increase", "Strength", 0, "Competence", 21070},
          {"Ability Increase", "Constitution", 0, "Competence", 21090},
          {"Penalty", "Armour Class", 2, "Generic", 41005},
          {"Bonus", "Willpower Saving Throws", 0, "Generic", 21140}}},
        {"song of valiance 2: seven bonuses", rage, [](cCreature& c) { giveCondition(c, "Song Of Valiance", 2); },
         {{"Bonus", "Attack Rolls", 2, "Generic", 38280},
          {"Bonus", "Grapple Rolls", 2, "Generic", 38280},
          {"Bonus", "Disarm Rolls", 2, "Generic", 38280},
          {"Bonus", "Bull Rush Rolls", 2, "Generic", 38280},
          {"Bonus", "Sunder Rolls", 2, "Generic", 38280},
          {"Bonus", "Trip Rolls", 2, "Generic", 38280},
          {"Bonus", "Feint Rolls", 2, "Generic", 38280}}},
        {"spell surge ignores its amount", rage, [](cCreature& c) { giveCondition(c, "Spell Surge", 9); },
         {{"Bonus", "Spell Penetration Checks", 4, "Generic", 133510}}},
        {"songs, sword and rage flags without effects: nothing", rage,
         [](cCreature& c) {
             for (const char* name : {"Raging", "Song Of Valiance", "Sanctuary Score", "Courage Canticle",
                                      "Battle March", "Spell Surge", "Holy Sword"})
                 setFlag(c, name);
         },
         {}},
        {"bear: five resistances without an effect", rage, [](cCreature& c) { setFlag(c, "Spirit Animal Bear"); },
         {{"Energy Resistance", "Fire", 50, "Generic", 133525},
          {"Energy Resistance", "Cold", 50, "Generic", 133525},
          {"Energy Resistance", "Electricity", 50, "Generic", 133525},
          {"Energy Resistance", "Acid", 50, "Generic", 133525},
          {"Energy Resistance", "Sonic", 50, "Generic", 133525}}},
        {"spider and flight: two hampering immunities", rage,
         [](cCreature& c) {
             setFlag(c, "Spirit Animal Spider");
             setFlag(c, "Flying");
         },
         {{"Immunity", "Hampering", 0, "Generic", 23910},
          {"Bonus", "Speed", 10, "Generic", 23910},
          {"Condition", "Concealment", 20, "Magic", 23910},
          {"Immunity", "Altitude", 0, "Generic", 132732},
          {"Immunity", "Hampering", 0, "Generic", 132732}}},
    };
    expectCases(cases);

    cCreature spider = castFighter();
    setFlag(spider, "Spirit Animal Spider");
    spider.applyRageSongSpiritAnimalAndFlightConditions();
    const cMagicEffect& concealment = spider.effects().back();
    EXPECT_EQ(concealment.durationType, 5);
    EXPECT_EQ(concealment.icon, "Graphics/EffectIcons/Concealment.png");
    EXPECT_EQ(concealment.originSpell, "Spirit Animal Spider");
    EXPECT_EQ(concealment.origin, "Condition");
}

// Removing what a pass added (as the recompute's clean-up does) and running
// the sections again rebuilds the same effects.
TEST(ConditionEffectBlocksTest, RunningTheSectionsTwiceGivesTheSameEffects)
{
    cCreature creature = castWizard();
    giveCondition(creature, "Bless", 2);
    giveCondition(creature, "Malison", 1);
    giveCondition(creature, "Prayer [Ally]", 1);
    giveCondition(creature, "Righteous Might", 1, 13);
    giveCondition(creature, "Song Of Valiance", 1);
    for (const char* name : {"Energy Adaptation", "Battle Skill", "Entangled", "Hasted", "Cursed Dirge", "Flying"})
        giveCondition(creature, name, 3);
    const std::size_t given = creature.effects().size();
    const auto pass = [&] {
        std::vector<Added> all;
        for (const Section& section : {energyAndMorale, afflictions, luck, combatState, body, rage})
            for (const Added& a : run(creature, section)) all.push_back(a);
        return all;
    };
    const std::vector<Added> first = pass();
    ASSERT_FALSE(first.empty());
    creature.effects().resize(given);
    creature.rebuildConditionFlags();
    EXPECT_EQ(pass(), first);
}
