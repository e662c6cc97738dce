// Least form until the full rule lands: the ranged attack entry of an attack list.
#include "rules/creature.h"

cAttackEntry* cAttackList::findRangedOrOtherAttack(int* index)
{
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < size(); ++i) {
            cAttackEntry& entry = at(i);
            const bool ranged = pass == 0 ? entry.name == "Ranged Weapon"
                                          : entry.naturalAttack && (entry.naturalAttack->attackType == "Ranged" ||
                                                                    entry.naturalAttack->attackType == "Ranged touch");
            if (!ranged) continue;
            if (index) *index = i;
            return &entry;
        }
    return nullptr;
}
