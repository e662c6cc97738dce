// Operations of the creature's sub-records: the immunity merge, the immunity
// and energy lookups by name, the equipment list, the special-ability finds
// and damage reduction, the natural-attack kinds and the attack-list queries.
#include "rules/creature.h"

#include "base/text_helpers.h"
#include "rules/game_services.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

#include <map>

void cBytePair::bytePairMergeImmunity(int level)
{
    const int c = current;
    if (c == kImmunityImmune || c == kImmunityReverse) return;
    if (level == kImmunityNormal || level == kImmunityImmune || level == kImmunityReverse)
    {
        current = static_cast<std::int8_t>(level);
    }
    else if (level >= kImmunityResistance25 && level <= kImmunityResistance75)
    {
        // A resistance at least as strong stays.
        if (!(c >= level && c <= kImmunityResistance75)) current = static_cast<std::int8_t>(level);
    }
    else if (level >= kImmunityVulnerability25 && level <= kImmunityVulnerability100)
    {
        // A resistance and a stronger vulnerability stay; anything else gives way.
        const bool resistance = c >= kImmunityResistance25 && c <= kImmunityResistance75;
        const bool strongerVulnerability = c >= kImmunityVulnerability25 && c <= kImmunityVulnerability100 && c > level;
        if (!resistance && !strongerVulnerability) current = static_cast<std::int8_t>(level);
    }
    else
    {
        current = static_cast<std::int8_t>(level);
    }
}

// ---------------------------------------------------------------------------
// Immunities

namespace {

struct cImmunityAlias
{
    const char* name;
    int slot;
};

// Every name a rule or a file may use for a slot. The slot that files store as
// "ParalysisHamperingAndSlowing" answers to that stored name, so that a saved
// level comes back when the file is read.
const cImmunityAlias kImmunityAliases[] = {
    {"AbilityDamageAndPoison", 0},
    {"Ability Damage And Poison", 0},
    {"Ability Damage", 0},
    {"AbilityDamage", 0},
    {"Poison", 0},
    {"AbilityDrain", 1},
    {"Ability Drain", 1},
    {"Acid", 2},
    {"Altitude", 3},
    {"Bleeding", 4},
    {"Blindness", 5},
    {"Blinding", 5},
    {"Blinded", 5},
    {"BullRush", 6},
    {"Bull Rush", 6},
    {"Cold", 7},
    {"Compulsion", 8},
    {"CriticalHits", 9},
    {"Critical Hits", 9},
    {"Criticals", 9},
    {"Cursing", 10},
    {"Darkness", 11},
    {"DeathEffects", 12},
    {"Death Effects", 12},
    {"Death", 12},
    {"Disarm", 13},
    {"Disarming", 13},
    {"Disease", 14},
    {"Nauseated", 14},
    {"Sickness", 14},
    {"Sickened", 14},
    {"Sickening", 14},
    {"Disintegration", 15},
    {"DisintegrationEffects", 15},
    {"Disintegration Effects", 15},
    {"Electricity", 16},
    {"Lightning", 16},
    {"FatigueAndExhaustion", 17},
    {"Fatigue And Exhaustion", 17},
    {"Fear", 18},
    {"Fire", 19},
    {"Flanking", 20},
    {"FlatFooted", 21},
    {"Flat-Footed", 21},
    {"Flat Footed", 21},
    {"Force", 22},
    {"GrapplingPinningAndSwallowing", 23},
    {"Grappling Pinning And Swallowing", 23},
    {"Grappling", 23},
    {"Pinning", 23},
    {"Swallowing", 23},
    {"Grapple", 23},
    {"Pin", 23},
    {"Swallow", 23},
    {"Hampering", 24},
    {"LanguageDependentEffects", 25},
    {"Language-Dependent Effects", 25},
    {"Language Dependent Effects", 25},
    {"Language", 25},
    {"LevelDrain", 26},
    {"Level Drain", 26},
    {"Negative Levels", 26},
    {"Drain", 26},
    {"Draining", 26},
    {"MindAffectingEffects", 27},
    {"Mind Affecting Effects", 27},
    {"Mind-Affecting Effects", 27},
    {"MindAffecting", 27},
    {"Mind affecting", 27},
    {"Mind Affecting", 27},
    {"Mind-Affecting", 27},
    {"MindControl", 28},
    {"Mind Control", 28},
    {"MoraleEffects", 29},
    {"Morale Effects", 29},
    {"NegativeEnergy", 30},
    {"Negative", 30},
    {"Negative Energy", 30},
    {"Negative Energy Damage", 30},
    {"Paralysis", 31},
    {"ParalysisHamperingAndSlowing", 32},
    {"PatternsAndGazeAttacks", 33},
    {"Patterns And Gaze Attacks", 33},
    {"Patterns", 33},
    {"Petrification", 34},
    {"Polymorphing", 35},
    {"Polymorph", 35},
    {"PositiveEnergy", 36},
    {"Positive", 36},
    {"Positive Energy", 36},
    {"Sleep", 37},
    {"SleepEffects", 37},
    {"Sleep Effects", 37},
    {"Slowing", 38},
    {"Slow", 38},
    {"Speed", 38},
    {"Speed Effects", 38},
    {"SpeedEffects", 38},
    {"Sonic", 39},
    {"EffectsTargetingLivingCreatures", 40},
    {"Effects Targeting Living Creatures", 40},
    {"Only Living Creatures", 40},
    {"Living Creature Effects", 40},
    {"Living-Creature Effects", 40},
    {"Living Creature", 40},
    {"Living-Creature", 40},
    {"Living Creatures", 40},
    {"Stunning", 41},
    {"Stun", 41},
    {"Sunder", 42},
    {"Sundering", 42},
    {"Disruption", 42},
    {"Trip", 43},
    {"Tripping", 43},
    {"TripAndProne", 43},
    {"Trip And Prone", 43},
    {"Prone", 43},
    {"TripProneAndGrease", 43},
    {"Trip Prone And Grease", 43},
};

const char* const kStoredImmunityNames[kImmunitySlotCount] = {
    "AbilityDamageAndPoison",
    "AbilityDrain",
    "Acid",
    "Altitude",
    "Bleeding",
    "Blindness",
    "BullRush",
    "Cold",
    "Compulsion",
    "CriticalHits",
    "Cursing",
    "Darkness",
    "DeathEffects",
    "Disarm",
    "Disease",
    "Disintegration",
    "Electricity",
    "FatigueAndExhaustion",
    "Fear",
    "Fire",
    "Flanking",
    "FlatFooted",
    "Force",
    "GrapplingPinningAndSwallowing",
    "Hampering",
    "LanguageDependentEffects",
    "LevelDrain",
    "MindAffectingEffects",
    "MindControl",
    "MoraleEffects",
    "NegativeEnergy",
    "Paralysis",
    "ParalysisHamperingAndSlowing",
    "PatternsAndGazeAttacks",
    "Petrification",
    "Polymorphing",
    "PositiveEnergy",
    "Sleep",
    "Slowing",
    "Sonic",
    nullptr,
    "Stunning",
    "Sunder",
    "Trip"
};

const std::map<std::string, int>& immunityIndex()
{
    static const std::map<std::string, int> index = [] {
        std::map<std::string, int> map;
        for (const cImmunityAlias& alias : kImmunityAliases) map.insert({alias.name, alias.slot});
        return map;
    }();
    return index;
}

} // namespace

int cImmunities::slotIndexByName(const std::string& name)
{
    const auto& index = immunityIndex();
    const auto found = index.find(name);
    return found == index.end() ? -1 : found->second;
}

cBytePair* cImmunities::slotByName(const std::string& name)
{
    const int slot = slotIndexByName(name);
    return slot < 0 ? nullptr : &slots[slot];
}

const cBytePair* cImmunities::slotByName(const std::string& name) const
{
    const int slot = slotIndexByName(name);
    return slot < 0 ? nullptr : &slots[slot];
}

const char* cImmunities::storedSlotName(int slot)
{
    if (slot < 0 || slot >= kImmunitySlotCount) return nullptr;
    return kStoredImmunityNames[slot];
}

void cImmunities::resetCurrent()
{
    for (int i = 0; i < kImmunitySlotCount; ++i)
        if (i != kImmEffectsTargetingLivingCreatures) slots[i].bytePairResetSecond();
}

int cImmunities::countSet() const
{
    int count = 0;
    for (int i = 0; i < kImmunitySlotCount; ++i)
        if (i != kImmEffectsTargetingLivingCreatures && !slots[i].bytePairIsZero()) ++count;
    return count;
}

// ---------------------------------------------------------------------------
// Energy resistances

int cEnergyResistances::energyIndexByName(const std::string& name)
{
    if (name == "Fire") return kEnergyFire;
    if (name == "Acid") return kEnergyAcid;
    if (name == "Cold") return kEnergyCold;
    if (name == "Electricity" || name == "Shock") return kEnergyElectricity;
    if (name == "Sonic") return kEnergySonic;
    return -1;
}

cBytePair* cEnergyResistances::slotByName(const std::string& name)
{
    const int energy = energyIndexByName(name);
    return energy < 0 ? nullptr : &resistances[energy];
}

const cBytePair* cEnergyResistances::slotByName(const std::string& name) const
{
    const int energy = energyIndexByName(name);
    return energy < 0 ? nullptr : &resistances[energy];
}

void cEnergyResistances::clear(int energy)
{
    if (energy < 0 || energy >= kEnergyCount) return;
    resistances[energy].bytePairClear();
    sources[energy] = nullptr;
}

// ---------------------------------------------------------------------------
// Special abilities

cSpecialAbility* cSpecialAbilityList::find(const std::string& name)
{
    if (owner != nullptr && name == "Constrict" && owner->isConstrictorArms() != 0)
    {
        const cSpecialAbility* natural = nullptr;
        for (const cSpecialAbility& ability : abilities)
            if (ability.name == "Constrict")
            {
                natural = &ability;
                break;
            }
        const int naturalDie = natural != nullptr && natural->dataCount() > 0 ? natural->getDataByte(0) : 0;
        const int naturalDice = natural != nullptr ? (natural->dataCount() > 1 ? natural->getDataByte(1) : 0) : 1;
        std::int32_t amount = 0;
        if (const cMagicEffect* effect = owner->findMagicEffect("Constrictor Arms")) amount = effect->amount;
        if (amount < 0) amount = 1;
        scratch.name = "Constrict";
        scratch.data.assign(2, 0);
        scratch.setDataByte(0, natural != nullptr && naturalDie > 0 ? naturalDie : 6);
        scratch.setDataByte(1, amount + naturalDice);
        return &scratch;
    }
    return const_cast<cSpecialAbility*>(findStored(name));
}

const cSpecialAbility* cSpecialAbilityList::findStored(const std::string& name) const
{
    for (const cSpecialAbility& ability : abilities)
        if (ability.name == name) return &ability;
    return nullptr;
}

cSpecialAbility* cSpecialAbilityList::findByNameAndDetail(const std::string& name, const std::string& detail)
{
    for (cSpecialAbility& ability : abilities)
        if (ability.name == name && (detail.empty() || ability.detail == detail)) return &ability;
    return nullptr;
}

const cSpecialAbility* cSpecialAbilityList::findByNameAndDetail(const std::string& name,
                                                                const std::string& detail) const
{
    for (const cSpecialAbility& ability : abilities)
        if (ability.name == name && (detail.empty() || ability.detail == detail)) return &ability;
    return nullptr;
}

void cSpecialAbilityList::setDamageReduction(int points, const std::string& bypass, bool noFeats)
{
    if (!noFeats && owner != nullptr && bypass == "-") {
        if (owner->hasFeat("Greater Damage Reduction", false, true))
            points += 2;
        else if (owner->hasFeat("Improved Damage Reduction", false, true))
            points += 1;
    }
    if (cSpecialAbility* ability = findByNameAndDetail("Damage Reduction", bypass)) {
        if (ability->data.empty()) ability->data.resize(1, 0);
        ability->setDataByte(0, points);
        ability->detail = bypass;
        return;
    }
    abilities.push_back(cSpecialAbility{"Damage Reduction", bypass, {static_cast<std::int8_t>(points)}});
}

// ---------------------------------------------------------------------------
// Natural attacks

namespace {

const std::vector<const char*> kPhysicalKinds = {"Bludgeoning", "Slashing", "Piercing"};
const std::vector<const char*> kEnergyKinds = {"Fire",     "Cold",     "Electricity", "Acid",
                                               "Sonic",    "Positive", "Negative",    "Force"};
const std::vector<const char*> kAbilityLossKinds = {
    "Strength loss",  "Dexterity loss",  "Constitution loss",  "Intelligence loss",  "Wisdom loss",  "Charisma loss",
    "Strength drain", "Dexterity drain", "Constitution drain", "Intelligence drain", "Wisdom drain", "Charisma drain",
};

}  // namespace

bool cNaturalDamage::isPhysical() const { return textIsOneOf(damageType, kPhysicalKinds); }
bool cNaturalDamage::isEnergy() const { return textIsOneOf(damageType, kEnergyKinds); }
bool cNaturalDamage::isAbilityLoss() const { return textIsOneOf(damageType, kAbilityLossKinds); }

bool cNaturalAttack::isMelee() const { return attackType == "Melee touch" || attackType == "Melee"; }
bool cNaturalAttack::isRanged() const { return attackType == "Ranged" || attackType == "Ranged touch"; }
bool cNaturalAttack::isTouch() const { return attackType == "Melee touch" || attackType == "Ranged touch"; }

bool cNaturalAttack::hasDamageKind(const std::string& kind) const
{
    for (const cNaturalDamage& entry : damage)
        if (entry.damageType == kind) return true;
    return false;
}

// ---------------------------------------------------------------------------
// Attack list

namespace {

bool isNumberedSecondaryNatural(const std::string& name)
{
    const std::size_t prefix = sizeof(kSecondaryNaturalAttackPrefix) - 1;
    return name.size() > prefix && name.compare(0, prefix, kSecondaryNaturalAttackPrefix) == 0;
}

}  // namespace

bool cAttackEntry::isMelee() const
{
    if (name == kRangedAttackName) return false;
    if (name == kRightHandAttackName) return true;
    if (name == kPrimaryNaturalAttackName || name == kAlternativeNaturalAttackName || isNumberedSecondaryNatural(name))
        return naturalAttack != nullptr && naturalAttack->isMelee();
    return true;
}

cAttackEntry* cAttackList::entryAt(int i)
{
    return i >= 0 && i < size() ? &entries[static_cast<std::size_t>(i)] : nullptr;
}

cAttackEntry& cAttackList::append(const cAttackEntry& entry)
{
    entries.push_back(entry);
    return entries.back();
}

cAttackEntry* cAttackList::findRangedOrOtherAttack(int* index)
{
    int found = -1;
    for (int i = 0; i < size() && found < 0; ++i)
        if (at(i).name == kRangedAttackName) found = i;
    for (int i = 0; i < size() && found < 0; ++i)
        if (!at(i).isMelee()) found = i;
    if (found < 0) return nullptr;
    if (index != nullptr) *index = found;
    return &at(found);
}

int cAttackList::countMeleeAttacks() const
{
    int count = 0;
    for (const cAttackEntry& entry : entries)
        if (!entry.name.empty() && entry.name != kRangedAttackName && entry.isMelee()) ++count;
    return count;
}

int cAttackList::countExtraMeleeAttacks() const
{
    int count = 0;
    for (const cAttackEntry& entry : entries) {
        const std::string& n = entry.name;
        if (n.empty() || n == kRangedAttackName || n == kRightHandAttackName || n == kPrimaryNaturalAttackName || n == kAlternativeNaturalAttackName) continue;
        if (entry.isMelee()) ++count;
    }
    return count;
}

void cAttackList::relinkNaturalAttacks()
{
    for (cAttackEntry& entry : entries)
        entry.naturalAttack = attacker != nullptr ? attacker->naturalAttackAt(entry.naturalAttackIndex) : nullptr;
}

void cAttackList::countHandsInUse(int& hands, const cWeapon* shield, const std::vector<const cWeapon*>& heldWeapons,
                                  cGameServices* game) const
{
    bool singleNaturalAttack = false;
    const cWeapon* rightHand = nullptr;
    if (attacker != nullptr) {
        const cNaturalAttack* first = attacker->naturalAttackAt(0);
        singleNaturalAttack =
            first != nullptr && first->attackCount == 1 && attacker->countNaturalAttacks(true) == 1;
        if (cWeaponTable* weapons = currentModuleTables(game).weapons)
            rightHand = attacker->equipment().rightHandWeapon(weapons, 1);
    }
    int total = 0;
    if (shield != nullptr && shield->getCategory() == "Shield" && (rightHand != nullptr || !singleNaturalAttack))
        total = 1;
    for (const cWeapon* weapon : heldWeapons)
        if (weapon != nullptr) total += weapon->getCategory() == "Two-handed weapon" ? 2 : 1;
    hands = total;
}
