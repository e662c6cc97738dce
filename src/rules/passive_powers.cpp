// The recompute's passive-powers step (cCreature::applyPassivePowers) and its
// table of grants.
#include <algorithm>
#include <vector>

#include "base/game_options.h"
#include "rules/creature.h"
#include "rules/creature_battle_queries.h"
#include "rules/game_services.h"
#include "rules/weapon.h"
#include "rules/creature_rules.h"

// ---------------------------------------------------------------------------
// The passive-powers step of the recompute. Every grant is a row of one
// table, read in order by one loop. A row holds its condition, the effect it
// appends and, where the amount is computed, the formula that computes it.
//
// Conditions nest by depth: a row of depth d is tested only when the nearest
// earlier row of depth d - 1 held (a row without an effect holds a condition
// for the rows under it; a row under an effect row adds a further effect of
// the same grant). An "else" row is tested only when no row of its chain (the
// plain row of the same depth before it and the else rows between) held.

namespace {

enum ePassiveTest : std::uint8_t {
    kAlways,
    kStateByte,           // the creature's state byte is not 0
    kInCombat,            // the battle's in-combat flag
    kFeat,                // the feat by its full name
    kBareFeat,            // the feat under any bracketed tag; the full name is remembered
    kAbility,             // a special ability of that name
    kClassIs,
    kRaceIs,
    kSubraceIs,
    kDomain,              // "[Class] Domain Power " + the domain
    kTransformation,      // the wizard or sorcerer transformation of that name
    kNoFastHealingFlag,
    kTwoWeaponGroups,     // the held weapons belong to two groups or more
    kSamuraiOrDivineArmour,
    kLifeDrainAbility,    // a "Spell Like Ability" of "Life Drain (Death Knight)"
};

enum ePassiveWear : std::uint8_t {
    kAnyWear,
    kArmoured,
    kNotInHeavyArmour,
    kLightArmourOrNone,
    kMediumArmour,
    kHeavyArmour,
    kUnarmouredWithoutShield,
    kUnarmouredWithoutShieldIfMonk,  // only a "Monk" must be unarmoured and without shield
};

enum ePassiveLink : std::uint8_t { kPlain, kElse };

// Computed amounts. Those marked "any sign" grant whatever they come to; the
// others grant only an amount above 0.
enum ePassiveAmount : std::uint8_t {
    kFixedAmount,
    kAbilityValue,              // value 0 of the special ability named by param (0 without it)
    kAbilityValueAnySign,
    kNaturalWeaponEnhancement,  // current halves of the racial pairs
    kDeflection,
    kDodge,
    kNaturalArmour,             // + 1 with "[Racial] Improved Natural Armour"
    kNaturalArmourEnhancement,
    kDruidArmour,
    kArmourMasteryLight,        // current class level / 4 + 4
    kMonkDodge,
    kEnergyResistance,          // base half of the resistance named by param
    kTenMoreWithBareFeat,       // the row's amount, + 10 with the feat param under any tag
    kCharismaModifier,          // current Charisma / 2 - 5
};

enum ePassiveAction : std::uint8_t {
    kNoAction,
    kThresholdFromOption,
    kLowerThreshold,  // by the row's amount
    kBardSongMaximum,
    kLifeDrainMaximum,
    kSmiteMaximum,
    kRageMaximum,
};

struct cPassiveCondition
{
    std::uint8_t depth = 0;
    ePassiveLink link = kPlain;
    ePassiveTest test1 = kAlways;
    const char* subject1 = nullptr;
    ePassiveTest test2 = kAlways;
    const char* subject2 = nullptr;
    ePassiveWear wear = kAnyWear;
};

// The effect; a null type appends none. A null originator is the feat or
// transformation name the conditions found (for a bare feat its full name).
// The icon is the name of a picture of Graphics/EffectIcons/.
struct cPassiveEffect
{
    const char* type = nullptr;
    const char* name = nullptr;
    int amount = 0;
    const char* bonusType = "Generic";
    const char* origin = nullptr;
    const char* originator = nullptr;
    const char* icon = "";
    int helpTopic = 0;
};

struct cPassiveExtra
{
    ePassiveAmount formula = kFixedAmount;
    const char* param = nullptr;
    ePassiveAction action = kNoAction;
    int durationType = kDurationPermanent;
    const char* originSpell = "";
    // Added without side effects and without the new-this-turn mark, for the
    // creature's own combatant (the start of its turn acts on it).
    bool ownTurnEffect = false;
};

struct cPassiveRow
{
    cPassiveCondition when;
    cPassiveEffect give;
    cPassiveExtra extra = {};
};

const char* const G = "Generic";

// clang-format off
const cPassiveRow kPassiveRows[] = {
    // Death threshold from the option.
    {{0, kPlain, kAlways}, {}, {kFixedAmount, nullptr, kThresholdFromOption}},
    // In combat only: regeneration and the monk's grapple bonus.
    {{0, kPlain, kInCombat, nullptr, kStateByte}, {}},
    {{1, kPlain, kAbility, "Regeneration", kNoFastHealingFlag},
     {"Condition", "Fast Healing", 0, G, "Racial power", "Regeneration", "FastHealing", 38070},
     {kAbilityValueAnySign, "Regeneration", kNoAction, 1, "", true}},
    {{1, kPlain, kAbility, "Monk Grapple Bonus"},
     {"Bonus", "Grapple Rolls", 0, G, "Class power", "Monk Grapple Bonus", "Raging", 23100},
     {kAbilityValueAnySign, "Monk Grapple Bonus"}},
    // Melee Focus, Marksman.
    {{0, kPlain, kStateByte, nullptr, kBareFeat, "Melee Focus"},
     {"Bonus", "Melee Attack Rolls", 1, G, "Feat", nullptr, "Raging", 32359}},
    {{0, kPlain, kFeat, "[All] Marksman"}, {"Bonus", "Ranged Attack Rolls", 1, G, "Feat", nullptr, "Upgrade", 31035}},
    // Deflect Arrows.
    {{0, kPlain, kFeat, "[Class] Deflect Arrows"}, {}},
    {{1, kPlain, kBareFeat, "Improved Deflect Arrows"},
     {"Bonus", "Armour Class Versus Ranged Non-Touch Attacks", 4, G, "Class power", "Deflect Arrows", "DeflectArrows", 23100}},
    {{2, kPlain, kAlways},
     {"Bonus", "Armour Class Versus Ranged Touch Attacks", 4, G, "Class power", "Deflect Arrows", "DeflectArrows", 23100}},
    {{1, kElse, kAlways},
     {"Bonus", "Armour Class Versus Ranged Non-Touch Attacks", 2, G, "Class power", "Deflect Arrows", "DeflectArrows", 23100}},
    {{2, kPlain, kAlways},
     {"Bonus", "Armour Class Versus Ranged Touch Attacks", 2, G, "Class power", "Deflect Arrows", "DeflectArrows", 23100}},
    // Fast Movement, Lightning Speed, Epic Speed.
    {{0, kPlain, kFeat, "[Class] Fast Movement", kAlways, nullptr, kNotInHeavyArmour},
     {"Bonus", "Speed", 10, G, "Class power", "Fast Movement", "Upgrade", 23040}},
    {{0, kPlain, kFeat, "[Death Knight] Lightning Speed"}, {"Bonus", "Speed", 5, G, "Feat", nullptr, "Upgrade", 32119}},
    {{0, kPlain, kFeat, "[All] Epic Speed"}, {"Bonus", "Speed", 5, G, "Feat", nullptr, "Upgrade", 31888}},
    // Natural weapon enhancement.
    {{0, kPlain, kAlways},
     {"Bonus", "Natural Weapon Attack Rolls", 0, "Enhancement", "Racial power", "Natural Weapon Enhancement Bonus", "Upgrade", 45000},
     {kNaturalWeaponEnhancement}},
    {{1, kPlain, kAlways},
     {"Bonus", "Natural Weapon Damage Rolls", 0, "Enhancement", "Racial power", "Natural Weapon Enhancement Bonus", "Upgrade", 45000},
     {kNaturalWeaponEnhancement}},
    // Natural invisibility and concealment.
    {{0, kPlain, kAbility, "Natural Invisibility"},
     {"Condition", "Greater Invisibility", 50, "Magic", "Special ability", "Natural Invisibility", "Invisibility", 131015},
     {kFixedAmount, nullptr, kNoAction, kDurationPermanent, "Natural Invisibility Ability"}},
    {{0, kPlain, kAbility, "Concealment", kAlways, nullptr, kUnarmouredWithoutShieldIfMonk},
     {"Condition", "Concealment", 0, "Magic", "Special ability", "Concealment", "Concealment", 41015},
     {kAbilityValueAnySign, "Concealment", kNoAction, kDurationPermanent, "Concealment Ability"}},
    // Bard songs and Bard Stamina.
    {{0, kPlain, kAbility, "Bard Songs"}, {}, {kFixedAmount, nullptr, kBardSongMaximum}},
    {{0, kPlain, kFeat, "[Bard] Bard Stamina"}, {"Bonus", "Maximum Bard Uses", 2, G, "Feat", nullptr, "Upgrade", 32024}},
    // Life drain, smite and rage maxima.
    {{0, kPlain, kClassIs, "Death Knight", kLifeDrainAbility}, {}, {kFixedAmount, nullptr, kLifeDrainMaximum}},
    {{0, kPlain, kAbility, "Smite"}, {}, {kFixedAmount, nullptr, kSmiteMaximum}},
    {{0, kPlain, kAbility, "Rage"}, {}, {kFixedAmount, nullptr, kRageMaximum}},
    // Attack and damage focus.
    {{0, kPlain, kFeat, "[Fighter] Heroic Attack Focus"}, {"Bonus", "Attack Rolls", 3, G, "Feat", nullptr, "Raging", 32181}},
    {{0, kElse, kFeat, "[Fighter] Greater Attack Focus"}, {"Bonus", "Attack Rolls", 2, G, "Feat", nullptr, "Raging", 32180}},
    {{0, kElse, kFeat, "[All] Attack Focus"}, {"Bonus", "Attack Rolls", 1, G, "Feat", nullptr, "Raging", 31720}},
    {{0, kPlain, kFeat, "[All] Epic Attack Focus"}, {"Bonus", "Attack Rolls", 1, G, "Feat", nullptr, "Raging", 31885}},
    {{0, kPlain, kFeat, "[Fighter] Heroic Damage Focus"}, {"Bonus", "Damage Rolls", 6, G, "Feat", nullptr, "Raging", 32201}},
    {{0, kElse, kFeat, "[Fighter] Greater Damage Focus"}, {"Bonus", "Damage Rolls", 4, G, "Feat", nullptr, "Raging", 32200}},
    {{0, kElse, kFeat, "[Fighter] Damage Focus"}, {"Bonus", "Damage Rolls", 2, G, "Feat", nullptr, "Raging", 32190}},
    {{0, kPlain, kFeat, "[All] Epic Damage Focus"}, {"Bonus", "Damage Rolls", 2, G, "Feat", nullptr, "Raging", 31886}},
    // Combined fighting style.
    {{0, kPlain, kFeat, "[Gladiator] Combined Fighting Style II"}, {}},
    {{1, kPlain, kTwoWeaponGroups}, {"Bonus", "Melee Attack Rolls", 2, G, "Feat", nullptr, "Upgrade", 32298}},
    {{2, kPlain, kAlways}, {"Bonus", "Melee Damage Rolls", 2, G, "Feat", nullptr, "Upgrade", 32298}},
    {{0, kElse, kFeat, "[Gladiator] Combined Fighting Style I"}, {}},
    {{1, kPlain, kTwoWeaponGroups}, {"Bonus", "Melee Attack Rolls", 1, G, "Feat", nullptr, "Upgrade", 32296}},
    {{2, kPlain, kAlways}, {"Bonus", "Melee Damage Rolls", 1, G, "Feat", nullptr, "Upgrade", 32296}},
    // Archery bonus.
    {{0, kPlain, kAbility, "Archery Bonus", kAlways, nullptr, kLightArmourOrNone},
     {"Bonus", "Ranged Attack Rolls", 0, G, "Class power", "Archery Bonus", "Upgrade", 23140}, {kAbilityValue, "Archery Bonus"}},
    {{1, kPlain, kAlways},
     {"Bonus", "Ranged Damage Rolls", 0, G, "Class power", "Archery Bonus", "Upgrade", 23140}, {kAbilityValue, "Archery Bonus"}},
    // Touch attacks.
    {{0, kPlain, kFeat, "[All] Improved Touch Attacks"},
     {"Bonus", "Melee Touch Attack Rolls", 1, G, "Feat", nullptr, "Upgrade", 32670}},
    {{1, kPlain, kAlways}, {"Bonus", "Ranged Touch Attack Rolls", 1, G, "Feat", nullptr, "Upgrade", 32670}},
    {{0, kPlain, kFeat, "[All] Melee Touch Magic", kBareFeat, "Perfect Combat Casting"},
     {"Bonus", "Melee Touch Attack Rolls", 2, G, "Feat", "[All] Melee Touch Magic", "Upgrade", 31792}},
    // Spell resistance and the spider familiar.
    {{0, kPlain, kAlways},
     {"Condition", "Spell Resistance", 0, "Magic", "Special ability", "Spell Resistance", "SpellResistance", 38530},
     {kAbilityValue, "Spell Resistance", kNoAction, kDurationPermanent, "Spell Resistance Ability"}},
    {{0, kPlain, kFeat, "[Class] Familiar, Spider (+1 Spell Resistance)"},
     {"Bonus", "Spell Resistance", 1, G, "Familiar", "Spider", "SpellResistance", 23348}},
    // Racial armour class and the druid's natural armour.
    {{0, kPlain, kAlways},
     {"Bonus", "Armour Class", 0, "Deflection", "Racial power", "Deflection Bonus To AC", "Displacement", 38130}, {kDeflection}},
    {{0, kPlain, kAlways},
     {"Bonus", "Armour Class", 0, "Dodge", "Racial power", "Dodge Bonus To AC", "Displacement", 38130}, {kDodge}},
    {{0, kPlain, kAlways},
     {"Bonus", "Armour Class", 0, "Natural Armour", "Racial power", "Natural Armour", "OakBody", 38130}, {kNaturalArmour}},
    {{0, kPlain, kAlways},
     {"Bonus", "Armour Class", 0, "Natural Armour Enhancement", "Racial power", "Natural Armour Enhancement Bonus", "OakBody", 38130},
     {kNaturalArmourEnhancement}},
    {{0, kPlain, kAlways},
     {"Bonus", "Armour Class", 0, "Natural Armour Enhancement", "Class power", "Druid Natural Armour Enhancement Bonus", "OakBody", 23080},
     {kDruidArmour}},
    // Dodge feats.
    {{0, kPlain, kFeat, "[All] Dodge"}, {"Bonus", "Armour Class", 1, "Dodge", "Feat", nullptr, "Displacement", 31410}},
    {{0, kPlain, kBareFeat, "Armour Expertise II", kAlways, nullptr, kArmoured},
     {"Bonus", "Armour Class", 1, G, "Feat", nullptr, "EnhancedArmour", 32240}},
    {{0, kPlain, kFeat, "[Death Knight] Greater Dodge"}, {"Bonus", "Armour Class", 1, "Dodge", "Feat", nullptr, "Displacement", 32080}},
    {{0, kPlain, kFeat, "[Monk] Greater Dodge"}, {"Bonus", "Armour Class", 1, "Dodge", "Feat", nullptr, "Displacement", 32080}},
    {{0, kPlain, kFeat, "[Rogue] Greater Dodge"}, {"Bonus", "Armour Class", 1, "Dodge", "Feat", nullptr, "Displacement", 32080}},
    // Saving throws.
    {{0, kPlain, kFeat, "[All] Great Fortitude"}, {"Bonus", "Fortitude Saving Throws", 2, G, "Feat", nullptr, "Upgrade", 31740}},
    {{1, kPlain, kFeat, "[All] Epic Fortitude"}, {"Bonus", "Fortitude Saving Throws", 2, G, "Feat", nullptr, "Upgrade", 31890}},
    {{0, kPlain, kFeat, "[All] Iron Will"}, {"Bonus", "Willpower Saving Throws", 2, G, "Feat", nullptr, "Upgrade", 31750}},
    {{1, kPlain, kFeat, "[All] Epic Willpower"}, {"Bonus", "Willpower Saving Throws", 2, G, "Feat", nullptr, "Upgrade", 31889}},
    {{0, kPlain, kFeat, "[All] Lightning Reflexes"}, {"Bonus", "Reflex Saving Throws", 2, G, "Feat", nullptr, "Upgrade", 31760}},
    {{1, kPlain, kFeat, "[All] Epic Reflexes"}, {"Bonus", "Reflex Saving Throws", 2, G, "Feat", nullptr, "Upgrade", 31891}},
    {{0, kPlain, kFeat, "[All] Improved Luck"}, {"Bonus", "Fortitude Saving Throws", 1, G, "Feat", nullptr, "Fortuned", 31770}},
    {{1, kPlain, kAlways}, {"Bonus", "Willpower Saving Throws", 1, G, "Feat", nullptr, "Fortuned", 31770}},
    {{1, kPlain, kAlways}, {"Bonus", "Reflex Saving Throws", 1, G, "Feat", nullptr, "Fortuned", 31770}},
    // Survival.
    {{0, kPlain, kFeat, "[Fighter] Survival II"}, {nullptr, nullptr, 10}, {kFixedAmount, nullptr, kLowerThreshold}},
    {{0, kElse, kFeat, "[Fighter] Survival I"}, {nullptr, nullptr, 5}, {kFixedAmount, nullptr, kLowerThreshold}},
    // Initiative and the raven familiar.
    {{0, kPlain, kFeat, "[All] Improved Initiative"}, {"Bonus", "Initiative Checks", 4, G, "Feat", nullptr, "Displacement", 31230}},
    {{1, kPlain, kFeat, "[All] Heroic Initiative"}, {"Bonus", "Initiative Checks", 4, G, "Feat", nullptr, "Displacement", 31804}},
    {{2, kPlain, kFeat, "[All] Epic Initiative"}, {"Bonus", "Initiative Checks", 4, G, "Feat", nullptr, "Displacement", 31894}},
    {{0, kPlain, kFeat, "[Class] Familiar, Raven (+2 Initiative)"},
     {"Bonus", "Initiative Checks", 2, G, "Familiar", "Raven", "Upgrade", 23170}},
    // Concentration and the snake familiar.
    {{0, kPlain, kFeat, "[All] Superior Concentration"}, {"Bonus", "Concentration Checks", 4, G, "Feat", nullptr, "Upgrade", 31800}},
    {{1, kPlain, kBareFeat, "Perfect Combat Casting"},
     {"Bonus", "Concentration Checks", 4, G, "Feat", "Perfect Combat Casting", "Upgrade", 32358}},
    {{1, kPlain, kFeat, "[All] Heroic Concentration"}, {"Bonus", "Concentration Checks", 4, G, "Feat", nullptr, "Upgrade", 31802}},
    {{2, kPlain, kFeat, "[All] Epic Concentration"}, {"Bonus", "Concentration Checks", 4, G, "Feat", nullptr, "Upgrade", 31884}},
    {{0, kPlain, kFeat, "[Class] Familiar, Snake (+2 Concentration)"},
     {"Bonus", "Concentration Checks", 2, G, "Familiar", "Snake", "Upgrade", 23170}},
    // Mysticism, Protection, Epic Defence, War.
    {{0, kPlain, kDomain, "Mysticism"}, {"Bonus", "Concentration Checks", 2, "Divine", "Domain power", "Mysticism", "Upgrade", 23060}},
    {{0, kPlain, kDomain, "Protection"}, {"Bonus", "Armour Class", 1, "Divine", "Domain power", "Protection", "OakBody", 23060}},
    {{0, kPlain, kFeat, "[All] Epic Defence"}, {"Bonus", "Armour Class", 1, G, "Feat", nullptr, "OakBody", 31887}},
    {{0, kPlain, kDomain, "War"}, {"Bonus", "Attack Rolls", 1, "Divine", "Domain power", "War", "Raging", 23060}},
    // Half-Giant Skirmisher, Dwarven Armour Training.
    {{0, kPlain, kFeat, "[Half-Giant] Skirmisher"}, {"Bonus", "Attack Rolls", 1, G, "Feat", nullptr, "Raging", 31488}},
    {{1, kPlain, kAlways}, {"Bonus", "Armour Class", 1, G, "Feat", nullptr, "EnhancedArmour", 31488}},
    {{0, kPlain, kFeat, "[Dwarf] Dwarven Armour Training", kSamuraiOrDivineArmour, nullptr, kArmoured},
     {"Bonus", "Armour Class", 1, G, "Feat", nullptr, "EnhancedArmour", 31489}},
    // Armour Mastery: the first armour line that fits.
    {{0, kPlain, kFeat, "[Class] Armour Mastery"}, {}},
    {{1, kPlain, kAlways, nullptr, kAlways, nullptr, kLightArmourOrNone},
     {"Bonus", "Armour Class", 0, G, "Class power", "Armour Mastery, Light Armour", "EnhancedArmour", 37650},
     {kArmourMasteryLight}},
    {{1, kElse, kAlways, nullptr, kAlways, nullptr, kMediumArmour},
     {"Bonus", "Armour Class", 2, G, "Class power", "Armour Mastery, Medium Armour", "EnhancedArmour", 37650}},
    {{1, kElse, kAlways, nullptr, kAlways, nullptr, kHeavyArmour},
     {"Bonus", "Armour Class", 1, G, "Class power", "Armour Mastery, Heavy Armour", "EnhancedArmour", 37650}},
    // Stillfinger halflings, Way Of The Candle, Metal, Travel, Luck.
    {{0, kPlain, kRaceIs, "Halfling", kSubraceIs, "Stillfinger"},
     {"Bonus", "Ranged Attack Rolls", 1, "Racial", "Racial power", "Stillfinger Halfling", "Upgrade", 22003}},
    {{0, kPlain, kFeat, "[Class] Way Of The Candle"},
     {"Bonus", "Damage Rolls", 1, G, "Class power", "Way Of The Candle", "Raging", 23981}},
    {{0, kPlain, kDomain, "Metal"}, {"Bonus", "Melee Damage Rolls", 2, "Divine", "Domain power", "Metal", "Raging", 23620}},
    {{1, kPlain, kAlways}, {"Condition", "Touch Of Adamantine", 0, "Divine", "Domain power", "Metal", "Raging", 23620}},
    {{0, kPlain, kDomain, "Travel"}, {"Bonus", "Speed", 10, "Divine", "Domain power", "Travel", "Displacement", 23760}},
    {{0, kPlain, kDomain, "Luck"}, {"Bonus", "Fortitude Saving Throws", 2, "Divine", "Domain power", "Luck", "Fortuned", 23590}},
    {{1, kPlain, kAlways}, {"Bonus", "Willpower Saving Throws", 2, "Divine", "Domain power", "Luck", "Fortuned", 23590}},
    {{1, kPlain, kAlways}, {"Bonus", "Reflex Saving Throws", 2, "Divine", "Domain power", "Luck", "Fortuned", 23590}},
    {{1, kPlain, kAlways}, {nullptr, nullptr, 5}, {kFixedAmount, nullptr, kLowerThreshold}},
    // Monk dodge and speed.
    {{0, kPlain, kAbility, "Monk Dodge Bonus", kAlways, nullptr, kUnarmouredWithoutShield},
     {"Bonus", "Armour Class", 0, "Dodge", "Class power", "Monk Dodge Bonus", "Displacement", 38440}, {kMonkDodge}},
    {{0, kPlain, kAbility, "Monk Speed Bonus", kAlways, nullptr, kUnarmouredWithoutShield},
     {"Bonus", "Speed", 0, "Enhancement", "Class power", "Monk Speed Bonus", "", 23100}, {kAbilityValue, "Monk Speed Bonus"}},
    // Racial energy resistances, then the energy-resistance feats.
    {{0, kPlain, kAlways}, {"Energy Damage Reduction", "Fire", 0, G, "Racial power", "Fire Resistance", "FireProtection", 38120},
     {kEnergyResistance, "Fire"}},
    {{0, kPlain, kAlways}, {"Energy Damage Reduction", "Cold", 0, G, "Racial power", "Cold Resistance", "ColdProtection", 38120},
     {kEnergyResistance, "Cold"}},
    {{0, kPlain, kAlways},
     {"Energy Damage Reduction", "Electricity", 0, G, "Racial power", "Electricity Resistance", "ElectricityProtection", 38120},
     {kEnergyResistance, "Electricity"}},
    {{0, kPlain, kAlways}, {"Energy Damage Reduction", "Acid", 0, G, "Racial power", "Acid Resistance", "AcidProtection", 38120},
     {kEnergyResistance, "Acid"}},
    {{0, kPlain, kAlways}, {"Energy Damage Reduction", "Sonic", 0, G, "Racial power", "Sonic Resistance", "SonicProtection", 38120},
     {kEnergyResistance, "Sonic"}},
    {{0, kPlain, kBareFeat, "Racial Fire Resistance"},
     {"Energy Damage Reduction", "Fire", 10, G, "Feat", "Racial Fire Resistance", "FireProtection", 31492},
     {kTenMoreWithBareFeat, "Fire Resistance"}},
    {{0, kElse, kBareFeat, "Fire Resistance"},
     {"Energy Damage Reduction", "Fire", 10, G, "Feat", "Fire Resistance", "FireProtection", 31952}},
    {{0, kPlain, kBareFeat, "Racial Cold Resistance"},
     {"Energy Damage Reduction", "Cold", 10, G, "Feat", "Racial Cold Resistance", "ColdProtection", 31494},
     {kTenMoreWithBareFeat, "Cold Resistance"}},
    {{0, kElse, kBareFeat, "Cold Resistance"},
     {"Energy Damage Reduction", "Cold", 10, G, "Feat", "Cold Resistance", "ColdProtection", 31954}},
    {{0, kPlain, kBareFeat, "Racial Electricity Resistance"},
     {"Energy Damage Reduction", "Electricity", 10, G, "Feat", "Racial Electricity Resistance", "ElectricityProtection", 31496},
     {kTenMoreWithBareFeat, "Electricity Resistance"}},
    {{0, kElse, kBareFeat, "Electricity Resistance"},
     {"Energy Damage Reduction", "Electricity", 10, G, "Feat", "Electricity Resistance", "ElectricityProtection", 32704}},
    {{0, kPlain, kBareFeat, "Racial Acid Resistance"},
     {"Energy Damage Reduction", "Acid", 10, G, "Feat", "Racial Acid Resistance", "AcidProtection", 31498}},
    // Rogue specialisations and panache.
    {{0, kPlain, kClassIs, "Rogue", kFeat, "[Class] Rogue Specialisation Assassin"},
     {"Bonus", "Damage Rolls", 1, G, "Class power", "Rogue Specialisation Assassin", "Raging", 23971}},
    {{0, kPlain, kClassIs, "Rogue", kFeat, "[Class] Rogue Specialisation Ninja"},
     {"Bonus", "Willpower Saving Throws", 2, G, "Class power", "Rogue Specialisation Ninja", "Upgrade", 23973}},
    {{0, kPlain, kClassIs, "Rogue", kFeat, "[Class] Rogue Specialisation Swashbuckler"},
     {"Condition", "High Base Attack Bonus", 0, G, "Class power", "Rogue Specialisation Swashbuckler", "", 21130},
     {kFixedAmount, nullptr, kNoAction, kDurationCondition}},
    {{0, kPlain, kFeat, "[Class] Panache"},
     {"Bonus", "Fortitude Saving Throws", 0, G, "Class power", "Panache", "Fortuned", 23976}, {kCharismaModifier}},
    {{1, kPlain, kAlways},
     {"Bonus", "Willpower Saving Throws", 0, G, "Class power", "Panache", "Fortuned", 23976}, {kCharismaModifier}},
    {{1, kPlain, kAlways},
     {"Bonus", "Reflex Saving Throws", 0, G, "Class power", "Panache", "Fortuned", 23976}, {kCharismaModifier}},
    {{1, kPlain, kAlways},
     {"Bonus", "Initiative Checks", 0, G, "Class power", "Panache", "Upgrade", 23976}, {kCharismaModifier}},
    // Wizard and sorcerer transformations.
    {{0, kPlain, kTransformation, "Path to Lichdom"}, {}},
    {{1, kPlain, kAlways}, {"Energy Resistance", "Cold", 50, G, "Class power", nullptr, "Upgrade", 37330}},
    {{1, kPlain, kAlways}, {"Energy Vulnerability", "Fire", 50, G, "Class power", nullptr, "Downgrade", 37330}},
    {{1, kPlain, kAlways}, {"Immunity", "Death", 0, G, "Class power", nullptr, "Dying", 37330}},
    {{1, kPlain, kAlways}, {"Immunity", "Disintegration", 0, G, "Class power", nullptr, "Dying", 37330}},
    {{0, kPlain, kTransformation, "Celestial Ascent"}, {}},
    {{1, kPlain, kAlways}, {"Energy Resistance", "Acid", 50, G, "Class power", nullptr, "Upgrade", 37340}},
    {{1, kPlain, kAlways}, {"Energy Vulnerability", "Electricity", 50, G, "Class power", nullptr, "Downgrade", 37340}},
    {{1, kPlain, kAlways}, {"Immunity", "Negative Energy", 0, G, "Class power", nullptr, "Dying", 37340}},
    {{1, kPlain, kAlways}, {"Immunity", "Level Drain", 0, G, "Class power", nullptr, "Dying", 37340}},
    {{1, kPlain, kAlways}, {"Bonus", "Armour Class", 4, G, "Class power", nullptr, "OakBody", 37340}},
    {{1, kPlain, kAlways}, {"Condition", "Fire Shield", 0, G, "Class power", nullptr, "Fire", 37340}},
    {{1, kPlain, kAlways}, {"Bonus", "Initiative Checks", 4, G, "Class power", nullptr, "Displacement", 37340}},
    {{0, kPlain, kTransformation, "Construct Transformation"}, {}},
    {{1, kPlain, kAlways}, {"Energy Resistance", "Sonic", 50, G, "Class power", nullptr, "Upgrade", 37350}},
    {{1, kPlain, kAlways}, {"Energy Vulnerability", "Acid", 50, G, "Class power", nullptr, "Downgrade", 37350}},
    {{1, kPlain, kAlways}, {"Immunity", "Fire", 0, G, "Class power", nullptr, "Fire", 37350}},
    {{1, kPlain, kAlways}, {"Immunity", "Cold", 0, G, "Class power", nullptr, "Cold", 37350}},
    {{1, kPlain, kAlways}, {"Condition", "Medium Base Attack Bonus", 0, G, "Class power", nullptr, "Raging", 37350},
     {kFixedAmount, nullptr, kNoAction, kDurationCondition}},
    // The construct's body: +4 natural toughness to its armour class.
    {{1, kPlain, kAlways}, {"Bonus", "Armour Class", 4, G, "Class power", nullptr, "OakBody", 37350}},
    {{0, kPlain, kTransformation, "Astral Projection"}, {}},
    {{1, kPlain, kAlways}, {"Energy Resistance", "Electricity", 50, G, "Class power", nullptr, "Upgrade", 37360}},
    {{1, kPlain, kAlways}, {"Energy Vulnerability", "Cold", 50, G, "Class power", nullptr, "Downgrade", 37360}},
    {{1, kPlain, kAlways}, {"Condition", "Mind Blank", 0, G, "Class power", nullptr, "MindBlank", 37360}},
    {{1, kPlain, kAlways}, {"Bonus", "Fortitude Saving Throws", 4, G, "Class power", nullptr, "MindBlank", 37360}},
    {{1, kPlain, kAlways}, {"Bonus", "Willpower Saving Throws", 4, G, "Class power", nullptr, "MindBlank", 37360}},
    {{1, kPlain, kAlways}, {"Bonus", "Reflex Saving Throws", 4, G, "Class power", nullptr, "MindBlank", 37360}},
    {{0, kPlain, kTransformation, "Elemental Form"}, {}},
    {{1, kPlain, kAlways}, {"Energy Resistance", "Fire", 50, G, "Class power", nullptr, "Upgrade", 37370}},
    {{1, kPlain, kAlways}, {"Energy Vulnerability", "Sonic", 50, G, "Class power", nullptr, "Downgrade", 37370}},
    {{1, kPlain, kAlways}, {"Condition", "Freedom Of Movement", 0, G, "Class power", nullptr, "Freedom", 37370}},
};
// clang-format on

constexpr int kMaxPassiveDepth = 3;

// What the rows ask of the creature and the game.
class cPassiveContext
{
public:
    cPassiveContext(cCreature& creature, cGameServices* game) : m_creature(creature), m_game(game) {}

    // found receives the full feat name (or the transformation) a test found.
    bool test(ePassiveTest kind, const char* subject, std::string& found) const
    {
        cCreature& c = m_creature;
        const std::string name = subject ? subject : "";
        switch (kind) {
        case kAlways: return true;
        case kStateByte: return c.getStateByte() != 0;
        case kInCombat: {
            const cCreatureBattleQueries* battle = creatureBattleQueries(m_game);
            return battle && battle->isCombatOn();
        }
        case kFeat:
            if (c.hasFeat(name) == 0) return false;
            found = name;
            return true;
        case kBareFeat: {
            std::string full;
            if (c.hasFeat(name, false, true, &full) == 0) return false;
            found = full;
            return true;
        }
        case kAbility: return c.specialAbilities().find(name) != nullptr;
        case kClassIs: return c.getClassName() == name;
        case kRaceIs: return c.getRace() == name;
        case kSubraceIs: return c.getSubrace() == name;
        case kDomain: return c.hasDomainPower(name);
        case kTransformation:
            if (c.wizardTransformation() != name) return false;
            found = name;
            return true;
        case kNoFastHealingFlag: return c.isFastHealing() == 0;
        case kTwoWeaponGroups: return distinctHeldWeaponGroups() >= 2;
        case kSamuraiOrDivineArmour:
            return c.getClassName() == "Samurai" || c.hasFeat("Divine Armour", false, true) != 0;
        case kLifeDrainAbility:
            return c.specialAbilities().findSpellLikeAbility("Life Drain (Death Knight)") != nullptr;
        }
        return false;
    }

    bool wears(ePassiveWear kind) const
    {
        const cEquipmentList& equipment = m_creature.equipment();
        switch (kind) {
        case kAnyWear: return true;
        case kArmoured: return equipment.wearsArmour(m_game);
        case kNotInHeavyArmour: return equipment.wearsAtMostMediumArmour(m_game);
        case kLightArmourOrNone: return equipment.wearsAtMostLightArmour(m_game);
        case kMediumArmour: return equipment.wearsMediumArmour(m_game);
        case kHeavyArmour: return equipment.wearsHeavyArmour(m_game);
        case kUnarmouredWithoutShield: return unarmouredWithoutShield();
        case kUnarmouredWithoutShieldIfMonk:
            return m_creature.getClassName() != "Monk" || unarmouredWithoutShield();
        }
        return false;
    }

    int amount(const cPassiveRow& row) const
    {
        cCreature& c = m_creature;
        const std::string param = row.extra.param ? row.extra.param : "";
        switch (row.extra.formula) {
        case kFixedAmount: return row.give.amount;
        case kAbilityValue:
        case kAbilityValueAnySign: {
            const cSpecialAbility* ability = c.specialAbilities().find(param);
            return ability ? ability->getDataByte(0) : 0;
        }
        case kNaturalWeaponEnhancement: return c.naturalWeaponEnhancement().current;
        case kDeflection: return c.deflectionBonus().current;
        case kDodge: return c.dodgeBonus().current;
        case kNaturalArmour: {
            const int armour = c.naturalArmour().current;
            return armour > 0 && c.hasFeat("[Racial] Improved Natural Armour") ? armour + 1 : armour;
        }
        case kNaturalArmourEnhancement: return c.naturalArmourEnhancement().current;
        case kDruidArmour: return druidArmour();
        case kArmourMasteryLight: return c.classLevel().current / 4 + 4;
        case kMonkDodge: return monkDodge();
        case kEnergyResistance: {
            const cBytePair* pair = c.energyResistances().slotByName(param);
            return pair ? pair->base : 0;
        }
        case kTenMoreWithBareFeat: return row.give.amount + (c.hasFeat(param, false, true) ? 10 : 0);
        case kCharismaModifier: return c.charismaModifier();
        }
        return 0;
    }

    static bool grantsAnySign(ePassiveAmount formula)
    {
        return formula == kFixedAmount || formula == kAbilityValueAnySign;
    }

    void act(ePassiveAction action, int amount) const
    {
        cCreature& c = m_creature;
        cSpecialAbilityList& abilities = c.specialAbilities();
        switch (action) {
        case kNoAction: return;
        case kThresholdFromOption: {
            const cGameOptions* options = m_game ? m_game->getGameOptions() : nullptr;
            const int hitDice = static_cast<int>(c.hitDice().base);
            const bool progressive = options && options->progressiveDeathThreshold != 0;
            c.setDeathThreshold(progressive && hitDice > 0 ? -9 - hitDice : -10);
            return;
        }
        case kLowerThreshold: c.setDeathThreshold(c.getDeathThreshold() - amount); return;
        case kBardSongMaximum: {
            cSpecialAbility* songs = abilities.find("Bard Songs");
            const int s = c.classLevel().base + c.intelligence().base / 2 + c.charisma().base / 2 - 10;
            if (songs) songs->setDataByte(0, s < 2 ? 1 : s / 2);
            return;
        }
        case kLifeDrainMaximum: {
            cSpecialAbility* drain = abilities.findSpellLikeAbility("Life Drain (Death Knight)");
            if (!drain) return;
            int perDay = std::max(1, cCreature::abilityModifier(c.charisma().base));
            if (c.hasFeat("Extra Life Drain", false, true)) perDay += 2;
            if (c.hasFeat("Improved Life Drain", false, true)) perDay += 1;
            if (c.hasFeat("Swift Life Drain", false, true)) perDay += 1;
            drain->setDataByte(0, perDay);
            drain->setDataByte(2, c.classLevel().base);
            return;
        }
        case kSmiteMaximum:
            if (cSpecialAbility* smite = abilities.find("Smite")) smite->setDataByte(3, smite->getDataByte(0));
            if (c.hasFeat("[Paladin] Extra Smite") || c.hasFeat("[Death Knight] Extra Smite")) abilities.addSmiteUses(1);
            return;
        case kRageMaximum:
            if (cSpecialAbility* rage = abilities.find("Rage")) rage->setDataByte(3, rage->getDataByte(0));
            if (c.hasFeat("[Barbarian] Improved Rage")) abilities.addRageUses(1);
            return;
        }
    }

private:
    bool unarmouredWithoutShield() const
    {
        return m_creature.equipment().wearsNoArmour(m_game) && !m_creature.equipment().leftHandShield(m_game);
    }

    int distinctHeldWeaponGroups() const
    {
        std::vector<std::string> groups;
        for (const cWeapon* weapon : m_creature.equipment().heldWeapons(currentModuleTables(m_game).weapons, &m_creature))
            if (std::find(groups.begin(), groups.end(), weapon->getGroup()) == groups.end())
                groups.push_back(weapon->getGroup());
        return static_cast<int>(groups.size());
    }

    int druidArmour() const
    {
        static const char* const kEnhancements[] = {
            "[Class] +4 Natural Armour Enhancement", "[Class] +3 Natural Armour Enhancement",
            "[Class] +2 Natural Armour Enhancement", "[Class] +1 Natural Armour Enhancement"};
        int base = 0;
        for (int k = 0; k < 4 && base == 0; ++k)
            if (m_creature.hasFeat(kEnhancements[k])) base = 4 - k;
        if (m_creature.hasFeat("[Druid] Greater Druid Armour")) return base + 2;
        if (m_creature.hasFeat("[Druid] Improved Druid Armour")) return base + 1;
        return base;
    }

    // Value 0 of "Monk Dodge Bonus" plus the modifier of base Wisdom raised by
    // the best Wisdom enhancement and lowered by the Wisdom penalties (never below 0).
    int monkDodge() const
    {
        const cCreature& c = m_creature;
        int best = 0;
        int penalties = 0;
        const int count = c.effectCount();
        for (int k = 0; k < count; ++k) {
            const cMagicEffect& e = c.effectAt(k);
            if (e.name != "Wisdom") continue;
            if ((e.type == "Bonus" || e.type == "Ability Increase") && e.bonusType == "Enhancement")
                best = std::max(best, static_cast<int>(e.amount));
            else if (e.type == "Penalty")
                penalties += e.amount;
        }
        const int modifier = std::max(0, cCreature::abilityModifier(c.wisdom().base + best - penalties));
        const cSpecialAbility* ability = m_creature.specialAbilities().find("Monk Dodge Bonus");
        return (ability ? ability->getDataByte(0) : 0) + modifier;
    }

    cCreature& m_creature;
    cGameServices* m_game;
};

std::string effectIconPath(const char* icon)
{
    return icon && *icon ? std::string("Graphics/EffectIcons/") + icon + ".png" : std::string();
}

}  // namespace

void cCreature::applyPassivePowers(cGameServices* game)
{
    const cPassiveContext context(*this, game);
    bool held[kMaxPassiveDepth] = {};
    bool chainHeld[kMaxPassiveDepth] = {};
    std::string found[kMaxPassiveDepth];
    for (const cPassiveRow& row : kPassiveRows) {
        const int depth = row.when.depth;
        if (row.when.link == kElse && chainHeld[depth]) {
            held[depth] = false;
            continue;
        }
        std::string foundText = depth > 0 ? found[depth - 1] : std::string();
        bool holds = (depth == 0 || held[depth - 1]) && context.test(row.when.test1, row.when.subject1, foundText) &&
                     context.test(row.when.test2, row.when.subject2, foundText) && context.wears(row.when.wear);
        const int amount = holds ? context.amount(row) : 0;
        if (holds && !cPassiveContext::grantsAnySign(row.extra.formula) && amount <= 0) holds = false;
        held[depth] = holds;
        chainHeld[depth] = holds;
        found[depth] = foundText;
        if (!holds) continue;

        context.act(row.extra.action, amount);
        if (!row.give.type) continue;
        const bool own = row.extra.ownTurnEffect;
        addEffect(row.give.type, row.give.name, amount, row.give.bonusType, row.extra.durationType, 0, 0,
                  row.give.origin, row.give.originator ? row.give.originator : foundText, row.extra.originSpell, 0, 0,
                  0, effectIconPath(row.give.icon), row.give.helpTopic, own ? getCombatantIndex() : 0, !own, !own,
                  game);
    }
}
