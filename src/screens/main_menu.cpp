#include "screens/main_menu.h"

#include <string>

#include "app/application.h"
#include "app/gui_context.h"
#include "app/music.h"

namespace mainMenu {

void classGameMenu::show(bool shown, bool second, bool music)
{
    (void)second;
    m_shown = shown;
    if (shown && music && m_app) {
        std::string title = "Music/01 The Quorvane Theme.ogg";
        m_app->getGuiContext()->getMusicManager().playMusic(title, true, true, m_app, 100.f);
    }
}

void classGameMenu::showAtStartup()
{
    m_shown = true;
    if (m_app)
        m_app->getGuiContext()->setBackgroundColours(sf::Color(57, 38, 20, 255),
                                                     sf::Color(14, 8, 2, 255));
}

}  // namespace mainMenu
