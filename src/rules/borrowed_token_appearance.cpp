// Least form of the token appearance from modular sprites, until its full
// rule lands: it does nothing.
#include "rules/creature.h"

void cCreature::applyTokenAppearance(cGameServices* game) { (void)game; }
