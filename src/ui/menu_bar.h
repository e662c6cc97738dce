// The menu bar: a row of titles, each opening a pull-down list of items; an
// item can name a category whose submenu opens beside it while the mouse
// rests on it. Items carry an action object the owner runs when the item is
// chosen, an optional shortcut key pair and an optional tick mark. A right
// press on a title asks for the title's help page.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>

#include "base/conditional_string.h"
#include "ui/button.h"
#include "ui/selection_box.h"

namespace cp {

// One title of the bar with its pull-down and submenus. The lists are
// registered with the GUI context, which keeps their addresses: they live in
// storage that never moves its elements.
class cpMenuEntry {
public:
    void create(cpContext* context, bool tickColumn, cpObject* parent, float x, float y, float height);
    void addItem(const std::string& text, int32_t shortcutKey, int32_t secondKey, void* action,
                 const std::string& category);
    int handleListInput(LiveInput& input);
    void draw();

    int findItem(const std::string& text) const;
    cpButtonWithHelpEntryAndShortcutKey& getTitle() { return title; }
    cpSelectionBox& getList() { return pullDown; }
    cpSelectionBox& getSubmenu(int index) { return submenus[static_cast<std::size_t>(index)]; }
    std::string getSubmenuName(int index) const { return submenuNames[static_cast<std::size_t>(index)]; }
    int getSubmenuCount() const { return static_cast<int>(submenus.size()); }
    void* getItemAction(int index, const std::string& submenuName);
    std::string getItemText(int index, const std::string& submenuName);
    int currentIndex();
    std::string currentSubmenuName();
    bool isHovered() const;
    bool isSubmenuFocused() const;
    bool isListShown() const { return pullDown.isShown(); }
    bool isListFocused() const { return pullDown.hasFocus(); }
    cFlaggedInt getLastTicked() const { return pullDown.getLastTicked(); }
    bool isTicked(int index) const { return pullDown.isTicked(index); }
    void showList(bool shown);
    void focusList();
    void setListWidth(float width) { pullDown.setWidth(width); }
    void setPosition(float x, float y);
    bool selectByShortcut(LiveInput& input) { return pullDown.selectByShortcut(input); }
    void setTicked(int itemIndex, bool ticked) { pullDown.setTicked(itemIndex, ticked); }
    cpSelectionBox* findSubmenu(const std::string& name);
    cpSelectionBox* firstShownSubmenu();

private:
    cpSelectionBox* listNamed(const std::string& submenuName);

    cpButtonWithHelpEntryAndShortcutKey title;
    cpSelectionBox pullDown;
    std::map<std::string, int32_t> itemIndex;
    std::deque<cpSelectionBox> submenus;
    std::deque<std::string> submenuNames;
    cpContext* context = nullptr;
};

class cpMenu : public cpObject {
public:
    cpMenu();
    cpMenu(const cpMenu&) = delete;
    cpMenu& operator=(const cpMenu&) = delete;

    void create(cpContext* context, int capacity, cpObject* parent, float x, float y, float height);
    void addEntry(const std::string& title, bool tickColumn, int32_t helpTopic, int32_t shortcutKey,
                  int32_t secondKey);
    void addItem(const std::string& entryTitle, const std::string& text, int32_t shortcutKey, int32_t secondKey,
                 void* action, const std::string& category);

    void* getChosenAction() const { return chosenAction; }
    std::pair<std::string, std::string> getChoice() const { return {chosenTitle, chosenItem}; }
    bool wasChosenByRightClick() const { return chosenByRightClick; }
    void postChoice(const std::string& title, const std::string& item, void* action);
    tools::cConditionalStringAndInteger getHelpRequest() const { return helpRequest; }
    bool isOpen() const { return open; }
    int getEntryCount() const { return entryCount; }
    bool areTitlesActive() const { return titlesActive; }
    void setTitlesActive(bool a) { titlesActive = a; }

    void openEntry(int index);
    void closeAll(bool withSound);
    void close();

    int findEntry(const std::string& title) const;
    cpMenuEntry& getEntry(int index) { return entries[static_cast<std::size_t>(index)]; }
    cpSelectionBox& getEntryList(int index) { return getEntry(index).getList(); }
    bool hasTickColumn(int index) { return getEntry(index).getList().hasTickColumn(); }
    bool hasFocusedList();
    void setListWidth(int index, float width) { getEntry(index).setListWidth(width); }

    void tickItem(const std::string& entryTitle, const std::string& itemText, bool ticked);
    std::string getTickedText(const std::string& entryTitle);
    void* getTickedAction(const std::string& entryTitle);
    void* findTickedAction();
    bool isTicked(const std::string& entryTitle, const std::string& itemText);
    void setTicked(int entryIndex, int itemIndex, bool ticked);
    void setTickedByName(const std::string& entryTitle, const std::string& itemText, bool ticked);
    void clearTicks(int entryIndex);
    void clearTicksByName(const std::string& entryTitle);
    void clearAllTicks();

    bool isPopupOpen() const override { return open; }
    void setPosition(float x, float y) override;
    void setSize(float w, float h) override;
    void setShown(bool shown) override;
    void draw() override;
    int handleInput(LiveInput& input) override;

private:
    std::map<std::string, int32_t> titleIndex;
    std::deque<cpMenuEntry> entries;
    int32_t entryCount = 0;
    std::string chosenTitle;
    std::string chosenItem;
    void* chosenAction = nullptr;
    bool chosenByRightClick = false;
    int32_t pressedEntry = 0;
    bool pressMovedOn = false;
    bool pressedEntryWasOpen = false;
    bool open = false;
    tools::cConditionalStringAndInteger helpRequest;
    bool titlesActive = false;
};

}  // namespace cp
