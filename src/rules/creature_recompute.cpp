// The recompute of a creature's derived values. This is its first step: every
// current half starts again from its base, the running totals are cleared and
// the values the later steps compare against are remembered.
#include "rules/creature.h"

void cCreature::recompute(cGameServices* game, bool flag1, bool flag2, bool flag3, bool flag4, bool automaticCasting,
                          bool last)
{
    (void)flag1;
    (void)flag2;
    (void)flag3;
    (void)flag4;
    (void)automaticCasting;
    (void)last;
    application_ = game;

    previousSpeed_ = speed_.current;
    previousMaxHitPoints_ = maxHitPoints_.current;
    previousMaxPowerPoints_ = powerPoints_.current;

    tokenPicture_.stringPairResetSecond();
    spritePicture_.stringPairResetSecond();
    maxHitPoints_.intPairResetSecond();
    hitDice_.floatPairResetSecond();
    speed_.intPairResetSecond();
    baseAttackBonus_.bytePairResetSecond();
    sizeCategory_.bytePairResetSecond();
    fortitude_.bytePairResetSecond();
    reflex_.bytePairResetSecond();
    willpower_.bytePairResetSecond();
    strength_.bytePairResetSecond();
    dexterity_.bytePairResetSecond();
    constitution_.bytePairResetSecond();
    intelligence_.bytePairResetSecond();
    wisdom_.bytePairResetSecond();
    charisma_.bytePairResetSecond();
    vision_.stringPairResetSecond();
    squareSize_.bytePairResetSecond();
    powerPoints_.intPairResetSecond();
    spellResistance_.bytePairResetSecond();
    deflectionBonus_.bytePairResetSecond();
    dodgeBonus_.bytePairResetSecond();
    naturalArmour_.bytePairResetSecond();
    naturalArmourEnhancement_.bytePairResetSecond();
    naturalWeaponEnhancement_.bytePairResetSecond();
    spriteHeight_.stringPairResetSecond();
    spriteHair_.stringPairResetSecond();
    spriteBody_.stringPairResetSecond();
    usesComposedToken_.boolPairResetSecond();
    usesComposedSprite_.boolPairResetSecond();
    spriteArmour_.stringPairResetSecond();
    showsWings_.boolPairResetSecond();
    darkArmour_.boolPairResetSecond();
    wingsPart_.stringPairResetSecond();
    classLevel_.bytePairResetSecond();
    for (cBytePair& resistance : energyResistances_.resistances) resistance.bytePairResetSecond();
    immunities_.resetCurrent();

    carryingCapacity_ = static_cast<float>(strength_.current) * 11.0f;
    carriedWeight_ = 0.0f;
    attackBonusTotal_ = 0;
    damageBonusTotal_ = 0;
    armourClassBonusTotal_ = 0;
    concentrationBonusTotal_ = 0;
    turnUndeadUsesBonus_ = 0;
    initiativeBonusTotal_ = 0;
    spellPenetrationBonusTotal_ = 0;
    spiritAnimalUsesBonus_ = 0;
    negativeLevelHitPoints_ = 0;
    deathThreshold_ = -10;
    negatedDexReason_.clear();
    dexBonusNegated_ = 0;
    if (isCombatant_ == 0) attacksOfOpportunityLeft_ = attacksOfOpportunity_;
}
