#include "screens/help_screen.h"

#include <algorithm>

#include "media/big_image_manager.h"
#include "ui/gui_context.h"
#include "base/text_helpers.h"
#include "platform/byte_text.h"
#include "platform/live_input.h"
#include "ui/help_database.h"
#include "ui/list_box.h"
#include "ui/text_box.h"
#include "ui/text_input_box.h"

namespace optionsHelpAndCredits {

namespace {
const sf::Color kEntryColour(0, 100, 50);
const sf::Color kTotalColour(0, 50, 100);

std::string replaceAll(std::string s, char from, char to)
{
    std::replace(s.begin(), s.end(), from, to);
    return s;
}

std::string upperCopy(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

void giveRedButtonPictures(cp::cpContext* context, cp::cpButton& button)
{
    if (!context)
        return;
    bigimage::cBigSprite normal, bright;
    context->getBigImageManager().initBigSprite(normal, "Graphics/Buttons/RedButtonDarkDouble.png", false);
    context->getBigImageManager().initBigSprite(bright, "Graphics/Buttons/RedButtonBrightDouble.png",
                                                false);
    button.setBigPicture(normal, true, true);
    button.setBigHoverPicture(bright, true);
}
}  // namespace

// ---------------------------------------------------------------------------

void cHelpScreenButton::onClick()
{
    if (m_kind == Confirm) {
        closeHelpScreen(*m_screen);
        return;
    }
    cp::cpTextBox& box = m_screen->getHelpPageBox();
    if (!m_screen->isCombatLogMode() && !m_screen->isModifierTableShown()) {
        if (m_kind == Back)
            box.requestBack();
        else if (m_kind == Up)
            box.requestUp();
        else
            box.requestForward();
    }
    box.takeFocus();
}

cHelpScreen::cHelpScreen() : m_pageBox(std::make_unique<cp::cpTextBox>()),
                             m_modifierTable(std::make_unique<cp::cpListBox>()),
                             m_searchBox(std::make_unique<cp::cpTextInputBox>())
{
}

cHelpScreen::~cHelpScreen() = default;

int32_t cHelpScreen::getCurrentPage() const { return m_built ? m_pageBox->getCurrentPage() : 0; }

bool cHelpScreen::isModifierTableShown() const { return m_built && m_modifierTable->isShown(); }

void cHelpScreen::setPosition(float x, float y) { cpLabelledWindow::setPosition(x, y); }

void cHelpScreen::draw() { drawWithChildWindows(true); }

int cHelpScreen::handleInput(LiveInput& input)
{
    m_state = 11;
    mouseOver = inputConsumed = false;
    for (cpLabelledWindow* child : childWindows) {
        if (child && child->isShown()) {
            child->process(input);
            return m_state;
        }
    }
    process(input);
    return m_state;
}

void cHelpScreen::process(LiveInput& input)
{
    if (!m_built)
        return;
    // 1: the click that opened the screen does not act on it.
    if (m_justOpened) {
        m_justOpened = false;
        input.setMouseLock(0, true);
    }
    if (!input.isPureMouseButtonDown(0))
        input.setMouseLock(0, false);
    // 2, 3
    if (!dialogProcess(input, m_state))
        return;
    // 4
    const bool escape = takeEscapePressed(true);
    if (escape || input.isKeyDown(KeyF1)) {
        if (input.isKeyDown(KeyF1))
            input.setKeyLock(KeyF1, true);
        closeHelpScreen(*this);
        return;
    }
    // 5
    const bool searchEntered = m_searchBox->hasFocus() && m_searchBox->takeEntered(false);
    const bool entered = input.isKeyDown(KeyReturn) || searchEntered;
    if (!m_searchBox->hasFocus()) {
        if (input.isKeyDown(KeySpace) || (entered && m_searchBox->getTypedText().empty())) {
            if (input.isKeyDown(KeySpace))
                input.setKeyLock(KeySpace, true);
            if (input.isKeyDown(KeyReturn))
                input.setKeyLock(KeyReturn, true);
            closeHelpScreen(*this);
            return;
        }
        if (input.isKeyDown(KeyBack) &&
            (isModifierTableShown() || m_pageBox->getHistoryIndex() <= 0)) {
            input.setKeyLock(KeyBack, true);
            closeHelpScreen(*this);
            return;
        }
    }
    // 6
    if (m_pageBox->isShown()) {
        if (m_pageBox->isMouseOver() && !m_pageBox->hasFocus())
            m_pageBox->takeFocus();
        if (m_pageBox->isShowingPage5000()) {
            m_pageBox->setShowingPage5000(false);
            showModifierListOnHelpScreen(*this, &m_shownList);
        } else if (m_pageBox->isShowingSearchResults() &&
                   m_pageBox->getCurrentPage() == SearchResultsPage) {
            searchHelp(*this);
        }
    } else if (m_modifierTable->isShown()) {
        if (m_modifierTable->isMouseOver() && !m_modifierTable->hasFocus())
            m_modifierTable->takeFocus();
        int32_t topic = 0;
        bool over = false;
        if (m_modifierTable->isMouseOverRow()) {
            const int32_t row = m_modifierTable->getRowUnderMouse();
            topic = (row >= 0 && row < static_cast<int32_t>(m_shownList.entries.size()))
                        ? m_shownList.entries[static_cast<size_t>(row)].helpTopic
                        : m_shownList.helpTopic;
            over = true;
        } else if (m_modifierTable->isMouseOver() && !m_modifierTable->isMouseOverHeader()) {
            topic = m_shownList.helpTopic;
            over = true;
        }
        if (over && topic != 0) {
            if (context && context->getHelpPages())
                context->showTooltip(context->getHelpPages()->getPageTitle(topic), false, 800.f, 0.f);
            if (m_modifierTable->wasRowClicked() || m_modifierTable->wasRightClicked()) {
                m_pageBox->pushHistoryPage(topic);
                m_modifierTable->setShown(false);
                m_pageBox->setShown(true);
                m_pageBox->showHelpEntry(topic, false, true);
            }
        }
    }
    // 7
    if (m_keepMusicPlaying && context)
        context->playRandomMusicTrack(false);
    // 10
    historyTooltips();
    // 11
    if (m_searchBox->isMouseOver() && !m_searchBox->hasFocus())
        m_searchBox->takeFocus();
    if (searchEntered || (entered && !m_searchBox->getTypedText().empty())) {
        m_searchBox->clearEntered();
        if (!m_searchBox->hasFocus())
            m_searchBox->takeFocus();
        if (m_pageBox->getCurrentPage() != SearchResultsPage)
            m_pageBox->startSearchResults(false);
        searchHelp(*this);
    }
}

void cHelpScreen::historyTooltips()
{
    if (m_combatLogMode || isModifierTableShown() || !context || !context->getHelpPages())
        return;
    const cHelpDatabase* pages = context->getHelpPages();
    auto titleOf = [&](const cp::cHelpHistoryEntry& e, float& width) {
        width = 800.f;
        if (e.page != 0)
            return pages->getPageTitle(e.page);
        width = 300.f;
        return e.spellName;
    };
    const int32_t at = m_pageBox->getHistoryIndex();
    float width = 0.f;
    if (m_back.isMouseOver() && at > 0) {
        const std::string t = titleOf(m_pageBox->getHistoryEntry(at - 1), width);
        if (!t.empty())
            context->showTooltip(t, false, width, 0.f);
    } else if (m_up.isMouseOver()) {
        const int32_t parent = m_pageBox->getParentPage();
        if (parent != 0 && parent != m_pageBox->getCurrentPage())
            context->showTooltip(pages->getPageTitle(parent), false, 800.f, 0.f);
    } else if (m_forward.isMouseOver() &&
               at + 1 < static_cast<int32_t>(m_pageBox->getHistory().size())) {
        const std::string t = titleOf(m_pageBox->getHistoryEntry(at + 1), width);
        if (!t.empty())
            context->showTooltip(t, false, width, 0.f);
    }
}

// ---------------------------------------------------------------------------

void constructHelpScreen(cHelpScreen& screen)
{
    screen.m_state = 11;
    screen.m_owner = nullptr;
    screen.m_keepMusicPlaying = screen.m_combatLogMode = screen.m_justOpened = false;
    screen.m_linkTarget = nullptr;
    initModifierList(screen.m_shownList);
}

void buildHelpScreen(cHelpScreen& s, cp::cpContext* context, cp::cpLabelledWindow* owner,
                     bool addAsChild)
{
    // 1
    s.m_state = 11;
    s.m_owner = owner;
    s.create(context, "Help Database", true, false, true, 0.f, 0.f, 800.f, 600.f, owner, true);
    s.getFrame().build(&s, "RedGemWindowBig", sf::Color::Black);
    if (addAsChild && owner)
        owner->addChildWindow(&s, true);
    // 2
    s.applyContextColours();
    s.setHoverOutline(false);
    s.setSwallowEscape(true);
    // 3: the page box
    cp::cpTextBox& box = *s.m_pageBox;
    box.create(context, "Help", false, false, false, 30.f, 35.f, 740.f, 480.f, true, true, false, &s,
               "ScrollPaperWindow");
    s.addWidget(&box, false);
    box.setHoverOutline(false);
    box.setTitleFromEntries(true);
    box.showHelpEntry(cHelpScreen::HelpIndex, true, true);
    // 4: the modifier table
    cp::cpListBox& table = *s.m_modifierTable;
    table.create(context, 2, "Modifier List", false, false, true, 30.f, 35.f, 740.f, 500.f, false, false,
                 false, false, false, &s, "ScrollPaperWindow");
    table.setShowSelection(false);
    table.addColumn("Modifier", 640, 0, true, "");
    table.addColumn("Value", 80, 0, true, "");
    s.addWidget(&table, false);
    table.setShown(false);
    // 5: the buttons
    const float t = 35.f + 480.f + 2.f + 12.f;
    const float y = t + (600.f - t + 1.f - 50.f) * 0.5f;
    struct Placed {
        cHelpScreenButton* button;
        const char* label;
        float x;
    };
    const Placed buttons[] = {{&s.m_confirm, "Okay", (800.f - 110.f) * 0.5f + 265.f},
                              {&s.m_back, "Back", 23.f},
                              {&s.m_up, "Up", 219.f},
                              {&s.m_forward, "Forward", 414.f}};
    for (const Placed& p : buttons) {
        p.button->create(context, p.label, &s, "None", p.x, y, 167.f, 43.f);
        giveRedButtonPictures(context, *p.button);
        s.addWidget(p.button, false);
        s.addButton(p.button);
    }
    // 6: the search box and its label
    s.m_searchButton.create(context, "Search", &s, "", 505.f, 0.f, 75.f, 21.f);
    s.m_searchButton.setHoverOutline(true);
    s.m_searchButton.setEnabled(false, false);
    s.addWidget(&s.m_searchButton, false);
    s.m_searchBox->create(context, "", cp::cpTextInputBox::AlignLeft, &s, 585.f, 0.f, 192.f, 21.f);
    s.m_searchBox->setHoverOutline(true);
    s.addWidget(s.m_searchBox.get(), false);
    // 7
    s.m_built = true;
    s.centreOnScreen();
    s.setActive(false, false);
    s.setText(s.getTitleCopy());
}

void openHelpScreen(cHelpScreen& screen)
{
    screen.m_justOpened = true;
    screen.setActive(true, true);
    if (screen.m_built)
        screen.m_confirm.takeFocus();
}

void closeHelpScreen(cHelpScreen& screen) { screen.setActive(false, false); }

void showHelpPage(cHelpScreen& screen, int32_t topic, bool restart)
{
    screen.getModifierTable().setShown(false);
    screen.getHelpPageBox().setShown(true);
    screen.getHelpPageBox().showHelpEntry(topic, restart, true);
}

void showHelpEntry(cHelpScreen& screen, const std::string& text, const std::string& title,
                   const std::string& extra)
{
    screen.getModifierTable().setShown(false);
    cp::cpTextBox& box = screen.getHelpPageBox();
    box.setShown(true);
    box.setLabel(title.empty() ? "Help Entry" : title);
    box.setText(text, true, false, true, extra);
}

void showModifierListOnHelpScreen(cHelpScreen& screen, const cModifierList* list)
{
    if (!list)
        return;
    cp::cpTextBox& box = screen.getHelpPageBox();
    // 1
    box.resetHistoryToModifierList();
    // 2
    if (list != &screen.m_shownList)
        copyModifierList(screen.m_shownList, *list);
    const cModifierList& l = screen.m_shownList;
    // 3
    cp::cpListBox& table = screen.getModifierTable();
    cp::listBoxClearRows(table, true);
    table.setLabel(l.name);
    sf::Font* mono = screen.getContext() ? screen.getContext()->getMonoFont(16) : nullptr;
    auto valueCell = [&](cp::cListBoxDataCellHandle& h, const std::string& text, const sf::Color& c) {
        if (!mono)
            return cp::cpListBox::setColouredTextCell(h, text, c);
        ByteText value(text, *mono, 16);
        value.setColor(c);
        return cp::cpListBox::setStringCell(h, value);
    };
    // 4
    for (const cModifier& m : l.entries) {
        cp::cListBoxDataCellHandle name, value;
        cp::cpListBox::setColouredTextCell(name, m.name, kEntryColour);
        valueCell(value, m.valueText, kEntryColour);
        cp::listBoxAddRow(table, name, value);
    }
    // 5
    cp::cListBoxDataCellHandle name, value;
    cp::cpListBox::setColouredTextCell(name, "Total: " + l.name, kTotalColour);
    valueCell(value, l.totalText, kTotalColour);
    cp::listBoxAddRow(table, name, value);
    // 6
    table.setCurrentRow(-1);
    table.setShown(true);
    box.setShown(false);
}

std::string helpSearchResultText(const cHelpDatabase* pages, const std::string& searchText)
{
    if (searchText.size() < 3)
        return "Search string too small";
    const std::string s = toLowerCopy(searchText);
    std::vector<std::string> variants{s};
    const std::string u = replaceAll(s, ' ', '_');
    const std::string d = replaceAll(s, ' ', '-');
    if (u != s)
        variants.push_back(u);
    if (d != s)
        variants.push_back(d);
    auto matches = [&](const std::string& text) {
        const std::string lower = toLowerCopy(text);
        for (const std::string& v : variants)
            if (lower.find(v) != std::string::npos)
                return true;
        return false;
    };
    std::vector<std::string> found;
    if (pages) {
        for (const cHelpPage& p : pages->getPages()) {
            if (p.id == cHelpScreen::ModifierTablePage || p.id == cHelpScreen::SearchResultsPage)
                continue;
            if (matches(p.title) || matches(p.text))
                found.push_back(p.title);
        }
    }
    // The spells of the current module's spell list join the results once
    // the spell lists are at hand.
    if (found.empty())
        return "Zero results found for this search string";
    std::string result = "Found " + toString(static_cast<int32_t>(found.size())) + " search results:\n";
    for (const std::string& title : found)
        result += "\n@" + upperCopy(title) + "@";
    return result;
}

void searchHelp(cHelpScreen& screen)
{
    cp::cpContext* context = screen.getContext();
    const std::string typed = screen.getHelpSearchBox().getTypedText();
    const std::string result =
        helpSearchResultText(context ? context->getHelpPages() : nullptr, typed);
    cp::cpTextBox& box = screen.getHelpPageBox();
    if (screen.isCombatLogMode() && screen.getLinkTarget()) {
        cHelpScreen& target = *screen.getLinkTarget();
        openHelpScreen(target);
        showHelpEntry(target, result, "Search Results", "");
        target.getHelpSearchBox().setText(typed);
        target.getHelpPageBox().startSearchResults(false);
    } else if (screen.isModifierTableShown()) {
        screen.getModifierTable().setShown(false);
        box.setShown(true);
        box.setLabel("Search Results");
        box.setText(result, true);
        box.startSearchResults(true);
        box.setShowingPage5000(false);
    } else {
        box.setLabel("Search Results");
        box.setText(result, true);
    }
    box.setShowingSearchResults(false);
}

}  // namespace optionsHelpAndCredits
