// Stand-in for the equipment weight until the equipment list helpers bring it.
#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/item_table.h"
#include "rules/weapon_table.h"

namespace {

float entryWeight(const cEquipmentEntry& entry, const cModuleTables& tables)
{
    if (tables.items)
        if (const cItem* item = tables.items->findByName(entry.itemName))
            return static_cast<float>(entry.usesLeft) * item->getWeight();
    if (tables.weapons)
        if (const cWeapon* weapon = tables.weapons->findByName(entry.itemName)) return weapon->getWeight();
    return 0.0f;
}

} // namespace

float cEquipmentList::carriedWeight(const cGameServices* game) const
{
    const cModuleTables tables = game ? const_cast<cGameServices*>(game)->getCurrentModuleTables() : cModuleTables();
    float weight = 0.0f;
    for (const cEquipmentEntry& entry : entries) {
        weight += entryWeight(entry, tables);
        if (entry.itemName == "Bag of Holding") continue;
        for (const cEquipmentEntry& content : entry.contents) weight += entryWeight(content, tables);
    }
    return weight;
}
