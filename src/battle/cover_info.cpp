// The cover record's two questions.
#include "battle/cover_info.h"

bool cCoverInfo::hasLateCoverOnly() const
{
    const bool nearAttacker =
        m_coverNearAttacker || m_improvedCoverNearAttacker || m_obstacleNearAttacker || m_cornerNearAttacker;
    const bool nearTarget = m_cornerNearTarget || m_coverNearTarget || m_improvedCoverNearTarget || m_obstacleNearTarget;
    return nearAttacker && !nearTarget;
}

std::string coverKindName(const cCoverInfo& cover)
{
    if (cover.isImprovedCoverNearTarget())
        return "Improved Cover";
    if (cover.isCreatureInLine())
        return "Soft Cover";
    if (cover.isCoverNearTarget() || cover.isCornerNearTarget())
        return "Standard Cover";
    if (cover.isObstacleNearTarget())
        return "Half Cover";
    return std::string();
}
