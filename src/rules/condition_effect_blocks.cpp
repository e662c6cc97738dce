// Condition blocks of the conditions step: energy protection and morale,
// afflictions, luck and prayer, combat states, body changes, rage, songs,
// spirit animals and flight. Every block is a row of data (its condition
// flag, what it needs, the effects it adds) read by one loop; amounts that
// must be computed come from small named formulas.
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "rules/creature.h"
#include "rules/creature_condition_flags.h"
#include "rules/game_services.h"
#include "rules/weapon.h"

namespace {

// What a block knows of its condition's effect: a copy, taken before any
// effect is appended (appending may move the list).
struct cConditionEntry
{
    bool found = false;
    int amount = 0;
    int level = 0;
};

struct cBlockContext
{
    const cCreature& creature;
    cConditionEntry entry;
    cGameServices* game;
};

using AmountFormula = int (*)(const cBlockContext&);
using DataFormula = std::string (*)(const cBlockContext&);
using Test = bool (*)(const cBlockContext&);

struct cEffectRow
{
    const char* type;
    const char* data;
    int amount;
    const char* bonusType;
    int helpTopic;
    AmountFormula amountOf = nullptr;  // replaces amount when set
    Test when = nullptr;               // the row is added only when it holds
    DataFormula dataOf = nullptr;      // replaces data when set
    int durationType = kDurationCondition;
    const char* icon = "";
    const char* originSpell = "";
};

struct cConditionBlock
{
    cConditionBlock(const char* flag, bool needsEntry, Test when, std::vector<cEffectRow> rows)
        : flag(flag), needsEntry(needsEntry), when(when), rows(std::move(rows)), position(conditionFlagPosition(flag))
    {
    }

    const char* flag;
    bool needsEntry;       // adds nothing without the condition's effect
    Test when;             // the block runs only when it holds (null: always)
    std::vector<cEffectRow> rows;
    int position;          // the flag's position, found once with the table; -1 when the name has none
};

// ---- amounts
int itsAmount(const cBlockContext& c) { return c.entry.amount; }
// The entry's amount raised to at least 1; 1 without an entry.
int atLeastOne(const cBlockContext& c) { return c.entry.found && c.entry.amount >= 1 ? c.entry.amount : 1; }
// The entry's amount; 0 (no penalty) without an entry.
int itsAmountOrNothing(const cBlockContext& c) { return c.entry.found ? c.entry.amount : 0; }
int catapsiCheck(const cBlockContext& c) { return c.entry.amount + 18; }
int rageBonus(const cBlockContext& c) { return c.creature.specialAbilities().getRageBonus(); }
int halfRageBonus(const cBlockContext& c) { return rageBonus(c) / 2; }
int chargeBonus(const cBlockContext& c)
{
    if (c.creature.hasFeat("[All] Greater Charge")) return 4;
    if (c.creature.hasFeat("[All] Improved Charge")) return 3;
    return 2;
}
int mightConstitution(const cBlockContext& c) { return c.entry.amount == 1 ? 6 : 4; }
int mightReduction(const cBlockContext& c)
{
    const int base = c.entry.level <= 11 ? 3 : c.entry.level <= 14 ? 6 : 9;
    return base + (c.entry.amount == 1 ? 1 : 0);
}
std::string opposedAlignment(const cBlockContext& c) { return c.creature.isEvilAligned() ? "Good" : "Evil"; }

// ---- tests
bool notSlowed(const cBlockContext& c) { return !c.creature.isSlowed(); }
bool notHasted(const cBlockContext& c) { return !c.creature.isHasted(); }
bool noTerrainEntanglement(const cBlockContext& c)
{
    return !c.creature.findConditionEffectIndex("Entangled", "Terrain", std::string(), std::string()).flag;
}
// A creature with "Two-Weapon Pounce" and more than one melee weapon in hand
// gets no charge bonus; without a module there are no weapons to count.
bool chargeAllowed(const cBlockContext& c)
{
    if (!c.creature.hasFeat("[All] Two-Weapon Pounce")) return true;
    return c.creature.meleeWeaponsInHand(currentModuleTables(c.game).weapons).size() <= 1;
}
// Battle skill raises the base attack progression one step: the first rule that holds.
bool highProgression(const cBlockContext& c)
{
    return c.creature.hasHighBaseAttack() || c.creature.isHighBaseAttackBonus();
}
bool mediumProgression(const cBlockContext& c)
{
    return !highProgression(c) && (c.creature.hasMediumBaseAttack() || c.creature.isMediumBaseAttackBonus());
}
bool lowProgression(const cBlockContext& c)
{
    return !highProgression(c) && !mediumProgression(c) && c.creature.hasLowBaseAttack();
}

// A block's condition: its flag where the name has one, else a "Condition"
// effect of that name in the list.
bool conditionHolds(const cCreature& creature, const cConditionBlock& block)
{
    const int position = block.position;
    if (position >= 0 && position < kConditionFlagCount) return creature.conditionFlagAt(position) != 0;
    return creature.findEffect(block.flag).flag != 0;
}

void runBlocks(cCreature& creature, const std::vector<cConditionBlock>& blocks, cGameServices* game)
{
    for (const cConditionBlock& block : blocks) {
        if (!conditionHolds(creature, block)) continue;
        cBlockContext context{creature, cConditionEntry(), game};
        const cFlaggedInt found = creature.findEffect(block.flag);
        const auto& effects = creature.effects();
        if (found.flag && found.value >= 0 && static_cast<std::size_t>(found.value) < effects.size()) {
            const cMagicEffect& entry = effects[static_cast<std::size_t>(found.value)];
            context.entry = {true, entry.amount, entry.level};
        }
        if (block.needsEntry && !context.entry.found) continue;
        if (block.when && !block.when(context)) continue;
        for (const cEffectRow& row : block.rows) {
            if (row.when && !row.when(context)) continue;
            const int amount = row.amountOf ? row.amountOf(context) : row.amount;
            const std::string data = row.dataOf ? row.dataOf(context) : std::string(row.data);
            creature.addEffect(row.type, data, amount, row.bonusType, row.durationType, 0, 0, "Condition", block.flag,
                               row.originSpell, 0, 0, 0, row.icon, row.helpTopic, 0);
        }
    }
}

// Shorthands for the rows.
cEffectRow fixed(const char* type, const char* data, int amount, const char* bonusType, int help)
{
    return {type, data, amount, bonusType, help};
}
cEffectRow computed(const char* type, const char* data, AmountFormula formula, const char* bonusType, int help)
{
    return {type, data, 0, bonusType, help, formula};
}
cEffectRow when(Test test, cEffectRow row)
{
    row.when = test;
    return row;
}

const std::vector<cConditionBlock>& energyAndMoraleBlocks()
{
    static const std::vector<cConditionBlock> blocks = {
        {"Energy Adaptation", true, nullptr,
         {computed("Energy Damage Reduction", "Acid", itsAmount, "Generic", 131025),
          computed("Energy Damage Reduction", "Fire", itsAmount, "Generic", 131022),
          computed("Energy Damage Reduction", "Cold", itsAmount, "Generic", 131026),
          computed("Energy Damage Reduction", "Electricity", itsAmount, "Generic", 131024),
          computed("Energy Damage Reduction", "Sonic", itsAmount, "Generic", 131023)}},
        {"Acid Shield", false, nullptr, {fixed("Energy Damage Reduction", "Acid", 10, "Generic", 132140)}},
        {"Fire Shield", false, nullptr, {fixed("Energy Damage Reduction", "Fire", 10, "Generic", 132140)}},
        {"Cold Shield", false, nullptr, {fixed("Energy Damage Reduction", "Cold", 10, "Generic", 132140)}},
        {"Electricity Shield", false, nullptr,
         {fixed("Energy Damage Reduction", "Electricity", 10, "Generic", 132140)}},
        {"Bless", false, nullptr,
         {computed("Bonus", "Attack Rolls", atLeastOne, "Morale", 132300),
          computed("Bonus", "Willpower Saving Throws", atLeastOne, "Morale", 132300)}},
        {"Heroism", false, nullptr,
         {fixed("Bonus", "Attack Rolls", 2, "Morale", 41003), fixed("Bonus", "Saving Throws", 2, "Morale", 21140),
          fixed("Bonus", "Ability Checks", 2, "Morale", 132880)}},
        {"Greater Heroism", false, nullptr,
         {fixed("Bonus", "Attack Rolls", 4, "Morale", 41003), fixed("Bonus", "Saving Throws", 4, "Morale", 21140),
          fixed("Bonus", "Ability Checks", 4, "Morale", 132882), fixed("Immunity", "Fear", 0, "Morale", 38120)}},
        {"Bane", false, nullptr,
         {computed("Penalty", "Attack Rolls", atLeastOne, "Morale", 132240),
          computed("Penalty", "Willpower Saving Throws", atLeastOne, "Morale", 132240)}},
        {"Crushing Despair", false, nullptr,
         {fixed("Penalty", "Attack Rolls", 4, "Morale", 41003),
          fixed("Penalty", "Willpower Saving Throws", 4, "Morale", 21140)}},
        {"Cursed Dirge", false, nullptr,
         {computed("Penalty", "Attack Rolls", itsAmountOrNothing, "Morale", 41003),
          computed("Penalty", "Saving Throws", itsAmountOrNothing, "Morale", 21140)}},
    };
    return blocks;
}

const std::vector<cConditionBlock>& afflictionBlocks()
{
    static const std::vector<cConditionBlock> blocks = {
        {"Dazzled", false, nullptr, {fixed("Penalty", "Attack Rolls", 1, "Generic", 41003)}},
        {"Protection", false, nullptr, {fixed("Bonus", "Saving Throws", 8, "Resistance", 21140)}},
        {"Sickened", false, nullptr,
         {fixed("Penalty", "Attack Rolls", 2, "Generic", 41003), fixed("Penalty", "Saving Throws", 2, "Generic", 21140),
          fixed("Penalty", "Ability Checks", 2, "Generic", 21250),
          fixed("Penalty", "Concentration Checks", 2, "Generic", 41021),
          fixed("Penalty", "Initiative Checks", 2, "Generic", 41007)}},
        {"Insect Plague", false, nullptr,
         {fixed("Penalty", "Ranged Attack Rolls", 4, "Generic", 41003),
          fixed("Condition", "Cannot Charge", 0, "Generic", 133010),
          fixed("Condition", "No Five Foot Step", 0, "Generic", 133010)}},
        {"Creeping Doom", false, nullptr,
         {fixed("Penalty", "Ranged Attack Rolls", 4, "Generic", 41003),
          fixed("Penalty", "Armour Class", 2, "Generic", 41005),
          fixed("Penalty", "Reflex Saving Throws", 2, "Generic", 21140),
          fixed("Condition", "Cannot Charge", 0, "Generic", 132492),
          fixed("Condition", "No Five Foot Step", 0, "Generic", 132492)}},
        {"Wall Of Blades", false, nullptr,
         {fixed("Condition", "Casting Requires Concentration Check", 12, "Generic", 41021)}},
        {"Malison", true, nullptr,
         {computed("Penalty", "Attack Rolls", itsAmount, "Generic", 41003),
          computed("Penalty", "Saving Throws", itsAmount, "Generic", 21140),
          computed("Penalty", "Ability Checks", itsAmount, "Generic", 21250),
          computed("Penalty", "Concentration Checks", itsAmount, "Generic", 41021),
          computed("Penalty", "Spell Resistance", itsAmount, "Generic", 38530)}},
        {"Lowered SR", true, nullptr, {computed("Penalty", "Spell Resistance", itsAmount, "Generic", 38530)}},
        {"Agony", true, nullptr,
         {computed("Penalty", "Attack Rolls", itsAmount, "Generic", 41003),
          computed("Penalty", "Concentration Checks", itsAmount, "Generic", 41021),
          computed("Penalty", "Ability Checks", itsAmount, "Generic", 132160)}},
        {"Shaken", false, nullptr,
         {fixed("Penalty", "Attack Rolls", 2, "Generic", 41003),
          fixed("Penalty", "Saving Throws", 2, "Generic", 21140)}},
    };
    return blocks;
}

const std::vector<cConditionBlock>& luckPrayerAndBattleSkillBlocks()
{
    static const std::vector<cConditionBlock> blocks = {
        {"True Strike", false, nullptr, {fixed("Bonus", "Attack Rolls", 20, "Generic", 41003)}},
        {"Divine Favour", true, nullptr,
         {computed("Bonus", "Attack Rolls", itsAmount, "Luck", 41003),
          computed("Bonus", "Damage Rolls", itsAmount, "Luck", 41004),
          computed("Bonus", "Saving Throws", itsAmount, "Luck", 21140)}},
        {"Prayer [Ally]", true, nullptr,
         {computed("Bonus", "Attack Rolls", atLeastOne, "Luck", 41003),
          computed("Bonus", "Damage Rolls", atLeastOne, "Luck", 41004),
          computed("Bonus", "Saving Throws", atLeastOne, "Luck", 21140)}},
        {"Prayer [Enemy]", true, nullptr,
         {computed("Penalty", "Attack Rolls", atLeastOne, "Luck", 41003),
          computed("Penalty", "Damage Rolls", atLeastOne, "Luck", 41004),
          computed("Penalty", "Saving Throws", atLeastOne, "Luck", 21140)}},
        {"Battle Skill", false, nullptr,
         {when(highProgression, fixed("Bonus", "Attack Rolls", 2, "Generic", 41003)),
          when(mediumProgression, fixed("Condition", "High Base Attack Bonus", 0, "Generic", 21130)),
          when(lowProgression, fixed("Condition", "Medium Base Attack Bonus", 0, "Generic", 21130))}},
        {"Transformation", false, nullptr,
         {fixed("Ability Increase", "Strength", 4, "Enhancement", 21070),
          fixed("Ability Increase", "Dexterity", 4, "Enhancement", 21080),
          fixed("Ability Increase", "Constitution", 4, "Enhancement", 21090),
          fixed("Condition", "High Base Attack Bonus", 0, "Generic", 21130)}},
    };
    return blocks;
}

const std::vector<cConditionBlock>& combatStateBlocks()
{
    cEffectRow flatFooted = fixed("Condition", "Flat Footed", 0, "Generic", 131112);
    flatFooted.icon = "Graphics/EffectIcons/FlatFooted.png";
    static const std::vector<cConditionBlock> blocks = {
        {"Charging", false, chargeAllowed, {computed("Bonus", "Attack Rolls", chargeBonus, "Generic", 41003)}},
        {"Stunned", false, nullptr,
         {fixed("Penalty", "Armour Class", 2, "Generic", 41005),
          fixed("Penalty", "Reflex Saving Throws", 2, "Generic", 21140),
          fixed("Condition", "No Shield Bonus To AC", 0, "Generic", 131051)}},
        {"Cowering", false, nullptr, {fixed("Penalty", "Armour Class", 2, "Generic", 41005)}},
        {"Dancing", true, nullptr,
         {fixed("Penalty", "Armour Class", 4, "Generic", 41005),
          fixed("Penalty", "Reflex Saving Throws", 10, "Generic", 21140),
          fixed("Condition", "No Shield Bonus To AC", 0, "Generic", 131055)}},
        {"Barkskin", true, nullptr,
         {computed("Bonus", "Armour Class", itsAmount, "Natural Armour Enhancement", 41005)}},
        {"Mind Breach", false, nullptr, {fixed("Penalty", "Willpower Saving Throws", 10, "Generic", 21140)}},
        {"Hasted", false, notSlowed,
         {fixed("Bonus", "Attack Rolls", 1, "Generic", 41003), fixed("Bonus", "Armour Class", 1, "Dodge", 41005),
          fixed("Bonus", "Reflex Saving Throws", 1, "Generic", 21140),
          fixed("Condition", "Move At Double Speed", 0, "Generic", 131107),
          fixed("Condition", "Extra Attack With Each Manufactured Weapon", 1, "Generic", 131107)}},
        {"Slowed", false, notHasted,
         {fixed("Penalty", "Attack Rolls", 1, "Generic", 41003), fixed("Penalty", "Armour Class", 1, "Generic", 41005),
          fixed("Penalty", "Reflex Saving Throws", 1, "Generic", 21140),
          fixed("Condition", "Move At Half Speed", 0, "Generic", 131108),
          fixed("Condition", "Standard Actions Only", 0, "Generic", 131108)}},
        {"Exhausted", false, nullptr,
         {fixed("Ability Reduction", "Strength", 6, "Generic", 21070),
          fixed("Ability Reduction", "Dexterity", 6, "Generic", 21080),
          fixed("Condition", "Move At Half Speed", 0, "Generic", 131059),
          fixed("Condition", "Cannot Charge", 0, "Generic", 131059)}},
        {"Fatigued", false, nullptr,
         {fixed("Ability Reduction", "Strength", 2, "Generic", 21070),
          fixed("Ability Reduction", "Dexterity", 2, "Generic", 21080),
          fixed("Condition", "Cannot Charge", 0, "Generic", 131060)}},
        {"Controlled", false, nullptr, {fixed("Penalty", "Attack Rolls", 6, "Generic", 41003)}},
        {"Balancing", false, nullptr,
         {flatFooted, fixed("Condition", "Cannot Charge", 0, "Generic", 132060),
          fixed("Condition", "No Five Foot Step", 0, "Generic", 132060)}},
        {"Sundered", true, nullptr, {computed("Penalty", "Armour Class", itsAmount, "Generic", 42220)}},
        {"Disarmed", false, nullptr,
         {fixed("Condition", "Cannot Inflict AOOs", 0, "Generic", 132028),
          fixed("Condition", "No Shield Bonus To AC", 0, "Generic", 132028)}},
        {"Entangled", false, nullptr,
         {fixed("Penalty", "Attack Rolls", 2, "Generic", 41003),
          fixed("Ability Reduction", "Dexterity", 4, "Generic", 21080),
          when(noTerrainEntanglement, fixed("Condition", "Move At Half Speed", 0, "Generic", 131074)),
          fixed("Condition", "Cannot Charge", 0, "Generic", 131074),
          fixed("Condition", "No Five Foot Step", 0, "Generic", 131074),
          fixed("Condition", "Casting Requires Concentration Check", 15, "Generic", 41021)}},
        {"Antimagic Cloud", false, nullptr,
         {fixed("Condition", "Casting Requires Concentration Check", 25, "Generic", 41021)}},
        {"Catapsi", true, nullptr,
         {computed("Condition", "Casting Requires Concentration Check", catapsiCheck, "Generic", 41021)}},
    };
    return blocks;
}

const std::vector<cConditionBlock>& bodyChangingBlocks()
{
    cEffectRow mightReductionRow = computed("Damage Reduction", "", mightReduction, "Generic", 38360);
    mightReductionRow.dataOf = opposedAlignment;
    static const std::vector<cConditionBlock> blocks = {
        {"Divine Power", false, nullptr,
         {fixed("Ability Increase", "Strength", 6, "Enhancement", 21070),
          fixed("Condition", "High Base Attack Bonus", 0, "Generic", 21130)}},
        {"Biofeedback", true, nullptr, {computed("Damage Reduction", "-", itsAmount, "Generic", 38360)}},
        {"Inertial Barrier", true, nullptr, {computed("Damage Reduction", "Adamantine", itsAmount, "Generic", 38360)}},
        {"Oak Body", true, nullptr,
         {fixed("Immunity", "Stunning", 0, "Generic", 38120), fixed("Immunity", "Ability Damage", 0, "Generic", 38120),
          fixed("Immunity", "Ability Drain", 0, "Generic", 38120),
          computed("Ability Increase", "Strength", itsAmount, "Circumstance", 130000),
          computed("Bonus", "Armour Class", itsAmount, "Natural Armour Enhancement", 41005)}},
        {"Iron Body", true, nullptr,
         {fixed("Damage Reduction", "Adamantine", 15, "Generic", 38360),
          fixed("Immunity", "Critical Hits", 0, "Generic", 38120), fixed("Immunity", "Blindness", 0, "Generic", 38120),
          fixed("Immunity", "Ability Damage", 0, "Generic", 38120),
          fixed("Immunity", "Ability Drain", 0, "Generic", 38120), fixed("Immunity", "Stunning", 0, "Generic", 38120),
          fixed("Energy Resistance", "Fire", 50, "Generic", 131022)}},
        {"Form Of Doom", true, nullptr,
         {fixed("Ability Increase", "Strength", 4, "Enhancement", 21070),
          fixed("Damage Reduction", "Lawful AND Magic", 10, "Generic", 38360)}},
        {"Righteous Might", true, nullptr,
         {fixed("Ability Increase", "Strength", 8, "Enhancement", 21070),
          computed("Ability Increase", "Constitution", mightConstitution, "Enhancement", 21090), mightReductionRow}},
    };
    return blocks;
}

const std::vector<cConditionBlock>& rageSongSpiritAnimalAndFlightBlocks()
{
    cEffectRow concealment = fixed("Condition", "Concealment", 20, "Magic", 23910);
    concealment.durationType = kDurationPermanent;
    concealment.icon = "Graphics/EffectIcons/Concealment.png";
    concealment.originSpell = "Spirit Animal Spider";
    static const char* const songBonuses[] = {"Attack Rolls", "Grapple Rolls", "Disarm Rolls", "Bull Rush Rolls",
                                               "Sunder Rolls", "Trip Rolls", "Feint Rolls"};
    static const std::vector<cEffectRow> valiance = [] {
        std::vector<cEffectRow> rows;
        for (const char* what : songBonuses) rows.push_back(computed("Bonus", what, itsAmount, "Generic", 38280));
        return rows;
    }();
    static const std::vector<cEffectRow> bear = [] {
        std::vector<cEffectRow> rows;
        for (const char* energy : {"Fire", "Cold", "Electricity", "Acid", "Sonic"})
            rows.push_back(fixed("Energy Resistance", energy, 50, "Generic", 133525));
        return rows;
    }();
    static const std::vector<cConditionBlock> blocks = {
        {"Raging", true, nullptr,
         {computed("Ability Increase", "Strength", rageBonus, "Competence", 21070),
          computed("Ability Increase", "Constitution", rageBonus, "Competence", 21090),
          fixed("Penalty", "Armour Class", 2, "Generic", 41005),
          computed("Bonus", "Willpower Saving Throws", halfRageBonus, "Generic", 21140)}},
        {"Song Of Valiance", true, nullptr, valiance},
        {"Sanctuary Score", true, nullptr, {computed("Bonus", "Armour Class", itsAmount, "Generic", 38280)}},
        {"Courage Canticle", true, nullptr, {computed("Bonus", "Saving Throws", itsAmount, "Generic", 38280)}},
        {"Battle March", true, nullptr, {computed("Bonus", "Damage Rolls", itsAmount, "Generic", 38280)}},
        {"Spell Surge", true, nullptr, {fixed("Bonus", "Spell Penetration Checks", 4, "Generic", 133510)}},
        {"Holy Sword", true, nullptr, {computed("Bonus", "Damage Rolls", itsAmount, "Generic", 132940)}},
        {"Spirit Animal Bear", false, nullptr, bear},
        {"Spirit Animal Satyr", false, nullptr,
         {fixed("Bonus", "Willpower Saving Throws", 10, "Generic", 133526),
          fixed("Bonus", "Armour Class", 2, "Generic", 133526)}},
        {"Spirit Animal Spider", false, nullptr,
         {fixed("Immunity", "Hampering", 0, "Generic", 23910), fixed("Bonus", "Speed", 10, "Generic", 23910),
          concealment}},
        {"Spirit Animal Crocodile", false, nullptr, {fixed("Bonus", "Attack Rolls", 2, "Generic", 23920)}},
        {"Flying", false, nullptr,
         {fixed("Immunity", "Altitude", 0, "Generic", 132732), fixed("Immunity", "Hampering", 0, "Generic", 132732)}},
    };
    return blocks;
}

}  // namespace

void cCreature::applyEnergyAndMoraleConditions() { runBlocks(*this, energyAndMoraleBlocks(), nullptr); }
void cCreature::applyAfflictionConditions() { runBlocks(*this, afflictionBlocks(), nullptr); }
void cCreature::applyLuckPrayerAndBattleSkillConditions()
{
    runBlocks(*this, luckPrayerAndBattleSkillBlocks(), nullptr);
}
void cCreature::applyCombatStateConditions(cGameServices* game) { runBlocks(*this, combatStateBlocks(), game); }
void cCreature::applyBodyChangingConditions() { runBlocks(*this, bodyChangingBlocks(), nullptr); }
void cCreature::applyRageSongSpiritAnimalAndFlightConditions()
{
    runBlocks(*this, rageSongSpiritAnimalAndFlightBlocks(), nullptr);
}

std::vector<const cWeapon*> cCreature::meleeWeaponsInHand(cWeaponTable* weapons) const
{
    std::vector<const cWeapon*> held;
    if (!weapons) return held;
    for (int hand = 1; hand <= armPairCount(); ++hand) {
        for (const cWeapon* weapon : {equipment().rightHandWeapon(weapons, hand),
                                      equipment().leftHandWeapon(weapons, hand)})
            if (weapon && weapon->isWeapon()) held.push_back(weapon);
    }
    return held;
}
