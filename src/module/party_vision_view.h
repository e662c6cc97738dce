#pragma once
// What the party state's vision reaches of the map window it runs on and of
// the game around it. The map window (a higher layer) implements it; a map
// shown without a running game (tests, the editor) leaves the game answers at
// their defaults. Whether a fight is on and who fights are the map's game
// services' answers (map/map_game_services.h).
#include <cstdint>

class cMapData;

class cPartyVisionView {
public:
    virtual ~cPartyVisionView() = default;

    // The map shown; null when none is.
    virtual cMapData* getShownMap() = 0;
    // Pixels per square.
    virtual int32_t getSquareSize() const { return 64; }
    // Starts, as looping positioned sounds, the map's ambient sound sources
    // centred on the square that have not started yet, and marks them started.
    virtual void startAmbientSoundsAt(int32_t column, int32_t row)
    {
        (void)column;
        (void)row;
    }

    // ---- the module screen and the battle ------------------------------------
    // What the party sees changed (the computer opponent's spell choice reads it).
    virtual void setVisionChanged() {}
    // The victory window is up.
    virtual bool isVictoryShown() const { return false; }
    // The square recorded when the current fight started.
    virtual int32_t getCombatStartColumn() const { return 0; }
    virtual int32_t getCombatStartRow() const { return 0; }
};
