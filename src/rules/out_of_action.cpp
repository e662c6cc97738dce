#include "rules/out_of_action.h"

#include <vector>

#include "rules/creature.h"
#include "rules/creature_condition_flags.h"

bool isOutOfAction(const cCreature& creature, bool includeInactive, bool includeUnconscious, std::string* name,
                   bool includeDeadAndPetrified)
{
    struct cCondition
    {
        int flag;
        const char* name;
    };
    std::vector<cCondition> set = {{kCondAway, "Away"}, {kCondMazed, "Mazed"}, {kCondSwallowedWhole, "Swallowed Whole"}};
    if (includeDeadAndPetrified) {
        set.push_back({kCondDead, "Dead"});
        set.push_back({kCondPetrified, "Petrified"});
    }
    if (includeUnconscious) set.push_back({kCondUnconscious, "Unconscious"});
    if (includeInactive) set.push_back({kCondInactive, "Inactive"});

    bool flagged = false;
    for (const cCondition& c : set)
        if (creature.conditionFlagAt(c.flag)) flagged = true;
    if (!flagged) return false;
    for (const cMagicEffect& effect : creature.effects()) {
        if (effect.type != "Condition") continue;
        for (const cCondition& c : set) {
            if (effect.name != c.name) continue;
            if (name) *name = effect.name;
            return true;
        }
    }
    return false;
}
