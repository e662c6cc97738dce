// The starting values the creature editor gives every new or reset creature.
#include <string>

#include "rules/creature.h"
#include "rules/creature_list.h"

void cCreature::resetDefaults(cCreatureList& list, std::int32_t i)
{
    cCreature* creature = list.at(i);
    if (!creature) return;
    list.uniqueNewTag(i, false);
    cCreature& c = *creature;
    c.name_ = "NewCreature";
    c.description_.clear();
    c.challengeRating_ = 1.0f;
    c.experience_ = 0;
    c.race_ = "NewRace";
    c.tokenPicture_.base = "Graphics/Tokens/DefaultToken.png";
    c.creatureType_ = "Humanoid";
    c.gender_ = "Male";
    c.className_ = "Warrior";
    c.maxHitPoints_.base = 10;
    c.healOrHarm(10, true);
    c.speed_.base = 30;
    c.baseAttackBonus_.base = 1;
    c.fortitude_.base = 0;
    c.reflex_.base = 0;
    c.willpower_.base = 0;
    c.map_.mapName = "None";
    c.setGridX(0);
    c.setGridY(0);
    c.sizeCategory_.base = 2;  // "Small"
    c.sightRange_ = 30;
    c.vision_.base = "Normal";
    c.setStateByte(1);
    c.powerPoints_.base = 0;
    c.currentPowerPoints_ = 0;
    c.spellSlots_.clear();
    c.spells_.clear();
    c.baseCasterLevel_ = 0;
    c.castingRange_ = "None";
    list.renumber();
}
