// Small creature services: the immunity list with its display names, the
// grapple partner, two effect lookups, the creature-list tag helpers and the
// health description.
#include <SFML/Graphics/Color.hpp>

#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/creature_list.h"

namespace {

struct cImmunityDisplayRow
{
    const char* displayName;
    int slot;
};

// Display order; "Sonic" comes ahead of "Slowing".
const cImmunityDisplayRow kImmunityDisplayRows[] = {
    {"Ability Damage And Poison", kImmAbilityDamageAndPoison},
    {"Ability Drain", kImmAbilityDrain},
    {"Acid", kImmAcid},
    {"Altitude", kImmAltitude},
    {"Bleeding", kImmBleeding},
    {"Blindness", kImmBlindness},
    {"BullRush", kImmBullRush},
    {"Cold", kImmCold},
    {"Compulsion", kImmCompulsion},
    {"Critical Hits", kImmCriticalHits},
    {"Cursing", kImmCursing},
    {"Darkness", kImmDarkness},
    {"Death Effects", kImmDeathEffects},
    {"Disarm", kImmDisarm},
    {"Disease", kImmDisease},
    {"Disintegration", kImmDisintegration},
    {"Electricity", kImmElectricity},
    {"Fatigue And Exhaustion", kImmFatigueAndExhaustion},
    {"Fear", kImmFear},
    {"Fire", kImmFire},
    {"Flanking", kImmFlanking},
    {"Flat Footed", kImmFlatFooted},
    {"Force", kImmForce},
    {"Grappling Pinning And Swallowing", kImmGrapplingPinningAndSwallowing},
    {"Hampering", kImmHampering},
    {"Language Dependent Effects", kImmLanguageDependentEffects},
    {"Level Drain", kImmLevelDrain},
    {"Mind Affecting Effects", kImmMindAffectingEffects},
    {"Mind Control", kImmMindControl},
    {"Morale Effects", kImmMoraleEffects},
    {"Negative Energy", kImmNegativeEnergy},
    {"Paralysis", kImmParalysis},
    {"ParalysisHamperingAndSlowing", kImmParalysisHamperingAndSlowing},
    {"Patterns And Gaze Attacks", kImmPatternsAndGazeAttacks},
    {"Petrification", kImmPetrification},
    {"Polymorphing", kImmPolymorphing},
    {"Positive Energy", kImmPositiveEnergy},
    {"Sleep", kImmSleep},
    {"Sonic", kImmSonic},
    {"Slowing", kImmSlowing},
    {"Stunning", kImmStunning},
    {"Sunder", kImmSunder},
    {"Trip And Prone", kImmTrip},
};

const std::string kGroupOf = "Group of ";

// One band of the health description: from a percentage of the maximum up.
struct cHealthRow
{
    int fromPercent;
    const char* injured;
    const char* damaged;
    sf::Color first;
    sf::Color second;
};

const sf::Color kYellowSheet(178, 159, 0, 255);
const sf::Color kYellowMap(255, 255, 125, 255);
const sf::Color kOrangeSheet(220, 129, 0, 255);
const sf::Color kOrangeMap(255, 170, 125, 255);
const sf::Color kRedSheet(171, 21, 21, 255);
const sf::Color kRedMap(255, 50, 0, 255);

const cHealthRow kUnhurt = {100, "Uninjured", "Undamaged", sf::Color(0, 0, 0, 255), sf::Color(255, 255, 255, 255)};
// Tried in order; the first whose percentage is reached is taken.
const cHealthRow kHurtRows[] = {
    {85, "Barely injured", "Barely damaged", kYellowSheet, kYellowMap},
    {70, "Lightly wounded", "Lightly damaged", kYellowSheet, kYellowMap},
    {55, "Moderately wounded", "Moderately damaged", kOrangeSheet, kOrangeMap},
    {40, "Seriously wounded", "Seriously damaged", kOrangeSheet, kOrangeMap},
    {25, "Critically injured", "Critically damaged", kRedSheet, kRedMap},
    {10, "Near death", "Near destruction", kRedSheet, kRedMap},
};
const cHealthRow kAlmostGone = {0, "Almost dead", "Almost destroyed", kRedSheet, kRedMap};

const cHealthRow& healthRow(std::int64_t hitPoints, std::int64_t maximum)
{
    if (maximum - hitPoints <= 0) return kUnhurt;
    // Without a positive maximum there is no share to take: a creature below
    // such a maximum is as near gone as it can be.
    if (maximum <= 0) return kAlmostGone;
    const std::int64_t percent = hitPoints * 100 / maximum;
    for (const cHealthRow& row : kHurtRows)
        if (percent >= row.fromPercent) return row;
    return kAlmostGone;
}

} // namespace

// ---------------------------------------------------------------------------
// Immunities

const std::vector<cImmunityEntry>& cImmunities::listEntries()
{
    namedEntries.clear();
    for (const cImmunityDisplayRow& row : kImmunityDisplayRows)
    {
        const cBytePair& levels = slots[row.slot];
        if (!levels.isZero()) namedEntries.push_back(cImmunityEntry{row.displayName, levels.base, levels.current});
    }
    return namedEntries;
}

// ---------------------------------------------------------------------------
// Grapple partner and effect lookups

cCreature* cCreature::grapplePartner()
{
    if (isGrapplingNonZero() == 0 || ownerList_ == nullptr) return nullptr;
    const cMagicEffect* grappling = findMagicEffect("Grappling");
    return grappling ? ownerList_->findByTag(grappling->originator) : nullptr;
}

cFlaggedInt cCreature::findStrongestConditionEffect(const std::vector<std::string>& names) const
{
    cFlaggedInt strongest;
    for (std::size_t i = 0; i < effects_.size(); ++i)
    {
        const cMagicEffect& effect = effects_[i];
        if (effect.type != "Condition" || effect.name.empty() || !findStringInVector(effect.name, names)) continue;
        if (!strongest.isSet() || effect.amount > effects_[static_cast<std::size_t>(strongest.value)].amount)
            strongest = cFlaggedInt(true, static_cast<std::int32_t>(i));
    }
    return strongest;
}

cFlaggedInt cCreature::findEffectByNameAndValue(const std::string& name, std::int32_t amount) const
{
    for (std::size_t i = 0; i < effects_.size(); ++i)
        if (effects_[i].name == name && effects_[i].amount == amount)
            return cFlaggedInt(true, static_cast<std::int32_t>(i));
    return cFlaggedInt();
}

// ---------------------------------------------------------------------------
// Health description

std::string cCreature::healthText(sf::Color* firstColour, sf::Color* secondColour) const
{
    const bool damagedWords = creatureType_ == "Undead" || creatureType_ == "Construct" || isObject() != 0;
    const cHealthRow& row = healthRow(hitPoints_, maxHitPoints_.current);
    if (firstColour) *firstColour = row.first;
    if (secondColour) *secondColour = row.second;
    return damagedWords ? row.damaged : row.injured;
}

// ---------------------------------------------------------------------------
// Creature-list tag helpers

void cCreatureList::indexLastCreature()
{
    if (m_creatures.empty()) return;
    m_tagIndex.emplace(m_creatures.back().getTag(), size() - 1);
}

void cCreatureList::renameLeader(const std::string& oldTag, const std::string& newTag)
{
    if (oldTag.empty() || newTag.empty()) return;
    for (cCreature& creature : m_creatures)
    {
        if (creature.getLeaderTag() != oldTag) continue;
        creature.setLeaderTag(newTag);
        if (creature.getGroupName() == kGroupOf + oldTag) creature.setGroupName(kGroupOf + newTag);
    }
}
