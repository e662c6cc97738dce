#pragma once
// What the last line of sight crossed: fogs, darkness, plants, cover and a
// creature in the line, with the first square of each, and the concealment
// that results.
#include <cstdint>
#include <string>

class cCreature;

class cCoverInfo {
public:
    // Every flag and square back to 0, both texts emptied, no creature.
    void reset() { *this = cCoverInfo(); }

    // At least one cover candidate lies in the viewer's half of the line and
    // none in the target's half.
    bool hasLateCoverOnly() const;

    // A square of the line after the first is of type 5 or 16.
    bool isNaturalFog() const { return m_naturalFog; }
    void setNaturalFog(bool v) { m_naturalFog = v; }
    // ... holds a fog or cloud in the vision layer.
    bool isMagicFog() const { return m_magicFog; }
    void setMagicFog(bool v) { m_magicFog = v; }
    // ... holds "Solid Fog" or "Acid Fog".
    bool isSolidFog() const { return m_solidFog; }
    void setSolidFog(bool v) { m_solidFog = v; }
    // ... holds "Darkness".
    bool isMagicDarkness() const { return m_magicDarkness; }
    void setMagicDarkness(bool v) { m_magicDarkness = v; }
    // ... is of type 6.
    bool isForest() const { return m_forest; }
    void setForest(bool v) { m_forest = v; }
    // ... is of type 7.
    bool isJungle() const { return m_jungle; }
    void setJungle(bool v) { m_jungle = v; }
    // Candidates in the target's half of the line.
    bool isCornerNearTarget() const { return m_cornerNearTarget; }
    void setCornerNearTarget(bool v) { m_cornerNearTarget = v; }
    bool isCoverNearTarget() const { return m_coverNearTarget; }
    void setCoverNearTarget(bool v) { m_coverNearTarget = v; }
    bool isImprovedCoverNearTarget() const { return m_improvedCoverNearTarget; }
    void setImprovedCoverNearTarget(bool v) { m_improvedCoverNearTarget = v; }
    bool isObstacleNearTarget() const { return m_obstacleNearTarget; }
    void setObstacleNearTarget(bool v) { m_obstacleNearTarget = v; }
    // Another creature stands on the line.
    bool isCreatureInLine() const { return m_creatureInLine; }
    void setCreatureInLine(bool v) { m_creatureInLine = v; }
    // Candidates in the viewer's half of the line.
    bool isCoverNearAttacker() const { return m_coverNearAttacker; }
    void setCoverNearAttacker(bool v) { m_coverNearAttacker = v; }
    bool isImprovedCoverNearAttacker() const { return m_improvedCoverNearAttacker; }
    void setImprovedCoverNearAttacker(bool v) { m_improvedCoverNearAttacker = v; }
    bool isObstacleNearAttacker() const { return m_obstacleNearAttacker; }
    void setObstacleNearAttacker(bool v) { m_obstacleNearAttacker = v; }
    bool isCornerNearAttacker() const { return m_cornerNearAttacker; }
    void setCornerNearAttacker(bool v) { m_cornerNearAttacker = v; }
    // The first square that set the flag of the same name.
    std::int32_t getNaturalFogSquareX() const { return m_naturalFogSquareX; }
    void setNaturalFogSquareX(std::int32_t v) { m_naturalFogSquareX = v; }
    std::int32_t getNaturalFogSquareY() const { return m_naturalFogSquareY; }
    void setNaturalFogSquareY(std::int32_t v) { m_naturalFogSquareY = v; }
    std::int32_t getMagicFogSquareX() const { return m_magicFogSquareX; }
    void setMagicFogSquareX(std::int32_t v) { m_magicFogSquareX = v; }
    std::int32_t getMagicFogSquareY() const { return m_magicFogSquareY; }
    void setMagicFogSquareY(std::int32_t v) { m_magicFogSquareY = v; }
    std::int32_t getSolidFogSquareX() const { return m_solidFogSquareX; }
    void setSolidFogSquareX(std::int32_t v) { m_solidFogSquareX = v; }
    std::int32_t getSolidFogSquareY() const { return m_solidFogSquareY; }
    void setSolidFogSquareY(std::int32_t v) { m_solidFogSquareY = v; }
    std::int32_t getDarknessSquareX() const { return m_darknessSquareX; }
    void setDarknessSquareX(std::int32_t v) { m_darknessSquareX = v; }
    std::int32_t getDarknessSquareY() const { return m_darknessSquareY; }
    void setDarknessSquareY(std::int32_t v) { m_darknessSquareY = v; }
    std::int32_t getForestSquareX() const { return m_forestSquareX; }
    void setForestSquareX(std::int32_t v) { m_forestSquareX = v; }
    std::int32_t getForestSquareY() const { return m_forestSquareY; }
    void setForestSquareY(std::int32_t v) { m_forestSquareY = v; }
    std::int32_t getJungleSquareX() const { return m_jungleSquareX; }
    void setJungleSquareX(std::int32_t v) { m_jungleSquareX = v; }
    std::int32_t getJungleSquareY() const { return m_jungleSquareY; }
    void setJungleSquareY(std::int32_t v) { m_jungleSquareY = v; }
    // The square that set obstacleNearTarget.
    std::int32_t getObstacleSquareX() const { return m_obstacleSquareX; }
    void setObstacleSquareX(std::int32_t v) { m_obstacleSquareX = v; }
    std::int32_t getObstacleSquareY() const { return m_obstacleSquareY; }
    void setObstacleSquareY(std::int32_t v) { m_obstacleSquareY = v; }
    // The square of the creature in the line.
    std::int32_t getCreatureSquareX() const { return m_creatureSquareX; }
    void setCreatureSquareX(std::int32_t v) { m_creatureSquareX = v; }
    std::int32_t getCreatureSquareY() const { return m_creatureSquareY; }
    void setCreatureSquareY(std::int32_t v) { m_creatureSquareY = v; }
    // That creature's name.
    const std::string& getCreatureName() const { return m_creatureName; }
    void setCreatureName(const std::string& v) { m_creatureName = v; }
    // "Natural Fog", "Magic Fog", "Solid Fog", "Magic Darkness", "Jungle" or "Forest".
    const std::string& getConcealmentName() const { return m_concealmentName; }
    void setConcealmentName(const std::string& v) { m_concealmentName = v; }
    // Miss chance of that concealment.
    std::int32_t getConcealmentPercent() const { return m_concealmentPercent; }
    void setConcealmentPercent(std::int32_t v) { m_concealmentPercent = v; }
    // The viewer's square is higher than the target's.
    bool isHighGround() const { return m_highGround; }
    void setHighGround(bool v) { m_highGround = v; }
    // The creature in the line.
    cCreature* getCreatureInLine() const { return m_creatureInLinePtr; }
    void setCreatureInLine(cCreature* v) { m_creatureInLinePtr = v; }

private:
    bool m_naturalFog = false;
    bool m_magicFog = false;
    bool m_solidFog = false;
    bool m_magicDarkness = false;
    bool m_forest = false;
    bool m_jungle = false;
    bool m_cornerNearTarget = false;
    bool m_coverNearTarget = false;
    bool m_improvedCoverNearTarget = false;
    bool m_obstacleNearTarget = false;
    bool m_creatureInLine = false;
    bool m_coverNearAttacker = false;
    bool m_improvedCoverNearAttacker = false;
    bool m_obstacleNearAttacker = false;
    bool m_cornerNearAttacker = false;
    std::int32_t m_naturalFogSquareX = 0;
    std::int32_t m_naturalFogSquareY = 0;
    std::int32_t m_magicFogSquareX = 0;
    std::int32_t m_magicFogSquareY = 0;
    std::int32_t m_solidFogSquareX = 0;
    std::int32_t m_solidFogSquareY = 0;
    std::int32_t m_darknessSquareX = 0;
    std::int32_t m_darknessSquareY = 0;
    std::int32_t m_forestSquareX = 0;
    std::int32_t m_forestSquareY = 0;
    std::int32_t m_jungleSquareX = 0;
    std::int32_t m_jungleSquareY = 0;
    std::int32_t m_obstacleSquareX = 0;
    std::int32_t m_obstacleSquareY = 0;
    std::int32_t m_creatureSquareX = 0;
    std::int32_t m_creatureSquareY = 0;
    std::string m_creatureName;
    std::string m_concealmentName;
    std::int32_t m_concealmentPercent = 0;
    bool m_highGround = false;
    cCreature* m_creatureInLinePtr = nullptr;
};

// Caption of the cover of the target's half of the line: "Improved Cover",
// "Soft Cover", "Standard Cover", "Half Cover" or "".
std::string coverKindName(const cCoverInfo& cover);
