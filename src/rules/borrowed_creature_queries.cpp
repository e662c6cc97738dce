// Least form until the full rule lands: the ranged attack entry, the death
// knight's life drain uses, the turning test and movement modes.
#include <algorithm>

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

int cSpecialAbilityList::lifeDrainUsesLeft() const
{
    const cSpecialAbility* drain = findByNameAndDetail("Spell Like Ability", "Life Drain (Death Knight)");
    return drain ? drain->getDataByte(1) : 0;
}

bool cCreature::canTurnCreature(const cCreature& target) const
{
    const std::string& type = target.getCreatureType();
    if (type == "Undead") return true;
    if (type == "Elemental" || type == "Outsider") return hasFeat("[Bishop] Improved Turning") != 0;
    if (type == "Aberration" || type == "Dragon" || type == "Construct")
        return hasFeat("[Bishop] Greater Turning") != 0;
    return false;
}

bool cCreature::movementMode(const std::string& name) const
{
    if (std::find(subtypes().begin(), subtypes().end(), name) != subtypes().end())
        return !(name == "Flying" && isProne());
    bool mode = false;
    if (name == "Flying") mode = (isFlying() || isSpiritAnimalEagle()) && !isProne();
    if (name == "Water") mode = isSpiritAnimalCrocodile() != 0;
    return mode;
}
