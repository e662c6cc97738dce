// Least form until the full rule lands: the held weapons of a creature and
// the smite and rage maxima that feats raise.
#include "rules/creature.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

namespace {

bool isHandWeaponRecord(const cWeapon& weapon)
{
    const std::string category = weapon.getCategory();
    return category == "Light weapon" || category == "One-handed weapon" || category == "Two-handed weapon";
}

void addToValue3(cSpecialAbilityList& list, const char* name, int n)
{
    if (cSpecialAbility* entry = list.find(name)) entry->setDataByte(3, entry->getDataByte(3) + n);
}

}  // namespace

std::vector<cWeapon*> cEquipmentList::heldWeapons(cWeaponTable* weapons, const cCreature* creature) const
{
    std::vector<cWeapon*> held;
    if (!creature || !weapons) return held;
    const cSpecialAbility* arms = creature->specialAbilities().findByNameAndDetail("Additional Pairs Of Arms", "");
    const int pairs = 1 + (arms && arms->getDataByte(0) > 0 ? arms->getDataByte(0) : 0);
    for (int hand = 1; hand <= pairs; ++hand)
        for (cWeapon* weapon : {rightHandWeapon(weapons, hand), leftHandWeapon(weapons, hand)})
            if (weapon && isHandWeaponRecord(*weapon)) held.push_back(weapon);
    return held;
}

void cSpecialAbilityList::addSmiteUses(int n) { addToValue3(*this, "Smite", n); }

void cSpecialAbilityList::addRageUses(int n) { addToValue3(*this, "Rage", n); }
