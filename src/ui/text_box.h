// The rich-text box: a window that shows a marked-up text (rich_text.h) in
// lines with a vertical scroll bar, hit-tests and reports its links, can edit
// its text with a caret, and can act as a small help browser with back, up
// and forward buttons and a history of visited pages.
//
// Owners read the latches (clicked help page, clicked or hovered link
// number, clicked spell) right after the box's input pass of the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SFML/Graphics/RectangleShape.hpp>

#include "base/conditional_string.h"
#include "base/flagged_int.h"
#include "ui/labelled_window.h"
#include "ui/rich_text.h"
#include "ui/scroll_bar.h"

class cSpell;
namespace sf {
class Event;
}

namespace cp {

// One visited page (or spell description) of a help browser.
struct cHelpHistoryEntry {
    int32_t page = 0;          // 0 for a spell description
    float scrollPosition = 0;  // the thumb position when the entry was left
    std::string spellName;     // empty for a help page
};

// Where the links of every text box look their targets up when the box was
// given no services of its own: the help database of the GUI context, the
// spell lists installed below and the context's pictures.
class cContextRichTextServices : public cRichTextServices {
public:
    explicit cContextRichTextServices(cpContext* context) : context(context) {}
    int32_t findHelpKeyword(const std::string& key) const override;
    const cSpell* findSpell(const std::string& name) const override;
    std::string spellDescription(const std::string& name) const override;
    cHelpPage helpEntry(int32_t page) const override;
    std::string helpPageTitle(int32_t page) const override;
    sf::Sprite getSprite(const std::string& name) const override;

private:
    cpContext* context;
};

// The spell lists that spell links search: the base list, then the current
// module's. The spell subsystem installs one; without it no word is a spell.
class cRichTextSpellSource {
public:
    virtual ~cRichTextSpellSource() = default;
    virtual const cSpell* findSpell(const std::string& name) const = 0;
    virtual std::string spellDescription(const std::string& name) const = 0;
};
void setRichTextSpellSource(const cRichTextSpellSource* source);

class cpTextBox : public cpLabelledWindow {
public:
    static constexpr int32_t ModifierListPage = 5000;
    static constexpr int32_t SearchResultsPage = 5005;
    static constexpr int32_t MainIndexPage = 10000;

    cpTextBox();
    ~cpTextBox() override;

    void create(cpContext* context, const std::string& name, bool movable, bool resizable, bool navigationButtons,
                float x, float y, float width, float height, bool titleBar, bool scrollBar, bool editable,
                cpObject* parent, const std::string& frameStyle);

    // ---- text ----------------------------------------------------------------
    void setText(const std::string& text, bool scrollToTop, bool followEnd = false, bool clearHistory = false,
                 const std::string& firstHistoryText = std::string());
    // The one-argument setText of a window (setLabel) sets its title.
    std::string getText() const { return text; }
    void setFittedText(const std::string& text);
    void setLabelStyle();
    void setTitleColour(const sf::Color& c);
    void layoutRichText();

    // ---- colours -------------------------------------------------------------
    void setPlainTextColour(const sf::Color& c);
    void setLinkColour(const sf::Color& c);
    void setHighlightColour(const sf::Color& c);
    sf::Color getPlainTextColour() const { return plainTextColour; }
    sf::Color getLinkColour() const { return linkColour; }
    sf::Color getHighlightColour() const { return highlightColour; }
    void setNamedLinkColours(bool on) { namedLinkColours = on; }
    std::vector<std::string>& getColourNames() { return colourNames; }

    // ---- overrides -------------------------------------------------------------
    void setPosition(float x, float y) override;
    void setSize(float w, float h) override;
    void setFont(const std::string& fontFile, unsigned characterSize) override;
    void setTopColour(const sf::Color& c) override;
    void setTextStyle(unsigned style) override;
    void setCharacterSize(int size) override;
    void draw() override;
    int handleInput(LiveInput& input) override;
    void render() override;
    void takeFocus() override;

    // ---- results of the last input pass ----------------------------------------
    cFlaggedInt getClickedHelpPage() const { return clickedHelpPage; }
    cFlaggedInt getClickedLinkNumber() const { return clickedLinkNumber; }
    cFlaggedInt getRightClickedLinkNumber() const { return rightClickedLinkNumber; }
    cFlaggedInt getHoveredLinkNumber() const { return hoveredLinkNumber; }
    const tools::cConditionalString& getClickedSpellName() const { return clickedSpellName; }
    const cSpell* getClickedSpell() const { return clickedSpell; }
    bool wasTextSet() const { return textWasSet; }
    // The link requests, each taken once: read and cleared.
    cFlaggedInt takeClickedHelpPage();
    cFlaggedInt takeClickedLinkNumber();
    tools::cConditionalString takeClickedSpellName();

    // ---- geometry and words ----------------------------------------------------
    cScrollBar& getScrollBar() { return scrollBar; }
    bool isAllVisible() const { return visibleLines >= lineCount; }
    int32_t getFirstVisibleLine() const { return firstVisibleLine; }
    void setFirstVisibleLine(int32_t line) { firstVisibleLine = line; }
    int32_t getVisibleLines() const { return visibleLines; }
    int32_t getLineCount() const { return lineCount; }
    int32_t getWordCount() const { return wordCount; }
    float getLineHeight() const { return lineHeight; }
    const std::vector<cRichTextWord>& getWords() const { return words; }
    // The word at the index, or an empty word for a bad index.
    const cRichTextWord& getWord(int32_t index) const;
    int32_t getLastWordLine() const;
    bool hasHyphenatedWord() const;
    float getContentWidth() const;
    float getHorizontalMargin() const;
    void recomputeVisibleLines();
    void placeVisibleWords();
    void onScroll();
    cFlaggedInt getTextIndexAtMouse() const;

    void setLinkTooltips(const std::vector<std::string>& tips) { linkTooltips = tips; }
    void setDrawWindow(bool d) { drawWindowFlag = d; }
    void setOutlined(bool o) { outlined = o; }
    void setHoverActive(bool h) { hoverActive = h; }
    bool isHoverActive() const { return hoverActive; }
    int32_t getHoveredWord() const { return hoveredWord; }
    bool wasWrapped() const { return wrapped; }
    void requestScrollToEnd() { scrollToEndRequest = true; }
    void requestScrollToLastText() { scrollToLastTextRequest = true; }
    bool hasScrollBar() const { return scrollBarShown; }
    bool hasNavigationButtons() const { return navigationButtons; }

    // Lookups for links, pictures, help pages and spells. Null: the GUI
    // context's (the default). The box does not own them.
    void setServices(const cRichTextServices* s);
    const cRichTextServices& getServices() const;

    // ---- editing -----------------------------------------------------------------
    bool isEditable() const { return editable; }
    void setEditable(bool e) { editable = e; }
    void setReturnInsertsNewLine(bool r) { returnInsertsLineEnd = r; }
    int32_t getCaretIndex() const { return caretIndex; }
    int32_t getCaretLine() const { return caretLine; }
    int32_t getCaretColumn() const { return caretColumn; }
    bool isCaretValid() const { return caretValid; }
    sf::Vector2f getCaretPosition() const { return {caretX, caretY}; }
    void insertAtCaret(const std::string& text);
    void placeCaretAt(int32_t index, bool wrapToNextLine);
    void placeCaretAtEnd();
    void updateCaret();
    // Every window event reaches every text box through here.
    void onTextEntered(const sf::Event& event);

    // The fixed key tables (UK layout); 0 when the key is not in the table.
    static char keyToLetter(int32_t key, bool shift);
    static char keyToShiftedSymbol(int32_t key);
    static char keyToSymbol(int32_t key);
    static char keyToNumpadSymbol(int32_t key);

    // ---- help browser --------------------------------------------------------------
    void showHelpEntry(int32_t page, bool clearHistory, bool scrollToTop);
    void startSearchResults(bool clear);
    void pushHistoryPage(int32_t page);
    void resetHistoryToModifierList();
    void requestBack() { backRequest = true; }
    void requestUp() { upRequest = true; }
    void requestForward() { forwardRequest = true; }
    const std::vector<cHelpHistoryEntry>& getHistory() const { return history; }
    // The entry at the index, or an empty entry for a bad index.
    cHelpHistoryEntry getHistoryEntry(int32_t index) const;
    int32_t getHistoryIndex() const { return historyIndex; }
    int32_t getCurrentPage() const { return currentPage; }
    int32_t getParentPage() const { return parentPage; }
    void setParentPage(int32_t p) { parentPage = p; }
    bool isShowingPage5000() const { return showingPage5000; }
    void setShowingPage5000(bool s) { showingPage5000 = s; }
    bool isShowingSearchResults() const { return showingSearchResults; }
    void setShowingSearchResults(bool s) { showingSearchResults = s; }
    void setTitleFromEntries(bool t) { titleFromEntries = t; }
    // The title of a help page, its words capitalised, as a tooltip 800 wide;
    // nothing while a sticky tooltip is held.
    void showPageTitleTooltip(int32_t page);
    cpButton* getBackButton() { return backButton.get(); }
    cpButton* getUpButton() { return upButton.get(); }
    cpButton* getForwardButton() { return forwardButton.get(); }

private:
    bool hasFrameStyle() const { return !frameStyle.empty() && frameStyle != "None"; }
    float frameBorder() const;
    float titleHeight() const { return getTitleHeightWithGap(); }
    float verticalCentring() const;
    float textOriginY() const;
    void applyTextColour();
    void applyScrollRequests();
    int32_t findLastTextLine() const;
    void showLinkTooltip(int32_t page);
    bool isUnderMouse(const cRichTextWord& w, bool linksOnly) const;
    void handleLinks(LiveInput& input);
    void handleScrollKeys(LiveInput& input);
    void destroyNavigationButtons();
    void moveNavigationButtons();
    // Editing.
    void handleEditingKeys(LiveInput& input);
    void editText(const std::string& newText, int32_t caret);
    void scrollToCaretLine();
    void restartBlink();
    bool placeCaretByMouse(const cRichTextWord& w, int32_t index);
    void placeCaretBesideWords(LiveInput& input);
    // Help browser.
    void handleNavigation(LiveInput& input);
    void openLinkInside(int32_t page, const std::string& spellName);
    void leaveCurrentEntry();
    void showHistoryEntry(const cHelpHistoryEntry& entry);
    void showSpellDescription(const std::string& spellName);
    std::string entryTooltip(const cHelpHistoryEntry& entry);
    bool navigationBlocked() const;
    // The GUI context's modal count: its left drag state, non-zero while the
    // left button is held past a fresh press, when links, navigation and
    // scrolling keys wait.
    int32_t modalCount() const;
    // The GUI context's pop-up flag: a sticky tooltip is held, which no other
    // tooltip may replace and during which the box takes no keys or links.
    bool popupFlagSet() const;

    std::vector<cHelpHistoryEntry> history;
    int32_t historyIndex = 0;
    int32_t currentPage = 0;
    int32_t parentPage = 0;
    std::vector<cRichTextWord> words;
    int32_t visibleLines = 1;
    int32_t lineCount = 0;
    int32_t firstVisibleLine = 0;
    int32_t hoveredWord = -1;
    int32_t hoveredLinkOrdinal = 0;
    int32_t characterSize = 16;
    int32_t lineSpacing = 1;
    float lineHeight = 17;
    cScrollBar scrollBar;
    bool scrollBarShown = false;
    bool hoverActive = false;
    bool navigationButtons = false;
    std::string text;
    std::unique_ptr<cpButton> backButton;
    std::unique_ptr<cpButton> forwardButton;
    std::unique_ptr<cpButton> upButton;
    float navigationOffset = 0;
    int32_t tooltipPage = 0;
    std::string tooltipText;
    sf::RectangleShape pictureHighlight;
    bool editable = false;
    int32_t caretColumn = 0;
    int32_t caretLine = 0;
    int32_t preferredColumn = 0;
    int32_t caretLineLength = 0;
    int32_t lastLine = 0;
    int32_t caretIndex = 0;
    float caretX = 0, caretY = 0;
    sf::RectangleShape caretShape;
    int32_t wordCount = 0;
    float lastCaretToggle = 0;
    bool caretShown = false;
    bool moveDown = false;
    bool moveUp = false;
    bool caretValid = false;
    bool scrollToTopRequest = false;
    bool scrollToLastTextRequest = false;
    bool scrollToEndRequest = false;
    bool titleFromEntries = false;
    bool showingPage5000 = false;
    bool drawWindowFlag = true;
    bool showingSearchResults = false;
    cFlaggedInt clickedHelpPage;
    bool returnInsertsLineEnd = true;
    cFlaggedInt hoveredLinkNumber;
    cFlaggedInt clickedLinkNumber;
    bool periodTyped = false;
    bool barTyped = false;
    char typedCharacter = 0;  // another printable character from a text event
    cFlaggedInt rightClickedLinkNumber;
    tools::cConditionalString clickedSpellName;
    const cSpell* clickedSpell = nullptr;
    double periodClock = -1000;  // context seconds of the last accepted period or bar
    sf::Color plainTextColour = sf::Color::Black;
    sf::Color linkColour = sf::Color(60, 60, 190);
    sf::Color highlightColour = sf::Color(10, 140, 10);
    bool outlined = false;
    bool textWasSet = false;
    std::vector<std::string> linkTooltips;
    std::vector<std::string> colourNames;
    bool namedLinkColours = false;
    bool backRequest = false;
    bool upRequest = false;
    bool forwardRequest = false;
    bool keepScrollOnce = false;
    bool wrapped = false;
    std::string frameStyle;
    const cRichTextServices* services = nullptr;
    std::unique_ptr<cContextRichTextServices> contextServices;
};

}  // namespace cp
