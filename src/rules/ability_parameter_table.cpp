// The special-ability parameter table.
#include "rules/ability_parameter_table.h"

#include <algorithm>


namespace {

const cSpecialAbilityParameters kParameterTable[] = {
    {"Additional Pairs Of Arms", 1, {"Number Of Additional Pairs"}},
    {"Regeneration", 1, {"Number Of HP Per Round"}},
    {"Destroy Item On Successful Attack", 1, {"Percentage Chance To Activate"}},
    {"Dodge Bonus Versus Melee Attacks Of Large Creatures And Bigger", 1, {"Number Of Points"}},
    {"Turn Resistance", 1, {"Turn Damage Reduction Percentage"}},
    {"Bonus Versus Trip And Bull Rush Attempts", 1, {"Number Of Points"}},
    {"Reach", 1, {"Number Of Feet"}},
    {"Damage Reduction", 1, {"Number Of Points"}},
    {"Concealment", 1, {"Percentage"}},
    {"Ki Strike", 1, {"Number Of Points"}},
    {"Monk Dodge Bonus", 1, {"Base Bonus"}},
    {"Monk Grapple Bonus", 1, {"Number Of Points"}},
    {"Monk Speed Bonus", 1, {"Number Of Feet"}},
    {"Holy Shield", 1, {"Number Of Points"}},
    {"Spell Resistance", 1, {"Number Of Points"}},
    {"Escape Artist", 1, {"Break Free Bonus"}},
    {"Archery Bonus", 1, {"Number Of Points"}},
    {"Samurai Sword Style", 1, {"Number Of Points"}},
    {"Crippling Strike", 1, {"Damage Points"}},
    {"Swallow Whole", 3, {"Maximum Number Of Medium Creatures", "Damage Die Type", "Number Of Damage Dice"}},
    {"Careful Shot", 1, {"Action Time (0-Free, 1-Move, 2-Standard, 3-Full)"}},
    {"Critical Shot", 1, {"Action Time (0-Free, 1-Move, 2-Standard, 3-Full)"}},
    {"Aura", 2, {"Number Of Points", "Radius In Feet"}},
    {"Breath Weapon", 9,
     {"Shape (0-Cone, 1-Line)",
      "Radius Or Length In Feet",
      "Duration Or Damage Die Type",
      "Number Of Duration Or Damage Dice",
      "Action Time (0-Free, 1-Move, 2-Standard, 3-Full)",
      "Cannot Use More Often Than Once Every X Rounds (Die Type)",
      "Use Interval Is Random (0-Fixed, 1-Random)",
      "Last Roll Of Die To Use Again",
      "Rounds Left To Use Again"}},
    {"Gaze Attack", 9,
     {"Shape (0-Cone, 1-Line)",
      "Radius Or Length In Feet",
      "Duration Or Damage Die Type",
      "Number Of Duration Or Damage Dice",
      "Action Time (0-Free, 1-Move, 2-Standard, 3-Full)",
      "Cannot Use More Often Than Once Every X Rounds (Die Type)",
      "Use Interval Is Random (0-Fixed, 1-Random)",
      "Last Roll Of Die To Use Again",
      "Rounds Left To Use Again"}},
    {"Skewer", 2, {"Excess Points Required On Attack Rolls", "Multiply Damage By This Value"}},
    {"Constrict", 2, {"Bludgeoning Damage Die Type", "Number Of Damage Dice"}},
    {"Energy Damage On Hit", 2, {"Damage Die Type", "Number Of Damage Dice"}},
    {"Body Defence", 2, {"Defence Damage Die Type", "Number Of Damage Dice"}},
    {"Rake", 4,
     {"Rake Damage Die Type",
      "Number Of Damage Dice",
      "Additional Damage Points",
      "Number Of Rake Attacks"}},
    {"Powerful Charge", 3, {"Damage Die Type", "Number Of Damage Dice", "Additional Damage Points"}},
    {"Centaur Charge", 3, {"Damage Die Type", "Number Of Damage Dice", "Additional Damage Points"}},
    {"Tiger's Leap", 3, {"Damage Die Type", "Number Of Damage Dice", "Additional Damage Points"}},
    {"Rend", 5,
     {"Damage Die Type",
      "Number Of Damage Dice",
      "Additional Damage Points",
      "Required Number Of Successful Attacks",
      "Number Of Successful Attacks This Round"}},
    {"Flurry Of Blows", 6,
     {"Number Of Attacks",
      "Attack Bonus 1",
      "Attack Bonus 2",
      "Attack Bonus 3",
      "Attack Bonus 4",
      "Attack Bonus 5"}},
    {"Sneak Attack", 2, {"Damage Die Type", "Number Of Damage Dice"}},
    {"Samurai Single Weapon Damage Bonus", 2, {"Damage Die Type", "Number Of Damage Dice"}},
    {"Spell Like Ability", 4,
     {"Maximum Spell Like Castings",
      "Remaining Spell Like Castings",
      "Spell Like Caster Level",
      "Action Time (0-Free, 1-Move, 2-Standard, 3-Full)"}},
    {"Death Throes", 3, {"Radius In Feet", "Damage Die Type", "Number Of Damage Dice"}},
    {"Turn Undead", 2, {"Maximum Number Of Uses", "Remaining Number Of Uses"}},
    {"Draw Upon Spirit Animal", 2, {"Maximum Number Of Uses", "Remaining Number Of Uses"}},
    {"Rage", 4,
     {"Base Number Of Uses",
      "Remaining Number Of Uses",
      "Strength And Constitution Bonus",
      "Effective Maximum Number Of Uses"}},
    {"Feat Of Strength", 2, {"Maximum Number Of Uses", "Remaining Number Of Uses"}},
    {"Smite", 4,
     {"Base Number Of Uses",
      "Remaining Number Of Uses",
      "Reset At The End Of Combat",
      "Effective Maximum Number Of Uses"}},
    {"Bard Songs", 3, {"Maximum Number Of Uses", "Remaining Number Of Uses", "Bard Song Bonus"}},
    {"Stunning Fist", 2, {"Maximum Number Of Uses", "Remaining Number Of Uses"}},
    {"Blinding Strike", 2, {"Maximum Number Of Uses", "Remaining Number Of Uses"}},
    // Offered by the creature editor's catalogue of new abilities with one data
    // byte each; listed here too so that an existing entry shows and edits it.
    {"Fear Aura", 1, {"Radius In Feet"}},
    {"Regenerating Heads", 1, {"Number Of HP Per Head"}},
};

const int kParameterTableSize = static_cast<int>(sizeof(kParameterTable) / sizeof(kParameterTable[0]));

}  // namespace

const cSpecialAbilityParameters* specialAbilityParameterTable(int* count)
{
    if (count) *count = kParameterTableSize;
    return kParameterTable;
}

const cSpecialAbilityParameters* findSpecialAbilityParameters(const std::string& name)
{
    // Abilities without parameters ("Pounce", "Natural Invisibility", "Cannot
    // Cast Spells In Metal Armour", "Cannot Wear Armour", "Restrict Limbs To
    // Light Weapons", "Standard Actions Only", "Incorporeal") are simply not in
    // the table: they show no rows, as does any unknown name.
    for (const cSpecialAbilityParameters& entry : kParameterTable)
        if (name == entry.name) return &entry;
    return nullptr;
}

std::vector<cSpecialAbilityRow> specialAbilityRows(const std::string& name,
                                                   const std::vector<std::int8_t>& dataBytes)
{
    std::vector<cSpecialAbilityRow> rows;
    const cSpecialAbilityParameters* entry = findSpecialAbilityParameters(name);
    if (!entry) return rows;
    // A damaged or hand-edited creature may carry fewer bytes than its ability
    // has parameters: stop at the last byte it holds rather than read past it.
    const int shown = std::min<int>(entry->count, static_cast<int>(dataBytes.size()));
    rows.reserve(static_cast<std::size_t>(shown));
    for (int i = 0; i < shown; ++i)
        rows.push_back({entry->labels[i], static_cast<int>(dataBytes[static_cast<std::size_t>(i)])});
    return rows;
}
