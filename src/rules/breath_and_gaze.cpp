// Breath weapons and gaze attacks: the texts, shape and range the sheet and
// the placement read, the immunity their effect meets, and the "Energy
// Damage On Hit" die. The difficulty class of the saving throw against them
// lies with the other hit-dice difficulty classes (creature_levels.cpp).
#include <string>

#include "rules/creature.h"

namespace {

// The effect of a breath or gaze and the immunity it is tested against.
const struct {
    const char* effect;
    const char* immunity;
} kEffectImmunities[] = {
    {"Fire Damage", "Fire"},
    {"Cold Damage", "Cold"},
    {"Electricity Damage", "Electricity"},
    {"Acid Damage", "Acid"},
    {"Sonic Damage", "Sonic"},
    {"Force Damage", "Force"},
    {"Blindness", "Blindness"},
    {"Sleep", "Sleep"},
    {"Slow", "Slowing"},
    {"Confusion", "Compulsion"},
    {"Berserk", "Compulsion"},
    {"Paralysis", "Paralysis"},
    {"Petrification", "Petrification"},
    {"Spirit Animal Elephant", "Sonic"},
    {"Strength Loss", "Ability Damage"},
    {"Constitution Loss", "Ability Damage"},
    {"Level Loss", "Level Drain"},
};

const char* const kMindAffectingEffects[] = {"Sleep", "Confusion", "Berserk"};

// How the sheet names a breath weapon's effect: a fixed word, the detail
// itself, or the damage dice ("XdY").
enum class eBreathText { Word, Detail, Dice, ElephantDice };
const struct {
    const char* effect;
    eBreathText form;
    const char* word;
} kBreathTexts[] = {
    {"Level Loss", eBreathText::Word, "Drain"},
    {"Constitution Loss", eBreathText::Word, "Poison"},
    {"Strength Loss", eBreathText::Word, "Weaken"},
    {"Petrification", eBreathText::Word, "Petrify"},
    {"Paralysis", eBreathText::Detail, ""},
    {"Slow", eBreathText::Detail, ""},
    {"Sleep", eBreathText::Detail, ""},
    {"Confusion", eBreathText::Detail, ""},
    {"Berserk", eBreathText::Detail, ""},
    {"Blindness", eBreathText::Detail, ""},
    {"Force Damage", eBreathText::Dice, ""},
    {"Sonic Damage", eBreathText::Dice, ""},
    {"Acid Damage", eBreathText::Dice, ""},
    {"Electricity Damage", eBreathText::Dice, ""},
    {"Cold Damage", eBreathText::Dice, ""},
    {"Fire Damage", eBreathText::Dice, ""},
    {"Spirit Animal Elephant", eBreathText::ElephantDice, ""},
};

// Values of a breath weapon or gaze attack.
constexpr int kShapeValue = 0;     // 0 cone, anything else line
constexpr int kRangeValue = 1;     // radius or length in feet
constexpr int kDieTypeValue = 2;   // sides of the damage or duration die
constexpr int kDiceCountValue = 3; // number of those dice

const cSpecialAbility* firstNamed(const cSpecialAbilityList& list, const char* name)
{
    return list.findByNameAndDetail(name, std::string());
}

}  // namespace

// ---------------------------------------------------------------- list queries

std::string cSpecialAbilityList::breathWeaponEffectText() const
{
    const cSpecialAbility* breath = firstNamed(*this, "Breath Weapon");
    if (!breath) return std::string();
    for (const auto& row : kBreathTexts) {
        if (breath->detail != row.effect) continue;
        if (row.form == eBreathText::Word) return row.word;
        if (row.form == eBreathText::Detail) return breath->detail;
        std::string text = std::to_string(breath->getDataByte(kDiceCountValue)) + "d" +
                           std::to_string(breath->getDataByte(kDieTypeValue));
        if (row.form == eBreathText::ElephantDice && owner) {
            const int halfStrength = owner->strength().current / 2;
            if (halfStrength > 6) text += "+" + std::to_string((halfStrength - 5) / 2);
        }
        return text;
    }
    return std::string();
}

std::string cSpecialAbilityList::breathWeaponEffect() const
{
    const cSpecialAbility* breath = firstNamed(*this, "Breath Weapon");
    return breath ? breath->detail : std::string();
}

std::string cSpecialAbilityList::breathWeaponShape() const
{
    const cSpecialAbility* breath = firstNamed(*this, "Breath Weapon");
    if (!breath) return std::string();
    return breath->getDataByte(kShapeValue) == 0 ? "Cone" : "Line";
}

int cSpecialAbilityList::breathWeaponRange() const
{
    const cSpecialAbility* breath = firstNamed(*this, "Breath Weapon");
    return breath ? breath->getDataByte(kRangeValue) : 0;
}

int cSpecialAbilityList::breathOrGazeRange() const
{
    const cSpecialAbility* ability = breathOrGazeAbility();
    return ability ? ability->getDataByte(kRangeValue) : 0;
}

const cSpecialAbility* cSpecialAbilityList::breathOrGazeAbility() const
{
    if (const cSpecialAbility* breath = firstNamed(*this, "Breath Weapon")) return breath;
    return firstNamed(*this, "Gaze Attack");
}

cSpecialAbility* cSpecialAbilityList::breathOrGazeAbility()
{
    return const_cast<cSpecialAbility*>(static_cast<const cSpecialAbilityList&>(*this).breathOrGazeAbility());
}

// ---------------------------------------------------------------- immunities

std::string cCreature::breathOrGazeImmunityGroup() const
{
    const cSpecialAbility* ability = specialAbilities_.breathOrGazeAbility();
    if (ability)
        for (const char* effect : kMindAffectingEffects)
            if (ability->detail == effect) return "Mind Affecting";
    return "None";
}

std::string cCreature::breathOrGazeImmunityName(const cSpecialAbility* entry) const
{
    if (!entry) entry = specialAbilities_.breathOrGazeAbility();
    if (entry)
        for (const auto& row : kEffectImmunities)
            if (entry->detail == row.effect) return row.immunity;
    return "None";
}

// ---------------------------------------------------------------- energy damage on hit

void cCreature::adjustEnergyDamageOnHit(bool gained)
{
    cSpecialAbility* ability = specialAbilities_.find("Energy Damage On Hit");
    if (ability) ability->setDataByte(0, ability->getDataByte(0) + (gained ? 2 : -2));
}
