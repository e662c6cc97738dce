// Least form until the full rule lands: the weapon records of the "Torso" and
// "Ranged weapon" entries of an equipment list.
#include "rules/creature_records.h"
#include "rules/weapon_table.h"

namespace {

const cWeapon* slotRecord(const cEquipmentList& equipment, const char* slot, cWeaponTable& weapons)
{
    for (const cEquipmentEntry& entry : equipment.entries)
        if (entry.slotName == slot) return entry.itemName.empty() ? nullptr : weapons.findByName(entry.itemName);
    return nullptr;
}

} // namespace

const cWeapon* cEquipmentList::torsoArmour(cWeaponTable& weapons) const
{
    return slotRecord(*this, "Torso", weapons);
}

const cWeapon* cEquipmentList::rangedWeapon(cWeaponTable& weapons) const
{
    return slotRecord(*this, "Ranged weapon", weapons);
}
