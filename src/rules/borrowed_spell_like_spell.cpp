// The spell of the first spell-like ability: least form until the full rule lands.
#include "rules/creature.h"

std::string cSpecialAbilityList::spellLikeAbilitySpell() const
{
    const cSpecialAbility* first = findStored("Spell Like Ability");
    return first ? first->detail : std::string();
}
