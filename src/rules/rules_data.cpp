// The rules database: construction, the fill sequence, the vocabulary lists
// it fills itself, and the positional accessors.
#include "rules/rules_data.h"

#include <SFML/Graphics/Sprite.hpp>

#include "rules/rules_data_lists.h"
#include "rules/weapon_table.h"

namespace {

void assignList(tStringList& list, const char* const* rows, std::size_t count)
{
    list.assign(rows, rows + count);
}

#define RULES_LIST(list, rows) assignList(list, rulesdata::rows, rulesdata::rows##Count)

void fillNumberList(tStringList& list, int first, int last, int step = 1)
{
    list.clear();
    for (int n = first; n <= last; n += step)
        list.push_back(std::to_string(n));
}

template <typename T>
T copyAt(const std::vector<T>& list, std::int32_t i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= list.size())
        return T();
    return list[static_cast<std::size_t>(i)];
}

}  // namespace

cRulesData::cRulesData() = default;

cRulesData::~cRulesData()
{
    destroy();
}

void cRulesData::destroy()
{
    freeBaseWeapons();
    clearLists();
}

void cRulesData::clearLists()
{
    for (tStringList* list : {&maleNames, &femaleNames, &raceNames, &classNames, &allClassNames, &alignmentNames,
                              &abilityNames, &sizeNames, &squareKindDescriptions, &squareKindNames,
                              &spellDescriptorNames, &challengeRatingNames, &creatureTypeNames,
                              &creatureSubtypeNames, &spellSoundNames, &visionKindNames, &featNames,
                              &damageReductionBypassNames, &immunityNames, &immunityDegreeNames, &effectNames,
                              &magicEffectKindNames, &bonusTypeNames, &stackingBonusTypeNames, &energyKindNames,
                              &bonusTargetNames, &spellLevelSlotNames, &itemKindNames, &itemSlotNames,
                              &itemSlotTypeNames, &weaponSlotTypeNames, &itemEffectKindNames, &restoreKindNames,
                              &weaponSpecialPropertyNames, &weaponNames, &bowNames, &armourNames, &allWeaponNames,
                              &weaponAndArmourNames, &materialNames, &weaponCategoryNames, &proficiencyGroupNames,
                              &numbers0To20, &numbers1To10, &numbers1To20, &numbers1To30, &numbers1To50,
                              &numbers0To100, &fives0To120, &directionNames, &weaponAttributeNames,
                              &weaponEffectKindNames, &npcAttitudeNames, &percentSteps, &tileKindNames,
                              &spiritAnimalNames, &baseCreatureNames, &domainNames, &familiarNames,
                              &combatOverlayNames, &conditionNames})
        list->clear();
    alignmentHelpTopics.clear();
    classDescriptions.clear();
    raceDescriptions.clear();
    weaponEnchantments.clear();
    armourEnchantments.clear();
    allEnchantments.clear();
    featHelpTopics.clear();
    effectDefinitions.clear();
    combatOverlaySprites.clear();
    for (auto& grid : areaTemplates)
        grid.clear();
    areaTemplateRadius = 0;
    areaTemplateWidth = 0;
}

void cRulesData::fillTables(ImageManager* pictureManager)
{
    freeBaseWeapons();
    pictures = pictureManager;
    combatOverlaySprites.clear();

    // The lists filled here, in their fixed order.
    RULES_LIST(squareKindNames, kSquareKindNames);
    RULES_LIST(squareKindDescriptions, kSquareKindDescriptions);
    RULES_LIST(raceNames, kRaceNames);
    fillClassNames();
    RULES_LIST(spellDescriptorNames, kSpellDescriptorNames);
    challengeRatingNames = {"0.125", "0.25", "0.5"};
    for (int cr = 1; cr <= 30; ++cr)
        challengeRatingNames.push_back(std::to_string(cr));
    RULES_LIST(creatureTypeNames, kCreatureTypeNames);
    RULES_LIST(creatureSubtypeNames, kCreatureSubtypeNames);
    RULES_LIST(sizeNames, kSizeNames);
    RULES_LIST(alignmentNames, kAlignmentNames);
    alignmentHelpTopics.clear();
    for (std::int32_t i = 0; i < kAlignmentCount; ++i)
        alignmentHelpTopics.push_back(21160 + 10 * i);
    RULES_LIST(abilityNames, kAbilityNames);
    RULES_LIST(visionKindNames, kVisionKindNames);
    RULES_LIST(immunityNames, kImmunityNames);
    RULES_LIST(immunityDegreeNames, kResistanceLevelNames);
    RULES_LIST(restoreKindNames, kRestoreKindNames);
    RULES_LIST(magicEffectKindNames, kMagicEffectKindNames);
    RULES_LIST(bonusTypeNames, kBonusTypeNames);
    RULES_LIST(stackingBonusTypeNames, kStackingBonusTypeNames);
    RULES_LIST(energyKindNames, kEnergyKindNames);
    RULES_LIST(bonusTargetNames, kBonusTargetNames);
    spellLevelSlotNames.clear();
    for (int level = 1; level <= 9; ++level)
        spellLevelSlotNames.push_back("Spells Of Level " + std::to_string(level));
    RULES_LIST(itemSlotNames, kItemSlotNames);
    RULES_LIST(itemSlotTypeNames, kItemSlotTypeNames);
    RULES_LIST(weaponSlotTypeNames, kWeaponSlotTypeNames);
    RULES_LIST(itemKindNames, kItemKindNames);
    RULES_LIST(weaponSpecialPropertyNames, kWeaponSpecialPropertyNames);
    RULES_LIST(materialNames, kMaterialNames);
    RULES_LIST(weaponCategoryNames, kWeaponCategoryNames);
    RULES_LIST(proficiencyGroupNames, kProficiencyGroupNames);
    fillNumberList(numbers0To20, 0, 20);

    // Then the fillers.
    fillClassDescriptions();
    fillRaceTable();
    fillFeatNames();
    fillDamageReductionBypasses();
    fillEffectIcons();
    fillItemEffectKinds();
    fillWeaponEffectKinds();
    fillWeaponAndArmourNames();
    fillWeaponAttributes();
    fillWeaponEnchantments();
    fillNumbers0To100();
    fillNumberLists();
    fillFivesList();
    fillDirections();
    fillBaseCreatureNames();
    fillDomains();
    fillFamiliars();
    fillSpiritAnimals();
    fillNpcAttitudes();
    fillPercentSteps();
    fillTileKinds();
    fillFeatHelpTopics();
    fillNameList();
    fillCombatOverlays();
    fillConditionNames();
    buildAreaTemplates();
}

// ---- Fillers of the reference lists ----

void cRulesData::fillClassNames()
{
    RULES_LIST(allClassNames, kAllClassNames);
    RULES_LIST(classNames, kClassNames);
}

void cRulesData::fillDamageReductionBypasses()
{
    RULES_LIST(damageReductionBypassNames, kDamageReductionBypassNames);
}

void cRulesData::fillItemEffectKinds()
{
    RULES_LIST(itemEffectKindNames, kItemEffectKindNames);
}

void cRulesData::fillWeaponEffectKinds()
{
    RULES_LIST(weaponEffectKindNames, kWeaponEffectKindNames);
}

void cRulesData::fillWeaponAndArmourNames()
{
    RULES_LIST(bowNames, kBowNames);
    RULES_LIST(armourNames, kArmourNames);
    RULES_LIST(weaponNames, kWeaponNames);
    weaponAndArmourNames = weaponNames;
    weaponAndArmourNames.insert(weaponAndArmourNames.end(), bowNames.begin(), bowNames.end());
    weaponAndArmourNames.insert(weaponAndArmourNames.end(), armourNames.begin(), armourNames.end());
    allWeaponNames = weaponNames;
    allWeaponNames.insert(allWeaponNames.end(), bowNames.begin(), bowNames.end());
}

void cRulesData::fillWeaponAttributes()
{
    RULES_LIST(weaponAttributeNames, kWeaponAttributeNames);
}

void cRulesData::fillNumbers0To100()
{
    fillNumberList(numbers0To100, 0, 100);
}

void cRulesData::fillNumberLists()
{
    fillNumberList(numbers1To10, 1, 10);
    fillNumberList(numbers1To20, 1, 20);
    fillNumberList(numbers1To30, 1, 30);
    fillNumberList(numbers1To50, 1, 50);
}

void cRulesData::fillFivesList()
{
    fillNumberList(fives0To120, 0, 120, 5);
}

void cRulesData::fillDirections()
{
    RULES_LIST(directionNames, kDirectionNames);
}

void cRulesData::fillBaseCreatureNames()
{
    RULES_LIST(baseCreatureNames, kBaseCreatureNames);
}

void cRulesData::fillDomains()
{
    RULES_LIST(domainNames, kDomainNames);
}

void cRulesData::fillFamiliars()
{
    RULES_LIST(familiarNames, kFamiliarNames);
}

void cRulesData::fillSpiritAnimals()
{
    RULES_LIST(spiritAnimalNames, kSpiritAnimalNames);
}

void cRulesData::fillNpcAttitudes()
{
    RULES_LIST(npcAttitudeNames, kNpcAttitudeNames);
}

void cRulesData::fillPercentSteps()
{
    fillNumberList(percentSteps, 0, 100, 5);
    for (int n = -5; n >= -100; n -= 5)
        percentSteps.push_back(std::to_string(n));
}

void cRulesData::fillTileKinds()
{
    tileKindNames.clear();
    tileKindNames.push_back("Empty");
    tileKindNames.push_back("Wall");
    // A door or portcullis of n panels has n (closed, open) pairs.
    static const char* const kDoors[4][2] = {{"Closed Door", "Open Door"},
                                             {"Closed Double Door", "Open Double Door"},
                                             {"Closed Triple Door", "Open Triple Door"},
                                             {"Closed Quadruple Door", "Open Quadruple Door"}};
    static const char* const kPortcullises[4][2] = {{"Closed Portcullis", "Open Portcullis"},
                                                    {"Closed Double Portcullis", "Open Double Portcullis"},
                                                    {"Closed Triple Portcullis", "Open Triple Portcullis"},
                                                    {"Closed Quadruple Portcullis", "Open Quadruple Portcullis"}};
    for (int panels = 1; panels <= 4; ++panels)
        for (int i = 0; i < panels; ++i)
        {
            tileKindNames.push_back(kDoors[panels - 1][0]);
            tileKindNames.push_back(kDoors[panels - 1][1]);
        }
    tileKindNames.push_back("Ladder");
    for (int panels = 1; panels <= 4; ++panels)
        for (int i = 0; i < panels; ++i)
        {
            tileKindNames.push_back(kPortcullises[panels - 1][0]);
            tileKindNames.push_back(kPortcullises[panels - 1][1]);
        }
    tileKindNames.push_back("Half Cover");
    tileKindNames.push_back("Cover");
    tileKindNames.push_back("Improved Cover");
}

// ---- Copies by position ----

std::string cRulesData::getSizeName(std::int32_t i) const { return copyAt(sizeNames, i); }
std::string cRulesData::getRaceName(std::int32_t i) const { return copyAt(raceNames, i); }
std::string cRulesData::getClassName(std::int32_t i) const { return copyAt(classNames, i); }
std::string cRulesData::getAllClassName(std::int32_t i) const { return copyAt(allClassNames, i); }
std::string cRulesData::getAlignmentName(std::int32_t i) const { return copyAt(alignmentNames, i); }
std::string cRulesData::getSpellDescriptorName(std::int32_t i) const { return copyAt(spellDescriptorNames, i); }
std::string cRulesData::getChallengeRatingName(std::int32_t i) const { return copyAt(challengeRatingNames, i); }
std::string cRulesData::getCreatureTypeName(std::int32_t i) const { return copyAt(creatureTypeNames, i); }
std::string cRulesData::getCreatureSubtypeName(std::int32_t i) const { return copyAt(creatureSubtypeNames, i); }
std::string cRulesData::getSpellSoundName(std::int32_t i) const { return copyAt(spellSoundNames, i); }
std::string cRulesData::getResistanceLevelName(std::int32_t code) const { return copyAt(immunityDegreeNames, code); }
std::int32_t cRulesData::getAlignmentHelpTopic(std::int32_t i) const { return copyAt(alignmentHelpTopics, i); }

// ---- Base weapons ----

void cRulesData::loadBaseWeapons()
{
    if (baseWeaponsLoaded != 0)
        return;
    if (baseWeaponTable == nullptr)
        baseWeaponTable = new cWeaponTable();
    // Only a successful read is kept as loaded: a missing or damaged file is
    // tried again on the next request, so a file put in place later is seen.
    if (baseWeaponTable->read("Data/BaseWeapons.wml"))
        baseWeaponsLoaded = 1;
}

cWeaponTable* cRulesData::baseWeapons()
{
    loadBaseWeapons();
    return baseWeaponTable;
}

cWeapon* cRulesData::findBaseWeapon(const std::string& name)
{
    return baseWeapons()->findByName(name);
}

void cRulesData::freeBaseWeapons()
{
    delete baseWeaponTable;
    baseWeaponTable = nullptr;
    baseWeaponsLoaded = 0;
}
