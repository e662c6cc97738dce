// Least forms of the token appearance and of the condition blocks, until
// their full rules land: each does nothing.
#include "rules/creature.h"

void cCreature::applyTokenAppearance(cGameServices* game) { (void)game; }
void cCreature::applyEnhancementGrappleArmourAbilityAndSpeedConditions(cGameServices* game) { (void)game; }
void cCreature::applyDefenceConditions(bool unseenAttacker, bool feinted)
{
    (void)unseenAttacker;
    (void)feinted;
}
void cCreature::applySightWardAndConcealmentConditions() {}
void cCreature::applyEnergyAndMoraleConditions() {}
void cCreature::applyAfflictionConditions() {}
void cCreature::applyLuckPrayerAndBattleSkillConditions() {}
void cCreature::applyCombatStateConditions(cGameServices* game) { (void)game; }
void cCreature::applyBodyChangingConditions() {}
void cCreature::applyRageSongSpiritAnimalAndFlightConditions() {}
