// Least form until the full rule lands: whether an attack-list entry and a
// natural attack are melee attacks.
#include "rules/creature.h"

bool cNaturalAttack::isMelee() const { return attackType == "Melee touch" || attackType == "Melee"; }

bool cAttackEntry::isMelee() const
{
    if (name == "Ranged Weapon") return false;
    if (name == "Right Hand Weapon") return true;
    const bool natural = name == "Primary Natural Weapon" || name == "Alternative Primary Natural Weapon" ||
                         (name.size() >= 26 && name.compare(0, 25, "Secondary Natural Weapon ") == 0);
    if (natural) return naturalAttack != nullptr && naturalAttack->isMelee();
    return true;
}
