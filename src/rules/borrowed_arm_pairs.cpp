// The number of pairs of arms a creature has.
// least form until the full rule lands
#include "rules/creature.h"

std::int32_t cCreature::armPairCount() const
{
    const cSpecialAbility* arms = specialAbilities_.findByNameAndDetail("Additional Pairs Of Arms", std::string());
    return arms ? 1 + arms->getDataByte(0) : 1;
}
