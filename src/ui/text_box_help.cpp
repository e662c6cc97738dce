// The help browser of a text box: help pages by number, links followed inside
// the box, and a history walked back, forward and up with the scroll position
// of every visited page kept.
#include <algorithm>

#include "base/enum_names.h"
#include "platform/live_input.h"
#include "ui/help_database.h"
#include "ui/context_access.h"
#include "ui/text_box.h"

namespace cp {

cHelpHistoryEntry cpTextBox::getHistoryEntry(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= history.size()) return cHelpHistoryEntry();
    return history[static_cast<size_t>(index)];
}

void cpTextBox::showHelpEntry(int32_t page, bool clearHistory, bool scrollToTop)
{
    if (keepScrollOnce) {
        keepScrollOnce = false;
        scrollToTop = false;
    }
    showingPage5000 = page == ModifierListPage;
    showingSearchResults = page == SearchResultsPage;
    const cHelpPage entry = getServices().helpEntry(page);
    parentPage = entry.parentId;
    currentPage = page;
    if (titleFromEntries) cpLabelledWindow::setText(entry.title);
    if (clearHistory) {
        history.clear();
        history.push_back(cHelpHistoryEntry{currentPage, 0, std::string()});
        historyIndex = 0;
    } else if (history.empty()) {
        history.push_back(cHelpHistoryEntry{currentPage, 0, std::string()});
        historyIndex = 0;
    }
    setText(entry.text, scrollToTop);
}

void cpTextBox::leaveCurrentEntry()
{
    if (history.empty()) return;
    historyIndex = std::max(0, std::min(historyIndex, static_cast<int32_t>(history.size()) - 1));
    history.resize(static_cast<size_t>(historyIndex) + 1);
    history[static_cast<size_t>(historyIndex)].scrollPosition = scrollBar.getPosition();
    ++historyIndex;
}

void cpTextBox::startSearchResults(bool clear)
{
    if (clear)
        history.clear();
    else
        leaveCurrentEntry();
    currentPage = SearchResultsPage;
    history.push_back(cHelpHistoryEntry{SearchResultsPage, 0, std::string()});
    historyIndex = static_cast<int32_t>(history.size()) - 1;
    parentPage = MainIndexPage;
}

void cpTextBox::pushHistoryPage(int32_t page)
{
    history.push_back(cHelpHistoryEntry{page, 0, std::string()});
    historyIndex = static_cast<int32_t>(history.size()) - 1;
}

void cpTextBox::resetHistoryToModifierList()
{
    currentPage = ModifierListPage;
    history.assign(1, cHelpHistoryEntry{ModifierListPage, 0, std::string()});
    historyIndex = 0;
}

void cpTextBox::showSpellDescription(const std::string& spellName)
{
    const std::string description = getServices().spellDescription(spellName);
    cpLabelledWindow::setText(spellName);
    setText(description, true);
}

void cpTextBox::openLinkInside(int32_t page, const std::string& spellName)
{
    leaveCurrentEntry();
    if (page != 0) {
        history.push_back(cHelpHistoryEntry{page, 0, std::string()});
        historyIndex = static_cast<int32_t>(history.size()) - 1;
        showHelpEntry(page, false, true);
    } else {
        history.push_back(cHelpHistoryEntry{0, 0, spellName});
        historyIndex = static_cast<int32_t>(history.size()) - 1;
        showSpellDescription(spellName);
    }
}

void cpTextBox::showHistoryEntry(const cHelpHistoryEntry& entry)
{
    if (!entry.spellName.empty())
        showSpellDescription(entry.spellName);
    else
        showHelpEntry(entry.page, false, true);
    if (entry.spellName.empty() && entry.page == SearchResultsPage) keepScrollOnce = true;
    scrollBar.setPositionClamped(entry.scrollPosition);
    onScroll();
    scrollToTopRequest = scrollToEndRequest = false;
}

cFlaggedInt cpTextBox::takeClickedHelpPage()
{
    const cFlaggedInt taken = clickedHelpPage;
    clickedHelpPage.reset();
    return taken;
}

cFlaggedInt cpTextBox::takeClickedLinkNumber()
{
    const cFlaggedInt taken = clickedLinkNumber;
    clickedLinkNumber.reset();
    return taken;
}

tools::cConditionalString cpTextBox::takeClickedSpellName()
{
    const tools::cConditionalString taken = clickedSpellName;
    clickedSpellName.clear();
    clickedSpell = nullptr;
    return taken;
}

void cpTextBox::showPageTitleTooltip(int32_t page)
{
    if (popupFlagSet()) return;
    if (tooltipPage != page || tooltipText.empty()) {
        tooltipText = capitaliseKeepingAbbreviations(getServices().helpPageTitle(page), true);
        tooltipPage = page;
    }
    ctx::showTooltip(context, tooltipText, false, 800, 0);
}

std::string cpTextBox::entryTooltip(const cHelpHistoryEntry& entry)
{
    if (entry.page != 0) {
        showLinkTooltip(entry.page);
        return tooltipText;
    }
    if (!popupFlagSet()) ctx::showTooltip(context, entry.spellName, false, 300, 0);
    return entry.spellName;
}

bool cpTextBox::navigationBlocked() const
{
    return modalCount() != 0 || scrollBar.isDragging();
}

void cpTextBox::handleNavigation(LiveInput& input)
{
    if (!backButton || !forwardButton || !upButton) return;
    const int32_t count = static_cast<int32_t>(history.size());

    // Back.
    if (backButton->handleInput(input) == StateOver && historyIndex - 1 >= 0 && historyIndex - 1 < count)
        entryTooltip(history[static_cast<size_t>(historyIndex - 1)]);
    const bool leftKey = !editable && input.isKeyDown(KeyLeft);
    const bool backKey = !editable && input.isKeyDown(KeyBack);
    const bool backAsked = backRequest;
    backRequest = false;
    if ((backButton->takeLeftPressed(true) || leftKey || backKey || backAsked) && !navigationBlocked()) {
        if (leftKey) input.setKeyLock(KeyLeft, true);
        if (backKey && historyIndex >= 1) input.setKeyLock(KeyBack, true);
        if (!history.empty()) {
            historyIndex = std::min(historyIndex, count - 1);
            history[static_cast<size_t>(historyIndex)].scrollPosition = scrollBar.getPosition();
            --historyIndex;
        }
        if (historyIndex >= 0 && historyIndex < count)
            showHistoryEntry(history[static_cast<size_t>(historyIndex)]);
        else
            historyIndex = 0;
    }

    // Forward.
    if (forwardButton->handleInput(input) == StateOver && historyIndex + 1 < count)
        entryTooltip(history[static_cast<size_t>(historyIndex + 1)]);
    const bool rightKey = !editable && input.isKeyDown(KeyRight);
    const bool forwardAsked = forwardRequest;
    forwardRequest = false;
    if ((forwardButton->takeLeftPressed(true) || rightKey || forwardAsked) && !navigationBlocked()) {
        if (rightKey) input.setKeyLock(KeyRight, true);
        if (!history.empty()) {
            if (historyIndex >= 0 && historyIndex < count)
                history[static_cast<size_t>(historyIndex)].scrollPosition = scrollBar.getPosition();
            ++historyIndex;
            if (historyIndex > count - 1)
                historyIndex = count - 1;
            else
                showHistoryEntry(history[static_cast<size_t>(historyIndex)]);
        }
    }

    // Up.
    if (upButton->handleInput(input) == StateOver && parentPage != currentPage) showLinkTooltip(parentPage);
    const bool upAsked = upRequest;
    upRequest = false;
    if ((upButton->takeLeftPressed(true) || upAsked) && parentPage != currentPage && !navigationBlocked()) {
        const int32_t parent = parentPage;
        leaveCurrentEntry();
        history.push_back(cHelpHistoryEntry{parent, 0, std::string()});
        historyIndex = static_cast<int32_t>(history.size()) - 1;
        showHelpEntry(parent, false, true);
    }
}

}  // namespace cp
