#pragma once
// Vocabulary lists of the rules database (rules_data_lists.cpp).
#include <cstddef>

namespace rulesdata {

extern const char* const kSquareKindNames[];
extern const std::size_t kSquareKindNamesCount;
extern const char* const kSquareKindDescriptions[];
extern const std::size_t kSquareKindDescriptionsCount;
extern const char* const kRaceNames[];
extern const std::size_t kRaceNamesCount;
extern const char* const kCreatureTypeNames[];
extern const std::size_t kCreatureTypeNamesCount;
extern const char* const kCreatureSubtypeNames[];
extern const std::size_t kCreatureSubtypeNamesCount;
extern const char* const kSizeNames[];
extern const std::size_t kSizeNamesCount;
extern const char* const kAlignmentNames[];
extern const std::size_t kAlignmentNamesCount;
extern const char* const kAbilityNames[];
extern const std::size_t kAbilityNamesCount;
extern const char* const kVisionKindNames[];
extern const std::size_t kVisionKindNamesCount;
extern const char* const kSpellDescriptorNames[];
extern const std::size_t kSpellDescriptorNamesCount;
extern const char* const kImmunityNames[];
extern const std::size_t kImmunityNamesCount;
extern const char* const kResistanceLevelNames[];
extern const std::size_t kResistanceLevelNamesCount;
extern const char* const kRestoreKindNames[];
extern const std::size_t kRestoreKindNamesCount;
extern const char* const kMagicEffectKindNames[];
extern const std::size_t kMagicEffectKindNamesCount;
extern const char* const kBonusTypeNames[];
extern const std::size_t kBonusTypeNamesCount;
extern const char* const kStackingBonusTypeNames[];
extern const std::size_t kStackingBonusTypeNamesCount;
extern const char* const kEnergyKindNames[];
extern const std::size_t kEnergyKindNamesCount;
extern const char* const kBonusTargetNames[];
extern const std::size_t kBonusTargetNamesCount;
extern const char* const kItemSlotNames[];
extern const std::size_t kItemSlotNamesCount;
extern const char* const kItemSlotTypeNames[];
extern const std::size_t kItemSlotTypeNamesCount;
extern const char* const kWeaponSlotTypeNames[];
extern const std::size_t kWeaponSlotTypeNamesCount;
extern const char* const kItemKindNames[];
extern const std::size_t kItemKindNamesCount;
extern const char* const kWeaponSpecialPropertyNames[];
extern const std::size_t kWeaponSpecialPropertyNamesCount;
extern const char* const kMaterialNames[];
extern const std::size_t kMaterialNamesCount;
extern const char* const kWeaponCategoryNames[];
extern const std::size_t kWeaponCategoryNamesCount;
extern const char* const kProficiencyGroupNames[];
extern const std::size_t kProficiencyGroupNamesCount;
extern const char* const kDamageReductionBypassNames[];
extern const std::size_t kDamageReductionBypassNamesCount;
extern const char* const kBowNames[];
extern const std::size_t kBowNamesCount;
extern const char* const kArmourNames[];
extern const std::size_t kArmourNamesCount;
extern const char* const kWeaponNames[];
extern const std::size_t kWeaponNamesCount;
extern const char* const kWeaponAttributeNames[];
extern const std::size_t kWeaponAttributeNamesCount;
extern const char* const kDirectionNames[];
extern const std::size_t kDirectionNamesCount;
extern const char* const kClassNames[];
extern const std::size_t kClassNamesCount;
extern const char* const kAllClassNames[];
extern const std::size_t kAllClassNamesCount;
extern const char* const kItemEffectKindNames[];
extern const std::size_t kItemEffectKindNamesCount;
extern const char* const kWeaponEffectKindNames[];
extern const std::size_t kWeaponEffectKindNamesCount;
extern const char* const kNpcAttitudeNames[];
extern const std::size_t kNpcAttitudeNamesCount;
extern const char* const kBaseCreatureNames[];
extern const std::size_t kBaseCreatureNamesCount;
extern const char* const kDomainNames[];
extern const std::size_t kDomainNamesCount;
extern const char* const kFamiliarNames[];
extern const std::size_t kFamiliarNamesCount;
extern const char* const kSpiritAnimalNames[];
extern const std::size_t kSpiritAnimalNamesCount;

// Help pages of weapon attributes, bonus targets and enchantments
// (rules_data_attribute_topics.cpp), searched in order.
struct cNamedTopic
{
    const char* name;
    int topic;
};
extern const cNamedTopic kAttributeHelpTopics[];
extern const std::size_t kAttributeHelpTopicsCount;

}  // namespace rulesdata
