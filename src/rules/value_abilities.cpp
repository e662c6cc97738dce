// Special abilities that carry one or two numbers other rules read (reach,
// spell resistance, concealment, monk bonuses, auras, shot action times), the
// values derived from the owner's class level and feats, the steps that move
// them when a feat is gained or removed, and the concealment test.
#include <initializer_list>
#include <string>
#include <vector>

#include "rules/creature.h"

namespace {

const char* const kAura = "Aura";

int classLevelOf(const cSpecialAbilityList& list) { return list.owner ? list.owner->classLevel().base : 0; }

bool ownerHasFeat(const cSpecialAbilityList& list, const char* feat)
{
    return list.owner && list.owner->hasFeat(feat) != 0;
}

// The value of the first row whose least class level the level reaches.
struct cLevelStep
{
    int fromLevel;
    int value;
};

int valueForLevel(int level, std::initializer_list<cLevelStep> steps)
{
    for (const cLevelStep& step : steps)
        if (level >= step.fromLevel) return step.value;
    return 0;
}

}  // namespace

void cSpecialAbilityList::setReach(int feet) { setValuesOrAppend("Reach", "None", {feet}); }
void cSpecialAbilityList::setCriticalShot(int actionTime) { setValuesOrAppend("Critical Shot", "None", {actionTime}); }
void cSpecialAbilityList::setCarefulShot(int actionTime) { setValuesOrAppend("Careful Shot", "None", {actionTime}); }
void cSpecialAbilityList::setAimedShot(int first, int second)
{
    setValuesOrAppend("Aimed Shot", "None", {first, second});
}
void cSpecialAbilityList::setSamuraiSwordStyle(int points)
{
    setValuesOrAppend("Samurai Sword Style", "None", {points});
}
void cSpecialAbilityList::setArcheryBonus(int points) { setValuesOrAppend("Archery Bonus", "None", {points}); }
void cSpecialAbilityList::setCripplingStrike(int points)
{
    setValuesOrAppend("Crippling Strike", "Strength", {points});
}
void cSpecialAbilityList::setEscapeArtist(int bonus) { setValuesOrAppend("Escape Artist", "None", {bonus}); }
void cSpecialAbilityList::setAdditionalPairsOfArms(int pairs)
{
    setValuesOrAppend("Additional Pairs Of Arms", "None", {pairs});
}
void cSpecialAbilityList::setRegeneration(int hitPoints) { setValuesOrAppend("Regeneration", "None", {hitPoints}); }
void cSpecialAbilityList::setHolyShield(int points) { setValuesOrAppend("Holy Shield", "None", {points}); }
void cSpecialAbilityList::setMonkGrappleBonus(int points)
{
    setValuesOrAppend("Monk Grapple Bonus", "None", {points});
}
void cSpecialAbilityList::setConcealment(int percent) { setValuesOrAppend("Concealment", "None", {percent}); }
void cSpecialAbilityList::setSpellResistance(int points)
{
    setValuesOrAppend("Spell Resistance", "None", {points});
}
void cSpecialAbilityList::setAura(const std::string& effect, int points, int radius)
{
    setValuesOrAppend(kAura, effect, {points, radius});
}

void cSpecialAbilityList::setMonkDodgeBonus()
{
    const int bonus = valueForLevel(classLevelOf(*this), {{20, 4}, {15, 3}, {10, 2}, {5, 1}});
    setValuesOrAppend("Monk Dodge Bonus", "None", {bonus});
}

void cSpecialAbilityList::setMonkSpeedBonus()
{
    const int feet =
        valueForLevel(classLevelOf(*this), {{18, 30}, {15, 25}, {12, 20}, {9, 15}, {6, 10}, {3, 5}});
    setValuesOrAppend("Monk Speed Bonus", "None", {feet});
}

void cSpecialAbilityList::setKiStrike() { setValuesOrAppend("Ki Strike", "None", {classLevelOf(*this)}); }

void cSpecialAbilityList::setSpellResistanceForWizard()
{
    int bonus = 0;
    if (ownerHasFeat(*this, "[Wizard] Greater Spell Resistance") ||
        ownerHasFeat(*this, "[Wizard] Greater Wizard Spell Resistance"))
        bonus = 4;
    else if (ownerHasFeat(*this, "[Wizard] Improved Spell Resistance") ||
             ownerHasFeat(*this, "[Wizard] Improved Wizard Spell Resistance"))
        bonus = 2;
    setSpellResistance(classLevelOf(*this) + 5 + bonus);
}

void cSpecialAbilityList::setSpellResistanceForMonk()
{
    const int bonus = ownerHasFeat(*this, "[Monk] Improved Spell Resistance") ? 2 : 0;
    setSpellResistance(classLevelOf(*this) + 10 + bonus);
}

int cSpecialAbilityList::getConcealment() const { return storedValue("Concealment", 0); }
int cSpecialAbilityList::getSpellResistance() const { return storedValue("Spell Resistance", 0); }
int cSpecialAbilityList::getDamageReductionPoints() const { return storedValue("Damage Reduction", 0); }

cSpecialAbility* cSpecialAbilityList::findNaturalInvisibility()
{
    return findByNameAndDetail("Natural Invisibility", std::string());
}

void cSpecialAbilityList::ensureNaturalInvisibility()
{
    if (!findNaturalInvisibility()) addNamed("Natural Invisibility");
}

// ---------------------------------------------------------------------------
// Steps on the creature

void cCreature::stepDamageReduction(bool raise)
{
    const int points = specialAbilities_.getDamageReductionPoints() + (raise ? 1 : -1);
    specialAbilities_.setDamageReduction(points, "-", true);
}

void cCreature::stepAuraOfTerror(bool raise)
{
    const cSpecialAbility* aura = specialAbilities_.findByNameAndDetail(kAura, std::string());
    if (!aura) return;
    const int step = raise ? 1 : -1;
    specialAbilities_.setAura("Penalty To AC And Saving Throws Of Enemies", aura->getDataByte(0) + step,
                              aura->getDataByte(1) + 5 * step);
}

void cCreature::stepAuraOfCourage(bool raise)
{
    const cSpecialAbility* aura = specialAbilities_.findByNameAndDetail(kAura, std::string());
    if (!aura) return;
    specialAbilities_.setAura("Bonus To Willpower Saving Throws Of Allies", aura->getDataByte(0),
                              aura->getDataByte(1) + (raise ? 5 : -5));
}

void cCreature::stepConcealment(bool raise)
{
    specialAbilities_.setConcealment(specialAbilities_.getConcealment() + (raise ? 10 : -10));
}

bool cCreature::hasConcealment(bool includeDarkness, bool includeNatural) const
{
    if (includeDarkness && findConditionEffectIndex("Concealment", "Terrain", "Darkness", std::string()).isSet())
        return true;
    if (findStrongestConditionByFields("Concealment", std::string(), std::string(), std::string(), "Magic").isSet())
        return true;
    return includeNatural && specialAbilities_.getConcealment() > 0;
}
