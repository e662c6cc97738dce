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

    derived_.previousSpeed = speed_.current;
    derived_.previousMaxHitPoints = maxHitPoints_.current;
    derived_.previousMaxPowerPoints = powerPoints_.current;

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

    derived_.carryingCapacity = static_cast<float>(strength_.current) * 11.0f;
    derived_.carriedWeight = 0.0f;
    derived_.attackBonusTotal = 0;
    derived_.damageBonusTotal = 0;
    derived_.armourClassBonusTotal = 0;
    derived_.concentrationBonusTotal = 0;
    derived_.turnUndeadUsesBonus = 0;
    derived_.initiativeBonusTotal = 0;
    derived_.spellPenetrationBonusTotal = 0;
    derived_.spiritAnimalUsesBonus = 0;
    derived_.negativeLevelHitPoints = 0;
    derived_.deathThreshold = -10;
    derived_.negatedDexReason.clear();
    derived_.dexBonusNegated = 0;
    if (play_.isCombatant == 0) attacksOfOpportunityLeft_ = attacksOfOpportunity_;
}
