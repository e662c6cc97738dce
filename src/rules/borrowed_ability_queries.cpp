// Least form until the full rule lands: the death knight's life drain uses
// and the turning test.
#include "rules/creature.h"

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
