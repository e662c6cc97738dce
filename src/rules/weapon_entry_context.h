#pragma once
// What the steps filling one weapon entry of an attack list share: the list,
// the entry, the attacker and target, the weapons and how the weapon is held;
// and the attack count and flurry terms natural weapon entries share.
#include "rules/creature.h"
#include "rules/weapon.h"

class cGameServices;
class cWeaponTable;

struct cWeaponEntryContext
{
    cAttackList& list;
    cAttackEntry& entry;
    cGameServices* game;
    cCreature& attacker;
    cCreature* target;
    cWeapon& weapon;
    cWeapon* leftHandWeapon;
    cWeaponTable* weapons;  // the current module's, may be null
    cWielder wielder;
    int kind;               // cAttackList::eEntryKind
    bool useDexterity;
    bool useAlternativePrimary;
    bool sunderRoll;
    int wieldedCount;       // hand weapons held
    int strengthModifier;   // the attacker's
};

// A weapon record has an effect of kind "Weapon attribute" with that text.
inline bool hasWeaponAttribute(const cWeapon& weapon, const char* attribute)
{
    return weapon.hasEffect("Weapon attribute", attribute);
}

// Number of attacks a base attack bonus gives: one more every five points from 6.
int attacksFromBaseAttack(int baseAttack);
// An attack of a flurry of blows: the flurry's first bonus in place of the
// base attack bonus, and what a high base attack bonus adds above it.
void addFlurryAttackTerms(const cCreature& attacker, cModifierList& attackRoll);

// The bonuses the weapon, its properties and the way it is held give to the
// entry's attack-roll and damage breakdowns, and the reload limit of a ranged
// weapon on its attacks breakdown.
void addWeaponEntryBonuses(cWeaponEntryContext& context);
