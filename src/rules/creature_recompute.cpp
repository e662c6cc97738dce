// The recompute of a creature's derived values: every current half starts
// again from its base, the effects the rules derive are removed and added
// again from the creature's present state, and the late steps turn the effects
// into the numbers the rest of the game reads.
#include "rules/creature.h"
#include "rules/game_services.h"

int cCreature::recompute(cGameServices* game, bool fromBase, bool unseenAttacker, bool feinted, bool secondPass,
                         bool automaticCasting, bool carryOver)
{
    application_ = game;
    resetToBase(fromBase, secondPass);
    // The other steps reach the rules data, the module and the battle through
    // the game; a creature read or edited without one keeps its reset values.
    if (!game) return 1;
    computeClassLevels(game->getRulesData());
    clearStaleConditions(game);
    setDefaultAIActionPercentages();
    checkGrappleLink(game);
    clearRecomputedEffects();
    applyEquipmentEffects(game);
    if (cWeaponTable* weapons = game->getCurrentModuleTables().weapons) {
        applyArmourRules(*weapons);
        computeHeldItemEffects(*weapons);
        applyRangedProficiency(*weapons);
    }
    applySurroundings(game);
    applyPassivePowers(game);
    applyConditionsAndAutoCasting(game, unseenAttacker, feinted, automaticCasting);
    buildBonusGroups(game, false, std::string(), false);
    // May run the whole recompute once more as its second pass; the steps
    // below then run inside that pass and again here.
    finishDerivedStatistics(game, secondPass, carryOver, automaticCasting);
    applyRhinocerosDamageReduction();
    // The character sheet's two lists: no attacker, no cover, no recompute of their own.
    computeArmourClass(game, nullptr, false, false, false, false, false, std::string(), false, false, false);
    computeArmourClass(game, nullptr, true, false, false, false, false, std::string(), false, false, true);
    computeSpellcasting(false, game);
    for (cSpellSlotPair& slot : spellSlots_)
        if (slot.remaining > slot.perDay) slot.remaining = slot.perDay;
    return 1;
}

void cCreature::resetToBase(bool fromBase, bool secondPass)
{
    derived_.effectGroups.clear();
    if (speed_.current == 0) speed_.current = speed_.base;
    if (!secondPass) {
        derived_.previousSpeed = speed_.current;
        derived_.previousMaxHitPoints = fromBase ? maxHitPoints_.base : maxHitPoints_.current;
        derived_.previousMaxPowerPoints = fromBase ? powerPoints_.base : powerPoints_.current;
    }
    derived_.negativeLevelHitPoints = 0;
    maxHitPoints_.intPairResetSecond();

    tokenPicture_.stringPairResetSecond();
    spritePicture_.stringPairResetSecond();
    spriteHeight_.stringPairResetSecond();
    spriteHair_.stringPairResetSecond();
    spriteBody_.stringPairResetSecond();
    usesComposedToken_.boolPairResetSecond();
    usesComposedSprite_.boolPairResetSecond();
    spriteArmour_.stringPairResetSecond();
    showsWings_.boolPairResetSecond();
    darkArmour_.boolPairResetSecond();
    wingsPart_.stringPairResetSecond();
    hitDice_.floatPairResetSecond();
    speed_.intPairResetSecond();
    for (cBytePair* pair : {&baseAttackBonus_, &sizeCategory_, &fortitude_, &reflex_, &willpower_, &strength_,
                            &dexterity_, &constitution_, &intelligence_, &wisdom_, &charisma_})
        pair->bytePairResetSecond();

    if (isBalefulPolymorphed()) {
        // The polymorphed form's own scores and speed, before any later step adds to them.
        const std::pair<cBytePair*, int> form[] = {{&strength_, 4},     {&dexterity_, 14}, {&constitution_, 10},
                                                   {&intelligence_, 6}, {&wisdom_, 14},    {&charisma_, 4}};
        for (const auto& score : form) score.first->current = static_cast<std::int8_t>(score.second);
        speed_.current = 10;
    }
    if (!secondPass) vision_.stringPairResetSecond();

    squareSize_.bytePairResetSecond();
    powerPoints_.intPairResetSecond();
    for (cBytePair& resistance : energyResistances_.resistances) resistance.bytePairResetSecond();
    for (cBytePair* pair : {&spellResistance_, &deflectionBonus_, &dodgeBonus_, &naturalArmour_,
                            &naturalArmourEnhancement_, &naturalWeaponEnhancement_})
        pair->bytePairResetSecond();

    if (isUndeadOrConstruct()) immunities_.slots[kImmEffectsTargetingLivingCreatures].base = 1;
    if (!secondPass) immunities_.resetCurrent();

    derived_.carryingCapacity = 0.0f;
    derived_.carriedWeight = 0.0f;
    derived_.deathThreshold = -10;
    derived_.spellPenetrationBonusTotal = 0;
    derived_.spiritAnimalUsesBonus = 0;
    derived_.attackBonusTotal = 0;
    derived_.damageBonusTotal = 0;
    derived_.armourClassBonusTotal = 0;
    derived_.concentrationBonusTotal = 0;
    derived_.turnUndeadUsesBonus = 0;
    derived_.initiativeBonusTotal = 0;

    // "Condition" effects left without a name go.
    updateConditions(std::string(), false, false, nullptr, false, false, 0);
}
