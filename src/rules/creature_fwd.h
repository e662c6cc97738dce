#pragma once
// Names of the creature record and its companions, for headers that only hold
// pointers or references to them. Include "rules/creature.h" to use them.

class cCreature;
class cCreatureList;
class cCreatureToken;
struct cMagicEffect;
struct cEquipmentEntry;
struct cEquipmentList;
struct cNaturalAttack;
struct cSpecialAbility;
struct cSpecialAbilityList;
struct cNamedValue;
struct cImmunities;
struct cEnergyResistances;
struct cAttackEntry;
struct cAttackList;
struct cEffectGroup;

class cGameServices;

// surroundings step
struct cSurroundingsPass;
