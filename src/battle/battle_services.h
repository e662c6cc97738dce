#pragma once
// What the battle state asks of the screens above it: the in-game clock at a
// new round, the module screen's log box and combat action list, the map
// view that follows the creature of a display event and the map's tokens. The play side
// implements it; without one these requests are left out.
class cCreature;

// The shown part of the map, in pixels.
struct cViewArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class cBattleServices {
public:
    virtual ~cBattleServices() = default;

    // A new round begins: the in-game clock advances by one round when the
    // party leader has an active map token.
    virtual void advanceClockOneRound() = 0;
    // The combat log changed: the module screen copies it into its log box.
    virtual void refreshCombatLogBox() = 0;
    // Shows or hides the combat action list; when shown it is rebuilt first.
    virtual void showCombatActions(bool show) = 0;
    // The shown map view; false when there is none.
    virtual bool getMapView(cViewArea& view) const = 0;
    virtual void centreViewOn(cCreature& creature) = 0;
    // Outside combat: the first creature of the shown map's tokens, other
    // than except, that is shown and covers the square; none when there is
    // none.
    virtual cCreature* findTokenCreatureAtSquare(int column, int row, const cCreature* except) const = 0;
};
