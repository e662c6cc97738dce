// Questions the rules database answers by name: help pages, classes and
// races, ability ranges, enchantments, positions in lists, experience awards,
// formation offsets, damage dice by size and the combat-only spell rule.
#include "rules/rules_data.h"

#include <algorithm>

#include "base/dice.h"
#include "rules/game_services.h"
#include "rules/rules_data_lists.h"

namespace {

bool listHolds(const tStringList& list, const std::string& name, std::size_t limit = static_cast<std::size_t>(-1))
{
    const std::size_t n = std::min(list.size(), limit);
    for (std::size_t i = 0; i < n; ++i)
        if (list[i] == name)
            return true;
    return false;
}

std::int32_t positionIn(const tStringList& list, const std::string& name,
                        std::size_t limit = static_cast<std::size_t>(-1))
{
    const std::size_t n = std::min(list.size(), limit);
    for (std::size_t i = 0; i < n; ++i)
        if (list[i] == name)
            return static_cast<std::int32_t>(i);
    return -1;
}

std::int32_t positionOrZero(const tStringList& list, const std::string& name,
                            std::size_t limit = static_cast<std::size_t>(-1))
{
    return std::max(0, positionIn(list, name, limit));
}

bool isOneOf(const std::string& s, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (s == n)
            return true;
    return false;
}

// Minimum and maximum of each ability (Strength to Charisma) per row of the
// ability range table.
const std::int32_t kAbilityRanges[18][6][2] = {
    {{10, 18}, {8, 18}, {12, 18}, {6, 14}, {10, 18}, {8, 16}},    // 0 Centaur, male
    {{10, 18}, {8, 18}, {12, 18}, {6, 14}, {8, 16}, {10, 18}},    // 1 Centaur
    {{14, 20}, {8, 16}, {10, 18}, {8, 16}, {8, 16}, {6, 14}},     // 2 Drake, male
    {{10, 18}, {8, 14}, {14, 20}, {8, 14}, {6, 16}, {8, 14}},     // 3 Dwarf, male
    {{8, 16}, {8, 14}, {14, 20}, {8, 14}, {8, 18}, {8, 14}},      // 4 Dwarf
    {{6, 16}, {14, 20}, {6, 14}, {16, 20}, {10, 18}, {12, 18}},   // 5 Elf, male
    {{6, 16}, {14, 20}, {6, 14}, {16, 20}, {8, 16}, {14, 20}},    // 6 Elf
    {{16, 20}, {6, 10}, {12, 18}, {6, 12}, {6, 14}, {6, 14}},     // 7 Half-Giant, male
    {{16, 20}, {8, 12}, {10, 16}, {6, 12}, {6, 14}, {6, 14}},     // 8 Half-Giant
    {{6, 14}, {16, 20}, {6, 14}, {8, 18}, {14, 20}, {8, 16}},     // 9 Halfling, male
    {{6, 14}, {16, 20}, {6, 16}, {8, 18}, {12, 18}, {8, 16}},     // 10 Halfling
    {{12, 18}, {8, 16}, {10, 18}, {8, 18}, {10, 18}, {8, 16}},    // 11 Half-Salamander, male
    {{10, 18}, {8, 16}, {12, 18}, {8, 18}, {10, 18}, {8, 16}},    // 12 Half-Salamander
    {{12, 18}, {8, 18}, {8, 18}, {8, 18}, {8, 18}, {8, 18}},      // 13 Human, male
    {{8, 18}, {12, 18}, {8, 18}, {8, 18}, {8, 18}, {8, 18}},      // 14 Human
    {{8, 14}, {10, 18}, {8, 14}, {10, 18}, {8, 16}, {6, 14}},     // 15 Kobold, male
    {{10, 16}, {10, 18}, {8, 14}, {8, 16}, {8, 16}, {6, 14}},     // 16 Kobold
    {{8, 14}, {12, 20}, {8, 14}, {6, 14}, {8, 18}, {6, 12}},      // 17 Mantis
};

struct cSubraceRow
{
    const char* race1;
    const char* race2;   // the other spelling of the race, or null
    const char* subrace[4];
    std::int32_t change;
};

const cSubraceRow kSubraces[] = {
    {"Dwarf", nullptr,
     {"Mountain (-2 ability points, +4 vs trip, bull rush, grease)", "Mountain Dwarf", "Mountain", nullptr}, -2},
    {"Elf", nullptr, {"Grey (-2 ability points, +2 willpower saving throws)", "Grey Elf", "Grey", nullptr}, -2},
    {"Halfling", nullptr,
     {"Stillfinger (-2 ability points, +1 ranged attack rolls)", "Stillfinger Halfling", "Stillfinger", nullptr}, -2},
    {"Half-Giant", "Half Giant",
     {"Toughbone (-2 ability points,+8 HP)", "Toughbone Half-Giant", "Toughbone Half Giant", "Toughbone"}, -2},
    {"Half-Giant", "Half Giant",
     {"Cloudtop (+4 Dex,-2 Con)", "Cloudtop Half-Giant", "Cloudtop Half Giant", "Cloudtop"}, 2},
    {"Half-Giant", "Half Giant",
     {"Guardian (+2 Wis,+2 Cha,-2 Con)", "Guardian Half-Giant", "Guardian Half Giant", "Guardian"}, 2},
    {"Drake", nullptr, {"Ice (-1 ability point,cold breath weapon)", "Ice Drake", "Ice", nullptr}, -1},
    {"Drake", nullptr,
     {"Lightning (-2 ability points,electricity breath weapon)", "Lightning Drake", "Lightning", nullptr}, -2},
    {"Drake", nullptr, {"Acid (-3 ability points,acid breath weapon)", "Acid Drake", "Acid", nullptr}, -3},
    {"Half-Salamander", "Half Salamander",
     {"Frostbrother (-1 ability point,cold damage)", "Frostbrother Half-Salamander", "Frostbrother Half Salamander",
      "Frostbrother"},
     -1},
};

// Damage dice along the damage steps: [size][step] = {count, sides}. Step 10
// is step 6 but for the Medium entry, which is a d12 like step 6.
const std::int32_t kDamageDiceBySize[10][15][2] = {
    // Tiny-
    {{1, 1}, {1, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 3}, {1, 6}, {1, 6}, {1, 6}, {1, 8}, {1, 10}, {1, 8},
     {1, 10}},
    // Tiny
    {{1, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 8}, {2, 2}, {1, 8}, {1, 8}, {1, 8}, {1, 10}, {2, 6}, {1, 10},
     {2, 6}},
    // Small
    {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 8}, {1, 10}, {2, 3}, {1, 10}, {1, 10}, {1, 10}, {2, 6}, {2, 8},
     {2, 6}, {2, 8}},
    // Medium
    {{1, 2}, {1, 3}, {1, 4}, {1, 6}, {1, 8}, {1, 10}, {1, 12}, {2, 4}, {2, 6}, {3, 4}, {1, 12}, {2, 8}, {2, 10},
     {3, 6}, {3, 8}},
    // Large
    {{1, 3}, {1, 4}, {1, 6}, {1, 8}, {2, 6}, {2, 8}, {3, 6}, {2, 6}, {3, 6}, {3, 6}, {3, 6}, {3, 8}, {4, 8}, {4, 6},
     {4, 8}},
    // Huge
    {{1, 4}, {1, 6}, {1, 8}, {2, 6}, {3, 6}, {3, 8}, {4, 6}, {3, 6}, {4, 6}, {4, 6}, {4, 6}, {4, 8}, {6, 8}, {6, 6},
     {6, 8}},
    // Gargantuan
    {{1, 6}, {1, 8}, {2, 6}, {3, 6}, {4, 6}, {4, 8}, {6, 6}, {4, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 8}, {8, 8}, {8, 6},
     {8, 8}},
    // Colossal
    {{1, 8}, {2, 6}, {3, 6}, {4, 6}, {6, 6}, {6, 8}, {8, 6}, {6, 6}, {8, 6}, {8, 6}, {8, 6}, {8, 8}, {12, 8}, {10, 6},
     {12, 8}},
    // Colossal+
    {{2, 6}, {3, 6}, {4, 6}, {6, 6}, {8, 6}, {8, 8}, {10, 6}, {8, 6}, {10, 6}, {10, 6}, {10, 6}, {12, 8}, {16, 8},
     {12, 6}, {16, 8}},
    // Colossal++
    {{3, 6}, {4, 6}, {6, 6}, {8, 6}, {10, 6}, {12, 8}, {12, 6}, {10, 6}, {12, 6}, {12, 6}, {12, 6}, {16, 8}, {20, 8},
     {16, 6}, {20, 8}},
};

// Experience of one creature of challenge rating cr (1 to 40) against a party
// of level L (1 to 30).
std::int32_t xpTableEntry(std::int32_t level, std::int32_t cr)
{
    static const std::int32_t kLevel4[10] = {300, 600, 800, 1200, 1600, 2400, 3200, 4800, 6400, 9600};
    if (level == 4)
        return cr <= 10 ? kLevel4[cr - 1] : 12800;
    if (cr == 1 && (level <= 3 || level == 5))
        return 300;
    // Multipliers for k = cr - level from -7 to 7, as fractions.
    static const std::int32_t kNum[15] = {1, 1, 1, 1, 1, 1, 2, 1, 3, 2, 3, 4, 6, 8, 12};
    static const std::int32_t kDen[15] = {12, 8, 6, 4, 3, 2, 3, 1, 2, 1, 1, 1, 1, 1, 1};
    const std::int32_t effectiveLevel = std::max(level, 3);
    std::int32_t k = cr - effectiveLevel;
    if (k < -7)
        return 0;
    if (k > 7)
        k = 7;
    const std::int64_t num = 300LL * effectiveLevel * kNum[k + 7];
    const std::int64_t den = kDen[k + 7];
    return static_cast<std::int32_t>((2 * num + den) / (2 * den));   // rounded half up
}

}  // namespace

// ---- Help pages ----

std::int32_t cRulesData::attributeHelpTopic(const std::string& name, bool fallBackToIndex) const
{
    for (std::size_t i = 0; i < rulesdata::kAttributeHelpTopicsCount; ++i)
        if (name == rulesdata::kAttributeHelpTopics[i].name)
            return rulesdata::kAttributeHelpTopics[i].topic;
    return fallBackToIndex ? 10000 : 43005;
}

std::int32_t cRulesData::classHelpTopic(const std::string& name) const
{
    if (!name.empty())
        if (const cClassDescription* c = findClassEntry(name))
            return c->getHelpTopic();
    return 23000;
}

// ---- Classes and races ----

const cClassDescription* cRulesData::findClassEntry(const std::string& name) const
{
    const std::int32_t i = positionIn(classNames, name, kClassCount);
    if (i < 0 || static_cast<std::size_t>(i) >= classDescriptions.size())
        return nullptr;
    return &classDescriptions[static_cast<std::size_t>(i)];
}

const cRaceDescription* cRulesData::findTableEntry10(const std::string& name) const
{
    const std::size_t n = std::min<std::size_t>(raceDescriptions.size(), kRaceCount);
    for (std::size_t i = 0; i < n; ++i)
        if (raceDescriptions[i].getName() == name)
            return &raceDescriptions[i];
    return nullptr;
}

bool cRulesData::isNpcClass(const std::string& name)
{
    return isOneOf(name, {"Aristocrat", "Commoner", "Warrior"});
}

bool cRulesData::isRaceName(const std::string& name) const
{
    return listHolds(raceNames, name);
}

bool cRulesData::isClassName(const std::string& name) const
{
    return listHolds(classNames, name);
}

bool cRulesData::isClassOrNpcClass(const std::string& name) const
{
    return isClassName(name) || isNpcClass(name) || name == "Lich";
}

std::string cRulesData::keyAbilityOfClass(const std::string& name)
{
    if (isOneOf(name, {"Wizard", "Sorcerer", "Psionicist", "Lich", "Rogue", "Mage Knight", "Psychic Healer",
                       "Warlock"}))
        return "Intelligence";
    if (isOneOf(name, {"Cleric", "Druid", "Bishop", "Champion", "Psychic Warrior", "Storm Warrior"}))
        return "Wisdom";
    if (name == "Ranger")
        return "Dexterity";
    return "Strength";
}

std::int32_t cRulesData::raceIndex(const std::string& race, bool male)
{
    struct cRow
    {
        const char* race;
        std::int32_t maleRow;     // -1: none
        std::int32_t femaleRow;   // -1: none
    };
    static const cRow kRows[] = {{"Centaur", 0, 1},   {"Drake", 2, -1},           {"Dwarf", 3, 4},
                                 {"Elf", 5, 6},       {"Half-Giant", 7, 8},       {"Halfling", 9, 10},
                                 {"Half-Salamander", 11, 12}, {"Human", 13, 14}, {"Kobold", 15, 16},
                                 {"Mantis", -1, 17}};
    for (const cRow& r : kRows)
        if (race == r.race)
        {
            const std::int32_t row = male ? r.maleRow : r.femaleRow;
            return row < 0 ? 13 : row;
        }
    return 13;
}

std::pair<std::int32_t, std::int32_t> cRulesData::abilityRangeForRace(const std::string& race, bool male,
                                                                      const std::string& ability) const
{
    const std::int32_t row = raceIndex(race, male);
    std::int32_t column = positionOrZero(abilityNames, ability);
    if (column > 5)
        column = 0;
    return {kAbilityRanges[row][column][0], kAbilityRanges[row][column][1]};
}

std::int32_t cRulesData::abilityMinimumForRace(const std::string& race, bool male, const std::string& ability) const
{
    return abilityRangeForRace(race, male, ability).first;
}

std::int32_t cRulesData::abilityMaximumForRace(const std::string& race, bool male, const std::string& ability) const
{
    return abilityRangeForRace(race, male, ability).second;
}

std::int32_t subraceAbilityPointAdjustment(const cRaceDescription& race, const std::string& raceName,
                                           const std::string& subraceName)
{
    std::int32_t points = race.getAbilityPoints();
    for (const cSubraceRow& row : kSubraces)
    {
        const bool raceMatches = raceName == row.race1 || (row.race2 != nullptr && raceName == row.race2);
        if (!raceMatches)
            continue;
        for (const char* s : row.subrace)
            if (s != nullptr && subraceName == s)
                return points + row.change;
    }
    return points;
}

// ---- Enchantments ----

bool cRulesData::isEnhancementEnchantment(const std::string& kind, const std::string& name)
{
    return kind == "Weapon enchantment" &&
           isOneOf(name, {"+1 Enhancement", "+2 Enhancement", "+3 Enhancement", "+4 Enhancement", "+5 Enhancement"});
}

bool cRulesData::isSpecialWeaponEnchantment(const std::string& kind, const std::string& name)
{
    return kind == "Weapon enchantment" && !isEnhancementEnchantment(kind, name);
}

const cEnchantmentDefinition* cRulesData::findEnchantment(const std::string& name) const
{
    for (const cEnchantmentDefinition& e : allEnchantments)
        if (e.getName() == name)
            return &e;
    return nullptr;
}

std::int32_t cRulesData::enchantmentLevel(const std::string& name) const
{
    const cEnchantmentDefinition* e = findEnchantment(name);
    return e != nullptr ? e->getLevel() : 0;
}

// ---- Positions in lists ----

std::int32_t cRulesData::squareKindIndex(const std::string& name) const { return positionOrZero(squareKindNames, name); }
std::int32_t cRulesData::tileKindIndex(const std::string& name) const { return positionOrZero(tileKindNames, name); }
std::int32_t cRulesData::abilityIndex(const std::string& name) const { return positionOrZero(abilityNames, name); }
std::uint8_t cRulesData::sizeIndex(const std::string& name) const
{
    return static_cast<std::uint8_t>(positionOrZero(sizeNames, name));
}
std::int32_t cRulesData::classIndex(const std::string& name) const
{
    return positionOrZero(classNames, name, kClassCount);
}
std::int32_t cRulesData::raceNameIndex(const std::string& name) const
{
    return positionOrZero(raceNames, name, kRaceCount);
}

bool cRulesData::isArmourName(const std::string& name) const
{
    return listHolds(armourNames, name);
}

bool cRulesData::isBowName(const std::string& name) const
{
    return name == "Sling" || listHolds(bowNames, name);
}

// ---- Damage dice by size ----

cSizedDice cRulesData::scaleDamageDice(const cSizedDice& dice, const std::string& targetSize) const
{
    cSizedDice result;
    result.setSizeName(targetSize);
    const std::int32_t from = positionOrZero(sizeNames, dice.getSizeName(), 10);
    const std::int32_t to = positionOrZero(sizeNames, targetSize, 10);
    for (std::int32_t step = 0; step < 15; ++step)
    {
        const std::int32_t* e = kDamageDiceBySize[from][step];
        if (e[0] == dice.getDiceCount() && e[1] == dice.getDieSides())
        {
            result.setDiceCount(kDamageDiceBySize[to][step][0]);
            result.setDieSides(kDamageDiceBySize[to][step][1]);
            result.setValid(true);
            return result;
        }
    }
    return result;
}

// ---- Spells ----

bool cRulesData::combatOnlySpellRule(bool hasEffects, const std::string& firstDuration, const std::string& shortName,
                                     const std::string& aiType, bool healingOrHarmingSpell)
{
    if (!hasEffects)
        return false;
    std::string duration = firstDuration;
    if (isOneOf(duration, {"Until rest or blocked 10/lvl", "Until rest or blocked 10/lvl up to 100",
                           "Until rest or blocked 10/lvl up to 150"}))
        duration = "Until rest";
    if (healingOrHarmingSpell)
        return false;
    if (isOneOf(aiType, {"Single target damage", "Group damage", "Single target weaken", "Group weaken", "Summon"}))
        return true;
    if (isOneOf(shortName, {"Energy Wall", "Rage", "Barbarian Rage"}))
        return true;
    if (isOneOf(aiType, {"Single target boost", "Group boost", "Single target cure", "Group cure", "Utility"}) &&
        isOneOf(duration, {"Instantaneous", "Permanent", "Until rest"}))
        return false;
    return true;
}

// ---- Free lookups ----

namespace {
const char* const kAlignmentCodes[9][2] = {
    {"LG", "Lawful Good"},    {"NG", "Neutral Good"}, {"CG", "Chaotic Good"},
    {"LN", "Lawful Neutral"}, {"TN", "True Neutral"}, {"CN", "Chaotic Neutral"},
    {"LE", "Lawful Evil"},    {"NE", "Neutral Evil"}, {"CE", "Chaotic Evil"},
};
}  // namespace

std::string alignmentName(const std::string& code)
{
    for (const auto& row : kAlignmentCodes)
        if (code == row[0])
            return row[1];
    return std::string();
}

std::string alignmentCode(const std::string& name)
{
    for (const auto& row : kAlignmentCodes)
        if (name == row[1])
            return row[0];
    return std::string();
}

std::string genderCode(const std::string& gender)
{
    if (gender == "Male")
        return "M";
    if (gender == "Female")
        return "F";
    return "-";
}

std::int32_t xpAwardForLevelAndCR(std::int32_t partyLevel, float challengeRating)
{
    const std::int32_t level = std::min(std::max(partyLevel, 1), 30);
    if (challengeRating < 1.0f)
        return static_cast<std::int32_t>(static_cast<float>(xpTableEntry(level, 1)) * challengeRating);
    std::int32_t cr = static_cast<std::int32_t>(challengeRating);
    if (cr > 40)
        cr = 40;
    return xpTableEntry(level, cr);
}

std::pair<std::int32_t, std::int32_t> directionOffset(std::int32_t code)
{
    static const std::int32_t kOffsets[20][2] = {{0, 0},  {-1, 1}, {1, 1},  {0, 1},  {-1, 0}, {1, 0},  {0, 2},
                                                 {-1, 2}, {1, 2},  {2, 1},  {2, 0},  {2, 2},  {0, 3},  {-1, 3},
                                                 {1, 3},  {2, 3},  {-2, 1}, {-2, 0}, {-2, 2}, {-2, 3}};
    if (code < 1 || code > 19)
        return {0, 0};
    return {kOffsets[code][0], kOffsets[code][1]};
}

// ---- Random draws ----

namespace {
std::string randomEntry(tRandomGenerator& random, const tStringList& list)
{
    if (list.empty())
        return std::string();
    const std::int32_t roll = rollDice(random, static_cast<std::int32_t>(list.size()), 1);
    if (roll < 1 || static_cast<std::size_t>(roll) > list.size())
        return std::string();
    return list[static_cast<std::size_t>(roll - 1)];
}
}  // namespace

std::string cRulesData::randomWeaponType(tRandomGenerator& random) const
{
    return randomEntry(random, allWeaponNames);
}

std::string cRulesData::randomMaleName(tRandomGenerator& random) const
{
    return randomEntry(random, maleNames);
}

std::string cRulesData::randomFemaleName(tRandomGenerator& random) const
{
    return randomEntry(random, femaleNames);
}

const tStringList& stackingBonusTypesOf(const cGameServices* game)
{
    static const tStringList fixed(rulesdata::kStackingBonusTypeNames,
                                   rulesdata::kStackingBonusTypeNames + rulesdata::kStackingBonusTypeNamesCount);
    return game ? game->getRulesData().stackingBonusTypes() : fixed;
}
