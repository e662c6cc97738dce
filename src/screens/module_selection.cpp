#include "screens/module_selection.h"

#include <string>

#include "ui/gui_context.h"
#include "media/music.h"

namespace namespace_SelectAModuleToEdit {

void cSelectAModuleToLaunch::show(bool shown, bool second, bool refresh)
{
    (void)second;
    m_shown = shown;
    if (shown && refresh && m_context) {
        std::string music = "Music/50 The Dragon's Hidden Lair Exploration.ogg";
        m_context->getMusicManager().playMusic(music, true, true, 100.f);
    }
}

}  // namespace namespace_SelectAModuleToEdit
