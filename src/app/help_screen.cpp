#include "app/help_screen.h"

namespace optionsHelpAndCredits {

void constructHelpScreen(cHelpScreen& screen)
{
    screen.m_state = 11;
    screen.m_owner = nullptr;
    screen.m_shown = screen.m_justOpened = screen.m_modifierTableShown = false;
    screen.m_history.clear();
    screen.m_position = 0;
}

void buildHelpScreen(cHelpScreen& screen, cp::cpContext* context, void* owner, bool addAsChild)
{
    (void)addAsChild;
    screen.m_context = context;
    screen.m_owner = owner;
    screen.m_shown = false;
    // A new screen starts at the help index.
    showHelpPage(screen, cHelpScreen::HelpIndex, true);
}

void openHelpScreen(cHelpScreen& screen)
{
    screen.m_justOpened = true;
    screen.m_shown = true;
}

void closeHelpScreen(cHelpScreen& screen) { screen.m_shown = false; }

void showHelpPage(cHelpScreen& screen, int32_t topic, bool restart)
{
    screen.m_modifierTableShown = false;
    if (restart) {
        screen.m_history.assign(1, topic);
        screen.m_position = 0;
    } else if (screen.m_history.empty()) {
        screen.m_history.push_back(topic);
        screen.m_position = 0;
    }
}

void showModifierListOnHelpScreen(cHelpScreen& screen, const cModifierList* list)
{
    if (!list)
        return;
    screen.m_modifierTableShown = true;
    screen.m_history.assign(1, cHelpScreen::ModifierTablePage);
    screen.m_position = 0;
}

}  // namespace optionsHelpAndCredits
