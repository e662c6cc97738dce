// The powers of a barbarian's chosen spirit animals: one spell-like ability per
// animal (the elephant gives a breath weapon), all drawing on the uses of
// "Draw Upon Spirit Animal", whose number follows the base Strength,
// Dexterity and Constitution.
#include <algorithm>
#include <cstdint>
#include <string>

#include "rules/creature.h"
#include "rules/creature_rules.h"

namespace {

const std::string kSpiritAnimalFeat = "[Class] Spirit Animal ";
const std::string kSpiritAnimalPower = "Spirit Animal ";
const char* const kDrawCounter = "Draw Upon Spirit Animal";
const char* const kElephantBreath = "Spirit Animal Elephant";

enum class ePower
{
    SpellLike,            // a spell-like ability, raising "Use spell-like ability %"
    SpellLikeQuiet,       // a spell-like ability the computer opponent is not pushed to use
    ElephantBreath,       // the breath weapon of the elephant spirit
};

struct cSpiritAnimal
{
    const char* name;
    ePower power;
};

// In the order the powers are granted.
const cSpiritAnimal kSpiritAnimals[] = {
    {"Porpoise", ePower::SpellLike},   {"Spider", ePower::SpellLike},        {"Eagle", ePower::SpellLike},
    {"Crocodile", ePower::SpellLike},  {"Cobra", ePower::SpellLike},         {"Jaguar", ePower::SpellLikeQuiet},
    {"Bear", ePower::SpellLike},       {"Satyr", ePower::SpellLike},         {"Bull", ePower::SpellLike},
    {"Elephant", ePower::ElephantBreath}, {"Rhinoceros", ePower::SpellLike}, {"Scorpion", ePower::SpellLikeQuiet},
};

// The counts are kept in signed bytes: a count past their range stops at the
// largest one instead of turning negative.
constexpr int kLargestCount = INT8_MAX;

// The elephant's breath weapon: longer and faster with the feats that improve it.
void addElephantBreath(cCreature& creature, int casterLevel)
{
    const bool longer = creature.hasFeat("[Barbarian] Improved Spirit Animal Elephant") != 0;
    const bool faster = creature.hasFeat("[Barbarian] Fast Spirit Animal Elephant") != 0;
    creature.specialAbilities().addBreathWeapon(kElephantBreath, "Cone", longer ? 30 : 20, 4, casterLevel,
                                                faster ? "Move" : "Standard", 3, false);
}

}  // namespace

int cCreature::updateSpiritAnimalPowers(bool grant, std::int32_t bonus, bool refill)
{
    long long count = strength().base / 2 + dexterity().base / 2 + constitution().base / 2 - 15;
    if (count <= 0) count = 1;
    if (bonus > 0) count += bonus;
    const int draws = static_cast<int>(std::min<long long>(count, kLargestCount));
    if (!grant) return draws;

    const int casterLevel = classLevel().base;
    cSpecialAbilityList& abilities = specialAbilities();
    bool chosenAny = false;
    for (const cSpiritAnimal& animal : kSpiritAnimals) {
        if (hasFeat(kSpiritAnimalFeat + animal.name) == 0) continue;
        chosenAny = true;
        if (animal.power == ePower::ElephantBreath) {
            if (!abilities.findByNameAndDetail("Breath Weapon", kElephantBreath))
                addElephantBreath(*this, casterLevel);
            setPropertyAppend(*this, "Breath or gaze attack %", "20");
            continue;
        }
        abilities.addSpellLikeAbility(kSpiritAnimalPower + animal.name, draws, draws, casterLevel, "Free", true,
                                      refill, false);
        if (animal.power == ePower::SpellLike) raiseProperty(*this, "Use spell-like ability %", 20);
    }
    if (!chosenAny) return draws;

    // An entry stored shorter than its two values keeps its length: what it
    // lacks reads 0 and is not written.
    abilities.setSpiritAnimalDraws(draws, refill);
    cSpecialAbility* counter = abilities.findByNameAndDetail(kDrawCounter, std::string());
    if (counter && counter->getDataByte(1) > draws) counter->setDataByte(1, draws);
    return draws;
}

namespace {

const cSpiritAnimal* findSpiritAnimal(const std::string& name)
{
    for (const cSpiritAnimal& animal : kSpiritAnimals)
        if (name == animal.name) return &animal;
    return nullptr;
}

}  // namespace

void cCreature::applySpiritAnimal(const std::string& animal, bool give)
{
    const std::string name = animal.size() > kSpiritAnimalFeat.size() &&
                                     animal.compare(0, kSpiritAnimalFeat.size(), kSpiritAnimalFeat) == 0
                                 ? animal.substr(kSpiritAnimalFeat.size())
                                 : animal;
    const cSpiritAnimal* chosen = findSpiritAnimal(name);
    cSpecialAbilityList& abilities = specialAbilities();

    if (give) {
        const int draws = updateSpiritAnimalPowers(false, 0, false);
        if (!abilities.findByNameAndDetail(kDrawCounter, std::string())) {
            const auto n = static_cast<std::int8_t>(draws);
            addSpecialAbility(kDrawCounter, "None", {n, n});
        }
        if (!chosen) return;
        const int drawsLeft = abilities.getSpiritAnimalDrawsRemaining();
        const int casterLevel = classLevel().base;
        if (chosen->power == ePower::ElephantBreath) {
            addElephantBreath(*this, casterLevel);
            addFeat(kSpiritAnimalFeat + name, true);
            setPropertyAppend(*this, "Breath or gaze attack %", "20");
            return;
        }
        addFeat(kSpiritAnimalFeat + name, true);
        abilities.addSpellLikeAbility(kSpiritAnimalPower + name, draws, drawsLeft, casterLevel, "Free", true, true,
                                      true);
        if (chosen->power == ePower::SpellLike) raiseProperty(*this, "Use spell-like ability %", 20);
        return;
    }

    if (chosen) {
        removeFeat(kSpiritAnimalFeat + name, true);
        const bool breath = chosen->power == ePower::ElephantBreath;
        const char* kind = breath ? "Breath Weapon" : "Spell Like Ability";
        abilities.remove(kind, kSpiritAnimalPower + name);
        if (!abilities.findByNameAndDetail(kind, std::string()))
            removeProperty(*this, breath ? "Breath or gaze attack %" : "Use spell-like ability %");
    }
    if (!hasAnySpiritAnimal()) abilities.remove(kDrawCounter, std::string());
}
