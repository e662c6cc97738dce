// The two passes that turn a creature's magic effects into current values and
// breakdown terms. The first applies the chosen effect of every bonus group
// (effects that do not stack with their like); the second walks the effect
// list and applies, one by one, what no group holds: stacking bonuses and
// ability changes, penalties, immunities, movement conditions and negative
// levels. Both rely on the recompute having reset the current values and the
// sums, rebuilt the breakdown lists and then the bonus groups.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/arithmetic.h"
#include "base/game_options.h"
#include "base/modifier_list.h"
#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/creature_list.h"
#include "rules/game_services.h"
#include "rules/rules_data.h"

namespace {

// How a statistic named by a "Bonus" or "Penalty" effect changes.
enum class eStat
{
    kByte,      // a signed byte pair's current half, by the low byte of the amount
    kInt,       // a 32-bit pair's current half
    kSum,       // a 32-bit running total of the recompute
    kAllSaves,  // the three saves, one term each
    kUses,      // a maximum-use counter of the special abilities
    kPerLevel,  // maximum power points, the amount times the whole hit dice
};

struct cStatRow
{
    const char* name;
    eStat kind;
    int list = -1;               // breakdown list of the term, -1 for none
    bool typedTerm = false;      // the term carries the bonus type
    cBytePair cCreatureData::*bytePair = nullptr;
    cIntPair cCreatureData::*intPair = nullptr;
    std::int32_t cCreatureDerivedState::*sum = nullptr;
    void (cSpecialAbilityList::*adjuster)(int) = nullptr;
};

cStatRow byteRow(const char* name, int list, cBytePair cCreatureData::*pair)
{
    cStatRow row{name, eStat::kByte};
    row.list = list;
    row.bytePair = pair;
    return row;
}

cStatRow intRow(const char* name, eStat kind, int list, cIntPair cCreatureData::*pair)
{
    cStatRow row{name, kind};
    row.list = list;
    row.intPair = pair;
    return row;
}

cStatRow sumRow(const char* name, int list, std::int32_t cCreatureDerivedState::*sum, bool typedTerm = false)
{
    cStatRow row{name, eStat::kSum};
    row.list = list;
    row.sum = sum;
    row.typedTerm = typedTerm;
    return row;
}

cStatRow usesRow(const char* name, void (cSpecialAbilityList::*adjuster)(int))
{
    cStatRow row{name, eStat::kUses};
    row.adjuster = adjuster;
    return row;
}

// "Ability Increase" and "Ability Reduction" name one of these.
const cStatRow kAbilityRows[] = {
    byteRow("Strength", kModStrength, &cCreatureData::strength_),
    byteRow("Dexterity", kModDexterity, &cCreatureData::dexterity_),
    byteRow("Constitution", kModConstitution, &cCreatureData::constitution_),
    byteRow("Intelligence", kModIntelligence, &cCreatureData::intelligence_),
    byteRow("Wisdom", kModWisdom, &cCreatureData::wisdom_),
    byteRow("Charisma", kModCharisma, &cCreatureData::charisma_),
};

// The three saves, in the order of their terms for "Saving Throws".
const cStatRow kSaveRows[] = {
    byteRow("Fortitude Saving Throws", kModFortitude, &cCreatureData::fortitude_),
    byteRow("Reflex Saving Throws", kModReflex, &cCreatureData::reflex_),
    byteRow("Willpower Saving Throws", kModWillpower, &cCreatureData::willpower_),
};

const cStatRow kSpellResistanceRow = byteRow("Spell Resistance", kModSpellResistance, &cCreatureData::spellResistance_);

// What "Bonus" and "Penalty" effects name (the saves and spell resistance
// are rows of their own above).
const cStatRow kBonusRows[] = {
    intRow("Speed", eStat::kInt, kModSpeed, &cCreatureData::speed_),
    intRow("Maximum Power Points", eStat::kInt, kModMaxPowerPoints, &cCreatureData::powerPoints_),
    intRow("Maximum Power Points Per Level", eStat::kPerLevel, kModMaxPowerPoints, &cCreatureData::powerPoints_),
    cStatRow{"Saving Throws", eStat::kAllSaves},
    sumRow("Attack Rolls", kModAttackRoll, &cCreatureDerivedState::attackBonusTotal, true),
    sumRow("Damage Rolls", kModDamageRoll, &cCreatureDerivedState::damageBonusTotal, true),
    sumRow("Armour Class", kModArmourClass, &cCreatureDerivedState::armourClassBonusTotal, true),
    sumRow("Concentration Checks", kModConcentration, &cCreatureDerivedState::concentrationBonusTotal),
    sumRow("Spell Penetration Checks", kModSpellPenetration, &cCreatureDerivedState::spellPenetrationBonusTotal),
    sumRow("Initiative Checks", kModInitiative, &cCreatureDerivedState::initiativeBonusTotal),
    usesRow("Maximum Bard Uses", &cSpecialAbilityList::addBardSongsUses),
    usesRow("Maximum Life Drain Uses", &cSpecialAbilityList::addDeathKnightLifeDrainUses),
    usesRow("Maximum Rage Uses", &cSpecialAbilityList::addRageUses),
    usesRow("Maximum Stunning Fist Uses", &cSpecialAbilityList::addStunningFistUses),
    usesRow("Maximum Blinding Strike Uses", &cSpecialAbilityList::addBlindingStrikeUses),
    usesRow("Maximum Smite Uses", &cSpecialAbilityList::addSmiteUses),
    sumRow("Maximum Turn Undead Uses", -1, &cCreatureDerivedState::turnUndeadUsesBonus),
    sumRow("Maximum Draw Upon Spirit Animal Uses", -1, &cCreatureDerivedState::spiritAnimalUsesBonus),
};

template <std::size_t N>
const cStatRow* findRow(const cStatRow (&rows)[N], const std::string& name)
{
    for (const cStatRow& row : rows)
        if (name == row.name) return &row;
    return nullptr;
}

// The row a "Bonus" or "Penalty" names; spell resistance only when asked.
const cStatRow* statRow(const std::string& name, bool withSpellResistance)
{
    if (withSpellResistance && name == kSpellResistanceRow.name) return &kSpellResistanceRow;
    if (const cStatRow* save = findRow(kSaveRows, name)) return save;
    return findRow(kBonusRows, name);
}

// The energies of damage reduction, and of resistance and vulnerability levels.
const std::vector<const char*> kReducedEnergies = {"Fire", "Cold", "Electricity", "Acid", "Sonic"};
const std::vector<const char*> kLevelEnergies = {"Fire",  "Cold",           "Electricity",    "Sonic",
                                                 "Acid", "Positive Energy", "Negative Energy"};

// Immunity levels that an "Energy Resistance" or "Energy Vulnerability"
// amount selects; any other amount selects 0.
struct cLevelByAmount
{
    std::int32_t amount;
    int level;
};
const cLevelByAmount kResistanceLevels[] = {{25, kImmunityResistance25},
                                            {50, kImmunityResistance50},
                                            {75, kImmunityResistance75}};
const cLevelByAmount kVulnerabilityLevels[] = {{25, kImmunityVulnerability25},
                                               {50, kImmunityVulnerability50},
                                               {75, kImmunityVulnerability75},
                                               {100, kImmunityVulnerability100}};

template <std::size_t N>
int levelByAmount(const cLevelByAmount (&levels)[N], std::int32_t amount)
{
    for (const cLevelByAmount& row : levels)
        if (row.amount == amount) return row.level;
    return kImmunityNormal;
}

// Name, help topic and bonus type of the terms of one effect.
struct cTerm
{
    std::string name;
    std::int32_t helpTopic = 0;
    std::string bonusType;
};

// The originator's name when the creature list knows its tag, else the tag.
std::string originatorText(const std::string& tag, cCreatureList* creatures)
{
    if (creatures != nullptr && !tag.empty())
        if (const cCreature* found = creatures->findByTag(tag)) return found->getName();
    return tag;
}

cTerm effectTerm(const cMagicEffect& e, cCreatureList* creatures)
{
    return cTerm{e.origin + " (" + originatorText(e.originator, creatures) + ")", e.helpTopic, e.bonusType};
}

void addTerm(cCreatureData& d, int list, std::int64_t value, const cTerm& term, bool typed)
{
    if (list < 0) return;
    addModifier(d.derived_.modifiers.at(list), term.name, int32Count(value), term.helpTopic,
                typed ? term.bonusType : std::string());
}

// The byte's current half moved by the low byte of amount, up or down by sign,
// stopping at the limits of a byte.
void moveByte(cBytePair& pair, int sign, std::int64_t amount)
{
    pair.current = byteCount(pair.current + sign * std::int64_t{static_cast<std::int8_t>(amount)});
}

// Applies one row with amount (the effect's amount, or its magnitude) added
// (sign 1) or subtracted (sign -1); the term shows sign x amount.
void applyRow(cCreatureData& d, const cStatRow& row, int sign, std::int64_t amount, const cTerm& term)
{
    const std::int64_t change = sign * amount;
    switch (row.kind)
    {
    case eStat::kByte:
        moveByte(d.*row.bytePair, sign, amount);
        addTerm(d, row.list, change, term, row.typedTerm);
        break;
    case eStat::kInt:
        (d.*row.intPair).current = int32Count((d.*row.intPair).current + change);
        addTerm(d, row.list, change, term, row.typedTerm);
        break;
    case eStat::kSum:
        d.derived_.*row.sum = int32Count(d.derived_.*row.sum + change);
        addTerm(d, row.list, change, term, row.typedTerm);
        break;
    case eStat::kAllSaves:
        for (const cStatRow& save : kSaveRows) applyRow(d, save, sign, amount, term);
        break;
    case eStat::kUses: (d.specialAbilities_.*row.adjuster)(int32Count(change)); break;
    case eStat::kPerLevel:
    {
        const std::int64_t perLevel = change * integerPart<std::int32_t>(d.hitDice_.current);
        (d.*row.intPair).current = int32Count((d.*row.intPair).current + perLevel);
        addTerm(d, row.list, perLevel, term, row.typedTerm);
        break;
    }
    }
}

// Movement conditions: the change of the current speed P (the term's value).
struct cMovementCondition
{
    const char* name;
    std::int64_t (*change)(std::int64_t speed);
};
const cMovementCondition kMovementConditions[] = {
    {"Move At Speed Five", [](std::int64_t p) { return 1 - p; }},
    {"Move At Half Speed", [](std::int64_t p) { return -(p / 2); }},
    {"Move At Double Speed", [](std::int64_t p) { return p; }},
    {"Move At Three Quarters Speed", [](std::int64_t p) { return -(p / 4); }},
};

const std::vector<const char*> kNegativeLevelNames = {"Negative Levels", "Level Loss", "Level Drain"};
const char* const kReducedDifficultyLevels = "Reduced Difficulty Negative Levels";
constexpr std::int32_t kNegativeLevelsTopic = 131077;

bool negativeLevelsReduceDifficulty(const cGameServices* game)
{
    if (game == nullptr || game->getModeName() != "Game") return false;
    const cGameOptions* options = game->getGameOptions();
    return options != nullptr && options->negativeLevels != 0;
}

// A speed penalty, lightened by the armour feats; an armour's penalty does not
// touch a creature trained to move in it.
void applySpeedPenalty(const cCreature& c, cCreatureData& d, const cMagicEffect& e, std::int64_t n, const cTerm& term)
{
    if (e.origin == "Torso item" &&
        (c.hasFeat("Divine Armour", false, true) != 0 || c.hasFeat("[Dwarf] Dwarven Armour Training") != 0))
        return;
    if (c.hasFeat("[All] Improved Armour Agility") != 0)
        n -= 10;
    else if (c.hasFeat("[All] Armour Agility") != 0)
        n -= 5;
    if (n < 1) return;
    d.speed_.current = int32Count(d.speed_.current - n);
    addTerm(d, kModSpeed, -n, term, false);
}

// Negative levels: n levels lower attacks, hit dice, saves and hit points; the
// reduced-difficulty kind, only in a played game with its option on, also
// Armour Class and spell resistance.
void applyNegativeLevels(cCreatureData& d, const cMagicEffect& e, std::int64_t n, bool reducedDifficulty)
{
    const cTerm levels{"Negative Levels", reducedDifficulty ? kNegativeLevelsTopic : e.helpTopic, "Generic"};
    d.derived_.attackBonusTotal = int32Count(d.derived_.attackBonusTotal - n);
    addTerm(d, kModAttackRoll, -n, levels, true);
    addTerm(d, kModLevel, -n, cTerm{e.name, levels.helpTopic, std::string()}, false);
    d.hitDice_.current -= static_cast<float>(n);
    d.derived_.negativeLevelHitPoints = int32Count(d.derived_.negativeLevelHitPoints + 5 * n);
    for (const cStatRow& save : kSaveRows) moveByte(d.*save.bytePair, -1, n);
    if (!reducedDifficulty) return;
    d.derived_.armourClassBonusTotal = int32Count(d.derived_.armourClassBonusTotal - n);
    addTerm(d, kModArmourClass, -n, levels, true);
    moveByte(d.spellResistance_, -1, n);
    addTerm(d, kModSpellResistance, -n, levels, false);
}

// The movement conditions and the negative levels; other conditions change nothing here.
void applyCondition(cCreatureData& d, const cMagicEffect& e, std::int64_t n, const cGameServices* game)
{
    for (const cMovementCondition& condition : kMovementConditions)
    {
        if (e.name != condition.name) continue;
        const std::int64_t change = condition.change(d.speed_.current);
        d.speed_.current = int32Count(d.speed_.current + change);
        addTerm(d, kModSpeed, change, cTerm{e.name + " (" + e.originator + ")", e.helpTopic, std::string()}, false);
        return;
    }
    if (textIsOneOf(e.name, kNegativeLevelNames))
        applyNegativeLevels(d, e, n, false);
    else if (e.name == kReducedDifficultyLevels && negativeLevelsReduceDifficulty(game))
        applyNegativeLevels(d, e, n, true);
}

} // namespace

bool cCreature::raiseImmunityLevel(const std::string& name, int level)
{
    cBytePair* slot = immunities_.slotByName(name);
    if (slot == nullptr) return false;
    slot->bytePairMergeImmunity(level);
    return true;
}

void cCreature::applyBonusGroups(cGameServices* game)
{
    cCreatureData& d = *this;
    cGameServices* services = game ? game : application_;
    // Only a creature on a map has its originators' names looked up.
    cCreatureList* creatures = map_.mapToken != nullptr ? currentModuleTables(services).creatures : nullptr;

    for (const cEffectGroup& group : derived_.effectGroups)
    {
        const cMagicEffect* e = group.mainEffect;
        if (e == nullptr) continue;
        const std::int32_t v = e->amount;
        const cTerm term = effectTerm(*e, creatures);
        const cStatRow* row = nullptr;
        if ((e->type == "Ability Increase" || e->type == "Ability Reduction") &&
            (row = findRow(kAbilityRows, e->name)) != nullptr)
        {
            applyRow(d, *row, e->type == "Ability Increase" ? 1 : -1, v, term);
        }
        else if (e->type == "Energy Damage Reduction" && textIsOneOf(e->name, kReducedEnergies))
        {
            const int energy = cEnergyResistances::energyIndexByName(e->name);
            cBytePair& reduction = energyResistances_.resistances[energy];
            reduction.current = std::max(reduction.base, static_cast<std::int8_t>(v));
            energyResistances_.sources[energy] = group.mainEffect;
        }
        else if (e->type == "Condition" && e->name == "Spell Resistance")
        {
            if (v <= spellResistance_.base) continue;
            spellResistance_.current = static_cast<std::int8_t>(v);
            destroyModifierEntries(derived_.modifiers.at(kModSpellResistance));
            addTerm(d, kModSpellResistance, v, term, false);
        }
        else if (e->type == "Bonus" && (row = statRow(e->name, false)) != nullptr)
        {
            applyRow(d, *row, 1, v, term);
        }
        else if (e->type == "Penalty" && (row = statRow(e->name, false)) != nullptr && row->kind != eStat::kPerLevel)
        {
            applyRow(d, *row, -1, v, term);
        }
        else if (e->type == "Energy Resistance" && textIsOneOf(e->name, kLevelEnergies))
        {
            raiseImmunityLevel(e->name, levelByAmount(kResistanceLevels, v));
        }
    }

    // Spell resistance bonuses and penalties land on top of a replaced value;
    // vulnerabilities after every resistance. Terms here name the tag.
    for (const cEffectGroup& group : derived_.effectGroups)
    {
        const cMagicEffect* e = group.mainEffect;
        if (e == nullptr) continue;
        const bool bonus = e->type == "Bonus";
        if ((bonus || e->type == "Penalty") && e->name == kSpellResistanceRow.name)
            applyRow(d, kSpellResistanceRow, bonus ? 1 : -1, e->amount, effectTerm(*e, nullptr));
        else if (e->type == "Energy Vulnerability" && textIsOneOf(e->name, kLevelEnergies))
            raiseImmunityLevel(e->name, levelByAmount(kVulnerabilityLevels, e->amount));
    }
}

void cCreature::applyStackingEffects(cGameServices* game)
{
    cCreatureData& d = *this;
    cGameServices* services = game ? game : application_;
    cCreatureList* creatures = currentModuleTables(services).creatures;
    const tStringList& stacking = stackingBonusTypesOf(services);

    const std::size_t count = effects_.size();
    for (std::size_t i = 0; i < count && i < effects_.size(); ++i)
    {
        const cMagicEffect& e = effects_[i];
        if (e.bonusType == "Size" || e.marks[cMagicEffect::kMarkGrouped] != 0) continue;
        // Only what adds a term looks up its originator's name.
        auto term = [&] { return effectTerm(e, creatures); };
        const bool stacks = findStringInVector(e.bonusType, stacking);
        // The type, not the sign of the amount, says whether it adds or subtracts.
        const std::int64_t n = std::llabs(std::int64_t{e.amount});
        const cStatRow* row = nullptr;

        if (e.type == "Ability Increase" || e.type == "Ability Reduction")
        {
            if (stacks && (row = findRow(kAbilityRows, e.name)) != nullptr)
                applyRow(d, *row, e.type == "Ability Increase" ? 1 : -1, n, term());
        }
        else if (e.type == "Bonus")
        {
            if (stacks && (row = statRow(e.name, true)) != nullptr && row->kind != eStat::kPerLevel)
                applyRow(d, *row, 1, n, term());
        }
        else if (e.type == "Penalty")
        {
            if (e.name == "Speed")
                applySpeedPenalty(*this, d, e, n, term());
            else if ((row = statRow(e.name, true)) != nullptr && row->kind != eStat::kPerLevel)
                applyRow(d, *row, -1, n, term());
        }
        else if (e.type == "Immunity")
        {
            if (cBytePair* slot = immunities_.slotByName(e.name))
            {
                if (e.amount == 0)
                    slot->current = kImmunityImmune;
                else
                    slot->bytePairMergeImmunity(static_cast<std::int8_t>(n));
            }
        }
        else if (e.type == "Condition")
        {
            applyCondition(d, e, n, services);
        }
    }
}
