// Lookups by display name: immunity levels and percentages, changes of ability
// scores, bonus spells, base attack steps and the advancement of special
// abilities with level.
#include "rules/creature.h"

#include <algorithm>

namespace {

bool isLanguageName(const std::string& name)
{
    return name == "LanguageDependentEffects" || name == "Language-Dependent Effects" ||
           name == "Language Dependent Effects" || name == "Language";
}

bool isLivingCreaturesName(const std::string& name)
{
    return cImmunities::slotIndexByName(name) == kImmEffectsTargetingLivingCreatures;
}

cBytePair* abilityByName(cCreature& creature, const std::string& name)
{
    if (name == "Strength") return &creature.strength();
    if (name == "Dexterity") return &creature.dexterity();
    if (name == "Constitution") return &creature.constitution();
    if (name == "Intelligence") return &creature.intelligence();
    if (name == "Wisdom") return &creature.wisdom();
    if (name == "Charisma") return &creature.charisma();
    return nullptr;
}

} // namespace

int cCreature::immunityLevel(const std::string& name) const
{
    const cBytePair* slot = immunities_.slotByName(name);
    if (slot == nullptr) return 0;
    if (isLanguageName(name) && isSilenced() != 0) return kImmunityImmune;
    if (isLivingCreaturesName(name) && (creatureType_ == "Undead" || creatureType_ == "Construct"))
        return kImmunityImmune;
    return slot->current;
}

int cCreature::immunityPercent(const std::string& name) const
{
    switch (immunityLevel(name))
    {
    case 1: return -100;
    case 2: return -25;
    case 3: return -50;
    case 4: return -75;
    case 5: return -1;
    case 6: return 25;
    case 7: return 50;
    case 8: return 75;
    case 9: return 100;
    default: return 0;
    }
}

void cCreature::addToAbilityScore(const std::string& ability, int amount, bool adjustHitPoints)
{
    cBytePair* score = abilityByName(*this, ability);
    if (score == nullptr) return;
    const int oldBase = score->base;
    score->bytePairAddToFirst(amount);
    if (!adjustHitPoints || ability != "Constitution") return;

    const int newBase = score->base;
    const int change = newBase / 2 - oldBase / 2;
    const int hitDice = static_cast<int>(hitDice_.base);
    const int oldMax = maxHitPoints_.base;
    int newMax = oldMax + hitDice * change;
    if (change < 0 && newMax < hitDice) newMax = hitDice;
    maxHitPoints_.base = newMax;
    const int delta = newMax - oldMax;
    maxHitPoints_.current = std::max(1, maxHitPoints_.current + delta);
    if (hitPoints_ > 0 && newMax != oldMax)
    {
        int step = delta;
        if (step < 0 && hitPoints_ + step <= 0) step = 1 - hitPoints_;
        hitPoints_ += step;
    }
}

void cCreature::addBonusSpells(const std::string& ability)
{
    const cBytePair* score = nullptr;
    if (ability == "Intelligence") score = &intelligence_;
    else if (ability == "Wisdom") score = &wisdom_;
    else if (ability == "Charisma") score = &charisma_;
    if (score == nullptr) return;
    const int modifier = std::min(abilityModifier(score->base), 30);
    if (modifier <= 0) return;
    std::array<int, 9> bonus{};
    for (int level = 1; level <= 9; ++level)
        bonus[static_cast<std::size_t>(level - 1)] = modifier >= level ? (modifier - level) / 4 + 1 : 0;
    addToCastingsPerDay(bonus);
}

void cCreature::addBaseAttackStep(const std::string& progression)
{
    if (progression == "High") addBaseAttackStepByIndex(2);
    else if (progression == "Medium") addBaseAttackStepByIndex(1);
    else if (progression == "Low") addBaseAttackStepByIndex(0);
}

void cCreature::addBaseAttackStepByIndex(int index)
{
    const int level = classLevel_.base;
    bool step = false;
    if (index == 2) step = true;
    else if (index == 1) step = (3 * level) / 4 > (3 * level - 3) / 4;
    else if (index == 0) step = level / 2 > (level - 1) / 2;
    if (step) baseAttackBonus_.bytePairAddToFirst(1);
}

void cCreature::advanceSpecialAbilities()
{
    const int level = classLevel_.base;
    if (level <= 0) return;
    for (cSpecialAbility& ability : specialAbilities_.abilities)
    {
        if (ability.name == "Spell Like Ability" && level % 2 == 0)
            ability.setDataByte(2, ability.getDataByte(2) + 1);
        else if (ability.name == "Breath Weapon")
            ability.setDataByte(3, ability.getDataByte(3) + 1);
    }
    if (spellResistance_.base > 0) spellResistance_.bytePairAddToFirst(1);
}

void cCreature::advanceSpecialAbilitiesBy(int levels)
{
    if (levels <= 0) return;
    for (cSpecialAbility& ability : specialAbilities_.abilities)
    {
        if (ability.name == "Spell Like Ability")
            ability.setDataByte(2, ability.getDataByte(2) + levels / 2);
        else if (ability.name == "Breath Weapon")
            ability.setDataByte(3, ability.getDataByte(3) + levels);
    }
    if (spellResistance_.base > 0) spellResistance_.bytePairAddToFirst(levels);
}
