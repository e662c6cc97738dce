// Construction, copying and destruction of the creature record.
//
// A copy takes every member from its source, then puts right what points into
// the creature itself: the special-ability list's owner, the effect pointers of
// the stacking groups and the energy-resistance sources. Pointers to outside
// objects (map token, owner list, application, file context, attack-list
// creatures) are shared until the creature list re-links them.
#include "rules/creature.h"

#include <algorithm>
#include <iterator>

cCreature::cCreature()
{
    resetScalars();
}

cCreature::cCreature(const cCreature& other)
{
    *this = other;
}

cCreature::~cCreature() = default;

void cCreature::resetScalars()
{
    isShown_ = 0;
    hitPoints_ = 0;
    baseHitDice_ = 0.0f;
    challengeRating_ = 0.0f;
    experience_ = 0;
    storedFlag_ = 0;
    sightRange_ = 0;
    gridX_ = 0;
    gridY_ = 0;
    savedGridX_ = 0;
    savedGridY_ = 0;
    pixelX_ = 0;
    pixelY_ = 0;
    currentPowerPoints_ = 0;
    baseCasterLevel_ = 0;
    damageReduction_ = 0;
    attacksOfOpportunity_ = 0;
    attacksOfOpportunityLeft_ = 0;
    moveAsGroup_ = 0;
    aiValue_ = 0;
    aiByte_ = 0;
    levelAdjustment_ = 0;
    coinTreasure_ = 0;
    valuableTreasure_ = 0;
    itemTreasure_ = 0;
    ownerList_ = nullptr;
    listIndex_ = 0;
    previousSpeed_ = 0;
    previousMaxHitPoints_ = 0;
    previousMaxPowerPoints_ = 0;
    negativeLevelHitPoints_ = 0;
    dexDenialEffectFound_ = 0;
    dexBonusNegated_ = 0;
    fallFlag_ = 0;
    shownInEditor_ = 0;
    carryingCapacity_ = 0.0f;
    carriedWeight_ = 0.0f;
    deathThreshold_ = 0;
    attackBonusTotal_ = 0;
    damageBonusTotal_ = 0;
    armourClassBonusTotal_ = 0;
    concentrationBonusTotal_ = 0;
    turnUndeadUsesBonus_ = 0;
    initiativeBonusTotal_ = 0;
    isCombatant_ = 0;
    combatantIndex_ = 0;
    spiritAnimalUsesBonus_ = 0;
    mapToken_ = nullptr;
    unconsciousPending_ = 0;
    squareCheckPending_ = 0;
    deathThroesDone_ = 0;
    markNewEffects_ = 0;
    isMapObject_ = 0;
    woundedScriptPending_ = 0;
    targetValue1_ = 0;
    targetValue2_ = 0;
    targetScore_ = 0.0f;
    stepsSinceEnvironmentCheck_ = 0;
    environmentCheckDue_ = 0;
    turnFlag2_ = 0;
    summonDispelled_ = 0;
    droppedByAttack_ = 0;
    facing_ = 0;
    savedFacing_ = 0;
    spellPenetrationBonusTotal_ = 0;
    placementMark_ = 0;
    placementIndex_ = 0;
    levelUpRollDone_ = 0;
    levelUpHitPointRoll_ = 0;
    application_ = nullptr;
    damageReceivedForThrow_ = 0;
    damageReceivedForBoulder_ = 0;
    shownInEditor_ = 1;
    simulatedResultText_.clear();
    targetCondition_.clear();
    std::fill(std::begin(conditionFlags_), std::end(conditionFlags_), std::uint8_t{0});
    specialAbilities_.owner = this;
}

cCreature& cCreature::operator=(const cCreature& other)
{
    if (&other == this) return *this;
    isShown_ = other.isShown_;
    name_ = other.name_;
    tag_ = other.tag_;
    description_ = other.description_;
    race_ = other.race_;
    tokenPicture_ = other.tokenPicture_;
    spritePicture_ = other.spritePicture_;
    creatureType_ = other.creatureType_;
    subtypes_ = other.subtypes_;
    gender_ = other.gender_;
    className_ = other.className_;
    maxHitPoints_ = other.maxHitPoints_;
    hitPoints_ = other.hitPoints_;
    hitDice_ = other.hitDice_;
    baseHitDice_ = other.baseHitDice_;
    speed_ = other.speed_;
    baseAttackBonus_ = other.baseAttackBonus_;
    sizeCategory_ = other.sizeCategory_;
    fortitude_ = other.fortitude_;
    reflex_ = other.reflex_;
    willpower_ = other.willpower_;
    strength_ = other.strength_;
    dexterity_ = other.dexterity_;
    constitution_ = other.constitution_;
    intelligence_ = other.intelligence_;
    wisdom_ = other.wisdom_;
    charisma_ = other.charisma_;
    challengeRating_ = other.challengeRating_;
    alignment_ = other.alignment_;
    experience_ = other.experience_;
    storedFlag_ = other.storedFlag_;
    sightRange_ = other.sightRange_;
    vision_ = other.vision_;
    gridX_ = other.gridX_;
    gridY_ = other.gridY_;
    mapName_ = other.mapName_;
    savedGridX_ = other.savedGridX_;
    savedGridY_ = other.savedGridY_;
    pixelX_ = other.pixelX_;
    pixelY_ = other.pixelY_;
    squareSize_ = other.squareSize_;
    spellSlots_ = other.spellSlots_;
    spells_ = other.spells_;
    powerPoints_ = other.powerPoints_;
    currentPowerPoints_ = other.currentPowerPoints_;
    baseCasterLevel_ = other.baseCasterLevel_;
    castingRange_ = other.castingRange_;
    energyResistances_ = other.energyResistances_;
    damageReduction_ = other.damageReduction_;
    damageReductionBypass_ = other.damageReductionBypass_;
    spellResistance_ = other.spellResistance_;
    deflectionBonus_ = other.deflectionBonus_;
    dodgeBonus_ = other.dodgeBonus_;
    naturalArmour_ = other.naturalArmour_;
    naturalArmourEnhancement_ = other.naturalArmourEnhancement_;
    immunities_ = other.immunities_;
    naturalWeaponEnhancement_ = other.naturalWeaponEnhancement_;
    naturalAttacks_ = other.naturalAttacks_;
    equipment_ = other.equipment_;
    effects_ = other.effects_;
    feats_ = other.feats_;
    scripts_ = other.scripts_;
    specialAbilities_ = other.specialAbilities_;
    attacksOfOpportunity_ = other.attacksOfOpportunity_;
    attacksOfOpportunityLeft_ = other.attacksOfOpportunityLeft_;
    properties_ = other.properties_;
    groupName_ = other.groupName_;
    leaderTag_ = other.leaderTag_;
    offsetToLeader_ = other.offsetToLeader_;
    moveAsGroup_ = other.moveAsGroup_;
    allegiance_ = other.allegiance_;
    idleBehaviour_ = other.idleBehaviour_;
    aiValue_ = other.aiValue_;
    aiByte_ = other.aiByte_;
    levelAdjustment_ = other.levelAdjustment_;
    coinTreasure_ = other.coinTreasure_;
    valuableTreasure_ = other.valuableTreasure_;
    itemTreasure_ = other.itemTreasure_;
    spriteHeight_ = other.spriteHeight_;
    spriteHair_ = other.spriteHair_;
    spriteBody_ = other.spriteBody_;
    usesComposedToken_ = other.usesComposedToken_;
    usesComposedSprite_ = other.usesComposedSprite_;
    spriteArmour_ = other.spriteArmour_;
    showsWings_ = other.showsWings_;
    darkArmour_ = other.darkArmour_;
    wingsPart_ = other.wingsPart_;
    ownerList_ = other.ownerList_;
    listIndex_ = other.listIndex_;
    classLevel_ = other.classLevel_;
    previousSpeed_ = other.previousSpeed_;
    previousMaxHitPoints_ = other.previousMaxHitPoints_;
    previousMaxPowerPoints_ = other.previousMaxPowerPoints_;
    negativeLevelHitPoints_ = other.negativeLevelHitPoints_;
    dexDenialEffectFound_ = other.dexDenialEffectFound_;
    negatedDexReason_ = other.negatedDexReason_;
    dexBonusNegated_ = other.dexBonusNegated_;
    fallFlag_ = other.fallFlag_;
    originalAllegiance_ = other.originalAllegiance_;
    shownInEditor_ = other.shownInEditor_;
    carryingCapacity_ = other.carryingCapacity_;
    carriedWeight_ = other.carriedWeight_;
    deathThreshold_ = other.deathThreshold_;
    attackBonusTotal_ = other.attackBonusTotal_;
    damageBonusTotal_ = other.damageBonusTotal_;
    armourClassBonusTotal_ = other.armourClassBonusTotal_;
    concentrationBonusTotal_ = other.concentrationBonusTotal_;
    turnUndeadUsesBonus_ = other.turnUndeadUsesBonus_;
    initiativeBonusTotal_ = other.initiativeBonusTotal_;
    isCombatant_ = other.isCombatant_;
    combatantIndex_ = other.combatantIndex_;
    spiritAnimalUsesBonus_ = other.spiritAnimalUsesBonus_;
    effectGroups_ = other.effectGroups_;
    modifiers_ = other.modifiers_;
    scriptedMove_ = other.scriptedMove_;
    mapToken_ = other.mapToken_;
    attackList_ = other.attackList_;
    nonCombatState_ = other.nonCombatState_;
    newFloatingText_ = other.newFloatingText_;
    floatingTexts_ = other.floatingTexts_;
    unconsciousPending_ = other.unconsciousPending_;
    squareCheckPending_ = other.squareCheckPending_;
    deathThroesDone_ = other.deathThroesDone_;
    markNewEffects_ = other.markNewEffects_;
    forcedMoveTarget_ = other.forcedMoveTarget_;
    isMapObject_ = other.isMapObject_;
    woundedScriptPending_ = other.woundedScriptPending_;
    savedLeaderTag_ = other.savedLeaderTag_;
    simulatedResult_ = other.simulatedResult_;
    targetValue1_ = other.targetValue1_;
    targetValue2_ = other.targetValue2_;
    targetScore_ = other.targetScore_;
    targetCondition_ = other.targetCondition_;
    simulatedResultText_ = other.simulatedResultText_;
    stepsSinceEnvironmentCheck_ = other.stepsSinceEnvironmentCheck_;
    environmentCheckDue_ = other.environmentCheckDue_;
    turnFlag2_ = other.turnFlag2_;
    summonDispelled_ = other.summonDispelled_;
    droppedByAttack_ = other.droppedByAttack_;
    selectedEffect_ = other.selectedEffect_;
    facing_ = other.facing_;
    savedFacing_ = other.savedFacing_;
    pushedFromLevel_ = other.pushedFromLevel_;
    spellPenetrationBonusTotal_ = other.spellPenetrationBonusTotal_;
    placementMark_ = other.placementMark_;
    placementIndex_ = other.placementIndex_;
    levelUpRollDone_ = other.levelUpRollDone_;
    levelUpHitPointRoll_ = other.levelUpHitPointRoll_;
    application_ = other.application_;
    featIndex_ = other.featIndex_;
    featIndexShort_ = other.featIndexShort_;
    spellIndex_ = other.spellIndex_;
    spellIndexShort_ = other.spellIndexShort_;
    spellIndexLower_ = other.spellIndexLower_;
    spellIndexLowerShort_ = other.spellIndexLowerShort_;
    std::copy(std::begin(other.conditionFlags_), std::end(other.conditionFlags_), std::begin(conditionFlags_));
    damageReceivedForThrow_ = other.damageReceivedForThrow_;
    damageReceivedForBoulder_ = other.damageReceivedForBoulder_;

    specialAbilities_.owner = this;
    repointOwnEffects(other);
    return *this;
}

namespace {

// Position of an effect of the source's vector, or -1 when the pointer leads elsewhere.
int positionIn(const std::vector<cMagicEffect>& effects, const cMagicEffect* effect)
{
    if (effect == nullptr) return -1;
    for (std::size_t i = 0; i < effects.size(); ++i)
        if (&effects[i] == effect) return static_cast<int>(i);
    return -1;
}

cMagicEffect* effectAtPosition(std::vector<cMagicEffect>& effects, std::int32_t position)
{
    if (position < 0 || static_cast<std::size_t>(position) >= effects.size()) return nullptr;
    return &effects[static_cast<std::size_t>(position)];
}

} // namespace

void cCreature::repointOwnEffects(const cCreature& source)
{
    // Energy-resistance sources first by position: a pointer into the source's
    // effects becomes the same position here, anything else is dropped.
    for (int e = 0; e < kEnergyCount; ++e)
    {
        const int position = positionIn(source.effects_, source.energyResistances_.sources[e]);
        energyResistances_.sources[e] = effectAtPosition(effects_, position);
    }

    for (cEffectGroup& group : effectGroups_)
    {
        for (std::size_t i = 0; i < group.effects.size(); ++i)
        {
            const std::int32_t position = i < group.positions.size() ? group.positions[i] : -1;
            group.effects[i] = effectAtPosition(effects_, position);
        }
        group.mainEffect = nullptr;
        if (group.mainSlot >= 0 && static_cast<std::size_t>(group.mainSlot) < group.positions.size())
            group.mainEffect = effectAtPosition(effects_, group.positions[static_cast<std::size_t>(group.mainSlot)]);
        if (group.mainEffect != nullptr && group.mainEffect->type == "Energy Damage Reduction")
        {
            const int energy = cEnergyResistances::energyIndexByName(group.mainEffect->name);
            if (energy >= 0 && group.mainEffect->name != "Shock") energyResistances_.sources[energy] = group.mainEffect;
        }
    }
}
