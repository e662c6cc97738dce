#pragma once
// The creature record: one plain value type for player characters, companions,
// summoned creatures, monsters, map objects and editor templates. Creature
// lists keep it by value and copy it freely (see the copy rules below and in
// creature_lifetime.cpp).
//
// Most members come with small accessors named after them: get/set for
// scalars and texts, an address-of accessor (by reference) for pairs, vectors
// and sub-records. Files that only pass creatures around include
// "rules/creature_fwd.h" instead.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "base/conditional_string.h"
#include "base/dice.h"
#include "base/flagged_int.h"
#include "base/flagged_int_pair.h"
#include "rules/creature_condition_flags.h"
#include "rules/creature_fwd.h"
#include "rules/creature_records.h"
#include "rules/creature_state.h"

class cActivableList;
class cRulesData;
class cSpell;
class cSaveDifficultySource;
class cSpellList;
class cWeapon;
class cWeaponTable;
class cItemEffect;
namespace sf {
class Color;
}
class cSquareEffect;

// Name -> position in the feat or spell list (first position wins).
using cNameIndex = std::map<std::string, std::int32_t>;

// A column and row (or X and Y) handed over together.
struct cGridPoint
{
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Squares are 64 pixels wide. Positions read from files are bounded far beyond
// any map, so that a position in pixels plus a footprint of up to 127 squares,
// or the distance between two positions, stays well inside 32 bits.
constexpr std::int32_t kSquarePixels = 64;
constexpr std::int32_t kMaxGridCoordinate = 1 << 20;
constexpr std::int32_t kMaxPixelCoordinate = kMaxGridCoordinate * kSquarePixels;

// The value brought inside -limit ... limit.
constexpr std::int32_t boundedCoordinate(std::int64_t value, std::int32_t limit)
{
    return value > limit ? limit : value < -limit ? -limit : static_cast<std::int32_t>(value);
}
// The pixel position of a square (x 64), bounded as a pixel position.
constexpr std::int32_t squareToPixel(std::int32_t square)
{
    return boundedCoordinate(std::int64_t{square} * kSquarePixels, kMaxPixelCoordinate);
}

// Every member of the creature record, each with its value in a new creature.
// Copying, moving and destroying it are member by member; cCreature adds only
// the re-pointing of what points into the record itself.
struct cCreatureData
{
    std::string name_;
    std::string tag_;  // key of the list's tag index
    std::string description_;
    std::string race_;
    cStringPair tokenPicture_;
    cStringPair spritePicture_;
    std::string creatureType_;
    std::vector<std::string> subtypes_;
    std::string gender_;
    std::string className_;
    cIntPair maxHitPoints_;
    std::int32_t hitPoints_ = 0;
    cFloatPair hitDice_;  // total hit dice; current lowered by lost levels
    float baseHitDice_ = 0.0f;  // racial hit dice
    cIntPair speed_;  // feet per move action
    cBytePair baseAttackBonus_;
    cBytePair sizeCategory_;  // index into the rules' size names
    cBytePair fortitude_;
    cBytePair reflex_;
    cBytePair willpower_;
    cBytePair strength_;
    cBytePair dexterity_;
    cBytePair constitution_;
    cBytePair intelligence_;
    cBytePair wisdom_;
    cBytePair charisma_;
    float challengeRating_ = 0.0f;
    std::string alignment_;
    std::int32_t experience_ = 0;
    std::uint8_t storedFlag_ = 0;  // kept by the file, read by nothing
    std::int8_t sightRange_ = 0;  // sight radius in feet
    cStringPair vision_;
    cBytePair squareSize_;  // footprint side in squares
    std::vector<cSpellSlotPair> spellSlots_;
    std::vector<std::string> spells_;
    cIntPair powerPoints_;  // base and maximum
    std::int32_t currentPowerPoints_ = 0;
    std::int8_t baseCasterLevel_ = 0;
    std::string castingRange_;  // read through getRangePreference
    cEnergyResistances energyResistances_;  // sources point into the creature's own effects
    std::int8_t damageReduction_ = 0;  // racial damage reduction
    std::string damageReductionBypass_;
    cBytePair spellResistance_;
    cBytePair deflectionBonus_;
    cBytePair dodgeBonus_;
    cBytePair naturalArmour_;
    cBytePair naturalArmourEnhancement_;
    cImmunities immunities_;
    cBytePair naturalWeaponEnhancement_;
    std::vector<cNaturalAttack> naturalAttacks_;
    cEquipmentList equipment_;
    std::vector<cMagicEffect> effects_;
    std::vector<std::string> feats_;
    cCreatureScripts scripts_;
    cSpecialAbilityList specialAbilities_;  // owner always this creature
    std::int8_t attacksOfOpportunity_ = 0;
    std::int8_t attacksOfOpportunityLeft_ = 0;
    std::vector<cNamedValue> properties_;
    std::string groupName_;
    std::string leaderTag_;
    cIntValuePair offsetToLeader_;
    std::uint8_t moveAsGroup_ = 0;
    std::string allegiance_;
    std::string idleBehaviour_;
    std::int32_t aiValue_ = 0;
    std::int8_t aiByte_ = 0;
    std::int8_t levelAdjustment_ = 0;
    std::int8_t coinTreasure_ = 0;
    std::int8_t valuableTreasure_ = 0;
    std::int8_t itemTreasure_ = 0;
    cStringPair spriteHeight_;
    cStringPair spriteHair_;
    cStringPair spriteBody_;
    cBoolPair usesComposedToken_;
    cBoolPair usesComposedSprite_;
    cStringPair spriteArmour_;
    cBoolPair showsWings_;
    cBoolPair darkArmour_;
    cStringPair wingsPart_;
    cBytePair classLevel_;
    cCreatureList* ownerList_ = nullptr;
    std::int32_t listIndex_ = 0;
    cGameServices* application_ = nullptr;
    // Caches of the feat list, refreshed by the const has-feat test.
    mutable cNameIndex featIndex_;
    mutable cNameIndex featIndexShort_;
    cNameIndex spellIndex_;
    cNameIndex spellIndexShort_;
    cNameIndex spellIndexLower_;
    cNameIndex spellIndexLowerShort_;
    std::array<std::uint8_t, kConditionFlagCount> conditionFlags_{};

    cCreatureMapState map_;
    cCreaturePlayState play_;
    cCreatureDerivedState derived_;
};

class cCreature : private cCreatureData
{
public:
    // ------------------------------------------------------------------ lifetime
    // A new creature has every member at its value in cCreatureData; a blank
    // creature is assigned as cCreature(). Copies and moves take every member
    // of their source, then point what points into the record itself at their
    // own record: the special-ability owner, the effect groups and the energy-
    // resistance sources. Pointers to outside objects (map token, owner list,
    // application, file context, attack-list creatures) are shared until the
    // creature list re-links them.
    cCreature();
    cCreature(const cCreature& other);
    cCreature(cCreature&& other) noexcept(std::is_nothrow_move_constructible_v<cCreatureData>);
    cCreature& operator=(const cCreature& other);
    cCreature& operator=(cCreature&& other) noexcept(std::is_nothrow_move_assignable_v<cCreatureData>);
    ~cCreature();
    // Points the effect groups at this creature's effects by the positions they
    // keep, clears the energy-resistance sources and sets each again from a
    // group's main "Energy Damage Reduction" effect (the creature list's repair).
    void relinkOwnEffects() noexcept;

    // ------------------------------------------------------------------ member accessors
    const std::string& getName() const { return name_; }
    void setName(const std::string& value) { name_ = value; }
    const std::string& getTag() const { return tag_; }
    void setTag(const std::string& value) { tag_ = value; }
    const std::string& getDescription() const { return description_; }
    void setDescription(const std::string& value) { description_ = value; }
    const std::string& getRace() const { return race_; }
    void setRace(const std::string& value) { race_ = value; }
    cStringPair& tokenPicture() { return tokenPicture_; }
    const cStringPair& tokenPicture() const { return tokenPicture_; }
    cStringPair& spritePicture() { return spritePicture_; }
    const cStringPair& spritePicture() const { return spritePicture_; }
    const std::string& getCreatureType() const { return creatureType_; }
    void setCreatureType(const std::string& value) { creatureType_ = value; }
    std::vector<std::string>& subtypes() { return subtypes_; }
    const std::vector<std::string>& subtypes() const { return subtypes_; }
    const std::string& getGender() const { return gender_; }
    void setGender(const std::string& value) { gender_ = value; }
    const std::string& getClassName() const { return className_; }
    void setClassName(const std::string& value) { className_ = value; }
    cIntPair& maxHitPoints() { return maxHitPoints_; }
    const cIntPair& maxHitPoints() const { return maxHitPoints_; }
    std::int32_t getHitPoints() const { return hitPoints_; }
    void setHitPoints(std::int32_t value) { hitPoints_ = value; }
    cFloatPair& hitDice() { return hitDice_; }
    const cFloatPair& hitDice() const { return hitDice_; }
    float getBaseHitDice() const { return baseHitDice_; }
    void setBaseHitDice(float value) { baseHitDice_ = value; }
    cIntPair& speed() { return speed_; }
    const cIntPair& speed() const { return speed_; }
    cBytePair& baseAttackBonus() { return baseAttackBonus_; }
    const cBytePair& baseAttackBonus() const { return baseAttackBonus_; }
    cBytePair& sizeCategory() { return sizeCategory_; }
    const cBytePair& sizeCategory() const { return sizeCategory_; }
    cBytePair& fortitude() { return fortitude_; }
    const cBytePair& fortitude() const { return fortitude_; }
    cBytePair& reflex() { return reflex_; }
    const cBytePair& reflex() const { return reflex_; }
    cBytePair& willpower() { return willpower_; }
    const cBytePair& willpower() const { return willpower_; }
    cBytePair& strength() { return strength_; }
    const cBytePair& strength() const { return strength_; }
    cBytePair& dexterity() { return dexterity_; }
    const cBytePair& dexterity() const { return dexterity_; }
    cBytePair& constitution() { return constitution_; }
    const cBytePair& constitution() const { return constitution_; }
    cBytePair& intelligence() { return intelligence_; }
    const cBytePair& intelligence() const { return intelligence_; }
    cBytePair& wisdom() { return wisdom_; }
    const cBytePair& wisdom() const { return wisdom_; }
    cBytePair& charisma() { return charisma_; }
    const cBytePair& charisma() const { return charisma_; }
    float getChallengeRating() const { return challengeRating_; }
    void setChallengeRating(float value) { challengeRating_ = value; }
    const std::string& getAlignment() const { return alignment_; }
    void setAlignment(const std::string& value) { alignment_ = value; }
    std::int32_t getExperience() const { return experience_; }
    void setExperience(std::int32_t value) { experience_ = value; }
    int getStoredFlag() const { return storedFlag_; }
    void setStoredFlag(int value) { storedFlag_ = static_cast<std::uint8_t>(value); }
    int getSightRange() const { return sightRange_; }
    void setSightRange(int value) { sightRange_ = static_cast<std::int8_t>(value); }
    cStringPair& vision() { return vision_; }
    const cStringPair& vision() const { return vision_; }
    std::int32_t getGridX() const { return map_.gridX; }
    // Stores the column (row). A change on a creature with a token, unless
    // quiet, marks the token's sight grid for recomputing and, unless
    // noVisionRefresh, asks the game to refresh occupancy and party vision.
    // Moves to a trial square and back pass quiet.
    void setGridX(std::int32_t column, bool quiet = false, bool noVisionRefresh = false);
    std::int32_t getGridY() const { return map_.gridY; }
    void setGridY(std::int32_t row, bool quiet = false, bool noVisionRefresh = false);
    const std::string& getMapName() const { return map_.mapName; }
    void setMapName(const std::string& value) { map_.mapName = value; }
    std::int32_t getSavedGridX() const { return map_.savedGridX; }
    void setSavedGridX(std::int32_t value) { map_.savedGridX = value; }
    std::int32_t getSavedGridY() const { return map_.savedGridY; }
    void setSavedGridY(std::int32_t value) { map_.savedGridY = value; }
    std::int32_t getPixelX() const { return map_.pixelX; }
    void setPixelX(std::int32_t value) { map_.pixelX = value; }
    std::int32_t getPixelY() const { return map_.pixelY; }
    void setPixelY(std::int32_t value) { map_.pixelY = value; }
    cBytePair& squareSize() { return squareSize_; }
    const cBytePair& squareSize() const { return squareSize_; }
    std::vector<cSpellSlotPair>& spellSlots() { return spellSlots_; }
    const std::vector<cSpellSlotPair>& spellSlots() const { return spellSlots_; }
    std::vector<std::string>& spells() { return spells_; }
    const std::vector<std::string>& spells() const { return spells_; }
    cIntPair& powerPoints() { return powerPoints_; }
    const cIntPair& powerPoints() const { return powerPoints_; }
    std::int32_t getCurrentPowerPoints() const { return currentPowerPoints_; }
    void setCurrentPowerPoints(std::int32_t value) { currentPowerPoints_ = value; }
    int getBaseCasterLevel() const { return baseCasterLevel_; }
    void setBaseCasterLevel(int value) { baseCasterLevel_ = static_cast<std::int8_t>(value); }
    const std::string& getCastingRange() const { return castingRange_; }
    void setCastingRange(const std::string& value) { castingRange_ = value; }
    cEnergyResistances& energyResistances() { return energyResistances_; }
    const cEnergyResistances& energyResistances() const { return energyResistances_; }
    int getDamageReduction() const { return damageReduction_; }
    void setDamageReduction(int value) { damageReduction_ = static_cast<std::int8_t>(value); }
    const std::string& getDamageReductionBypass() const { return damageReductionBypass_; }
    void setDamageReductionBypass(const std::string& value) { damageReductionBypass_ = value; }
    cBytePair& spellResistance() { return spellResistance_; }
    const cBytePair& spellResistance() const { return spellResistance_; }
    cBytePair& deflectionBonus() { return deflectionBonus_; }
    const cBytePair& deflectionBonus() const { return deflectionBonus_; }
    cBytePair& dodgeBonus() { return dodgeBonus_; }
    const cBytePair& dodgeBonus() const { return dodgeBonus_; }
    cBytePair& naturalArmour() { return naturalArmour_; }
    const cBytePair& naturalArmour() const { return naturalArmour_; }
    cBytePair& naturalArmourEnhancement() { return naturalArmourEnhancement_; }
    const cBytePair& naturalArmourEnhancement() const { return naturalArmourEnhancement_; }
    cImmunities& immunities() { return immunities_; }
    const cImmunities& immunities() const { return immunities_; }
    cBytePair& naturalWeaponEnhancement() { return naturalWeaponEnhancement_; }
    const cBytePair& naturalWeaponEnhancement() const { return naturalWeaponEnhancement_; }
    std::vector<cNaturalAttack>& naturalAttacks() { return naturalAttacks_; }
    const std::vector<cNaturalAttack>& naturalAttacks() const { return naturalAttacks_; }
    cEquipmentList& equipment() { return equipment_; }
    const cEquipmentList& equipment() const { return equipment_; }
    std::vector<cMagicEffect>& effects() { return effects_; }
    const std::vector<cMagicEffect>& effects() const { return effects_; }
    std::vector<std::string>& feats() { return feats_; }
    const std::vector<std::string>& feats() const { return feats_; }
    cCreatureScripts& scripts() { return scripts_; }
    const cCreatureScripts& scripts() const { return scripts_; }
    cSpecialAbilityList& specialAbilities() { return specialAbilities_; }
    const cSpecialAbilityList& specialAbilities() const { return specialAbilities_; }
    int getAttacksOfOpportunity() const { return attacksOfOpportunity_; }
    void setAttacksOfOpportunity(int value) { attacksOfOpportunity_ = static_cast<std::int8_t>(value); }
    int getAttacksOfOpportunityLeft() const { return attacksOfOpportunityLeft_; }
    void setAttacksOfOpportunityLeft(int value) { attacksOfOpportunityLeft_ = static_cast<std::int8_t>(value); }
    std::vector<cNamedValue>& properties() { return properties_; }
    const std::vector<cNamedValue>& properties() const { return properties_; }
    const std::string& getGroupName() const { return groupName_; }
    void setGroupName(const std::string& value) { groupName_ = value; }
    const std::string& getLeaderTag() const { return leaderTag_; }
    void setLeaderTag(const std::string& value) { leaderTag_ = value; }
    cIntValuePair& offsetToLeader() { return offsetToLeader_; }
    const cIntValuePair& offsetToLeader() const { return offsetToLeader_; }
    int getMoveAsGroup() const { return moveAsGroup_; }
    void setMoveAsGroup(int value) { moveAsGroup_ = static_cast<std::uint8_t>(value); }
    const std::string& getAllegiance() const { return allegiance_; }
    // A change of side of a creature on a map has the map re-place its creatures.
    void setAllegiance(const std::string& value);
    const std::string& getIdleBehaviour() const { return idleBehaviour_; }
    void setIdleBehaviour(const std::string& value) { idleBehaviour_ = value; }
    std::int32_t getAiValue() const { return aiValue_; }
    void setAiValue(std::int32_t value) { aiValue_ = value; }
    int getAiByte() const { return aiByte_; }
    void setAiByte(int value) { aiByte_ = static_cast<std::int8_t>(value); }
    int getLevelAdjustment() const { return levelAdjustment_; }
    void setLevelAdjustment(int value) { levelAdjustment_ = static_cast<std::int8_t>(value); }
    int getCoinTreasure() const { return coinTreasure_; }
    void setCoinTreasure(int value) { coinTreasure_ = static_cast<std::int8_t>(value); }
    int getValuableTreasure() const { return valuableTreasure_; }
    void setValuableTreasure(int value) { valuableTreasure_ = static_cast<std::int8_t>(value); }
    int getItemTreasure() const { return itemTreasure_; }
    void setItemTreasure(int value) { itemTreasure_ = static_cast<std::int8_t>(value); }
    cStringPair& spriteHeight() { return spriteHeight_; }
    const cStringPair& spriteHeight() const { return spriteHeight_; }
    cStringPair& spriteHair() { return spriteHair_; }
    const cStringPair& spriteHair() const { return spriteHair_; }
    cStringPair& spriteBody() { return spriteBody_; }
    const cStringPair& spriteBody() const { return spriteBody_; }
    cBoolPair& usesComposedToken() { return usesComposedToken_; }
    const cBoolPair& usesComposedToken() const { return usesComposedToken_; }
    cBoolPair& usesComposedSprite() { return usesComposedSprite_; }
    const cBoolPair& usesComposedSprite() const { return usesComposedSprite_; }
    cStringPair& spriteArmour() { return spriteArmour_; }
    const cStringPair& spriteArmour() const { return spriteArmour_; }
    cBoolPair& showsWings() { return showsWings_; }
    const cBoolPair& showsWings() const { return showsWings_; }
    cBoolPair& darkArmour() { return darkArmour_; }
    const cBoolPair& darkArmour() const { return darkArmour_; }
    cStringPair& wingsPart() { return wingsPart_; }
    const cStringPair& wingsPart() const { return wingsPart_; }
    cCreatureList* getOwnerList() const { return ownerList_; }
    void setOwnerList(cCreatureList* value) { ownerList_ = value; }
    std::int32_t getListIndex() const { return listIndex_; }
    void setListIndex(std::int32_t value) { listIndex_ = value; }
    cBytePair& classLevel() { return classLevel_; }
    const cBytePair& classLevel() const { return classLevel_; }
    std::int32_t getPreviousSpeed() const { return derived_.previousSpeed; }
    void setPreviousSpeed(std::int32_t value) { derived_.previousSpeed = value; }
    // What the last spellcasting step added to each level's castings per day.
    const std::array<std::int8_t, 9>& addedCastingsPerDay() const { return derived_.addedCastingsPerDay; }
    std::int32_t getPreviousMaxHitPoints() const { return derived_.previousMaxHitPoints; }
    void setPreviousMaxHitPoints(std::int32_t value) { derived_.previousMaxHitPoints = value; }
    std::int32_t getPreviousMaxPowerPoints() const { return derived_.previousMaxPowerPoints; }
    void setPreviousMaxPowerPoints(std::int32_t value) { derived_.previousMaxPowerPoints = value; }
    std::int32_t getNegativeLevelHitPoints() const { return derived_.negativeLevelHitPoints; }
    void setNegativeLevelHitPoints(std::int32_t value) { derived_.negativeLevelHitPoints = value; }
    int getDexDenialEffectFound() const { return derived_.dexDenialEffectFound; }
    void setDexDenialEffectFound(int value) { derived_.dexDenialEffectFound = static_cast<std::uint8_t>(value); }
    const std::string& getNegatedDexReason() const { return derived_.negatedDexReason; }
    void setNegatedDexReason(const std::string& value) { derived_.negatedDexReason = value; }
    int getDexBonusNegated() const { return derived_.dexBonusNegated; }
    void setDexBonusNegated(int value) { derived_.dexBonusNegated = static_cast<std::uint8_t>(value); }
    int getFallFlag() const { return play_.fallFlag; }
    void setFallFlag(int value) { play_.fallFlag = static_cast<std::uint8_t>(value); }
    const std::string& getOriginalAllegiance() const { return play_.originalAllegiance; }
    void setOriginalAllegiance(const std::string& value) { play_.originalAllegiance = value; }
    int getShownInEditor() const { return map_.shownInEditor; }
    void setShownInEditor(int value) { map_.shownInEditor = static_cast<std::uint8_t>(value); }
    float getCarryingCapacity() const { return derived_.carryingCapacity; }
    void setCarryingCapacity(float value) { derived_.carryingCapacity = value; }
    float getCarriedWeight() const { return derived_.carriedWeight; }
    void setCarriedWeight(float value) { derived_.carriedWeight = value; }
    std::int32_t getDeathThreshold() const { return derived_.deathThreshold; }
    void setDeathThreshold(std::int32_t value) { derived_.deathThreshold = value; }
    std::int32_t getAttackBonusTotal() const { return derived_.attackBonusTotal; }
    void setAttackBonusTotal(std::int32_t value) { derived_.attackBonusTotal = value; }
    std::int32_t getDamageBonusTotal() const { return derived_.damageBonusTotal; }
    void setDamageBonusTotal(std::int32_t value) { derived_.damageBonusTotal = value; }
    std::int32_t getArmourClassBonusTotal() const { return derived_.armourClassBonusTotal; }
    void setArmourClassBonusTotal(std::int32_t value) { derived_.armourClassBonusTotal = value; }
    std::int32_t getConcentrationBonusTotal() const { return derived_.concentrationBonusTotal; }
    void setConcentrationBonusTotal(std::int32_t value) { derived_.concentrationBonusTotal = value; }
    std::int32_t getTurnUndeadUsesBonus() const { return derived_.turnUndeadUsesBonus; }
    void setTurnUndeadUsesBonus(std::int32_t value) { derived_.turnUndeadUsesBonus = value; }
    std::int32_t getInitiativeBonusTotal() const { return derived_.initiativeBonusTotal; }
    void setInitiativeBonusTotal(std::int32_t value) { derived_.initiativeBonusTotal = value; }
    std::uint8_t isCombatant() const { return play_.isCombatant; }
    void setCombatant(int value) { play_.isCombatant = static_cast<std::uint8_t>(value); }
    std::int32_t getCombatantIndex() const { return play_.combatantIndex; }
    void setCombatantIndex(std::int32_t value) { play_.combatantIndex = value; }
    std::int32_t getSpiritAnimalUsesBonus() const { return derived_.spiritAnimalUsesBonus; }
    void setSpiritAnimalUsesBonus(std::int32_t value) { derived_.spiritAnimalUsesBonus = value; }
    std::vector<cEffectGroup>& effectGroups() { return derived_.effectGroups; }
    const std::vector<cEffectGroup>& effectGroups() const { return derived_.effectGroups; }
    cModifierBlock& modifiers() { return derived_.modifiers; }
    const cModifierBlock& modifiers() const { return derived_.modifiers; }
    cScriptedMove& scriptedMove() { return play_.scriptedMove; }
    const cScriptedMove& scriptedMove() const { return play_.scriptedMove; }
    cCreatureToken* getMapToken() const { return map_.mapToken; }
    void setMapToken(cCreatureToken* value) { map_.mapToken = value; }
    cAttackList& attackList() { return derived_.attackList; }
    const cAttackList& attackList() const { return derived_.attackList; }
    cNonCombatState& nonCombatState() { return map_.nonCombatState; }
    const cNonCombatState& nonCombatState() const { return map_.nonCombatState; }
    cFloatingText& newFloatingText() { return map_.newFloatingText; }
    const cFloatingText& newFloatingText() const { return map_.newFloatingText; }
    std::vector<cFloatingText>& floatingTexts() { return map_.floatingTexts; }
    const std::vector<cFloatingText>& floatingTexts() const { return map_.floatingTexts; }
    int getUnconsciousPending() const { return play_.unconsciousPending; }
    void setUnconsciousPending(int value) { play_.unconsciousPending = static_cast<std::uint8_t>(value); }
    int getSquareCheckPending() const { return play_.squareCheckPending; }
    void setSquareCheckPending(int value) { play_.squareCheckPending = static_cast<std::uint8_t>(value); }
    int getDeathThroesDone() const { return play_.deathThroesDone; }
    void setDeathThroesDone(int value) { play_.deathThroesDone = static_cast<std::uint8_t>(value); }
    int getMarkNewEffects() const { return play_.markNewEffects; }
    void setMarkNewEffects(int value) { play_.markNewEffects = static_cast<std::uint8_t>(value); }
    cFlaggedIntPair& forcedMoveTarget() { return play_.forcedMoveTarget; }
    const cFlaggedIntPair& forcedMoveTarget() const { return play_.forcedMoveTarget; }
    std::uint8_t isMapObject() const { return play_.isMapObject; }
    void setMapObject(int value) { play_.isMapObject = static_cast<std::uint8_t>(value); }
    int getWoundedScriptPending() const { return play_.woundedScriptPending; }
    void setWoundedScriptPending(int value) { play_.woundedScriptPending = static_cast<std::uint8_t>(value); }
    const std::string& getSavedLeaderTag() const { return play_.savedLeaderTag; }
    void setSavedLeaderTag(const std::string& value) { play_.savedLeaderTag = value; }
    cFlaggedInt& simulatedResult() { return play_.simulatedResult; }
    const cFlaggedInt& simulatedResult() const { return play_.simulatedResult; }
    std::int32_t getTargetValue1() const { return play_.targetValue1; }
    void setTargetValue1(std::int32_t value) { play_.targetValue1 = value; }
    std::int32_t getTargetValue2() const { return play_.targetValue2; }
    void setTargetValue2(std::int32_t value) { play_.targetValue2 = value; }
    float getTargetScore() const { return play_.targetScore; }
    void setTargetScore(float value) { play_.targetScore = value; }
    tools::cConditionalString& targetCondition() { return play_.targetCondition; }
    const tools::cConditionalString& targetCondition() const { return play_.targetCondition; }
    const std::string& getSimulatedResultText() const { return play_.simulatedResultText; }
    void setSimulatedResultText(const std::string& value) { play_.simulatedResultText = value; }
    std::int32_t getStepsSinceEnvironmentCheck() const { return map_.stepsSinceEnvironmentCheck; }
    void setStepsSinceEnvironmentCheck(std::int32_t value) { map_.stepsSinceEnvironmentCheck = value; }
    int getEnvironmentCheckDue() const { return map_.environmentCheckDue; }
    void setEnvironmentCheckDue(int value) { map_.environmentCheckDue = static_cast<std::uint8_t>(value); }
    int getTurnFlag2() const { return play_.turnFlag2; }
    void setTurnFlag2(int value) { play_.turnFlag2 = static_cast<std::uint8_t>(value); }
    int getSummonDispelled() const { return play_.summonDispelled; }
    void setSummonDispelled(int value) { play_.summonDispelled = static_cast<std::uint8_t>(value); }
    int getDroppedByAttack() const { return play_.droppedByAttack; }
    void setDroppedByAttack(int value) { play_.droppedByAttack = static_cast<std::uint8_t>(value); }
    cMagicEffect& selectedEffect() { return play_.selectedEffect; }
    const cMagicEffect& selectedEffect() const { return play_.selectedEffect; }
    std::int32_t getFacing() const { return map_.facing; }
    void setFacing(std::int32_t value) { map_.facing = value; }
    std::int32_t getSavedFacing() const { return map_.savedFacing; }
    void setSavedFacing(std::int32_t value) { map_.savedFacing = value; }
    cFlaggedInt& pushedFromLevel() { return play_.pushedFromLevel; }
    const cFlaggedInt& pushedFromLevel() const { return play_.pushedFromLevel; }
    std::int32_t getSpellPenetrationBonusTotal() const { return derived_.spellPenetrationBonusTotal; }
    void setSpellPenetrationBonusTotal(std::int32_t value) { derived_.spellPenetrationBonusTotal = value; }
    int getPlacementMark() const { return map_.placementMark; }
    void setPlacementMark(int value) { map_.placementMark = static_cast<std::uint8_t>(value); }
    std::int32_t getPlacementIndex() const { return map_.placementIndex; }
    void setPlacementIndex(std::int32_t value) { map_.placementIndex = value; }
    int getLevelUpRollDone() const { return play_.levelUpRollDone; }
    void setLevelUpRollDone(int value) { play_.levelUpRollDone = static_cast<std::uint8_t>(value); }
    std::int32_t getLevelUpHitPointRoll() const { return play_.levelUpHitPointRoll; }
    void setLevelUpHitPointRoll(std::int32_t value) { play_.levelUpHitPointRoll = value; }
    // The game the creature was last recomputed with (null outside a game).
    cGameServices* getApplication() const { return application_; }
    void setApplication(cGameServices* value) { application_ = value; }
    cNameIndex& featIndex() { return featIndex_; }
    const cNameIndex& featIndex() const { return featIndex_; }
    cNameIndex& featIndexShort() { return featIndexShort_; }
    const cNameIndex& featIndexShort() const { return featIndexShort_; }
    cNameIndex& spellIndex() { return spellIndex_; }
    const cNameIndex& spellIndex() const { return spellIndex_; }
    cNameIndex& spellIndexShort() { return spellIndexShort_; }
    const cNameIndex& spellIndexShort() const { return spellIndexShort_; }
    cNameIndex& spellIndexLower() { return spellIndexLower_; }
    const cNameIndex& spellIndexLower() const { return spellIndexLower_; }
    cNameIndex& spellIndexLowerShort() { return spellIndexLowerShort_; }
    const cNameIndex& spellIndexLowerShort() const { return spellIndexLowerShort_; }
    std::int32_t getDamageReceivedForThrow() const { return play_.damageReceivedForThrow; }
    void setDamageReceivedForThrow(std::int32_t value) { play_.damageReceivedForThrow = value; }
    std::int32_t getDamageReceivedForBoulder() const { return play_.damageReceivedForBoulder; }
    void setDamageReceivedForBoulder(std::int32_t value) { play_.damageReceivedForBoulder = value; }

    // ------------------------------------------------------------------ names used by the rules
    int getStateByte() const { return map_.isShown; }
    // Stores the low byte; a change on a creature with a map token marks the placement changed.
    void setStateByte(int value);
    cBytePair& sizeInfo() { return squareSize_; }
    const cBytePair& sizeInfo() const { return squareSize_; }
    cBytePair& level() { return classLevel_; }
    const cBytePair& level() const { return classLevel_; }
    cIntValuePair& leaderOffset() { return offsetToLeader_; }
    const cIntValuePair& leaderOffset() const { return offsetToLeader_; }
    std::vector<std::string>& spellList() { return spells_; }
    const std::vector<std::string>& spellList() const { return spells_; }
    std::vector<std::string>& featList() { return feats_; }
    const std::vector<std::string>& featList() const { return feats_; }
    cStringPair& dynamicTokenPart1() { return spriteHeight_; }
    cStringPair& dynamicTokenPart2() { return spriteHair_; }
    cStringPair& dynamicTokenPart3() { return spriteBody_; }
    cBoolPair& dynamicTokenFlag() { return usesComposedToken_; }
    const cBoolPair& dynamicTokenFlag() const { return usesComposedToken_; }
    cBoolPair& dynamicSpriteFlag() { return usesComposedSprite_; }
    const cBoolPair& dynamicSpriteFlag() const { return usesComposedSprite_; }
    // Current power points.
    std::int32_t getPowerPoints() const { return currentPowerPoints_; }
    void setPowerPoints(std::int32_t value) { currentPowerPoints_ = value; }
    std::uint8_t isShownInEditor() const { return map_.shownInEditor; }

    // The 26 modifier lists.
    cModifierBlock& modifierLists() { return derived_.modifiers; }
    const cModifierBlock& modifierLists() const { return derived_.modifiers; }
    cModifierList& armourClassModifiers() { return derived_.modifiers.lists[kModArmourClass]; }
    cModifierList& touchArmourClassModifiers() { return derived_.modifiers.lists[kModTouchArmourClass]; }
    cModifierList& levelModifiers() { return derived_.modifiers.lists[kModLevel]; }
    cModifierList& strengthModifiers() { return derived_.modifiers.lists[kModStrength]; }
    cModifierList& dexterityModifiers() { return derived_.modifiers.lists[kModDexterity]; }
    cModifierList& constitutionModifiers() { return derived_.modifiers.lists[kModConstitution]; }
    cModifierList& intelligenceModifiers() { return derived_.modifiers.lists[kModIntelligence]; }
    cModifierList& wisdomModifiers() { return derived_.modifiers.lists[kModWisdom]; }
    cModifierList& charismaModifiers() { return derived_.modifiers.lists[kModCharisma]; }
    cModifierList& fortitudeModifiers() { return derived_.modifiers.lists[kModFortitude]; }
    cModifierList& reflexModifiers() { return derived_.modifiers.lists[kModReflex]; }
    cModifierList& willpowerModifiers() { return derived_.modifiers.lists[kModWillpower]; }
    cModifierList& maxHitPointsModifiers() { return derived_.modifiers.lists[kModMaxHitPoints]; }
    cModifierList& spareModifiers1() { return derived_.modifiers.lists[kModSpare1]; }
    cModifierList& maxPowerPointsModifiers() { return derived_.modifiers.lists[kModMaxPowerPoints]; }
    cModifierList& spareModifiers2() { return derived_.modifiers.lists[kModSpare2]; }
    cModifierList& speedModifiers() { return derived_.modifiers.lists[kModSpeed]; }
    cModifierList& spareModifiers3() { return derived_.modifiers.lists[kModSpare3]; }
    cModifierList& sizeModifiers() { return derived_.modifiers.lists[kModSize]; }
    cModifierList& baseAttackBonusModifiers() { return derived_.modifiers.lists[kModBaseAttackBonus]; }
    cModifierList& attackRollModifiers() { return derived_.modifiers.lists[kModAttackRoll]; }
    cModifierList& damageRollModifiers() { return derived_.modifiers.lists[kModDamageRoll]; }
    cModifierList& concentrationModifiers() { return derived_.modifiers.lists[kModConcentration]; }
    cModifierList& initiativeModifiers() { return derived_.modifiers.lists[kModInitiative]; }
    cModifierList& spellResistanceModifiers() { return derived_.modifiers.lists[kModSpellResistance]; }
    cModifierList& spellPenetrationModifiers() { return derived_.modifiers.lists[kModSpellPenetration]; }

    // ------------------------------------------------------------------ identity, statistics, position
    // Current score / 2 (truncating) - 5.
    int strengthModifier() const { return abilityModifier(strength_.current); }
    int dexterityModifier() const { return abilityModifier(dexterity_.current); }
    int constitutionModifier() const { return abilityModifier(constitution_.current); }
    int intelligenceModifier() const { return abilityModifier(intelligence_.current); }
    int wisdomModifier() const { return abilityModifier(wisdom_.current); }
    int charismaModifier() const { return abilityModifier(charisma_.current); }
    static int abilityModifier(int score) { return score / 2 - 5; }
    // Current Willpower + (Intelligence modifier + Wisdom modifier) / 2.
    int willpowerResistance() const;
    int subtypeCount() const { return static_cast<int>(subtypes_.size()); }
    const std::string& subtypeAt(int i) const { return subtypes_[static_cast<std::size_t>(i)]; }
    // Raises experience to 500 x L x (L - 1) for character level L when lower.
    void ensureMinimumExperience();
    cGridPoint getGridPosition() const { return {map_.gridX, map_.gridY}; }
    cGridPoint getSavedGridPosition() const { return {map_.savedGridX, map_.savedGridY}; }
    cGridPoint getPixelPosition() const { return {map_.pixelX, map_.pixelY}; }
    void setSavedGridPosition(cGridPoint p) { map_.savedGridX = p.x; map_.savedGridY = p.y; }
    void setPixelPosition(cGridPoint p) { map_.pixelX = p.x; map_.pixelY = p.y; }
    // Current footprint x 64 in both directions.
    cGridPoint pixelSize() const { return {squareSize_.current * 64, squareSize_.current * 64}; }
    int centrePixelX() const { return map_.pixelX + (squareSize_.current * 64 - 1) / 2; }
    int centrePixelY() const { return map_.pixelY + (squareSize_.current * 64 - 1) / 2; }
    bool occupiesSquare(int column, int row) const;

    // ------------------------------------------------------------------ magic, defences and lists
    // "Touch" for Barbarians and Monks, else the stored casting range.
    std::string getRangePreference() const;
    std::string effectiveCastingRange() const { return getRangePreference(); }
    // The slot pair of a spell level (1-based), or null.
    cSpellSlotPair* spellSlots(int level);
    const cSpellSlotPair* spellSlots(int level) const;
    bool hasSpellSlots() const { return !spellSlots_.empty(); }
    bool hasCastingsLeft(int level) const;
    bool hasCastingsValue(int level) const;
    bool hasAnyCastingLeft() const;
    bool isCaster() const { return !spellSlots_.empty() || powerPoints_.current > 0; }
    bool canCastSomething() const { return currentPowerPoints_ > 0 || hasAnyCastingLeft(); }
    // Adds the amounts of levels 1 to k, k being the highest level with an amount >= 1.
    void addToCastingsPerDay(const std::array<int, 9>& amounts);
    const std::string& spellAt(int i) const { return spells_[static_cast<std::size_t>(i)]; }
    // Base caster level + current hit dice - base hit dice, at least 1.
    int casterLevel() const;
    int featCount() const { return static_cast<int>(feats_.size()); }
    const std::string& featAt(int i) const { return feats_[static_cast<std::size_t>(i)]; }
    // Entry i, with cut without its bracket group and the character behind it;
    // empty when i is out of range.
    std::string featAt(int i, bool cut) const;
    int effectCount() const { return static_cast<int>(effects_.size()); }
    cMagicEffect& effectAt(int i) { return effects_[static_cast<std::size_t>(i)]; }
    const cMagicEffect& effectAt(int i) const { return effects_[static_cast<std::size_t>(i)]; }
    // Position of the effect at this address, or -1.
    int indexOfEffect(const cMagicEffect* effect) const;
    void markEffectsJustApplied(int value);
    // Sets the mark that new effects get; with clear also clears that mark on every effect.
    void setStartOfTurnDone(int value, bool clear);
    int specialAbilityCount() const { return specialAbilities_.size(); }
    cSpecialAbility& specialAbilityAt(int i) { return specialAbilities_.at(i); }
    const cSpecialAbility& specialAbilityAt(int i) const { return specialAbilities_.at(i); }
    // Position of the ability at this address, or -1.
    int indexOfSpecialAbility(const cSpecialAbility* ability) const;

    // ------------------------------------------------------------------ properties
    cNamedValue& propertyAt(int i) { return properties_[static_cast<std::size_t>(i)]; }
    const cNamedValue& propertyAt(int i) const { return properties_[static_cast<std::size_t>(i)]; }
    // The first property with that key, or null.
    cNamedValue* getProperty(const std::string& key);
    const cNamedValue* getProperty(const std::string& key) const;

    // ------------------------------------------------------------------ name indexes
    // Rebuild from the whole list (the lowest position wins a shared key).
    void rebuildFeatIndex() const;
    void rebuildSpellIndexes();
    // After a feat or spell was appended: adds its keys when it is the last
    // entry of its list, otherwise rebuilds that list's indexes.
    void indexNewFeat(const std::string& feat);
    void updateSpellIndexes(const std::string& spell);
    // The keys a feat or spell is indexed under.
    static std::string shortFeatKey(const std::string& feat);
    static std::string shortSpellKey(const std::string& spell);
    static std::string lowerCaseKey(const std::string& text);

    // ------------------------------------------------------------------ condition flags
    // Condition flag readers (0 or 1), one per flag of the list.
#define QIRTH2_CONDITION_READER(id, name, reader) \
    std::uint8_t reader() const { return conditionFlags_[kCond##id]; }
    QIRTH2_CONDITION_FLAGS(QIRTH2_CONDITION_READER)
#undef QIRTH2_CONDITION_READER
    // 1 when "Grappling" is not 0.
    std::uint8_t isGrapplingNonZero() const { return conditionFlags_[kCondGrappling] != 0 ? 1 : 0; }
    std::uint8_t conditionFlagAt(int position) const { return conditionFlags_[position]; }
    void clearConditionFlags();
    bool cannotAct(bool includeHolds) const;
    bool cannotMoveOrAct() const;
    bool isHelpless() const;
    bool isStuckOrInQuicksand() const;
    bool isUnconsciousDyingOrBleeding() const;
    bool hasBreakEnchantmentCondition() const;
    bool hasContingencyBreakEnchantmentCondition() const;
    // By name, through the flag tables.
    void setConditionFlagByName(const std::string& name, int value);
    // All flags to 0, then 1 for every "Condition" effect.
    void rebuildConditionFlags();
    // The flag when the name has one, else whether a "Condition" effect of that name exists.
    int hasConditionByName(const std::string& name) const;

    // ------------------------------------------------------------------ name lookups
    // Current immunity level for a name (0 when it selects no slot).
    int immunityLevel(const std::string& name) const;
    // The level as a percentage: -100 immune, -25/-50/-75 resistant, -1 reversed, 25..100 vulnerable.
    int immunityPercent(const std::string& name) const;
    // Adds to a base ability score; with adjustHitPoints, Constitution moves the hit points.
    void addToAbilityScore(const std::string& ability, int amount, bool adjustHitPoints);
    // Bonus castings per day of a casting ability ("Intelligence", "Wisdom", "Charisma").
    void addBonusSpells(const std::string& ability);
    // One level's base attack step on "High", "Medium" or "Low".
    void addBaseAttackStep(const std::string& progression);
    void addBaseAttackStepByIndex(int index);
    void advanceSpecialAbilities();
    void advanceSpecialAbilitiesBy(int levels);

    // ------------------------------------------------------------------ condition and effect queries
    bool isNonFighting(bool ignoreConfusion) const;
    bool isCoupDeGraceTarget() const;
    bool isBlindedForAttacks() const;
    bool isLiving() const;
    bool isFeintedBy(const std::string& tag) const;
    bool hasAbilityReductionEffect() const;
    bool hasPermanentAbilityReduction() const;
    bool hasTemporaryAbilityReduction() const;
    bool hasHealableAffliction() const;
    bool hasFreedomCondition() const;
    // The first "Condition" effect with one of the names; the list of names ends
    // at the first empty one after the first.
    cMagicEffect* findMagicEffect(const std::string& name1, const std::string& name2 = std::string(),
                                  const std::string& name3 = std::string(), const std::string& name4 = std::string(),
                                  const std::string& name5 = std::string(), const std::string& name6 = std::string(),
                                  const std::string& name7 = std::string(), const std::string& name8 = std::string(),
                                  const std::string& name9 = std::string(), const std::string& name10 = std::string(),
                                  const std::string& name11 = std::string());
    // "Resurrection", "Afflictions", "Cure" or "None".
    std::string treatmentNeeded() const;
    // Whether the effect equals the selected (working) effect in its first thirteen members.
    bool matchesWorkingEffect(const cMagicEffect& effect) const;

    // ------------------------------------------------------------------ placement and square tests
    // Column in the low 32 bits, row in the high 32 bits.
    void setGridPositionPair(std::uint64_t position);
    // Places the creature on a square; an empty map name keeps the map name.
    void setGridPosition(int column, int row, const std::string& mapName);
    bool wouldStandInHazardAt(int column, int row, int squareKind, bool allSquares, bool onlyNewHazard);
    bool wouldStandOnTerrainAt(int column, int row, bool strict);
    // Whether squares under the footprint are of the square kind (with
    // requireAll: every one of them). strength receives the largest strength
    // byte of those squares, effect a copy of the battle's effect record on
    // the strongest of them, danger the harm that effect would do. Without a
    // token the squares are those of the game's shown map.
    bool standsInHazard(int squareKind, bool requireAll, int* strength = nullptr, cSquareEffect* effect = nullptr,
                        float* danger = nullptr, cGameServices* game = nullptr) const;
    // Whether a square under the footprint is special (kind not 0-3 and not
    // 21, "Soft Edge"); with requireAll: and none is plain. strength receives
    // the first special square's strength (with requireAll the largest).
    bool standsOnSpecialSquare(bool requireAll, int* strength = nullptr) const;
    // Whether what the creature can activate now holds an entry shown under
    // that name that still has a use (an entry without uses per day always
    // has). The application is not used.
    bool hasUsableActivable(cGameServices* game, const cActivableList& activables, const std::string& name) const;
    // The same, for an entry of a carried weapon's power held in "Right hand".
    bool hasUsableActivableFlagged(cGameServices* game, const cActivableList& activables,
                                   const std::string& name) const;

    // ------------------------------------------------------------------ spells known
    // Appends the spell name unless the creature's own spell list holds it.
    void addSpell(const std::string& spell);
    // Adds every bard spell of the list its class level allows (level 2 from
    // class level 2, level 3 from 8, level 4 from 15).
    void learnBardSpells(const cSpellList& spells);

    // ------------------------------------------------------------------ effects, feats, recompute
    // Appends an effect; with a "Condition" type its flag is set by name. The
    // effect gets the new-effect mark while markNewEffects is set, unless
    // allowMark is false. Returns its position.
    // An empty icon (or the generic one) is replaced by defaultEffectIcon. A
    // "Condition" without a name is not added (-1). Some conditions bring a
    // follow-up effect while a module is played (see creature_effects.cpp);
    // allowFallFollowUp false keeps "Prone" from bringing "Falling". game
    // stands in when the creature's token reaches no game.
    int addEffect(const cMagicEffect& effect, bool allowMark = true, bool allowFallFollowUp = true,
                  cGameServices* game = nullptr);
    int addEffect(const std::string& type, const std::string& name, int amount, const std::string& bonusType,
                  int durationType, int initialRounds, int remainingRounds, const std::string& origin,
                  const std::string& originator, const std::string& originSpell, int originSpellDC,
                  int originalSave, int level, const std::string& icon, int helpTopic, int originatorInitiative,
                  bool allowMark = true, bool allowFallFollowUp = true, cGameServices* game = nullptr);
    // 1 when the feat list holds the name (see creature_feats.cpp for the forms).
    int hasFeat(const std::string& name, bool starred = false, bool prefixFree = false,
                std::string* foundText = nullptr) const;
    // Class features chosen by feat: the option of the first listed feat of the
    // feature's table; empty for another class or when none is held.
    std::string monkWay() const;
    std::string rogueSpecialisation() const;
    std::string elementalSphere() const;
    std::string attunementName() const;
    std::string attunementColour() const;
    std::string wizardTransformation() const;
    // The last familiar of the familiar table that the creature holds.
    std::string familiarName() const;
    std::vector<std::string> domainPowers() const;
    std::vector<std::string> spiritAnimals() const;
    bool hasAnySpiritAnimal() const;
    bool hasDomainPower(const std::string& domain) const;
    bool hasSpiritAnimal(const std::string& animal) const;

    // Class groups, by exact class name (see creature_classes.cpp for the tables).
    bool isHealerClass() const;
    bool isNamedPsionicClass() const;
    bool isSpellcastingClass() const;
    bool isFullCasterClass(bool excludePsionicist, bool excludeClericAndDruid) const;
    bool isArcaneOrDivineClass() const;
    bool isCounterspellerClass(bool excludeLich) const;
    bool hasHighBaseAttack() const;
    bool hasMediumBaseAttack() const;
    bool hasLowBaseAttack() const;
    bool usesSpellsOrPowers() const;
    bool usesSpellsPowersOrSongs() const;
    // Caster kinds; they need the creature types of the rules database, from
    // the game given or else the creature's own; false when there is neither.
    bool isPsionicClass(const cGameServices* game) const;
    bool isDivineClass(const cGameServices* game) const;
    bool isArcaneClass(const cGameServices* game, bool excludeSwashbuckler) const;
    bool isPureFighterClass(const cGameServices* game) const;
    // The highest spell level the class casts at the creature's caster level
    // (at the next level with nextLevel); 0 when none.
    int maxSpellLevel(bool nextLevel) const;
    // The class's title on sheets and in scripts.
    std::string classTitle() const;
    // Alignment and allegiance groups (see creature_predicates.cpp for the tables).
    bool isLawfulAligned() const;
    bool isChaoticAligned() const;
    bool isGoodAligned() const;
    bool isEvilAligned() const;
    bool isNeutralOnLawfulChaoticAxis() const;
    bool isNeutralOnGoodEvilAxis() const;
    bool isPartyOrAlly() const;
    bool isAllyOutsideParty() const;
    bool isHostile() const;
    // Sum of the amounts of the "Condition" effects named "Bleeding".
    int totalBleeding() const;
    // The named immunity gives resistance (with countImmunity also immunity).
    bool resistsOrImmune(const std::string& immunity, bool countImmunity) const;
    std::string casterRange() const { return getRangePreference(); }
    bool isUndeadOrConstruct() const;
    // Texts kept in the feat list as bookkeeping entries; empty when missing.
    std::string getSubrace() const;
    // The subrace without the race name ("High" of "High Elf" for an "Elf").
    std::string subraceWord() const;
    std::string eyeColour() const;
    std::string familiarIcon() const;
    // 1 when the feat was added (0 when already held), with its immediate side effects.
    int addFeat(const std::string& name, bool withSideEffects);
    // 1 when the feat was held and is removed, undoing its side effects when asked.
    int removeFeat(const std::string& name, bool undoSideEffects);
    // Rebuilds every derived value, effect and breakdown list from the base
    // values, equipment, feats, surroundings and effects, step by step in a
    // fixed order (creature_recompute.cpp); remembers the game. fromBase: the
    // current hit points and power points move against the base maxima rather
    // than the last ones. unseenAttacker, feinted: the attack being resolved
    // (Dexterity bonus). secondPass: this call is the statistics step's second
    // pass. automaticCasting: spells and powers kept running may be cast
    // (outside battle). carryOver: current hit points, power points and the
    // acting creature's movement follow the change of their maxima. A trial
    // computation passes both of the last two off. Without a game only the
    // reset runs. Returns 1.
    int recompute(cGameServices* game, bool fromBase = false, bool unseenAttacker = false, bool feinted = false,
                  bool secondPass = false, bool automaticCasting = true, bool carryOver = true);

    // ---- magic effects: finding, adding and removing; bonus groups
    //
    //
    // The named condition flag set to 1 (names without a flag change nothing).
    void setConditionFlag(const std::string& name);
    // The icon an effect gets when its adder names none: a condition's icon
    // from the rules database (of the game given, else the creature's own),
    // else one by kind and name (see creature_effects.cpp for the table).
    std::string defaultEffectIcon(const std::string& kind, const std::string& name,
                                  const cGameServices* game = nullptr) const;
    // Searches of the effect list; each answers {found, position}, {0, 0} when
    // nothing matches (always for an empty list). Texts compare exactly.
    // The first "Condition" named name1, or one of the names after it up to the first empty one.
    cFlaggedInt findEffect(const std::string& name1, const std::string& name2 = std::string(),
                           const std::string& name3 = std::string(), const std::string& name4 = std::string(),
                           const std::string& name5 = std::string(), const std::string& name6 = std::string(),
                           const std::string& name7 = std::string(), const std::string& name8 = std::string(),
                           const std::string& name9 = std::string(), const std::string& name10 = std::string(),
                           const std::string& name11 = std::string()) const;
    // The first "Condition" of that name whose other texts equal the non-empty arguments.
    cFlaggedInt findConditionEffectIndex(const std::string& name, const std::string& origin,
                                         const std::string& originator, const std::string& originSpell) const;
    // As findConditionEffectIndex, with a bonus type too, the match of the greatest amount (the first of equals).
    cFlaggedInt findStrongestConditionByFields(const std::string& name, const std::string& origin,
                                               const std::string& originator, const std::string& originSpell,
                                               const std::string& bonusType) const;
    // The last effect of that kind whose name equals (any for an empty name),
    // whose origin equals exactly (an empty origin only an empty one), and whose
    // originator and origin spell (without a parenthesised suffix) equal when given.
    cFlaggedInt findEffectIndex(const std::string& kind, const std::string& name, const std::string& origin,
                                const std::string& originator, const std::string& originSpell) const;
    cFlaggedInt findEffectIndexWithDuration(const std::string& kind, const std::string& name,
                                            const std::string& origin, const std::string& originator,
                                            const std::string& originSpell, int durationType) const;
    // The last effect of that kind and name (any name for an empty one); the
    // second form only among effects of amount 0.
    cFlaggedInt findEffectIndexByKind(const std::string& kind, const std::string& name) const;
    cFlaggedInt findZeroAmountEffectIndex(const std::string& kind, const std::string& name) const;
    // Whether an effect of that name (any for an empty name) may be dispelled.
    bool hasDispellableEffect(bool conditionTest, const std::string& name) const;

    // Back to the creature's own side and to the leader it had before it was controlled.
    void restoreAllegiance();
    // Removal of one entry of the list (false when it is not one of them) or
    // of the entry at a position (false outside the list): a creature freed
    // from "Controlled" or "Dominated" returns to its side, an energy
    // resistance the entry granted goes, the bonus groups choose again, and the
    // condition flags follow.
    bool removeEffect(const cMagicEffect& entry);
    bool removeEffectAt(int position);
    // Removes every "Condition" of that name and origin (exactly) whose
    // originator (compared after capitaliseKeepingAbbreviations) and origin
    // spell equal the arguments that are not empty. Returns how many went.
    int removeConditionEffects(const std::string& name, const std::string& origin, const std::string& originator,
                               const std::string& originSpell);
    // The rest: removes what lasts rounds, a combat or until the rest. Returns how many went.
    int removeEffectsUntilRest();
    // Takes the entry at a position out of the list and nothing more: the
    // bonus groups drop it and choose again, positions after it move up, the
    // energy-resistance sources keep designating their entries, and the token's
    // effect icons are marked. False outside the list.
    bool eraseEffectKeepingLinks(int position);
    // Erases, from the end of the list, every effect the test picks, each
    // through eraseEffectKeepingLinks; the condition flags are rebuilt when a
    // condition went. Returns how many went.
    int eraseEffectsWhere(bool (*picked)(const cMagicEffect& effect));

    // Sorts the bonus-like effects into bonus groups and lets each choose its
    // strongest member; effects of a stacking bonus type stay out of the
    // groups. Members get the grouped mark, every other effect loses it. warded: "Armour" and "Shield" bonuses count only under their
    // Ghost Ward condition; attackerAlignment: empty when there is no
    // attacker (no alignment bonus counts then); baseShield: count "Shield
    // (Base)" bonuses in place of shield bonuses of the left-hand item. The
    // stacking bonus types come from the game given, else the creature's own.
    void buildBonusGroups(const cGameServices* game, bool warded, const std::string& attackerAlignment,
                          bool baseShield);
    // Removes the effects the recompute adds again (see bonus_groups.cpp for the origins).
    void clearRecomputedEffects();
    // Removes the auras of others' special abilities; returns how many went.
    int removeAuraEffects();
    // Sets or clears the mark that has the map view rebuild the token's effect icons.
    void markEffectIconsChanged(bool mark);
    // The energy-resistance sources as positions in the effect list (-1 for none).
    std::array<int, kEnergyCount> energySourcePositions() const;
    // After the effect list changed: the sources are set from the positions
    // given and the bonus groups re-pointed from the positions they keep.
    void relinkEffectsByPosition(const std::array<int, kEnergyCount>& sourcePositions) noexcept;

    // ---- condition queries, size, hit dice and levels, class spell lists, subtypes
    //
    //
    // A group of conditions: it reports the first "Condition" effect named in
    // the group, but only while one of the group's flags is set (the effect
    // found need not be the flagged one).
    cFlaggedInt findFlaggedCondition(const std::vector<std::string>& names) const;
    // Out of play: "Away", "Mazed", "Swallowed Whole", and as asked "Dead" and
    // "Petrified", "Unconscious", "Inactive". On true, name (when given)
    // receives the condition's name.
    bool isOutOfAction(bool includeInactive, bool includeUnconscious, std::string* name,
                       bool includeDeadAndPetrified) const;
    // The effect that stops the creature from acting at all, by three groups in order.
    cFlaggedInt findActionBlockingEffect(bool nauseaAllowed) const;
    // False when a condition stops spellcasting; blockingIndex (when given)
    // then receives the position of its effect.
    bool canCastSpells(int* blockingIndex) const;
    // By the creature's "Condition" effects alone (not its flags).
    bool canTakeFiveFootStep() const;
    // Whether this creature sees the target; reason (when given) is emptied and
    // receives the blocking vision or invisibility on false.
    bool canSee(const cCreature& target, std::string* reason) const;
    // By the current vision; with darknessNotHindering, "Darkness" does not hinder.
    bool isHinderedByDarkness(bool darknessNotHindering) const;
    // Whether breaking enchantment could remove one of the creature's effects.
    bool hasBreakableEffect() const;
    // Whether the creature's spell list holds a spell (not a psionic power) of
    // that level for it in the current module; false off the map.
    bool knowsSpellOfLevel(int level);
    // Whether some level from lowestLevel (from 1 for -1 or 0) up to the highest
    // the creature casts has castings left and a known spell.
    bool hasCastableSpellOfLevel(int lowestLevel);

    // The size breakdown: its rows add up to the current size.
    cModifierList& sizeBreakdown() { return derived_.modifiers.lists[kModSize]; }
    const cModifierList& sizeBreakdown() const { return derived_.modifiers.lists[kModSize]; }
    // The recompute's size step (the current size equals the base size on
    // entry): feat and size conditions, clamped to Tiny ... Colossal, with the
    // ability effects of the change and the size bonus or penalty on attack
    // rolls and armour class.
    void applySize(const cRulesData& rules);

    // Sides of the hit die of the creature's class, NPC class or creature type (0 when none).
    int hitDieSize(const cRulesData& rules) const;
    // One more hit die. With rules it is counted: one more hit die and level,
    // raising the challenge rating when the class or type rule says so. With
    // dice its hit points are rolled: one die of sides (12 for an undead) plus
    // the base Constitution modifier, at least 1, raise the base maximum (the
    // current maximum follows) and the current hit points.
    void addHitDie(const cRulesData* rules, tRandomGenerator* dice = nullptr, int sides = 0);
    // Class levels from the hit dice (the recompute step); returns the racial
    // hit dice, or the total hit dice of a creature type.
    float computeClassLevels(const cRulesData& rules);
    // Castings per day of levels 1 ... k, k the last count that is set; the
    // list is sized to k (emptied when none is set). Castings left stay.
    void setSpellsPerDayOptional(const std::array<cFlaggedInt, 9>& counts);
    // The same keyed on the highest level whose count is above 0.
    void setSpellsPerDay(const std::array<int, 9>& counts);
    // The recompute step: the first negative ability, a speed below 1 and
    // negative current hit dice are raised to their minimum with an entry
    // that explains it.
    void applyStatisticMinimums();
    // Totals of the block's lists from their entries (all but armour class,
    // touch armour class and the three spare lists).
    static void sumModifierTotals(cModifierBlock& block);
    // Fills the list with the death-throes difficulty class and returns it.
    int deathThroesDifficultyClass(cModifierList& list) const;

    // Whether the class uses spells of the spell's kind (divine, arcane, psionic, bardic).
    bool canUseSpellKind(const cSpell& spell) const;
    // Whether the spell is on the class's list; with lichByName a lich's list
    // is its fixed list of spell names.
    bool isSpellOnClassList(const cSpell& spell, bool lichByName) const;
    // Adds every spell of the list that the class (with its sphere and moon)
    // learns at level-up, up to its highest spell level.
    void learnClassSpells(const cSpellList& spells);
    // Adds the lich's spells of every tier its total hit dice reach.
    void learnLichSpells();

    // Appends the subtype unless present; "Incorporeal" and "Flying" then grant their immunities.
    void addSubtype(const std::string& subtype);
    // Removes the spell of that exact name from the spell list.
    void removeSpell(const std::string& name);
    // Appends a special ability of that name with the detail "None" and no data.
    void addNamedSpecialAbility(const std::string& name);

    // ---- equipment entries, slots, armour, shield and hand tests, ammunition
    //
    //
    // The entry of any equipment list at a location and position (inside the
    // container when one is given); see cEquipmentList::find. Null when none.
    static cEquipmentEntry* findEquipment(cEquipmentList& list, const std::string& location, int position,
                                          const cEquipmentEntry* container = nullptr);
    static const cEquipmentEntry* findEquipment(const cEquipmentList& list, const std::string& location,
                                                int position, const cEquipmentEntry* container = nullptr);
    // The first right hand holds a wand of the current module's weapon list
    // with a stored spell, and its entry has uses left. spellName (when
    // given) is cleared, and receives the spell when the answer is true.
    bool rightHandChargedWand(cGameServices* game, std::string* spellName = nullptr) const;
    // Whether the creature should rather fight with its ranged weapon: special
    // arrows, a dearer ranged weapon, or (without Weapon Finesse) a ranged
    // weapon and Dexterity at least 2 above Strength.
    bool prefersRangedAttack(cWeaponTable* weapons) const;
    // Every script name "" and the script flag 0.
    void clearScripts();

    // ---- attack list, natural attacks, damage reduction, two-weapon fighting
    //
    //
    // Natural attacks usable now: under "Baleful Polymorph" one bite only;
    // otherwise the own attacks, then those granted while their conditions
    // last ("Form Of Doom" tentacles, then a crocodile bite, then a scorpion
    // sting). Granted attacks are built on request into the owning list's
    // scratch slots, so a creature outside a list has none (and keeps its own
    // attacks under "Baleful Polymorph").
    int naturalAttackCount() const;
    // Attack i (from 0), or null when there is none at that index.
    cNaturalAttack* naturalAttackAt(int i);
    const cNaturalAttack* naturalAttackAt(int i) const;
    // Appends an own natural attack (critical multiplier 0) with a first damage
    // entry, and a second one when kind2 is not empty.
    void addNaturalAttack(const std::string& category, const std::string& name, const std::string& type,
                          int attackCount, int criticalThreat, const std::string& graphic, const std::string& kind1,
                          int dice1, int die1, int difficulty1, const std::string& save1, const std::string& kind2,
                          int dice2, int die2, int difficulty2, const std::string& save2);
    // Index of the first "Primary" / "Alternative primary" attack, of the n-th
    // (from 0) "Secondary" attack; clear when there is none.
    cFlaggedInt findPrimaryNaturalAttack() const;
    cFlaggedInt findAlternativePrimaryNaturalAttack() const;
    cFlaggedInt findSecondaryNaturalAttack(int n) const;
    std::vector<int> secondaryNaturalAttackIndices() const;
    // "Secondary"; "Primary" or "Alternative Primary"; named "Claw", "Slam", "Fist" or "Touch".
    bool isSecondaryNaturalAttack(int i) const;
    bool isPrimaryNaturalAttack(int i) const;
    bool isHandNaturalAttack(int i) const;
    // naturalAttackCount(), or with skipAlternative the attacks whose category
    // is not "Alternative Primary".
    int countNaturalAttacks(bool skipAlternative) const;
    // The number of attacks of the own natural-attack positions (each read
    // through naturalAttackAt), without "Alternative Primary" ones.
    int totalNaturalAttackNumber() const;
    // Whether a hand attack makes two or more attacks and is not "Primary"
    // (notPrimaryOnly) or not "Alternative primary" (otherwise).
    bool hasMultipleHandAttack(bool notPrimaryOnly) const;

    // Adds the Rhinoceros spirit animal's damage reduction effect: the
    // "Damage Reduction" ability of bypass "-" plus the Strength modifier (at
    // least 1). Nothing without the condition.
    void applyRhinocerosDamageReduction();
    // Decides whether the creature loses its Dexterity bonus to armour class,
    // sets the mark and cause and adds "No Dexterity Bonus To AC".
    void updateDexterityLoss();
    // 1 when the creature loses its Dexterity bonus to armour class, and the
    // condition that takes it.
    int loseDexterityBonus() const { return derived_.dexBonusNegated; }
    const std::string& dexterityLossCause() const { return derived_.negatedDexReason; }
    // Adds the attack penalties of the main hand and the off hand.
    void applyTwoWeaponPenalties(bool lightOffHand, bool twoWeaponFighting);

    // Monk unarmed damage for the class level and base size, into the first
    // damage entry of the first own primary (or alternative primary) natural
    // attack, else of the first one. A creature without natural attacks, or
    // whose chosen attack has no damage entry, is left unchanged.
    void setMonkUnarmedDamage(const cRulesData& rules);
    // The difficulty class of a Boulder Strike against the target, with its
    // breakdown in list. Mode 2: the damage the target took from the last
    // Boulder Strike; mode 1: the ordinary difficulty of the effect, from
    // saves (0 when none is given); otherwise the list's total.
    int boulderStrikeDifficulty(cModifierList& list, int mode, cCreature& target,
                                cSaveDifficultySource* saves) const;

    // ---- special abilities, proficiency, armour steps, immunities and health text
    //
    //
    // Special abilities (the data layouts are in ability_parameter_table.cpp).
    void addSpecialAbility(const std::string& name, const std::string& detail, const std::vector<std::int8_t>& data);
    // The first "Spell Like Ability" of that spell, or null.
    cSpecialAbility* findSpellLikeAbility(const std::string& spell);
    // The first ability of that name and detail (the first of that name for an empty detail), or null.
    cSpecialAbility* findSpecialAbilityByDetail(const std::string& name, const std::string& detail);
    // The spell-like ability's caster level, lowered by lost hit dice, at least 1.
    int spellLikeCasterLevel(const std::string& spell) const;
    // A level + current total hit dice - base total hit dice, truncated, at least 1.
    int levelAfterLostHitDice(int level) const;
    // Side effects of gaining (true) or losing (false) a feat:
    // "[Drake] Swift Breath Weapon": own breath weapons a move action, else standard.
    void setBreathWeaponAction(bool gained);
    // "[Barbarian] Fast Spirit Animal Elephant": the elephant spirit's breath a move action, else standard.
    void setElephantBreathAction(bool gained);
    // "[Barbarian] Improved Spirit Animal Elephant": the elephant spirit's breath 30 feet, else 20.
    void setElephantBreathRange(bool gained);
    // "[Death Knight] Swift Life Drain": life drain a free action, else standard.
    void setLifeDrainAction(bool gained);
    // "[Druid] Nature's Vigour": Constitution +2 / -2.
    void applyNaturesVigour(bool gained);
    // "[Barbarian] Barbarian Strength I" to "III": Strength +2 / -2.
    void applyBarbarianStrength(bool gained);
    // Adds to an ability's base score (Constitution moving the hit points) and its current score.
    void changeAbilityScore(const std::string& ability, int amount);
    // "[Drake] Improved Breath Weapon" and "[Drake] Cone Breath Weapon" on every
    // own breath weapon (not the elephant spirit's): dice, shape and range.
    void applyImprovedBreathWeapon(bool on);
    void applyConeBreathWeapon(bool on);

    // Proficiency is held as feats (table in creature_proficiency.cpp).
    bool hasAllWeaponGroupProficiencies() const;
    bool hasAllShieldProficiencies() const;
    bool hasAllArmourProficiencies() const;
    // Proficient with a weapon, shield or armour record, by its group.
    bool isProficientWith(const cWeapon& record) const;
    // Whether this creature's turning reaches the target, by the target's type.
    bool canTurnCreature(const cCreature& target) const;
    // Recompute steps (after the clearing of recomputed effects): the worn
    // armour's limits and penalties, and the nonproficiency of the ranged weapon.
    void applyArmourRules(cWeaponTable& weapons);
    void applyRangedProficiency(cWeaponTable& weapons);

    // The creature held in the "Grappling" condition, from the owning list; or null.
    cCreature* grapplePartner();
    // The "Condition" effect with one of the names (empty names are skipped)
    // and the greatest amount, the first of equals; unset when none.
    cFlaggedInt findStrongestConditionEffect(const std::vector<std::string>& names) const;
    // The first effect of any kind with that name and amount; unset when none.
    cFlaggedInt findEffectByNameAndValue(const std::string& name, std::int32_t amount) const;
    // "Uninjured" ... "Almost dead" ("Undamaged" ... "Almost destroyed" for
    // undead, constructs and objects), with the sheet's and the map's colours.
    std::string healthText(sf::Color* firstColour = nullptr, sf::Color* secondColour = nullptr) const;

    // ---- casting actions, spell immunity, range and focus, spell sources, extra slots
    //
    //
    // The action casting the spell takes for this creature: the spell's own
    // casting time, changed by the feats and domain powers that make certain
    // spells faster, one step faster when "Accelerated", and a free action
    // costs a move action once the turn's free action is used.
    std::string castingActionFor(const cSpell& spell, bool freeActionUsed) const;
    // Whether the spell (or, with effectIndex set, that one effect of it) cast
    // by the caster cannot affect this creature. game: the running game, for
    // the pending action and the relation of caster and target (may be null).
    bool isImmuneToSpell(cGameServices* game, cCreature& caster, cSpell& spell, cFlaggedInt effectIndex);
    // A range category ("Personal", "Touch", "Close", "Medium", "Long") in feet
    // for this caster, its range feats included.
    std::int32_t spellRangeInFeet(const std::string& category) const;
    // The caster's bonus to the difficulty class of spells of a school.
    int spellFocusBonus(const std::string& school) const;
    // Where the creature gets a spell by name: its own spell list or, when
    // asked and the creature stands on a map, the spells of the activation
    // list's entries (a potion whose fixed parameter differs from the one
    // given is passed over). The outputs are cleared first; foundName gets the
    // name as found, fromActivationList and position tell an activation-list
    // entry. game: the running game, else the creature's own.
    bool findSpellSource(const std::string& name, bool matchBaseNames, bool matchLowerCase, std::string* foundName,
                         bool searchActivationList, bool* fromActivationList, std::int32_t* position,
                         cGameServices* game, const std::string& parameter);
    // Moves the creature to the controller's side: it follows the controller's
    // leader (the controller itself when it follows nobody) and takes its
    // allegiance. Nothing without a controller.
    void joinSideOf(cCreature* controller);
    // On a map, with a ranged attack entry, and ammunition that fits the
    // ranged weapon when one is worn.
    bool canAttackAtRange();
    // The fire spells of one level with a disc, cone or line shape that the
    // creature can cast (and, when asked, the activation list offers); with
    // conesAndLinesOnly or discsOnly only those shapes. False when none.
    bool listFireAreaSpells(std::vector<std::string>& names, bool includeActivationList, std::int32_t level,
                            bool conesAndLinesOnly, bool discsOnly);
    // Whether the creature can heal itself now with one of its own healing
    // spells or powers, or else a life drain use.
    bool canHealItselfNow();
    // Raises the castings per day by the "Give extra spell slot" effects of the
    // item or weapon in the entry, when it fits the entry's slot. game: the
    // running game, else the creature's own; nothing without either.
    void addExtraSpellSlots(const cEquipmentEntry* entry, cGameServices* game);
    // Whether the spell cast by the caster may affect this creature.
    bool isValidSpellTarget(cGameServices* game, cCreature& caster, cSpell& spell, bool playerCheck);

    // ---- grid position and facing, readied actions and status, feat-based combat values, quickbar
    //
    //
    // The token stands on the creature's grid square.
    bool isTokenInPlace() const;
    // The game behind the token's map; null without token or map.
    cGameServices* tokenApp() const;
    // The game's swallow-whole capacity test, reached through the token.
    bool canSwallowCreature(const cCreature& other) const;
    // Turns the token towards a square (see creature_placement.cpp).
    void faceTowardsSquare(int column, int row);
    // The named subtype ("Flying", "Water", "Incorporeal" ...), or the flying
    // and swimming given by flags; a prone creature never flies.
    bool movementMode(const std::string& name) const;
    // Whether a hazard of the named kind ("Fire", "Cloudkill" ...) harms the
    // creature where it stands; fire squares in particular.
    bool isAffectedByHazard(const std::string& kindName) const;
    bool isAffectedByFireSquare() const;
    // "his", "her" or "its".
    std::string possessivePronoun() const;
    // The weapon reloads slowly and the entry in "Ranged weapon" waits for a reload.
    bool needsReload(const cWeapon* weapon) const;
    // The creature's combatant keeps a stored activation (kinds 24 to 31).
    bool hasStoredActivation(cGameServices* game) const;
    bool isSquareInReach(cGameServices* game, int column, int row);
    // The most important condition by the rules' condition order, or "".
    std::string mainConditionName(cGameServices* game) const;
    // Conditions in order, damage reduction and, in a fight, the readied action.
    std::string statusLine(cGameServices* game) const;
    bool canMakeAttacksOfOpportunity(cGameServices* game);
    // Range increment in feet (80 without weapon), raised by half with Far Shot.
    int rangeIncrementWithFarShot(const cWeapon* weapon) const;
    int chargeBonus() const;
    int turnUndeadDifficultyClass(cModifierList& list) const;
    // kind 1: the thrower's difficulty class; kind 2: the one the thrown creature faces.
    int throwCreatureDifficultyClass(cModifierList& list, int kind, const cCreature* other) const;
    // Power points from the psionic class table, key ability and talent feats:
    // base = maximum = the new number; resetCurrent sets the current points to
    // it, otherwise they move by the change of the base.
    void computePowerPoints(bool resetCurrent);
    // The module screen's quickbar into the "Quickbar" property and back.
    void saveQuickbar(cGameServices* game);
    void loadQuickbar(cGameServices* game);

    // ---- special-ability list, limited uses, damage dice, ability setters
    //
    //
    // The list's find on the creature's own list (the derived "Constrict" under
    // "Constrictor Arms" included).
    cSpecialAbility* findSpecialAbility(const std::string& name);
    // The body of the section "SPECIAL ABILITIES VERSION 1": the list is made
    // exactly as long as the file's count and each entry read in place. A
    // count the remaining bytes cannot hold fails the stream and reads nothing.
    void readSpecialAbilities(std::FILE* file);
    // Spell slots, a casting or manifesting class or "Bard", or a first
    // spell-like ability naming a spell.
    bool isCasterOrHasSpellLikeAbility() const;
    // Power points, a spell level with castings left, or bard songs left.
    bool hasCastingLeft() const;
    // The same, or a usable spell-like ability left.
    bool hasCastingOrSpellLikeLeft() const;
    // "[Centaur] Devastating Charge I" (1d10 instead of 1d6) and "II" (2d8
    // instead of 1d10), gained or removed.
    void applyDevastatingChargeI(bool gained);
    void applyDevastatingChargeII(bool gained);

    // ---- value abilities, spirit animal powers, named requirements, AI defaults
    //
    //
    // Steps for a feat gained (raise) or removed: damage reduction that nothing
    // bypasses (barbarian and samurai feats), the aura of terror (points and
    // radius), the aura of courage (radius), concealment (by 10).
    void stepDamageReduction(bool raise);
    void stepAuraOfTerror(bool raise);
    void stepAuraOfCourage(bool raise);
    void stepConcealment(bool raise);
    // Concealment from darkness (when asked), a magic "Concealment" condition,
    // or (when asked) the creature's own concealment percentage.
    bool hasConcealment(bool includeDarkness, bool includeNatural) const;
    // The spirit-animal draw count (the base ability modifiers of Strength,
    // Dexterity and Constitution, at least 1, plus a positive bonus, at most
    // 127). With grant, the powers of the chosen spirit animals and the draw
    // counter are set (refill: remaining uses and castings to the count).
    int updateSpiritAnimalPowers(bool grant, std::int32_t bonus, bool refill);
    // Whether the creature meets a named requirement of module scripts; tag
    // (when given) is emptied and receives the creature's tag on true. game:
    // the running game, for the option "Expanded Class Skills" and the item
    // table behind "Bard Perform" (may be null).
    bool meetsRequirement(cGameServices* game, const std::string& requirement, std::string* tag = nullptr) const;
    // Fills the missing AI use percentages that the creature's feats and
    // special abilities call for; existing properties are never changed.
    void setDefaultAIActionPercentages();
    // Raises "Ready versus spell %" for casters, ranged fighters and ranged
    // spell-like abilities. Tables not given are the game's current module's.
    void setReadyVersusSpellPercentage(cGameServices* game, const cSpellList* spells = nullptr,
                                       cWeaponTable* weapons = nullptr);

    // ---- statistic breakdowns, applying bonus groups and stacking effects
    //
    //
    // Makes this creature an equal copy of source, its own links (special-
    // ability owner, bonus groups, energy-resistance sources) pointing into
    // itself (see creature_lifetime.cpp). The copy constructor and the copy
    // assignment end here.
    void copyFrom(const cCreature& source);
    // copyFrom unless source is this very creature; returns this creature.
    cCreature& assign(const cCreature& source);
    // Empties the breakdown lists of hit dice, abilities, saves, hit points,
    // power points, speed, base attack bonus, attack, damage, concentration,
    // initiative, spell resistance and spell penetration in the block given
    // (normally the creature's own), names them after the statistic and the
    // creature, and enters the base terms (see creature_breakdowns.cpp). The
    // class test needs the rules database of the game given, else the
    // creature's own; without either the class name counts as no class
    // unless it is one of the classes that are no calling.
    void statBreakdown(cModifierBlock& lists, const cGameServices* game = nullptr);
    // The applying effect of every bonus group changes the current values and
    // appends one breakdown term (see creature_effect_passes.cpp). Expects the
    // recompute's reset, the bonus groups and the breakdown lists to be fresh.
    // game stands in when the creature has none of its own.
    void applyBonusGroups(cGameServices* game = nullptr);
    // Every effect outside the bonus groups whose kind applies one by one:
    // stacking bonuses, penalties, immunities, movement conditions and
    // negative levels. Runs right after applyBonusGroups.
    void applyStackingEffects(cGameServices* game = nullptr);
    // The immunity level of that name raised to level by the rule the effect
    // passes share; false when the record knows no such immunity.
    bool raiseImmunityLevel(const std::string& name, int level);

    // ---- attack options, roll breakdowns, natural-weapon entries, special attacks
    //
    //
    // Appends the damage-roll terms of one attack to out: the effects that
    // target that kind of damage roll, the creature's damage-roll list and
    // Improved Whirlwind Attack during a whirlwind attack of the list. The
    // flags tell a ranged, touch, natural-weapon or weapon-record attack;
    // weapon is the record used, or null.
    void buildDamageRollModifiers(const cAttackList& list, cGameServices* game, cModifierList& out, bool ranged,
                                  bool touch, bool natural, bool manufactured, const cWeapon* weapon) const;
    // Appends the attack-roll terms of one attack to out: effects, the
    // creature's attack-roll list, the ability modifier (Strength with
    // useStrength, else Dexterity or Wisdom for Zen Archery; Intelligence for
    // a feint when higher), manoeuvre feats, the grapple size modifier,
    // flanking, surrounded, range and Greater Invisibility. Terms that need a
    // target are skipped without one; flanking, surrounded and range need a
    // battle of game.
    void buildAttackRollModifiers(cGameServices* game, cModifierList& out, bool useStrength, const cCreature* target,
                                  bool ranged, bool grapple, bool touch, bool natural, bool manufactured,
                                  bool criticalConfirmation, const cWeapon* weapon, bool sunder, bool disarm,
                                  bool feint, bool finesseUsed) const;
    // The grapple size modifier of a size category (0 outside the rules' sizes).
    static int specialSizeModifier(int sizeCategory);
    // "Flurry Of Blows": its number of attacks, the first attack's bonus, the
    // bonus of attack position 1 to 5, and how many attacks are made at the
    // first bonus; 0 without the ability.
    int flurryAttackCount() const;
    int flurryFirstBonus() const;
    int flurryBonusAt(int position) const;
    int flurryTopBonusCount() const;
    // One more (gained) or one less use per day of "Stunning Fist" or
    // "Blinding Strike"; nothing without the ability.
    void changeStunningFistUses(bool gained);
    void changeBlindingStrikeUses(bool gained);

    // ---- attack list builder and weapon entries
    //
    //

    // ---- arms, held weapons, held item and equipment effects, default kits
    //
    //
    // 1 plus the first value of "Additional Pairs Of Arms" (a value the entry
    // does not hold reads 0); 1 without that ability.
    int armPairCount() const;
    // Whether a shield beside a weapon leaves the creature no hand for the
    // spell's gestures: a second pair of arms, off the map, a death knight's
    // life drain, a bard's shield short of a tower shield, or a Divine Shield
    // feat let it cast. Resolves the hands through the current module.
    bool shieldAllowsSpell(const std::string& spellName);
    // Squares the creature threatens in melee: its natural "Reach" in feet
    // divided by 5 (1 below 6 feet), plus 1 for a held reach weapon.
    int reachInSquares(cGameServices* game);
    // False only for one pair of arms, a heavy or tower shield in the first
    // left hand, a weapon in the first right hand and no Divine Shield feat;
    // the hands are resolved through the module being played (true without one).
    bool handsAllowCasting(cGameServices* game);
    // Recompute step after the worn armour: two-weapon penalties, weapon and
    // shield nonproficiency, oversized weapons and the shield's reflex
    // penalty, Dexterity limit and arcane spell failure, as effects lasting
    // until the item is removed.
    void computeHeldItemEffects(cWeaponTable& weapons);
    // One effect of an item worn or held in a slot as a magic effect lasting
    // until the item is removed; weaponRecord and weaponTable are null for
    // records of the item table. Effects of other kinds are ignored.
    void applyItemEffect(const cItemEffect& effect, const std::string& itemName, const std::string& slot,
                         const cWeapon* weaponRecord, cWeaponTable* weaponTable, cGameServices* game);
    // Recompute step: the Armour Class of armour and shields, the effects of
    // every record that fits its slot, the two-weapon and two-handed defence
    // feats and the shield's bull rush bonus, through the current module's tables.
    void applyEquipmentEffects(cGameServices* game);
    // Fills empty slots with the class's kit: body armour (none for a creature
    // that cannot wear armour), a melee weapon, a sling or longbow with
    // ammunition, and moves the first backpack item to its body slot. Uses the
    // game given, else the creature's own; a kit armour that needs a die roll,
    // and the backpack step, are skipped without either.
    void distributeDefaultEquipment(cGameServices* game);

    // ---- passive powers
    //
    //
    // The recompute step of passive powers: the death threshold, the per-day
    // maxima of "Bard Songs", the death knight's life drain, "Smite" and
    // "Rage", and one permanent effect per bonus, condition, immunity or
    // resistance that the creature's feats, race, class, special abilities,
    // domains, familiar and transformation grant, appended in a fixed order
    // (the table in passive_powers.cpp). It expects the effects of those
    // origins removed first (clearRecomputedEffects). game: the running game
    // for the options, the fight and the current module's tables; may be null.
    void applyPassivePowers(cGameServices* game);

    // ---- spell targets, healing worth, spells per day, breath and gaze
    //
    //
    // Whether any of the condition flags (eConditionFlag positions) is set.
    bool hasAnyConditionFlag(std::initializer_list<int> positions) const;
    // A damaging aura: the special ability "Body Defence", or an energy
    // shield, "Babau Slime", "Cloak Of Pain" or an energy armour condition.
    bool hasBodyDefence() const;
    // "Fire Damage" ... "Negative Energy Damage", the ability's detail, or "".
    std::string bodyDefenceDamageKind() const;
    // The originator of the aura's condition effect; "" for the ability or none.
    std::string bodyDefenceOrigin() const;
    // "Mind Affecting" for a sleep, confusion or berserk breath or gaze, else "None".
    std::string breathOrGazeImmunityGroup() const;
    // The immunity that the effect of the entry (else of the breath weapon,
    // else of the gaze attack) is tested against; "None" when there is none.
    std::string breathOrGazeImmunityName(const cSpecialAbility* entry = nullptr) const;
    // A magic effect of type "Ability Reduction" of any kind.
    bool hasAnyAbilityReduction() const;
    // Whether the healing spell would be worth casting on the creature now:
    // it must be at or below (100 - threshold) percent of its hit points.
    bool isWorthHealingWith(cGameServices* game, cSpell* spell, std::int32_t threshold, cCreature& caster);
    // Counts the entries with uses left and reports (through the places
    // given) a self-heal that is worth it, a spell that attacks from range
    // and the name of the matching (or only) entry. True when one is usable.
    bool scanActivableList(cGameServices* game, const cActivableList& list, bool* heal, std::string* name,
                           bool* ranged, std::int32_t* count);
    // Rebuilds the castings per day of every spell level from the class
    // table, bonus spells, feats, domain and items; with refill the castings
    // left become the castings per day up to the highest castable level.
    void computeSpellcasting(bool refill, cGameServices* game);
    // The breath weapon's or gaze attack's difficulty class, its breakdown in
    // the list; kind: "Breath Weapon", "Gaze Attack", another text, or null
    // to choose by the abilities the creature has.
    int breathOrGazeDifficultyClass(cModifierList& list, const std::string* kind) const;
    // "Energy Damage On Hit" gains (or loses) two sides on its damage die.
    void adjustEnergyDamageOnHit(bool gained);


    // ---- surroundings step, squeezing, hazard and terrain squares
    //
    //
    // Turns where the creature stands into effects: squeezing, the map's
    // special terrain, the kinds of the squares under it and, in battle, the
    // areas and auras on them. Conditions that no longer hold go. Nothing
    // happens without a game.
    void applySurroundings(cGameServices* game);
    // A footprint two or more squares wide that does not fit where it stands
    // gets "Squeezing" (origin "Terrain"); any earlier "Squeezing" goes first.
    void applySqueezing(cSurroundingsPass& pass);
    // Removes the standing "Terrain" conditions that may no longer hold: the
    // map-wide ones when the terrain differs or no battle is on, "Balancing"
    // outside a battle, and every square condition whose flag is set.
    void clearTerrainConditions(cSurroundingsPass& pass);
    // Energy squares with their concentration checks, spikes, instant death
    // and slope squares, and a low ceiling (battle sections 1 to 3).
    void applyHazardSquares(cSurroundingsPass& pass);
    // Removes the concentration check an energy square condition imposed
    // ("Casting Requires Concentration Check", origin "Ongoing") unless the
    // condition's flag is still set.
    void dropConcentrationCheckUnlessFlagged(const std::string& squareCondition);

    // ---- forest, jungle, water, rubble, fog, poison and entangling squares
    //
    //
    // Forest and jungle squares, "Forest Affinity" (battle section 4).
    void applyForestAndJungle(cSurroundingsPass& pass);
    // Water squares, the map-wide special terrain, "Water Affinity" (battle section 5).
    void applyWaterAndSpecialTerrain(cSurroundingsPass& pass);
    // Rubble, natural fog and poison squares (battle section 6).
    void applyRubbleFogAndPoisonSquares(cSurroundingsPass& pass);

    // ---- areas on the creature's squares: webs, grease, antimagic, silence, fogs, clouds, walls
    //
    //
    // Spell areas on the creature's squares (battle section 8).
    void applyEntanglingAreasWebsAndGrease(cSurroundingsPass& pass);
    void applyAntimagicCatapsiSilenceAndDarkness(cSurroundingsPass& pass);
    void applyFogCloudAndAcidFog(cSurroundingsPass& pass);
    // Clouds and fogs on the creature's squares (battle section 9).
    void applyCloudsAndFogs(cSurroundingsPass& pass);
    // Swarms, blade walls and release from webs (battle section 10).
    void applySwarmsBladeWallsAndWebRelease(cSurroundingsPass& pass);
    // Energy walls (battle section 11).
    void applyEnergyWalls(cSurroundingsPass& pass);
    // Outside a battle: the concentration checks of energy squares left behind go.
    void clearEnergySquareChecksOutOfBattle(cSurroundingsPass& pass);

    // ---- auras of the combatants, token appearance
    //
    //
    // Auras of the combatants (battle section 7).
    void applyCombatantAuras(cSurroundingsPass& pass);
    // The token's picture and layers from the creature's appearance (least
    // form until the full rule lands: nothing).
    void applyTokenAppearance(cGameServices* game);

    // ---- conditions step and automatic casting
    //
    //
    // The recompute step that turns the creature's standing state into magic
    // effects: the Dexterity loss (settled only when neither the unseen-attacker
    // nor the feinted option is set), out of battle and when allowed the
    // automatic casting of spells and psionic powers, the token's appearance,
    // the condition blocks in their fixed order and the size step. game may be
    // null (no automatic casting, no size step).
    void applyConditionsAndAutoCasting(cGameServices* game, bool unseenAttacker, bool feinted,
                                       bool autoCastingAllowed);
    // The spells and powers that the "Auto cast ..." and "Auto activate ..."
    // properties keep running (rows in creature_auto_casting.cpp), each cast
    // only when the creature lacks what it gives and can cast it now, and paid
    // with a slot, power points and the party's gold; then the AI's
    // "Use spell-like ability %" is raised for the charged spells cast.
    void applyAutomaticCasting(cGameServices* game);

    // ---- condition blocks: enhancement, grapple, armour, ability, speed, defence, sight
    //
    //
    // Condition blocks of the conditions step: each turns set condition flags
    // (and the amounts of their "Condition" effects) into the bonus, penalty,
    // immunity and condition effects of origin "Condition" that carry them,
    // block after block in a fixed order (tables in condition_blocks.cpp).
    // They add only; the recompute's clean-up removes what they added.
    // Weapon and armour enhancement, force armour and shields, grappling aids,
    // ability-reducing and -enhancing conditions and "Longstrider"; game gives
    // the current module's weapon list for the worn armour (may be null).
    void applyEnhancementGrappleArmourAbilityAndSpeedConditions(cGameServices* game);
    // Deflection, insight and alignment-bound bonuses, defensive immunities,
    // charge and shot penalties, "Shattermantle" and four hampering
    // conditions. The two options deny the Dexterity-dependent bonuses.
    void applyDefenceConditions(bool unseenAttacker, bool feinted);
    // Blindness and darkness, wards, full fortification, concealment and the
    // immunities of magical senses and of the creature's base vision.
    void applySightWardAndConcealmentConditions();

    // ---- condition blocks: energy, morale, afflictions, luck, combat state, body, rage and flight
    //
    //
    // Sections of the conditions step. Each turns the condition flags it
    // knows into effects of origin "Condition" (rows in condition_effect_blocks.cpp),
    // appending them in a fixed order; a block that needs its condition's
    // effect adds nothing without it. The clean-up of the recompute removes
    // what they added, so each pass rebuilds it from the flags.
    // Energy shields and adaptation, bless, heroism, bane, despair and dirge.
    void applyEnergyAndMoraleConditions();
    // Dazzled, protection, sickened, swarms, blades, curses, lowered SR, shaken.
    void applyAfflictionConditions();
    // True strike, divine favour, prayer, battle skill, transformation.
    void applyLuckPrayerAndBattleSkillConditions();
    // Charge, stun, haste and slow, fatigue, entanglement, casting checks, barkskin.
    // game: for the current module's weapons (two-weapon pounce); may be null.
    void applyCombatStateConditions(cGameServices* game);
    // Divine power, biofeedback, barriers, oak and iron body, form of doom, righteous might.
    void applyBodyChangingConditions();
    // Rage, songs, holy sword, spirit animals and flight.
    void applyRageSongSpiritAnimalAndFlightConditions();
    // Melee weapons (light, one-handed or two-handed of the table) held in
    // the creature's hands, every pair of arms; none without a table.
    std::vector<const cWeapon*> meleeWeaponsInHand(cWeaponTable* weapons) const;

    // ---- recompute: master steps, reset to base values, stale conditions
    //
    //
    // The recompute's first step: every current half back to its base (the
    // vision and the immunities only outside a second pass), the totals the
    // later steps add to cleared, the bonus groups emptied, and, outside a
    // second pass, the speed and maxima remembered that the end of the
    // recompute moves the current values against (the base maxima fromBase).
    void resetToBase(bool fromBase, bool secondPass);
    // Outside a fight (no battle, no forced combat, no blocking script display,
    // no save under way, no holding special terrain) or for a dead, petrified
    // or unconscious creature: the states of a fight end, a grapple ends, a
    // party member is back on its feet with at least 1 hit point and on the
    // map, and effects lasting rounds or the fight, or given by squares, go.
    void clearStaleConditions(cGameServices* game);
    // A grapple ends for both partners when no battle is on or the partner is
    // gone from the list or off the map.
    void checkGrappleLink(cGameServices* game);

    // ---- derived statistics, maximum hit points, turning and domain powers
    //
    //
    // The recompute's statistics step (see derived_statistics.cpp): turns the
    // effects into the current scores and saves, vision, helplessness, attacks
    // of opportunity, death by a zero score, hit points, power points, base
    // attack bonus, load, concentration, initiative and the limits of the
    // limited-use abilities. Outside a second pass, a vision or "Hampering"
    // immunity that differs from its base starts the second pass instead.
    // carryOver: current hit points, power points and the acting creature's
    // movement follow the change of their maxima.
    void finishDerivedStatistics(cGameServices* game, bool secondPass, bool carryOver, bool automaticCasting);
    // The maximum hit points and their breakdown list; with carryOver the
    // current hit points follow the change of the maximum in play and stay
    // within it outside battle.
    void applyHitPoints(cGameServices* game, bool carryOver);
    // Turn Undead uses a day (1, or base Charisma / 2 - 4 when above 0; + 2
    // with "Extra Turning" under any tag; + extraUses when positive). With
    // grantDomainPowers the powers of the domains held take their uses and
    // the AI their wish to use them; resetUsesLeft refills every entry
    // written. The "Turn Undead" entry, when held, gets the uses. Returns them.
    int applyTurningAndDomainPowers(bool grantDomainPowers, std::int32_t extraUses, bool resetUsesLeft);

    // ---- armour class, equipment weight and backpack, token effect icons, grapple percentages
    //
    //
    // The Armour Class against one attack (attacker null: the character
    // sheet's), written with its breakdown into the Armour Class list (the
    // Touch Armour Class list with touchList) and returned. touch: a touch
    // attack; energy: a brilliant-energy weapon (armour and shields do not
    // count); moving: the attack is provoked by this creature's movement;
    // cover: "Soft Cover", "Half Cover", "Standard Cover", "Improved Cover"
    // or ""; critical: a critical confirmation; recomputeFirst: recompute
    // this creature before. An unseen attacker or a feint reruns the
    // recompute; the bonus groups are rebuilt for the attacker when its
    // alignment, its incorporeality or Shield Ward matter (see
    // armour_class.cpp).
    int computeArmourClass(cGameServices* game, cCreature* attacker, bool touch, bool ranged, bool energy,
                           bool incorporealAttacker, bool moving, const std::string& cover, bool critical,
                           bool recomputeFirst, bool touchList);
    // The attack-list index of the first "Ranged Weapon" entry after the
    // attack list is rebuilt with no options; 0 without a map token or such
    // an entry.
    int rangedAttackIndex();
    // The effects the map token shows as icons, as positions in the effect
    // list, in list order, at most twelve (see token_effect_icons.cpp).
    std::vector<int> effectsShownAsIcons() const;
    // Recomputes the creature and hands the token its icons (the chosen
    // effects, "type/name" and the effect's picture). Nothing without a
    // token on a map.
    void refreshEffectIcons();
    // Default "Escape grapple %", "Attempt grapple %" and "Attempt pin %" from
    // size, Strength and "[All] Improved Grapple", and "Attempt grapple %"
    // for a "Swallow Whole" creature; values are only ever raised.
    void setGrappleAiPercentages(cGameServices* game);
    // setReadyVersusSpellPercentage, then setGrappleAiPercentages.
    void setAiPercentages(cGameServices* game);


    // ---- ending named conditions, setting hit points
    //
    //
    // Ends every "Condition" effect of that name (see named_conditions.cpp for
    // the skips); when some went: the token's icons are marked, the end of
    // control returns the creature to its side, the flag is cleared, the
    // combat log tells (with logMessage and a game) and the end handler runs
    // (with runEndHandler and a game). Returns how many went.
    int updateConditions(const std::string& name, bool logMessage, bool keepPermanent, cGameServices* game,
                         bool runEndHandler, bool limitByDuration, std::int32_t highestDuration);
    // Ends every effect of that type and name; each removal runs the end
    // handler with the game of the creature's token. Returns how many went.
    int removeEffectsOfKind(const std::string& type, const std::string& data, bool keepPermanent);
    // After the ended effect has gone: a creature out of play whose last state
    // has ended comes back onto the map, one whose "Summoned" ended leaves
    // play with 0 hit points. 1 when either happened.
    int endStateCondition(cGameServices* game, const cMagicEffect& ended);
    // Ends "Grappling" and "Pinned" on the creature and on its partner.
    void endGrapple();
    // Frees the creature from the creature that swallowed it.
    void endSwallowing(cGameServices* game);
    // Sets the current hit points and carries out what the change sets off:
    // the fallen note, the wounded script, Good Fortune, and (with propagate)
    // the linked parts of an object (see hit_points.cpp).
    void healOrHarm(std::int32_t newHitPoints, bool propagate);
    // Gives (add) or takes back a fixed bonus to the maximum hit points; the
    // current hit points move first.
    void adjustMaximumHitPoints(std::int32_t amount, bool add);

    // ---- advancing a level, new-creature defaults, feats with side effects, feat-list records, spirit animals
    //
    //
    // What a level just gained brings (the caller has raised the base class
    // level): a hit die of hit points unless skipHitDie, and the base attack
    // bonus and base saves of the class, NPC class or creature type. A name
    // without a progression changes nothing. A null game rolls no hit points
    // and knows no character classes.
    void advanceLevel(cGameServices* game, bool skipHitDie);
    // Entry i (a valid index) of the list gets a fresh "NewCreature" tag and the
    // editor's starting values; abilities, feats, effects and equipment stay.
    // Every entry is renumbered afterwards.
    static void resetDefaults(cCreatureList& list, std::int32_t i);
    // The thirteen weapon-group proficiency feats, added with their side
    // effects in a fixed order; groups already held stay where they are.
    void grantAllWeaponGroups();
    // Draws the records of a new creature: the hit-point rolls of levels 2 to
    // 20, a humanoid's eye colour and a wizard's familiar picture, each
    // replacing the record it had.
    void rollPersonalTraits(cGameServices* game);
    // A party member's kill: the kill count rises and a victim of at least the
    // best rating so far becomes the most powerful kill.
    void recordKill(const std::string& victimName, float victimChallengeRating);
    // Gives (give) or takes away one spirit animal, by name ("Bear") or by its
    // feat name, with its feat, its power, the shared pool of draws and the
    // computer opponent's use percentages.
    void applySpiritAnimal(const std::string& animal, bool give);
    // One-time changes of feats, given back when the feat is lost (add clear).
    // The "Aura" special ability, when there is one: the first value +1 and
    // the second +5 ("[Death Knight] Aura Of Terror"), or the second +5
    // ("[Paladin] Blessed Aura Of Courage").
    void applyAuraOfTerror(bool add);
    void applyBlessedAuraOfCourage(bool add);
    // The amount of the "Damage Reduction" that nothing bypasses ("-") +1,
    // created when gained without one; a loss never creates one.
    void adjustDamageReductionFeat(bool add);
    // The dice of "Energy Damage On Hit" +2, when the creature has it.
    void adjustIntensifiedEnergy(bool add);

private:
    friend void creatureSetConditionFlagAt(cCreature& creature, int position, int value);

    // Points what points into the record itself at this record: the special-
    // ability owner, the effect groups (by the positions they keep) and the
    // energy-resistance sources. The sources pointed into pointedEffects (the
    // effects of the record this one was copied or moved from); each is set to
    // this record's effect at the same position, or cleared when it pointed
    // elsewhere. Every constructor and assignment ends here.
    void repointOwnPointers(const std::vector<cMagicEffect>& pointedEffects) noexcept;
    // Points the effect groups at this record's effects by their positions, and
    // the energy-resistance source of each group's main "Energy Damage
    // Reduction" effect at that effect.
    void repointEffectGroups() noexcept;
};

// Writes one condition flag by position (for the flag tables and their users).
void creatureSetConditionFlagAt(cCreature& creature, int position, int value);

// Challenge rating of count creatures of rating cr fought together.
float encounterChallengeRating(float cr, float count);
// True for "" and "None".
bool isNoneOrEmpty(const std::string& text);
