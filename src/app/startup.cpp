// The start-up sequence of the application object and the preloading of the
// most used pictures and sounds.
#include <SFML/Graphics/RenderWindow.hpp>

#include "app/application.h"
#include "base/game_options.h"
#include "platform/live_input.h"
#include "rules/spell_list.h"
#include "media/image_manager.h"
#include "media/music.h"
#include "base/online_services.h"
#include "media/sound_effects.h"
#include "screens/startup_pictures.h"
#include "battle/battle_state.h"
#include "rules/base_spells.h"
#include "rules/rules_data.h"
#include "rules/spell_list.h"
#include "script/command_catalogue.h"
#include "screens/main_menu.h"

namespace myMain {

// The store settings file of the program folder.
const char* const kOnlineSettingsFile = "Data/OnlineServices.cfg";

namespace {
// Sounds loaded at start-up, in this order, from "Sounds/".
const char* const kPreloadedSounds[] = {
    "Alarm", "Campfire song", "Climbing stairs", "Door opening", "Experience gained",
    "Falling down", "Flies", "Footstep grass 1", "Footstep grass 2", "Footstep grass 3",
    "Footstep grass 4", "Footstep stone 1", "Footstep stone 2", "Footstep stone 3",
    "Footstep stone 4", "Hit by arrow", "Hit by bludgeoning", "Hit by claw", "Hit by piercing",
    "Hit by slam", "Hit by slashing", "Learnt new spell", "Level up", "Magic alteration",
    "Magic blessed", "Magic burst acid", "Magic burst cold", "Magic burst electricity",
    "Magic burst fire", "Magic burst sonic", "Magic counterspelled", "Magic cursed",
    "Magic damaged by acid", "Magic damaged by cold", "Magic damaged by divine",
    "Magic damaged by electricity", "Magic damaged by fire", "Magic damaged by sonic",
    "Magic death effect", "Magic enchantment", "Magic enfeebled", "Magic explosion",
    "Magic gunshot", "Magic gust of wind", "Magic gust of wind short", "Magic healed",
    "Magic invisibility", "Magic negative energy", "Magic pulse weapon", "Magic resisted",
    "Magic summoning", "Missed by arrow", "Missed by dodging", "Missed by natural armour",
    "Missed by shield or armour", "Rain", "River", "Fountain", "Torch", "Writing",
};
}  // namespace

void cMyApp::preloadResources()
{
    ImageManager& pictures = m_gui.getImageManager();
    pictures.loadSpriteSheet("Graphics/Tiles/ZAV Tiles.png", 64, 64);
    pictures.loadSpriteSheet("Graphics/Tiles/ZAV Tiles 2.png", 64, 64);
    soundManager::SoundBufferManager& sounds = m_gui.getSoundManager();
    for (const char* name : kPreloadedSounds)
        sounds.preloadSound(std::string("Sounds/") + name + ".wav");
}

bool cMyApp::init()
{
    // 1: online store services, as the settings select (GOG Galaxy on,
    // Steam off by default). A service that fails to start stays off.
    if (m_online)
        m_online->start(loadOnlineSettings(kOnlineSettingsFile));
    // 2: the base spell list (a missing file leaves it empty).
    loadBaseSpellList(*m_baseSpells);
    // 3
    m_battleState = std::make_unique<cBattleState>();
    // 4: the GUI context, with the game's rules database (filled here, with
    // the context's picture manager for the combat overlays) and generator.
    m_gui.init(m_window.get(), this);
    m_gui.getSoundManager().setModuleFolders(this);
    m_gui.getMusicManager().setModuleFolders(this);
    m_rulesData->fillTables(&m_gui.getImageManager());
    m_gui.setRulesData(m_rulesData.get());
    m_gui.setRandomGenerator(&m_random);
    // 5
    preloadResources();
    // 6
    m_logo->build(m_splash.get(), &m_gui, "Qirth 2 Logo", nullptr, "Graphics/Title/DoubleSizeLogo.png", 0.f,
                  0.f);
    // 7, 8
    m_mainMenu = std::make_unique<mainMenu::classGameMenu>();
    m_mainMenu->build(&m_gui);
    m_credits = std::make_unique<mainMenu::cMyCredits>();
    m_credits->build(&m_gui);
    // 9
    m_gui.syncObjectLists();
    // 10
    m_gui.loadSettings();
    // 11
    if (m_fullscreen) {
        m_splash->build(m_mainMenu.get(), &m_gui, "Qirth 2 Splash Picture", nullptr,
                        "Graphics/Title/Splash1000x730.png/Smooth", 0.f, 0.f);
        m_splash->fitToWindow();
    } else {
        m_splash->build(m_mainMenu.get(), &m_gui, "Qirth 2 Splash Picture", nullptr,
                        "Graphics/Title/Splash1000x730.png", 0.f, 0.f);
    }
    // 12
    std::string title = kTitleMusicPath;
    m_gui.getMusicManager().playMusic(title, true, false, 100.f);
    // 13: the command catalogue; the script and creature tables belong to
    // their subsystems.
    namespace_ScriptEditor::loadCommandCatalogueAtStartup();
    // 14
    if (!m_gui.getOptions()->windowPositionStored || m_fullscreen)
        centreWindow();
    // The cursor starts where the pointer is, not at the corner.
    m_liveInput->takePointerPosition(*m_window);
    // 15
    m_logo->setShown(true);
    // 16
    m_startupDone = true;
    // 17: the game draws its own cursor.
    m_window->setMouseCursorVisible(false);
    return true;
}

}  // namespace myMain
