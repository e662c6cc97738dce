// Whether a creature is out of play, and what stops it from acting at all.
// Each test looks at a group of conditions: first at the group's flags, then
// for a "Condition" effect named in the group (cCreature::findFlaggedCondition).
#include "rules/out_of_action.h"

#include <string>
#include <vector>

#include "rules/creature.h"

bool isOutOfAction(const cCreature& creature, bool includeInactive, bool includeUnconscious, std::string* name,
                   bool includeDeadAndPetrified)
{
    return creature.isOutOfAction(includeInactive, includeUnconscious, name, includeDeadAndPetrified);
}

bool cCreature::isOutOfAction(bool includeInactive, bool includeUnconscious, std::string* name,
                              bool includeDeadAndPetrified) const
{
    std::vector<std::string> group = {"Away", "Mazed", "Swallowed Whole"};
    if (includeDeadAndPetrified) group.insert(group.end(), {"Dead", "Petrified"});
    if (includeUnconscious) group.push_back("Unconscious");
    if (includeInactive) group.push_back("Inactive");
    const cFlaggedInt found = findFlaggedCondition(group);
    if (!found.isSet()) return false;
    if (name) *name = effectAt(found.value).name;
    return true;
}

cFlaggedInt cCreature::findActionBlockingEffect(bool nauseaAllowed) const
{
    static const std::vector<std::string> kHelpless = {"Dancing", "Sleeping",   "Feebleminded", "Stunned",
                                                       "Cowering", "Controlled", "Berserk",      "Unconscious",
                                                       "Dead",    "Petrified",  "Prone"};
    static const std::vector<std::string> kKeptBusy = {"Away",         "Command",    "Dazed",  "Decerebrated",
                                                       "Dying",        "Fascinated", "Hideous Laughter",
                                                       "Inactive",     "Mazed",      "Surprised"};
    static const std::vector<std::string> kKeptBusyOrNauseated = [] {
        std::vector<std::string> names = kKeptBusy;
        names.push_back("Nauseated");
        return names;
    }();
    static const std::vector<std::string> kHeldInside = {"Swallowed Whole", "Containment", "Quicksand"};

    cFlaggedInt found = findFlaggedCondition(kHelpless);
    if (found.isSet()) return found;
    found = findFlaggedCondition(nauseaAllowed ? kKeptBusy : kKeptBusyOrNauseated);
    if (found.isSet()) return found;
    return findFlaggedCondition(kHeldInside);
}
