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
    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }
    // The start-up variant: shown without restarting the music; the caller
    // sets the background colours.
    void showAtStartup() { m_shown = true; }
    myMain::cMyApp* getApp() const { return m_app; }

private:
    myMain::cMyApp* m_app = nullptr;
    bool m_shown = false;
};

class cMyCredits {
public:
    void build(myMain::cMyApp* app) { m_app = app; }
    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }

private:
    myMain::cMyApp* m_app = nullptr;
    bool m_shown = false;
};

}  // namespace mainMenu
