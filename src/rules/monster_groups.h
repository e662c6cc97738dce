#pragma once
// What the monster-group operations of a creature list reach above the rules:
// the highlight of a creature's map token, installed by the map code, and
// the module editor's map windows, which the editor implements.
#include <string>

#include "rules/creature_fwd.h"

// The module editor's map windows, by name.
class cEditorMapWindows
{
public:
    virtual ~cEditorMapWindows() = default;
    // Has the map window of that name (a map file name without ".map") place
    // the module's creatures again; false when the editor has no such window.
    virtual bool placeCreaturesAgain(const std::string& mapWindowName) = 0;
};

// Installed by the code that owns tokens and the editor; a hook left null
// does nothing (or reaches no editor).
struct cMonsterGroupHooks
{
    // Sets or clears the highlight of a map token (drawn as a red outline).
    void (*setTokenHighlighted)(cCreatureToken* token, bool highlighted) = nullptr;
    // The module editor reached through a creature's map token, or null.
    cEditorMapWindows* (*editorOfToken)(cCreatureToken* token) = nullptr;
};

cMonsterGroupHooks& monsterGroupHooks();
