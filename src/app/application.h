// The application: the generic application class that owns the window and
// runs the single main loop, and the game's application object that owns
// every screen and long-lived service, paces the frames and shuts down.
//
// The main loop takes its window events from an EventSource and its frame
// time from a FrameClock, so tests can script events and step time exactly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/dice.h"
#include "media/module_folders.h"
#include "module/module_store.h"
#include "rules/game_services.h"
#include "screens/screen_services.h"
#include "ui/context_host.h"
#include "ui/gui_context.h"

namespace sf {
class Event;
class RenderWindow;
class Clock;
}  // namespace sf

class LiveInput;
class cBattleState;
class cBattleCreatureQueries;
class cSpellList;
class cOnlineServices;
class cPlayerState;
class cModule;
class cRulesData;
namespace mainMenu {
class classGameMenu;
class cMyCredits;
}  // namespace mainMenu
namespace optionsHelpAndCredits {
class cHelpScreen;
class cOptionsScreen;
}  // namespace optionsHelpAndCredits
namespace editorGUI {
class classModuleEditor;
}
namespace namespace_SelectAModuleToEdit {
class cSelectAModuleToLaunch;
class cSelectSavedGame;
}  // namespace namespace_SelectAModuleToEdit
namespace namespace_ModuleRun {
class cModuleRun;
}
namespace cp {
class cpLabelledWindow;
}
namespace myMain {
class cMyLogo;
class cMySplash;
}  // namespace myMain

namespace application {

// Where the main loop takes its window events from.
class EventSource {
public:
    virtual ~EventSource() = default;
    virtual bool poll(sf::Event& event) = 0;
};

// Frame time in milliseconds. Production counts processor time.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double nowMs() = 0;
};

class ProcessorFrameClock : public FrameClock {
public:
    double nowMs() override;
};

class ManualFrameClock : public FrameClock {
public:
    double nowMs() override { return m_now; }
    void set(double ms) { m_now = ms; }
    void advance(double ms) { m_now += ms; }

private:
    double m_now = 0.0;
};

// The window's own event queue.
class WindowEventSource : public EventSource {
public:
    explicit WindowEventSource(sf::RenderWindow& window) : m_window(window) {}
    bool poll(sf::Event& event) override;

private:
    sf::RenderWindow& m_window;
};

// The display scale and window-size rules shared by creation and re-creation.
struct DisplayGeometry {
    int desktopWidth = 0;
    int desktopHeight = 0;
    float scaleX = 1.f;
    float scaleY = 1.f;
    int scaledWidth() const { return static_cast<int>(desktopWidth / scaleX); }
    int scaledHeight() const { return static_cast<int>(desktopHeight / scaleY); }
    // Window size at start: at most 1000 x 730, at most the scaled display.
    int windowWidth() const { return scaledWidth() < 1000 ? scaledWidth() : 1000; }
    int windowHeight() const { return scaledHeight() < 730 ? scaledHeight() : 730; }
    // Centred horizontally, a quarter of the free height from the top.
    int centreX(int width) const { return (scaledWidth() - width) / 2; }
    int centreY(int height) const { return (scaledHeight() - height) / 4; }
};
DisplayGeometry currentDisplayGeometry();

class cApplication {
public:
    cApplication(int width, int height, const std::string& title);
    virtual ~cApplication();
    cApplication(const cApplication&) = delete;
    cApplication& operator=(const cApplication&) = delete;

    virtual bool init() { return true; }
    virtual bool frame() { return true; }
    virtual bool shutdown() { return true; }
    virtual bool handleEvent(const sf::Event&) { return true; }
    virtual void createWindow(bool /*fullscreen*/, bool /*recreate*/) {}

    // The main loop; 0 after a normal end, 1 when init failed.
    int mainLoop();
    // Takes every pending event: feeds the live input, clears running on a
    // Closed event and hands every event to handleEvent.
    void pumpEvents();

    void centreWindow();
    void requestQuit() { m_quitRequested = true; }
    bool isQuitRequested() const { return m_quitRequested; }
    bool shouldContinue() const { return !m_quitRequested; }
    bool isRunning() const { return m_running; }
    void setRunning(bool running) { m_running = running; }
    bool usesRenderThread() const { return m_usesRenderThread; }
    void setUsesRenderThread(bool flag) { m_usesRenderThread = flag; }
    bool isWindowRecreationPending() const { return m_windowRecreationPending; }
    void setWindowRecreationPending(bool flag) { m_windowRecreationPending = flag; }
    bool getPendingFullscreen() const { return m_pendingFullscreen; }
    void setPendingFullscreen(bool flag) { m_pendingFullscreen = flag; }
    int getWindowX() const { return 0; }
    int getWindowY() const { return 0; }
    void setWindowSize(int width, int height);
    void setWindowPosition(int x, int y);
    // Writes the text to Error.txt in the working folder; returns whether the
    // whole text was written. Closes the window when asked.
    bool writeErrorFile(bool closeWindow, const std::string& text);

    sf::RenderWindow& getWindow() { return *m_window; }
    LiveInput* getLiveInput() const { return m_liveInput.get(); }

    // Seams: where events and frame time come from.
    void setEventSource(std::unique_ptr<EventSource> source);
    void setFrameClock(std::unique_ptr<FrameClock> clock);
    FrameClock& getFrameClock() { return *m_frameClock; }
    EventSource& getEventSource() { return *m_eventSource; }

protected:
    // Time stamp given to the live input with each event.
    virtual int64_t inputClockMs() const;

    std::unique_ptr<sf::RenderWindow> m_window;
    bool m_quitRequested = false;
    std::unique_ptr<LiveInput> m_liveInput;
    bool m_usesRenderThread = false;
    bool m_running = true;
    bool m_windowRecreationPending = false;
    bool m_pendingFullscreen = false;
    std::unique_ptr<EventSource> m_eventSource;
    std::unique_ptr<FrameClock> m_frameClock;
};

// The main loop as the entry function calls it.
int cApplicationMainLoop(cApplication& app);

}  // namespace application

namespace myMain {

// Walk-while-the-left-button-is-held state of the module screen.
struct cHoldToWalkState {
    int32_t heldFrames = 0;  // capped at 15
    bool walking = false;
    int32_t targetX = 0;
    int32_t targetY = 0;
};

// Keyboard movement state of the module screen.
struct cKeyboardMoveState {
    bool moving = false;
    int32_t targetX = 0;
    int32_t targetY = 0;
    bool waitForKeyRelease = false;
};

// The application object is also what the lower layers ask of the program:
// the GUI context's host, the module folders of the sound and music managers,
// the game services of the rules, the services of the screens and the host of
// the module stores.
class cMyApp : public application::cApplication,
               public cp::cpHost,
               public cModuleFolders,
               public cGameServices,
               public cScreenServices,
               public cModuleHost {
public:
    cMyApp(int width, int height, const std::string& title);
    ~cMyApp() override;

    bool init() override;
    bool frame() override;
    bool shutdown() override;
    bool handleEvent(const sf::Event& event) override;
    void createWindow(bool fullscreen, bool recreate) override;

    // ---- what the GUI context asks (cpHost) -------------------------------
    void setWindowSize(int width, int height) override { cApplication::setWindowSize(width, height); }
    int getWindowX() const override { return cApplication::getWindowX(); }
    int getWindowY() const override { return cApplication::getWindowY(); }
    std::vector<cp::cpLabelledWindow*>& getWindowsServedThisFrame() override { return m_windowsServed; }
    int correctScreenMode(cCursorFacts& facts) override;
    void applyCombatSpeed(cGameOptions& options) override;

    // ---- what the rules ask (cGameServices) ---------------------------------
    const cRulesData& getRulesData() const override { return *m_rulesData; }
    tRandomGenerator& getRandomGenerator() override { return m_random; }
    void endBattleForListRead() override;
    void forgetCreature(const cCreature& creature) override;
    // When the list is the module screen's creature list, the party is
    // rebuilt from it and its leader found again by tag.
    void creatureAppendedWhilePlaying(cCreatureList& list) override;
    cModuleTables getCurrentModuleTables() override;
    bool isModulePlaying() const override { return m_moduleRun != nullptr; }
    const cGameOptions* getGameOptions() const override { return m_gui.getOptions(); }
    cModuleTables getPlayedModuleTables() override;
    // The module screen is shown (its character sheet and party creation
    // windows are not built yet).
    bool isGameLaunched() const override;
    std::int32_t getPartyGold() const override;
    void setPartyGold(std::int32_t gold) override;
    cCastingBattleQueries* getCastingBattle() override;
    std::string getPendingOption() const override;
    std::string getPendingSecondAbilityName() const override;
    cCreatureBattleQueries* getCreatureBattleQueries() override;
    // The module screen's quickbar while a module is played.
    cSpellEntryList* getModuleQuickbar() override;
    // ---- ending named conditions, setting hit points (the battle state's parts;
    // no script runner exists yet, so no script holds the displays back)
    void appendCombatLogLine(const std::string& line) override;
    cCreature* getActiveCreature() override;
    void releaseGrapple(cCreature& creature) override;
    void showCreatureReturned(cCreature& creature) override;
    void stopSparkleDisplay() override;
    void showUnsummoned(cCreature& creature) override;
    void clearDisplayAfterScriptedUnsummon() override;
    void noteCreatureFallen() override;

    // ---- derived statistics and hit points: the party (the module screen has no script display yet)
    bool isPartyMember(const cCreature& creature) const override;
    void updatePartyAverageCharisma() override;

    // ---- stale conditions: the battle state's forced combat (the module
    // screen has no script display or character saving yet)
    bool isCombatForced() const override;

    // ---- what the module stores ask (cModuleHost) ----------------------------------
    cGameServices* getGameServices() override { return this; }
    bool isEditorMode() const override { return m_modeName == "Editor"; }
    // The module editor keeps no picture grids or drop-down boxes yet: the
    // store's remembered state is written.
    bool captureEditorState(cEditorWorkingState& state) const override;
    void applyEditorState(const cEditorWorkingState& state) override;

    // ---- what the screens ask (cScreenServices) -----------------------------
    const cSpellList* getHelpSpellList() const override;
    // The spells every module starts from (Data/BaseSpells.sml).
    cSpellList* getBaseSpells() const { return m_baseSpells.get(); }

    void destroyOwnedObjects();
    void drawCursorAndDisplay();
    void preloadResources();

    // ---- mode and screens -------------------------------------------------
    void setModeName(const std::string& name);
    std::string getModeName() const override { return m_modeName; }
    cModule* getCurrentModule() const;
    // The current module's sub-folder of that name ("Sounds", "Music"), or
    // "" when no module is current: the folder of the current store when it
    // holds a module (the previewer's sounds are those of the module it was
    // opened from), else the folder a screen set.
    std::string getCurrentModuleFolder(const std::string& subfolder) const override;
    // Set by the screen that runs or edits a module: the module's folder.
    void setCurrentModuleFolder(const std::string& folder) { m_moduleFolder = folder; }

    void openHelp(int topic);
    void ensureHelpScreen();
    void openOptions();
    void ensureOptionsScreen();
    void showMainMenu(bool show);
    bool isMainMenuShown() const;
    bool isSavedGameScreenShown() const;
    void showCredits(bool show);
    void startModuleSelection();
    void ensureModuleSelection();
    void openSavedGameScreen();
    void ensureSavedGameScreen();
    void openEditor();
    namespace_ModuleRun::cModuleRun* getOrCreateModuleRun();
    void hideSystemCursor();

    // ---- online store services ---------------------------------------------
    void unlockAchievement(const std::string& id);
    void clearAchievement(const std::string& id);
    // The treasure achievements, by the party's gold in the current module.
    void checkTreasureAchievements(const std::string& moduleName, int64_t gold);
    cOnlineServices* getOnlineServices() const { return m_online.get(); }
    // Replaces the store services (tests hand in recording fakes).
    void setOnlineServices(std::unique_ptr<cOnlineServices> services);

    // ---- nested wait loop ---------------------------------------------------
    // Runs frames until the script's wait is over. Closing the window inside
    // writes the settings and ends the process with exit code 0.
    void runNestedLoopUntilIdle();
    // The stop test of the nested loop. The default says "not yet" while no
    // module screen decides it; tests and the module screen install theirs.
    bool isScriptWaitOver();
    void setScriptWaitTest(bool (*test)(cMyApp&)) { m_scriptWaitTest = test; }
    // What ending the process does (tests replace the exit with a throw-free
    // hook that records the call).
    void setProcessExit(void (*exitFn)(int)) { m_processExit = exitFn; }

    // ---- accessors ------------------------------------------------------------
    cpContext* getGuiContext() { return &m_gui; }
    int32_t getWindowWidth() const override { return m_windowWidth; }
    int32_t getWindowHeight() const override { return m_windowHeight; }
    void setWindowWidth(int32_t w) override { m_windowWidth = w; }
    void setWindowHeight(int32_t h) override { m_windowHeight = h; }
    bool isFullscreen() const override { return m_fullscreen; }
    mainMenu::classGameMenu* getMainMenu() const { return m_mainMenu.get(); }
    mainMenu::cMyCredits* getCredits() const { return m_credits.get(); }
    optionsHelpAndCredits::cHelpScreen* getHelpScreen() const { return m_helpScreen.get(); }
    optionsHelpAndCredits::cOptionsScreen* getOptionsScreen() const { return m_optionsScreen.get(); }
    editorGUI::classModuleEditor* getModuleEditor() const { return m_moduleEditor.get(); }
    namespace_SelectAModuleToEdit::cSelectAModuleToLaunch* getModuleSelection() const {
        return m_moduleSelection.get();
    }
    namespace_SelectAModuleToEdit::cSelectSavedGame* getSavedGameScreen() const {
        return m_savedGameScreen.get();
    }
    namespace_ModuleRun::cModuleRun* getModuleRun() const { return m_moduleRun.get(); }
    // The party state joins the application object with the module store.
    cPlayerState* getPlayerState() { return m_playerState.get(); }
    cBattleState* getBattleState() const override { return m_battleState.get(); }
    cHoldToWalkState* getHoldToWalkState() { return &m_holdToWalk; }
    cKeyboardMoveState* getKeyboardMoveState() { return &m_keyboardMove; }
    cMySplash* getSplash() { return m_splash.get(); }
    cMyLogo* getLogo() { return m_logo.get(); }
    sf::Clock* getModeSwitchClock() override { return m_modeSwitchClock.get(); }
    bool isStartupDone() const override { return m_startupDone; }
    void setStartupDone(bool flag) { m_startupDone = flag; }
    int32_t isScriptRunning() const { return m_scriptRunning; }
    void setScriptRunning(int32_t flag) { m_scriptRunning = flag; }
    int32_t isVisibilityDirty() const { return m_visibilityDirty; }
    void setVisibilityDirty(int32_t flag) { m_visibilityDirty = flag; }
    std::string& getPendingSectionMarker() { return m_pendingSectionMarker; }
    bool isCreatureListLoading() const { return m_creatureListLoading; }
    // Also the party state's flag, which holds off its Charisma average.
    void setCreatureListLoading(bool flag) override;
    bool isOverlayActive() const { return m_overlayActive; }
    void setOverlayActive(bool flag) { m_overlayActive = flag; }

    // Frames drawn so far (one per update and drawing).
    int64_t getFramesDrawn() const { return m_framesDrawn; }

protected:
    int64_t inputClockMs() const override;

private:
    bool m_overlayActive = false;
    // The game's rules database and its one random generator.
    std::unique_ptr<cRulesData> m_rulesData;
    tRandomGenerator m_random;
    std::unique_ptr<cSpellList> m_baseSpells;
    std::unique_ptr<cOnlineServices> m_online;
    cpContext m_gui;
    int32_t m_windowWidth = 0;
    int32_t m_windowHeight = 0;
    bool m_fullscreen = false;
    std::unique_ptr<sf::Clock> m_modeSwitchClock;
    std::unique_ptr<optionsHelpAndCredits::cHelpScreen> m_helpScreen;
    std::unique_ptr<mainMenu::classGameMenu> m_mainMenu;
    std::unique_ptr<mainMenu::cMyCredits> m_credits;
    std::unique_ptr<optionsHelpAndCredits::cOptionsScreen> m_optionsScreen;
    std::unique_ptr<cMySplash> m_splash;
    std::unique_ptr<cMyLogo> m_logo;
    std::string m_modeName;
    std::unique_ptr<editorGUI::classModuleEditor> m_moduleEditor;
    std::unique_ptr<namespace_SelectAModuleToEdit::cSelectAModuleToLaunch> m_moduleSelection;
    std::unique_ptr<namespace_ModuleRun::cModuleRun> m_moduleRun;
    std::unique_ptr<cPlayerState> m_playerState;
    std::unique_ptr<cBattleState> m_battleState;
    // The battle state as the casting rules see it, made with the battle state.
    std::unique_ptr<cCastingBattleQueries> m_castingBattle;
    std::unique_ptr<cBattleCreatureQueries> m_creatureBattleQueries;
    cHoldToWalkState m_holdToWalk;
    cKeyboardMoveState m_keyboardMove;
    int32_t m_scriptRunning = 0;
    std::unique_ptr<namespace_SelectAModuleToEdit::cSelectSavedGame> m_savedGameScreen;
    bool m_startupDone = false;
    std::vector<cp::cpLabelledWindow*> m_windowsServed;
    int32_t m_visibilityDirty = 1;
    std::string m_pendingSectionMarker;
    bool m_creatureListLoading = false;

    std::string m_title;  // the window title, kept for re-creation
    std::string m_moduleFolder;
    bool m_firstFrame = true;   // the first pass only takes the time
    double m_lastFrameMs = 0.0;
    int64_t m_framesDrawn = 0;
    bool (*m_scriptWaitTest)(cMyApp&) = nullptr;
    void (*m_processExit)(int) = nullptr;
};

}  // namespace myMain
