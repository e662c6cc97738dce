#pragma once
// The creature record: one plain value type for player characters, companions,
// summoned creatures, monsters, map objects and editor templates. Creature
// lists keep it by value and copy it freely (see the copy rules in
// creature_lifetime.cpp).
//
// Most members come with small accessors named after them: get/set for
// scalars and texts, an address-of accessor (by reference) for pairs, vectors
// and sub-records. Files that only pass creatures around include
// "rules/creature_fwd.h" instead.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/conditional_string.h"
#include "app/small_records.h"
#include "rules/creature_condition_flags.h"
#include "rules/creature_fwd.h"
#include "rules/creature_records.h"

class cActivableList;
class cSpellList;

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

class cCreature
{
public:
    // ------------------------------------------------------------------ lifetime
    cCreature();
    // Builds the members as the constructor does (without resetScalars), then assigns.
    cCreature(const cCreature& other);
    // Copies every member but the three the recompute sets afresh; re-points the
    // pointers into the creature's own effects and the special-ability owner.
    cCreature& operator=(const cCreature& other);
    ~cCreature();
    // Every scalar to 0 (texts of the play state emptied), shownInEditor to 1,
    // the special-ability owner to this creature, all condition flags to 0.
    void resetScalars();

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
    std::int32_t getGridX() const { return gridX_; }
    void setGridX(std::int32_t value) { gridX_ = value; }
    std::int32_t getGridY() const { return gridY_; }
    void setGridY(std::int32_t value) { gridY_ = value; }
    const std::string& getMapName() const { return mapName_; }
    void setMapName(const std::string& value) { mapName_ = value; }
    std::int32_t getSavedGridX() const { return savedGridX_; }
    void setSavedGridX(std::int32_t value) { savedGridX_ = value; }
    std::int32_t getSavedGridY() const { return savedGridY_; }
    void setSavedGridY(std::int32_t value) { savedGridY_ = value; }
    std::int32_t getPixelX() const { return pixelX_; }
    void setPixelX(std::int32_t value) { pixelX_ = value; }
    std::int32_t getPixelY() const { return pixelY_; }
    void setPixelY(std::int32_t value) { pixelY_ = value; }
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
    void setAllegiance(const std::string& value) { allegiance_ = value; }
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
    std::int32_t getPreviousSpeed() const { return previousSpeed_; }
    void setPreviousSpeed(std::int32_t value) { previousSpeed_ = value; }
    std::int32_t getPreviousMaxHitPoints() const { return previousMaxHitPoints_; }
    void setPreviousMaxHitPoints(std::int32_t value) { previousMaxHitPoints_ = value; }
    std::int32_t getPreviousMaxPowerPoints() const { return previousMaxPowerPoints_; }
    void setPreviousMaxPowerPoints(std::int32_t value) { previousMaxPowerPoints_ = value; }
    std::int32_t getNegativeLevelHitPoints() const { return negativeLevelHitPoints_; }
    void setNegativeLevelHitPoints(std::int32_t value) { negativeLevelHitPoints_ = value; }
    int getDexDenialEffectFound() const { return dexDenialEffectFound_; }
    void setDexDenialEffectFound(int value) { dexDenialEffectFound_ = static_cast<std::uint8_t>(value); }
    const std::string& getNegatedDexReason() const { return negatedDexReason_; }
    void setNegatedDexReason(const std::string& value) { negatedDexReason_ = value; }
    int getDexBonusNegated() const { return dexBonusNegated_; }
    void setDexBonusNegated(int value) { dexBonusNegated_ = static_cast<std::uint8_t>(value); }
    int getFallFlag() const { return fallFlag_; }
    void setFallFlag(int value) { fallFlag_ = static_cast<std::uint8_t>(value); }
    const std::string& getOriginalAllegiance() const { return originalAllegiance_; }
    void setOriginalAllegiance(const std::string& value) { originalAllegiance_ = value; }
    int getShownInEditor() const { return shownInEditor_; }
    void setShownInEditor(int value) { shownInEditor_ = static_cast<std::uint8_t>(value); }
    float getCarryingCapacity() const { return carryingCapacity_; }
    void setCarryingCapacity(float value) { carryingCapacity_ = value; }
    float getCarriedWeight() const { return carriedWeight_; }
    void setCarriedWeight(float value) { carriedWeight_ = value; }
    std::int32_t getDeathThreshold() const { return deathThreshold_; }
    void setDeathThreshold(std::int32_t value) { deathThreshold_ = value; }
    std::int32_t getAttackBonusTotal() const { return attackBonusTotal_; }
    void setAttackBonusTotal(std::int32_t value) { attackBonusTotal_ = value; }
    std::int32_t getDamageBonusTotal() const { return damageBonusTotal_; }
    void setDamageBonusTotal(std::int32_t value) { damageBonusTotal_ = value; }
    std::int32_t getArmourClassBonusTotal() const { return armourClassBonusTotal_; }
    void setArmourClassBonusTotal(std::int32_t value) { armourClassBonusTotal_ = value; }
    std::int32_t getConcentrationBonusTotal() const { return concentrationBonusTotal_; }
    void setConcentrationBonusTotal(std::int32_t value) { concentrationBonusTotal_ = value; }
    std::int32_t getTurnUndeadUsesBonus() const { return turnUndeadUsesBonus_; }
    void setTurnUndeadUsesBonus(std::int32_t value) { turnUndeadUsesBonus_ = value; }
    std::int32_t getInitiativeBonusTotal() const { return initiativeBonusTotal_; }
    void setInitiativeBonusTotal(std::int32_t value) { initiativeBonusTotal_ = value; }
    std::uint8_t isCombatant() const { return isCombatant_; }
    void setCombatant(int value) { isCombatant_ = static_cast<std::uint8_t>(value); }
    std::int32_t getCombatantIndex() const { return combatantIndex_; }
    void setCombatantIndex(std::int32_t value) { combatantIndex_ = value; }
    std::int32_t getSpiritAnimalUsesBonus() const { return spiritAnimalUsesBonus_; }
    void setSpiritAnimalUsesBonus(std::int32_t value) { spiritAnimalUsesBonus_ = value; }
    std::vector<cEffectGroup>& effectGroups() { return effectGroups_; }
    const std::vector<cEffectGroup>& effectGroups() const { return effectGroups_; }
    cModifierBlock& modifiers() { return modifiers_; }
    const cModifierBlock& modifiers() const { return modifiers_; }
    cScriptedMove& scriptedMove() { return scriptedMove_; }
    const cScriptedMove& scriptedMove() const { return scriptedMove_; }
    cCreatureToken* getMapToken() const { return mapToken_; }
    void setMapToken(cCreatureToken* value) { mapToken_ = value; }
    cAttackList& attackList() { return attackList_; }
    const cAttackList& attackList() const { return attackList_; }
    cNonCombatState& nonCombatState() { return nonCombatState_; }
    const cNonCombatState& nonCombatState() const { return nonCombatState_; }
    cFloatingText& newFloatingText() { return newFloatingText_; }
    const cFloatingText& newFloatingText() const { return newFloatingText_; }
    std::vector<cFloatingText>& floatingTexts() { return floatingTexts_; }
    const std::vector<cFloatingText>& floatingTexts() const { return floatingTexts_; }
    int getUnconsciousPending() const { return unconsciousPending_; }
    void setUnconsciousPending(int value) { unconsciousPending_ = static_cast<std::uint8_t>(value); }
    int getSquareCheckPending() const { return squareCheckPending_; }
    void setSquareCheckPending(int value) { squareCheckPending_ = static_cast<std::uint8_t>(value); }
    int getDeathThroesDone() const { return deathThroesDone_; }
    void setDeathThroesDone(int value) { deathThroesDone_ = static_cast<std::uint8_t>(value); }
    int getMarkNewEffects() const { return markNewEffects_; }
    void setMarkNewEffects(int value) { markNewEffects_ = static_cast<std::uint8_t>(value); }
    cFlaggedIntPair& forcedMoveTarget() { return forcedMoveTarget_; }
    const cFlaggedIntPair& forcedMoveTarget() const { return forcedMoveTarget_; }
    std::uint8_t isMapObject() const { return isMapObject_; }
    void setMapObject(int value) { isMapObject_ = static_cast<std::uint8_t>(value); }
    int getWoundedScriptPending() const { return woundedScriptPending_; }
    void setWoundedScriptPending(int value) { woundedScriptPending_ = static_cast<std::uint8_t>(value); }
    const std::string& getSavedLeaderTag() const { return savedLeaderTag_; }
    void setSavedLeaderTag(const std::string& value) { savedLeaderTag_ = value; }
    cFlaggedInt& simulatedResult() { return simulatedResult_; }
    const cFlaggedInt& simulatedResult() const { return simulatedResult_; }
    std::int32_t getTargetValue1() const { return targetValue1_; }
    void setTargetValue1(std::int32_t value) { targetValue1_ = value; }
    std::int32_t getTargetValue2() const { return targetValue2_; }
    void setTargetValue2(std::int32_t value) { targetValue2_ = value; }
    float getTargetScore() const { return targetScore_; }
    void setTargetScore(float value) { targetScore_ = value; }
    tools::cConditionalString& targetCondition() { return targetCondition_; }
    const tools::cConditionalString& targetCondition() const { return targetCondition_; }
    const std::string& getSimulatedResultText() const { return simulatedResultText_; }
    void setSimulatedResultText(const std::string& value) { simulatedResultText_ = value; }
    std::int32_t getStepsSinceEnvironmentCheck() const { return stepsSinceEnvironmentCheck_; }
    void setStepsSinceEnvironmentCheck(std::int32_t value) { stepsSinceEnvironmentCheck_ = value; }
    int getEnvironmentCheckDue() const { return environmentCheckDue_; }
    void setEnvironmentCheckDue(int value) { environmentCheckDue_ = static_cast<std::uint8_t>(value); }
    int getTurnFlag2() const { return turnFlag2_; }
    void setTurnFlag2(int value) { turnFlag2_ = static_cast<std::uint8_t>(value); }
    int getSummonDispelled() const { return summonDispelled_; }
    void setSummonDispelled(int value) { summonDispelled_ = static_cast<std::uint8_t>(value); }
    int getDroppedByAttack() const { return droppedByAttack_; }
    void setDroppedByAttack(int value) { droppedByAttack_ = static_cast<std::uint8_t>(value); }
    cMagicEffect& selectedEffect() { return selectedEffect_; }
    const cMagicEffect& selectedEffect() const { return selectedEffect_; }
    std::int32_t getFacing() const { return facing_; }
    void setFacing(std::int32_t value) { facing_ = value; }
    std::int32_t getSavedFacing() const { return savedFacing_; }
    void setSavedFacing(std::int32_t value) { savedFacing_ = value; }
    cFlaggedInt& pushedFromLevel() { return pushedFromLevel_; }
    const cFlaggedInt& pushedFromLevel() const { return pushedFromLevel_; }
    std::int32_t getSpellPenetrationBonusTotal() const { return spellPenetrationBonusTotal_; }
    void setSpellPenetrationBonusTotal(std::int32_t value) { spellPenetrationBonusTotal_ = value; }
    int getPlacementMark() const { return placementMark_; }
    void setPlacementMark(int value) { placementMark_ = static_cast<std::uint8_t>(value); }
    std::int32_t getPlacementIndex() const { return placementIndex_; }
    void setPlacementIndex(std::int32_t value) { placementIndex_ = value; }
    int getLevelUpRollDone() const { return levelUpRollDone_; }
    void setLevelUpRollDone(int value) { levelUpRollDone_ = static_cast<std::uint8_t>(value); }
    std::int32_t getLevelUpHitPointRoll() const { return levelUpHitPointRoll_; }
    void setLevelUpHitPointRoll(std::int32_t value) { levelUpHitPointRoll_ = value; }
    myMain::cMyApp* getApplication() const { return application_; }
    void setApplication(myMain::cMyApp* value) { application_ = value; }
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
    std::int32_t getDamageReceivedForThrow() const { return damageReceivedForThrow_; }
    void setDamageReceivedForThrow(std::int32_t value) { damageReceivedForThrow_ = value; }
    std::int32_t getDamageReceivedForBoulder() const { return damageReceivedForBoulder_; }
    void setDamageReceivedForBoulder(std::int32_t value) { damageReceivedForBoulder_ = value; }

    // ------------------------------------------------------------------ names used by the rules
    int getStateByte() const { return isShown_; }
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
    std::uint8_t isShownInEditor() const { return shownInEditor_; }

    // The 26 modifier lists.
    cModifierBlock& modifierLists() { return modifiers_; }
    const cModifierBlock& modifierLists() const { return modifiers_; }
    cModifierList& armourClassModifiers() { return modifiers_.lists[kModArmourClass]; }
    cModifierList& touchArmourClassModifiers() { return modifiers_.lists[kModTouchArmourClass]; }
    cModifierList& levelModifiers() { return modifiers_.lists[kModLevel]; }
    cModifierList& strengthModifiers() { return modifiers_.lists[kModStrength]; }
    cModifierList& dexterityModifiers() { return modifiers_.lists[kModDexterity]; }
    cModifierList& constitutionModifiers() { return modifiers_.lists[kModConstitution]; }
    cModifierList& intelligenceModifiers() { return modifiers_.lists[kModIntelligence]; }
    cModifierList& wisdomModifiers() { return modifiers_.lists[kModWisdom]; }
    cModifierList& charismaModifiers() { return modifiers_.lists[kModCharisma]; }
    cModifierList& fortitudeModifiers() { return modifiers_.lists[kModFortitude]; }
    cModifierList& reflexModifiers() { return modifiers_.lists[kModReflex]; }
    cModifierList& willpowerModifiers() { return modifiers_.lists[kModWillpower]; }
    cModifierList& maxHitPointsModifiers() { return modifiers_.lists[kModMaxHitPoints]; }
    cModifierList& spareModifiers1() { return modifiers_.lists[kModSpare1]; }
    cModifierList& maxPowerPointsModifiers() { return modifiers_.lists[kModMaxPowerPoints]; }
    cModifierList& spareModifiers2() { return modifiers_.lists[kModSpare2]; }
    cModifierList& speedModifiers() { return modifiers_.lists[kModSpeed]; }
    cModifierList& spareModifiers3() { return modifiers_.lists[kModSpare3]; }
    cModifierList& sizeModifiers() { return modifiers_.lists[kModSize]; }
    cModifierList& baseAttackBonusModifiers() { return modifiers_.lists[kModBaseAttackBonus]; }
    cModifierList& attackRollModifiers() { return modifiers_.lists[kModAttackRoll]; }
    cModifierList& damageRollModifiers() { return modifiers_.lists[kModDamageRoll]; }
    cModifierList& concentrationModifiers() { return modifiers_.lists[kModConcentration]; }
    cModifierList& initiativeModifiers() { return modifiers_.lists[kModInitiative]; }
    cModifierList& spellResistanceModifiers() { return modifiers_.lists[kModSpellResistance]; }
    cModifierList& spellPenetrationModifiers() { return modifiers_.lists[kModSpellPenetration]; }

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
    cGridPoint getGridPosition() const { return {gridX_, gridY_}; }
    cGridPoint getSavedGridPosition() const { return {savedGridX_, savedGridY_}; }
    cGridPoint getPixelPosition() const { return {pixelX_, pixelY_}; }
    void setSavedGridPosition(cGridPoint p) { savedGridX_ = p.x; savedGridY_ = p.y; }
    void setPixelPosition(cGridPoint p) { pixelX_ = p.x; pixelY_ = p.y; }
    // Current footprint x 64 in both directions.
    cGridPoint pixelSize() const { return {squareSize_.current * 64, squareSize_.current * 64}; }
    int centrePixelX() const { return pixelX_ + (squareSize_.current * 64 - 1) / 2; }
    int centrePixelY() const { return pixelY_ + (squareSize_.current * 64 - 1) / 2; }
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
    void rebuildFeatIndex();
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
    // By name, through the flag tables; nothing without an application pointer.
    void setConditionFlagByName(const std::string& name, int value);
    // All flags to 0, then 1 for every "Condition" effect (with an application pointer).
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
    // Whether squares under the footprint have a square kind (all of them with allSquares).
    bool standsInHazard(int squareKind, bool allSquares) const;
    // Whether a square under the footprint is special terrain (kind not 0-3 and not 21);
    // strict: and none is ordinary.
    bool standsOnSpecialTerrain(bool strict) const;
    // Whether what the creature can activate now holds an entry shown under
    // that name that still has a use (an entry without uses per day always
    // has). The application is not used.
    bool hasUsableActivable(myMain::cMyApp* app, const cActivableList& activables, const std::string& name) const;
    // The same, for an entry of a carried weapon's power held in "Right hand".
    bool hasUsableActivableFlagged(myMain::cMyApp* app, const cActivableList& activables,
                                   const std::string& name) const;

    // ------------------------------------------------------------------ spells known
    // Appends the spell name unless the creature's own spell list holds it.
    void addSpell(const std::string& spell);
    // Adds every bard spell of the list its class level allows (level 2 from
    // class level 2, level 3 from 8, level 4 from 15).
    void learnBardSpells(const cSpellList& spells);
    // Whether the creature has the feat "[Class] Domain Power " + domain.
    bool hasDomainPower(const std::string& domain);
    // A druid's element ("Fire", "Earth", "Air", "Water", "Cosmos") from its
    // elemental-sphere feat; empty for others.
    std::string elementalSphere();

    // ------------------------------------------------------------------ effects, feats, recompute
    // Appends an effect; with a "Condition" type its flag is set by name. The
    // effect gets the new-effect mark while markNewEffects is set, unless
    // allowMark is false. Returns its position.
    int addEffect(const cMagicEffect& effect, bool allowMark = true);
    int addEffect(const std::string& type, const std::string& name, int amount, const std::string& bonusType,
                  int durationType, int initialRounds, int remainingRounds, const std::string& origin,
                  const std::string& originator, const std::string& originSpell, int originSpellDC,
                  int originalSave, int level, const std::string& icon, int helpTopic, int originatorInitiative,
                  bool allowMark = true);
    // 1 when the feat list holds the name (see creature_feats.cpp for the forms).
    int hasFeat(const std::string& name, bool wildcard = false, bool ignorePrefix = false,
                std::string* fullName = nullptr);
    // 1 when the feat was added (0 when already held), with its immediate side effects.
    int addFeat(const std::string& name, bool withSideEffects);
    // 1 when the feat was held and is removed, undoing its side effects when asked.
    int removeFeat(const std::string& name, bool undoSideEffects);
    // Recomputes the derived values from the base values and stores the application.
    void recompute(myMain::cMyApp* app, bool flag1 = false, bool flag2 = false, bool flag3 = false,
                   bool flag4 = false, bool automaticCasting = true, bool last = true);

private:
    friend void creatureSetConditionFlagAt(cCreature& creature, int position, int value);

    void repointOwnEffects(const cCreature& source);

    std::uint8_t isShown_ = 0;  // shown on its map; written through setStateByte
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
    std::int32_t gridX_ = 0;
    std::int32_t gridY_ = 0;
    std::string mapName_;
    std::int32_t savedGridX_ = 0;  // square the token is heading for
    std::int32_t savedGridY_ = 0;
    std::int32_t pixelX_ = 0;
    std::int32_t pixelY_ = 0;
    cBytePair squareSize_;  // footprint side in squares
    std::vector<cSpellSlotPair> spellSlots_;
    std::vector<std::string> spells_;
    cIntPair powerPoints_;  // base and maximum
    std::int32_t currentPowerPoints_ = 0;
    std::int8_t baseCasterLevel_ = 0;
    std::string castingRange_;  // read through getRangePreference
    cEnergyResistances energyResistances_;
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
    cCreatureList* ownerList_ = nullptr;
    std::int32_t listIndex_ = 0;
    cBytePair classLevel_;
    std::int32_t previousSpeed_ = 0;
    std::int32_t previousMaxHitPoints_ = 0;
    std::int32_t previousMaxPowerPoints_ = 0;
    std::int32_t negativeLevelHitPoints_ = 0;
    std::uint8_t dexDenialEffectFound_ = 0;  // an effect that denies the Dexterity bonus applies
    std::string negatedDexReason_;
    std::uint8_t dexBonusNegated_ = 0;
    std::uint8_t fallFlag_ = 0;
    std::string originalAllegiance_;
    std::uint8_t shownInEditor_ = 0;
    float carryingCapacity_ = 0.0f;
    float carriedWeight_ = 0.0f;
    std::int32_t deathThreshold_ = 0;
    std::int32_t attackBonusTotal_ = 0;
    std::int32_t damageBonusTotal_ = 0;
    std::int32_t armourClassBonusTotal_ = 0;
    std::int32_t concentrationBonusTotal_ = 0;
    std::int32_t turnUndeadUsesBonus_ = 0;
    std::int32_t initiativeBonusTotal_ = 0;
    std::uint8_t isCombatant_ = 0;
    std::int32_t combatantIndex_ = 0;
    std::int32_t spiritAnimalUsesBonus_ = 0;
    std::vector<cEffectGroup> effectGroups_;
    cModifierBlock modifiers_;
    cScriptedMove scriptedMove_;  // file context of a read or write, and the scripted-move mark
    cCreatureToken* mapToken_ = nullptr;
    cAttackList attackList_;
    cNonCombatState nonCombatState_;
    cFloatingText newFloatingText_;
    std::vector<cFloatingText> floatingTexts_;
    std::uint8_t unconsciousPending_ = 0;
    std::uint8_t squareCheckPending_ = 0;  // moved without walking: its square's events are still to be checked
    std::uint8_t deathThroesDone_ = 0;
    std::uint8_t markNewEffects_ = 0;  // set by setStartOfTurnDone
    cFlaggedIntPair forcedMoveTarget_;  // pixel position where a pending forced move ends
    std::uint8_t isMapObject_ = 0;
    std::uint8_t woundedScriptPending_ = 0;
    std::string savedLeaderTag_;
    cFlaggedInt simulatedResult_;
    std::int32_t targetValue1_ = 0;
    std::int32_t targetValue2_ = 0;
    float targetScore_ = 0.0f;
    tools::cConditionalString targetCondition_;
    std::string simulatedResultText_;
    std::int32_t stepsSinceEnvironmentCheck_ = 0;
    std::uint8_t environmentCheckDue_ = 0;
    std::uint8_t turnFlag2_ = 0;  // forced-move marker of the bull rush, pull and slide manoeuvres
    std::uint8_t summonDispelled_ = 0;
    std::uint8_t droppedByAttack_ = 0;
    cMagicEffect selectedEffect_;
    std::int32_t facing_ = 0;
    std::int32_t savedFacing_ = 0;
    cFlaggedInt pushedFromLevel_;
    std::int32_t spellPenetrationBonusTotal_ = 0;
    std::uint8_t placementMark_ = 0;
    std::int32_t placementIndex_ = 0;
    std::uint8_t levelUpRollDone_ = 0;
    std::int32_t levelUpHitPointRoll_ = 0;
    myMain::cMyApp* application_ = nullptr;
    cNameIndex featIndex_;
    cNameIndex featIndexShort_;
    cNameIndex spellIndex_;
    cNameIndex spellIndexShort_;
    cNameIndex spellIndexLower_;
    cNameIndex spellIndexLowerShort_;
    std::array<std::uint8_t, kConditionFlagCount> conditionFlags_{};
    std::int32_t damageReceivedForThrow_ = 0;
    std::int32_t damageReceivedForBoulder_ = 0;
};

// Shows or hides a monster group: the leader's show flag is flipped, and every
// creature that names the leader as its leader (the leader too) gets the new
// flag. Nothing without a leader or with an empty leader tag. newValue, when
// given, receives the new flag.
void toggleGroupShown(cCreatureList& list, const std::string& groupName, std::uint8_t* newValue);

// Writes one condition flag by position (for the flag tables and their users).
void creatureSetConditionFlagAt(cCreature& creature, int position, int value);

// Challenge rating of count creatures of rating cr fought together.
float encounterChallengeRating(float cr, float count);
// True for "" and "None".
bool isNoneOrEmpty(const std::string& text);
