// What the screens ask of the program that runs them: the spell list the
// help searches, the battle state whose modifier lists the combat log links
// to, and the clock that paces switches of the window mode. The application
// implements it beside the GUI context's host; a context whose host does not
// (a tool, a test) has none, and the screens do without.
#pragma once

class cBattleState;
class cSpellList;
namespace sf {
class Clock;
}
namespace cp {
class cpContext;
class cpObject;
}  // namespace cp

class cScreenServices {
public:
    virtual ~cScreenServices() = default;

    // The current module's spell list, or the base spell list when no module
    // is current; null when there is none.
    virtual const cSpellList* getHelpSpellList() const = 0;
    virtual cBattleState* getBattleState() const = 0;
    // Restarted at each switch between windowed and full screen.
    virtual sf::Clock* getModeSwitchClock() = 0;
};

// The services of the program whose context this is (null when its host
// offers none).
cScreenServices* screenServices(cp::cpContext* context);

// The mode-switch clock of the program the window's context belongs to; null
// without one.
sf::Clock* getModeSwitchClock(const cp::cpObject& window);
