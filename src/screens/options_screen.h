// The options screen: so far the least the application object needs to own,
// show and hide it.
#pragma once

namespace myMain {
class cMyApp;
}

namespace optionsHelpAndCredits {

class cOptionsScreen {
public:
    void build(myMain::cMyApp* app) { m_app = app; }
    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }
    // Shows the screen with its controls set from the options record.
    void showAndRefresh() { m_shown = true; }

private:
    myMain::cMyApp* m_app = nullptr;
    bool m_shown = false;
};

}  // namespace optionsHelpAndCredits
