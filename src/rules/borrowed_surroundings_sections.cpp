// Sections of the surroundings step whose rules are written elsewhere: each
// keeps its least form until the full rule lands.
#include "rules/creature.h"
#include "rules/surroundings_pass.h"

void cCreature::applyForestAndJungle(cSurroundingsPass&) {}
void cCreature::applyWaterAndSpecialTerrain(cSurroundingsPass&) {}
void cCreature::applyRubbleFogAndPoisonSquares(cSurroundingsPass&) {}
void cCreature::applyEntanglingAreasWebsAndGrease(cSurroundingsPass&) {}
void cCreature::applyAntimagicCatapsiSilenceAndDarkness(cSurroundingsPass&) {}
void cCreature::applyFogCloudAndAcidFog(cSurroundingsPass&) {}
void cCreature::applyCloudsAndFogs(cSurroundingsPass&) {}
void cCreature::applySwarmsBladeWallsAndWebRelease(cSurroundingsPass&) {}
void cCreature::applyEnergyWalls(cSurroundingsPass&) {}
void cCreature::clearEnergySquareChecksOutOfBattle(cSurroundingsPass&) {}
