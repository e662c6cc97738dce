// The main menu and the credits window: so far the least the application
// object needs to own, show and hide them.
#pragma once

namespace cp {
class cpContext;
}

namespace mainMenu {

class classGameMenu {
public:
    void build(cp::cpContext* context) { m_context = context; }
    // Shows or hides the menu; shown with the music flag, it plays the title
    // music (looping, fading in).
    void show(bool shown, bool second, bool music);
    // Shown at the end of the start-up pictures: no music change, and the GUI
    // context takes the menu's background colours.
    void showAtStartup();
    bool isShown() const { return m_shown; }

private:
    cp::cpContext* m_context = nullptr;
    bool m_shown = false;
};

class cMyCredits {
public:
    void build(cp::cpContext* context) { m_context = context; }
    void show(bool shown, bool second)
    {
        (void)second;
        m_shown = shown;
    }
    bool isShown() const { return m_shown; }

private:
    cp::cpContext* m_context = nullptr;
    bool m_shown = false;
};

}  // namespace mainMenu
