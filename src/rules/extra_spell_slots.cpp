// Extra castings per day from worn items and weapons, and the bardic arms item.
#include "rules/creature.h"
#include "rules/game_services.h"
#include "rules/item.h"
#include "rules/item_table.h"
#include "rules/weapon.h"
#include "rules/weapon_table.h"

namespace {

// The spell level an extra-slot entry's data text names, 0 for any other text.
int extraSlotLevel(const std::string& data)
{
    static const char* const kLevels[] = {"Spells Of Level 1", "Spells Of Level 2", "Spells Of Level 3",
                                          "Spells Of Level 4", "Spells Of Level 5", "Spells Of Level 6",
                                          "Spells Of Level 7", "Spells Of Level 8", "Spells Of Level 9"};
    for (int level = 1; level <= 9; ++level)
        if (data == kLevels[level - 1]) return level;
    return 0;
}

}  // namespace

void cCreature::addExtraSpellSlots(const cEquipmentEntry* entry, cGameServices* game)
{
    if (!entry || isNoneOrEmpty(entry->itemName)) return;
    if (!game && getMapToken()) game = application_;
    if (!game) return;
    const cModuleTables tables = game->getCurrentModuleTables();

    // The item when it fits the entry's slot, else the weapon when it does.
    const std::vector<cItemEffect>* effects = nullptr;
    if (cItem* item = tables.items ? tables.items->findByName(entry->itemName) : nullptr)
        if (item->worksInSlot(entry->slotName)) effects = &item->getEffects();
    if (!effects)
        if (cWeapon* weapon = tables.weapons ? tables.weapons->findByName(entry->itemName) : nullptr)
            if (weapon->worksInSlot(entry->slotName)) effects = &weapon->getEffects();
    if (!effects) return;

    for (const cItemEffect& effect : *effects) {
        if (effect.getKind() != "Give extra spell slot") continue;
        const int level = extraSlotLevel(effect.getData());
        if (effect.getAmount() <= 0 || level == 0 || static_cast<int>(spellSlots_.size()) < level) continue;
        // Castings per day are one byte; the sum is not limited.
        cSpellSlotPair& slot = spellSlots_[static_cast<std::size_t>(level - 1)];
        slot.perDay = static_cast<std::int8_t>(slot.perDay + effect.getAmount());
    }
}

bool cEquipmentList::hasBardicArmsItem(cGameServices* game) const
{
    cItemTable* items = playedModuleTables(game).items;
    if (!items) return false;
    for (const cEquipmentEntry& entry : entries) {
        const cItem* item = items->findByName(entry.itemName);
        if (item && item->getSlot() == "Arms item (Bardic)") return true;
    }
    return false;
}
