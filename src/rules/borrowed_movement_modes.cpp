// Least form until the full rule lands: subtypes and movement modes.
#include <algorithm>

#include "rules/creature.h"

bool cCreature::movementMode(const std::string& name) const
{
    if (std::find(subtypes().begin(), subtypes().end(), name) != subtypes().end())
        return !(name == "Flying" && isProne());
    bool mode = false;
    if (name == "Flying") mode = (isFlying() || isSpiritAnimalEagle()) && !isProne();
    if (name == "Water") mode = isSpiritAnimalCrocodile() != 0;
    return mode;
}
