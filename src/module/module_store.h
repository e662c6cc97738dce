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

// The module's settings: what its Config.dat keeps (with the editor's
// working state). The values are those after a reset.
struct cModuleSettings
{
    std::string description;
    std::int32_t minimumStartingLevel = 0;
    std::int32_t maximumStartingLevel = 0;
    std::int32_t maxCreatedCharacters = 0;
    std::int32_t maximumPartySize = 0;
    std::string alignmentRestriction;
    std::int32_t startingGold = 0;
    std::string startingMap;  // a map file of the module, or "None"
    std::int32_t startX = 0;
    std::int32_t startY = 0;
    std::string startFacing;
    std::string introductionScript;  // a script file of the module, or "None"
    float combatXpScale = 1.0f;
    std::vector<std::string> allowedSaveModules;
    cEditorWorkingState editorState;
    bool companionsByScriptOnly = false;
    std::vector<std::string> disallowedRaces;
    std::vector<std::string> disallowedClasses;
    bool freeLevelling = false;
    std::string levelCap = "None";  // "None", or the highest level as decimal text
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
    const cModuleSettings& getSettings() const { return settings; }
    void setSettings(const cModuleSettings& value) { settings = value; }
    std::string getDescription() const { return settings.description; }
    void setDescription(const std::string& value) { settings.description = value; }
    std::int32_t getMinimumStartingLevel() const { return settings.minimumStartingLevel; }
    void setMinimumStartingLevel(std::int32_t value) { settings.minimumStartingLevel = value; }
    std::int32_t getMaximumStartingLevel() const { return settings.maximumStartingLevel; }
    void setMaximumStartingLevel(std::int32_t value) { settings.maximumStartingLevel = value; }
    std::int32_t getMaxCreatedCharacters() const { return settings.maxCreatedCharacters; }
    void setMaxCreatedCharacters(std::int32_t value) { settings.maxCreatedCharacters = value; }
    std::int32_t getMaximumPartySize() const { return settings.maximumPartySize; }
    void setMaximumPartySize(std::int32_t value) { settings.maximumPartySize = value; }
    std::string getAlignmentRestriction() const { return settings.alignmentRestriction; }
    void setAlignmentRestriction(const std::string& value) { settings.alignmentRestriction = value; }
    std::int32_t getStartingGold() const { return settings.startingGold; }
    void setStartingGold(std::int32_t value) { settings.startingGold = value; }
    std::string getStartingMap() const { return settings.startingMap; }
    void setStartingMap(const std::string& value) { settings.startingMap = value; }
    std::int32_t getStartX() const { return settings.startX; }
    void setStartX(std::int32_t value) { settings.startX = value; }
    std::int32_t getStartY() const { return settings.startY; }
    void setStartY(std::int32_t value) { settings.startY = value; }
    std::string getStartFacing() const { return settings.startFacing; }
    void setStartFacing(const std::string& value) { settings.startFacing = value; }
    std::string getIntroductionScript() const { return settings.introductionScript; }
    void setIntroductionScript(const std::string& value) { settings.introductionScript = value; }
    float getCombatXpScale() const { return settings.combatXpScale; }
    void setCombatXpScale(float value) { settings.combatXpScale = value; }
    std::vector<std::string>& allowedSaveModules() { return settings.allowedSaveModules; }
    const std::vector<std::string>& allowedSaveModules() const { return settings.allowedSaveModules; }
    bool getCompanionsByScriptOnly() const { return settings.companionsByScriptOnly; }
    void setCompanionsByScriptOnly(bool value) { settings.companionsByScriptOnly = value; }
    bool isBuiltIn() const { return builtIn; }
    void setBuiltIn(bool value) { builtIn = value; }
    std::vector<std::string>& disallowedRaces() { return settings.disallowedRaces; }
    const std::vector<std::string>& disallowedRaces() const { return settings.disallowedRaces; }
    // The caller keeps i inside the list.
    std::string getDisallowedRace(std::int32_t i) const
    {
        return settings.disallowedRaces[static_cast<std::size_t>(i)];
    }
    std::vector<std::string>& disallowedClasses() { return settings.disallowedClasses; }
    const std::vector<std::string>& disallowedClasses() const { return settings.disallowedClasses; }
    std::string getDisallowedClass(std::int32_t i) const
    {
        return settings.disallowedClasses[static_cast<std::size_t>(i)];
    }
    bool getFreeLevelling() const { return settings.freeLevelling; }
    void setFreeLevelling(bool value) { settings.freeLevelling = value; }
    std::string getLevelCap() const { return settings.levelCap; }
    void setLevelCap(const std::string& value) { settings.levelCap = value; }
    std::string getPreviewSoundsFolder() const { return previewSoundsFolder; }
    void setPreviewSoundsFolder(const std::string& value) { previewSoundsFolder = value; }
    // 0 the player's option, 1 tokens forced, 2 animated sprites forced.
    std::int32_t getDisplayModeOverride() const { return displayModeOverride; }
    void setDisplayModeOverride(std::int32_t value) { displayModeOverride = value; }

    // ---- the editor's working state -----------------------------------------------
    const cEditorWorkingState& getEditorState() const { return settings.editorState; }
    void setEditorState(const cEditorWorkingState& state) { settings.editorState = state; }
    std::string getEditorMapFile() const { return settings.editorState.mapFile; }
    void setEditorMapFile(const std::string& value) { settings.editorState.mapFile = value; }
    std::pair<std::int32_t, std::int32_t> getEditorViewCentre() const
    {
        return {settings.editorState.viewCentreX, settings.editorState.viewCentreY};
    }
    void setEditorViewCentre(std::int32_t x, std::int32_t y)
    {
        settings.editorState.viewCentreX = x;
        settings.editorState.viewCentreY = y;
    }

private:
    std::string name;
    cModuleSettings settings;
    cCreatureList creatureList;
    cCreatureList templateList;
    cItemTable itemTable;
    cWeaponTable weaponTable;
    cSpellList spellList;
    cModuleHost* host = nullptr;
    bool builtIn = false;
    std::string previewSoundsFolder;
    std::int32_t displayModeOverride = 0;
};
