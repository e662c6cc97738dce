// Showing and hiding a whole monster group of a creature list at once (the
// module editor's monster-group window).
#include "rules/creature.h"
#include "rules/creature_list.h"

void toggleGroupShown(cCreatureList& list, const std::string& groupName, std::uint8_t* newValue)
{
    const cCreature* leader = list.findGroupLeader(groupName);
    if (leader == nullptr || leader->getTag().empty()) return;
    const std::string leaderTag = leader->getTag();
    const int shown = leader->getStateByte() == 0 ? 1 : 0;
    for (std::int32_t i = 0; i < list.size(); ++i)
    {
        cCreature* creature = list.at(i);
        if (creature->getLeaderTag() == leaderTag) creature->setStateByte(shown);
    }
    if (newValue != nullptr) *newValue = static_cast<std::uint8_t>(shown);
}
