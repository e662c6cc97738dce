// A creature's special abilities: adding and updating entries in their data
// layouts, spell-like abilities and breath weapons, and the side effects that
// some feats have on abilities and ability scores.
#include <algorithm>

#include "rules/creature.h"

namespace {

const char* const kSpellLikeAbility = "Spell Like Ability";
const char* const kBreathWeapon = "Breath Weapon";
const char* const kLifeDrain = "Life Drain (Death Knight)";
const char* const kElephantSpirit = "Spirit Animal Elephant";

// Positions of the data bytes of a spell-like ability.
enum : int
{
    kSlaPerDay = 0,
    kSlaLeft = 1,
    kSlaCasterLevel = 2,
    kSlaActionCost = 3,
};

// Positions of the data bytes of a breath weapon (and of a gaze attack).
enum : int
{
    kBreathShape = 0,
    kBreathSize = 1,
    kBreathDieType = 2,
    kBreathDiceCount = 3,
    kBreathActionCost = 4,
    kBreathIntervalDie = 5,
    kBreathIntervalRandom = 6,
    kBreathLastRoll = 7,
    kBreathRoundsLeft = 8,
};

std::int8_t toByte(int value) { return static_cast<std::int8_t>(value); }

bool isSpellLike(const cSpecialAbility& ability) { return ability.name == kSpellLikeAbility; }

// An elephant spirit's breath keeps its own numbers under the drake feats.
bool isOwnBreath(const cSpecialAbility& ability)
{
    return ability.name == kBreathWeapon && ability.detail != kElephantSpirit;
}

bool isElephantBreath(const cSpecialAbility& ability)
{
    return ability.name == kBreathWeapon && ability.detail == kElephantSpirit;
}

// Shape byte of a shape word; -1 for a word that names no shape.
int shapeCode(const std::string& shapeWord)
{
    if (shapeWord == "Cone") return 0;
    if (shapeWord == "Line") return 1;
    return -1;
}

void setByteOfEach(cSpecialAbilityList& list, bool (*matches)(const cSpecialAbility&), int position, int value)
{
    for (cSpecialAbility& ability : list.abilities)
        if (matches(ability)) ability.setDataByte(position, value);
}

} // namespace

int actionCostCode(const std::string& actionWord)
{
    if (actionWord == "Move") return 1;
    if (actionWord == "Standard") return 2;
    if (actionWord == "Full") return 3;
    return 0;
}

// ---------------------------------------------------------------------------
// Adding and updating

void cSpecialAbilityList::add(const std::string& name, const std::string& detail,
                              const std::vector<std::int8_t>& data)
{
    abilities.push_back(cSpecialAbility{name, detail, data});
}

void cSpecialAbilityList::addSpellLikeAbility(const std::string& spell, int maximum, int remaining, int casterLevel,
                                              const std::string& actionWord, bool updateExisting, bool setRemaining,
                                              bool setActionCost)
{
    const int action = actionCostCode(actionWord);
    if (updateExisting)
        if (cSpecialAbility* existing = findSpellLikeAbility(spell))
        {
            existing->setDataByte(kSlaPerDay, maximum);
            if (setRemaining) existing->setDataByte(kSlaLeft, remaining);
            existing->setDataByte(kSlaCasterLevel, casterLevel);
            if (setActionCost) existing->setDataByte(kSlaActionCost, action);
            return;
        }
    add(kSpellLikeAbility, spell, {toByte(maximum), toByte(remaining), toByte(casterLevel), toByte(action)});
}

void cSpecialAbilityList::addBreathWeapon(const std::string& detail, const std::string& shapeWord, int size,
                                          int dieType, int diceCount, const std::string& actionWord, int intervalDie,
                                          bool intervalRandom)
{
    const int action = actionCostCode(actionWord);
    const int shape = shapeCode(shapeWord);
    const int random = intervalRandom ? 1 : 0;
    if (cSpecialAbility* existing = findByNameAndDetail(kBreathWeapon, detail))
    {
        existing->detail = detail;
        if (shape >= 0) existing->setDataByte(kBreathShape, shape);
        existing->setDataByte(kBreathSize, size);
        existing->setDataByte(kBreathDieType, dieType);
        existing->setDataByte(kBreathDiceCount, diceCount);
        existing->setDataByte(kBreathActionCost, action);
        existing->setDataByte(kBreathIntervalDie, intervalDie);
        existing->setDataByte(kBreathIntervalRandom, random);
        existing->setDataByte(kBreathLastRoll, 0);
        existing->setDataByte(kBreathRoundsLeft, 0);
        return;
    }
    add(kBreathWeapon, detail,
        {toByte(std::max(shape, 0)), toByte(size), toByte(dieType), toByte(diceCount), toByte(action),
         toByte(intervalDie), toByte(random), 0, 0});
}

// ---------------------------------------------------------------------------
// Spell-like abilities and breath weapons

cSpecialAbility* cSpecialAbilityList::findSpellLikeAbility(const std::string& spell)
{
    for (cSpecialAbility& ability : abilities)
        if (isSpellLike(ability) && ability.detail == spell) return &ability;
    return nullptr;
}

const cSpecialAbility* cSpecialAbilityList::findSpellLikeAbility(const std::string& spell) const
{
    return const_cast<cSpecialAbilityList*>(this)->findSpellLikeAbility(spell);
}

void cSpecialAbilityList::useSpellLikeAbility(const std::string& spell, cSpecialAbility* entry)
{
    if (!entry) entry = findSpellLikeAbility(spell);
    if (!entry) return;
    const int left = entry->getDataByte(kSlaLeft);
    if (left > 0) entry->setDataByte(kSlaLeft, left - 1);
}

void cSpecialAbilityList::restoreSpellLikeUses()
{
    for (cSpecialAbility& ability : abilities)
        if (isSpellLike(ability)) ability.setDataByte(kSlaLeft, ability.getDataByte(kSlaPerDay));
}

void cSpecialAbilityList::clampSpellLikeUses()
{
    for (cSpecialAbility& ability : abilities)
        if (isSpellLike(ability) && ability.getDataByte(kSlaLeft) > ability.getDataByte(kSlaPerDay))
            ability.setDataByte(kSlaLeft, ability.getDataByte(kSlaPerDay));
}

void cSpecialAbilityList::resetBreathRecharge()
{
    for (cSpecialAbility& ability : abilities)
        if (ability.name == kBreathWeapon || ability.name == "Breath Weapon Or Gaze Attack" ||
            ability.name == "Gaze Attack")
        {
            ability.setDataByte(kBreathLastRoll, 0);
            ability.setDataByte(kBreathRoundsLeft, 0);
        }
}

void cSpecialAbilityList::restoreLifeDrainUses()
{
    if (cSpecialAbility* drain = findSpellLikeAbility(kLifeDrain))
        drain->setDataByte(kSlaLeft, drain->getDataByte(kSlaPerDay));
}

int cSpecialAbilityList::lifeDrainUsesPerDay() const
{
    const cSpecialAbility* drain = findSpellLikeAbility(kLifeDrain);
    return drain ? drain->getDataByte(kSlaPerDay) : 0;
}

int cSpecialAbilityList::lifeDrainUsesLeft() const
{
    const cSpecialAbility* drain = findSpellLikeAbility(kLifeDrain);
    return drain ? drain->getDataByte(kSlaLeft) : 0;
}

// ---------------------------------------------------------------------------
// The creature's side

void cCreature::addSpecialAbility(const std::string& name, const std::string& detail,
                                  const std::vector<std::int8_t>& data)
{
    specialAbilities_.add(name, detail, data);
}

cSpecialAbility* cCreature::findSpellLikeAbility(const std::string& spell)
{
    return specialAbilities_.findSpellLikeAbility(spell);
}

cSpecialAbility* cCreature::findSpecialAbilityByDetail(const std::string& name, const std::string& detail)
{
    return specialAbilities_.findByNameAndDetail(name, detail);
}

int cCreature::spellLikeCasterLevel(const std::string& spell) const
{
    const cSpecialAbility* ability = specialAbilities_.findSpellLikeAbility(spell);
    return levelAfterLostHitDice(ability ? ability->getDataByte(kSlaCasterLevel) : 0);
}

int cCreature::levelAfterLostHitDice(int level) const
{
    const float adjusted = static_cast<float>(level) + hitDice_.current - hitDice_.base;
    if (!(adjusted >= 1.0f)) return 1;
    return static_cast<int>(std::min(adjusted, 1.0e9f));
}

void cCreature::setBreathWeaponAction(bool gained)
{
    setByteOfEach(specialAbilities_, isOwnBreath, kBreathActionCost, gained ? 1 : 2);
}

void cCreature::setElephantBreathAction(bool gained)
{
    setByteOfEach(specialAbilities_, isElephantBreath, kBreathActionCost, gained ? 1 : 2);
}

void cCreature::setElephantBreathRange(bool gained)
{
    setByteOfEach(specialAbilities_, isElephantBreath, kBreathSize, gained ? 30 : 20);
}

void cCreature::setLifeDrainAction(bool gained)
{
    if (cSpecialAbility* drain = specialAbilities_.findSpellLikeAbility(kLifeDrain))
        drain->setDataByte(kSlaActionCost, gained ? 0 : 2);
}

void cCreature::changeAbilityScore(const std::string& ability, int amount)
{
    addToAbilityScore(ability, amount, true);
    cBytePair* score = nullptr;
    if (ability == "Strength") score = &strength_;
    else if (ability == "Constitution") score = &constitution_;
    if (score) score->bytePairAddToSecond(amount);
}

void cCreature::applyNaturesVigour(bool gained) { changeAbilityScore("Constitution", gained ? 2 : -2); }

void cCreature::applyBarbarianStrength(bool gained) { changeAbilityScore("Strength", gained ? 2 : -2); }

// ---------------------------------------------------------------------------
// The drake's breath-weapon feats

void cCreature::applyImprovedBreathWeapon(bool on)
{
    const bool cone = hasFeat("[Drake] Cone Breath Weapon") != 0;
    const int size = on ? (cone ? 30 : 45) : (cone ? 20 : 30);
    for (cSpecialAbility& ability : specialAbilities_.abilities)
        if (isOwnBreath(ability))
        {
            ability.setDataByte(kBreathDiceCount, ability.getDataByte(kBreathDiceCount) + (on ? 1 : -1));
            ability.setDataByte(kBreathSize, size);
        }
}

void cCreature::applyConeBreathWeapon(bool on)
{
    const bool improved = hasFeat("[Drake] Improved Breath Weapon") != 0;
    const int size = on ? (improved ? 30 : 20) : (improved ? 45 : 30);
    setByteOfEach(specialAbilities_, isOwnBreath, kBreathShape, on ? 0 : 1);
    setByteOfEach(specialAbilities_, isOwnBreath, kBreathSize, size);
}
