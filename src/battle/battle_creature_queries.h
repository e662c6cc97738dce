#pragma once
// The battle state (and the map shown with it) answering the creature rules:
// whether a fight is on, the combatants' readied and stored actions, the
// reach and neighbour grids and the effects lying on squares.
#include "rules/creature_battle_queries.h"

class cBattleState;
class cMapData;

class cBattleCreatureQueries : public cCreatureBattleQueries {
public:
    explicit cBattleCreatureQueries(cBattleState& battle) : m_battle(battle) {}

    // The map the battle is fought on; none leaves the map questions to the
    // size of the battle's square-effect layers.
    void setShownMap(const cMapData* map) { m_map = map; }

    bool isCombatOn() const override;
    std::string resumeActionName() const override;
    bool readiedActionOf(const std::string& tag, std::int32_t* kind, std::int32_t* param0) const override;
    bool isFreeActionUsed() const override;
    cAttackSequenceState attackSequenceState() const override;
    bool isSquareInReach(cCreature& creature, std::int32_t column, std::int32_t row) override;
    cGridPoint nearestFootprintSquare(const cCreature& creature, std::int32_t column, std::int32_t row) override;
    std::int32_t neighbourDirectionCode(std::int32_t targetColumn, std::int32_t targetRow, std::int32_t x,
                                        std::int32_t y) override;
    std::int32_t mapWidth() const override;
    std::int32_t mapHeight() const override;
    bool shownMapSquare(std::int32_t column, std::int32_t row, int* kind, int* strength) const override;
    bool footprintFitsAt(std::int32_t column, std::int32_t row, std::int32_t side) override;
    bool copyTerrainEffect(std::int32_t column, std::int32_t row, cSquareEffect* out) override;
    bool copyVisionEffect(std::int32_t column, std::int32_t row, cSquareEffect* out) override;
    // The hit resolution's estimate of the harm is not written yet: 0.
    float estimateEffectDanger(const cSquareEffect& effect, const cCreature& creature) override;
    std::int32_t pendingMetamagic() const override;
    std::vector<std::string> pendingTargetTags() const override;
    bool footprintHasSquareEffect(const cCreature& creature, const std::string& name,
                                  std::int32_t* strength = nullptr) override;
    bool footprintSquareEffectSaveDC(const cCreature& creature, const std::string& name,
                                     std::int32_t* saveDC) override;
    // The module screen's swallow-whole capacity test is not written yet: false.
    bool canSwallow(const cCreature& swallower, const cCreature& other) override;
    // Sides by allegiance: hostile creatures against all others.
    bool isFlanking(const cCreature& attacker, const cCreature& target) override;
    bool isSurrounded(const cCreature& target) override;
    bool isEngagedInMelee(const cCreature& target, const cCreature& attacker) override;
    std::int32_t combatantCount() const override;
    cCreature* combatantCreature(std::int32_t i) const override;
    // The creature named in the battle's cover record.
    std::string softCoverSource() const override;

    // ---- derived statistics: the acting creature's movement
    bool isActingCreature(const cCreature& creature) const override;
    std::int32_t remainingMovement() const override;
    void setRemainingMovement(std::int32_t movement) override;

private:
    // The first terrain or vision square effect of that name under the footprint.
    const cSquareEffect* findFootprintSquareEffect(const cCreature& creature, const std::string& name);

    cBattleState& m_battle;
    const cMapData* m_map = nullptr;
};
