// The encounter level of creatures fought together, and the module editor's
// operations on monster groups: marking a group and highlighting tokens.
#include <algorithm>
#include <vector>

#include "rules/creature.h"
#include "rules/creature_list.h"
#include "rules/monster_groups.h"

cMonsterGroupHooks& monsterGroupHooks()
{
    static cMonsterGroupHooks hooks;
    return hooks;
}

namespace {

// What a further level adds to the running total, by how far the lower of
// the two lies below the higher; the first row that applies decides.
struct cLevelStep
{
    float withinOf;  // the lower is at least the higher minus this
    float added;
};

const cLevelStep kLevelSteps[] = {
    {1.0f, 1.5f},
    {2.0f, 1.0f},
    {3.0f, 0.66f},
    {4.0f, 0.33f},
};

float combineLevels(float total, float level)
{
    const float low = std::min(total, level);
    const float high = std::max(total, level);
    if (high - low >= 5.0f) return high;
    if (low < 2.0f) return high + low;
    if (low == high) return high + 2.0f;
    for (const cLevelStep& step : kLevelSteps)
        if (low >= high - step.withinOf) return high + step.added;
    return high;
}

void setHighlighted(cCreatureToken* token, bool highlighted)
{
    if (token && monsterGroupHooks().setTokenHighlighted) monsterGroupHooks().setTokenHighlighted(token, highlighted);
}

} // namespace

float cCreatureList::encounterLevel(const std::vector<const cCreature*>& creatures)
{
    std::vector<float> ratings;
    ratings.reserve(creatures.size());
    for (const cCreature* creature : creatures)
        if (creature) ratings.push_back(creature->getChallengeRating());
    std::sort(ratings.begin(), ratings.end());
    bool first = true;
    float total = 0.0f;
    for (std::size_t i = 0; i < ratings.size();) {
        std::size_t end = i;
        while (end < ratings.size() && ratings[end] == ratings[i]) ++end;
        const float level = encounterChallengeRating(ratings[i], static_cast<float>(end - i));
        total = first ? level : combineLevels(total, level);
        first = false;
        i = end;
    }
    return total;
}

void cCreatureList::toggleGroupMark(const std::string& groupName, std::uint8_t* newMark, cEditorMapWindows* editor)
{
    const cCreature* leader = findGroupLeader(groupName);
    if (leader == nullptr || leader->getTag().empty()) return;
    if (editor == nullptr && leader->getMapToken() && monsterGroupHooks().editorOfToken)
        editor = monsterGroupHooks().editorOfToken(leader->getMapToken());
    const std::string leaderTag = leader->getTag();
    const int mark = leader->getShownInEditor() == 0 ? 1 : 0;
    std::vector<std::string> maps;
    for (cCreature& creature : m_creatures) {
        if (creature.getLeaderTag() != leaderTag) continue;
        creature.setShownInEditor(mark);
        if (std::find(maps.begin(), maps.end(), creature.getMapName()) == maps.end())
            maps.push_back(creature.getMapName());
    }
    if (newMark) *newMark = static_cast<std::uint8_t>(mark);
    if (editor == nullptr) return;
    for (const std::string& map : maps)
        // The window is named like the map file without its ".map".
        if (map.size() >= 4) editor->placeCreaturesAgain(map.substr(0, map.size() - 4));
}

void cCreatureList::highlightCreatureToken(std::int32_t index)
{
    for (std::int32_t i = 0; i < size(); ++i) setHighlighted(at(i)->getMapToken(), i == index);
}

void cCreatureList::highlightGroupTokens(const std::string& groupName)
{
    const cCreature* leader = findGroupLeader(groupName);
    if (leader == nullptr) return;
    const std::string leaderTag = leader->getTag();
    const std::string mapName = leader->getMapName();
    for (const cCreature& creature : m_creatures)
        if (creature.getMapName() == mapName)
            setHighlighted(creature.getMapToken(), creature.getLeaderTag() == leaderTag);
}
