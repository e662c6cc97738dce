// The rules database fill: list counts and spot rows, positional accessors,
// and the lookups by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "rules/rules_data.h"
#include "rules_data_fixture.h"

namespace {

class RulesDataTest : public FilledRulesDataTest {};

struct ListCase
{
    const char* what;
    const tStringList& (cRulesData::*list)() const;
    std::size_t count;
    const char* first;
    std::size_t middleAt;
    const char* middle;
    const char* last;
};

const ListCase kListCases[] = {
    {"square kinds", &cRulesData::getSquareKindNames, 24, "Empty", 9, "Campfire", "Transparency"},
    {"square kind descriptions", &cRulesData::getSquareKindDescriptions, 24,
     "Empty (Accessible squares without any specific feature)", 20,
     "Low Ceiling (Creatures of medium size and above suffer combat penalties)",
     "Transparency (Accessible squares behind a building, displaying characters with 50% transparency)"},
    {"races", &cRulesData::getRaceNames, 10, "Centaur", 6, "Half-Salamander", "Mantis"},
    {"classes", &cRulesData::getClassNames, 22, "Barbarian", 13, "Psychic Healer", "Wizard"},
    {"all classes", &cRulesData::getAllClassNames, 38, "Aberration", 18, "Lich", "Wizard"},
    {"spell descriptors", &cRulesData::getSpellDescriptorNames, 49, "Ability Damage", 29, "Living Creatures", "Water"},
    {"challenge ratings", &cRulesData::getChallengeRatingNames, 33, "0.125", 3, "1", "30"},
    {"creature types", &cRulesData::getCreatureTypeNames, 12, "Aberration", 7, "Magical Beast", "Undead"},
    {"creature subtypes", &cRulesData::getCreatureSubtypeNames, 21, "Air", 13, "Incorporeal", "Water"},
    {"sizes", &cRulesData::getSizeNames, 10, "Tiny-", 3, "Medium", "Colossal++"},
    {"alignments", &cRulesData::getAlignmentNames, 9, "Lawful Good", 4, "True Neutral", "Chaotic Evil"},
    {"abilities", &cRulesData::getAbilityNames, 6, "Strength", 3, "Intelligence", "Charisma"},
    {"vision modes", &cRulesData::getVisionKindNames, 6, "Normal", 3, "Darkvision", "Blindsight"},
    {"immunity groups", &cRulesData::getImmunityNames, 42, "Ability Damage And Poison", 37, "Sonic", "Trip And Prone"},
    {"resistance levels", &cRulesData::getImmunityDegreeNames, 10, "Normal", 5, "Reverse effect",
     "Vulnerability: +100% damage"},
    {"restore kinds", &cRulesData::getRestoreKindNames, 5, "Restore a number of D6 power points", 2,
     "Restore all expended spell slots", "Restore all power points"},
    {"effect kinds", &cRulesData::getMagicEffectKindNames, 12, "Condition", 6, "Ability Increase", "Extra Spell Slot"},
    {"bonus types", &cRulesData::getAllBonusTypeNames, 28, "Generic", 13, "Natural Armour", "Aura"},
    {"stacking bonus types", &cRulesData::getBonusTypeNames, 6, "Generic", 4, "None", ""},
    {"energy kinds", &cRulesData::getEnergyKindNames, 9, "Fire", 4, "Sonic", "Divine"},
    {"modifier targets", &cRulesData::getBonusTargetNames, 48, "Maximum Hit Points", 23, "Speed", "Trip Rolls"},
    {"spell slots", &cRulesData::getSpellLevelSlotNames, 9, "Spells Of Level 1", 4, "Spells Of Level 5",
     "Spells Of Level 9"},
    {"item slots", &cRulesData::getItemSlotNames, 13, "Ammunition item", 6, "Left hand item", "Waist item"},
    {"item slot kinds", &cRulesData::getItemSlotTypeNames, 16, "Backpack-only item", 8, "Left-hand item (Shields)",
     "Weapon two-handed"},
    {"weapon slot kinds", &cRulesData::getWeaponSlotTypeNames, 6, "Left-hand item (Shields)", 3, "Weapon light",
     "Weapon two-handed"},
    {"item kinds", &cRulesData::getItemKindNames, 17, "None", 9, "Magic scroll", "Wearable item"},
    {"magic arrow properties", &cRulesData::getWeaponSpecialPropertyNames, 33, "Dispel", 12, "Slaying - all", "Stun"},
    {"materials", &cRulesData::getMaterialNames, 7, "Standard", 3, "Mithral", "Crystal"},
    {"weapon handlings", &cRulesData::getWeaponCategoryNames, 7, "None", 3, "Two-handed weapon", "Armour"},
    {"weapon groups", &cRulesData::getProficiencyGroupNames, 25, "None", 12, "Flails", "Tower shields"},
    {"dice numbers", &cRulesData::getNumbers0To20, 21, "0", 10, "10", "20"},
    {"damage reduction bypasses", &cRulesData::getDamageReductionBypassNames, 120, "-", 20, "Good OR Magic",
     "Chaotic AND Bludgeoning"},
    {"item effect kinds", &cRulesData::getItemEffectKindNames, 23, "None", 18, "Magic arrow",
     "Restore noncurable ability reduction upon use"},
    {"weapon effect kinds", &cRulesData::getWeaponEffectKindNames, 18, "None", 2, "Weapon enchantment",
     "Restore upon per-battle use"},
    {"bows", &cRulesData::getBowNames, 9, "Shortbow", 5, "Light crossbow", "Sling"},
    {"armours", &cRulesData::getArmourNames, 12, "Robe", 7, "Half-plate", "Tower shield"},
    {"melee weapons", &cRulesData::getWeaponNames, 38, "Spiked gauntlets", 2, "Wand", "Ranseur"},
    {"weapons and armour", &cRulesData::getWeaponAndArmourNames, 59, "Spiked gauntlets", 38, "Shortbow",
     "Tower shield"},
    {"all weapons", &cRulesData::getAllWeaponNames, 47, "Spiked gauntlets", 37, "Ranseur", "Sling"},
    {"weapon attributes", &cRulesData::getWeaponAttributeNames, 17, "Masterwork quality", 6,
     "Do not add strength modifier to damage", "Bonus to trip rolls"},
    {"numbers 0 to 100", &cRulesData::getNumbers0To100, 101, "0", 50, "50", "100"},
    {"numbers 1 to 10", &cRulesData::getNumbers1To10, 10, "1", 4, "5", "10"},
    {"numbers 1 to 20", &cRulesData::getNumbers1To20, 20, "1", 9, "10", "20"},
    {"numbers 1 to 30", &cRulesData::getNumbers1To30, 30, "1", 22, "23", "30"},
    {"numbers 1 to 50", &cRulesData::getNumbers1To50, 50, "1", 24, "25", "50"},
    {"fives", &cRulesData::getFives0To120, 25, "0", 12, "60", "120"},
    {"directions", &cRulesData::getDirectionNames, 8, "Top", 3, "Bottom-Right", "Top-Left"},
    {"base creatures", &cRulesData::getBaseCreatureNames, 77, "[Base] Air Elemental", 4, "[Base] Balor",
     "[Base] Zombie"},
    {"domains", &cRulesData::getDomainNames, 41, "Smite", 21, "Healing", "Luck"},
    {"familiars", &cRulesData::getFamiliarNames, 8, "Toad", 6, "Firefly", "Raven"},
    {"spirit animals", &cRulesData::getSpiritAnimalNames, 12, "Bear", 7, "Porpoise", "Spider"},
    {"NPC attitudes", &cRulesData::getNpcAttitudeNames, 10, "Party member", 6, "Neutral and does not fight",
     "Attacks all groups except its own"},
    {"percent steps", &cRulesData::getPercentSteps, 41, "0", 21, "-5", "-100"},
    {"tile kinds", &cRulesData::getTileKindNames, 46, "Empty", 22, "Ladder", "Improved Cover"},
    {"effect names", &cRulesData::getEffectNames, 336, "Accelerated", 2, "Acid Fog", "Wind Wall"},
    {"condition names", &cRulesData::getConditionNames, 174, "Dead", 94, "Prayer [Enemy]", "Enhanced Charisma"},
    {"combat overlays", &cRulesData::getCombatOverlayNames, 34, "Graphics/Combat/WhiteSquare.png", 22,
     "Graphics/Combat/RedArrowBottomRight.png", "Graphics/Combat/CrossedSwords.png"},
    {"feat names", &cRulesData::getFeatNames, 711, "[All] Point Blank Shot", 1, "[All] Precise Shot", nullptr},
};

TEST_F(RulesDataTest, EveryListHasItsCountAndItsRows)
{
    for (const ListCase& c : kListCases)
    {
        SCOPED_TRACE(c.what);
        const tStringList& list = (rules->*c.list)();
        ASSERT_EQ(c.count, list.size());
        EXPECT_EQ(c.first, list.front());
        EXPECT_EQ(c.middle, list[c.middleAt]);
        if (c.last != nullptr)
        {
            EXPECT_EQ(c.last, list.back());
        }
    }
}

TEST_F(RulesDataTest, ListsWithoutRepeatsHoldDistinctTexts)
{
    for (const ListCase& c : kListCases)
    {
        const std::string what = c.what;
        if (what == "tile kinds" || what == "condition names")
            continue;
        const tStringList& list = (rules->*c.list)();
        EXPECT_EQ(list.size(), std::set<std::string>(list.begin(), list.end()).size()) << what;
    }
}

TEST_F(RulesDataTest, OtherNamesOfTheListsAreTheSameLists)
{
    EXPECT_EQ(&rules->getSquareKindNames(), &rules->squareKinds());
    EXPECT_EQ(&rules->getBonusTypeNames(), &rules->stackingBonusTypes());
    EXPECT_EQ(&rules->getAllBonusTypeNames(), &rules->bonusTypes());
    EXPECT_EQ(&rules->getImmunityDegreeNames(), &rules->resistanceLevels());
    EXPECT_EQ(&rules->getWeaponSpecialPropertyNames(), &rules->magicArrowProperties());
    EXPECT_EQ(&rules->getEffectNames(), &rules->getMagicEffectNames());
}

TEST_F(RulesDataTest, ClassesAndRacesParallelTheirNameLists)
{
    ASSERT_EQ(22u, rules->getClassDescriptions().size());
    ASSERT_EQ(10u, rules->getRaceDescriptions().size());
    for (std::int32_t i = 0; i < 22; ++i)
    {
        const std::string name = rules->getClassName(i);
        ASSERT_NE(nullptr, rules->findClassEntry(name));
        EXPECT_EQ(&rules->getClassDescriptions()[static_cast<std::size_t>(i)], rules->findClassEntry(name));
        EXPECT_EQ(name, rules->findClassEntry(name)->getName());
    }
    for (std::int32_t i = 0; i < 10; ++i)
        EXPECT_EQ(rules->getRaceName(i), rules->getRaceDescriptions()[static_cast<std::size_t>(i)].getName());
}

TEST(RulesDataLifecycle, EmptyWhenBuiltFilledOnceAndRefillsToTheSameCounts)
{
    cRulesData rules;
    EXPECT_TRUE(rules.getSquareKindNames().empty());
    EXPECT_TRUE(rules.getFeatHelpTopics().empty());
    EXPECT_EQ(0, rules.conditionTable().count());
    EXPECT_EQ(0, rules.getAreaTemplateRadius());
    EXPECT_EQ(0, rules.areaTemplateCentre());
    EXPECT_FALSE(rules.areBaseWeaponsLoaded());

    rules.fillTables(nullptr);
    rules.fillTables(nullptr);
    for (const ListCase& c : kListCases)
        EXPECT_EQ(c.count, (rules.*c.list)().size()) << c.what;
    EXPECT_EQ(336, rules.conditionTable().count());
    EXPECT_EQ(127u, rules.getAllEnchantments().size());
    EXPECT_EQ(790u, rules.getFeatHelpTopics().size());
    EXPECT_EQ(40, rules.getAreaTemplateRadius());
    EXPECT_EQ(81, rules.getAreaTemplateWidth());
}

TEST_F(RulesDataTest, PositionalAccessorsGiveAnEmptyValueOutsideTheirList)
{
    EXPECT_EQ("Tiny-", rules->getSizeName(0));
    EXPECT_EQ("Medium", rules->getSizeName(3));
    EXPECT_EQ("Colossal++", rules->getSizeName(9));
    EXPECT_EQ("Normal", rules->getResistanceLevelName(0));
    EXPECT_EQ("Reverse effect", rules->getResistanceLevelName(5));
    EXPECT_EQ("Vulnerability: +100% damage", rules->getImmunityLevelName(9));
    EXPECT_EQ(21160, rules->getAlignmentHelpTopic(0));
    EXPECT_EQ(21200, rules->getAlignmentHelpTopic(4));
    EXPECT_EQ(21240, rules->getAlignmentHelpTopic(8));
    // A level code or size read from a damaged creature file.
    EXPECT_EQ("", rules->getResistanceLevelName(10));
    EXPECT_EQ("", rules->getResistanceLevelName(-1));
    EXPECT_EQ("", rules->getSizeName(10));
    EXPECT_EQ("", rules->getSizeName(-128));
    EXPECT_EQ("", rules->getRaceName(10));
    EXPECT_EQ("", rules->getClassName(22));
    EXPECT_EQ("", rules->getAlignmentName(9));
    EXPECT_EQ(0, rules->getAlignmentHelpTopic(9));
    EXPECT_EQ("", rules->getChallengeRatingName(33));
}

TEST_F(RulesDataTest, HelpTopicsOfAttributesTargetsAndEnchantments)
{
    struct Case
    {
        const char* name;
        std::int32_t topic;
    };
    const Case cases[] = {
        {"Masterwork quality", 43002}, {"Reload speed full-round action", 42290}, {"Bull Rush Rolls", 42140},
        {"Spell Penetration Checks", 38530}, {"Ranged Touch Attack Rolls", 41020}, {"Spells Of Level 4", 50000},
        {"Spells Of Level 9", 50000}, {"Maximum Draw Upon Spirit Animal Uses", 23900},
        {"Greater Phasing", 43036}, {"Negation", 43152}, {"Entangling", 43630}, {"Fortification II", 43640},
        {"Sonic Resistance III", 43810}, {"Ghost Ward", 44010},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.topic, rules->attributeHelpTopic(c.name, false)) << c.name;
        EXPECT_EQ(c.topic, rules->attributeHelpTopic(c.name, true)) << c.name;
    }
    EXPECT_EQ(43005, rules->attributeHelpTopic("+3 Enhancement", false));
    EXPECT_EQ(10000, rules->attributeHelpTopic("+3 Enhancement", true));
    EXPECT_EQ(43005, rules->attributeHelpTopic("masterwork quality", false));
}

TEST_F(RulesDataTest, ClassAndRaceLookups)
{
    EXPECT_EQ(23040, rules->classHelpTopic("Barbarian"));
    EXPECT_EQ(23170, rules->classHelpTopic("Wizard"));
    EXPECT_EQ(23000, rules->classHelpTopic("Lich"));
    EXPECT_EQ(23000, rules->classHelpTopic(""));
    EXPECT_EQ(nullptr, rules->findClassEntry("barbarian"));
    EXPECT_EQ(nullptr, rules->findClassEntry("Barbarians"));
    EXPECT_EQ(nullptr, rules->findClassEntry(""));
    EXPECT_EQ(nullptr, rules->findRace("kobold"));
    ASSERT_NE(nullptr, rules->findTableEntry10("Kobold"));

    EXPECT_TRUE(cRulesData::isNpcClass("Commoner"));
    EXPECT_FALSE(cRulesData::isNpcClass("Lich"));
    for (const char* name : {"Lich", "Aristocrat", "Commoner", "Warrior"})
    {
        EXPECT_FALSE(rules->isClassName(name)) << name;
        EXPECT_TRUE(rules->isClassOrNpcClass(name)) << name;
    }
    for (const char* name : {"Adept", "Expert", "wizard"})
        EXPECT_FALSE(rules->isClassOrNpcClass(name)) << name;
    EXPECT_TRUE(rules->isRaceName("Half-Giant"));
    EXPECT_FALSE(rules->isRaceName("Half-Elf"));

    EXPECT_EQ("Dexterity", cRulesData::keyAbilityOfClass("Ranger"));
    EXPECT_EQ("Strength", cRulesData::keyAbilityOfClass("Fighter"));
    EXPECT_EQ("Strength", cRulesData::keyAbilityOfClass(""));
    EXPECT_EQ("Intelligence", cRulesData::keyAbilityOfClass("Lich"));
    EXPECT_EQ("Wisdom", cRulesData::keyAbilityOfClass("Storm Warrior"));
}

TEST_F(RulesDataTest, AbilityRangesByRaceAndGender)
{
    struct Case
    {
        const char* race;
        bool male;
        const char* ability;
        std::int32_t row, minimum, maximum;
    };
    const Case cases[] = {
        {"Centaur", true, "Strength", 0, 10, 18},       {"Centaur", false, "Charisma", 1, 10, 18},
        {"Drake", true, "Strength", 2, 14, 20},         {"Drake", false, "Strength", 13, 12, 18},
        {"Elf", false, "Intelligence", 6, 16, 20},      {"Half-Giant", true, "Dexterity", 7, 6, 10},
        {"Human", false, "Dexterity", 14, 12, 18},      {"Kobold", false, "Strength", 16, 10, 16},
        {"Mantis", false, "Charisma", 17, 6, 12},       {"Mantis", true, "Strength", 13, 12, 18},
        {"Orc", false, "Wisdom", 13, 8, 18},            {"Halfling", true, "Luck", 9, 6, 14},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.race) + " " + c.ability);
        EXPECT_EQ(c.row, cRulesData::raceIndex(c.race, c.male));
        EXPECT_EQ(std::make_pair(c.minimum, c.maximum), rules->abilityRangeForRace(c.race, c.male, c.ability));
        EXPECT_EQ(c.minimum, rules->abilityMinimumForRace(c.race, c.male, c.ability));
        EXPECT_EQ(c.maximum, rules->abilityMaximumForRace(c.race, c.male, c.ability));
    }
}

TEST_F(RulesDataTest, SubraceAdjustsOnlyItsOwnRace)
{
    const cRaceDescription* halfGiant = rules->findRace("Half-Giant");
    const cRaceDescription* dwarf = rules->findRace("Dwarf");
    const cRaceDescription* drake = rules->findRace("Drake");
    ASSERT_TRUE(halfGiant && dwarf && drake);
    EXPECT_EQ(75, subraceAbilityPointAdjustment(*halfGiant, "Half Giant", "Cloudtop"));
    EXPECT_EQ(71, subraceAbilityPointAdjustment(*halfGiant, "Half-Giant", "Toughbone (-2 ability points,+8 HP)"));
    EXPECT_EQ(79, subraceAbilityPointAdjustment(*dwarf, "Dwarf", "Mountain Dwarf"));
    EXPECT_EQ(81, subraceAbilityPointAdjustment(*dwarf, "Dwarf", "Acid"));
    EXPECT_EQ(72, subraceAbilityPointAdjustment(*drake, "Drake", "Acid Drake"));
    EXPECT_EQ(75, subraceAbilityPointAdjustment(*drake, "Drake", ""));
}

TEST_F(RulesDataTest, EnchantmentQueries)
{
    EXPECT_TRUE(cRulesData::isEnhancementEnchantment("Weapon enchantment", "+5 Enhancement"));
    EXPECT_FALSE(cRulesData::isEnhancementEnchantment("Weapon attribute", "+1 Enhancement"));
    EXPECT_FALSE(cRulesData::isEnhancementEnchantment("Weapon enchantment", "+6 Enhancement"));
    EXPECT_TRUE(cRulesData::isSpecialWeaponEnchantment("Weapon enchantment", "No Such Enchantment"));
    EXPECT_FALSE(cRulesData::isSpecialWeaponEnchantment("Weapon enchantment", "+2 Enhancement"));
    EXPECT_FALSE(cRulesData::isSpecialWeaponEnchantment("Give bonus", "Flaming"));
}

TEST_F(RulesDataTest, PositionsInListsAndMembership)
{
    EXPECT_EQ(22, rules->squareKindIndex("Grass"));
    EXPECT_EQ(23, rules->squareKindIndex("Transparency"));
    EXPECT_EQ(0, rules->squareKindIndex("grass"));
    EXPECT_EQ(0, rules->squareKindIndex(""));
    EXPECT_EQ("Open Double Door", rules->getTileKindNames()[5]);
    EXPECT_EQ("Open Double Door", rules->getTileKindNames()[7]);
    EXPECT_EQ(5, rules->tileKindIndex("Open Double Door"));
    EXPECT_EQ(35, rules->tileKindIndex("Closed Quadruple Portcullis"));
    EXPECT_EQ(3, rules->abilityIndex("Intelligence"));
    EXPECT_EQ(3, rules->sizeIndex("Medium"));
    EXPECT_EQ(0, rules->sizeIndex("Enormous"));
    EXPECT_EQ(21, rules->classIndex("Wizard"));
    EXPECT_EQ(9, rules->raceNameIndex("Mantis"));
    EXPECT_TRUE(rules->isBowName("Sling"));
    EXPECT_TRUE(rules->isBowName("Arbalest"));
    EXPECT_FALSE(rules->isBowName("Dagger"));
    EXPECT_TRUE(rules->isArmourName("Tower shield"));
    EXPECT_FALSE(rules->isArmourName("Sling"));
}

TEST(RulesDataCodes, AlignmentAndGenderCodes)
{
    EXPECT_EQ("Lawful Good", alignmentName("LG"));
    EXPECT_EQ("Chaotic Evil", alignmentName("CE"));
    EXPECT_EQ("", alignmentName("XX"));
    EXPECT_EQ("TN", alignmentCode("True Neutral"));
    EXPECT_EQ("", alignmentCode("lawful good"));
    EXPECT_EQ("M", genderCode("Male"));
    EXPECT_EQ("F", genderCode("Female"));
    EXPECT_EQ("-", genderCode("male"));
}

TEST(RulesDataCodes, ExperienceAwards)
{
    struct Case
    {
        std::int32_t level;
        float cr;
        std::int32_t xp;
    };
    const Case cases[] = {
        {1, 1.0f, 300},    {3, 1.0f, 300},     {5, 1.0f, 300},     {6, 1.0f, 300},    {1, 0.5f, 150},
        {1, 0.125f, 37},   {0, 1.0f, 300},     {10, 10.0f, 3000},  {20, 27.0f, 72000}, {20, 40.0f, 72000},
        {30, 37.0f, 108000}, {9, 1.0f, 0},     {4, 2.0f, 600},     {4, 10.0f, 9600},  {4, 11.0f, 12800},
        {4, 40.0f, 12800}, {1, 2.0f, 600},     {10, 10.9f, 3000},  {1, 0.0f, 0},      {2, 3.0f, 900},
        {10, 11.0f, 4500}, {10, 9.0f, 2000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.xp, xpAwardForLevelAndCR(c.level, c.cr)) << "level " << c.level << " CR " << c.cr;
    EXPECT_EQ(xpAwardForLevelAndCR(30, 35.0f), xpAwardForLevelAndCR(45, 35.0f));
    EXPECT_EQ(xpAwardForLevelAndCR(20, 40.0f), xpAwardForLevelAndCR(20, 55.0f));
}

TEST(RulesDataCodes, FormationOffsets)
{
    EXPECT_EQ(std::make_pair(0, 0), directionOffset(0));
    EXPECT_EQ(std::make_pair(-1, 1), directionOffset(1));
    EXPECT_EQ(std::make_pair(2, 2), directionOffset(11));
    EXPECT_EQ(std::make_pair(-2, 3), directionOffset(19));
    EXPECT_EQ(std::make_pair(0, 0), directionOffset(20));
    EXPECT_EQ(std::make_pair(0, 0), directionOffset(-3));
}

TEST(RulesDataSpells, CombatOnlyRule)
{
    struct Case
    {
        bool hasEffects;
        const char* duration;
        const char* name;
        const char* aiType;
        bool healingOrHarming;
        bool combatOnly;
    };
    const Case cases[] = {
        {false, "Rounds", "Fireball", "Group damage", false, false},
        {true, "Instantaneous", "Inflict Light Wounds", "Single target damage", true, false},
        {true, "Instantaneous", "Fireball", "Group damage", false, true},
        {true, "Until rest", "Summon Monster I", "Summon", false, true},
        {true, "Until rest or blocked 10/lvl up to 150", "Bull's Strength", "Group boost", false, false},
        {true, "Until rest or blocked 10/lvl", "Shield", "Single target boost", false, false},
        {true, "Until end of combat", "Bull's Strength", "Group boost", false, true},
        {true, "Permanent", "Light", "Utility", false, false},
        {true, "Terrain dependent", "Light", "Utility", false, true},
        {true, "Until rest", "Rage", "Single target boost", false, true},
        {true, "Permanent", "Energy Wall", "Utility", false, true},
        {true, "Permanent", "Barbarian Rage", "Group cure", false, true},
        {true, "Instantaneous", "Lesser Restoration", "Single target cure", false, false},
        {true, "Instantaneous", "Oddity", "", false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.combatOnly, cRulesData::combatOnlySpellRule(c.hasEffects, c.duration, c.name, c.aiType,
                                                                c.healingOrHarming))
            << c.name << " / " << c.aiType << " / " << c.duration;
}

}  // namespace

namespace {

TEST(RulesDataRandom, WeaponTypesComeFromTheWeaponListOnly)
{
    cRulesData rules;
    tRandomGenerator random(5);
    EXPECT_EQ("", rules.randomWeaponType(random));
    EXPECT_EQ("", rules.randomMaleName(random));
    rules.fillTables(nullptr);
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i)
    {
        const std::string type = rules.randomWeaponType(random);
        ASSERT_TRUE(std::find(rules.getAllWeaponNames().begin(), rules.getAllWeaponNames().end(), type) !=
                    rules.getAllWeaponNames().end())
            << type;
        EXPECT_FALSE(rules.isArmourName(type));
        seen.insert(type);
    }
    EXPECT_EQ(47u, seen.size());
}

}  // namespace
