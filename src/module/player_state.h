// The party and game-progress state of the one game being played: module and
// map, the party and its leader, gold, the in-game clock, play time, the
// difficulty settings, the journal, the game variables, the map memory, the
// order the party is walking to carry out, and a few values scripts read.
//
// There is one, owned by the application; choosing a module to play and
// loading a saved game reset it and fill it again. The saved-game files are
// written and read here: Details.dat, GameVariables.dat, Journal.dat,
// MapMemory.dat and the party file SaveChar.cml. Their paths are resolved
// without regard to case. Every writer replaces its file only when the new one
// is complete; every reader leaves the state as it was when its file cannot be
// read whole.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/int_grid.h"
#include "module/game_difficulty.h"
#include "module/game_variables.h"
#include "module/journal.h"
#include "module/map_memory.h"
#include "rules/creature_fwd.h"

class cGameOptions;
class cMapData;
class cPartyVisionView;
class cRulesData;
class cTokenSightGrid;
namespace namespace_ScriptEditor {
class cNamedScriptList;
}

// Real time measured since the last restart.
class cPlayClock
{
public:
    cPlayClock() : start(std::chrono::steady_clock::now()) {}
    void restart() { start = std::chrono::steady_clock::now(); }
    double elapsedSeconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start;
};

// The out-of-combat order the party is walking to carry out.
struct cPartyOrder
{
    bool restAtCampfire = false;
    bool runSquareTrigger = false;
    bool openDoor = false;
    bool activateObject = false;
    bool collectItems = false;
    bool talkTo = false;
    bool attack = false;
    std::int32_t targetColumn = 0;
    std::int32_t targetRow = 0;
    std::string doorSide;  // "Top", "Bottom", "Left" or "Right"
    std::int32_t objectIndex = 0;
    std::int32_t triggerNumber = 0;  // 1-based
    cCreature* targetCreature = nullptr;
    bool holdTime = false;  // set with collectItems: the in-game clock stands still

    void clear() { *this = cPartyOrder(); }
};

// The scalar part of the state that Details.dat keeps.
struct cSavedGameDetails
{
    std::string moduleName;
    std::string mapName;
    std::int32_t partyLevel = 0;
    std::int32_t playHours = 0;
    std::int32_t playMinutes = 0;
    std::int32_t gold = 0;
    bool ironman = false;
    std::string avatarTag;
    std::string savedLeaderName;  // the leader's name as a details file gave it
    std::int32_t actionMode = 0;
    std::int32_t encountersSinceRest = 0;
    std::int32_t encountersTotal = 0;
    std::string saveDescription;
    cGameDifficulty difficulty;
    std::int32_t days = 0;
    std::int32_t hours = 0;    // 0 to 23
    std::int32_t minutes = 0;  // 0 to 59
    std::int32_t seconds = 0;  // 0 to 59
};

// Brings a creature of an older party file up to date: the data of a Death
// Knight's or Paladin's aura, and the figure of a named companion saved before
// companions were drawn from parts.
void updateSavedPartyCreature(cCreature& creature);

class cPlayerState
{
public:
    cPlayerState();
    ~cPlayerState();
    cPlayerState(const cPlayerState&) = delete;
    cPlayerState& operator=(const cPlayerState&) = delete;

    // Empties the party, the journal and the map memory, clears the order and
    // the vision grids and sets every number, flag and text to its start
    // value; the module name, the map name, the game variables and the two
    // clocks are kept.
    void reset();

    // ---- module, map and scalar values ------------------------------------------
    const cSavedGameDetails& getDetails() const { return details; }
    std::string getModuleName() const { return details.moduleName; }
    void setModuleName(const std::string& v) { details.moduleName = v; }
    std::string getMapName() const { return details.mapName; }
    void setMapName(const std::string& v) { details.mapName = v; }
    std::int32_t getPartyLevel() const { return details.partyLevel; }
    void setPartyLevel(std::int32_t v) { details.partyLevel = v; }
    std::int32_t getPlayHours() const { return details.playHours; }
    void setPlayHours(std::int32_t v) { details.playHours = v; }
    std::int32_t getPlayMinutes() const { return details.playMinutes; }
    void setPlayMinutes(std::int32_t v) { details.playMinutes = v; }
    std::int32_t getGold() const { return details.gold; }
    void setGold(std::int32_t v) { details.gold = v; }
    bool isIronman() const { return details.ironman; }
    void setIronman(bool v) { details.ironman = v; }
    std::string getAvatarTag() const { return details.avatarTag; }
    void setAvatarTag(const std::string& v) { details.avatarTag = v; }
    std::string getSavedLeaderName() const { return details.savedLeaderName; }
    std::int32_t getActionMode() const { return details.actionMode; }
    void setActionMode(std::int32_t v) { details.actionMode = v; }
    std::int32_t getDays() const { return details.days; }
    void setDays(std::int32_t v) { details.days = v; }
    std::int32_t getHours() const { return details.hours; }
    void setHours(std::int32_t v) { details.hours = v; }
    std::int32_t getMinutes() const { return details.minutes; }
    void setMinutes(std::int32_t v) { details.minutes = v; }
    std::int32_t getSeconds() const { return details.seconds; }
    void setSeconds(std::int32_t v) { details.seconds = v; }
    std::int32_t getEncountersSinceRest() const { return details.encountersSinceRest; }
    void setEncountersSinceRest(std::int32_t v) { details.encountersSinceRest = v; }
    std::int32_t getEncountersTotal() const { return details.encountersTotal; }
    void setEncountersTotal(std::int32_t v) { details.encountersTotal = v; }
    std::string getSaveDescription() const { return details.saveDescription; }
    void setSaveDescription(const std::string& v) { details.saveDescription = v; }
    std::string getCurrentSaveDescription() const { return currentSaveDescription; }
    void setCurrentSaveDescription(const std::string& v) { currentSaveDescription = v; }
    std::int32_t getWorldMapColumn() const { return worldMapColumn; }
    void setWorldMapColumn(std::int32_t v) { worldMapColumn = v; }
    std::int32_t getWorldMapRow() const { return worldMapRow; }
    void setWorldMapRow(std::int32_t v) { worldMapRow = v; }
    bool getFirstScriptCheck() const { return firstScriptCheck; }
    void setFirstScriptCheck(bool v) { firstScriptCheck = v; }
    bool getPlayerCastSpell() const { return playerCastSpell; }
    void setPlayerCastSpell(bool v) { playerCastSpell = v; }
    bool isReadingCreatureList() const { return readingCreatureList; }
    void setReadingCreatureList(bool v) { readingCreatureList = v; }
    std::string getLastSpellUniqueName() const { return lastSpellUniqueName; }
    void setLastSpellUniqueName(const std::string& v) { lastSpellUniqueName = v; }
    std::string getLastSpellName() const { return lastSpellName; }
    void setLastSpellName(const std::string& v) { lastSpellName = v; }
    bool getDetailHover() const { return detailHover; }
    void setDetailHover(bool v) { detailHover = v; }
    std::int32_t getAverageCharisma() const { return averageCharisma; }
    std::int32_t getReachableCellCount() const { return reachableCellCount; }
    void setReachableCellCount(std::int32_t v) { reachableCellCount = v; }

    // ---- records, lists, grids and clocks ------------------------------------------
    cGameDifficulty& getDifficulty() { return details.difficulty; }
    const cGameDifficulty& getDifficulty() const { return details.difficulty; }
    cJournal& getJournal() { return journal; }
    const cJournal& getJournal() const { return journal; }
    cGameVariables& getGameVariables() { return gameVariables; }
    const cGameVariables& getGameVariables() const { return gameVariables; }
    cMapMemory& getMapMemory() { return mapMemory; }
    const cMapMemory& getMapMemory() const { return mapMemory; }
    std::vector<cCreature*>& getPartyVector() { return party; }
    const std::vector<cCreature*>& getPartyVector() const { return party; }
    cPartyOrder& getPendingOrder() { return pendingOrder; }
    void clearPendingOrder() { pendingOrder.clear(); }
    cIntGrid& getFogEdgeGrid() { return fogEdgeGrid; }
    cIntGrid& getReachableGrid() { return reachableGrid; }
    cIntGrid& getAmbientSoundGrid() { return ambientSoundGrid; }
    cPlayClock& getPlayClock() { return playClock; }
    cPlayClock& getChronometer() { return chronometer; }
    std::vector<std::string>& getNewSplitParty() { return newSplitParty; }
    std::vector<std::string>& getOtherSplitParty() { return otherSplitParty; }

    // ---- map memory -------------------------------------------------------------------
    // Makes the map's entry current, adding it when the map was never entered
    // and fitting it to the map's size when it has another (the squares both
    // sizes share keep what was explored). Returns the entry.
    cMapMemoryEntry* enterMap(const std::string& mapName, std::int32_t width, std::int32_t height);
    // The entry of the map the party is on, or null.
    cMapMemoryEntry* getCurrentMapMemory();
    const cMapMemoryEntry* getCurrentMapMemory() const;
    // Whether the square of the current map lies inside its entry and its cell
    // is exactly 1; false without a current entry.
    bool isSquareRemembered(std::int32_t column, std::int32_t row) const;

    // ---- party vision ------------------------------------------------------------------
    // What the party knows of the map shown in the view: the explored squares
    // of the current map-memory entry (saved with the game), the fog edge of
    // every square (0 explored and surrounded, 1 unexplored, 2 to 47 the shape
    // of fog to draw over an explored square) and the area the party can reach
    // by walking (0 open and out of reach, 1 obstacle, 2 unexplored (out of a
    // fight only), 3 reachable). Fog edges and the reachable area are rebuilt
    // from the explored squares and never saved.
    //
    // Full: every token's sight is computed again and the sight of the party
    // (and, in a fight, of its allies) explored; the view hears that vision
    // changed. Otherwise only tokens whose sight is not computed are, and
    // nothing more happens unless one of them explored a new square.
    void updatePartyVision(bool full, cPartyVisionView& view);
    // The fog edges, then the reachable area.
    void refreshVisionGrids(cPartyVisionView& view, bool full);
    // Marks as explored every square the sight grid sees; changed (when given)
    // tells whether one was new. Ambient sounds centred on a new square start.
    void mergeTokenSight(cTokenSightGrid& sight, cPartyVisionView& view, bool* changed = nullptr);
    // Drops lone explored squares, explores canvass and the inner corners of
    // high obstacles, and recomputes every fog edge.
    void updateFogEdges(cPartyVisionView& view);
    // Floods the reachable area from the party leader (in a fight or with the
    // victory window up, from the party's reachable squares or where the fight
    // started). Not full: only around what the party's tokens (and in a fight
    // every combatant's) see, keeping what was reachable.
    void updateReachableArea(cPartyVisionView& view, bool full);
    // "Not In Sight", "Partially In Sight" or "Fully In Sight".
    std::string squareVisibilityText(std::int32_t column, std::int32_t row) const;
    // "Not In Sight", "25% In Sight", "Partially In Sight" or "Fully In Sight",
    // from the squares the creature covers.
    std::string creatureVisibilityText(const cCreature& creature) const;
    // Whether the creature covers a "Transparency" square; vegetation (when
    // given) tells whether the squares looked at held "Forest" or "Jungle".
    bool isCreatureOnTransparency(const cCreature& creature, cPartyVisionView& view, bool* vegetation = nullptr) const;

    // ---- ambient sound sources -----------------------------------------------------
    // Marks, for the map shown in the view, the squares on which a fire-sound
    // light or a visible sound-source zone is centred, and lets every zone's
    // sound be started again.
    void buildAmbientSoundGrid(cPartyVisionView& view);

    // ---- in-game clock -----------------------------------------------------------------
    // Adds 5 (walking) or 30 (a combat round) seconds when the party leader's
    // token is moving (the caller tells). Whenever an hour passes the quest
    // deadlines are checked; the scripts of quests that failed are returned,
    // in journal order, for the caller to run.
    std::vector<std::string> advanceTimeWalking(bool leaderMoving);
    std::vector<std::string> advanceTimeRound(bool leaderMoving);
    // The same, asking the leader's token whether it moved in this update.
    std::vector<std::string> advanceTimeWalking() { return advanceTimeWalking(isLeaderMoving()); }
    std::vector<std::string> advanceTimeRound() { return advanceTimeRound(isLeaderMoving()); }
    // The leader has a token that moved in the current update.
    bool isLeaderMoving() const;
    // Days * 24 + hours.
    std::int32_t hourCount() const { return details.days * 24 + details.hours; }

    // ---- party values --------------------------------------------------------------------
    // The rounded mean of the truncated base hit dice of the members in
    // action (out of action asked with includeInactive); 0 for none.
    void updatePartyLevel(bool includeInactive);
    // The integer mean of the current Charisma of the members in action; kept
    // while a creature list is being read.
    void updateAverageCharisma();
    // The name of the map the leader stands on; empty without a leader.
    std::string getLeaderMapName() const;
    // Adds the play time measured since the last restart to the hours and
    // minutes and restarts the clock (each save does).
    void addPlayTime();
    // The difficulty settings of a game starting now, from the options and
    // the party.
    void initDifficulty(const cGameOptions& options, const cRulesData& rules);
    std::int32_t getEffectiveDifficulty() const { return details.difficulty.effective(); }

    // ---- party members, companions and leader ---------------------------------------
    std::int32_t getPartyCount() const { return static_cast<std::int32_t>(party.size()); }
    // The caller keeps index below the count.
    cCreature* getPartyMember(std::int32_t index) const { return party[static_cast<std::size_t>(index)]; }
    bool isPartyMember(const cCreature* creature) const;
    // The creatures of the list, in order, whose original allegiance is "Party
    // member" or that have a "Companion status" other than empty or "None".
    // The leader is kept.
    void rebuildParty(cCreatureList& list);
    // With propagate, every member's leader tag becomes the leader's tag
    // (empty for none).
    void setPartyLeader(cCreature* leader, bool propagate = false);
    cCreature* getPartyLeader() const { return partyLeader; }
    std::int32_t countActiveMembers() const;
    std::int32_t countPresentMembers() const;
    // Present members of allegiance "Party member" that are not temporary
    // companions, summons or undead servants.
    std::int32_t countMembersForSizeLimit() const;
    // The present member before or after the given creature in the list (a
    // creature not among them counts as the first); null when none is present.
    static cCreature* previousPresentMember(const std::vector<cCreature*>& list, const cCreature* creature);
    static cCreature* nextPresentMember(const std::vector<cCreature*>& list, const cCreature* creature);
    // Members whose leader tag is the tag, in party order; with excludeSelf
    // the member carrying the tag itself is left out.
    std::vector<cCreature*> membersFollowing(const std::string& tag, bool excludeSelf) const;
    // Every member's saved square becomes its square and its pixel position
    // that square x 64; its token stops there.
    void stopParty();
    // Some member's token moved in the current update.
    bool isPartyMoving() const;
    void clearPartyMoving();
    // The leader has a token that is not walking (state 1): the module screen
    // takes a new walking order only then.
    bool isLeaderReadyForOrder() const;
    // Whether the creature's token sees a member of the party on a square from
    // which it could step to the member's own square (a member larger than one
    // square may be seen on another of its squares).
    bool isPartySeenBy(const cCreature& creature) const;
    // Every member the leader's token sees none of is put on the leader's
    // square and its token stopped there.
    void gatherUnseenMembersAtLeader();

    // ---- per-map update scripts -------------------------------------------------------
    // The named update scripts of this game, made empty on first use; reset
    // drops them.
    namespace_ScriptEditor::cNamedScriptList& getMapUpdateScripts();

    // ---- saved-game files --------------------------------------------------------------
    // Details.dat in its newest version. Refused (false, with the reason in
    // failure) without a party leader; false when the file could not be
    // written whole, the last good file kept.
    bool writeDetails(const std::string& path, std::string* failure = nullptr) const;
    // Reads a details file of any version: 1 when read, 0 when it cannot be
    // opened or is cut inside a block or corrupt (the state then unchanged).
    // A saved description becomes the proposed one.
    std::int32_t readDetails(const std::string& path);

    // SaveChar.cml: copies of the party members, in party order. False when
    // it could not be written whole.
    bool writePartyFile(const std::string& path) const;
    // Reads the party of a saved game into the module's creature list (party
    // first, then the module's own creatures), finds the leader and the avatar
    // again by tag, brings older creature values up to date, rebuilds the
    // party and sets the leader. False, with the list and the party as they
    // were, when the file cannot be read whole.
    bool readPartyFile(cGameServices* game, cCreatureList& moduleCreatures, const std::string& path);

    // ---- roster export ------------------------------------------------------------------
    // Members that are in action and not companions, summons or undead
    // servants.
    std::vector<const cCreature*> exportedMembers() const;
    // Their tags joined by ", "; "None" when there is none.
    std::string exportList() const;
    // The tags of those of them the roster already holds; "None" for none.
    std::string rosterOverwriteList(cGameServices* game) const;
    // Merges copies of them (without equipment; refresh, when given, lifts
    // their negative conditions and restores their uses) into the roster of
    // the user folder. False when the roster could not be written.
    bool exportToRoster(cGameServices* game, const std::function<void(cCreature&)>& refresh) const;
    // "Saves/CharacterRoster.cml" of the user folder.
    static std::string rosterPath();

private:
    std::vector<std::string> advanceTime(std::int32_t secondsToAdd, bool leaderMoving);
    // The entry of the map the party leader stands on (the empty name without
    // a leader), made and fitted to the size when needed, and made current.
    cMapMemoryEntry* enterLeaderMap(std::int32_t width, std::int32_t height);
    // The current entry fitted to the size, or the leader's map entry when
    // there is none.
    cMapMemoryEntry* visionMemory(std::int32_t width, std::int32_t height);
    // The fog edge code of square (x, y) of the map from the explored squares.
    std::int32_t fogEdgeCode(const cMapData& map, const cMapMemoryEntry& memory, std::int32_t x, std::int32_t y) const;

    cSavedGameDetails details;
    cMapMemory mapMemory;
    cJournal journal;
    cGameVariables gameVariables;
    std::string currentMapMemoryName;
    bool hasCurrentMapMemory = false;
    std::int32_t averageCharisma = 0;
    std::vector<cCreature*> party;
    cCreature* partyLeader = nullptr;
    cPartyOrder pendingOrder;
    cIntGrid fogEdgeGrid;
    std::int32_t reachableCellCount = 0;
    cIntGrid reachableGrid;
    cPlayClock playClock;
    cIntGrid ambientSoundGrid;
    bool firstScriptCheck = false;
    std::vector<std::string> newSplitParty;
    std::vector<std::string> otherSplitParty;
    std::int32_t worldMapColumn = 0;
    std::int32_t worldMapRow = 0;
    bool playerCastSpell = false;
    cPlayClock chronometer;
    std::string currentSaveDescription;
    bool readingCreatureList = false;
    std::string lastSpellUniqueName;
    std::string lastSpellName;
    bool detailHover = false;
    std::unique_ptr<namespace_ScriptEditor::cNamedScriptList> mapUpdateScripts;
};
