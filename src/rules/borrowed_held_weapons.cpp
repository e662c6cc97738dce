// The weapons a creature holds, in its least form until the full rule lands:
// the first pair of arms only.
#include "rules/creature.h"
#include "rules/weapon.h"

std::vector<const cWeapon*> cEquipmentList::heldWeapons(cWeaponTable* weapons, const cCreature* creature) const
{
    std::vector<const cWeapon*> held;
    if (creature == nullptr) return held;
    for (const cWeapon* w : {rightHandWeapon(weapons, 1), leftHandWeapon(weapons, 1)})
        if (w != nullptr && w->isWeapon()) held.push_back(w);
    return held;
}
