// Number rules on a creature's hit dice and levels: the hit die, adding a
// hit die with the challenge-rating rule, class levels from hit dice, spells
// per day, statistic minimums, modifier totals and the death-throes
// difficulty class.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "base/arithmetic.h"
#include "base/modifier_list.h"
#include "rules/creature.h"
#include "rules/rule_records.h"
#include "rules/rules_data.h"

namespace {

// A difficulty class of 10 + half the hit dice + an ability modifier, its
// three terms appended to the list (whose own help topic becomes 21140).
int hitDiceDifficultyClass(cModifierList& list, std::int32_t baseTopic, float hitDice, const char* abilityEntry,
                           int abilityScore, std::int32_t abilityTopic)
{
    setModifierListBase(list, 21140);
    addModifier(list, "Base Value", 10, baseTopic);
    addModifier(list, "Half of Hit Dice", integerPart<std::int32_t>(hitDice) / 2, 21020);
    addModifier(list, abilityEntry, abilityScore / 2 - 5, abilityTopic);
    return getModifierTotal(list, true);
}

// Hit dice of the NPC classes, the lich and the creature types.
struct cHitDieRow
{
    const char* name;
    int sides;
};
const cHitDieRow kHitDice[] = {
    {"Lich", 12},         {"Commoner", 6},          {"Warrior", 8},          {"Aristocrat", 8},
    {"Dragon", 12},       {"Undead", 12},           {"Construct", 10},       {"Magical Beast", 10},
    {"Ooze", 10},         {"Animal", 8},            {"Outsider", 8},         {"Monstrous Humanoid", 8},
    {"Aberration", 8},    {"Giant", 8},             {"Elemental", 8},        {"Humanoid", 8},
};

// The creature types whose challenge rating rises every period-th level:
// with one racial hit die or less at the levels that are multiples of the
// period, with more one level earlier.
struct cRatingStep
{
    const char* type;
    int period;
};
const cRatingStep kRatingSteps[] = {
    {"Animal", 3},     {"Magical Beast", 3}, {"Monstrous Humanoid", 3}, {"Dragon", 2},   {"Outsider", 2},
    {"Aberration", 4}, {"Ooze", 4},          {"Construct", 4},          {"Elemental", 4}, {"Giant", 4},
    {"Humanoid", 4},   {"Undead", 4},
};

// Classes whose rating rises with every level even with racial hit dice.
const char* const kFightingClasses[] = {"Barbarian", "Bard", "Death Knight", "Fighter", "Paladin", "Ranger"};

bool challengeRatingRises(const cCreature& creature, const cRulesData& rules)
{
    const std::string& name = creature.getClassName();
    const int level = creature.classLevel().base;
    const bool fewRacialDice = creature.getBaseHitDice() <= 1.0f;
    if (rules.isClassOrNpcClass(name)) {
        if (fewRacialDice) return !(cRulesData::isNpcClass(name) && level == 1);
        for (const char* fighting : kFightingClasses)
            if (name == fighting) return true;
        if (name == "Lich" && creature.getRace() == "Lich") return true;
        return creature.getBaseHitDice() < static_cast<float>(level + 1) || level % 2 == 0;
    }
    for (const cRatingStep& step : kRatingSteps) {
        if (name != step.type) continue;
        const int phase = ((level % step.period) + step.period) % step.period;
        return phase == (fewRacialDice ? 0 : step.period - 1);
    }
    return false;
}

// Sizes the castings-per-day list to levels entries and stores the counts of
// levels 1 ... levels; castings left stay as they are.
void storeCastingsPerDay(std::vector<cSpellSlotPair>& slots, std::size_t levels, const std::array<int, 9>& counts)
{
    slots.resize(levels);
    for (std::size_t i = 0; i < levels; ++i) slots[i].perDay = byteCount(counts[i]);
}

// An ability's minimum of 0.
struct cAbilityMinimum
{
    cBytePair& (cCreature::*score)();
    int list;
    const char* entry;
    std::int32_t helpTopic;
};
const cAbilityMinimum kAbilityMinimums[] = {
    {&cCreature::strength, kModStrength, "Minimum Strength 0", 21070},
    {&cCreature::dexterity, kModDexterity, "Minimum Dexterity 0", 21080},
    {&cCreature::constitution, kModConstitution, "Minimum Constitution 0", 21090},
    {&cCreature::intelligence, kModIntelligence, "Minimum Intelligence 0", 21100},
    {&cCreature::wisdom, kModWisdom, "Minimum Wisdom 0", 21110},
    {&cCreature::charisma, kModCharisma, "Minimum Charisma 0", 21120},
};

} // namespace

int cCreature::hitDieSize(const cRulesData& rules) const
{
    if (rules.isClassName(className_)) {
        if (const cClassDescription* entry = rules.findClassEntry(className_)) return entry->getHitDie();
    }
    for (const cHitDieRow& row : kHitDice)
        if (className_ == row.name) return row.sides;
    return 0;
}

void cCreature::addHitDie(const cRulesData& rules)
{
    if (challengeRatingRises(*this, rules)) challengeRating_ = std::trunc(challengeRating_ + 1.0f);
    hitDice_.base = std::trunc(hitDice_.base + 1.0f);
    hitDice_.current = std::trunc(hitDice_.current + 1.0f);
    classLevel_.addToFirst(1);
    classLevel_.addToSecond(1);
    baseCasterLevel_ = byteCount(baseCasterLevel_ + 1);
}

float cCreature::computeClassLevels(const cRulesData& rules)
{
    if (!rules.isClassName(className_) && !cRulesData::isNpcClass(className_)) {
        // A creature type (or a lich): at least level 1, from its hit dice.
        classLevel_.base = std::max<std::int8_t>(1, integerPart<std::int8_t>(hitDice_.base));
        classLevel_.current = std::max<std::int8_t>(1, integerPart<std::int8_t>(hitDice_.current));
        return hitDice_.base;
    }
    const std::int64_t racial = baseHitDice_ > 1.0f ? integerPart<std::int32_t>(baseHitDice_) : 0;
    classLevel_.base = byteCount(int32Count(integerPart<std::int32_t>(hitDice_.base) - racial));
    classLevel_.current = byteCount(int32Count(integerPart<std::int32_t>(hitDice_.current) - racial));
    return baseHitDice_;
}

void cCreature::setSpellsPerDayOptional(const std::array<cFlaggedInt, 9>& counts)
{
    std::size_t levels = 0;
    std::array<int, 9> values{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        values[i] = counts[i].value;
        if (counts[i].isSet()) levels = i + 1;
    }
    storeCastingsPerDay(spellSlots_, levels, values);
}

void cCreature::setSpellsPerDay(const std::array<int, 9>& counts)
{
    std::size_t levels = 0;
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (byteCount(counts[i]) > 0) levels = i + 1;
    storeCastingsPerDay(spellSlots_, levels, counts);
}

void cCreature::applyStatisticMinimums()
{
    for (const cAbilityMinimum& minimum : kAbilityMinimums) {
        cBytePair& score = (this->*minimum.score)();
        if (score.current >= 0) continue;
        addModifier(derived_.modifiers.lists[minimum.list], minimum.entry, -score.current, minimum.helpTopic);
        score.current = 0;
        break;  // the others wait for the next recompute
    }
    if (speed_.current <= 0) {
        addModifier(speedModifiers(), "Minimum Speed 1", int32Count(1 - std::int64_t{speed_.current}), 43180);
        speed_.current = 1;
    }
    if (hitDice_.current < 0.0f) {
        addModifier(levelModifiers(), "Minimum Level 0",
                    int32Count(-std::int64_t{integerPart<std::int32_t>(hitDice_.current)}), 21020);
        hitDice_.current = 0.0f;
    }
}

void cCreature::sumModifierTotals(cModifierBlock& block)
{
    // Their totals come from elsewhere.
    static const int kKeptTotals[] = {kModArmourClass, kModTouchArmourClass, kModSpare1, kModSpare2, kModSpare3};
    for (int i = 0; i < kModifierListCount; ++i) {
        bool kept = false;
        for (int k : kKeptTotals) kept = kept || k == i;
        if (!kept) recomputeModifierTotal(block.lists[i]);
    }
}

int cCreature::deathThroesDifficultyClass(cModifierList& list) const
{
    clearModifierList(list);
    setModifierListName(list, "Death Throes Difficulty Class");
    return hitDiceDifficultyClass(list, 38230, hitDice_.current, "Constitution Modifier", constitution_.current, 21090);
}

int cCreature::breathOrGazeDifficultyClass(cModifierList& list, const std::string* kind) const
{
    // Breath weapons resist with Constitution, gaze attacks (and any other
    // kind) with Charisma; only the two known kinds name the list.
    const bool hasBreath = specialAbilities_.findByNameAndDetail("Breath Weapon", std::string()) != nullptr;
    const bool hasGaze = specialAbilities_.findByNameAndDetail("Gaze Attack", std::string()) != nullptr;
    const bool breath = kind ? *kind == "Breath Weapon" : hasBreath;
    const bool named = kind ? breath || *kind == "Gaze Attack" : hasBreath || hasGaze;
    if (named) setModifierListName(list, breath ? "Breath Weapon Difficulty Class" : "Gaze Attack Difficulty Class");
    if (breath)
        return hitDiceDifficultyClass(list, 38060, hitDice_.current, "Constitution Modifier", constitution_.current,
                                      21090);
    return hitDiceDifficultyClass(list, 38410, hitDice_.current, "Charisma Modifier", charisma_.current, 21120);
}
