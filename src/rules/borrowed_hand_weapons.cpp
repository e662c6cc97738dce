// The right-hand weapon lookup of the equipment list: least form until the
// full rule lands.
#include <string>

#include "rules/creature_records.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

cWeapon* cEquipmentList::rightHandWeapon(int hand, cWeaponTable& weapons) const
{
    const std::string slot = hand < 2 ? std::string("Right hand") : "Right hand " + std::to_string(hand);
    for (const cEquipmentEntry& entry : entries)
        if (entry.slotName == slot) return entry.itemName.empty() ? nullptr : weapons.findByName(entry.itemName);
    return nullptr;
}
