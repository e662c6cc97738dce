// Whether a spell-like ability can still be used: least form until the full
// rule lands (castings left are counted; the module's spell list is not asked).
#include "rules/creature.h"

bool cSpecialAbilityList::hasUsableSpellLikeAbility() const
{
    if (!owner || !owner->getMapToken()) return false;
    for (const cSpecialAbility& ability : abilities)
        if (ability.name == "Spell Like Ability" && ability.getDataByte(1) > 0) return true;
    return false;
}
