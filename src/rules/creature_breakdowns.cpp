// The breakdown lists of a creature's statistics: each recompute empties the
// lists of this table, names them after the statistic and the creature and
// enters the base terms; the effect passes and later steps append the rest.
// Armour Class, touch Armour Class and size are named and filled elsewhere.
#include <cstdint>
#include <string>

#include "base/arithmetic.h"
#include "base/modifier_list.h"
#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/rules_data.h"

namespace {

// The base term of a list, read from the creature's base values.
enum class eBaseTerm
{
    kNone,
    kByte,        // a signed byte pair's base
    kPowerPoints, // "... (" + class name + ")"
    kSpeed,
    kAttack,      // "... (" + class name + ")", bonus type "Generic"
    kResistance,  // only when above 0
};

struct cBreakdownRow
{
    int list;
    const char* prefix;
    std::int32_t helpTopic;
    eBaseTerm term;
    const char* termName;
    cBytePair cCreatureData::*pair;  // for the byte terms
};

// In list order; the hit dice come first and have terms of their own.
const cBreakdownRow kBreakdownRows[] = {
    {kModStrength, "Strength (", 21070, eBaseTerm::kByte, "Base Strength", &cCreatureData::strength_},
    {kModDexterity, "Dexterity (", 21080, eBaseTerm::kByte, "Base Dexterity", &cCreatureData::dexterity_},
    {kModConstitution, "Constitution (", 21090, eBaseTerm::kByte, "Base Constitution",
     &cCreatureData::constitution_},
    {kModIntelligence, "Intelligence (", 21100, eBaseTerm::kByte, "Base Intelligence",
     &cCreatureData::intelligence_},
    {kModWisdom, "Wisdom (", 21110, eBaseTerm::kByte, "Base Wisdom", &cCreatureData::wisdom_},
    {kModCharisma, "Charisma (", 21120, eBaseTerm::kByte, "Base Charisma", &cCreatureData::charisma_},
    {kModFortitude, "Fortitude (", 21140, eBaseTerm::kByte, "Base Fortitude", &cCreatureData::fortitude_},
    {kModReflex, "Reflex (", 21140, eBaseTerm::kByte, "Base Reflex", &cCreatureData::reflex_},
    {kModWillpower, "Willpower (", 21140, eBaseTerm::kByte, "Base Willpower", &cCreatureData::willpower_},
    {kModMaxHitPoints, "Hit Points (", 21030, eBaseTerm::kNone, "", nullptr},
    {kModMaxPowerPoints, "Power Points (", 21035, eBaseTerm::kPowerPoints, "Base Power Points (", nullptr},
    {kModSpeed, "Speed (", 41006, eBaseTerm::kSpeed, "Base Speed", nullptr},
    {kModBaseAttackBonus, "Base Attack Bonus (", 21130, eBaseTerm::kAttack, "Base Value (",
     &cCreatureData::baseAttackBonus_},
    {kModAttackRoll, "Attack Bonus (", 41003, eBaseTerm::kNone, "", nullptr},
    {kModDamageRoll, "Damage Bonus (", 41004, eBaseTerm::kNone, "", nullptr},
    {kModConcentration, "Concentration Bonus (", 41021, eBaseTerm::kNone, "", nullptr},
    {kModInitiative, "Initiative Bonus (", 41007, eBaseTerm::kNone, "", nullptr},
    {kModSpellResistance, "Spell Resistance (", 38530, eBaseTerm::kResistance, "Racial Spell Resistance",
     &cCreatureData::spellResistance_},
    {kModSpellPenetration, "Spell Penetration Bonus (", 38530, eBaseTerm::kNone, "", nullptr},
};

constexpr std::int32_t kHitDiceTopic = 21020;

// Empties the list and gives it its name and help topic.
void startList(cModifierList& list, const std::string& name, std::int32_t helpTopic)
{
    clearModifierList(list);
    setModifierListName(list, name);
    setModifierListHelpTopic(list, helpTopic);
}

bool countsAsClass(const std::string& className, const cGameServices* game)
{
    if (game != nullptr) return game->getRulesData().isClassOrNpcClass(className);
    return cRulesData::isNpcClass(className) || className == "Lich";
}

} // namespace

void cCreature::statBreakdown(cModifierBlock& lists, const cGameServices* game)
{
    const std::string closing = name_ + ")";
    const std::string ofClass = className_ + ")";

    cModifierList& level = lists.at(kModLevel);
    startList(level, "Hit Dice (" + closing, kHitDiceTopic);
    std::int32_t racial = 0;
    if (baseHitDice_ >= 2.0f)
    {
        racial = integerPart<std::int32_t>(baseHitDice_);
        addModifier(level, "Base Hit Dice", racial, kHitDiceTopic);
    }
    if (countsAsClass(className_, game ? game : application_))
    {
        if (classLevel_.base > 0) addModifier(level, "Class Levels (" + ofClass, classLevel_.base, kHitDiceTopic);
    }
    else
    {
        const std::int32_t extra = int32Count(std::int64_t{integerPart<std::int32_t>(hitDice_.base)} - racial);
        if (extra > 0)
            addModifier(level, (racial != 0 ? "Extra Hit Dice (" : "Hit Dice (") + ofClass, extra, kHitDiceTopic);
    }

    const cCreatureData& data = *this;
    for (const cBreakdownRow& row : kBreakdownRows)
    {
        cModifierList& list = lists.at(row.list);
        startList(list, row.prefix + closing, row.helpTopic);
        switch (row.term)
        {
        case eBaseTerm::kNone: break;
        case eBaseTerm::kByte: addModifier(list, row.termName, (data.*row.pair).base, row.helpTopic); break;
        case eBaseTerm::kPowerPoints:
            addModifier(list, row.termName + ofClass, powerPoints_.base, row.helpTopic);
            break;
        case eBaseTerm::kSpeed: addModifier(list, row.termName, speed_.base, row.helpTopic); break;
        case eBaseTerm::kAttack:
            addModifier(list, row.termName + ofClass, (data.*row.pair).base, row.helpTopic, "Generic");
            break;
        case eBaseTerm::kResistance:
            if ((data.*row.pair).base > 0) addModifier(list, row.termName, (data.*row.pair).base, row.helpTopic);
            break;
        }
    }
}
