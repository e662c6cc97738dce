#pragma once
// What the map record and its tokens reach of the running game above them:
// the battle state, the application's grids-stale flag, the path search, the
// module screen's dialogue. The game implements it and hands it to each map
// record it shows; every answer defaults to "no game running", so a map
// without services (the editor's look-ups, tests) works on its squares alone.
#include <cstdint>
#include <string>

class cCreature;
class cCreatureToken;
class cGameServices;

class cMapGameServices {
public:
    virtual ~cMapGameServices() = default;

    // ---- battle state ----------------------------------------------------
    virtual bool isBattleOn() const { return false; }
    // A "Wall of stone" square effect stands on the square (whether or not a
    // fight is on).
    virtual bool hasWallOfStone(int32_t x, int32_t y) const
    {
        (void)x;
        (void)y;
        return false;
    }
    virtual int32_t getCombatantCount() const { return 0; }
    virtual cCreature* getCombatantCreature(int32_t i) const
    {
        (void)i;
        return nullptr;
    }
    // Whether the first creature counts the second as an enemy.
    virtual bool areEnemies(const cCreature& creature, const cCreature& other) const
    {
        (void)creature;
        (void)other;
        return false;
    }
    // The creature whose turn it is and the battle's marked creature.
    virtual cCreature* getTurnCreature() const { return nullptr; }
    virtual cCreature* getMarkedCreature() const { return nullptr; }
    // A creature leaves the fight for good: references to its tag, its
    // grapple, a swallow it is in and those it holds are ended.
    virtual void releaseFromBattle(cCreature& creature) { (void)creature; }
    // A token arrived on a square: the creature's step bookkeeping (its
    // four-steps flag and, out of a fight, its step counter) and the battle's
    // per-step state are brought up to date.
    virtual void clearStepState(cCreature& creature) { (void)creature; }
    // The creature's reach in squares.
    virtual int32_t getReachSquares(const cCreature& creature) const
    {
        (void)creature;
        return 1;
    }
    // A walk stopped during a fight: the battle re-places its creatures.
    virtual void setPlacementReset() {}
    // The readied-action text is not empty and the creature has a stored activation.
    virtual bool keepsReadiedHighlight(const cCreature& creature) const
    {
        (void)creature;
        return false;
    }

    // ---- application -----------------------------------------------------
    // The same game as the rules see it (creatures on the map reach the
    // battle and the module screen through it); none by default.
    virtual cGameServices* getRulesServices() const { return nullptr; }
    // Set when creatures, square types or scripts change what the movement
    // grids hold; cleared by their rebuild.
    virtual bool isGridsStale() const { return false; }
    virtual void setGridsStale(bool stale) { (void)stale; }
    // A module is being played, and whether it lets a creature step between
    // two neighbouring squares.
    virtual bool isModuleRunning() const { return false; }
    virtual bool checkStep(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) const
    {
        (void)fromX;
        (void)fromY;
        (void)toX;
        (void)toY;
        return true;
    }
    // The "Display Creatures Using Animated Sprites" option.
    virtual bool usesAnimatedSprites() const { return false; }

    // ---- movement and dialogue ---------------------------------------------
    // Searches a new path to the token's destination; false when none.
    virtual bool findTokenPath(cCreatureToken& token)
    {
        (void)token;
        return false;
    }
    // A walk ended: a dialogue waiting for this speaker may go on.
    virtual void speakerArrived(cCreature& creature) { (void)creature; }
};
