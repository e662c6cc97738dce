// Small operations over a whole equipment list (renaming an item, adding to
// its uses, clearing out entries that no longer fit), over the attack list
// (the entry of the n-th attack of a full attack, the melee attack count)
// and over a creature's script names.
#include "base/text_helpers.h"
#include "rules/creature.h"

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

// ---------------------------------------------------------------------------
// Attack list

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
