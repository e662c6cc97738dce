#pragma once
// The spell rules: questions asked of a spell by name, option and caster.
//
// Every rule starts from a stored field of the spell record and applies the
// per-spell exceptions kept as tables in the rule's source file. With no
// caster, an empty spell name and an empty option each rule answers with the
// stored field, which the spell list writer and the editors rely on.
//
// Names are compared exactly (case included) with the spell's short name.
// Where a rule reads the use under way in a battle (the caster level of the
// use, the power points spent above the base cost, whether a target is an
// enemy, whether the free action is used), the caller passes it in.
#include <cstdint>
#include <string>
#include <vector>

class cCreature;
class cItemTable;
class cRulesData;
class cSpell;
class cSpellEffect;
class cSpellList;
struct cSpecialAbility;
#include "base/dice.h"

// What the battle state knows of the spell use under way for a caster.
struct cSpellUseState
{
    std::int32_t casterLevel = 1;    // effective caster level of the use
    std::int32_t augmentPoints = 0;  // power points spent above the power's base cost
};

// ------------------------------------------------------------ names
// The short name the caster rules compare: the kept short name, or the full
// name cut before its bracketed qualifier when the caster stands on a map or
// has an application, else the full name. Never fills the kept short name.
std::string spellRuleName(const cSpell& spell, const cCreature* caster);

// ------------------------------------------------------------ classification
bool spellIsPsionic(const cSpell* spell);
bool isDivineSpell(const cSpell* spell);
bool isArcaneSpell(const cSpell* spell);
bool isBardSpell(const cSpell* spell);
bool isOffensiveSpell(const cSpell* spell);
bool isOffensiveSpellAi(const cSpell* spell);
// Whether a creature of the class (with its druid sphere, wizard moon and
// class option) may have the spell on its list.
bool canClassUseSpell(const cSpell* spell, const std::string& className, const std::string& sphere,
                      const std::string& moon, const std::string& classOption);
// Whether the spell belongs to the family of lists the class draws on.
bool spellSuitsClassGroup(const cSpell* spell, const std::string& className);
bool spellHasSpellResistance(const cSpell* spell);
bool spellHasNoSavingThrow(const cSpell* spell);
const cSpellEffect* findGiveConditionEffect(const cSpell* spell);
bool findGroundTerrainEffect(const cSpell* spell, std::int32_t* index);
bool findAirTerrainEffect(const cSpell* spell, std::int32_t* index);
bool isSummonSpell(const cSpell* spell);
bool isKillSpell(const cSpell* spell);
std::string getSpellTerrainName(const cSpell* spell);
// Squares per side of the creature the spell summons; 0 for no summon.
std::int32_t getSummonFootprint(const cSpell* spell, const std::string& abilityName);
std::string getFirstEffectDuration(const cSpell* spell);

bool savingThrowIsNone(const cSpellEffect& effect);
bool savingThrowIsFortitude(const cSpellEffect& effect);
bool savingThrowIsWillpower(const cSpellEffect& effect);
bool savingThrowIsReflex(const cSpellEffect& effect);
bool savingThrowNegates(const cSpellEffect& effect);
bool savingThrowHalves(const cSpellEffect& effect);

// ------------------------------------------------------------ level
// The level at which the caster casts the spell with the metamagic ("" for
// none). Without a spell 0; without a caster the stored level.
std::int8_t getSpellLevelForCaster(const cSpell* spell, cCreature* caster, const std::string& metamagic);
// The full names of the common-class spells learnable at level-up whose
// stored level lies in low..high, kept in the list's result names.
std::vector<std::string>& listSpellNamesByLevelBand(cSpellList& list, std::int32_t low, std::int32_t high);

// ------------------------------------------------------------ targets
std::string getSpellTarget(const cSpell* spell, const std::string& mode, cCreature* caster);
bool spellHasAreaTarget(const cSpell* spell);
// target: the creature aimed at, or null; targetIsEnemy: the battle state's
// answer whether the target is an enemy of the caster.
std::uint8_t spellRequiresMeleeTouch(const cSpell* spell, cCreature* caster, const cCreature* target = nullptr,
                                     bool targetIsEnemy = false);
std::uint8_t spellRequiresRangedTouch(const cSpell* spell, cCreature* caster, const cCreature* target = nullptr,
                                      bool targetIsEnemy = false);
// How often the effect repeats, at least 1. use: the use under way (null
// when the caster stands on no map).
std::int32_t getSpellTargetCount(const cSpell* spell, cCreature* caster, const cSpellUseState* use = nullptr);

// ------------------------------------------------------------ casting time, components, metamagic
std::string getSpellCastingTime(const cSpell* spell, cCreature* caster, bool noFreeAction);
// 0 free, 1 move, 2 standard, 3 full-round; 0 for any other text.
std::int32_t getSpellActionCode(const cSpell* spell, cCreature* caster, bool noFreeAction);
bool spellUsableOutsideCombat(cSpell* spell, const cRulesData& rules);
// items: the current module's item table, where worn instruments are found
// (null: the caster's game's current module's).
bool spellIsAutoMaximised(const cSpell* spell, cCreature* caster);
bool spellIsAutoEmpowered(const cSpell* spell, cCreature* caster, cItemTable* items = nullptr);
bool spellIsAutoWidened(const cSpell* spell, cCreature* caster);
bool spellIsAutoSilenced(const cSpell* spell, cCreature* caster);
bool spellIsAutoStilled(const cSpell* spell, cCreature* caster);
bool spellMayBeMaximised(const cSpell* spell, cCreature* caster);
bool spellMayBeEmpowered(const cSpell* spell, cCreature* caster, cItemTable* items = nullptr);
bool spellMayBeWidened(const cSpell* spell, cCreature* caster);
bool spellMayBeSilenced(const cSpell* spell, cCreature* caster);
bool spellMayBeStilled(const cSpell* spell, cCreature* caster);
bool spellHasVerbalComponent(const cSpell* spell, cCreature* caster, const std::string& metamagic);
bool spellHasSomaticComponent(const cSpell* spell, cCreature* caster, const std::string& metamagic);

// ------------------------------------------------------------ area
// The area radius or length in feet that the caster achieves.
std::int8_t getSpellAreaRadius(const cSpell* spell, cCreature* caster, const cSpellUseState* use = nullptr,
                               cItemTable* items = nullptr);

// ------------------------------------------------------------ range (spell_range.h holds the category)
// The squared reach in squares: 0 for none, -1 for unlimited.
std::int32_t getSpellRangeDistance(const cSpell* spell, cCreature* caster, std::int32_t extraSquares,
                                   cItemTable* items = nullptr);
// Whether the named spell can be the attack a creature readies. ability: a
// spell-like ability entry or null; freeActionUsed: the current turn's.
bool spellSuitsReadiedAttack(const cSpellList& list, const std::string& name, const cSpecialAbility* ability,
                             cCreature* caster, bool freeActionUsed, const std::string& castingTime);

// ------------------------------------------------------------ energy and presentation
std::string getSpellEnergyType(const cSpell* spell, const std::string& name, const std::string& energy);
std::string adjustSpellEffectForEnergy(const cSpellEffect& effect, const std::string& name,
                                       const std::string& energy);
std::string getSpellEffectColour(const cSpell* spell, const std::string& name, const std::string& energy);
std::string getSpellVisualEffect(const cSpell* spell, const std::string& name, const std::string& energy);
bool isVisualEffectOnTargets(const cSpell* spell);
std::string getSpellArrowTypeForEnergy(const cSpell* spell, const std::string& name, const std::string& energy);
std::string getSpellAffectedSound(const cSpell* spell, const std::string& name, const std::string& energy,
                                  const std::string& prismaticColour, std::int32_t piercing);
bool spellDealsFireDamage(const cSpell* spell, const std::string& energy);

// ------------------------------------------------------------ options, icons, sounds, descriptors
// Without firstOption, "" and "None" are always available.
bool spellOptionIsAvailable(const cSpell* spell, const std::string& option, cCreature* caster,
                            std::string* firstOption = nullptr);
std::string getSpellIconForOption(const cSpell* spell, const std::string& option, const cSpecialAbility* ability);
// random: the generator for the banshee's wail (null: the first wail).
std::string getSpellBurstSound(const cSpell* spell, const std::string& name, const std::string& energy,
                               cCreature* caster, cItemTable* items = nullptr, tRandomGenerator* random = nullptr);
std::string getSpellEffectDescriptor(const cSpellEffect& effect, const std::string& name, const std::string& option,
                                     cCreature* caster, std::string* secondDescriptor = nullptr,
                                     const cSpellUseState* use = nullptr);
bool spellHasEffectDescriptor(const cSpell* spell, const std::string& descriptor);

// ------------------------------------------------------------ augmentation
bool isValidAugmentation(const cSpell* spell, cCreature* creature, std::int32_t points, bool acceptBaseCost);
std::int32_t getMaxCastingLevel(const cSpell* spell, cCreature* creature);
std::int32_t getMaxCastingLevelByCasterLevel(const cSpell* spell, cCreature* creature);
std::int32_t getSpellMinimumCasterLevel(const cSpell* spell, cCreature* creature);
bool canCastSpellNow(const cSpell* spell, cCreature* creature, const std::string& metamagic);

// ------------------------------------------------------------ enemies only, conditions, real spells
std::uint8_t spellAffectsEnemiesOnly(const cSpell* spell, cCreature* caster);
// use: the use under way in the battle state; when given, the named spells'
// conditions are answered first ("Chromatic Orb" by the use's caster level).
std::string getSpellGivenCondition(const cSpell* spell, bool asConditionName, const cSpellUseState* use,
                                   cCreature* caster);
bool isRealSpell(const cSpell* spell);

// ------------------------------------------------------------ gold cost and description
std::int32_t getSpellGoldCost(const cSpell* spell, cCreature* caster);
std::string getSpellDescriptionText(const cSpellList* list, const std::string& name, const cSpell* spell);

// ------------------------------------------------------------ the names the tables know
// Every spell short name that the spell rules tables name, for checks that a
// spell list provides them.
std::vector<std::string> spellNamesInRulesTables();
