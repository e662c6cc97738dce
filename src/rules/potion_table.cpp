#include "rules/potion_table.h"

namespace {

struct cPotionRow
{
    const char* itemName;
    const char* parameter;
};

const cPotionRow kPotions[] = {
    {"Potion of Strength", "Strength"},
    {"Potion of Dexterity", "Dexterity"},
    {"Potion of Constitution", "Constitution"},
    {"Potion of Intelligence", "Intelligence"},
    {"Potion of Wisdom", "Wisdom"},
    {"Potion of Charisma", "Charisma"},
    {"Potion of Protection from Fire", "Fire"},
    {"Potion of Protection from Cold", "Cold"},
    {"Potion of Protection from Electricity", "Electricity"},
    {"Potion of Protection from Acid", "Acid"},
    {"Potion of Sonic Protection", "Sonic"},
    {"Potion of Greater Protection from Fire", "Fire"},
    {"Potion of Greater Protection from Cold", "Cold"},
    {"Potion of Greater Protection from Electricity", "Electricity"},
    {"Potion of Greater Protection from Acid", "Acid"},
    {"Potion of Greater Sonic Protection", "Sonic"},
};

}  // namespace

std::string potionParameter(const std::string& itemName)
{
    for (const cPotionRow& row : kPotions)
        if (itemName == row.itemName) return row.parameter;
    return std::string();
}

bool isPotionKind(const std::string& itemKind)
{
    return itemKind == "Potion" || itemKind == "Consumable item";
}
