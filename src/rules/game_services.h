#pragma once
// What rules code reaches of the running game. The application implements it:
// it owns the rules database, the random generator and the battle state, and
// rules code never sees the application itself. A creature record keeps the
// services it was last recomputed with; whoever loads or edits a creature list
// during play hands them to the list, so the battle and the party follow.
#include "base/dice.h"

class cRulesData;
class cCreature;
class cCreatureBattleQueries;
class cSpellEntryList;
class cCreatureList;
class cItemTable;
class cSpellList;
class cWeaponTable;

// The tables of the module being played or edited; each null when no module
// is current.
struct cModuleTables
{
    cCreatureList* creatures = nullptr;
    cItemTable* items = nullptr;
    cWeaponTable* weapons = nullptr;
    cSpellList* spells = nullptr;
};

class cGameServices
{
public:
    virtual ~cGameServices() = default;

    virtual const cRulesData& getRulesData() const = 0;
    virtual tRandomGenerator& getRandomGenerator() = 0;

    // Ends the battle and drops its combatants (they point into the list a
    // file is being read into).
    virtual void endBattleForListRead() = 0;
    // Clears every pointer of the battle state that designates the creature
    // (it is about to be removed from its list).
    virtual void forgetCreature(const cCreature& creature) = 0;
    // A creature was appended to the list while a game runs: the party is
    // rebuilt from it when it is the current module's creature list.
    virtual void creatureAppendedWhilePlaying(cCreatureList& list) = 0;
    // Raised while a creature list file is being read.
    virtual void setCreatureListLoading(bool loading) = 0;
    // The current module's tables (the module store's), none by default.
    virtual cModuleTables getCurrentModuleTables() { return cModuleTables(); }
    // The battle in play as the creature rules see it; none by default.
    virtual cCreatureBattleQueries* getCreatureBattleQueries() { return nullptr; }
    // The module screen's quickbar; none when no module is being played.
    virtual cSpellEntryList* getModuleQuickbar() { return nullptr; }
};

// The current module's tables of a game that may be absent.
inline cModuleTables currentModuleTables(cGameServices* game)
{
    return game ? game->getCurrentModuleTables() : cModuleTables();
}
