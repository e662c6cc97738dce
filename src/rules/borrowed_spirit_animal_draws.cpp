// The spirit-animal draw counter, least form until the full rule lands.
#include "rules/creature.h"

void cSpecialAbilityList::setSpiritAnimalDraws(int n, bool alsoRemaining)
{
    if (cSpecialAbility* counter = findByNameAndDetail("Draw Upon Spirit Animal", std::string())) {
        counter->setDataByte(0, n);
        if (alsoRemaining) counter->setDataByte(1, n);
        return;
    }
    const auto uses = static_cast<std::int8_t>(n);
    add("Draw Upon Spirit Animal", "None", {uses, uses});
}
