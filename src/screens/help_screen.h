// The "Help Database" window: one help page at a time in a rich-text box with
// a page history (Back, Up, Forward), a search over all help pages and
// spells, and a modifier list shown as a two-column table ending in a total
// row. The page box and the table take turns: one of them is shown.
//
// In combat-log mode the screen shows a combat log; the links of the log
// open in a second help screen, the link target.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/modifier_list.h"
#include "ui/button.h"
#include "ui/labelled_window.h"

class LiveInput;
class cHelpDatabase;
class cSpellList;

namespace cp {
class cpTextBox;
class cpTextInputBox;
class cpListBox;
}  // namespace cp

namespace optionsHelpAndCredits {

class cHelpScreen;

// The four buttons of the screen: their only own behaviour is the click.
class cHelpScreenButton : public cp::cpButton {
public:
    enum Kind { Confirm, Back, Up, Forward };
    cHelpScreenButton(cHelpScreen* screen, Kind kind) : m_screen(screen), m_kind(kind) {}
    void onClick() override;

private:
    cHelpScreen* m_screen;
    Kind m_kind;
};

class cHelpScreen : public cp::cpLabelledWindow {
public:
    static constexpr int32_t HelpIndex = 10000;
    static constexpr int32_t ModifierTablePage = 5000;
    static constexpr int32_t SearchResultsPage = 5005;

    cHelpScreen();
    ~cHelpScreen() override;

    void setPosition(float x, float y) override;
    void draw() override;
    int handleInput(LiveInput& input) override;
    void process(LiveInput& input) override;

    cp::cpTextBox& getHelpPageBox() { return *m_pageBox; }
    cp::cpTextInputBox& getHelpSearchBox() { return *m_searchBox; }
    cp::cpListBox& getModifierTable() { return *m_modifierTable; }
    bool isCombatLogMode() const { return m_combatLogMode; }
    void setCombatLogMode(bool on) { m_combatLogMode = on; }
    cHelpScreen* getLinkTarget() const { return m_linkTarget; }
    void setLinkTarget(cHelpScreen* target) { m_linkTarget = target; }
    bool isKeepMusicPlaying() const { return m_keepMusicPlaying; }
    void setKeepMusicPlaying(bool on) { m_keepMusicPlaying = on; }
    bool isJustOpened() const { return m_justOpened; }
    int32_t getState() const { return m_state; }
    const cModifierList& getShownList() const { return m_shownList; }
    cp::cpLabelledWindow* getOwner() const { return m_owner; }
    // The page the page box shows (0 before the screen is built).
    int32_t getCurrentPage() const;
    bool isModifierTableShown() const;
    cHelpScreenButton& getConfirmButton() { return m_confirm; }
    cHelpScreenButton& getBackButton() { return m_back; }
    cHelpScreenButton& getUpButton() { return m_up; }
    cHelpScreenButton& getForwardButton() { return m_forward; }

private:
    friend void constructHelpScreen(cHelpScreen& screen);
    friend void buildHelpScreen(cHelpScreen& screen, cp::cpContext* context,
                                cp::cpLabelledWindow* owner, bool addAsChild);
    friend void openHelpScreen(cHelpScreen& screen);
    friend void showModifierListOnHelpScreen(cHelpScreen& screen, const cModifierList* list);
    friend void showHelpPage(cHelpScreen& screen, int32_t topic, bool restart);
    friend void showHelpEntry(cHelpScreen& screen, const std::string& text, const std::string& title,
                              const std::string& extra);
    friend void searchHelp(cHelpScreen& screen);
    friend class cHelpScreenButton;

    // Shows the page box or the table, whichever is current, and hides the other.
    void showPageOrTable(bool table);
    void modifierTableInput(LiveInput& input);
    void titleTooltip();
    void combatLogLinks();
    void historyTooltips();

    cHelpScreenButton m_confirm{this, cHelpScreenButton::Confirm};
    cHelpScreenButton m_back{this, cHelpScreenButton::Back};
    cHelpScreenButton m_up{this, cHelpScreenButton::Up};
    cHelpScreenButton m_forward{this, cHelpScreenButton::Forward};
    std::unique_ptr<cp::cpTextBox> m_pageBox;
    cp::cpLabelledWindow* m_owner = nullptr;
    int32_t m_state = 11;
    std::unique_ptr<cp::cpListBox> m_modifierTable;
    cModifierList m_shownList;
    bool m_keepMusicPlaying = false;
    bool m_combatLogMode = false;
    cHelpScreen* m_linkTarget = nullptr;
    cp::cpButton m_searchButton;
    std::unique_ptr<cp::cpTextInputBox> m_searchBox;
    bool m_justOpened = false;
    bool m_built = false;
    bool m_tableCurrent = false;  // the table, not the page box, is the one shown
};

void constructHelpScreen(cHelpScreen& screen);
void buildHelpScreen(cHelpScreen& screen, cp::cpContext* context, cp::cpLabelledWindow* owner,
                     bool addAsChild);
void openHelpScreen(cHelpScreen& screen);
void closeHelpScreen(cHelpScreen& screen);
// With restart the history starts again at this page; otherwise the page is
// entered only when the history is empty.
void showHelpPage(cHelpScreen& screen, int32_t topic, bool restart);
// Shows a text of its own (a combat log, a spell) with a title ("Help Entry"
// when empty); the history restarts with one unnumbered entry named extra.
void showHelpEntry(cHelpScreen& screen, const std::string& text, const std::string& title,
                   const std::string& extra);
// The same with texts taken by copy.
void showHelpEntryByNames(cHelpScreen& screen, std::string text, std::string title, std::string extra);
void showModifierListOnHelpScreen(cHelpScreen& screen, const cModifierList* list);
void searchHelp(cHelpScreen& screen);
// The result text of a search over the help pages (pseudo-pages excluded),
// then over the spells of the list (may be null).
std::string helpSearchResultText(const cHelpDatabase* pages, const cSpellList* spells,
                                 const std::string& searchText);

// A window that keeps a help screen of its own holds it in a slot; the screen
// is made on first use with the window as its owner and parent.
cHelpScreen& ensureOwnedHelpScreen(cp::cpLabelledWindow& owner, std::unique_ptr<cHelpScreen>& slot);
// Opens it; a topic other than 0 is shown with a restarted page history.
cHelpScreen& openOwnedHelpScreen(cp::cpLabelledWindow& owner, std::unique_ptr<cHelpScreen>& slot,
                                 int32_t topic);
// The options' help page.
cHelpScreen& openOptionsHelp(cp::cpLabelledWindow& owner, std::unique_ptr<cHelpScreen>& slot);
constexpr int32_t OptionsHelpTopic = 180000;
// Takes it out of the owner and the context, deletes it and empties the slot.
void destroyOwnedHelpScreen(cp::cpLabelledWindow& owner, std::unique_ptr<cHelpScreen>& slot);

}  // namespace optionsHelpAndCredits
