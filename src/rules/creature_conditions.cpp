// Condition flags by name. The flags mirror the creature's "Condition"
// effects; these operations keep them in step through the flag tables.
#include "rules/creature.h"

void cCreature::setConditionFlagByName(const std::string& name, int value)
{
    const cCreatureFlagSetterTable& table = creatureFlagSetterTable();
    const auto found = table.find(name);
    if (found != table.end()) found->second(*this, value);
}

void cCreature::rebuildConditionFlags()
{
    clearConditionFlags();
    const cCreatureFlagSetterTable& table = creatureFlagSetterTable();
    for (const cMagicEffect& effect : effects_)
    {
        if (effect.type != "Condition") continue;
        const auto found = table.find(effect.name);
        if (found != table.end()) found->second(*this, 1);
    }
}

int cCreature::hasConditionByName(const std::string& name) const
{
    if (effects_.empty() || name.empty()) return 0;
    const cCreatureFlagGetterTable& table = creatureFlagGetterTable();
    const auto found = table.find(name);
    if (found != table.end()) return found->second(*this);
    for (const cMagicEffect& effect : effects_)
        if (effect.type == "Condition" && effect.name == name) return 1;
    return 0;
}
