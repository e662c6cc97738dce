#include "ui/menu_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/live_input.h"
#include "ui/context_access.h"

namespace cp {

namespace {
const char* const PageSoundPath = "Sounds/Page flip scroll.wav";
const char* const PageSoundName = "Page flip scroll.wav";
}

// ---------------------------------------------------------------------------
// cpMenuEntry

void cpMenuEntry::create(cpContext* c, bool tickColumn, cpObject* parent, float x, float y, float height)
{
    context = c;
    title.create(c, "Label", parent, x, y, 0, height);
    title.setClickSound(false);
    pullDown.create(c, true, tickColumn, parent, x, y + title.getHeight() + 5, 200, 100);
    pullDown.setShownFlag(false);
    pullDown.setFocused(false);
    ctx::unregisterWidget(c, &title, true);
}

int cpMenuEntry::findItem(const std::string& text) const
{
    auto it = itemIndex.find(text);
    return it == itemIndex.end() ? 0 : it->second;
}

cpSelectionBox* cpMenuEntry::findSubmenu(const std::string& name)
{
    for (std::size_t i = 0; i < submenuNames.size(); ++i)
        if (submenuNames[i] == name) return &submenus[i];
    return nullptr;
}

cpSelectionBox* cpMenuEntry::firstShownSubmenu()
{
    for (auto& s : submenus)
        if (s.isShown()) return &s;
    return nullptr;
}

void cpMenuEntry::addItem(const std::string& text, int32_t key, int32_t second, void* action,
                          const std::string& category)
{
    const float p = pullDown.getRowPitch();
    const float H = ctx::renderHeight(context);
    if (category.empty()) {
        itemIndex.insert({text, pullDown.getCount()});
        pullDown.setSize(pullDown.getWidth(), (pullDown.getCount() + 1) * p + 22);
        pullDown.addItem(text, key, second, action, 0);
        if (title.getHeight() + pullDown.getHeight() > H) {
            pullDown.setSize(pullDown.getWidth(), H - 50);
            pullDown.updateScrollBarShown();
        }
        return;
    }
    cpSelectionBox* sub = findSubmenu(category);
    const int r = findItem(category);
    if (!sub) {
        submenus.emplace_back();
        submenuNames.push_back(category);
        sub = &submenus.back();
        sub->create(context, true, pullDown.hasTickColumn(), &pullDown,
                    pullDown.getX() + std::min(pullDown.getWidth(), 250.f), pullDown.getY() + r * p, 200, 100);
        sub->setShown(false);
    }
    const int c = sub->getCount();
    itemIndex.insert({text, c});
    sub->setSize(pullDown.getWidth(), (c + 1) * p + 22);
    sub->addItem(text, key, second, action, 0);
    const float top = pullDown.getY() + r * p;
    if (sub->getY() + sub->getHeight() > H)
        sub->setPosition(sub->getX(), top - (std::fabs(H - top - sub->getHeight()) + 20));
}

int cpMenuEntry::handleListInput(LiveInput& input)
{
    if (cpSelectionBox* sub = firstShownSubmenu()) {
        const int s = sub->handleInput(input);
        if (sub->isMouseInList()) return s;
        const int r = pullDown.handleInput(input);
        const std::string cat = pullDown.getItemText(pullDown.getSelected());
        const bool keep = pullDown.isMouseInList() && findSubmenu(cat) == sub;
        if (!keep) sub->setShown(false);
        return r;
    }
    if (pullDown.isMouseInList() && pullDown.isMouseOverEntries()) {
        if (cpSelectionBox* sub = findSubmenu(pullDown.getItemText(pullDown.getSelected()))) sub->setShown(true);
    }
    return pullDown.handleInput(input);
}

cpSelectionBox* cpMenuEntry::listNamed(const std::string& name)
{
    if (!name.empty())
        if (cpSelectionBox* s = findSubmenu(name)) return s;
    return &pullDown;
}

void* cpMenuEntry::getItemAction(int index, const std::string& name) { return listNamed(name)->getUserData(index); }
std::string cpMenuEntry::getItemText(int index, const std::string& name) { return listNamed(name)->getItemText(index); }

int cpMenuEntry::currentIndex()
{
    for (std::size_t i = 0; i < submenus.size(); ++i)
        if (submenus[i].isShown() && submenus[i].isMouseInList()) return submenus[i].getSelected();
    return pullDown.getSelected();
}

std::string cpMenuEntry::currentSubmenuName()
{
    for (std::size_t i = 0; i < submenus.size(); ++i)
        if (submenus[i].isShown() && submenus[i].isMouseInList()) return submenuNames[i];
    return "";
}

bool cpMenuEntry::isHovered() const
{
    if (pullDown.isMouseOver()) return true;
    for (const auto& s : submenus)
        if (s.isShown() && s.isMouseOver()) return true;
    return false;
}

bool cpMenuEntry::isSubmenuFocused() const
{
    for (const auto& s : submenus)
        if (s.isShown()) return s.hasFocus();
    return false;
}

void cpMenuEntry::showList(bool s)
{
    if (s) pullDown.centreOnSelection();
    pullDown.setShownFlag(s);
    pullDown.setFocused(false);
    for (auto& sub : submenus) sub.setShown(false);
}

void cpMenuEntry::focusList()
{
    if (!pullDown.hasFocus()) ctx::setFocus(context, &pullDown);
}

void cpMenuEntry::setPosition(float x, float y)
{
    title.setPosition(x, y);
    pullDown.setPosition(x, y + title.getHeight() + 5);
}

void cpMenuEntry::draw()
{
    title.draw();
    pullDown.draw();
    const float H = ctx::renderHeight(context);
    const float p = pullDown.getRowPitch();
    for (std::size_t i = 0; i < submenus.size(); ++i) {
        cpSelectionBox& s = submenus[i];
        s.draw();
        if (s.getY() + s.getHeight() > H && s.getHeight() + 20 < H) {
            const float top = pullDown.getY() + findItem(submenuNames[i]) * p;
            s.setPosition(s.getX(), top - (std::fabs(H - top - s.getHeight()) + 20));
        }
    }
}

// ---------------------------------------------------------------------------
// cpMenu

cpMenu::cpMenu() = default;

void cpMenu::create(cpContext* c, int capacity, cpObject* p, float nx, float ny, float h)
{
    (void)capacity;  // entries never move, so no room has to be reserved
    titleIndex.clear();
    pressedEntry = 0;
    pressMovedOn = pressedEntryWasOpen = open = false;
    init(c, "Menu", TypeMenu, p, false, nx, ny, 10, h);
    for (auto& e : entries) {
        ctx::unregisterWidget(context, &e.getList(), true);
        for (int i = 0; i < e.getSubmenuCount(); ++i) ctx::unregisterWidget(context, &e.getSubmenu(i), true);
    }
    entries.clear();
    entryCount = 0;
    titlesActive = true;
    chosenTitle.clear();
    chosenItem.clear();
    chosenAction = nullptr;
    chosenByRightClick = false;
}

void cpMenu::addEntry(const std::string& title, bool tickColumn, int32_t helpTopic, int32_t key, int32_t second)
{
    titleIndex.insert({title, entryCount});
    float ex = x;
    if (!entries.empty()) {
        auto& prev = entries.back().getTitle();
        ex = prev.getX() + prev.getWidth() + 5;
    }
    entries.emplace_back();
    cpMenuEntry& e = entries.back();
    e.create(context, tickColumn, this, ex, y, height);
    auto& t = e.getTitle();
    t.setTextFitWidth(title);
    t.setHelpEntry(helpTopic);
    t.setShortcutKey(key);
    t.setSecondKey(second);
    cpMenu::setSize(t.getX() + t.getWidth() - x, height);
    ++entryCount;
}

void cpMenu::addItem(const std::string& entryTitle, const std::string& text, int32_t key, int32_t second,
                     void* action, const std::string& category)
{
    if (entries.empty()) return;
    getEntry(findEntry(entryTitle)).addItem(text, key, second, action, category);
}

int cpMenu::findEntry(const std::string& title) const
{
    auto it = titleIndex.find(title);
    return it == titleIndex.end() ? 0 : it->second;
}

void cpMenu::postChoice(const std::string& title, const std::string& item, void* action)
{
    chosenTitle = title;
    chosenItem = item;
    chosenAction = action;
}

void cpMenu::closeAll(bool withSound)
{
    for (auto& e : entries) {
        if (!e.getList().isShown()) continue;
        e.getList().setShownFlag(false);
        e.getList().setFocused(false);
        for (int i = 0; i < e.getSubmenuCount(); ++i) e.getSubmenu(i).setShown(false);
    }
    open = false;
    if (withSound) ctx::playSound(context, PageSoundPath, PageSoundName);
}

void cpMenu::close()
{
    closeAll(false);
    chosenTitle.clear();
    chosenItem.clear();
    chosenAction = nullptr;
    chosenByRightClick = false;
}

void cpMenu::openEntry(int index)
{
    if (index < 0 || index >= entryCount) return;
    closeAll(true);
    cpMenuEntry& e = getEntry(index);
    e.getList().centreOnSelection();
    e.getList().setShownFlag(true);
    e.getList().setFocused(false);
    for (int i = 0; i < e.getSubmenuCount(); ++i) e.getSubmenu(i).setShown(false);
    if (!e.getList().hasFocus()) ctx::setFocus(context, &e.getList());
    open = true;
}

bool cpMenu::hasFocusedList()
{
    for (auto& e : entries) {
        if (e.getList().hasFocus()) return true;
        if (cpSelectionBox* s = e.firstShownSubmenu())
            if (s->hasFocus()) return true;
    }
    return false;
}

void cpMenu::tickItem(const std::string& entryTitle, const std::string& itemText, bool ticked)
{
    if (itemText.empty() || entries.empty()) return;
    for (int i = 0; i < entryCount; ++i) clearTicks(i);
    cpMenuEntry& e = getEntry(findEntry(entryTitle));
    for (int s = 0; s < e.getSubmenuCount(); ++s) {
        cpSelectionBox& sub = e.getSubmenu(s);
        for (int i = 0; i < sub.getCount(); ++i) {
            if (sub.getItemText(i) != itemText) continue;
            sub.setTicked(e.findItem(itemText), ticked);
            e.getList().setTicked(e.findItem(e.getSubmenuName(s)), ticked);
            return;
        }
    }
    e.getList().setTicked(e.findItem(itemText), ticked);
}

std::string cpMenu::getTickedText(const std::string& entryTitle)
{
    if (entries.empty()) return "";
    cpSelectionBox& l = getEntry(findEntry(entryTitle)).getList();
    const cFlaggedInt t = l.getLastTicked();
    return t.isSet() ? l.getItemText(t.getValue()) : std::string();
}

void* cpMenu::getTickedAction(const std::string& entryTitle)
{
    if (entries.empty()) return nullptr;
    cpSelectionBox& l = getEntry(findEntry(entryTitle)).getList();
    const cFlaggedInt t = l.getLastTicked();
    return t.isSet() ? l.getUserData(t.getValue()) : nullptr;
}

void* cpMenu::findTickedAction()
{
    for (auto& e : entries) {
        cpSelectionBox& l = e.getList();
        const cFlaggedInt t = l.getLastTicked();
        if (!l.hasTickColumn() || !t.isSet() || !l.isTicked(t.getValue())) continue;
        void* a = l.getUserData(t.getValue());
        if (a) return a;
        if (cpSelectionBox* sub = e.findSubmenu(l.getItemText(t.getValue()))) {
            const cFlaggedInt st = sub->getLastTicked();
            if (st.isSet()) return sub->getUserData(st.getValue());
        }
        return nullptr;
    }
    return nullptr;
}

bool cpMenu::isTicked(const std::string& entryTitle, const std::string& itemText)
{
    if (entries.empty()) return false;
    cpMenuEntry& e = getEntry(findEntry(entryTitle));
    return e.isTicked(e.findItem(itemText));
}

void cpMenu::setTicked(int entryIndex, int itemIndex, bool ticked)
{
    if (entryIndex >= 0 && entryIndex < entryCount) getEntry(entryIndex).setTicked(itemIndex, ticked);
}

void cpMenu::setTickedByName(const std::string& entryTitle, const std::string& itemText, bool ticked)
{
    if (entries.empty()) return;
    cpMenuEntry& e = getEntry(findEntry(entryTitle));
    e.setTicked(e.findItem(itemText), ticked);
}

void cpMenu::clearTicks(int entryIndex)
{
    if (entryIndex < 0 || entryIndex >= entryCount) return;
    cpMenuEntry& e = getEntry(entryIndex);
    for (int i = 0; i < e.getList().getCount(); ++i) e.getList().setTicked(i, false);
    for (int s = 0; s < e.getSubmenuCount(); ++s)
        for (int i = 0; i < e.getSubmenu(s).getCount(); ++i) e.getSubmenu(s).setTicked(i, false);
}

void cpMenu::clearTicksByName(const std::string& entryTitle)
{
    if (!entries.empty()) clearTicks(findEntry(entryTitle));
}

void cpMenu::clearAllTicks()
{
    for (int i = 0; i < entryCount; ++i) clearTicks(i);
}

void cpMenu::setPosition(float nx, float ny)
{
    x = std::floor(nx + 0.5f);
    y = std::floor(ny + 0.5f);
    float tx = nx;
    for (auto& e : entries) {
        auto& t = e.getTitle();
        t.setPosition(tx, y);
        e.getList().setPosition(tx, y + t.getHeight() + 5);
        tx = t.getX() + t.getWidth() + 5;
    }
}

void cpMenu::setSize(float w, float h)
{
    width = w;
    height = h;
    sizeFollowsLabel = false;
}

void cpMenu::setShown(bool s)
{
    shown = s;
    cpObject::setFocused(false);
    if (!s) close();
}

void cpMenu::draw()
{
    if (!shown || entries.empty()) return;
    cpMenuEntry* openEntry = nullptr;
    for (auto& e : entries) {
        if (e.getList().isShown())
            openEntry = &e;
        else
            e.draw();
    }
    if (openEntry) openEntry->draw();
}

int cpMenu::handleInput(LiveInput& input)
{
    inputConsumed = false;
    helpRequest.clear();
    const int result = cpObject::handleInput(input);
    if (open && input.isKeyDown(KeyEscape)) {
        input.setKeyLock(KeyEscape, true);
        closeAll(true);
    }
    for (int i = 0; i < entryCount; ++i) {
        cpMenuEntry& e = getEntry(i);
        auto& title = e.getTitle();
        const int t = title.handleInput(input);
        if (titlesActive) {
            if (ctx::rightDragState(context) == 0 && t == StateRightDown) {
                helpRequest.set(title.getText());
                helpRequest.setNumber(title.getHelpEntry());
            }
            if ((ctx::leftDragState(context) == 0 && t == StateLeftDown) || title.wasShortcutPressed() ||
                (title.isMouseOver() && open && ctx::mouseMoved(context))) {
                if (title.wasLeftPressEvent()) {
                    pressedEntryWasOpen = e.getList().isShown();
                    pressMovedOn = false;
                    pressedEntry = i;
                }
                if (!e.getList().isShown()) {
                    pressMovedOn = i != pressedEntry;
                    openEntry(i);
                }
            }
        }
        if (t == StateClick && !pressMovedOn && pressedEntryWasOpen) closeAll(true);
        if (e.getList().isShown()) {
            if (input.isKeyDown(KeyEscape)) {
                input.setKeyLock(KeyEscape, true);
                closeAll(true);
            }
            if (entryCount > 1 && !ctx::busy(context) && ctx::leftDragState(context) == 0) {
                if (input.isKeyDown(KeyLeft)) {
                    input.setKeyLock(KeyLeft, true);
                    openEntry(i == 0 ? entryCount - 1 : i - 1);
                }
                if (input.isKeyDown(KeyRight)) {
                    input.setKeyLock(KeyRight, true);
                    openEntry(i == entryCount - 1 ? 0 : i + 1);
                }
            }
            const int s = e.handleListInput(input);
            if (e.getList().isMouseOver() || e.isHovered()) inputConsumed = true;
            bool choose = s == StateClick || s == StateRightClick;
            if (input.isKeyDown(KeySpace)) {
                input.setKeyLock(KeySpace, true);
                choose = true;
            }
            if (input.isKeyDown(KeyReturn)) {
                input.setKeyLock(KeyReturn, true);
                choose = true;
            }
            if (choose) {
                const std::string subName = e.currentSubmenuName();
                const int row = e.currentIndex();
                if (void* a = e.getItemAction(row, subName)) {
                    chosenTitle = title.getText();
                    chosenItem = e.getItemText(row, subName);
                    chosenAction = a;
                }
                closeAll(true);
                e.getList().setMouseInList(false);
                e.getList().select(0, false);
                if (s == StateRightClick) chosenByRightClick = true;
            }
        }
        if (e.getList().selectByShortcut(input)) {
            const int row = e.getList().getSelected();
            chosenTitle = title.getText();
            chosenItem = e.getList().getItemText(row);
            chosenAction = e.getList().getUserData(row);
            chosenByRightClick = false;
        }
    }
    return result;
}

}  // namespace cp
