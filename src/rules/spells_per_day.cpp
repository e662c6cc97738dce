// Castings per day: the class tables by base caster level, bonus spells of
// the key ability, the feats and domain that add castings, and the items
// that give extra slots; on request the castings left are refilled.
#include <array>
#include <cstddef>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "rules/creature.h"
#include "rules/spell_rule_helpers.h"

using namespace spellrules;

namespace {

// One column of castings per day: the counts of levels 1, 2, 3 ... for base
// caster levels 1 to 20 (20 and above use the last). "-" means no row.
using tCastingColumn = std::array<const char*, 20>;

const tCastingColumn kWizard = {"1", "2", "2 1", "3 2", "3 2 1", "3 3 2", "4 3 2 1", "4 3 3 2", "4 4 3 2 1",
                                "4 4 3 3 2", "4 4 4 3 2 1", "4 4 4 3 3 2", "4 4 4 4 3 2 1", "4 4 4 4 3 3 2",
                                "4 4 4 4 4 3 2 1", "4 4 4 4 4 3 3 2", "4 4 4 4 4 4 3 2 1", "4 4 4 4 4 4 3 3 2",
                                "4 4 4 4 4 4 4 3 3", "4 4 4 4 4 4 4 4 4"};
const tCastingColumn kSorcerer = {"1", "2", "3", "3 1", "3 2", "4 2 1", "4 3 2", "4 3 2 1", "4 3 3 2",
                                  "5 4 3 2 1", "5 4 3 3 2", "5 4 4 3 2 1", "5 4 4 3 3 2", "5 5 4 4 3 2 1",
                                  "6 5 4 4 3 3 2", "6 5 5 4 4 3 2 1", "6 5 5 4 4 3 3 2", "6 5 5 5 4 4 3 3",
                                  "6 6 5 5 4 4 3 3 1", "6 6 5 5 5 4 4 3 2"};
const tCastingColumn kCleric = {"1", "2", "2 1", "3 2", "3 2 1", "3 3 2", "4 3 2 1", "4 3 3 2", "4 4 3 2 1",
                                "4 4 3 3 2", "5 4 4 3 2 1", "5 4 4 3 3 2", "5 5 4 4 3 2 1", "5 5 4 4 3 3 2",
                                "5 5 5 4 4 3 2 1", "5 5 5 4 4 3 3 2", "5 5 5 5 4 4 3 2 1", "5 5 5 5 4 4 3 3 2",
                                "5 5 5 5 5 4 4 3 3", "5 5 5 5 5 4 4 4 4"};
const tCastingColumn kBishop = {"1", "2", "2 1", "3 2", "3 2", "3 3 1", "4 3 2", "4 3 3 1", "4 4 3 2",
                                "4 4 3 3", "5 4 4 3 1", "5 4 4 3 2", "5 5 4 4 3 1", "5 5 4 4 3 2",
                                "5 5 5 4 4 3", "5 5 5 4 4 3 1", "5 5 5 5 4 4 2", "5 5 5 5 4 4 3",
                                "5 5 5 5 5 4 3", "5 5 5 5 5 4 4"};
const tCastingColumn kChampion = {"1", "2", "2 1", "3 2", "3 2", "3 3 1", "3 3 2", "4 3 3 1", "4 3 3 2",
                                  "4 4 3 3", "4 4 3 3 1", "4 4 4 3 2", "4 4 4 3 3 1", "4 4 4 4 3 2",
                                  "4 4 4 4 3 3", "4 4 4 4 3 3 1", "4 4 4 4 4 3 2", "4 4 4 4 4 3 3",
                                  "4 4 4 4 4 4 3", "4 4 4 4 4 4 4"};
const tCastingColumn kMageKnight = {"1", "2", "2", "2 1", "2 2", "2 2", "2 2 1", "2 2 2", "3 2 2", "3 2 2 1",
                                    "3 2 2 2", "3 3 2 2", "3 3 2 2 1", "3 3 2 2 2", "3 3 3 2 2", "3 3 3 2 2 1",
                                    "3 3 3 2 2 2", "3 3 3 3 2 2", "3 3 3 3 3 2", "3 3 3 3 3 3"};
const tCastingColumn kPsychicHealer = {"1", "2", "3", "3 1", "3 2", "3 2 1", "3 3 2", "3 3 2 1", "4 3 3 2",
                                       "4 3 3 2 1", "4 3 3 3 2", "4 3 3 3 2 1", "4 4 3 3 3 2",
                                       "4 4 3 3 3 2 1", "4 4 4 3 3 3 2", "4 4 4 3 3 3 2 1", "4 4 4 4 3 3 3 2",
                                       "4 4 4 4 3 3 3 3", "4 4 4 4 4 3 3 3 1", "4 4 4 4 4 3 3 3 2"};
// A 0 is a level that exists with no castings of its own.
const tCastingColumn kPaladin = {"-", "0", "0", "0", "1", "1 0", "1 0", "1 1", "2 1 0", "2 1 0",
                                 "2 1 1", "2 2 1 0", "3 2 1 0", "3 2 1 1", "3 2 2 1", "3 3 2 1",
                                 "3 3 2 1", "3 3 2 2", "3 3 3 2", "3 3 3 3"};

// A casting class: its names, its column, whether its levels exist without
// castings (the half casters) and the abilities that give bonus spells.
struct cCastingClass
{
    std::array<const char*, 3> names;
    const tCastingColumn* column;
    bool halfCaster;
    std::array<const char*, 2> bonusAbilities;
};

// Tested in this order.
const cCastingClass kCastingClasses[] = {
    {{"Psychic Healer", "Warlock", nullptr}, &kPsychicHealer, false, {"Charisma", nullptr}},
    {{"Bishop", nullptr, nullptr}, &kBishop, false, {"Wisdom", nullptr}},
    {{"Champion", "Storm Warrior", nullptr}, &kChampion, false, {"Wisdom", nullptr}},
    {{"Mage Knight", nullptr, nullptr}, &kMageKnight, false, {"Intelligence", nullptr}},
    {{"Wizard", "Lich", nullptr}, &kWizard, false, {"Intelligence", nullptr}},
    {{"Sorcerer", nullptr, nullptr}, &kSorcerer, false, {"Charisma", nullptr}},
    {{"Cleric", "Druid", nullptr}, &kCleric, false, {"Wisdom", nullptr}},
    {{"Paladin", nullptr, nullptr}, &kPaladin, true, {"Wisdom", "Charisma"}},
    {{"Ranger", nullptr, nullptr}, &kPaladin, true, {"Wisdom", nullptr}},
    {{"Rogue", nullptr, nullptr}, &kPaladin, true, {"Intelligence", nullptr}},
};

const tNames kNonCasters = {"Barbarian", "Fighter", "Gladiator", "Monk", "Death Knight"};

// Castings added by feats, a domain and a rogue speciality, to the levels
// the creature has: the first and last level and the amount.
const struct {
    cCasterTest test;
    const char* onlyClass;  // null: any class
    int firstLevel;
    int lastLevel;
    int amount;
} kAdditions[] = {
    {{eTest::featAnyPrefix, "Improved Astral Balance"}, nullptr, 1, 2, 1},
    {{eTest::featAnyPrefix, "Greater Astral Balance"}, nullptr, 3, 4, 1},
    {{eTest::featAnyPrefix, "Perfect Astral Balance"}, nullptr, 5, 6, 1},
    {{eTest::domain, "Magic"}, nullptr, 1, 3, 2},
    {{eTest::domain, "Magic"}, nullptr, 4, 6, 1},
    {{eTest::feat, "[Class] Rogue Specialisation Ninja"}, "Rogue", 1, 4, 1},
    {{eTest::featAnyPrefix, "Astral Projection"}, nullptr, 1, 9, 2},
    {{eTest::feat, "[Class] Elemental Sphere, Cosmos"}, nullptr, 1, 6, 1},
};

// The body slots whose items may give extra slots, before the hands.
const char* const kItemSlotsBeforeHands[] = {"Head", "Neck", "Torso", "Waist", "Feet", "Arms",
                                             "Back", "Right finger", "Left finger", "Ammunition",
                                             "Ranged weapon"};

const cCastingClass* castingClassOf(const std::string& className)
{
    for (const cCastingClass& group : kCastingClasses)
        for (const char* name : group.names)
            if (name && className == name) return &group;
    return nullptr;
}

// The counts of the column's row for the base caster level; false for no row.
bool castingRow(const tCastingColumn& column, int baseCasterLevel, std::array<cFlaggedInt, 9>& counts)
{
    if (baseCasterLevel <= 0) return false;
    const char* text = column[static_cast<std::size_t>(std::min(baseCasterLevel, 20) - 1)];
    if (std::string(text) == "-") return false;
    char* end = nullptr;
    for (std::size_t level = 0; level < counts.size(); ++level, text = end) {
        const long count = std::strtol(text, &end, 10);
        if (end == text) break;
        counts[level] = cFlaggedInt(true, static_cast<int>(count));
    }
    return true;
}

}  // namespace

void cCreature::computeSpellcasting(bool refill, cGameServices* game)
{
    const std::string& className = getClassName();
    const bool nonCaster = (className == "Rogue" && hasFeat("[Class] Rogue Specialisation Swashbuckler") != 0) ||
                           isOneOf(className, kNonCasters);
    // What the previous computation added on top of the class's castings goes
    // first: a class without a casting table keeps its slots, and adding the
    // feats' and items' castings to them again would raise them every time.
    std::array<std::int8_t, 9>& added = derived_.addedCastingsPerDay;
    for (std::size_t level = 0; level < spellSlots_.size() && level < added.size(); ++level)
        spellSlots_[level].perDay = static_cast<std::int8_t>(spellSlots_[level].perDay - added[level]);
    added.fill(0);
    if (nonCaster) {
        spellSlots_.clear();
        return;
    }

    // The class table and the key abilities; a class without a table keeps
    // what it has.
    if (const cCastingClass* group = castingClassOf(className)) {
        std::array<cFlaggedInt, 9> counts{};
        const bool hasRow = castingRow(*group->column, baseCasterLevel_, counts);
        if (group->halfCaster) {
            if (!hasRow) return;
            setSpellsPerDayOptional(counts);
        } else if (hasRow) {
            std::array<int, 9> values{};
            for (std::size_t level = 0; level < counts.size(); ++level) values[level] = counts[level].value;
            setSpellsPerDay(values);
        }
        for (const char* ability : group->bonusAbilities)
            if (ability) addBonusSpells(ability);
    }

    std::array<std::int8_t, 9> before{};
    for (std::size_t level = 0; level < spellSlots_.size() && level < before.size(); ++level)
        before[level] = spellSlots_[level].perDay;
    for (const auto& addition : kAdditions) {
        if (addition.onlyClass && className != addition.onlyClass) continue;
        if (!casterPasses(addition.test, *this)) continue;
        std::array<int, 9> amounts{};
        for (int level = addition.firstLevel; level <= addition.lastLevel; ++level)
            amounts[static_cast<std::size_t>(level - 1)] = addition.amount;
        addToCastingsPerDay(amounts);
    }

    // Items: the body slots, the hands of every pair of arms, then each
    // backpack position followed by what is stored inside it.
    for (const char* slot : kItemSlotsBeforeHands) addExtraSpellSlots(findEquipment(equipment_, slot, 0), game);
    const std::int32_t pairs = armPairCount();
    for (std::int32_t pair = 1; pair <= pairs; ++pair) {
        addExtraSpellSlots(findEquipment(equipment_, handLocation("Right hand", pair), 0), game);
        addExtraSpellSlots(findEquipment(equipment_, handLocation("Left hand", pair), 0), game);
    }
    for (int position = 1; position <= 16; ++position) {
        const cEquipmentEntry* backpack = findEquipment(equipment_, "Backpack", position);
        if (!backpack) continue;
        addExtraSpellSlots(backpack, game);
        for (const cEquipmentEntry& inside : backpack->contents) addExtraSpellSlots(&inside, game);
    }

    for (std::size_t level = 0; level < spellSlots_.size() && level < added.size(); ++level)
        added[level] = static_cast<std::int8_t>(spellSlots_[level].perDay - before[level]);

    if (!refill) return;
    const int highest = maxSpellLevel(false);
    for (std::size_t level = 1; level <= spellSlots_.size(); ++level) {
        cSpellSlotPair& slot = spellSlots_[level - 1];
        slot.remaining = static_cast<int>(level) <= highest ? slot.perDay : 0;
    }
}
