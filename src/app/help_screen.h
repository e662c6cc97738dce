// The help screen the application opens at a help-topic number. It keeps the
// page it shows and the history of visited pages; the page text itself is
// shown by the rich-text box of the list and dialog widgets once they exist.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cp {
class cpContext;
}
struct cModifierList;

namespace optionsHelpAndCredits {

class cHelpScreen {
public:
    static constexpr int32_t HelpIndex = 10000;
    static constexpr int32_t ModifierTablePage = 5000;
    static constexpr int32_t SearchResultsPage = 5005;

    bool isShown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }
    int32_t getCurrentPage() const { return m_history.empty() ? 0 : m_history[m_position]; }
    const std::vector<int32_t>& getHistory() const { return m_history; }
    bool isJustOpened() const { return m_justOpened; }
    void* getOwner() const { return m_owner; }
    bool isModifierTableShown() const { return m_modifierTableShown; }

private:
    friend void constructHelpScreen(cHelpScreen& screen);
    friend void buildHelpScreen(cHelpScreen& screen, cp::cpContext* context, void* owner,
                                bool addAsChild);
    friend void openHelpScreen(cHelpScreen& screen);
    friend void closeHelpScreen(cHelpScreen& screen);
    friend void showHelpPage(cHelpScreen& screen, int32_t topic, bool restart);
    friend void showModifierListOnHelpScreen(cHelpScreen& screen, const cModifierList* list);

    cp::cpContext* m_context = nullptr;
    void* m_owner = nullptr;
    bool m_shown = false;
    bool m_justOpened = false;
    bool m_modifierTableShown = false;
    int32_t m_state = 11;
    std::vector<int32_t> m_history;
    size_t m_position = 0;
};

void constructHelpScreen(cHelpScreen& screen);
void buildHelpScreen(cHelpScreen& screen, cp::cpContext* context, void* owner, bool addAsChild);
void openHelpScreen(cHelpScreen& screen);
void closeHelpScreen(cHelpScreen& screen);
// With restart the history starts again at this page; otherwise the page is
// entered only when the history is empty.
void showHelpPage(cHelpScreen& screen, int32_t topic, bool restart);
void showModifierListOnHelpScreen(cHelpScreen& screen, const cModifierList* list);

}  // namespace optionsHelpAndCredits
