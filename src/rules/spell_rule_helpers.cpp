#include "rules/spell_rule_helpers.h"

#include <algorithm>

#include "base/text_helpers.h"
#include "rules/class_ability_uses.h"
#include "rules/creature.h"
#include "rules/spell.h"
#include "rules/spell_rules.h"

namespace spellrules {

bool casterPasses(const cCasterTest& test, const cCreature& caster, cItemTable* items)
{
    switch (test.test) {
    case eTest::always: return true;
    case eTest::feat: return caster.hasFeat(test.argument) != 0;
    case eTest::featAnyPrefix: return caster.hasFeat(test.argument, false, true) != 0;
    case eTest::domain: return caster.hasDomainPower(test.argument);
    case eTest::sphere: return caster.elementalSphere() == test.argument;
    case eTest::instrument: return hasBardicInstrument(caster.equipment(), items, test.argument);
    }
    return false;
}

void collect(std::vector<std::string>& into, tNames names)
{
    for (const char* n : names) into.emplace_back(n);
}

}  // namespace spellrules

std::string spellRuleName(const cSpell& spell, const cCreature* caster)
{
    const std::string kept = spell.getName();
    if (!kept.empty()) return kept;
    if (caster && (caster->getMapToken() || caster->getApplication()))
        return stripParenthesisSuffix(spell.getFullName(), true);
    return spell.getFullName();
}

std::vector<std::string> spellNamesInRulesTables()
{
    using namespace spellrules;
    std::vector<std::string> names;
    for (auto add : {collectClassificationNames, collectLevelNames, collectTargetNames, collectCastingNames,
                     collectAreaNames, collectRangeNames, collectEnergyNames, collectOptionNames,
                     collectAugmentationNames, collectConditionNames, collectCostNames})
        add(names);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}
