// Putting named items into the fixed places of an equipment list, with the
// older and title-case spellings of weapon and armour names brought to the
// weapon list's own.
#include "base/text_helpers.h"
#include "rules/creature.h"

namespace {

struct cNameSpelling
{
    const char* given;
    const char* stored;
};

// Tried in this order; the first equal name decides.
const cNameSpelling kWeaponSpellings[] = {
    {"Short Sword", "Short sword"},
    {"Spiked Gauntlets", "Spiked gauntlets"},
    {"Bastard Sword", "Bastard sword"},
    {"Light Mace", "Light mace"},
    {"Heavy Mace", "Heavy mace"},
    {"Light Hammer", "Light hammer"},
    {"Light Flail", "Flail"},
    {"Light flail", "Flail"},  // the weapon list has no light flail
    {"Heavy Flail", "Heavy flail"},
    {"Triple Flail", "Triple flail"},
    {"Light Pick", "Light pick"},
    {"Heavy Pick", "Heavy pick"},
    {"Recurve Bow", "Recurve bow"},
    {"Light Crossbow", "Light crossbow"},
    {"Heavy Crossbow", "Heavy crossbow"},
    {"Scale Mail", "Scale mail"},
    {"Half Plate", "Half-plate"},
    {"Half-Plate", "Half-plate"},
    {"Half plate", "Half-plate"},
    {"Full Plate", "Full plate"},
    {"Full-Plate", "Full plate"},
    {"Light Shield", "Light shield"},
    {"Heavy Shield", "Heavy shield"},
    {"Tower Shield", "Tower shield"},
};

// Stores a fresh entry at the place (in the place of an entry already there,
// else at the end), or removes the entry there for an empty name when the
// setter removes.
void storeAt(cEquipmentList& list, const std::string& location, int position, const std::string& name,
             std::int32_t uses, bool emptyRemoves)
{
    // Entries keep their position in a byte: look for the place as it is stored.
    const std::int8_t stored = static_cast<std::int8_t>(position);
    if (emptyRemoves && isNoneOrEmpty(name)) {
        list.remove(location, stored);
        return;
    }
    cEquipmentEntry entry;
    entry.itemName = name;
    entry.slotName = location;
    entry.position = stored;
    entry.usesLeft = uses;
    if (cEquipmentEntry* existing = list.find(location, stored))
        existing->assign(entry);
    else
        list.entries.push_back(std::move(entry));
}

// The hand location of a 0-based hand index.
std::string handOfIndex(const char* side, int handIndex) { return handLocation(side, handIndex < 1 ? 1 : handIndex + 1); }

} // namespace

std::string cEquipmentList::normaliseWeaponName(const std::string& name)
{
    for (const cNameSpelling& spelling : kWeaponSpellings)
        if (name == spelling.given) return spelling.stored;
    return name;
}

void cEquipmentList::setRangedWeapon(std::string name)
{
    storeAt(*this, "Ranged weapon", 0, normaliseWeaponName(name), 1, true);
}

void cEquipmentList::setAmmunition(std::string name, std::int32_t count)
{
    storeAt(*this, "Ammunition", 0, name, count, true);
}

void cEquipmentList::setLeftHand(std::string name, int handIndex)
{
    storeAt(*this, handOfIndex("Left hand", handIndex), 0, normaliseWeaponName(name), 1, true);
}

void cEquipmentList::setRightHand(std::string name, int handIndex)
{
    storeAt(*this, handOfIndex("Right hand", handIndex), 0, normaliseWeaponName(name), 1, true);
}

void cEquipmentList::setTorso(std::string name) { storeAt(*this, "Torso", 0, normaliseWeaponName(name), 1, false); }

void cEquipmentList::setItem(const std::string& location, int position, std::string name, std::int32_t uses)
{
    storeAt(*this, location, position, name, uses, true);
}

void cEquipmentList::setItemInSlot(const std::string& location, std::string name)
{
    storeAt(*this, location, 0, name, 1, true);
}
