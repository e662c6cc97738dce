// Least form until the full rule lands: the effect that keeps a creature from acting.
#include "rules/creature.h"
#include "rules/spell_rule_helpers.h"

using namespace spellrules;

namespace {

// Searches one group of conditions when one of its flags is set: the first
// "Condition" effect named in the group, by position.
cFlaggedInt findInGroup(const cCreature& creature, tNames group, const char* skipped)
{
    bool flagged = false;
    for (const char* name : group)
        if (name != skipped && creature.hasConditionByName(name)) flagged = true;
    if (!flagged) return cFlaggedInt();
    for (int i = 0; i < creature.effectCount(); ++i) {
        const cMagicEffect& effect = creature.effectAt(i);
        if (effect.type == "Condition" && isOneOf(effect.name, group) && effect.name != (skipped ? skipped : ""))
            return cFlaggedInt(true, i);
    }
    return cFlaggedInt();
}

}  // namespace

cFlaggedInt cCreature::findActionBlockingEffect(bool nauseaAllowed) const
{
    cFlaggedInt found = findInGroup(*this,
                                    {"Dancing", "Sleeping", "Feebleminded", "Stunned", "Cowering", "Controlled",
                                     "Berserk", "Unconscious", "Dead", "Petrified", "Prone"},
                                    nullptr);
    if (!found.isSet())
        found = findInGroup(*this,
                            {"Away", "Command", "Dazed", "Decerebrated", "Dying", "Fascinated", "Hideous Laughter",
                             "Inactive", "Mazed", "Surprised", "Nauseated"},
                            nauseaAllowed ? "Nauseated" : nullptr);
    if (!found.isSet()) found = findInGroup(*this, {"Swallowed Whole", "Containment", "Quicksand"}, nullptr);
    return found;
}
