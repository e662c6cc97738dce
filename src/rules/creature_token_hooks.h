#pragma once
// What the creature record needs of the map code, installed by the map code
// when it starts (the record itself only knows its token by pointer). Any hook
// left null does nothing (or answers "no square", "not hidden", none).
#include <string>
#include <vector>

#include "rules/creature_fwd.h"

struct cTokenComposition;

// One effect icon a token shows: the effect's position in the creature's
// effect list, its "type/name" text and its picture.
struct cTokenEffectIcon
{
    int effectIndex = 0;
    std::string text;
    std::string picture;
};

struct cCreatureTokenHooks
{
    // Marks placement as changed on the application behind the token's map and
    // marks the token's sight grid as not computed.
    void (*markPlacementChanged)(cCreatureToken* token) = nullptr;
    // Marks only the token's sight grid as not computed.
    void (*clearSightComputed)(cCreatureToken* token) = nullptr;
    // Stops the token on its creature's current square (resetting its movement
    // and syncing the creature) and sets its progress in the step to 64 pixels.
    void (*settleOnSquare)(cCreatureToken* token) = nullptr;
    // The kind and the second byte of a square of the token's map; false for a
    // square outside the map.
    bool (*squareAt)(const cCreatureToken* token, int column, int row, int* kind, int* secondByte) = nullptr;
    // Sets or clears the token's mark that has the map view rebuild its effect
    // icons from the creature's effects when it next draws it.
    void (*markEffectIconsChanged)(cCreatureToken* token, bool mark) = nullptr;
    // Whether the game behind the token's map is playing a module.
    bool (*isModulePlaying)(const cCreatureToken* token) = nullptr;
    // The computer opponent's grapple check for a creature whose control or
    // confusion ends: an ended grapple between friends lets both go.
    void (*breakPin)(cCreatureToken* token, cCreature& creature) = nullptr;
    // The token's own square; false when it has none to tell.
    bool (*tokenSquare)(const cCreatureToken* token, int* column, int* row) = nullptr;
    // Turns the token to a facing code (1 top ... 8 bottom-right).
    void (*setFacing)(cCreatureToken* token, int facing) = nullptr;
    // True when the token's sight grid has been computed and does not see the
    // square (a square of the map).
    bool (*isSquareHiddenFromSight)(cCreatureToken* token, int column, int row) = nullptr;
    // The running game behind the token's map; null without map or game.
    cGameServices* (*tokenGame)(const cCreatureToken* token) = nullptr;
    // Whether the token lies on a map; a null hook counts every token as placed.
    bool (*isOnMap)(const cCreatureToken* token) = nullptr;
    // ---- auras of the combatants, token appearance
    // Shows the picture on the token.
    void (*setTokenPicture)(cCreatureToken* token, const std::string& picture) = nullptr;
    // Builds the token's four composed layers (base, body, hair, glow).
    void (*composeTokenLayers)(cCreatureToken* token, const cTokenComposition& plan) = nullptr;
    // ---- token effect icons
    // Replaces the token's effect icons by these, in order.
    void (*setEffectIcons)(cCreatureToken* token, const std::vector<cTokenEffectIcon>& icons) = nullptr;
};

cCreatureTokenHooks& creatureTokenHooks();
