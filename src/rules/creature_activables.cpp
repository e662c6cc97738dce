// Tests on what a creature can activate now.
#include "rules/activable_entry.h"
#include "rules/creature.h"

namespace {

bool hasMatchingEntry(const cActivableList& activables, const std::string& name, bool weaponInRightHand)
{
    for (std::int32_t i = 0; i < activables.getCount(); ++i) {
        const cActivableEntry* entry = activables.getAt(i);
        if (entry->getLabel().empty()) continue;
        if (entry->getUsesMax() > 0 && entry->getUsesLeft() <= 0) continue;
        if (entry->getLabel() != name) continue;
        if (weaponInRightHand && !(entry->isWeaponPower() && entry->isInRightHand())) continue;
        return true;
    }
    return false;
}

}  // namespace

bool cCreature::hasUsableActivable(cGameServices*, const cActivableList& activables, const std::string& name) const
{
    return hasMatchingEntry(activables, name, false);
}

bool cCreature::hasUsableActivableFlagged(cGameServices*, const cActivableList& activables,
                                          const std::string& name) const
{
    return hasMatchingEntry(activables, name, true);
}
