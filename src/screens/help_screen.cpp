#include "screens/help_screen.h"

#include <algorithm>

#include "base/text_helpers.h"
#include "battle/battle_state.h"
#include "media/big_image_manager.h"
#include "platform/byte_text.h"
#include "platform/live_input.h"
#include "rules/spell_list.h"
#include "screens/screen_services.h"
#include "ui/gui_context.h"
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
        modifierTableInput(input);
    }
    // 7
    if (m_keepMusicPlaying && context)
        context->playRandomMusicTrack(false);
    // 8
    titleTooltip();
    // 9
    if (m_combatLogMode)
        combatLogLinks();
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

void cHelpScreen::showPageOrTable(bool table)
{
    m_tableCurrent = table;
    m_modifierTable->setShown(table);
    m_pageBox->setShown(!table);
}

void cHelpScreen::modifierTableInput(LiveInput& input)
{
    cp::cpListBox& table = *m_modifierTable;
    if (table.isMouseOver() && !table.hasFocus())
        table.takeFocus();
    // The help topic under the mouse: a row's entry (the total row and rows
    // past the entries take the list's own), or the list's own over the rest
    // of the table but its header strip and scroll bar.
    int32_t topic = 0;
    bool overRow = false, overRest = false;
    if (table.isMouseOverRow()) {
        const int32_t row = table.getRowUnderMouse();
        topic = (row >= 0 && row < static_cast<int32_t>(m_shownList.entries.size()))
                    ? m_shownList.entries[static_cast<size_t>(row)].helpTopic
                    : m_shownList.helpTopic;
        overRow = true;
    } else if (table.isMouseOver() && !table.isMouseOverHeader() && !table.getScrollBar().isMouseOver()) {
        topic = m_shownList.helpTopic;
        overRest = true;
    }
    bool clicked = overRow && (table.wasRowClicked() || table.wasRightClicked());
    if (overRest) {
        // A click off the rows is taken here, so nothing under the table sees it.
        for (int button : {MouseLeft, MouseRight}) {
            if (input.isMouseButtonDown(button)) {
                input.setMouseLock(button, true);
                clicked = true;
            }
        }
    }
    if ((!overRow && !overRest) || topic == 0)
        return;
    m_pageBox->showPageTitleTooltip(topic);
    if (clicked) {
        m_pageBox->pushHistoryPage(topic);
        showPageOrTable(false);
        m_pageBox->showHelpEntry(topic, false, true);
    }
}

void cHelpScreen::titleTooltip()
{
    if (!context || !m_pageBox->isShown() || !context->isTooltipEmpty())
        return;
    // Long titles are cut in the title bar.
    if (m_pageBox->getTitleButton().isMouseInside())
        context->showTooltip(m_pageBox->getTitleCopy(), false, 0.f, 0.f);
}

void cHelpScreen::combatLogLinks()
{
    if (!m_linkTarget)
        return;
    cHelpScreen& target = *m_linkTarget;
    const cFlaggedInt page = m_pageBox->takeClickedHelpPage();
    if (page.isSet()) {
        openHelpScreen(target);
        showHelpPage(target, page.getValue(), true);
    }
    cScreenServices* services = screenServices(context);
    cBattleState* battle = services ? services->getBattleState() : nullptr;
    // A list link waits while the fight's combat log holds no breakdown.
    if (battle && battle->getLogBreakdownStore() && battle->getLogLinkId() > 0) {
        const cFlaggedInt list = m_pageBox->takeClickedLinkNumber();
        const int32_t index = list.getValue();
        if (list.isSet() && index >= 0 && static_cast<std::uint32_t>(index) < battle->getLogLinkId()) {
            openHelpScreen(target);
            showModifierListOnHelpScreen(target, &battle->getLogBreakdown(index));
        }
    }
    const tools::cConditionalString spell = m_pageBox->takeClickedSpellName();
    if (spell.isSet()) {
        const std::string description = m_pageBox->getServices().spellDescription(spell.getText());
        openHelpScreen(target);
        showHelpEntry(target, description, spell.getText(), "");
    }
}

void cHelpScreen::historyTooltips()
{
    if (m_combatLogMode || isModifierTableShown() || !context || context->isTooltipSticky())
        return;
    // A help page by its capitalised title, an entry without one by its name.
    auto entryTooltip = [&](const cp::cHelpHistoryEntry& e) {
        if (e.page != 0)
            m_pageBox->showPageTitleTooltip(e.page);
        else if (!e.spellName.empty())
            context->showTooltip(e.spellName, false, 300.f, 0.f);
    };
    const int32_t at = m_pageBox->getHistoryIndex();
    if (m_back.isMouseOver() && at > 0) {
        entryTooltip(m_pageBox->getHistoryEntry(at - 1));
    } else if (m_up.isMouseOver()) {
        const int32_t parent = m_pageBox->getParentPage();
        if (parent != 0 && parent != m_pageBox->getCurrentPage())
            m_pageBox->showPageTitleTooltip(parent);
    } else if (m_forward.isMouseOver() && at + 1 < static_cast<int32_t>(m_pageBox->getHistory().size())) {
        entryTooltip(m_pageBox->getHistoryEntry(at + 1));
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
    // 3: the page box, a help browser that follows its links and walks its
    // history itself; a combat log's box keeps the log and leaves its links to
    // the screen, which opens them in the link target.
    cp::cpTextBox& box = *s.m_pageBox;
    box.create(context, "Help", false, false, !s.m_combatLogMode, 30.f, 35.f, 740.f, 480.f, true, true, false,
               &s, "ScrollPaperWindow");
    s.addWidget(&box, false);
    box.setHoverOutline(false);
    box.setTitleFromEntries(true);
    box.showHelpEntry(cHelpScreen::HelpIndex, true, true);
    box.getTitleButton().setCharacterSize(16);
    box.getTitleButton().setLabelOutline(true);
    // 4: the modifier table, without a header row; the values take the
    // fixed-width font (showModifierListOnHelpScreen)
    cp::cpListBox& table = *s.m_modifierTable;
    table.create(context, 2, "Modifier List", false, false, true, 30.f, 35.f, 740.f, 500.f, false, false,
                 false, false, false, &s, "ScrollPaperWindow");
    table.setShowSelection(false);
    table.addColumn("Modifier", 640, cp::ColumnColouredText, true, "");
    table.addColumn("Value", 80, cp::ColumnColouredText, true, "");
    table.setShowHeaders(false);
    table.setTextCellTooltips(false);
    table.getTitleButton().setCharacterSize(20);
    table.getTitleButton().setLabelOutline(true);
    s.addWidget(&table, false);
    s.showPageOrTable(false);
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
    if (!screen.m_built)
        return;
    // Showing the window showed all its children: only one of the page box
    // and the table stays.
    screen.showPageOrTable(screen.m_tableCurrent);
    screen.m_confirm.takeFocus();
}

void closeHelpScreen(cHelpScreen& screen) { screen.setActive(false, false); }

void showHelpPage(cHelpScreen& screen, int32_t topic, bool restart)
{
    screen.showPageOrTable(false);
    screen.getHelpPageBox().showHelpEntry(topic, restart, true);
}

void showHelpEntry(cHelpScreen& screen, const std::string& text, const std::string& title,
                   const std::string& extra)
{
    screen.showPageOrTable(false);
    cp::cpTextBox& box = screen.getHelpPageBox();
    box.setLabel(title.empty() ? "Help Entry" : title);
    box.setText(text, true, false, true, extra);
}

void showHelpEntryByNames(cHelpScreen& screen, std::string text, std::string title, std::string extra)
{
    showHelpEntry(screen, text, title, extra);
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
    // A value cell holds its text already set in the fixed-width font, which
    // the table's layout keeps and places in the column.
    sf::Font* mono = screen.getContext() ? screen.getContext()->getMonoFont(16) : nullptr;
    auto valueCell = [&](cp::cListBoxDataCellHandle& h, const std::string& text, const sf::Color& c) {
        cp::cpListBox::setColouredTextCell(h, text, c);
        if (mono && !text.empty()) {
            ByteText value(text, *mono, 16);
            value.setColor(c);
            cp::cellHandleSetString(h, value);
        }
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
    screen.showPageOrTable(true);
    table.updateAfterChange(false);
}

std::string helpSearchResultText(const cHelpDatabase* pages, const cSpellList* spells,
                                 const std::string& searchText)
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
    std::vector<std::string> foundPages, foundSpells;
    if (pages) {
        for (const cHelpPage& p : pages->getPages()) {
            if (p.id == cHelpScreen::ModifierTablePage || p.id == cHelpScreen::SearchResultsPage)
                continue;
            if (matches(p.title) || matches(p.text))
                foundPages.push_back(p.title);
        }
    }
    if (spells) {
        // A spell by its display name (the full name), or else by its text.
        for (const cSpell& spell : spells->getSpells())
            if (matches(spell.getFullName()) || matches(spell.getDescription()))
                foundSpells.push_back(spell.getFullName());
    }
    const size_t found = foundPages.size() + foundSpells.size();
    if (found == 0)
        return "Zero results found for this search string";
    std::string result = "Found " + toString(static_cast<int32_t>(found)) + " search results:\n";
    for (const std::string& title : foundPages)
        result += "\n@" + upperCopy(title) + "@";
    for (const std::string& name : foundSpells)
        result += "\n@" + name + "@ [Spell]";
    return result;
}

void searchHelp(cHelpScreen& screen)
{
    cp::cpContext* context = screen.getContext();
    const std::string typed = screen.getHelpSearchBox().getTypedText();
    const cScreenServices* services = screenServices(context);
    const std::string result = helpSearchResultText(context ? context->getHelpPages() : nullptr,
                                                    services ? services->getHelpSpellList() : nullptr, typed);
    cp::cpTextBox& box = screen.getHelpPageBox();
    if (screen.isCombatLogMode() && screen.getLinkTarget()) {
        cHelpScreen& target = *screen.getLinkTarget();
        box.takeClickedHelpPage();
        openHelpScreen(target);
        showHelpEntry(target, result, "Search Results", "");
        target.getHelpSearchBox().setText(typed);
        target.getHelpPageBox().startSearchResults(false);
    } else if (screen.isModifierTableShown()) {
        screen.showPageOrTable(false);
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

// ---------------------------------------------------------------------------
// Help screens owned by other windows

cHelpScreen& ensureOwnedHelpScreen(cp::cpLabelledWindow& owner, std::unique_ptr<cHelpScreen>& slot)
{
    if (!slot) {
        slot = std::make_unique<cHelpScreen>();
        constructHelpScreen(*slot);
        buildHelpScreen(*slot, owner.getContext(), &owner, true);
    }
    return *slot;
}

cHelpScreen& openOwnedHelpScreen(cp::cpLabelledWindow& owner, std::unique_ptr<cHelpScreen>& slot,
                                 int32_t topic)
{
    cHelpScreen& screen = ensureOwnedHelpScreen(owner, slot);
    openHelpScreen(screen);
    if (topic != 0)
        showHelpPage(screen, topic, true);
    return screen;
}

cHelpScreen& openOptionsHelp(cp::cpLabelledWindow& owner, std::unique_ptr<cHelpScreen>& slot)
{
    return openOwnedHelpScreen(owner, slot, OptionsHelpTopic);
}

void destroyOwnedHelpScreen(cp::cpLabelledWindow& owner, std::unique_ptr<cHelpScreen>& slot)
{
    if (!slot)
        return;
    std::vector<cp::cpLabelledWindow*>& children = owner.getChildWindows();
    children.erase(std::remove(children.begin(), children.end(), slot.get()), children.end());
    if (cp::cpContext* context = slot->getContext())
        context->unregisterWidget(slot.get(), true);
    slot.reset();
}

}  // namespace optionsHelpAndCredits
