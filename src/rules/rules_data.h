#pragma once
// The rules database: every fixed reference table of the rules (vocabularies
// offered by the editors, class and race descriptions, the magic-effect and
// enchantment tables, feat names and help pages, area templates, combat
// overlay pictures), filled once at start-up by the game and only read
// afterwards. The base weapons are read from their file on first request.
//
// The fill needs no window: the combat overlay pictures are only named here
// and turned into sprites on first use when a picture manager is given.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/dice.h"
#include "base/sized_dice.h"
#include "rules/rule_records.h"

class ImageManager;
namespace sf { class Sprite; }
class cItem;
class cSpell;
class cWeapon;
class cWeaponTable;
class cGameServices;

typedef std::vector<std::string> tStringList;

class cRulesData
{
public:
    // Counts that code walking races, classes or alignments counts to.
    enum
    {
        kRaceCount = 10,
        kClassCount = 22,
        kAlignmentCount = 9,
        kCombatOverlayCount = 34,
        kAreaTemplateCount = 9
    };

    cRulesData();
    ~cRulesData();
    cRulesData(const cRulesData&) = delete;
    cRulesData& operator=(const cRulesData&) = delete;

    // Fills every table, in a fixed order. Frees a base-weapon table read
    // before and keeps the picture manager (which may be null: then no picture is
    // looked up).
    void fillTables(ImageManager* pictures = nullptr);
    // Frees everything the database holds; the destructor runs it.
    void destroy();


    // ---- Fillers (each empties its lists first) ----
    void fillClassNames();
    void fillClassDescriptions();
    void fillRaceTable();
    void fillFeatNames();        // feat tables
    void fillFeatHelpTopics();   // feat tables
    void fillNameList();         // random name list (defined with that list)
    void fillDamageReductionBypasses();
    void fillEffectIcons();
    void fillItemEffectKinds();
    void fillWeaponEffectKinds();
    void fillWeaponAndArmourNames();
    void fillWeaponAttributes();
    void fillWeaponEnchantments();
    void fillNumbers0To100();
    void fillNumberLists();
    void fillFivesList();
    void fillDirections();
    void fillBaseCreatureNames();
    void fillDomains();
    void fillFamiliars();
    void fillSpiritAnimals();
    void fillNpcAttitudes();
    void fillPercentSteps();
    void fillTileKinds();
    void fillCombatOverlays();
    void fillConditionNames();
    void buildAreaTemplates();

    // ---- Whole lists, read-only ----
    const tStringList& getMaleNames() const { return maleNames; }
    const tStringList& getFemaleNames() const { return femaleNames; }
    const tStringList& getRaceNames() const { return raceNames; }
    const tStringList& getClassNames() const { return classNames; }
    const tStringList& getAllClassNames() const { return allClassNames; }
    const tStringList& getAlignmentNames() const { return alignmentNames; }
    const std::vector<std::int32_t>& getAlignmentHelpTopics() const { return alignmentHelpTopics; }
    const tStringList& getAbilityNames() const { return abilityNames; }
    const tStringList& getSizeNames() const { return sizeNames; }
    const std::vector<cClassDescription>& getClassDescriptions() const { return classDescriptions; }
    const std::vector<cRaceDescription>& getRaceDescriptions() const { return raceDescriptions; }
    const tStringList& getSquareKindDescriptions() const { return squareKindDescriptions; }
    const tStringList& getSquareKindNames() const { return squareKindNames; }
    const tStringList& getSpellDescriptorNames() const { return spellDescriptorNames; }
    const tStringList& getChallengeRatingNames() const { return challengeRatingNames; }
    const tStringList& getCreatureTypeNames() const { return creatureTypeNames; }
    const tStringList& getCreatureSubtypeNames() const { return creatureSubtypeNames; }
    const tStringList& getSpellSoundNames() const { return spellSoundNames; }
    const tStringList& getVisionKindNames() const { return visionKindNames; }
    const tStringList& getFeatNames() const { return featNames; }
    const tStringList& getDamageReductionBypassNames() const { return damageReductionBypassNames; }
    const tStringList& getImmunityNames() const { return immunityNames; }
    const tStringList& getImmunityDegreeNames() const { return immunityDegreeNames; }
    const tStringList& getEffectNames() const { return effectNames; }
    const tStringList& getMagicEffectKindNames() const { return magicEffectKindNames; }
    const tStringList& getAllBonusTypeNames() const { return bonusTypeNames; }
    // The bonus types whose bonuses add up (the empty type among them).
    const tStringList& getBonusTypeNames() const { return stackingBonusTypeNames; }
    const tStringList& getEnergyKindNames() const { return energyKindNames; }
    const tStringList& getBonusTargetNames() const { return bonusTargetNames; }
    const tStringList& getSpellLevelSlotNames() const { return spellLevelSlotNames; }
    const tStringList& getItemKindNames() const { return itemKindNames; }
    const tStringList& getItemSlotNames() const { return itemSlotNames; }
    const tStringList& getItemSlotTypeNames() const { return itemSlotTypeNames; }
    const tStringList& getWeaponSlotTypeNames() const { return weaponSlotTypeNames; }
    const tStringList& getItemEffectKindNames() const { return itemEffectKindNames; }
    const tStringList& getRestoreKindNames() const { return restoreKindNames; }
    const tStringList& getWeaponSpecialPropertyNames() const { return weaponSpecialPropertyNames; }
    const tStringList& getWeaponNames() const { return weaponNames; }
    const tStringList& getBowNames() const { return bowNames; }
    const tStringList& getArmourNames() const { return armourNames; }
    const tStringList& getAllWeaponNames() const { return allWeaponNames; }
    const tStringList& getWeaponAndArmourNames() const { return weaponAndArmourNames; }
    const tStringList& getMaterialNames() const { return materialNames; }
    const tStringList& getWeaponCategoryNames() const { return weaponCategoryNames; }
    const tStringList& getProficiencyGroupNames() const { return proficiencyGroupNames; }
    const tStringList& getNumbers0To20() const { return numbers0To20; }
    const tStringList& getNumbers1To10() const { return numbers1To10; }
    const tStringList& getNumbers1To20() const { return numbers1To20; }
    const tStringList& getNumbers1To30() const { return numbers1To30; }
    const tStringList& getNumbers1To50() const { return numbers1To50; }
    const tStringList& getNumbers0To100() const { return numbers0To100; }
    const tStringList& getFives0To120() const { return fives0To120; }
    const tStringList& getDirectionNames() const { return directionNames; }
    const tStringList& getWeaponAttributeNames() const { return weaponAttributeNames; }
    const tStringList& getWeaponEffectKindNames() const { return weaponEffectKindNames; }
    const tStringList& getNpcAttitudeNames() const { return npcAttitudeNames; }
    const tStringList& getPercentSteps() const { return percentSteps; }
    const tStringList& getTileKindNames() const { return tileKindNames; }
    const std::vector<cEnchantmentDefinition>& getWeaponEnchantments() const { return weaponEnchantments; }
    const std::vector<cEnchantmentDefinition>& getArmourEnchantments() const { return armourEnchantments; }
    const std::vector<cEnchantmentDefinition>& getAllEnchantments() const { return allEnchantments; }
    const tStringList& getSpiritAnimalNames() const { return spiritAnimalNames; }
    const tStringList& getBaseCreatureNames() const { return baseCreatureNames; }
    const tStringList& getDomainNames() const { return domainNames; }
    const tStringList& getFamiliarNames() const { return familiarNames; }
    const std::map<std::string, std::int32_t>& getFeatHelpTopics() const { return featHelpTopics; }
    const cEffectDefinitionTable& conditionTable() const { return effectDefinitions; }
    cEffectDefinitionTable& conditionTable() { return effectDefinitions; }
    const tStringList& getConditionNames() const { return conditionNames; }
    // Resource names of the combat overlay pictures, in sprite order.
    const tStringList& getCombatOverlayNames() const { return combatOverlayNames; }

    // The same lists under the names the editors and rules use.
    const tStringList& squareKinds() const { return squareKindNames; }
    const tStringList& squareTypeNames() const { return squareKindNames; }
    const tStringList& races() const { return raceNames; }
    const tStringList& challengeRatings() const { return challengeRatingNames; }
    const tStringList& creatureTypes() const { return creatureTypeNames; }
    const tStringList& creatureSubtypes() const { return creatureSubtypeNames; }
    const tStringList& sizes() const { return sizeNames; }
    const tStringList& visionModes() const { return visionKindNames; }
    const tStringList& spellDescriptors() const { return spellDescriptorNames; }
    const tStringList& immunityGroups() const { return immunityNames; }
    const tStringList& resistanceLevels() const { return immunityDegreeNames; }
    const tStringList& restoreKinds() const { return restoreKindNames; }
    const tStringList& effectKinds() const { return magicEffectKindNames; }
    const tStringList& bonusTypes() const { return bonusTypeNames; }
    const tStringList& stackingBonusTypes() const { return stackingBonusTypeNames; }
    const tStringList& energyKinds() const { return energyKindNames; }
    const tStringList& modifierTargets() const { return bonusTargetNames; }
    const tStringList& spellSlotLevels() const { return spellLevelSlotNames; }
    const tStringList& itemSlots() const { return itemSlotNames; }
    const tStringList& itemSlotKinds() const { return itemSlotTypeNames; }
    const tStringList& weaponSlotKinds() const { return weaponSlotTypeNames; }
    const tStringList& itemKinds() const { return itemKindNames; }
    const tStringList& magicArrowProperties() const { return weaponSpecialPropertyNames; }
    const tStringList& materials() const { return materialNames; }
    const tStringList& weaponHandlings() const { return weaponCategoryNames; }
    const tStringList& weaponGroups() const { return proficiencyGroupNames; }
    const tStringList& diceNumbers() const { return numbers0To20; }
    const tStringList& drConditions() const { return damageReductionBypassNames; }
    const tStringList& getMagicEffectNames() const { return effectNames; }
    const tStringList& baseTemplateNames() const { return baseCreatureNames; }
    const tStringList& getAllegianceNames() const { return npcAttitudeNames; }
    const tStringList& getAttitudeTexts() const { return npcAttitudeNames; }
    const tStringList& getAltitudeTexts() const { return percentSteps; }
    const tStringList& getBodySlotNames() const { return itemSlotTypeNames; }
    const tStringList& getEdgeKindNames() const { return tileKindNames; }
    const tStringList& getSideKindNames() const { return tileKindNames; }
    const tStringList& getEffectBonusTypes() const { return bonusTypeNames; }
    const tStringList& getItemSlotOrigins() const { return itemSlotNames; }
    const tStringList& getNumberTexts() const { return numbers0To100; }
    const tStringList& levelNumbers() const { return numbers0To100; }
    const tStringList& getLevelNumbers() const { return numbers1To50; }
    const tStringList& getSmallNumbers() const { return numbers1To20; }
    const tStringList& getRangeSteps() const { return fives0To120; }
    const tStringList& handWeaponNames() const { return weaponNames; }
    const tStringList& rangedWeaponNames() const { return bowNames; }
    const tStringList& getWeaponTypeNames() const { return weaponAndArmourNames; }
    const tStringList& monsterClasses() const { return creatureTypeNames; }
    const tStringList& subtypeNames() const { return creatureSubtypeNames; }
    const tStringList& getEnergyTypes() const { return energyKindNames; }
    const std::vector<cEnchantmentDefinition>& getEnchantments() const { return allEnchantments; }

    // ---- Copies by position; an out-of-range position gives "" (or 0) ----
    std::string getSizeName(std::int32_t i) const;
    std::string getRaceName(std::int32_t i) const;
    std::string getClassName(std::int32_t i) const;
    std::string getAllClassName(std::int32_t i) const;
    std::string getAlignmentName(std::int32_t i) const;
    std::string getSpellDescriptorName(std::int32_t i) const;
    std::string getChallengeRatingName(std::int32_t i) const;
    std::string getCreatureTypeName(std::int32_t i) const;
    std::string getCreatureSubtypeName(std::int32_t i) const;
    std::string getSpellSoundName(std::int32_t i) const;
    // Resistance level by the code kept in a creature's immunity record:
    // 0 "Normal" ... 9 "Vulnerability: +100% damage".
    std::string getResistanceLevelName(std::int32_t code) const;
    std::string getImmunityLevelName(std::int32_t code) const { return getResistanceLevelName(code); }
    std::string getImmunityDegreeName(std::int32_t code) const { return getResistanceLevelName(code); }
    std::string getImmunityValueName(std::int32_t code) const { return getResistanceLevelName(code); }
    std::int32_t getAlignmentHelpTopic(std::int32_t i) const;
    std::string raceName(std::int32_t i) const { return getRaceName(i); }
    std::string className(std::int32_t i) const { return getClassName(i); }
    std::string alignmentName(std::int32_t i) const { return getAlignmentName(i); }
    std::int32_t alignmentHelpTopic(std::int32_t i) const { return getAlignmentHelpTopic(i); }

    // ---- Combat overlay pictures ----
    // Sprite i (0 to 33), made from the picture manager on first use; an
    // empty sprite without a GUI context or outside the list.
    const sf::Sprite& combatOverlay(std::int32_t i) const;
    const sf::Sprite& getCombatOverlaySprite(std::int32_t i) const { return combatOverlay(i); }
    const sf::Sprite& getCombatSprite(std::int32_t i) const { return combatOverlay(i); }

    // ---- Area templates ----
    // Ring of cell (x, y) of the all-round template, origin at (40, 40);
    // 99 outside every ring and outside the grid.
    std::int32_t areaRing(std::int32_t x, std::int32_t y) const;
    // The same in the template of a direction ("Top", "TopRight", "Right",
    // "BottomRight", "Bottom", "BottomLeft", "Left", "TopLeft"); 0 for any
    // other direction name.
    std::int32_t areaRingByDirection(std::int32_t x, std::int32_t y, const std::string& direction) const;
    std::int32_t getAreaTemplateRadius() const { return areaTemplateRadius; }
    std::int32_t getAreaTemplateWidth() const { return areaTemplateWidth; }
    std::int32_t areaTemplateCentre() const { return areaTemplateRadius; }
    std::int32_t areaRingCentre() const { return areaTemplateRadius; }
    std::int32_t getTemplateCentre() const { return areaTemplateRadius; }

    // ---- Lookups by name ----
    // Help page of a weapon attribute, bonus target or enchantment; else
    // 10000 (fallBackToIndex) or 43005.
    std::int32_t attributeHelpTopic(const std::string& name, bool fallBackToIndex) const;
    std::int32_t featHelpTopic(const std::string& name) const;   // 0 when not held
    std::int32_t classHelpTopic(const std::string& className) const;   // 23000 when unknown
    const cClassDescription* findClassEntry(const std::string& name) const;
    const cRaceDescription* findTableEntry10(const std::string& name) const;
    const cRaceDescription* findRace(const std::string& name) const { return findTableEntry10(name); }
    static bool isNpcClass(const std::string& name);
    bool isRaceName(const std::string& name) const;
    bool isClassName(const std::string& name) const;
    bool isClassOrNpcClass(const std::string& name) const;   // also "Lich"
    bool isAnyClassName(const std::string& name) const { return isClassOrNpcClass(name); }
    bool isCharacterClass(const std::string& name) const { return isClassOrNpcClass(name); }
    bool isRace(const std::string& name) const { return isRaceName(name); }
    const cRaceDescription* findRaceEntry(const std::string& name) const { return findTableEntry10(name); }
    static std::string keyAbilityOfClass(const std::string& className);
    static std::int32_t raceIndex(const std::string& raceName, bool male);
    std::pair<std::int32_t, std::int32_t> abilityRangeForRace(const std::string& raceName, bool male,
                                                              const std::string& ability) const;
    std::int32_t abilityMinimumForRace(const std::string& raceName, bool male, const std::string& ability) const;
    std::int32_t abilityMaximumForRace(const std::string& raceName, bool male, const std::string& ability) const;

    static bool isEnhancementEnchantment(const std::string& kind, const std::string& name);
    static bool isSpecialWeaponEnchantment(const std::string& kind, const std::string& name);
    const cEnchantmentDefinition* findEnchantment(const std::string& name) const;
    std::int32_t enchantmentLevel(const std::string& name) const;
    std::int32_t enchantmentBonusValue(const std::string& name) const { return enchantmentLevel(name); }
    std::int32_t findEnchantmentBonus(const std::string& name) const { return enchantmentLevel(name); }
    std::int32_t getEnchantmentBonus(const std::string& name) const { return enchantmentLevel(name); }
    static bool isNonEnhancementEnchantment(const std::string& kind, const std::string& name)
    {
        return isSpecialWeaponEnchantment(kind, name);
    }

    std::int32_t squareKindIndex(const std::string& name) const;
    std::int32_t tileKindIndex(const std::string& name) const;
    std::int32_t edgeKindIndex(const std::string& name) const { return tileKindIndex(name); }
    std::int32_t abilityIndex(const std::string& name) const;
    std::uint8_t sizeIndex(const std::string& name) const;
    std::int32_t classIndex(const std::string& name) const;
    std::int32_t raceNameIndex(const std::string& name) const;
    bool isArmourName(const std::string& name) const;
    bool isBowName(const std::string& name) const;

    // ---- Weapons ----
    // The base weapons of "Data/BaseWeapons.wml", read on the first request.
    // A file that could not be read is tried again on the next request.
    cWeaponTable* baseWeapons();
    cWeapon* findBaseWeapon(const std::string& name);
    void loadBaseWeapons();
    void freeBaseWeapons();
    bool areBaseWeaponsLoaded() const { return baseWeaponsLoaded != 0; }
    // Weapon dice given for one size restated for another, along the
    // damage steps; not valid when the dice are on no step of their size.
    cSizedDice scaleDamageDice(const cSizedDice& dice, const std::string& targetSize) const;
    cSizedDice damageDiceForSize(const cSizedDice& dice, const std::string& targetSize) const
    {
        return scaleDamageDice(dice, targetSize);
    }

    // ---- Random draws: one roll of a die with as many sides as the list has
    // entries; "" from an empty list ----
    std::string randomWeaponType(tRandomGenerator& random) const;
    std::string randomMaleName(tRandomGenerator& random) const;
    std::string randomFemaleName(tRandomGenerator& random) const;

    // ---- Spells ----
    // The combat-only rule on what a spell record holds: whether it has
    // effects, its first effect's duration, its short name, its AI type and
    // whether the battle state counts the short name among its healing,
    // wounding or cure spells.
    static bool combatOnlySpellRule(bool hasEffects, const std::string& firstDuration,
                                    const std::string& shortName, const std::string& aiType,
                                    bool healingOrHarmingSpell);
    // The rule on a spell record (not null), with the short name the
    // display-name rule gives and the healing, wounding and cure name groups.
    bool isCombatOnlySpell(cSpell* spell) const;

    // ---- Items ----
    // Whether a weapon or an item (either may be null; with a weapon the
    // item's effects are not looked at) is spent by counted uses: a stacking
    // kind, a wand holding a spell, charges, or a per-day or per-battle effect.
    bool hasLimitedUses(const cWeapon* weapon, const cItem* item) const;

private:
    void clearLists();

    ImageManager* pictures = nullptr;
    tStringList maleNames;
    tStringList femaleNames;
    tStringList raceNames;
    tStringList classNames;
    tStringList allClassNames;
    tStringList alignmentNames;
    std::vector<std::int32_t> alignmentHelpTopics;
    tStringList abilityNames;
    tStringList sizeNames;
    std::vector<cClassDescription> classDescriptions;
    std::vector<cRaceDescription> raceDescriptions;
    tStringList squareKindDescriptions;
    tStringList squareKindNames;
    tStringList spellDescriptorNames;
    tStringList challengeRatingNames;
    tStringList creatureTypeNames;
    tStringList creatureSubtypeNames;
    tStringList spellSoundNames;
    tStringList visionKindNames;
    tStringList featNames;
    tStringList damageReductionBypassNames;
    tStringList immunityNames;
    tStringList immunityDegreeNames;
    tStringList effectNames;
    tStringList magicEffectKindNames;
    tStringList bonusTypeNames;
    tStringList stackingBonusTypeNames;
    tStringList energyKindNames;
    tStringList bonusTargetNames;
    tStringList spellLevelSlotNames;
    tStringList itemKindNames;
    tStringList itemSlotNames;
    tStringList itemSlotTypeNames;
    tStringList weaponSlotTypeNames;
    tStringList itemEffectKindNames;
    tStringList restoreKindNames;
    tStringList weaponSpecialPropertyNames;
    tStringList weaponNames;
    tStringList bowNames;
    tStringList armourNames;
    tStringList allWeaponNames;
    tStringList weaponAndArmourNames;
    tStringList materialNames;
    tStringList weaponCategoryNames;
    tStringList proficiencyGroupNames;
    tStringList numbers0To20;
    tStringList numbers1To10;
    tStringList numbers1To20;
    tStringList numbers1To30;
    tStringList numbers1To50;
    tStringList numbers0To100;
    tStringList fives0To120;
    tStringList directionNames;
    tStringList weaponAttributeNames;
    tStringList weaponEffectKindNames;
    tStringList npcAttitudeNames;
    tStringList percentSteps;
    tStringList tileKindNames;
    std::vector<cEnchantmentDefinition> weaponEnchantments;
    std::vector<cEnchantmentDefinition> armourEnchantments;
    std::vector<cEnchantmentDefinition> allEnchantments;
    cWeaponTable* baseWeaponTable = nullptr;
    std::uint8_t baseWeaponsLoaded = 0;
    tStringList spiritAnimalNames;
    tStringList baseCreatureNames;
    tStringList domainNames;
    tStringList familiarNames;
    std::map<std::string, std::int32_t> featHelpTopics;
    cEffectDefinitionTable effectDefinitions;
    tStringList combatOverlayNames;
    mutable std::vector<sf::Sprite> combatOverlaySprites;
    tStringList conditionNames;
    std::vector<std::int8_t> areaTemplates[kAreaTemplateCount];
    std::int32_t areaTemplateRadius = 0;
    std::int32_t areaTemplateWidth = 0;
};

// Two-letter alignment codes: "LG" <-> "Lawful Good" ... "CE" <-> "Chaotic
// Evil"; anything else gives "".
std::string alignmentName(const std::string& code);
std::string alignmentCode(const std::string& name);
// "Male" -> "M", "Female" -> "F", anything else "-".
std::string genderCode(const std::string& gender);
// Experience for one creature of a challenge rating against a party level.
std::int32_t xpAwardForLevelAndCR(std::int32_t partyLevel, float challengeRating);
// Marching-formation offset (columns right, rows behind the leader) of
// codes 1 to 19; (0, 0) for any other code.
std::pair<std::int32_t, std::int32_t> directionOffset(std::int32_t code);
// The race's ability points adjusted for a subrace of that race.
std::int32_t subraceAbilityPointAdjustment(const cRaceDescription& race, const std::string& raceName,
                                           const std::string& subraceName);
// The bonus types whose effects always stack: those of the game's rules
// database, or the fixed six when there is no game.
const tStringList& stackingBonusTypesOf(const cGameServices* game);
