// The main menu and the credits window: so far the least the application
// object needs to own, show and hide them.
#pragma once

namespace myMain {
class cMyApp;
}

namespace mainMenu {

class classGameMenu {
public:
    void build(myMain::cMyApp* app) { m_app = app; }
    // Shows or hides the menu; shown with the music flag, it plays the title
    // music (looping, fading in).
    void show(bool shown, bool second, bool music);
    // Shown at the end of the start-up pictures: no music change, and the GUI
    // context takes the menu's background colours.
    void showAtStartup();
    bool isShown() const { return m_shown; }
    myMain::cMyApp* getApp() const { return m_app; }

private:
    myMain::cMyApp* m_app = nullptr;
    bool m_shown = false;
};

class cMyCredits {
public:
    void build(myMain::cMyApp* app) { m_app = app; }
    void show(bool shown, bool second)
    {
        (void)second;
        m_shown = shown;
    }
    bool isShown() const { return m_shown; }

private:
    myMain::cMyApp* m_app = nullptr;
    bool m_shown = false;
};

}  // namespace mainMenu
