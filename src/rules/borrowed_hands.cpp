// The weapons a creature holds and the hand that holds one: least form until
// the full rule lands.
#include <vector>

#include "rules/creature.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

namespace {

// 1 plus the creature's "Additional Pairs Of Arms".
int armPairs(const cCreature& creature)
{
    const cSpecialAbility* extra = creature.specialAbilities().findByNameAndDetail("Additional Pairs Of Arms", "");
    return 1 + (extra != nullptr && extra->getDataByte(0) > 0 ? extra->getDataByte(0) : 0);
}

}  // namespace

std::vector<cWeapon*> cEquipmentList::heldWeapons(cWeaponTable* weapons, const cCreature* creature) const
{
    std::vector<cWeapon*> held;
    if (creature == nullptr || weapons == nullptr) return held;
    for (int pair = 1; pair <= armPairs(*creature); ++pair)
        for (cWeapon* weapon : {rightHandWeapon(weapons, pair), leftHandWeapon(weapons, pair)})
            if (weapon != nullptr && weapon->isWeapon()) held.push_back(weapon);
    return held;
}

tools::cConditionalStringAndInteger cEquipmentList::handHoldingWeapon(const cWeapon* weapon, cWeaponTable* weapons,
                                                                      const cCreature* creature) const
{
    tools::cConditionalStringAndInteger hand;
    if (weapon == nullptr || weapons == nullptr || creature == nullptr) return hand;
    for (int pair = 1; pair <= armPairs(*creature); ++pair) {
        const char* side = rightHandWeapon(weapons, pair) == weapon   ? "Right"
                           : leftHandWeapon(weapons, pair) == weapon ? "Left"
                                                                      : nullptr;
        if (side == nullptr) continue;
        hand.set(side);
        hand.setNumber(pair - 1);
        return hand;
    }
    return hand;
}
