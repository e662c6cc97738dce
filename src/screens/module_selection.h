// The module selection and saved-game screens: so far the least the
// application object needs to own, show and hide them.
#pragma once

namespace myMain {
class cMyApp;
}

namespace namespace_SelectAModuleToEdit {

class cSelectAModuleToLaunch {
public:
    void build(myMain::cMyApp* app) { m_app = app; }
    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }
    // Shows the screen with a fresh module list and its music.
    void showAndRefresh() { m_shown = true; }

private:
    myMain::cMyApp* m_app = nullptr;
    bool m_shown = false;
};

class cSelectSavedGame {
public:
    void build(myMain::cMyApp* app) { m_app = app; }
    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }
    void showAndRefresh() { m_shown = true; }
    void setLoadMode(bool load) { m_loadMode = load; }
    bool isLoadMode() const { return m_loadMode; }
    void setOpenedFromMainMenu(bool flag) { m_fromMainMenu = flag; }
    bool isOpenedFromMainMenu() const { return m_fromMainMenu; }

private:
    myMain::cMyApp* m_app = nullptr;
    bool m_shown = false;
    bool m_loadMode = false;
    bool m_fromMainMenu = false;
};

}  // namespace namespace_SelectAModuleToEdit
