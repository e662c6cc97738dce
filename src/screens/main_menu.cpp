#include "screens/main_menu.h"

#include <string>

#include "ui/gui_context.h"
#include "media/music.h"

namespace mainMenu {

void classGameMenu::show(bool shown, bool second, bool music)
{
    (void)second;
    m_shown = shown;
    if (shown && music && m_context) {
        std::string title = "Music/01 The Quorvane Theme.ogg";
        m_context->getMusicManager().playMusic(title, true, true, 100.f);
    }
}

void classGameMenu::showAtStartup()
{
    m_shown = true;
    if (m_context)
        m_context->setBackgroundColours(sf::Color(57, 38, 20, 255), sf::Color(14, 8, 2, 255));
}

}  // namespace mainMenu
