#pragma once
// Helpers shared by the spell rules' source files: name sets and the
// conditions on a caster that the per-spell tables test.
#include <initializer_list>
#include <string>
#include <vector>

#include "base/text_helpers.h"

class cCreature;
class cItemTable;

namespace spellrules {

using tNames = std::initializer_list<const char*>;

inline bool isOneOf(const std::string& text, tNames names) { return textIsOneOf(text, names); }

// How a table row tests its caster.
enum class eTest {
    always,        // no condition
    feat,          // the feat, exact name
    featAnyPrefix, // the feat, whatever bracketed prefix the creature's carries
    domain,        // the domain power "[Class] Domain Power " + name
    sphere,        // the druid's elemental sphere
    instrument,    // a bardic instrument worn in the arms slot
};

struct cCasterTest
{
    eTest test;
    const char* argument;
};

bool casterPasses(const cCasterTest& test, const cCreature& caster, cItemTable* items = nullptr);

// The natural energy of an elemental spell ("Fire", "Cold", "Electricity"),
// or null for any other name.
const char* elementalSpellEnergy(const std::string& name);
// The elemental spells but "Greater Ice Storm", and the two acid spells: the
// spells whose energy follows the caster's choice.
bool isSetBSpell(const std::string& name);
// The chromatic orb's condition at a caster level: the highest one it opens.
const char* chromaticOrbCondition(int casterLevel);

// Appends the names to a collection of rule-table names.
void collect(std::vector<std::string>& into, tNames names);

// The names named by each rules table, gathered per source file.
void collectClassificationNames(std::vector<std::string>& into);
void collectLevelNames(std::vector<std::string>& into);
void collectTargetNames(std::vector<std::string>& into);
void collectCastingNames(std::vector<std::string>& into);
void collectAreaNames(std::vector<std::string>& into);
void collectRangeNames(std::vector<std::string>& into);
void collectEnergyNames(std::vector<std::string>& into);
void collectOptionNames(std::vector<std::string>& into);
void collectAugmentationNames(std::vector<std::string>& into);
void collectConditionNames(std::vector<std::string>& into);
void collectCostNames(std::vector<std::string>& into);

}  // namespace spellrules
