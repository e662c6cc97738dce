// Least form until the full rule lands: the ranged weapon name, body armour
// tests, the ammunition fit and the charged wand in the right hand.
#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/item.h"
#include "rules/item_table.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

namespace {

const cEquipmentEntry* entryAt(const cEquipmentList& list, const std::string& slot)
{
    for (const cEquipmentEntry& entry : list.entries)
        if (entry.slotName == slot && entry.position == 0) return &entry;
    return nullptr;
}

cWeapon* recordAt(const cEquipmentList& list, cWeaponTable* weapons, const std::string& slot)
{
    const cEquipmentEntry* entry = entryAt(list, slot);
    if (!entry || entry->itemName.empty() || !weapons) return nullptr;
    return weapons->findByName(entry->itemName);
}

// The torso's weapon record when it is one of armour (group not "None").
cWeapon* bodyArmour(const cEquipmentList& list, cGameServices* game)
{
    cWeapon* armour = recordAt(list, currentModuleTables(game).weapons, "Torso");
    return armour && armour->getGroup() != "None" ? armour : nullptr;
}

}  // namespace

std::string cEquipmentList::rangedWeaponName() const
{
    const cEquipmentEntry* entry = entryAt(*this, "Ranged weapon");
    return entry ? entry->itemName : std::string();
}

bool cEquipmentList::wearsMediumArmour(cGameServices* game) const
{
    const cWeapon* armour = bodyArmour(*this, game);
    return armour && armour->getGroup() == "Medium armour";
}

bool cEquipmentList::wearsHeavyArmour(cGameServices* game) const
{
    const cWeapon* armour = bodyArmour(*this, game);
    return armour && armour->getGroup() == "Heavy armour";
}

bool cEquipmentList::wearsMetalArmour(cGameServices* game) const
{
    const cWeapon* armour = bodyArmour(*this, game);
    if (!armour) return false;
    const std::string type = armour->getType();
    return type != "Hide" && type != "Leather" && type != "Robe" && type != "Robes";
}

bool cEquipmentList::ammunitionFits(cWeaponTable* weapons, cItemTable* items, const cWeapon* weapon) const
{
    if (!weapon) weapon = recordAt(*this, weapons, "Ranged weapon");
    const cEquipmentEntry* entry = entryAt(*this, "Ammunition");
    const cItem* ammunition = entry && items ? items->findByName(entry->itemName) : nullptr;
    if (!weapon || !ammunition) return false;
    if (weapon->getGroup() == "Bows") return ammunition->getKind() == "Arrow";
    if (weapon->getGroup() == "Crossbows") return ammunition->getKind() == "Crossbow bolt";
    if (weapon->getType() == "Sling") return ammunition->getKind() == "Sling bullet";
    return false;
}

bool cCreature::rightHandChargedWand(cGameServices* game, std::string* spell) const
{
    if (spell) spell->clear();
    const cEquipmentEntry* entry = entryAt(equipment(), "Right hand");
    const cWeapon* wand = recordAt(equipment(), currentModuleTables(game).weapons, "Right hand");
    if (!wand || !wand->holdsSpell() || entry->usesLeft == 0) return false;
    if (spell) *spell = wand->getStoredSpell();
    return true;
}
