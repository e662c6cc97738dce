// Condition flags by name, and the questions the rules ask of a creature's
// conditions: can it cast, step, see. The flags mirror the creature's
// "Condition" effects; these operations keep them in step through the flag
// tables.
#include <string>
#include <vector>

#include "rules/creature.h"

void cCreature::setConditionFlagByName(const std::string& name, int value)
{
    const int position = conditionFlagPosition(name);
    if (position >= 0) creatureSetConditionFlagAt(*this, position, value);
}

void cCreature::rebuildConditionFlags()
{
    clearConditionFlags();
    for (const cMagicEffect& effect : effects_)
    {
        if (effect.type != "Condition") continue;
        const int position = conditionFlagPosition(effect.name);
        if (position >= 0) creatureSetConditionFlagAt(*this, position, 1);
    }
}

int cCreature::hasConditionByName(const std::string& name) const
{
    if (effects_.empty() || name.empty()) return 0;
    const int position = conditionFlagPosition(name);
    if (position >= 0) return conditionFlagAt(position);
    for (const cMagicEffect& effect : effects_)
        if (effect.type == "Condition" && effect.name == name) return 1;
    return 0;
}

// ---------------------------------------------------------------------------
// Condition queries. A group of conditions is asked twice: its flags first, as
// a quick filter, and then the effect list for a "Condition" effect named in
// the group.

namespace {

// Position of the first "Condition" effect named in names; unset when none.
cFlaggedInt firstConditionEffect(const std::vector<cMagicEffect>& effects, const std::vector<std::string>& names)
{
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (effects[i].type != "Condition") continue;
        for (const std::string& name : names)
            if (effects[i].name == name) return cFlaggedInt(true, static_cast<std::int32_t>(i));
    }
    return cFlaggedInt();
}

} // namespace

cFlaggedInt cCreature::findFlaggedCondition(const std::vector<std::string>& names) const
{
    for (const std::string& name : names) {
        const int position = conditionFlagPosition(name);
        if (position >= 0 && conditionFlags_[static_cast<std::size_t>(position)] != 0)
            return firstConditionEffect(effects_, names);
    }
    return cFlaggedInt();
}

bool cCreature::canCastSpells(int* blockingIndex) const
{
    static const std::vector<std::string> kGroups[] = {
        {"Confusion", "Sleeping", "Paralysed", "Held", "Halted", "Grappling", "Dancing", "Stunned", "Cowering", "Dazed",
         "Nauseated"},
        {"Spell Failure Due To Armour", "Spell Failure Due To Shield", "Command", "Prone", "Quicksand"},
        {"Mute", "Silenced", "Feebleminded", "Baleful Polymorph", "Hideous Laughter"},
    };
    static const std::vector<std::string> kSightless = {"Blinded", "Darkness"};

    cFlaggedInt found;
    for (const std::vector<std::string>& group : kGroups) {
        found = findFlaggedCondition(group);
        if (found.isSet()) break;
    }
    if (!found.isSet() && (vision_.current == "Blinded" || vision_.current == "Darkness"))
        found = findFlaggedCondition(kSightless);
    if (!found.isSet()) return true;
    if (blockingIndex) *blockingIndex = found.value;
    return false;
}

bool cCreature::canTakeFiveFootStep() const
{
    static const std::vector<std::string> kNoStep = {
        "Grappling", "Stuck",        "Paralysed",    "Sleeping",   "Stunned",          "Cowering",
        "Dazed",     "Entangled",    "Blinded",      "Darkness",   "No Five Foot Step", "Fascinated",
        "Away",      "Berserk",      "Command",      "Dancing",    "Decerebrated",     "Dying",
        "Encased",   "Forcecage",    "Limping",      "Halted",     "Held",             "Hideous Laughter",
        "Inactive",  "Mazed",        "Nauseated",    "Petrified",  "Prone",            "Surprised",
        "Swallowed Whole", "Unconscious"};
    return !firstConditionEffect(effects_, kNoStep).isSet();
}

bool cCreature::canSee(const cCreature& target, std::string* reason) const
{
    static const std::vector<std::string> kInvisible = {"Invisibility", "Greater Invisibility"};
    if (reason) reason->clear();
    const std::string& sight = vision_.current;
    if (sight == "Blinded" || sight == "Darkness") {
        if (reason) *reason = sight;
        return false;
    }
    const cFlaggedInt invisible = target.findFlaggedCondition(kInvisible);
    if (!invisible.isSet() || target.conditionFlagAt(kCondGlitterdust) != 0 || sight == "True Seeing" ||
        sight == "Blindsight")
        return true;
    if (reason) *reason = target.effectAt(invisible.value).name;
    return false;
}

bool cCreature::isHinderedByDarkness(bool darknessNotHindering) const
{
    const std::string& sight = vision_.current;
    if (sight == "Darkness") return !darknessNotHindering;
    return !(sight == "Blinded" || sight == "Darkvision" || sight == "True Seeing" || sight == "Blindsight");
}

bool cCreature::hasBreakableEffect() const
{
    for (const cMagicEffect& effect : effects_)
        if (effect.isBreakable()) return true;
    return false;
}
