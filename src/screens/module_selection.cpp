#include "screens/module_selection.h"

#include <string>

#include "app/application.h"
#include "app/gui_context.h"
#include "app/music.h"

namespace namespace_SelectAModuleToEdit {

void cSelectAModuleToLaunch::show(bool shown, bool second, bool refresh)
{
    (void)second;
    m_shown = shown;
    if (shown && refresh && m_app) {
        std::string music = "Music/50 The Dragon's Hidden Lair Exploration.ogg";
        m_app->getGuiContext()->getMusicManager().playMusic(music, true, true, m_app, 100.f);
    }
}

}  // namespace namespace_SelectAModuleToEdit
