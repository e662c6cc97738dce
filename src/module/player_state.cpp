#include "module/player_state.h"

#include "rules/creature.h"

const cMapMemory* cMapMemory::find(const std::vector<cMapMemory>& list, const std::string& name)
{
    for (const cMapMemory& m : list)
        if (m.mapName == name) return &m;
    return nullptr;
}

int8_t cMapMemory::valueAt(int32_t column, int32_t row) const
{
    if (column < 0 || row < 0 || column >= width) return 0;
    const int64_t i = static_cast<int64_t>(column) + static_cast<int64_t>(row) * width;
    if (i >= static_cast<int64_t>(squares.size())) return 0;
    return squares[static_cast<size_t>(i)];
}

void cPlayerState::updateAverageCharisma(const std::vector<const cCreature*>& membersInAction)
{
    int32_t sum = 0;
    for (const cCreature* member : membersInAction)
        sum += member->charisma().current;
    averageCharisma = membersInAction.empty() ? 0 : sum / static_cast<int32_t>(membersInAction.size());
}
