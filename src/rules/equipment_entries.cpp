// Equipment entries and lists: copying, finding by location and position,
// the fixed-slot lookups, free positions and removal; loot entries.
#include <cstddef>
#include <utility>

#include "base/text_helpers.h"
#include "rules/creature.h"
#include "rules/held_equipment_item.h"

namespace {

// Places an item may be in or come from that are not on the body.
const std::vector<const char*> kNotBodyLocations = {"Backpack",       "Bag",        "Dragged item",
                                                    "Item listbox",   "Weapon listbox", "Floor item",
                                                    "Map container", "Unspecified"};

// Places an item may come from that do not belong to a creature.
const std::vector<const char*> kNotCreatureSources = {"Item listbox", "Weapon listbox", "Floor item",
                                                     "Map container", "Unspecified"};

constexpr int kBackpackPositions = 16;
constexpr int kBagPositions = 8;

bool holdsNoItem(const cEquipmentEntry* entry) { return entry == nullptr || isNoneOrEmpty(entry->itemName); }

std::string nameAt(const cEquipmentList& list, const std::string& location)
{
    const cEquipmentEntry* entry = list.find(location, 0);
    return entry ? entry->itemName : std::string();
}

// Removes element i of a vector, keeping the order of the others; false outside it.
template <typename T>
bool eraseAt(std::vector<T>& elements, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= elements.size()) return false;
    elements.erase(elements.begin() + index);
    return true;
}

// The first entry of the vector at the location and position, or null.
template <typename Vector>
auto firstContent(Vector& entries, const std::string& location, int position) -> decltype(&entries[0])
{
    for (auto& entry : entries)
        if (entry.slotName == location && entry.position == position) return &entry;
    return nullptr;
}

template <typename Vector>
auto findIn(Vector& entries, const std::string& location, int position, const cEquipmentEntry* container)
    -> decltype(&entries[0])
{
    if (container == nullptr) return firstContent(entries, location, position);
    auto* holder = firstContent(entries, container->slotName, container->position);
    return holder ? firstContent(holder->contents, location, position) : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// Entries

void cEquipmentEntry::assign(const cEquipmentEntry& other)
{
    if (&other == this) return;
    // The other entry may lie inside this one's contents, which clearing
    // destroys: take the copy first.
    cEquipmentEntry copy;
    copy.copyFrom(other);
    *this = std::move(copy);
}

void cEquipmentEntry::copyFrom(const cEquipmentEntry& other)
{
    if (&other == this) return;
    itemName = other.itemName;
    dropOnDeath = other.dropOnDeath;
    slotName = other.slotName;
    position = other.position;
    usesLeft = other.usesLeft;
    reloadPending = other.reloadPending;
    // The other entry may lie inside this one's contents: copy before replacing.
    std::vector<cEquipmentEntry> copied = other.contents;
    contents.swap(copied);
}

void cEquipmentEntry::clear()
{
    dropOnDeath = 0;
    position = 0;
    usesLeft = 0;
    reloadPending = 0;
    contents.clear();
}

cEquipmentEntry* cEquipmentEntry::findContent(const std::string& location, int position)
{
    return firstContent(contents, location, position);
}

const cEquipmentEntry* cEquipmentEntry::findContent(const std::string& location, int position) const
{
    return firstContent(contents, location, position);
}

bool cEquipmentEntry::removeContent(const std::string& location, int position)
{
    const cEquipmentEntry* found = findContent(location, position);
    return found != nullptr && removeContentAt(static_cast<int>(found - contents.data()));
}

bool cEquipmentEntry::removeContentAt(int index) { return eraseAt(contents, index); }

cFlaggedInt cEquipmentEntry::indexOfContent(const cEquipmentEntry& entry) const
{
    for (std::size_t i = 0; i < contents.size(); ++i)
    {
        const cEquipmentEntry& c = contents[i];
        if (c.itemName == entry.itemName && c.dropOnDeath == entry.dropOnDeath && c.slotName == entry.slotName &&
            c.position == entry.position && c.usesLeft == entry.usesLeft)
            return cFlaggedInt(true, static_cast<std::int32_t>(i));
    }
    return cFlaggedInt();
}

bool cEquipmentEntry::isInContainer() const { return slotName == "Backpack" || slotName == "Bag"; }

bool cEquipmentEntry::isInBodySlot() const
{
    return !slotName.empty() && !textIsOneOf(slotName, kNotBodyLocations);
}

bool cDraggedItem::comesFromCreature() const
{
    return !textIsOneOf(sourceName, kNotCreatureSources);
}

std::string handLocation(const std::string& side, int handNumber)
{
    return handNumber < 2 ? side : side + " " + toString(handNumber);
}

// ---------------------------------------------------------------------------
// Lists

cEquipmentList::cEquipmentList()
{
    entries.reserve(kReservedEntries);
    order.reserve(kReservedEntries);
}

cEquipmentList::cEquipmentList(const cEquipmentList& other) : cEquipmentList()
{
    *this = other;
}

cEquipmentList& cEquipmentList::operator=(const cEquipmentList& other)
{
    if (&other == this) return *this;
    // Keep at least the room a new list has, so a copy grows as late as the original.
    if (entries.capacity() < kReservedEntries) entries.reserve(kReservedEntries);
    if (order.capacity() < kReservedEntries) order.reserve(kReservedEntries);
    entries = other.entries;
    order = other.order;
    return *this;
}

cEquipmentEntry* cEquipmentList::indexedEntry(int k)
{
    if (k < 0 || static_cast<std::size_t>(k) >= order.size()) return nullptr;
    const std::int32_t i = order[static_cast<std::size_t>(k)];
    return i >= 0 && i < size() ? &at(i) : nullptr;
}

int cEquipmentList::indexOf(const cEquipmentEntry* entry) const
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (&entries[i] == entry) return static_cast<int>(i);
    return -1;
}

cEquipmentEntry* cEquipmentList::find(const std::string& location, int position, const cEquipmentEntry* container)
{
    return findIn(entries, location, position, container);
}

const cEquipmentEntry* cEquipmentList::find(const std::string& location, int position,
                                            const cEquipmentEntry* container) const
{
    return findIn(entries, location, position, container);
}

std::string cEquipmentList::ammunitionName() const { return nameAt(*this, "Ammunition"); }
std::string cEquipmentList::rangedWeaponName() const { return nameAt(*this, "Ranged weapon"); }
std::string cEquipmentList::torsoName() const { return nameAt(*this, "Torso"); }
std::string cEquipmentList::leftHandName(int hand) const { return nameAt(*this, handLocation("Left hand", hand)); }
std::string cEquipmentList::rightHandName(int hand) const { return nameAt(*this, handLocation("Right hand", hand)); }

std::int32_t cEquipmentList::rightHandUses() const
{
    const cEquipmentEntry* entry = find("Right hand", 0);
    return entry ? entry->usesLeft : 0;
}

int cEquipmentList::freeBackpackPositions() const
{
    int free = 0;
    for (int p = 1; p <= kBackpackPositions; ++p)
        if (holdsNoItem(find("Backpack", p))) ++free;
    return free;
}

cFlaggedInt cEquipmentList::freeBackpackPosition(bool byGaps) const
{
    if (!byGaps) {
        for (int p = 1; p <= kBackpackPositions; ++p)
            if (holdsNoItem(find("Backpack", p))) return cFlaggedInt(true, p);
        return cFlaggedInt();
    }
    std::vector<std::int32_t> taken;
    for (const cEquipmentEntry& entry : entries)
        if (entry.slotName == "Backpack") taken.push_back(entry.position);
    if (taken.empty()) return cFlaggedInt(true, 1);
    sortInts(taken);
    if (taken.front() >= 2) return cFlaggedInt(true, 1);
    for (std::size_t i = 1; i < taken.size(); ++i)
        if (taken[i] > taken[i - 1] + 1) return cFlaggedInt(true, taken[i - 1] + 1);
    return cFlaggedInt(true, taken.back() + 1);
}

void cEquipmentList::addToBackpack(const std::string& name, std::int32_t count, const cEquipmentEntry* templateEntry,
                                   bool dropWhenKilled, bool positionGiven, int position)
{
    if (!positionGiven) {
        const cFlaggedInt free = freeBackpackPosition(false);
        if (!free.isSet()) return;
        position = free.getValue();
    }
    cEquipmentEntry entry;
    if (templateEntry != nullptr) entry.copyFrom(*templateEntry);
    entry.slotName = "Backpack";
    entry.position = static_cast<std::int8_t>(position);
    entry.usesLeft = count;
    entry.dropOnDeath = dropWhenKilled ? 1 : 0;
    entry.itemName = name;
    entries.push_back(std::move(entry));
}

cFlaggedInt cEquipmentList::freeBagPosition(const cEquipmentEntry& container) const
{
    for (int p = 1; p <= kBagPositions; ++p)
        if (holdsNoItem(find("Bag", p, &container))) return cFlaggedInt(true, p);
    return cFlaggedInt();
}

bool cEquipmentList::hasThievesTools() const { return hasItem("Thieves' Tools"); }

bool cEquipmentList::remove(const std::string& location, int position, const cEquipmentEntry* container)
{
    if (container == nullptr) {
        const cEquipmentEntry* found = find(location, position);
        return found != nullptr && removeAt(indexOf(found));
    }
    cEquipmentEntry* holder = firstContent(entries, container->slotName, container->position);
    return holder != nullptr && holder->removeContent(location, position);
}

bool cEquipmentList::removeAt(int index) { return eraseAt(entries, index); }

bool cEquipmentList::removeEntry(const cEquipmentEntry* entry)
{
    if (entry == nullptr) return false;
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        if (&entries[i] == entry) return removeAt(static_cast<int>(i));
        std::vector<cEquipmentEntry>& contents = entries[i].contents;
        for (std::size_t j = 0; j < contents.size(); ++j)
            if (&contents[j] == entry) return eraseAt(contents, static_cast<int>(j));
    }
    return false;
}

// ---------------------------------------------------------------------------
// Finding through the creature record; loot

cEquipmentEntry* cCreature::findEquipment(cEquipmentList& list, const std::string& location, int position,
                                          const cEquipmentEntry* container)
{
    return list.find(location, position, container);
}

const cEquipmentEntry* cCreature::findEquipment(const cEquipmentList& list, const std::string& location,
                                                int position, const cEquipmentEntry* container)
{
    return list.find(location, position, container);
}

bool removeLootAt(std::vector<cLootEntry>& loot, int index) { return eraseAt(loot, index); }
