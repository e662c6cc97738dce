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
#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/game_services.h"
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
    addModifier(list, abilityEntry, cCreature::abilityModifier(abilityScore), abilityTopic);
    return getModifierTotal(list, true);
}

// Progressions of the NPC classes, the lich and the creature types, tried in
// this order after the character classes of the rules data.
enum class eSave
{
    Poor,
    Good,
    ByAbilities,  // good Reflex when Strength is below Dexterity, else good Fortitude
};
enum eAttack
{
    kLowAttack = 0,
    kMediumAttack = 1,
    kHighAttack = 2,
};
struct cLevelRow
{
    const char* name;
    int sides;
    int attack;
    eSave fortitude, reflex, willpower;
};
constexpr eSave P = eSave::Poor, G = eSave::Good, A = eSave::ByAbilities;
const cLevelRow kLevelRows[] = {
    {"Lich", 12, kMediumAttack, P, P, G},         {"Commoner", 6, kLowAttack, P, P, P},
    {"Warrior", 8, kHighAttack, G, P, P},         {"Aristocrat", 8, kMediumAttack, P, P, G},
    {"Animal", 8, kMediumAttack, G, G, P},        {"Dragon", 12, kHighAttack, G, G, G},
    {"Construct", 10, kMediumAttack, P, P, P},    {"Magical Beast", 10, kHighAttack, G, G, P},
    {"Outsider", 8, kHighAttack, G, G, G},        {"Undead", 12, kLowAttack, P, P, G},
    {"Monstrous Humanoid", 8, kHighAttack, P, G, G}, {"Aberration", 8, kMediumAttack, P, P, G},
    {"Ooze", 10, kMediumAttack, P, P, P},         {"Giant", 8, kMediumAttack, G, P, P},
    {"Elemental", 8, kMediumAttack, A, A, P},     {"Humanoid", 8, kMediumAttack, A, A, P},
};

const cLevelRow* levelRowOf(const std::string& name)
{
    for (const cLevelRow& row : kLevelRows)
        if (name == row.name) return &row;
    return nullptr;
}

// A good save rises at even levels, a poor one at multiples of 3.
void advanceSave(cBytePair& save, bool good, int level)
{
    if (good ? level % 2 == 0 : level % 3 == 0) save.bytePairAddToFirst(1);
}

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
const std::vector<const char*> kFightingClasses = {"Barbarian", "Bard", "Death Knight", "Fighter", "Paladin", "Ranger"};

bool challengeRatingRises(const cCreature& creature, const cRulesData& rules)
{
    const std::string& name = creature.getClassName();
    const int level = creature.classLevel().base;
    const bool fewRacialDice = creature.getBaseHitDice() <= 1.0f;
    if (rules.isClassOrNpcClass(name)) {
        if (fewRacialDice) return !(cRulesData::isNpcClass(name) && level == 1);
        if (textIsOneOf(name, kFightingClasses)) return true;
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
    const cLevelRow* row = levelRowOf(className_);
    return row ? row->sides : 0;
}

void cCreature::addHitDie(const cRulesData* rules, tRandomGenerator* dice, int sides)
{
    if (rules) {
        if (challengeRatingRises(*this, *rules)) challengeRating_ = std::trunc(challengeRating_ + 1.0f);
        hitDice_.base = std::trunc(hitDice_.base + 1.0f);
        hitDice_.current = std::trunc(hitDice_.current + 1.0f);
        classLevel_.addToFirst(1);
        classLevel_.addToSecond(1);
        baseCasterLevel_ = byteCount(baseCasterLevel_ + 1);
    }
    if (!dice) return;
    if (creatureType_ == "Undead") sides = 12;
    const std::int32_t gained = std::max(1, rollDice(*dice, sides, 1) + abilityModifier(constitution_.base));
    maxHitPoints_.base = int32Count(std::int64_t{maxHitPoints_.base} + gained);
    maxHitPoints_.current = maxHitPoints_.base;
    healOrHarm(int32Count(std::int64_t{hitPoints_} + gained), true);
}

void cCreature::advanceLevel(cGameServices* game, bool skipHitDie)
{
    int sides = 0;
    int attack = 0;
    bool goodFortitude = false, goodReflex = false, goodWillpower = false;
    const cRulesData* rules = rulesDataOf(game);
    const cClassDescription* entry =
        rules && rules->isClassName(className_) ? rules->findClassEntry(className_) : nullptr;
    if (entry) {
        sides = entry->getHitDie();
        attack = entry->getAttackProgression();
        goodFortitude = entry->getGoodFortitude();
        goodReflex = entry->getGoodReflex();
        goodWillpower = entry->getGoodWillpower();
    } else if (const cLevelRow* row = levelRowOf(className_)) {
        const bool reflexByAbilities = strength_.base < dexterity_.base;
        const auto good = [reflexByAbilities](eSave save, bool reflexSave) {
            return save == eSave::Good || (save == eSave::ByAbilities && reflexSave == reflexByAbilities);
        };
        sides = row->sides;
        attack = row->attack;
        goodFortitude = good(row->fortitude, false);
        goodReflex = good(row->reflex, true);
        goodWillpower = good(row->willpower, false);
    } else {
        return;
    }
    if (!skipHitDie && game) addHitDie(nullptr, &game->getRandomGenerator(), sides);
    addBaseAttackStepByIndex(attack);
    const int level = classLevel_.base;
    advanceSave(fortitude_, goodFortitude, level);
    advanceSave(reflex_, goodReflex, level);
    advanceSave(willpower_, goodWillpower, level);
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
