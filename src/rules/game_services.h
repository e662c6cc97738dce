#pragma once
// What rules code reaches of the running game. The application implements it:
// it owns the rules database, the random generator and the battle state, and
// rules code never sees the application itself. A creature record keeps the
// services it was last recomputed with; whoever loads or edits a creature list
// during play hands them to the list, so the battle and the party follow.
#include <cstdint>
#include <string>

#include "base/dice.h"

class cActivableList;
class cCastingBattleQueries;
class cGameOptions;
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
    // Whether a module is being played (the game has its module screen).
    virtual bool isModulePlaying() const { return false; }
    // The game options (the options screen's settings); none by default.
    virtual const cGameOptions* getGameOptions() const { return nullptr; }

    // ---- what casting and spell rules ask of the game in play; each answer
    // defaults to "no game running".
    // The tables of the module being played (the module screen's), none when
    // no module is played.
    virtual cModuleTables getPlayedModuleTables() { return cModuleTables(); }
    // "Game" or "Editor" (the application's mode).
    virtual std::string getModeName() const { return std::string(); }
    // The module screen exists, has built its character sheet and does not
    // show its party creation.
    virtual bool isGameLaunched() const { return false; }
    virtual std::int32_t getPartyGold() const { return 0; }
    // Sets the party's gold (the automatic casting's payments); ignored without a game.
    virtual void setPartyGold(std::int32_t gold) { (void)gold; }
    // The battle in play, as the casting rules see it; null without one.
    virtual cCastingBattleQueries* getCastingBattle() { return nullptr; }
    // What the creature last shown in the module screen's activation window
    // can activate (items, scrolls, wands, potions); null without one.
    virtual const cActivableList* getActivationList() const { return nullptr; }
    // The first comma-separated field of the pending action's option text.
    virtual std::string getPendingOption() const { return std::string(); }
    // The name of the pending action's second special ability, "" when none.
    virtual std::string getPendingSecondAbilityName() const { return std::string(); }
    // The relation of the first creature to the second ("Allies", "Enemies" ...).
    virtual std::string getCreatureRelation(const cCreature& creature, const cCreature& other) const
    {
        (void)creature;
        (void)other;
        return std::string();
    }
    // The battle in play as the creature rules see it; none by default.
    virtual cCreatureBattleQueries* getCreatureBattleQueries() { return nullptr; }
    // The map-wide special terrain of the running module's map ("None",
    // "Sweltering", "Freezing", "Underwater"); empty without a running module.
    virtual std::string getMapSpecialTerrain() const { return std::string(); }
    // The module screen's quickbar; none when no module is being played.
    virtual cSpellEntryList* getModuleQuickbar() { return nullptr; }
    // ---- ending named conditions, setting hit points
    // Appends a line to the combat log of the battle in play.
    virtual void appendCombatLogLine(const std::string& line) { (void)line; }
    // The creature whose turn it is in the battle in play; none without one.
    virtual cCreature* getActiveCreature() { return nullptr; }
    // Ends the creature's grapple through the battle in play (the partner lets go too).
    virtual void releaseGrapple(cCreature& creature) { (void)creature; }
    // No combatant keeps the creature with that tag among those it swallowed.
    virtual void forgetSwallowedCreature(const std::string& tag) { (void)tag; }
    // The file name of the map the module screen shows ("<title>.map"); empty without one.
    virtual std::string getShownMapFileName() const { return std::string(); }
    // Marks the creature present again and, in a battle, gives it its place among the combatants.
    virtual void returnCreatureToPlay(cCreature& creature, bool backFromSwallowed)
    {
        (void)creature;
        (void)backFromSwallowed;
    }
    // Puts the creature on a free square around its position.
    virtual void placeAroundSquare(cCreature& creature) { (void)creature; }
    // The yellow sparkle of a creature brought back into play (held back while
    // a script runs, unless the battle is placing creatures).
    virtual void showCreatureReturned(cCreature& creature) { (void)creature; }
    // Centres the module screen's map view on the creature.
    virtual void centreMapOn(cCreature& creature) { (void)creature; }
    // Stops a display of the battle's second event queue and empties that queue.
    virtual void stopSparkleDisplay() {}
    // The "Unsummoned" fade-out of a creature that is on the map.
    virtual void showUnsummoned(cCreature& creature) { (void)creature; }
    // After an unsummoning while a script runs (unless the battle is placing
    // creatures): the battle's display events, timer, marked creature and hold are cleared.
    virtual void clearDisplayAfterScriptedUnsummon() {}
    // Notes, module-wide, that some creature dropped to 0 hit points or below.
    virtual void noteCreatureFallen() {}
    // The creature casts the spell on itself and its effects apply at once.
    virtual void castSpellOnSelf(cCreature& creature, const std::string& spell)
    {
        (void)creature;
        (void)spell;
    }
    // Every activable object of the shown map with that object number takes the hit points.
    virtual void setLinkedObjectHitPoints(std::int32_t objectNumber, std::int32_t hitPoints)
    {
        (void)objectNumber;
        (void)hitPoints;
    }

    // ---- derived statistics and hit points: the party and the module screen's script display
    // Whether the creature is one of the party; false without a game.
    virtual bool isPartyMember(const cCreature& creature) const
    {
        (void)creature;
        return false;
    }
    // Recomputes the party's average Charisma; nothing without a game.
    virtual void updatePartyAverageCharisma() {}
    // The module screen's script display blocks or shows a dialogue; false without one.
    virtual bool isScriptDisplayBlocking() const { return false; }

    // ---- stale conditions: what holds the conditions of a fight outside a battle
    // A script has forced combat ("Force combat", or groups named by "Force combat with").
    virtual bool isCombatForced() const { return false; }
    // The running module is writing its characters' file.
    virtual bool isSavingCharacters() const { return false; }
};

// The rules database of a game that may be absent (null without one).
inline const cRulesData* rulesDataOf(const cGameServices* game) { return game ? &game->getRulesData() : nullptr; }

// The current module's tables of a game that may be absent.
inline cModuleTables currentModuleTables(cGameServices* game)
{
    return game ? game->getCurrentModuleTables() : cModuleTables();
}

// The tables of the module a game that may be absent is playing.
inline cModuleTables playedModuleTables(cGameServices* game)
{
    return game ? game->getPlayedModuleTables() : cModuleTables();
}
