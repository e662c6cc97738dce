// The options screen: so far the least the application object needs to own,
// show and hide it.
#pragma once

namespace cp {
class cpContext;
}

namespace optionsHelpAndCredits {

class cOptionsScreen {
public:
    void build(cp::cpContext* context) { m_context = context; }
    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }
    // Shows the screen with its controls set from the options record.
    void showAndRefresh() { m_shown = true; }

private:
    cp::cpContext* m_context = nullptr;
    bool m_shown = false;
};

}  // namespace optionsHelpAndCredits
