// Writes the base weapon and item lists (Data/BaseWeapons.wml and
// Data/BaseItems.iml) from the tab-separated tables kept in data-src/, with
// the program's own records, picture rules and writers.
//
//   qirth2_basedata --weapons <tsv> --items <tsv> --out <Data folder>
//
// Exits with 1 and a message naming the line on any fault in the tables.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tables.h"
#include "rules/item_table.h"
#include "rules/rules_data.h"
#include "rules/weapon_table.h"

namespace {

using basedata::cRow;
using basedata::fail;
using basedata::number;
using basedata::readTable;
using basedata::text;
using basedata::weightOf;

// "1d8" as dice and sides.
void dice(const cRow& row, std::size_t column, int* count, int* sides)
{
    const std::string& cell = row.cells[column];
    const std::size_t d = cell.find('d');
    if (d == std::string::npos || d == 0 || d + 1 >= cell.size())
        fail(row, "column " + std::to_string(column + 1) + ": \"" + cell + "\" is not dice like 1d8");
    cRow part = row;
    part.cells = {cell.substr(0, d), cell.substr(d + 1)};
    *count = number(part, 0);
    *sides = number(part, 1);
}

// "kind|data|bonus type|amount" entries separated by ";"; a bare text is the
// weapon attribute of that name.
std::vector<cItemEffect> effects(const cRow& row, std::size_t column)
{
    std::vector<cItemEffect> result;
    if (row.cells[column] == "-")
        return result;
    std::stringstream entries(row.cells[column]);
    for (std::string entry; std::getline(entries, entry, ';');)
    {
        std::vector<std::string> fields;
        std::stringstream parts(entry);
        for (std::string field; std::getline(parts, field, '|');)
            fields.push_back(field);
        if (fields.size() == 1)
            result.emplace_back("Weapon attribute", fields[0], "Generic", 0);
        else if (fields.size() == 4)
        {
            cRow amount = row;
            amount.cells = {fields[3]};
            result.emplace_back(fields[0], fields[1], fields[2], number(amount, 0));
        }
        else
            fail(row, "effect \"" + entry + "\" is neither an attribute nor kind|data|bonus type|amount");
    }
    return result;
}

enum eWeaponColumn
{
    kName, kType, kCategory, kGroup, kSlot, kDamageType, kSmallDice, kMediumDice, kCriticalFrom,
    kCriticalMultiplier, kRange, kWeight, kPrice, kArmourBonus, kMaxDex, kCheckPenalty, kSpellFailure,
    kStoredSpell, kCharges, kEffects, kIcon, kDescription, kWeaponColumns
};

cWeapon weaponOf(const cRow& row, const cRulesData& rules)
{
    cWeapon w;
    w.setName(text(row, kName));
    w.setType(text(row, kType));
    w.setCategory(text(row, kCategory));
    w.setGroup(text(row, kGroup));
    w.setSlot(text(row, kSlot));
    w.setMaterial("Standard");
    w.setDamageType(text(row, kDamageType));
    w.setRangeIncrement(number(row, kRange));
    w.setWeight(weightOf(row, kWeight));
    w.setPrice(number(row, kPrice));
    w.setStoredSpell(text(row, kStoredSpell));
    w.setCharges(number(row, kCharges));
    w.getEffects() = effects(row, kEffects);
    w.setIconPath(text(row, kIcon));
    std::string description = text(row, kDescription);
    if (w.isShieldOrArmour())
    {
        w.setDieSizeOrArmourBonus(number(row, kArmourBonus));
        w.setDamageDiceOrMaxDex(number(row, kMaxDex));
        w.setCritMinOrCheckPenalty(number(row, kCheckPenalty));
        w.setCritMultiplierOrSpellFailure(number(row, kSpellFailure));
    }
    else if (w.isAnyWeapon())
    {
        int count = 0, sides = 0;
        dice(row, kMediumDice, &count, &sides);
        w.setDamageDiceOrMaxDex(count);
        w.setDieSizeOrArmourBonus(sides);
        w.setCritMinOrCheckPenalty(number(row, kCriticalFrom));
        w.setCritMultiplierOrSpellFailure(number(row, kCriticalMultiplier));
        description += " Damage " + row.cells[kMediumDice] + " (" + row.cells[kSmallDice] + " for a small wielder).";
    }
    else
        fail(row, "category \"" + w.getCategory() + "\" is no weapon, armour or shield category");
    w.setDescription(description);
    w.assignDefaultSprites(rules);
    return w;
}

enum eItemColumn
{
    kItemName, kKind, kItemSlot, kChargesOrCode, kItemPrice, kItemWeight, kQuest, kItemEffects, kItemIcon,
    kScriptOnUse, kItemDescription, kItemColumns
};

cItem itemOf(const cRow& row)
{
    cItem item;
    item.setName(text(row, kItemName));
    item.setKind(text(row, kKind));
    item.setSlot(text(row, kItemSlot));
    item.setCodeOrCharges(text(row, kChargesOrCode));
    item.setPrice(number(row, kItemPrice));
    item.setWeight(weightOf(row, kItemWeight));
    item.setQuestItem(number(row, kQuest) != 0);
    item.getEffects() = effects(row, kItemEffects);
    item.setIconPath(text(row, kItemIcon));
    item.setScriptOnUse(text(row, kScriptOnUse));
    item.setDescription(text(row, kItemDescription));
    return item;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string weaponsPath, itemsPath, outFolder;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string option = argv[i];
        if (option == "--weapons")
            weaponsPath = argv[i + 1];
        else if (option == "--items")
            itemsPath = argv[i + 1];
        else if (option == "--out")
            outFolder = argv[i + 1];
    }
    if (weaponsPath.empty() || itemsPath.empty() || outFolder.empty())
    {
        std::cerr << "usage: qirth2_basedata --weapons <tsv> --items <tsv> --out <Data folder>\n";
        return 1;
    }

    cRulesData rules;
    rules.fillTables(nullptr);
    std::set<std::string> names;

    cWeaponTable weapons;
    for (const cRow& row : readTable(weaponsPath, kWeaponColumns))
    {
        const cWeapon w = weaponOf(row, rules);
        if (w.getName().empty() || !names.insert(w.getName()).second)
            fail(row, "the name \"" + w.getName() + "\" is empty or taken");
        weapons.getRecords().push_back(w);
    }
    cItemTable items;
    for (const cRow& row : readTable(itemsPath, kItemColumns))
    {
        const cItem item = itemOf(row);
        if (item.getName().empty() || !names.insert(item.getName()).second)
            fail(row, "the name \"" + item.getName() + "\" is empty or taken");
        items.getRecords().push_back(item);
    }

    if (!weapons.write(outFolder + "/BaseWeapons.wml", true) || !items.write(outFolder + "/BaseItems.iml"))
    {
        std::cerr << outFolder << ": the base lists could not be written\n";
        return 1;
    }
    return 0;
}
