// Composite questions the combat, spell, AI and trading code asks a creature:
// out of the fight, coup-de-grace target, blind for attacks, feinted, afflicted
// by what a healing or restoration spell removes, and what treatment it needs.
#include "base/text_helpers.h"
#include "rules/creature.h"

#include <initializer_list>

bool cCreature::isNonFighting(bool ignoreConfusion) const
{
    if (hasAnyConditionFlag({kCondAway, kCondBerserk, kCondCommand, kCondCowering, kCondDancing, kCondDazed,
                             kCondDead, kCondDecerebrated, kCondDying, kCondEncased, kCondFascinated, kCondForcecage,
                             kCondHalted, kCondHeld, kCondHideousLaughter, kCondInactive, kCondMazed, kCondNauseated,
                             kCondParalysed, kCondPetrified, kCondProne, kCondGrappling, kCondPinned, kCondDisarmed,
                             kCondPsychicDisarm, kCondQuicksand, kCondSleeping, kCondStunned, kCondSurprised,
                             kCondSwallowedWhole, kCondUnconscious, kCondObject}))
        return true;
    if (textIsOneOf(allegiance_, {"Allied and does not fight but may take damage",
                                  "Neutral and does not fight but may take damage", "Allied and does not fight",
                                  "Neutral and does not fight"}))
        return true;
    return !ignoreConfusion && isConfused() != 0;
}

bool cCreature::isCoupDeGraceTarget() const
{
    if (!isHelpless()) return false;
    return immunities_.slots[kImmCriticalHits].current != kImmunityImmune;
}

bool cCreature::isBlindedForAttacks() const
{
    if (isTrueStrike() != 0) return false;
    return vision_.current == "Blinded" || vision_.current == "Darkness";
}

bool cCreature::isLiving() const
{
    return creatureType_ != "Undead" && creatureType_ != "Construct";
}

bool cCreature::isFeintedBy(const std::string& tag) const
{
    if (tag.empty() || effects_.empty()) return false;
    if (isFeint() == 0 && isImprovedFeint() == 0) return false;
    for (const cMagicEffect& effect : effects_)
        if ((effect.name == "Feint" || effect.name == "Improved Feint") && effect.originator == tag) return true;
    return false;
}

bool cCreature::hasAbilityReductionEffect() const
{
    for (const cMagicEffect& effect : effects_)
        if (effect.type == "Ability Reduction" && effect.origin != "Condition") return true;
    return false;
}

bool cCreature::hasPermanentAbilityReduction() const
{
    for (const cMagicEffect& effect : effects_)
        if (effect.type == "Ability Reduction" && effect.origin != "Condition" &&
            effect.durationType == kDurationPermanent)
            return true;
    return false;
}

bool cCreature::hasTemporaryAbilityReduction() const
{
    for (const cMagicEffect& effect : effects_)
        if (effect.type == "Ability Reduction" && effect.origin != "Condition" &&
            effect.durationType != kDurationPermanent)
            return true;
    return false;
}

bool cCreature::hasHealableAffliction() const
{
    for (const cMagicEffect& effect : effects_)
    {
        if (effect.type == "Ability Reduction" && effect.durationType != kDurationItem &&
            effect.durationType != kDurationCondition && effect.durationType != kDurationPermanent &&
            effect.bonusType != "Size")
            return true;
        if (effect.type == "Condition" &&
            textIsOneOf(effect.name, {"Acid Burns", "Agony", "Berserk", "Bleeding", "Blinded", "Burning", "Confusion",
                                      "Dazed", "Dazzled", "Decerebrated", "Disruption", "Dying", "Exhausted",
                                      "Fatigued", "Feebleminded", "Flaming Oil", "Impaired", "Limping", "Nauseated",
                                      "Sickened", "Stunned", "Sundered", "Unconscious"}))
            return true;
    }
    return false;
}

bool cCreature::hasFreedomCondition() const
{
    for (const cMagicEffect& effect : effects_)
        if (effect.type == "Condition" &&
            textIsOneOf(effect.name, {"Forcecage", "Swallowed Whole", "Grappling", "Pinned", "Petrified", "Dominated",
                                      "Controlled", "Mazed", "Stuck", "Paralysed", "Held", "Halted", "Dancing", "Dazed",
                                      "Hideous Laughter", "Sleeping", "Fascinated", "Command", "Cowering",
                                      "Decerebrated", "Encased", "Quicksand", "Slowed", "Stunned"}))
            return true;
    return false;
}

cMagicEffect* cCreature::findMagicEffect(const std::string& name1, const std::string& name2,
                                         const std::string& name3, const std::string& name4,
                                         const std::string& name5, const std::string& name6,
                                         const std::string& name7, const std::string& name8,
                                         const std::string& name9, const std::string& name10,
                                         const std::string& name11)
{
    const cFlaggedInt at = findEffect(name1, name2, name3, name4, name5, name6, name7, name8, name9, name10, name11);
    return at.isSet() ? &effects_[static_cast<std::size_t>(at.value)] : nullptr;
}

std::string cCreature::treatmentNeeded() const
{
    if (hasAnyConditionFlag({kCondDead, kCondPetrified, kCondMazed, kCondDecerebrated})) return "Resurrection";
    if (hasAbilityReductionEffect() ||
        hasAnyConditionFlag({kCondFatigued, kCondExhausted, kCondBlinded, kCondConfusion, kCondSickened,
                             kCondFeebleminded, kCondMute, kCondCursed, kCondNauseated, kCondBalefulPolymorph,
                             kCondBane, kCondCommand, kCondContainment, kCondCowering, kCondCrushingDespair,
                             kCondCursedDirge, kCondDancing, kCondDisruptedArmour, kCondControlled, kCondDominated,
                             kCondEncased, kCondEnfeeblement, kCondFaerieFire, kCondFascinated, kCondForcecage,
                             kCondFrailty, kCondFreezeArmour, kCondGlitterdust, kCondHalted, kCondHeatArmour,
                             kCondHeld, kCondHideousLaughter, kCondSleeping, kCondSlowed, kCondStuck,
                             kCondSuppressedSword, kCondAcidBurns, kCondAgony, kCondBerserk, kCondBleeding,
                             kCondBurning, kCondDazed, kCondDazzled, kCondDisruption, kCondDying, kCondFlamingOil,
                             kCondImpaired, kCondLimping, kCondStunned, kCondSundered, kCondUnconscious}))
        return "Afflictions";
    if (hitPoints_ < maxHitPoints_.current) return "Cure";
    return "None";
}

bool cCreature::matchesWorkingEffect(const cMagicEffect& effect) const
{
    const cMagicEffect& w = play_.selectedEffect;
    return effect.type == w.type && effect.name == w.name && effect.bonusType == w.bonusType &&
           effect.durationType == w.durationType && effect.remainingRounds == w.remainingRounds &&
           effect.initialRounds == w.initialRounds && effect.origin == w.origin && effect.originator == w.originator &&
           effect.originSpell == w.originSpell && effect.originSpellDC == w.originSpellDC &&
           effect.originalSave == w.originalSave && effect.level == w.level && effect.amount == w.amount;
}
