// Pairs of arms: least form until the full rule lands.
#include "rules/creature.h"

int cCreature::armPairCount() const
{
    const cSpecialAbility* arms = specialAbilities_.findStored("Additional Pairs Of Arms");
    return arms ? 1 + arms->getDataByte(0) : 1;
}
