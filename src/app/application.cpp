#include "app/application.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/VideoMode.hpp>

#include "media/big_image_manager.h"
#include "base/game_options.h"
#include "base/program_texts.h"
#include "screens/help_screen.h"
#include "media/image_manager.h"
#include "media/music.h"
#include "base/online_services.h"
#include "ui/progress_scroll.h"
#include "media/sound_effects.h"
#include "screens/startup_pictures.h"
#include "battle/battle_casting_queries.h"
#include "battle/battle_creature_queries.h"
#include "battle/battle_state.h"
#include "rules/creature.h"
#include "rules/creature_list.h"
#include "rules/rules_data.h"
#include "rules/spell_list.h"
#include "ui/cursor_mode.h"
#include "editor/module_editor.h"
#include "module/module_paths.h"
#include "module/player_state.h"
#include "platform/live_input.h"
#include "platform/platform_helpers.h"
#include "rules/spell_list.h"
#include "play/module_run.h"
#include "screens/main_menu.h"
#include "screens/module_selection.h"
#include "screens/options_screen.h"

namespace application {

double ProcessorFrameClock::nowMs()
{
    return static_cast<double>(std::clock()) / (static_cast<double>(CLOCKS_PER_SEC) / 1000.0);
}

bool WindowEventSource::poll(sf::Event& event) { return m_window.pollEvent(event); }

DisplayGeometry currentDisplayGeometry()
{
    DisplayGeometry g;
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    g.desktopWidth = static_cast<int>(desktop.width);
    g.desktopHeight = static_cast<int>(desktop.height);
    const std::pair<float, float> scale = getDisplayScale();
    g.scaleX = scale.first > 0.f ? scale.first : 1.f;
    g.scaleY = scale.second > 0.f ? scale.second : 1.f;
    return g;
}

cApplication::cApplication(int width, int height, const std::string& title)
    : m_window(std::make_unique<sf::RenderWindow>()),
      m_liveInput(std::make_unique<LiveInput>()),
      m_frameClock(std::make_unique<ProcessorFrameClock>())
{
    m_window->create(sf::VideoMode(static_cast<unsigned>(width), static_cast<unsigned>(height), 32),
                     title.c_str(), sf::Style::Titlebar | sf::Style::Close,
                     sf::ContextSettings(24, 8, 0));
    setVerticalSyncWindow(m_window.get());
    m_eventSource = std::make_unique<WindowEventSource>(*m_window);
    m_window->clear(sf::Color(0, 0, 0, 255));
    m_window->setFramerateLimit(0);
    centreWindow();
    m_window->display();
    m_window->display();
    m_quitRequested = false;
    m_usesRenderThread = false;
    m_running = true;
    m_windowRecreationPending = false;
    m_pendingFullscreen = false;
}

cApplication::~cApplication()
{
    m_eventSource.reset();
    setVerticalSyncWindow(nullptr);
    if (m_window && m_window->isOpen())
        m_window->close();
}

void cApplication::setEventSource(std::unique_ptr<EventSource> source)
{
    if (source)
        m_eventSource = std::move(source);
}

void cApplication::setFrameClock(std::unique_ptr<FrameClock> clock)
{
    if (clock)
        m_frameClock = std::move(clock);
}

int64_t cApplication::inputClockMs() const { return steadyNowMs(); }

void cApplication::centreWindow()
{
    if (!m_window || !m_window->isOpen())
        return;
    const DisplayGeometry g = currentDisplayGeometry();
    const sf::Vector2u size = m_window->getSize();
    m_window->setPosition(sf::Vector2i(g.centreX(static_cast<int>(size.x)),
                                       g.centreY(static_cast<int>(size.y))));
}

void cApplication::setWindowSize(int width, int height)
{
    m_window->setSize(sf::Vector2u(static_cast<unsigned>(width), static_cast<unsigned>(height)));
}

void cApplication::setWindowPosition(int x, int y) { m_window->setPosition(sf::Vector2i(x, y)); }

bool cApplication::writeErrorFile(bool closeWindow, const std::string& text)
{
    bool ok = false;
    if (std::FILE* f = std::fopen("Error.txt", "wb")) {
        ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        ok = (std::fclose(f) == 0) && ok;
    }
    if (closeWindow && m_window)
        m_window->close();
    return ok;
}

void cApplication::pumpEvents()
{
    sf::Event event;
    while (m_eventSource->poll(event)) {
        m_liveInput->handle(event, inputClockMs());
        if (event.type == sf::Event::Closed)
            m_running = false;
        handleEvent(event);
    }
}

int cApplication::mainLoop()
{
    if (!init())
        return 1;
    m_usesRenderThread = false;
    while (m_running) {
        pumpEvents();
        if (!frame())
            m_running = false;
    }
    return 0;
}

int cApplicationMainLoop(cApplication& app) { return app.mainLoop(); }

}  // namespace application

// ===========================================================================

namespace myMain {

cMyApp::cMyApp(int width, int height, const std::string& title)
    : application::cApplication(width, height, title),
      m_rulesData(std::make_unique<cRulesData>()),
      m_random(makeRandomSeed()),
      m_baseSpells(std::make_unique<cSpellList>()),
      m_online(std::make_unique<cOnlineServices>(store::makeGalaxyServices(),
                                                 store::makeSteamServices())),
      m_modeSwitchClock(std::make_unique<sf::Clock>()),
      m_splash(std::make_unique<cMySplash>()),
      m_logo(std::make_unique<cMyLogo>()),
      m_playerState(std::make_unique<cPlayerState>())
{
    m_scriptRunning = 0;
    m_visibilityDirty = 1;
    m_pendingSectionMarker.clear();
    m_creatureListLoading = false;
    m_overlayActive = false;
    m_windowsServed.reserve(50);
    m_windowWidth = width;
    m_windowHeight = height;
    m_fullscreen = false;
    m_title = title;
    setOnlineServices(std::move(m_online));
}

void cMyApp::setOnlineServices(std::unique_ptr<cOnlineServices> services)
{
    if (!services)
        return;
    m_online = std::move(services);
    m_online->setOverlayHandler([this](bool active) { m_overlayActive = active; });
    m_online->setUnlockSound([this] {
        m_gui.getSoundManager().playSound("Sounds/Experience gained.wav", false, true, false, false,
                                          1.f, m_gui.getDefaultSoundVolume("Experience gained.wav"));
    });
}

void cMyApp::unlockAchievement(const std::string& id)
{
    if (m_online)
        m_online->unlockAchievement(id);
}

void cMyApp::clearAchievement(const std::string& id)
{
    if (m_online)
        m_online->clearAchievement(id);
}

void cMyApp::checkTreasureAchievements(const std::string& moduleName, int64_t gold)
{
    if (m_online)
        m_online->checkTreasureAchievements(moduleName, gold);
}

cMyApp::~cMyApp()
{
    m_gui.saveSettings();
    destroyOwnedObjects();
    if (m_window && m_window->isOpen())
        m_window->close();
    // The start-up pictures are widgets of the context: they leave its lists
    // before they go.
    if (m_logo)
        m_gui.unregisterWidget(m_logo.get(), true);
    if (m_splash)
        m_gui.unregisterWidget(m_splash.get(), true);
    m_logo.reset();
    m_splash.reset();
}

int64_t cMyApp::inputClockMs() const { return m_gui.getClockMs(); }

bool cMyApp::handleEvent(const sf::Event& event)
{
    m_gui.dispatchEvent(event);
    return true;
}

bool cMyApp::frame()
{
    if (m_online)
        m_online->processEachPass();
    const double t = m_frameClock->nowMs();
    if (m_firstFrame) {
        m_firstFrame = false;
        m_lastFrameMs = t;
    }
    if (t - m_lastFrameMs >= 15.0) {
        m_lastFrameMs = t;
        m_gui.update(*m_liveInput);
        m_gui.getMusicManager().updateFades();
        m_gui.draw();
        m_window->display();
        ++m_framesDrawn;
    }
    return shouldContinue();
}

bool cMyApp::shutdown()
{
    m_gui.saveSettings();
    destroyOwnedObjects();
    if (m_window->isOpen())
        m_window->close();
    return true;
}

void cMyApp::destroyOwnedObjects()
{
    m_moduleEditor.reset();
    m_moduleRun.reset();
    if (m_helpScreen)
        m_gui.unregisterWidget(m_helpScreen.get(), true);  // a widget of the context
    m_helpScreen.reset();
    m_mainMenu.reset();
    m_credits.reset();
    m_castingBattle.reset();
    m_creatureBattleQueries.reset();
    m_battleState.reset();
    m_optionsScreen.reset();
    m_moduleSelection.reset();
    m_savedGameScreen.reset();
    if (m_online)
        m_online->shutdown();
}

void cMyApp::drawCursorAndDisplay()
{
    m_gui.draw();
    m_window->display();
}

// ---------------------------------------------------------------------------
// Mode and screens

void cMyApp::setModeName(const std::string& name)
{
    m_modeName = name;
    // Entering the editor leaves any combat.
    if (name == "Editor" && m_battleState)
        m_battleState->setInCombat(false);
}

cModule* cMyApp::getCurrentModule() const
{
    if (m_modeName == "Editor" && m_moduleEditor)
        return m_moduleEditor->getModule();
    if (m_modeName == "Game" && m_moduleRun)
        return m_moduleRun->getModuleData();
    return nullptr;
}

int cMyApp::correctScreenMode(cCursorFacts& facts)
{
    // The screen mode kept in the battle state is corrected from what is on
    // the screen and written back.
    if (!m_battleState)
        return 4;
    cBattleState& battle = *m_battleState;
    // facts.dragging arrives with the file-selection boxes' drags; the
    // inventory's and the editors' drags join it once those screens exist.
    facts.moduleScreen = m_moduleRun != nullptr;
    facts.thinkingFlag = battle.getCurrentAction().isThinkingShown();
    facts.targeting = battle.getSpellUseRecord().isAreaPlacement();
    facts.inCombat = battle.isInCombat();
    facts.gameState = battle.getGameState();
    facts.canGiveOrders = battle.canPlayerGiveOrders();
    facts.choosingTarget = battle.isChoosingTarget();
    facts.interfaceScreenShown = (m_mainMenu && m_mainMenu->isShown()) ||
                                 (m_savedGameScreen && m_savedGameScreen->isShown()) || m_modeName == "Editor";
    const int mode = ::correctScreenMode(battle.getCursorCode(), facts);
    battle.setCursorCode(mode);
    return mode;
}

void cMyApp::applyCombatSpeed(cGameOptions& options)
{
    options.setUltraAcceleratedCombat(options.ultraAcceleratedCombat != 0,
                                      m_battleState ? m_battleState->getAnimationDelays() : nullptr);
}

void cMyApp::endBattleForListRead()
{
    if (m_battleState)
        m_battleState->endCombatForListRead();
}

void cMyApp::forgetCreature(const cCreature& creature)
{
    if (m_battleState)
        m_battleState->forgetCreature(&creature);
}

void cMyApp::creatureAppendedWhilePlaying(cCreatureList& list)
{
    cModule* played = m_moduleRun ? m_moduleRun->getModuleData() : nullptr;
    if (!played || &played->creatures() != &list)
        return;
    const cCreature* leader = m_playerState->getPartyLeader();
    const std::string leaderTag = leader ? leader->getTag() : std::string();
    m_playerState->rebuildParty(list);
    if (!leaderTag.empty())
        m_playerState->setPartyLeader(list.findByTag(leaderTag), true);
}

namespace {

// The tables of a module that may be absent.
cModuleTables tablesOf(cModule* module)
{
    cModuleTables tables;
    if (module) {
        tables.creatures = &module->creatures();
        tables.items = &module->items();
        tables.weapons = &module->weapons();
        tables.spells = &module->spells();
    }
    return tables;
}

}  // namespace

cModuleTables cMyApp::getCurrentModuleTables() { return tablesOf(getCurrentModule()); }

cModuleTables cMyApp::getPlayedModuleTables()
{
    return tablesOf(m_moduleRun ? m_moduleRun->getModuleData() : nullptr);
}

bool cMyApp::isGameLaunched() const { return m_moduleRun && m_moduleRun->isShown(); }

std::int32_t cMyApp::getPartyGold() const { return m_playerState ? m_playerState->getGold() : 0; }

void cMyApp::setPartyGold(std::int32_t gold)
{
    if (m_playerState) m_playerState->setGold(gold);
}

cCastingBattleQueries* cMyApp::getCastingBattle()
{
    if (!m_battleState) return nullptr;
    if (!m_castingBattle) m_castingBattle = std::make_unique<cBattleCastingQueries>(*m_battleState);
    return m_castingBattle.get();
}

std::string cMyApp::getPendingOption() const
{
    return m_battleState ? m_battleState->getSpellUseRecord().getCastingOption(true) : std::string();
}

std::string cMyApp::getPendingSecondAbilityName() const
{
    const cSpecialAbility* ability = m_battleState ? m_battleState->getSpellUseRecord().getSecondAbility() : nullptr;
    return ability ? ability->name : std::string();
}

cCreatureBattleQueries* cMyApp::getCreatureBattleQueries()
{
    if (!m_battleState)
        return nullptr;
    if (!m_creatureBattleQueries)
        m_creatureBattleQueries = std::make_unique<cBattleCreatureQueries>(*m_battleState);
    return m_creatureBattleQueries.get();
}


bool cMyApp::isCombatForced() const
{
    return m_battleState && (m_battleState->isCombatForced() || !m_battleState->getForceCombatGroups().empty());
}

cSpellEntryList* cMyApp::getModuleQuickbar()
{
    if (m_modeName != "Game" || !m_moduleRun)
        return nullptr;
    return &m_moduleRun->getQuickbar();
}

void cMyApp::appendCombatLogLine(const std::string& line)
{
    if (m_battleState) m_battleState->formatCombatMessage("%s", line.c_str());
}

cCreature* cMyApp::getActiveCreature() { return m_battleState ? m_battleState->getActiveCreature() : nullptr; }

void cMyApp::releaseGrapple(cCreature& creature)
{
    if (m_battleState) m_battleState->releaseGrapple(creature);
}

void cMyApp::showCreatureReturned(cCreature& creature)
{
    if (m_battleState) m_battleState->showCreatureReturned(creature, false);
}

void cMyApp::stopSparkleDisplay()
{
    if (m_battleState) m_battleState->stopSparkleDisplay();
}

void cMyApp::showUnsummoned(cCreature& creature)
{
    if (m_battleState) m_battleState->showUnsummoned(creature);
}

void cMyApp::clearDisplayAfterScriptedUnsummon()
{
    if (m_battleState) m_battleState->clearDisplayAfterScriptedUnsummon(false);
}

void cMyApp::noteCreatureFallen()
{
    if (m_moduleRun) m_moduleRun->setCreatureFallen(true);
}

bool cMyApp::isPartyMember(const cCreature& creature) const
{
    return m_playerState && m_playerState->isPartyMember(&creature);
}

void cMyApp::updatePartyAverageCharisma()
{
    if (m_playerState)
        m_playerState->updateAverageCharisma();
}

bool cMyApp::captureEditorState(cEditorWorkingState& state) const
{
    (void)state;
    return false;
}

void cMyApp::applyEditorState(const cEditorWorkingState& state) { (void)state; }

void cMyApp::setCreatureListLoading(bool flag)
{
    m_creatureListLoading = flag;
    m_playerState->setReadingCreatureList(flag);
}

const cSpellList* cMyApp::getHelpSpellList() const
{
    // The current module's spell list takes over once the module store keeps one.
    return m_baseSpells.get();
}

std::string cMyApp::getCurrentModuleFolder(const std::string& subfolder) const
{
    if (m_modeName.empty())
        return "";
    if (const cModule* module = getCurrentModule()) {
        if (subfolder == "Sounds" && module->getName() == kPreviewerModuleName &&
            !module->getPreviewSoundsFolder().empty())
            return module->getPreviewSoundsFolder();
        if (!module->getName().empty()) {
            const std::string folder = moduleFolder(*module);
            return folder.empty() ? std::string() : joinPath(folder, subfolder);
        }
    }
    if (m_moduleFolder.empty())
        return "";
    return m_moduleFolder + "/" + subfolder;
}

void cMyApp::ensureHelpScreen()
{
    if (m_helpScreen)
        return;
    m_helpScreen = std::make_unique<optionsHelpAndCredits::cHelpScreen>();
    optionsHelpAndCredits::constructHelpScreen(*m_helpScreen);
    // The main menu is not a window yet: the help screen stands on its own.
    optionsHelpAndCredits::buildHelpScreen(*m_helpScreen, &m_gui, nullptr, false);
}

void cMyApp::openHelp(int topic)
{
    ensureHelpScreen();
    optionsHelpAndCredits::openHelpScreen(*m_helpScreen);
    if (topic != 0)
        optionsHelpAndCredits::showHelpPage(*m_helpScreen, topic, true);
}

void cMyApp::ensureOptionsScreen()
{
    if (m_optionsScreen)
        return;
    m_optionsScreen = std::make_unique<optionsHelpAndCredits::cOptionsScreen>();
    m_optionsScreen->build(&m_gui);
}

void cMyApp::openOptions()
{
    ensureOptionsScreen();
    m_optionsScreen->showAndRefresh();
}

void cMyApp::showMainMenu(bool show)
{
    if (!m_mainMenu)
        return;
    m_mainMenu->show(show, false, true);
}

bool cMyApp::isMainMenuShown() const { return m_mainMenu && m_mainMenu->isShown(); }

bool cMyApp::isSavedGameScreenShown() const
{
    return m_savedGameScreen && m_savedGameScreen->isShown();
}

void cMyApp::showCredits(bool show)
{
    if (m_credits)
        m_credits->show(show, false);
}

void cMyApp::ensureModuleSelection()
{
    if (m_moduleSelection)
        return;
    m_moduleSelection = std::make_unique<namespace_SelectAModuleToEdit::cSelectAModuleToLaunch>();
    m_moduleSelection->build(&m_gui, nullptr);
}

void cMyApp::startModuleSelection()
{
    setModeName("Game");
    ensureModuleSelection();
    m_moduleSelection->show(true, false, true);
}

void cMyApp::ensureSavedGameScreen()
{
    if (m_savedGameScreen)
        return;
    m_savedGameScreen = std::make_unique<namespace_SelectAModuleToEdit::cSelectSavedGame>();
    m_savedGameScreen->build(&m_gui, nullptr);
    m_savedGameScreen->setOpenedFromMainMenu(true);
}

void cMyApp::openSavedGameScreen()
{
    showProgressScroll(m_gui, true);
    setModeName("Game");
    ensureSavedGameScreen();
    m_savedGameScreen->show(true, false, true);
    m_savedGameScreen->setLoadMode(true);
}

void cMyApp::openEditor()
{
    setModeName("Editor");
    if (!m_moduleEditor)
        m_moduleEditor = std::make_unique<editorGUI::classModuleEditor>();
    if (!m_moduleEditor->isBuilt()) {
        m_moduleEditor->build(&m_gui);
        m_moduleEditor->getModule()->reset(this);
    }
    m_moduleEditor->setShown(true);
}

namespace_ModuleRun::cModuleRun* cMyApp::getOrCreateModuleRun()
{
    if (m_moduleRun)
        return m_moduleRun.get();
    showProgressScroll(m_gui, true);
    m_moduleRun = std::make_unique<namespace_ModuleRun::cModuleRun>();
    m_moduleRun->initialise(&m_gui, nullptr);
    m_moduleRun->getModuleData()->reset(this);
    return m_moduleRun.get();
}

void cMyApp::hideSystemCursor() { m_window->setMouseCursorVisible(false); }

void cMyApp::createWindow(bool fullscreen, bool recreate)
{
    if (recreate && m_usesRenderThread && !m_windowRecreationPending) {
        m_windowRecreationPending = true;
        m_pendingFullscreen = fullscreen;
        return;
    }
    m_fullscreen = fullscreen;
    const application::DisplayGeometry g = application::currentDisplayGeometry();
    int width, height;
    sf::Uint32 style;
    if (fullscreen) {
        width = g.scaledWidth();
        height = g.scaledHeight();
        style = sf::Style::None;
    } else {
        width = g.windowWidth();
        height = g.windowHeight();
        style = sf::Style::Titlebar | sf::Style::Close;
    }
    if (recreate) {
        m_window->create(sf::VideoMode(static_cast<unsigned>(width), static_cast<unsigned>(height), 32),
                         m_title.c_str(), style, sf::ContextSettings(24, 8, 0));
        setVerticalSyncWindow(m_window.get());
        m_windowWidth = width;
        m_windowHeight = height;
        centreWindow();
        m_liveInput->takePointerPosition(*m_window);
        // Every creation switches vertical sync off again.
        setVerticalSync(*m_window, m_gui.getOptions()->verticalSync != 0);
    }
    if (m_moduleRun)
        m_moduleRun->setSize(width, height);
    if (m_moduleEditor && m_moduleEditor->isBuilt())
        m_moduleEditor->setSize(width, height);
    m_gui.getOptions()->fullScreen = fullscreen ? 1 : 0;
    m_gui.onWindowResized();
    // The window icon.
    if (const sf::Texture* icon = m_gui.getImageManager().getPicture(windowIconPath))
        setWindowIcon(*m_window, *icon);
    // The game draws its own cursor.
    m_window->setMouseCursorVisible(false);
}

// ---------------------------------------------------------------------------
// Nested wait loop

bool cMyApp::isScriptWaitOver()
{
    if (m_scriptWaitTest)
        return m_scriptWaitTest(*this);
    return false;
}

namespace {

// The parts of the battle state that a script waiting in the nested loop
// keeps: whatever the frames inside the loop do to them, the battle goes on
// afterwards as it stood when the script began to wait.
struct cSavedBattleParts {
    int32_t gameState = 0;
    int32_t actionMode = 0;
    int32_t targetingMode = 0;
    bool cleavePending = false;
    bool greatCleavePending = false;
    bool scriptActionRunning = false;
    std::vector<std::string> nearbyTags;
    cDamageEventQueue damageEvents;
    cDamageEventQueue sparkleEvents;
    int32_t attackCounter = 0;
    bool stoppedByCreature = false;
    bool sparkleQueueShown = false;
    int32_t displayTimer = 0;
    std::string markedTag;
    bool displayTimerRunning = false;

    explicit cSavedBattleParts(cBattleState& b)
        : gameState(b.getGameState()),
          actionMode(b.getCurrentAction().getActionMode()),
          targetingMode(b.getTargetingMode()),
          cleavePending(b.isCleavePending()),
          greatCleavePending(b.isGreatCleavePending()),
          scriptActionRunning(b.isScriptActionRunning()),
          nearbyTags(tagsOf(b.getNearbyCreatures())),
          damageEvents(b.getDamageEventQueue()),
          sparkleEvents(b.getSparkleEventQueue()),
          attackCounter(b.getAttackCounter()),
          stoppedByCreature(b.isStoppedByCreature()),
          sparkleQueueShown(b.isSparkleQueueShown()),
          displayTimer(b.getDisplayTimer()),
          markedTag(b.getMarkedCreature() ? b.getMarkedCreature()->getTag() : std::string()),
          displayTimerRunning(b.isDisplayTimerRunning())
    {
        // The follow-up queue is not shown while the script waits.
        b.setSparkleQueueShown(false);
    }

    static std::vector<std::string> tagsOf(const std::vector<cCreature*>& creatures)
    {
        std::vector<std::string> tags;
        for (const cCreature* c : creatures)
            if (c)
                tags.push_back(c->getTag());
        return tags;
    }

    // The frames inside the loop may have rebuilt the creatures: the nearby
    // and marked creatures are found again by tag in the current module's
    // creature list (none without a module); a tag no longer found is dropped.
    void restore(cBattleState& b, cModule* module) const
    {
        b.setGameState(gameState);
        b.getCurrentAction().setActionState(actionMode);
        b.setSpellTargetMode(targetingMode);
        b.setCleavePending(cleavePending);
        b.setGreatCleavePending(greatCleavePending);
        b.setScriptActionRunning(scriptActionRunning);
        const auto find = [module](const std::string& tag) -> cCreature* {
            return module && !tag.empty() ? module->creatures().findByTag(tag) : nullptr;
        };
        std::vector<cCreature*> nearby;
        for (const std::string& tag : nearbyTags)
            if (cCreature* c = find(tag))
                nearby.push_back(c);
        b.getNearbyCreatures() = nearby;
        b.getDamageEventQueue() = damageEvents;
        b.getSparkleEventQueue() = sparkleEvents;
        b.setAttackCounter(attackCounter);
        b.setStoppedByCreature(stoppedByCreature);
        b.setSparkleQueueShown(sparkleQueueShown);
        b.setDisplayTimer(displayTimer);
        b.setMarkedCreature(find(markedTag));
        // Last: marking a creature stops the display timer.
        b.setDisplayTimerRunning(displayTimerRunning);
    }
};

}  // namespace

void cMyApp::runNestedLoopUntilIdle()
{
    std::unique_ptr<cSavedBattleParts> saved;
    if (m_battleState)
        saved = std::make_unique<cSavedBattleParts>(*m_battleState);
    while (m_running) {
        pumpEvents();
        if (!frame())
            m_running = false;
        if (!m_running)
            break;
        if (isScriptWaitOver())
            break;
    }
    if (!m_running) {
        // The window was closed (or a quit asked for) while a script waited:
        // the settings are written in full, then the process ends at once.
        // Only the settings are written here; nothing else is saved, so
        // nothing is left half-written.
        m_gui.saveSettings();
        // Sound and music play on threads of their own: they stop before the
        // process ends under them.
        m_gui.getMusicManager().stopAll();
        m_gui.getSoundManager().stopAllSounds();
        m_gui.getSoundManager().stopVoices();
        std::fflush(nullptr);
        if (m_processExit)
            m_processExit(0);
        else
            std::exit(0);
        return;
    }
    if (saved && m_battleState)
        saved->restore(*m_battleState, getCurrentModule());
}

}  // namespace myMain
