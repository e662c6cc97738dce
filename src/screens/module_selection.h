// The module selection and saved-game screens: so far the least the
// application object needs to own, show and hide them.
#pragma once

namespace cp {
class cpContext;
class cpObject;
}  // namespace cp

namespace namespace_SelectAModuleToEdit {

class cSelectAModuleToLaunch {
public:
    void build(cp::cpContext* context, cp::cpObject* parent)
    {
        (void)parent;
        m_context = context;
    }
    // With refresh the module list is read again and the selection music
    // starts.
    void show(bool shown, bool second, bool refresh);
    bool isShown() const { return m_shown; }

private:
    cp::cpContext* m_context = nullptr;
    bool m_shown = false;
};

class cSelectSavedGame {
public:
    void build(cp::cpContext* context, cp::cpObject* parent)
    {
        (void)parent;
        m_context = context;
    }
    void show(bool shown, bool second, bool refresh)
    {
        (void)second;
        (void)refresh;
        m_shown = shown;
    }
    bool isShown() const { return m_shown; }
    void setLoadMode(bool load) { m_loadMode = load; }
    bool isLoadMode() const { return m_loadMode; }
    void setOpenedFromMainMenu(bool flag) { m_fromMainMenu = flag; }
    bool isOpenedFromMainMenu() const { return m_fromMainMenu; }

private:
    cp::cpContext* m_context = nullptr;
    bool m_shown = false;
    bool m_loadMode = false;
    bool m_fromMainMenu = false;
};

}  // namespace namespace_SelectAModuleToEdit
