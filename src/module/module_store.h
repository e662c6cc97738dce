// The module store: one module (an adventure) in memory. Its settings (the
// fields of the module's Config.dat), its creatures, templates, items,
// weapons and spells, and the module editor's working state remembered
// between editing sessions.
//
// The program keeps a store in the module editor, one in the module screen
// and one in the window that creates a new module. A store is filled only by
// reset followed by a load (or, for a new module, by the base data); editing
// changes it in place and saving writes it back (module_files.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/creature_list.h"
#include "rules/item_table.h"
#include "rules/spell_list.h"
#include "rules/weapon_table.h"

class cGameServices;

// The module editor's working state that Config.dat remembers: the map that
// was open, the centre of its view, the names selected in the editor's five
// picture grids ("Squares", "Templates", "Items", "Weapons", "Show
// Selector") and the entries selected in its four drop-down boxes
// ("Attitude Selector", "Altitude Selector", "Energy Damage Dice Selector",
// "Square Trigger Selector").
struct cEditorWorkingState
{
    std::string mapFile;
    std::int32_t viewCentreX = 0;
    std::int32_t viewCentreY = 0;
    std::array<std::string, 5> paletteSelections;
    std::array<std::int32_t, 4> selectorIndexes{};

    bool operator==(const cEditorWorkingState& o) const
    {
        return mapFile == o.mapFile && viewCentreX == o.viewCentreX && viewCentreY == o.viewCentreY &&
               paletteSelections == o.paletteSelections && selectorIndexes == o.selectorIndexes;
    }
};

// What a module store needs of the program around it; the application
// implements it.
class cModuleHost
{
public:
    virtual ~cModuleHost() = default;
    // Handed to the creature-list reader (battle, party, recompute).
    virtual cGameServices* getGameServices() = 0;
    // Whether the program is in the editor: only then are templates read.
    virtual bool isEditorMode() const = 0;
    // The module editor's working state; false when there is no editor that
    // has one (the store's remembered state is written then).
    virtual bool captureEditorState(cEditorWorkingState& state) const = 0;
    // Selects the remembered pictures and entries in the module editor.
    virtual void applyEditorState(const cEditorWorkingState& state) = 0;
};

class cModule
{
public:
    cModule();
    cModule(const cModule&) = delete;
    cModule& operator=(const cModule&) = delete;

    // Sets the host, then every member to its value after reset: texts and
    // lists empty, numbers 0, the XP scale 1.0 and the level cap "None".
    void reset(cModuleHost* newHost);
    cModuleHost* getHost() const { return host; }
    // The host's game services, or null.
    cGameServices* getGameServices() const;

    // Chooses the folder of the named module, sets the name and the built-in
    // flag and reads Config.dat, the items, weapons, spells and creatures (and
    // the templates in the editor). The store has just been reset. False for a
    // refused name or a missing module folder (the store untouched), or when a
    // file that exists could not be read whole (what could be read stays).
    bool load(const std::string& moduleName);

    // ---- the data -----------------------------------------------------------------
    cCreatureList& creatures() { return creatureList; }
    const cCreatureList& creatures() const { return creatureList; }
    cCreatureList& templates() { return templateList; }
    const cCreatureList& templates() const { return templateList; }
    cItemTable& items() { return itemTable; }
    const cItemTable& items() const { return itemTable; }
    cWeaponTable& weapons() { return weaponTable; }
    const cWeaponTable& weapons() const { return weaponTable; }
    cSpellList& spells() { return spellList; }
    const cSpellList& spells() const { return spellList; }

    // ---- settings -----------------------------------------------------------------
    std::string getName() const { return name; }
    void setName(const std::string& value) { name = value; }
    std::string getDescription() const { return description; }
    void setDescription(const std::string& value) { description = value; }
    std::int32_t getMinimumStartingLevel() const { return minimumStartingLevel; }
    void setMinimumStartingLevel(std::int32_t value) { minimumStartingLevel = value; }
    std::int32_t getMaximumStartingLevel() const { return maximumStartingLevel; }
    void setMaximumStartingLevel(std::int32_t value) { maximumStartingLevel = value; }
    std::int32_t getMaxCreatedCharacters() const { return maxCreatedCharacters; }
    void setMaxCreatedCharacters(std::int32_t value) { maxCreatedCharacters = value; }
    std::int32_t getMaximumPartySize() const { return maximumPartySize; }
    void setMaximumPartySize(std::int32_t value) { maximumPartySize = value; }
    std::string getAlignmentRestriction() const { return alignmentRestriction; }
    void setAlignmentRestriction(const std::string& value) { alignmentRestriction = value; }
    std::int32_t getStartingGold() const { return startingGold; }
    void setStartingGold(std::int32_t value) { startingGold = value; }
    std::string getStartingMap() const { return startingMap; }
    void setStartingMap(const std::string& value) { startingMap = value; }
    std::int32_t getStartX() const { return startX; }
    void setStartX(std::int32_t value) { startX = value; }
    std::int32_t getStartY() const { return startY; }
    void setStartY(std::int32_t value) { startY = value; }
    std::string getStartFacing() const { return startFacing; }
    void setStartFacing(const std::string& value) { startFacing = value; }
    std::string getIntroductionScript() const { return introductionScript; }
    void setIntroductionScript(const std::string& value) { introductionScript = value; }
    float getCombatXpScale() const { return combatXpScale; }
    void setCombatXpScale(float value) { combatXpScale = value; }
    std::vector<std::string>& allowedSaveModules() { return allowedSaves; }
    const std::vector<std::string>& allowedSaveModules() const { return allowedSaves; }
    bool getCompanionsByScriptOnly() const { return companionsByScriptOnly; }
    void setCompanionsByScriptOnly(bool value) { companionsByScriptOnly = value; }
    bool isBuiltIn() const { return builtIn; }
    void setBuiltIn(bool value) { builtIn = value; }
    std::vector<std::string>& disallowedRaces() { return raceBans; }
    const std::vector<std::string>& disallowedRaces() const { return raceBans; }
    // The caller keeps i inside the list.
    std::string getDisallowedRace(std::int32_t i) const { return raceBans[static_cast<std::size_t>(i)]; }
    std::vector<std::string>& disallowedClasses() { return classBans; }
    const std::vector<std::string>& disallowedClasses() const { return classBans; }
    std::string getDisallowedClass(std::int32_t i) const { return classBans[static_cast<std::size_t>(i)]; }
    bool getFreeLevelling() const { return freeLevelling; }
    void setFreeLevelling(bool value) { freeLevelling = value; }
    // "None", or the highest character level as decimal text.
    std::string getLevelCap() const { return levelCap; }
    void setLevelCap(const std::string& value) { levelCap = value; }
    std::string getPreviewSoundsFolder() const { return previewSoundsFolder; }
    void setPreviewSoundsFolder(const std::string& value) { previewSoundsFolder = value; }
    // 0 the player's option, 1 tokens forced, 2 animated sprites forced.
    std::int32_t getDisplayModeOverride() const { return displayModeOverride; }
    void setDisplayModeOverride(std::int32_t value) { displayModeOverride = value; }

    // ---- the editor's working state -----------------------------------------------
    const cEditorWorkingState& getEditorState() const { return editorState; }
    void setEditorState(const cEditorWorkingState& state) { editorState = state; }
    std::string getEditorMapFile() const { return editorState.mapFile; }
    void setEditorMapFile(const std::string& value) { editorState.mapFile = value; }
    std::pair<std::int32_t, std::int32_t> getEditorViewCentre() const
    {
        return {editorState.viewCentreX, editorState.viewCentreY};
    }
    void setEditorViewCentre(std::int32_t x, std::int32_t y)
    {
        editorState.viewCentreX = x;
        editorState.viewCentreY = y;
    }

private:
    std::string name;
    std::string description;
    std::int32_t minimumStartingLevel = 0;
    std::int32_t maximumStartingLevel = 0;
    std::int32_t maxCreatedCharacters = 0;
    std::int32_t maximumPartySize = 0;
    std::string alignmentRestriction;
    std::int32_t startingGold = 0;
    std::string startingMap;
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    std::string startFacing;
    std::string introductionScript;
    float combatXpScale = 1.0f;
    std::vector<std::string> allowedSaves;
    cCreatureList creatureList;
    cCreatureList templateList;
    cItemTable itemTable;
    cWeaponTable weaponTable;
    cSpellList spellList;
    cEditorWorkingState editorState;
    cModuleHost* host = nullptr;
    bool companionsByScriptOnly = false;
    bool builtIn = false;
    std::vector<std::string> raceBans;
    std::vector<std::string> classBans;
    bool freeLevelling = false;
    std::string levelCap = "None";
    std::string previewSoundsFolder;
    std::int32_t displayModeOverride = 0;
};
