// Small operations over a whole equipment list (renaming an item, adding to
// its uses, clearing out entries that no longer fit, weight, order by value),
// over the attack list (the entry of the n-th attack of a full attack, the
// melee attack count, the ranged entry) and over a creature's script names.
#include "base/sorted_list.h"
#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/item_table.h"
#include "rules/weapon_table.h"

namespace {

// The two sides whose locations name a pair of hands ("Right hand 2").
const char* const kHandSides[] = {"Right hand", "Left hand"};

// Whether the location is a hand of a pair beyond the first extraHandPairs + 1
// (the number after the side is the pair's number).
bool inHandBeyond(const std::string& location, int extraHandPairs)
{
    for (const std::string side : kHandSides) {
        if (location.size() > side.size() + 1 && location.compare(0, side.size(), side) == 0 &&
            extraHandPairs < stringToInt(location.substr(side.size())) - 1)
            return true;
    }
    return false;
}

} // namespace

void cEquipmentList::renameItem(const std::string& oldName, const std::string& newName)
{
    for (cEquipmentEntry& entry : entries)
        if (entry.itemName == oldName) entry.itemName = newName;
}

bool cEquipmentList::addUses(const std::string& name, std::int32_t amount, bool dropFlaggedOnly)
{
    for (cEquipmentEntry& entry : entries) {
        if (entry.itemName != name || (dropFlaggedOnly && entry.dropOnDeath == 0)) continue;
        entry.usesLeft += amount;
        return true;
    }
    return false;
}

bool cEquipmentList::hasItem(const std::string& name) const
{
    for (const cEquipmentEntry& entry : entries)
        if (entry.itemName == name) return true;
    return false;
}

void cEquipmentList::removeUnusableEntries(int extraHandPairs)
{
    for (int i = size() - 1; i >= 0; --i) {
        const cEquipmentEntry& entry = at(i);
        if (isNoneOrEmpty(entry.itemName) || entry.slotName == "Dragged item" || entry.slotName.empty() ||
            inHandBeyond(entry.slotName, extraHandPairs))
            removeAt(i);
    }
}

float cEquipmentList::entryWeight(const cEquipmentEntry& entry, cWeaponTable* weapons, cItemTable* items)
{
    if (const cItem* item = items ? items->findByName(entry.itemName) : nullptr)
        return static_cast<float>(entry.usesLeft) * item->getWeight();
    if (const cWeapon* weapon = weapons ? weapons->findByName(entry.itemName) : nullptr) return weapon->getWeight();
    return 0.0f;
}

float cEquipmentList::carriedWeight(const cGameServices* game) const
{
    // Only the module's tables are asked for; the game itself is not changed.
    const cModuleTables tables = currentModuleTables(const_cast<cGameServices*>(game));
    float weight = 0.0f;
    for (const cEquipmentEntry& entry : entries) {
        weight += entryWeight(entry, tables.weapons, tables.items);
        if (entry.itemName == "Bag of Holding") continue;
        for (const cEquipmentEntry& inside : entry.contents) weight += entryWeight(inside, tables.weapons, tables.items);
    }
    return weight;
}

void cEquipmentList::orderByValue(cGameServices* game)
{
    order.clear();
    if (entries.empty()) return;
    const cModuleTables tables = currentModuleTables(game);
    cSortList byPrice;
    for (int i = 0; i < size(); ++i) {
        const std::string& name = at(i).itemName;
        std::int32_t price = 0;
        if (const cWeapon* weapon = tables.weapons ? tables.weapons->findByName(name) : nullptr)
            price = weapon->getPrice();
        else if (const cItem* item = tables.items ? tables.items->findByName(name) : nullptr)
            price = item->getPrice();
        cSortEntry entry;
        entry.setIndex(i);
        entry.setIntKey(price);
        byPrice.getVector().push_back(entry);
    }
    byPrice.sort();
    for (int k = byPrice.getCount(); k-- > 0;) order.push_back(byPrice.getAt(k).getIndex());
}

// ---------------------------------------------------------------------------
// Attack list

int cCreature::rangedAttackIndex()
{
    if (map_.mapToken == nullptr) return 0;
    cAttackList& attacks = attackList();
    attacks.build(tokenApp(), *this, false, nullptr, false, false, false, false, false, false, false, false, false, false,
                  false, false, false, false, false);
    for (int i = 0; i < attacks.size(); ++i)
        if (attacks.at(i).name == "Ranged Weapon") return i;
    return 0;
}

void cAttackList::findNthAttack(bool melee, int n, cAttackEntry** entry, int* index, int* ordinal)
{
    if (entry) *entry = nullptr;
    if (index) *index = 0;
    if (ordinal) *ordinal = 0;
    int first = 1;
    for (int i = 0; i < size(); ++i) {
        cAttackEntry& candidate = at(i);
        if (candidate.isMelee() != melee) continue;
        const int count = candidate.attackCountModifiers.total;
        if (first <= n && n <= first + count - 1) {
            if (entry) *entry = &candidate;
            if (index) *index = i;
            if (ordinal) *ordinal = n - first + 1;
            return;
        }
        first += count;
    }
}

int cAttackList::meleeAttackCount() const
{
    int count = 0;
    for (const cAttackEntry& entry : entries)
        if (entry.isMelee() && !entry.name.empty() && entry.name != "Ranged Weapon")
            count += entry.attackCountModifiers.total;
    return count;
}

// ---------------------------------------------------------------------------
// Script names

void cCreature::clearScripts()
{
    for (std::string& name : scripts().names) name.clear();
    scripts().flag = 0;
}
