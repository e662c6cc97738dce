// Sections of the surroundings step whose rules are written elsewhere: each
// keeps its least form until the full rule lands.
#include "rules/creature.h"
#include "rules/surroundings_pass.h"

void cCreature::applyCombatantAuras(cSurroundingsPass&) {}
