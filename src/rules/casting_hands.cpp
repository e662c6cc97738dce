// Whether a creature has a hand free for a spell's gestures.
#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/spell_rule_helpers.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

using namespace spellrules;

namespace {

// The weapon record of the item held in a slot of the current module, or null.
const cWeapon* heldWeapon(const cEquipmentList& equipment, cWeaponTable* weapons, const std::string& slot)
{
    if (!weapons) return nullptr;
    for (const cEquipmentEntry& entry : equipment.entries)
        if (entry.slotName == slot && !isNoneOrEmpty(entry.itemName)) return weapons->findByName(entry.itemName);
    return nullptr;
}

}  // namespace

bool cCreature::hasFreeHandToCast(const std::string& spellName)
{
    if (specialAbilities_.find("Additional Pairs Of Arms") || !getMapToken()) return true;
    if (getClassName() == "Death Knight" && spellName == "Life Drain (Death Knight)") return true;
    cWeaponTable* weapons = currentModuleTables(application_).weapons;
    const cWeapon* shield = heldWeapon(equipment_, weapons, "Left hand");
    if (!shield || shield->getCategory() != "Shield") return true;
    const cWeapon* weapon = heldWeapon(equipment_, weapons, "Right hand");
    if (!weapon || !isOneOf(weapon->getCategory(), {"Light weapon", "One-handed weapon", "Two-handed weapon"}))
        return true;
    const std::string kind = shield->getType();
    if (getClassName() == "Bard") return kind != "Tower shield";
    if (kind != "Heavy shield" && kind != "Tower shield") return true;
    return hasFeat("[Champion] Divine Shield") || hasFeat("[Paladin] Divine Shield");
}
