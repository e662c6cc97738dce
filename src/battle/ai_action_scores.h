#pragma once
// The computer opponent's working record for the turn of the acting
// computer-controlled creature: what the turn driver finds when it surveys
// the battlefield, fixed rating weights, two blocks of damage estimates that
// a forecast fills, the charge and range candidates, one score per action
// kind and a grid of square tallies for the square rating.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/path_records.h"

class cCreature;

// One block of damage estimates of an attack.
struct cDamageEstimate {
    std::int32_t hitDamage = 0;            // average damage of an ordinary hit
    std::int32_t criticalDamage = 0;       // average damage of a critical hit
    std::int32_t criticalChance = 0;       // percent
    std::int32_t extraDamage = 0;          // average extra damage of every hit
    std::int32_t extraCriticalDamage = 0;  // average extra energy damage of a critical hit
    std::vector<std::int32_t> strongEffectChances;
    std::vector<std::int32_t> mediumEffectChances;
    std::vector<std::int32_t> weakEffectChances;

    void clear();
};

class cAiActionScores {
public:
    cAiActionScores() { resetToDefaults(); }
    cAiActionScores(const cAiActionScores&) = delete;
    cAiActionScores& operator=(const cAiActionScores&) = delete;

    // ---- lifecycle -------------------------------------------------------------
    // Everything to its default; what the record owns is freed first.
    void reset();
    // Frees the spare node, the node grid and the candidate list.
    void releaseOwned();
    void clearChoiceTexts();
    // Clears the selector, then the first block's values, lists and both totals.
    void clearEstimate();
    // Clears the second block and the selector.
    void clearSecondEstimate();
    void clearScores();

    // ---- survey of the battlefield -------------------------------------------
    cCreature* getHealthiestNonEnemy() const { return m_healthiestNonEnemy; }
    void setHealthiestNonEnemy(cCreature* v) { m_healthiestNonEnemy = v; }
    cCreature* getNearestReachableCreature() const { return m_nearestReachableCreature; }
    void setNearestReachableCreature(cCreature* v) { m_nearestReachableCreature = v; }
    cCreature* getNearestReachable() const { return m_nearestReachable; }
    void setNearestReachable(cCreature* v) { m_nearestReachable = v; }
    cCreature* getFarthestReachableEnemy() const { return m_farthestReachableEnemy; }
    void setFarthestReachableEnemy(cCreature* v) { m_farthestReachableEnemy = v; }
    cCreature* getWeakestEnemy() const { return m_weakestEnemy; }
    void setWeakestEnemy(cCreature* v) { m_weakestEnemy = v; }
    cCreature* getSpareCreature() const { return m_spareCreature; }
    void setSpareCreature(cCreature* v) { m_spareCreature = v; }
    cCreature* getLeastArmouredEnemy() const { return m_leastArmouredEnemy; }
    void setLeastArmouredEnemy(cCreature* v) { m_leastArmouredEnemy = v; }
    bool isEnemyInReach() const { return m_enemyInReach; }
    void setEnemyInReach(bool v) { m_enemyInReach = v; }
    bool isAnyCreatureInReach() const { return m_anyCreatureInReach; }
    void setAnyCreatureInReach(bool v) { m_anyCreatureInReach = v; }
    bool isActorGrappling() const { return m_actorGrappling; }
    void setActorGrappling(bool v) { m_actorGrappling = v; }
    // Clears every creature reference that designates the creature.
    void forgetCreature(const cCreature* creature);

    // ---- node grid -------------------------------------------------------------
    std::int32_t getGridWidth() const { return m_gridWidth; }
    std::int32_t getGridHeight() const { return m_gridHeight; }
    cPathSquareTally& getSpareNode();
    std::vector<cPathSquareTally>& getNodeGrid();
    // width x height all-zero nodes (a negative size counts as 0).
    void setGridSize(std::int32_t width, std::int32_t height);
    // The node of a square; null outside the grid.
    cPathSquareTally* getNode(std::int32_t column, std::int32_t row);
    bool ownsSpareNode() const { return m_spareNode != nullptr; }
    bool ownsNodeGrid() const { return m_nodeGrid != nullptr; }

    // ---- rating weights ----------------------------------------------------------
    std::int32_t getThreatA() const { return m_threatA; }
    std::int32_t getThreatB() const { return m_threatB; }
    std::int32_t getSpareWeight() const { return m_spareWeight; }
    std::int32_t getCasterThreat() const { return m_casterThreat; }
    std::int32_t getManoeuvreValue() const { return m_manoeuvreValue; }
    std::int32_t getThreatC() const { return m_threatC; }
    std::int32_t getRangedBonusA() const { return m_rangedBonusA; }
    std::int32_t getRangedBonusB() const { return m_rangedBonusB; }

    // ---- damage estimates --------------------------------------------------------
    // The block the selector accessors read and write: the second while set.
    bool isUseAlternative() const { return m_useAlternative; }
    void setUseAlternative(bool v) { m_useAlternative = v; }
    const cDamageEstimate& getFirstEstimate() const { return m_first; }
    const cDamageEstimate& getSecondEstimate() const { return m_second; }
    std::int32_t getHitDamage() const { return selected().hitDamage; }
    // On the first block both setters also refresh the hit damage total.
    void setHitDamage(std::int32_t v);
    std::int32_t getCriticalDamage() const { return selected().criticalDamage; }
    void setCriticalDamage(std::int32_t v) { selected().criticalDamage = v; }
    std::int32_t getCriticalChance() const { return selected().criticalChance; }
    void setCriticalChance(std::int32_t v) { selected().criticalChance = v; }
    std::int32_t getExtraDamage() const { return selected().extraDamage; }
    void setExtraDamage(std::int32_t v);
    std::int32_t getExtraCriticalDamage() const { return selected().extraCriticalDamage; }
    void setExtraCriticalDamage(std::int32_t v) { selected().extraCriticalDamage = v; }
    std::vector<std::int32_t>& getStrongEffectChances() { return selected().strongEffectChances; }
    std::vector<std::int32_t>& getMediumEffectChances() { return selected().mediumEffectChances; }
    std::vector<std::int32_t>& getWeakEffectChances() { return selected().weakEffectChances; }
    // Hit damage plus extra damage of the first block.
    std::int32_t getHitDamageTotal() const { return m_hitDamageTotal; }
    void setHitDamageTotal(std::int32_t v) { m_hitDamageTotal = v; }
    // Expected retaliation damage, rated against the attacker's hit points.
    std::int32_t getSecondTargetDamage() const { return m_secondTargetDamage; }
    void setSecondTargetDamage(std::int32_t v) { m_secondTargetDamage = v; }

    // ---- candidates ----------------------------------------------------------
    // Created with room for 50 on first use.
    std::vector<cCreature*>& getCandidateList();
    // Candidate i; null when there is no list or i lies outside it.
    cCreature* getCandidate(std::int32_t i) const;
    // Whether the creature is a candidate; false when there is no list.
    bool isCandidate(const cCreature* creature) const;
    bool ownsCandidateList() const { return m_candidateList != nullptr; }
    // Squares of the charge targets and the squares they are charged from,
    // packed (column low, row high), and the threat tally of each target.
    std::vector<std::uint64_t>& getChargeTargetSquares() { return m_chargeTargetSquares; }
    std::vector<std::uint64_t>& getChargeSquares() { return m_chargeSquares; }
    std::vector<std::int32_t>& getChargeThreatTallies() { return m_chargeThreatTallies; }
    // Element i, or 0 outside the list.
    std::uint64_t getChargeTargetSquare(std::int32_t i) const;
    std::uint64_t getChargeSquare(std::int32_t i) const;
    std::int32_t getChargeThreatTally(std::int32_t i) const;

    // ---- turn flags ------------------------------------------------------------
    bool canMove() const { return m_canMove; }
    void setCanMove(bool v) { m_canMove = v; }
    bool isRangedPossible() const { return m_rangedPossible; }
    void setRangedPossible(bool v) { m_rangedPossible = v; }
    bool isLeaveBadSquare() const { return m_leaveBadSquare; }
    void setLeaveBadSquare(bool v) { m_leaveBadSquare = v; }
    std::string getGroundEffectName() const { return m_groundEffectName; }
    void setGroundEffectName(const std::string& v) { m_groundEffectName = v; }
    std::string getCloudEffectName() const { return m_cloudEffectName; }
    void setCloudEffectName(const std::string& v) { m_cloudEffectName = v; }
    bool isActionAlreadyChosen() const { return m_actionAlreadyChosen; }
    void setActionAlreadyChosen(bool v) { m_actionAlreadyChosen = v; }
    bool isChosenSpellCastable() const { return m_chosenSpellCastable; }
    void setChosenSpellCastable(bool v) { m_chosenSpellCastable = v; }
    bool isOnlyObjectsInReach() const { return m_onlyObjectsInReach; }
    void setOnlyObjectsInReach(bool v) { m_onlyObjectsInReach = v; }
    bool isAllEnemyPathsTight() const { return m_allEnemyPathsTight; }
    void setAllEnemyPathsTight(bool v) { m_allEnemyPathsTight = v; }
    bool isAreaSpellOption() const { return m_areaSpellOption; }
    void setAreaSpellOption(bool v) { m_areaSpellOption = v; }
    std::int32_t getAreaSpellKind() const { return m_areaSpellKind; }
    void setAreaSpellKind(std::int32_t v) { m_areaSpellKind = v; }
    bool isLifeDrainOption() const { return m_lifeDrainOption; }
    void setLifeDrainOption(bool v) { m_lifeDrainOption = v; }

    // ---- scores ------------------------------------------------------------------
    float getScoreFullMelee() const { return m_scoreFullMelee; }
    void setScoreFullMelee(float v) { m_scoreFullMelee = v; }
    float getScoreFullRanged() const { return m_scoreFullRanged; }
    void setScoreFullRanged(float v) { m_scoreFullRanged = v; }
    float getScoreWhirlwind() const { return m_scoreWhirlwind; }
    void setScoreWhirlwind(float v) { m_scoreWhirlwind = v; }
    float getScoreBreathWeapon() const { return m_scoreBreathWeapon; }
    void setScoreBreathWeapon(float v) { m_scoreBreathWeapon = v; }
    float getScoreSpell() const { return m_scoreSpell; }
    void setScoreSpell(float v) { m_scoreSpell = v; }
    float getScoreBullRush() const { return m_scoreBullRush; }
    void setScoreBullRush(float v) { m_scoreBullRush = v; }
    float getScoreCarefulShot() const { return m_scoreCarefulShot; }
    void setScoreCarefulShot(float v) { m_scoreCarefulShot = v; }
    float getScoreCriticalShot() const { return m_scoreCriticalShot; }
    void setScoreCriticalShot(float v) { m_scoreCriticalShot = v; }
    float getScoreTurnUndead() const { return m_scoreTurnUndead; }
    void setScoreTurnUndead(float v) { m_scoreTurnUndead = v; }
    // The best score and, when a text is given, the name of its action ("" when
    // no score is above 0); the earlier action of the fixed order wins ties.
    float getBestAIAction(std::string* name) const;
    // Some score is at least 1.
    bool hasScoreOfOne() const;

private:
    void resetToDefaults();
    cDamageEstimate& selected() { return m_useAlternative ? m_second : m_first; }
    const cDamageEstimate& selected() const { return m_useAlternative ? m_second : m_first; }

    cCreature* m_healthiestNonEnemy = nullptr;
    cCreature* m_nearestReachableCreature = nullptr;
    cCreature* m_nearestReachable = nullptr;
    cCreature* m_farthestReachableEnemy = nullptr;
    cCreature* m_weakestEnemy = nullptr;
    cCreature* m_spareCreature = nullptr;
    cCreature* m_leastArmouredEnemy = nullptr;
    std::int32_t m_gridWidth = 0;
    std::int32_t m_gridHeight = 0;
    std::unique_ptr<cPathSquareTally> m_spareNode;
    std::unique_ptr<std::vector<cPathSquareTally>> m_nodeGrid;
    bool m_enemyInReach = false;
    bool m_anyCreatureInReach = false;
    bool m_actorGrappling = false;
    std::int32_t m_threatA = 22;
    std::int32_t m_threatB = 9;
    std::int32_t m_spareWeight = 28;
    std::int32_t m_casterThreat = 17;
    std::int32_t m_manoeuvreValue = 7;
    std::int32_t m_threatC = 29;
    std::int32_t m_rangedBonusA = 29;
    std::int32_t m_rangedBonusB = 9;
    cDamageEstimate m_first;
    std::int32_t m_hitDamageTotal = 0;
    std::int32_t m_secondTargetDamage = 0;
    cDamageEstimate m_second;
    bool m_useAlternative = false;
    std::unique_ptr<std::vector<cCreature*>> m_candidateList;
    bool m_canMove = true;
    bool m_rangedPossible = false;
    bool m_leaveBadSquare = false;
    std::string m_groundEffectName;
    std::string m_cloudEffectName;
    bool m_actionAlreadyChosen = false;
    bool m_chosenSpellCastable = false;
    std::vector<std::uint64_t> m_chargeTargetSquares;
    std::vector<std::uint64_t> m_chargeSquares;
    float m_scoreFullMelee = 0.0f;
    float m_scoreFullRanged = 0.0f;
    float m_scoreWhirlwind = 0.0f;
    float m_scoreBreathWeapon = 0.0f;
    float m_scoreSpell = 0.0f;
    float m_scoreBullRush = 0.0f;
    float m_scoreCarefulShot = 0.0f;
    float m_scoreCriticalShot = 0.0f;
    float m_scoreTurnUndead = 0.0f;
    std::vector<std::int32_t> m_chargeThreatTallies;
    bool m_onlyObjectsInReach = false;
    bool m_allEnemyPathsTight = false;
    bool m_areaSpellOption = false;
    std::int32_t m_areaSpellKind = 0;
    bool m_lifeDrainOption = false;
};
