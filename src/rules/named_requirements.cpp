// The named requirements that module scripts test a party member against
// ("Streetwise", "Rogue Open Lock", "Dwarf", "Fire Sphere", "Undead Type" ...).
// Every name is defined here, as data: a row lists the names it defines and
// the alternatives that meet them, each alternative a set of tests that must
// all hold; the identity groups define a name by the creature's own class,
// race, subrace, domain, sphere and the like. A name no row or group knows is
// never met.
#include <string>
#include <vector>

#include "base/game_options.h"
#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/domain_powers.h"
#include "rules/game_services.h"

namespace {

enum class eTest
{
    ClassIs,
    RaceIs,
    SubraceIs,
    DomainPower,
    HasFeat,
    BaseScoreAtLeast,     // score: the ability; number: the least score
    CurrentScoreAtLeast,  // score: the ability; number: the least score
    CurrentVisionIs,
    SphereIs,
    AttunementIs,
    FamiliarIs,
    EyeColourIs,
    TransformationIs,
    BaseSizeAtMost,   // number: the size category
    BaseSizeAtLeast,  // number: the size category
    Subtype,
    GoodAligned,
    EvilAligned,
    LawfulAligned,
    ChaoticAligned,
    NeutralOnGoodEvilAxis,
    NeutralOnLawChaosAxis,
    AlignmentIs,
    CreatureTypeIs,
    HasSpecialAbility,
    CarriesThievesTools,
    CarriesBardicItem,
};

// A base or current ability score of the creature.
using tAbilityScore = const cBytePair& (cCreature::*)() const;

// One test; for the "Is" tests and the feat, domain and subtype tests any of
// the texts suffices.
struct cTest
{
    eTest kind;
    std::vector<std::string> texts;
    int number = 0;
    tAbilityScore score = nullptr;
};

using tAlternative = std::vector<cTest>;  // every test must hold

struct cRequirementRow
{
    std::vector<std::string> names;
    std::vector<tAlternative> alternatives;  // any one suffices
    // Classes that meet the names too while the option "Expanded Class Skills" is on.
    std::vector<std::string> expandedClasses;
};

cTest classIs(std::vector<std::string> names) { return {eTest::ClassIs, std::move(names)}; }
cTest raceIs(std::vector<std::string> names) { return {eTest::RaceIs, std::move(names)}; }
cTest subraceIs(std::vector<std::string> names) { return {eTest::SubraceIs, std::move(names)}; }
cTest domain(const char* name) { return {eTest::DomainPower, {name}}; }
cTest feat(const char* name) { return {eTest::HasFeat, {name}}; }
cTest baseScore(tAbilityScore ability, int least) { return {eTest::BaseScoreAtLeast, {}, least, ability}; }
cTest currentScore(tAbilityScore ability, int least) { return {eTest::CurrentScoreAtLeast, {}, least, ability}; }
cTest visionIs(std::vector<std::string> names) { return {eTest::CurrentVisionIs, std::move(names)}; }
cTest sphereIs(const char* name) { return {eTest::SphereIs, {name}}; }
cTest familiarIs(std::vector<std::string> names) { return {eTest::FamiliarIs, std::move(names)}; }
cTest test(eTest kind) { return {kind, {}}; }

const std::vector<std::string> kDarkSight = {"Darkvision", "True Seeing", "Blindsight"};

const std::vector<cRequirementRow>& requirementRows()
{
    static const std::vector<cRequirementRow> rows = {
        // Knowledge areas and broad skills.
        {{"Nature"}, {{classIs({"Ranger", "Druid", "Storm Warrior"})}}, {"Barbarian", "Bard"}},
        {{"Healer", "Healing", "Medicine"},
         {{classIs({"Cleric", "Druid", "Psychic Healer"})}, {domain("Healing")}, {feat("[All] Healing Mastery")}},
         {"Sorcerer", "Bishop"}},
        {{"Arcane", "Arcana"}, {{classIs({"Wizard", "Sorcerer", "Lich", "Mage Knight"})}}, {"Warlock", "Psionicist"}},
        {{"Religion"}, {{classIs({"Cleric", "Monk", "Bishop"})}}, {"Paladin", "Wizard"}},
        {{"Warrior"},
         {{classIs({"Fighter", "Barbarian", "Warrior", "Gladiator"})}},
         {"Samurai", "Ranger", "Psychic Warrior", "Rogue", "Storm Warrior"}},
        {{"Assassin"}, {{classIs({"Rogue", "Death Knight", "Monk"})}}, {"Fighter", "Gladiator"}},
        {{"Psionic", "Psionics"}, {{classIs({"Psionicist", "Psychic Warrior", "Warlock"})}}, {"Psychic Healer"}},
        {{"Streetwise"},
         {{classIs({"Rogue", "Bard", "Fighter", "Commoner"})}},
         {"Champion", "Death Knight", "Mage Knight"}},
        {{"Nobility", "Honour", "Word of Honour"},
         {{classIs({"Paladin", "Aristocrat", "Champion", "Samurai"})}},
         {"Cleric", "Druid", "Monk"}},

        // Class and race skills.
        {{"Monk Diamond Body"}, {{classIs({"Monk"})}}, {}},
        {{"Druid Clairvoyance"}, {{classIs({"Druid"})}}, {}},
        {{"Bard Charm", "Bard Knowledge"}, {{classIs({"Bard"})}}, {}},
        {{"Bard Perform"}, {{classIs({"Bard"}), test(eTest::CarriesBardicItem)}}, {}},
        {{"Rogue Search", "Rogue Stealth", "Rogue Pick Pocket", "Rogue Deception"}, {{classIs({"Rogue"})}}, {}},
        {{"Rogue Open Lock"}, {{classIs({"Rogue"}), test(eTest::CarriesThievesTools)}}, {}},
        {{"Ranger Stealth", "Ranger Hunting"}, {{classIs({"Ranger"})}}, {}},
        {{"Paladin Purity"}, {{classIs({"Paladin"})}}, {}},
        {{"Half Giant"}, {{raceIs({"Half-Giant"})}}, {}},
        {{"Drake Glide"}, {{raceIs({"Drake"})}}, {}},
        {{"Small Size"}, {{{eTest::BaseSizeAtMost, {}, 2}}}, {}},
        {{"Dwarf Sense"}, {{raceIs({"Dwarf"})}}, {}},
        {{"Human Diplomacy"}, {{raceIs({"Human"})}}, {}},
        {{"Elf Search"}, {{raceIs({"Elf"})}}, {}},
        {{"Centaur Endurance"}, {{raceIs({"Centaur"})}}, {}},
        {{"Mantis Light Sleep"}, {{raceIs({"Mantis"})}}, {}},
        {{"Half Salamander Sense"}, {{raceIs({"Half-Salamander"})}}, {}},

        // General skills with several sources.
        {{"Acrobatics"},
         {{classIs({"Rogue", "Monk"})},
          {subraceIs({"Lightfoot Halfling"})},
          {domain("Celerity")},
          {baseScore(&cCreature::dexterity, 20)}},
         {}},
        {{"Archery"},
         {{feat("[All] Weapon Group Proficiency Bows"), classIs({"Ranger"})},
          {feat("[All] Weapon Group Proficiency Bows"), baseScore(&cCreature::dexterity, 20)},
          {domain("Hunting")}},
         {}},
        {{"Diplomacy"},
         {{classIs({"Paladin", "Champion", "Samurai"})},
          {raceIs({"Human"})},
          {baseScore(&cCreature::charisma, 20)}},
         {}},
        {{"Detect Evil"}, {{classIs({"Paladin", "Cleric", "Bishop", "Monk"})}}, {}},
        {{"Divine Champion of Good"},
         {{classIs({"Paladin"})}, {classIs({"Champion", "Cleric", "Bishop"}), test(eTest::GoodAligned)}},
         {}},
        {{"Divine Champion of Evil"}, {{classIs({"Champion", "Cleric", "Bishop"}), test(eTest::EvilAligned)}}, {}},
        {{"Fire"},
         {{domain("Fire")},
          {subraceIs({"Fire Drake", "Flamebrother Half-Salamander"})},
          {sphereIs("Fire")},
          {feat("[Wizard] Fire Magic")}},
         {}},
        {{"Ice"},
         {{subraceIs({"Ice Drake", "Frostbrother Half-Salamander"})}, {sphereIs("Water")}, {feat("[Wizard] Cold Magic")}},
         {}},
        {{"Flying"}, {{{eTest::Subtype, {"Flying"}}}}, {}},
        {{"Gambling"}, {{classIs({"Rogue"})}, {domain("Trickery")}, {domain("Luck")}}, {}},
        {{"Search"},
         {{classIs({"Rogue"})},
          {raceIs({"Elf", "Dwarf"})},
          {subraceIs({"Half-Elf Human", "Half-Elf"})},
          {baseScore(&cCreature::intelligence, 20)},
          {familiarIs({"Cat", "Owl"})}},
         {}},
        {{"Strength"},
         {{raceIs({"Half-Giant"})},
          {{eTest::BaseSizeAtLeast, {}, 4}},
          {baseScore(&cCreature::strength, 20)},
          {domain("Strength")}},
         {}},
        {{"Weapons"}, {{classIs({"Bard", "Fighter", "Barbarian", "Warrior", "Gladiator"})}, {domain("Metal")}}, {}},
        {{"Heroic Strength"}, {{currentScore(&cCreature::strength, 24)}}, {}},
        {{"Heroic Dexterity"}, {{currentScore(&cCreature::dexterity, 24)}}, {}},
        {{"Heroic Constitution"}, {{currentScore(&cCreature::constitution, 24)}}, {}},
        {{"Heroic Intelligence"}, {{currentScore(&cCreature::intelligence, 24)}}, {}},
        {{"Heroic Wisdom"}, {{currentScore(&cCreature::wisdom, 24)}}, {}},
        {{"Heroic Charisma"}, {{currentScore(&cCreature::charisma, 24)}}, {}},
        {{"Darkvision Ability"}, {{visionIs({"Darkvision"})}}, {}},
        {{"True Seeing Ability"}, {{visionIs({"True Seeing"})}}, {}},
        {{"Blindsight Ability"}, {{visionIs({"Blindsight"})}}, {}},
        {{"Darkness Vision"}, {{visionIs(kDarkSight)}}, {}},
        {{"Low-Light Vision"},
         {{raceIs({"Dwarf", "Elf", "Kobold"})},
          {subraceIs({"Half-Elf Human"})},
          {familiarIs({"Cat", "Owl"})},
          {visionIs(kDarkSight)}},
         {}},

        // Identity names with more than the plain test.
        {{"Mul Human"}, {{subraceIs({"Mul"})}}, {}},
        {{"Half-Elf Human"}, {{subraceIs({"Half-Elf"})}}, {}},
        {{"Crawling Familiar"}, {{familiarIs({"Lizard", "Spider"})}}, {}},
        {{"Flying Familiar"}, {{familiarIs({"Raven", "Firefly"})}}, {}},
        {{"Aquatic Familiar"}, {{familiarIs({"Toad", "Snake"})}}, {}},
        {{"Darkvision Familiar"}, {{familiarIs({"Cat", "Owl"})}}, {}},
        {{"Good Alignment"}, {{test(eTest::GoodAligned)}}, {}},
        {{"Evil Alignment"}, {{test(eTest::EvilAligned)}}, {}},
        {{"Lawful Alignment"}, {{test(eTest::LawfulAligned)}}, {}},
        {{"Chaotic Alignment"}, {{test(eTest::ChaoticAligned)}}, {}},
        {{"Neutral Alignment On Good-Evil Axis"}, {{test(eTest::NeutralOnGoodEvilAxis)}}, {}},
        {{"Neutral Alignment On Law-Chaos Axis"}, {{test(eTest::NeutralOnLawChaosAxis)}}, {}},
        {{"Incorporeal Subtype"}, {{{eTest::HasSpecialAbility, {"Incorporeal"}}}}, {}},
    };
    return rows;
}

// A group of names each met when the creature's property equals the text the
// name gives: the whole name, its first word, or the name without an affix.
enum class eNameForm
{
    Whole,
    FirstWord,
    WithoutSuffix,
    WithoutPrefix,
};

struct cIdentityGroup
{
    eTest kind;
    eNameForm form;
    const char* affix;
    std::vector<std::string> names;
};

const char* const kDomainPowerPrefix = "Domain Power ";

// "Domain Power " + the name of every domain.
std::vector<std::string> domainPowerNames()
{
    std::vector<std::string> names;
    for (const std::string& domain : domainNames()) names.push_back(kDomainPowerPrefix + domain);
    return names;
}

const std::vector<cIdentityGroup>& identityGroups()
{
    static const std::vector<cIdentityGroup> groups = {
        {eTest::ClassIs, eNameForm::Whole, "",
         {"Barbarian", "Bard", "Bishop", "Champion", "Cleric", "Death Knight", "Druid", "Fighter", "Gladiator",
          "Mage Knight", "Monk", "Paladin", "Psionicist", "Psychic Healer", "Psychic Warrior", "Ranger", "Rogue",
          "Samurai", "Sorcerer", "Storm Warrior", "Warlock", "Wizard"}},
        {eTest::RaceIs, eNameForm::Whole, "",
         {"Centaur", "Drake", "Dwarf", "Elf", "Half-Giant", "Halfling", "Human", "Kobold", "Mantis",
          "Half-Salamander"}},
        {eTest::SubraceIs, eNameForm::Whole, "",
         {"Southerner Human",
          "Northerner Human",
          "Daredudaz Human",
          "Davadaz Human",
          "Mul Human",
          "Half-Elf Human",
          "Hill Dwarf",
          "Mountain Dwarf",
          "Blackforge Dwarf",
          "High Elf",
          "Grey Elf",
          "Moon Elf",
          "Sylvan Elf",
          "Lightfoot Halfling",
          "Stillfinger Halfling",
          "Wild Halfling",
          "Scaly Kobold",
          "Rock Kobold",
          "Deep Kobold",
          "Strongfist Half-Giant",
          "Toughbone Half-Giant",
          "Cloudtop Half-Giant",
          "Arborial Centaur",
          "Celestial Centaur",
          "Barkskin Centaur",
          "Fire Drake",
          "Ice Drake",
          "Lightning Drake",
          "Acid Drake",
          "Wind Mantis",
          "Stone Mantis",
          "Painted Mantis",
          "Flamebrother Half-Salamander",
          "Frostbrother Half-Salamander"}},
        {eTest::DomainPower, eNameForm::WithoutPrefix, kDomainPowerPrefix, domainPowerNames()},
        {eTest::SphereIs, eNameForm::FirstWord, "",
         {"Fire Sphere", "Air Sphere", "Water Sphere", "Earth Sphere", "Cosmos Sphere"}},
        {eTest::AttunementIs, eNameForm::FirstWord, "",
         {"Vevevur Attunement", "Derorirev Attunement", "Duzidi Attunement", "Zidaz Attunement", "Rorez Attunement"}},
        {eTest::FamiliarIs, eNameForm::FirstWord, "",
         {"Toad Familiar", "Cat Familiar", "Owl Familiar", "Lizard Familiar", "Snake Familiar", "Spider Familiar",
          "Firefly Familiar", "Raven Familiar"}},
        {eTest::EyeColourIs, eNameForm::FirstWord, "",
         {"Brown Eye Colour", "Hazel Eye Colour", "Amber Eye Colour", "Blue Eye Colour", "Grey Eye Colour",
          "Green Eye Colour"}},
        {eTest::TransformationIs, eNameForm::Whole, "",
         {"Path to Lichdom", "Celestial Ascent", "Construct Transformation", "Astral Projection", "Elemental Form"}},
        {eTest::AlignmentIs, eNameForm::WithoutSuffix, " Alignment",
         {"Lawful Good Alignment", "Neutral Good Alignment", "Chaotic Good Alignment", "Lawful Neutral Alignment",
          "True Neutral Alignment", "Chaotic Neutral Alignment", "Lawful Evil Alignment", "Neutral Evil Alignment",
          "Chaotic Evil Alignment"}},
        {eTest::CreatureTypeIs, eNameForm::WithoutSuffix, " Type",
         {"Aberration Type", "Animal Type", "Construct Type", "Dragon Type", "Elemental Type", "Giant Type",
          "Humanoid Type", "Magical Beast Type", "Monstrous Humanoid Type", "Ooze Type", "Outsider Type",
          "Undead Type"}},
        {eTest::Subtype, eNameForm::WithoutSuffix, " Subtype",
         {"Air Subtype", "Augmented Subtype", "Chaotic Subtype", "Cold Subtype", "Demon Subtype", "Devil Subtype",
          "Earth Subtype", "Evil Subtype", "Extraplanar Subtype", "Fire Subtype", "Flying Subtype",
          "Forest Subtype", "Good Subtype", "Incorporeal Subtype", "Lawful Subtype", "Metal Subtype",
          "Native Subtype", "Plant Subtype", "Snake Subtype", "Stable Subtype", "Water Subtype"}},
    };
    return groups;
}

std::string textOfName(const cIdentityGroup& group, const std::string& name)
{
    const std::string affix = group.affix;
    switch (group.form) {
    case eNameForm::FirstWord:
        return name.substr(0, name.find(' '));
    case eNameForm::WithoutSuffix:
        return name.substr(0, name.size() - affix.size());
    case eNameForm::WithoutPrefix:
        return name.substr(affix.size());
    case eNameForm::Whole:
        break;
    }
    return name;
}

bool holds(const cCreature& creature, const cTest& test, cGameServices* game)
{
    const auto anyOf = [&test](const std::string& value) { return findStringInVector(value, test.texts); };
    const auto anyTextHolds = [&test](auto&& predicate) {
        for (const std::string& text : test.texts)
            if (predicate(text)) return true;
        return false;
    };
    switch (test.kind) {
    case eTest::ClassIs:
        return anyOf(creature.getClassName());
    case eTest::RaceIs:
        return anyOf(creature.getRace());
    case eTest::SubraceIs:
        return anyOf(creature.getSubrace());
    case eTest::DomainPower:
        return anyTextHolds([&](const std::string& text) { return creature.hasDomainPower(text); });
    case eTest::HasFeat:
        return anyTextHolds([&](const std::string& text) { return creature.hasFeat(text) != 0; });
    case eTest::BaseScoreAtLeast:
    case eTest::CurrentScoreAtLeast: {
        if (!test.score) return false;
        const cBytePair& score = (creature.*test.score)();
        return (test.kind == eTest::BaseScoreAtLeast ? score.base : score.current) >= test.number;
    }
    case eTest::CurrentVisionIs:
        return anyOf(creature.vision().current);
    case eTest::SphereIs:
        return anyOf(creature.elementalSphere());
    case eTest::AttunementIs:
        return anyOf(creature.attunementName());
    case eTest::FamiliarIs:
        return anyOf(creature.familiarName());
    case eTest::EyeColourIs:
        return anyOf(creature.eyeColour());
    case eTest::TransformationIs:
        return anyOf(creature.wizardTransformation());
    case eTest::BaseSizeAtMost:
        return creature.sizeCategory().base <= test.number;
    case eTest::BaseSizeAtLeast:
        return creature.sizeCategory().base >= test.number;
    case eTest::Subtype:
        return anyTextHolds([&](const std::string& text) { return creature.movementMode(text); });
    case eTest::GoodAligned:
        return creature.isGoodAligned();
    case eTest::EvilAligned:
        return creature.isEvilAligned();
    case eTest::LawfulAligned:
        return creature.isLawfulAligned();
    case eTest::ChaoticAligned:
        return creature.isChaoticAligned();
    case eTest::NeutralOnGoodEvilAxis:
        return creature.isNeutralOnGoodEvilAxis();
    case eTest::NeutralOnLawChaosAxis:
        return creature.isNeutralOnLawfulChaoticAxis();
    case eTest::AlignmentIs:
        return anyOf(creature.getAlignment());
    case eTest::CreatureTypeIs:
        return anyOf(creature.getCreatureType());
    case eTest::HasSpecialAbility:
        return anyTextHolds([&](const std::string& text) {
            return creature.specialAbilities().findByNameAndDetail(text, std::string()) != nullptr;
        });
    case eTest::CarriesThievesTools:
        return creature.equipment().hasThievesTools();
    case eTest::CarriesBardicItem:
        return game && creature.equipment().hasBardicArmsItem(game);
    }
    return false;
}

bool allHold(const cCreature& creature, const tAlternative& tests, cGameServices* game)
{
    for (const cTest& test : tests)
        if (!holds(creature, test, game)) return false;
    return true;
}

bool isMet(const cCreature& creature, const std::string& name, cGameServices* game, bool expandedClassSkills)
{
    for (const cRequirementRow& row : requirementRows()) {
        if (!findStringInVector(name, row.names)) continue;
        for (const tAlternative& alternative : row.alternatives)
            if (allHold(creature, alternative, game)) return true;
        if (expandedClassSkills && findStringInVector(creature.getClassName(), row.expandedClasses)) return true;
    }
    for (const cIdentityGroup& group : identityGroups()) {
        if (!findStringInVector(name, group.names)) continue;
        if (holds(creature, cTest{group.kind, {textOfName(group, name)}}, game)) return true;
    }
    return false;
}

}  // namespace

bool cCreature::meetsRequirement(cGameServices* game, const std::string& requirement, std::string* tag) const
{
    if (tag) tag->clear();
    if (isOutOfAction(true, true, nullptr, true)) return false;
    const cGameOptions* options = game ? game->getGameOptions() : nullptr;
    const bool expandedClassSkills = options && options->expandedClassSkills != 0;
    if (!isMet(*this, requirement, game, expandedClassSkills)) return false;
    if (tag) *tag = getTag();
    return true;
}
