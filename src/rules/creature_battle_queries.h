#pragma once
// What the creature rules ask of the battle in play and of the map it is
// fought on: whether a fight is on, a combatant's readied or stored action,
// the reach and neighbour grids, the effects lying on squares and the harm
// they do. The battle state answers it (battle/battle_creature_queries.h);
// the running game hands it out through cGameServices.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/game_services.h"

class cCreature;
class cSquareEffect;  // the battle's per-square effect record
struct cGridPoint;

// Where the acting turn stands in its attacks, for the iterative attack
// penalty of an attack list entry and the sequences of natural attacks.
struct cAttackSequenceState
{
    bool hasCurrentAttacker = false;  // the battle names a current attacker
    bool hasBlockingCreature = false; // the acting turn has a creature whose move was stopped
    std::int32_t attacksMade = 0;     // attacks the acting turn has made so far
    bool cleavePending = false;       // an extra cleave attack is pending
    std::int32_t attackEntryIndex = 0; // the turn's attack entry index
    // The current attacker's readied action and its two parameters.
    std::int32_t readiedAction = 0;
    std::int32_t readiedParam0 = 0;
    std::int32_t readiedParam1 = 0;
    // natural-weapon entries
    std::string actingTag;                 // "" when nobody acts
    std::int32_t sequenceAttacksMade = 0;  // attacks made in the current melee (else ranged) sequence
    bool grappleSequence = false;          // a sequence of grapple attacks is under way
    std::int32_t grappleAttacksMade = 0;
    bool grappleAttacksKnown = false;      // the count above is set
};

class cCreatureBattleQueries
{
public:
    virtual ~cCreatureBattleQueries() = default;

    // ---- the fight -----------------------------------------------------------
    virtual bool isCombatOn() const = 0;
    // Name of the action being taken up again after an interruption ("" when none).
    virtual std::string resumeActionName() const = 0;
    // The readied or stored action kind and its parameter 0 of the combatant
    // with that tag; false when no combatant has the tag.
    virtual bool readiedActionOf(const std::string& tag, std::int32_t* kind, std::int32_t* param0) const = 0;
    // The acting creature has used its free action this turn (false without a turn).
    virtual bool isFreeActionUsed() const = 0;
    // The acting turn's attack counts (a fresh state without a battle).
    virtual cAttackSequenceState attackSequenceState() const { return cAttackSequenceState(); }

    // ---- grids ---------------------------------------------------------------
    // Recomputes the reach grid of the creature and reads the square.
    virtual bool isSquareInReach(cCreature& creature, std::int32_t column, std::int32_t row) = 0;
    // The square of the creature's footprint nearest to (column, row).
    virtual cGridPoint nearestFootprintSquare(const cCreature& creature, std::int32_t column, std::int32_t row) = 0;
    // Refreshes the neighbour-direction grid around the target and reads the
    // code of square (x, y): 1 top-left, 2 top-right, 3 bottom-left,
    // 4 bottom-right, 5 left, 6 right, 7 above, 8 below; 0 elsewhere.
    virtual std::int32_t neighbourDirectionCode(std::int32_t targetColumn, std::int32_t targetRow, std::int32_t x,
                                                std::int32_t y) = 0;
    // Size of the shown map in squares (0 x 0 without one).
    virtual std::int32_t mapWidth() const = 0;
    virtual std::int32_t mapHeight() const = 0;
    // Kind and strength of a square of the shown map; false outside it.
    virtual bool shownMapSquare(std::int32_t column, std::int32_t row, int* kind, int* strength) const = 0;
    // Whether a footprint of side squares with its top-left square at
    // (column, row) fits on the map (inside it, on no obstacle, no wall
    // between its squares; occupants ignored); true without a map.
    virtual bool footprintFitsAt(std::int32_t column, std::int32_t row, std::int32_t side)
    {
        (void)column;
        (void)row;
        (void)side;
        return true;
    }

    // ---- square effects ------------------------------------------------------
    // Copies the terrain effect (vision: the cloud or vision effect) record of
    // the square into out; false when the square has no record.
    virtual bool copyTerrainEffect(std::int32_t column, std::int32_t row, cSquareEffect* out) = 0;
    virtual bool copyVisionEffect(std::int32_t column, std::int32_t row, cSquareEffect* out) = 0;
    // The harm the effect is expected to do to the creature.
    virtual float estimateEffectDanger(const cSquareEffect& effect, const cCreature& creature) = 0;

    // ---- the pending action (a spell or ability being aimed) ---------------
    // Its metamagic code (1 Maximise, 2 Empower ...; 0 for none).
    virtual std::int32_t pendingMetamagic() const { return 0; }
    // The tags of the creatures already chosen as its targets.
    virtual std::vector<std::string> pendingTargetTags() const { return {}; }
    // Whether a square of the creature's footprint holds a terrain or vision
    // square effect of exactly that name ("Silence" ...); strength receives
    // the strength (dice) of the first one found, columns outer, rows inner.
    virtual bool footprintHasSquareEffect(const cCreature& creature, const std::string& name,
                                          std::int32_t* strength = nullptr)
    {
        (void)creature;
        (void)name;
        (void)strength;
        return false;
    }
    // The same search; saveDC receives the saving-throw difficulty of the
    // first such square effect found (grease keeps its own).
    virtual bool footprintSquareEffectSaveDC(const cCreature& creature, const std::string& name,
                                             std::int32_t* saveDC)
    {
        (void)creature;
        (void)name;
        (void)saveDC;
        return false;
    }

    // ---- the combatants -------------------------------------------------------
    // Number of entries of the battle's combatant list (0 without a battle).
    virtual std::int32_t combatantCount() const { return 0; }
    // The creature of combatant i; none outside the list or without one.
    virtual cCreature* combatantCreature(std::int32_t i) const
    {
        (void)i;
        return nullptr;
    }
    // Feet between the nearest squares of the two footprints: 5 per square
    // along the larger difference, 2 per square along the other.
    static std::int32_t creatureDistance(const cCreature& a, const cCreature& b);

    // ---- the module screen ---------------------------------------------------
    // The swallower has "Swallow Whole" and room for the other creature.
    virtual bool canSwallow(const cCreature& swallower, const cCreature& other) = 0;

    // ---- attack rolls ----------------------------------------------------------
    // Each answers as if no fight were on unless the battle overrides it.
    // An active ally of the attacker stands on the other side of the target.
    virtual bool isFlanking(const cCreature& attacker, const cCreature& target)
    {
        (void)attacker;
        (void)target;
        return false;
    }
    // Every square around the target holds an active enemy of it.
    virtual bool isSurrounded(const cCreature& target)
    {
        (void)target;
        return false;
    }
    // An active enemy of the target other than the attacker threatens it.
    virtual bool isEngagedInMelee(const cCreature& target, const cCreature& attacker)
    {
        (void)target;
        (void)attacker;
        return false;
    }
    // Squared distance in squares from (column, row) to the nearest square of
    // the creature's footprint.
    virtual std::int32_t footprintDistanceSquared(const cCreature& creature, std::int32_t column, std::int32_t row);

    // ---- armour class
    // What gives soft cover to the attack being evaluated (the text of the
    // battle's cover record); "" without a battle.
    virtual std::string softCoverSource() const { return std::string(); }
    // ---- derived statistics: the acting creature's movement
    // The creature is the one acting in the battle; false without a battle.
    virtual bool isActingCreature(const cCreature& creature) const
    {
        (void)creature;
        return false;
    }
    // The movement left to the acting turn, and setting it; 0 and nothing without a battle.
    virtual std::int32_t remainingMovement() const { return 0; }
    virtual void setRemainingMovement(std::int32_t movement) { (void)movement; }
};

// The battle queries of a game that may be absent.
inline cCreatureBattleQueries* creatureBattleQueries(cGameServices* game)
{
    return game ? game->getCreatureBattleQueries() : nullptr;
}

// Whether the battle of a game that may be absent is being fought.
bool battleIsOn(cGameServices* game);
