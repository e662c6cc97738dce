#include "ui/tab_list.h"

#include <algorithm>
#include <cmath>

#include <SFML/Graphics/RenderWindow.hpp>

#include "platform/live_input.h"
#include "ui/context_access.h"

namespace cp {

namespace {
const sf::Color TabHighlight(190, 255, 255, 255);
const sf::Color TabHover(167, 217, 245, 255);
}

cpTabList::cpTabList() { resetSettings(); }

void cpTabList::resetSettings()
{
    visibleCount = firstVisible = lastVisible = current = 0;
    tabWidth = tabGap = slantWidth = innerWidth = 0;
    manageWidgets = selectOnClick = true;
    drawFrame = onlyCurrentTab = false;
    slanted = true;
    previousTabName.clear();
}

void cpTabList::clearTabButtons()
{
    for (auto& b : tabButtons) ctx::unregisterWidget(context, &b, true);
    tabButtons.clear();
}

void cpTabList::create(cpContext* c, const std::string& title, int maxTabsIn, bool movableIn, bool resizableIn,
                       float nx, float ny, float w, float h, bool titleShownIn, cpObject* p, bool slantedIn)
{
    resetSettings();
    slanted = slantedIn;
    maxTabs = maxTabsIn;
    tabs.clear();
    clearTabButtons();
    tabs.reserve(static_cast<std::size_t>(std::max(0, maxTabs)));
    tabWidth = 95;
    tabGap = 11;
    slantWidth = 20;
    cpLabelledWindow::create(c, title, movableIn, resizableIn, titleShownIn, nx, ny, w, h, p, false);
    typeCode = TypeTabList;
    innerWidth = titleButton.getWidth() - 34;
    titleButton.setSize(innerWidth, titleButton.getHeight());
    titleButton.setPosition(titleButton.getX() + 17, titleButton.getY());
    const float th = titleShownIn ? titleButton.getHeight() : 0.f;
    leftArrow.create(c, "", nullptr, "None", x + 1, y + 1, 15, th);
    rightArrow.create(c, "", nullptr, "None", x + 17 + innerWidth + 3, y + 1, 15, th);
    for (cpButton* a : {&leftArrow, &rightArrow}) {
        a->setCornerCut(2.51f);
        a->setParent(this);
        ctx::unregisterWidget(c, a, true);
    }
    leftArrow.setPicture(ctx::sprite(c, "Graphics/Buttons/ScrollBarLeft.png"), true);
    rightArrow.setPicture(ctx::sprite(c, "Graphics/Buttons/ScrollBarRight.png"), true);
    rebuildTabs(true, 13);
}

void cpTabList::addTab(const std::string& name, cpObject* widget, const std::string& tooltip)
{
    if (static_cast<int>(tabs.size()) >= maxTabs) return;
    tabs.push_back({name, widget, tooltip.empty() ? name : tooltip});
}

void cpTabList::setTab(int index, const std::string& name, cpObject* widget, const std::string& tooltip)
{
    if (index < 0 || index >= getTabCount()) return;
    tabs[std::size_t(index)] = {name, widget, tooltip.empty() ? name : tooltip};
}

void cpTabList::setCurrentTabTooltip(const std::string& text)
{
    if (current >= 0 && current < getTabCount()) tabs[std::size_t(current)].tooltip = text;
}

void cpTabList::renameCurrentTab(const std::string& name)
{
    if (current < 0 || current >= getTabCount()) return;
    tabs[std::size_t(current)].name = name;
    rebuildTabs(false, getTitleCharacterSize());
}

void cpTabList::setMapTab(const std::string& fileName, const std::string& mapName)
{
    if (tabs.empty()) return;
    renameCurrentTab(fileName);
    std::string tip = fileName + ".map";
    if (!mapName.empty()) tip += "\n(" + mapName + ")";
    setCurrentTabTooltip(tip);
}

void cpTabList::setTabsFromWidgets(const std::vector<cpObject*>& widgets)
{
    for (std::size_t j = 0; j < widgets.size() && j < tabs.size(); ++j)
        tabs[j] = {widgets[j]->getText(), widgets[j], widgets[j]->getText()};
}

void cpTabList::removeCurrentTab() { removeTab(current); }

void cpTabList::removeTab(int index)
{
    if (index < 0 || index >= getTabCount()) return;
    tabs.erase(tabs.begin() + index);
}

void cpTabList::clearAndReserve(int n)
{
    tabs.clear();
    clearTabButtons();
    tabs.reserve(static_cast<std::size_t>(std::max(0, n)));
}

bool cpTabList::hasTabNamed(const std::string& text) const
{
    for (const auto& t : tabs) {
        std::string n = t.name;
        if (!n.empty() && n.back() == '*') n.pop_back();
        if (n == text || t.name == text) return true;
    }
    return false;
}

std::string cpTabList::getCurrentName() const
{
    return current >= 0 && current < getTabCount() ? tabs[std::size_t(current)].name : std::string();
}

cpObject* cpTabList::getCurrentWidget() const { return getTabWidget(current); }

cpObject* cpTabList::getTabWidget(int i) const
{
    return i >= 0 && i < getTabCount() ? tabs[std::size_t(i)].widget : nullptr;
}

void cpTabList::colourSlantedTab(int index, const sf::Color& points, const sf::Color& outline)
{
    if (index < 0 || index >= getTabButtonCount()) return;
    GradientPolygon& p = tabButtons[std::size_t(index)].getPolygon();
    if (p.getPointCount() < 5) return;
    p.setPointColor(0, points);
    p.setPointColor(4, points);
    for (std::size_t i = 0; i < 5; ++i) p.setPointOutlineColor(i, outline);
}

void cpTabList::selectTab(int index)
{
    if (tabs.empty() || index < 0 || index >= getTabCount()) return;
    previousTabName = getCurrentName();
    if (manageWidgets)
        if (cpObject* w = getCurrentWidget()) w->setShown(false);
    current = index;
    if (manageWidgets) {
        if (cpObject* w = getCurrentWidget()) {
            w->setShown(true);
            w->takeFocus();
            if (w->getTypeCode() == TypeWindow)
                if (auto* win = dynamic_cast<cpLabelledWindow*>(w)) win->setActive(true, false);
        }
        setText(tabs[std::size_t(index)].name);
    }
    if (slanted) {
        highlightCurrentTab();
    } else {
        applyTabPictures();
    }
}

void cpTabList::highlightCurrentTab()
{
    if (current < 0 || current >= getTabButtonCount()) return;
    colourSlantedTab(current, TabHighlight, TabHighlight);
    tabButtons[std::size_t(current)].setOutlineColour(TabHighlight);
}

void cpTabList::applyTabPictures()
{
    if (tabs.empty() || tabButtons.empty()) return;
    for (int i = 0; i < getTabButtonCount(); ++i) {
        cpShapeButton& b = tabButtons[std::size_t(i)];
        b.loadTabPictures(i == current ? "TabHorizontalBright" : "TabHorizontal");
        b.updateLayout("");
    }
}

void cpTabList::selectTabByName(const std::string& name)
{
    previousTabName = getCurrentName();
    for (int i = 0; i < getTabCount(); ++i)
        if (tabs[std::size_t(i)].name == name) return selectTab(i);
    selectTab(0);
}

bool cpTabList::trySelectTabByName(const std::string& name)
{
    previousTabName = getCurrentName();
    for (int i = 0; i < getTabCount(); ++i)
        if (tabs[std::size_t(i)].name == name) {
            selectTab(i);
            return true;
        }
    return false;
}

void cpTabList::rebuildTabs(bool resetSelection, int fontSize)
{
    const std::string fontFile = fontName.empty() ? ctx::regularFontName(context) : fontName;
    cpObject::setFont(fontFile, static_cast<unsigned>(fontSize));
    titleButton.setFont(fontFile, static_cast<unsigned>(fontSize));
    clearTabButtons();
    visibleCount = firstVisible = lastVisible = 0;
    if (resetSelection) current = 0;
    tabTopColour = sf::Color(240, 250, 255, 255);
    tabBottomColour = ctx::tabColour(context);
    if (tabs.empty()) return;
    float runX = x + 5;
    for (const auto& t : tabs) {
        ByteText text = titleButton.getLabel();
        text.setString(t.name);
        if (text.localRect().width > tabWidth) text = ctx::fitWithEllipsis(text, true, false, tabWidth);
        const float lw = text.localRect().width;
        tabButtons.emplace_back();
        cpShapeButton& b = tabButtons.back();
        if (slanted) {
            b.create(context, true, true, text.getString(), false, runX, y - 19, 7, -3, 11);
            GradientPolygon poly;
            const sf::Color black = sf::Color::Black;
            poly.addPoint({0, slantWidth - 2}, tabBottomColour, black);
            poly.addPoint({slantWidth - 2, 0}, tabTopColour, black);
            poly.addPoint({slantWidth + lw - 1.51f, 0}, tabTopColour, black);
            poly.addPoint({slantWidth + lw, 1.51f}, tabTopColour, black);
            poly.addPoint({slantWidth + lw, 18}, tabBottomColour, black);
            poly.setOutlineWidth(1.f);
            poly.setPosition(runX, y - 19);
            b.setShape(poly);
        } else {
            b.create(context, true, true, text.getString(), true, runX, y - 23, 5, 2, 12);
        }
        b.setParent(this);
        b.setFont(fontFile, static_cast<unsigned>(fontSize));
        ctx::unregisterWidget(context, &b, true);
        runX += lw;
        if (x + width >= runX + slantWidth) ++visibleCount;
        runX += tabGap;
    }
    lastVisible = firstVisible + visibleCount - 1;
    for (auto& t : tabs)
        if (t.widget) t.widget->setShown(false);
    selectTab(current);
    const bool allFit = firstVisible == 0 && lastVisible == getTabCount() - 1;
    leftArrow.setShown(!allFit);
    rightArrow.setShown(!allFit);
    innerWidth = allFit ? width - 2 : width - 2 - 34;
    titleButton.setSize(innerWidth, titleButton.getHeight());
    setTitleOffset(allFit ? 0.f : 17.f);
    cpTabList::setPosition(x, y);
}

void cpTabList::layoutTabs()
{
    if (tabs.empty()) return;
    visibleCount = 0;
    float runX = x + 5;
    const float ty = slanted ? y - 19 : y - 23;
    for (int i = firstVisible; i < getTabButtonCount(); ++i) {
        cpShapeButton& b = tabButtons[std::size_t(i)];
        b.setPosition(runX, ty);
        const float lw = b.labelWidth();
        if (x + width >= slantWidth + runX + lw) ++visibleCount;
        runX += lw + tabGap;
    }
    lastVisible = visibleCount + firstVisible - 1;
}

cFlaggedInt cpTabList::getClickedTab(bool clear)
{
    const cFlaggedInt c = clickedTab;
    if (clear) clickedTab = cFlaggedInt();
    return c;
}

cFlaggedInt cpTabList::getRightClickedTab(bool clear)
{
    const cFlaggedInt c = rightClickedTab;
    if (clear) rightClickedTab = cFlaggedInt();
    return c;
}

void* cpTabList::getClickedTabButtonData(bool clear)
{
    const int i = clickedTab.getValue();
    void* d = (i >= 0 && i < getTabButtonCount()) ? tabButtons[std::size_t(i)].getUserPointer() : nullptr;
    if (clear) clickedTab = cFlaggedInt();
    return d;
}

void cpTabList::setPosition(float nx, float ny)
{
    cpLabelledWindow::setPosition(nx, ny);
    layoutTabs();
    if (manageWidgets)
        for (auto& t : tabs)
            if (t.widget) t.widget->setPosition(x, y);
    innerWidth = width - 2 - 34;
    leftArrow.setPosition(x + 1, y + 1);
    rightArrow.setPosition(x + 17 + innerWidth + 3, y + 1);
}

void cpTabList::setSize(float w, float h)
{
    cpLabelledWindow::setSize(w, h);
    for (auto& t : tabs)
        if (t.widget) t.widget->setSize(w, h);
    rebuildTabs(false, getTitleCharacterSize());
    cpTabList::setPosition(x, y);
}

void cpTabList::setFont(const std::string& f, unsigned size) { cpObject::setFont(f, size); }
void cpTabList::setCharacterSize(int size) { cpObject::setCharacterSize(size); }

int cpTabList::handleInput(LiveInput& input)
{
    inputConsumed = false;
    if (ctx::busy(context)) return StateIdle;
    if (!moving && !resizing) {
        if (firstVisible > 0 && firstVisible <= getTabCount()) {
            const int s = leftArrow.handleInput(input);
            if (s == StateOver) ctx::showTooltip(context, tabs[std::size_t(firstVisible - 1)].tooltip, false, 0, 0);
            if ((s == StateLeftDown && input.isTimedMouseButtonDown(MouseLeft)) ||
                (focused && input.isKeyDown(KeyLeft))) {
                input.setKeyLock(KeyLeft, true);
                --firstVisible;
                --lastVisible;
                layoutTabs();
            }
        }
        if (visibleCount > 0 && lastVisible >= -1 && lastVisible < getTabCount() - 1) {
            const int s = rightArrow.handleInput(input);
            if (s == StateOver) ctx::showTooltip(context, tabs[std::size_t(lastVisible + 1)].tooltip, false, 0, 0);
            if ((s == StateLeftDown && input.isTimedMouseButtonDown(MouseLeft)) ||
                (focused && input.isKeyDown(KeyRight))) {
                input.setKeyLock(KeyRight, true);
                ++firstVisible;
                ++lastVisible;
                layoutTabs();
            }
        }
        if (!tabs.empty()) {
            // Tabs removed since the last rebuild have no entry any more.
            const int last = std::min({lastVisible, getTabButtonCount() - 1, getTabCount() - 1});
            for (int i = firstVisible; i <= last; ++i) {
                if (onlyCurrentTab && i != current) continue;
                cpShapeButton& b = tabButtons[std::size_t(i)];
                const int s = b.handleInput(input);
                const bool dragFree = ctx::leftDragState(context) == 0;
                if (s == StateRightDown && dragFree && input.isMouseButtonDown(MouseRight)) {
                    input.setMouseLock(MouseRight, true);
                    rightClickedTab = cFlaggedInt(true, i);
                } else if (s == StateLeftDown && dragFree && input.isMouseButtonDown(MouseLeft)) {
                    if (selectOnClick) {
                        ctx::setFocus(context, this);
                        input.setMouseLock(MouseLeft, true);
                        selectTab(i);
                        ctx::playSound(context, "Sounds/Page flip book.wav", "Page flip book.wav");
                    }
                    clickedTab = cFlaggedInt(true, i);
                } else if (s == StateOver || s == StateLeftDown || s == StateClick) {
                    ctx::showTooltip(context, tabs[std::size_t(i)].tooltip, false, 0, 0);
                    if (slanted && i != current) colourSlantedTab(i, TabHover, TabHover);
                } else if (slanted && i != current) {
                    colourSlantedTab(i, tabBottomColour, sf::Color::Black);
                }
                if (slanted && i == current) {
                    colourSlantedTab(i, TabHighlight, TabHighlight);
                    b.setOutlineColour(TabHighlight);
                }
            }
        }
        if (manageWidgets)
            if (cpObject* w = getCurrentWidget()) {
                w->handleInput(input);
                if (w->isMouseOver() || w->isInputConsumed()) inputConsumed = true;
            }
    }
    if (moving || resizing || !inputConsumed) return cpLabelledWindow::handleInput(input);
    return StateIdle;
}

void cpTabList::draw()
{
    if (!shown || tabs.empty()) return;
    if (drawFrame) {
        cpLabelledWindow::draw();
        leftArrow.draw();
        rightArrow.draw();
    }
    if (manageWidgets)
        if (cpObject* w = getCurrentWidget()) w->draw();
    if (visibleCount > 0) {
        const int last = std::min(lastVisible, getTabButtonCount() - 1);
        if (!onlyCurrentTab)
            for (int i = last; i >= firstVisible; --i)
                if (i != current) tabButtons[std::size_t(i)].draw();
        if (current >= firstVisible && current <= last) tabButtons[std::size_t(current)].draw();
    }
}

void cpTabList::render()
{
    cpObject::render();
    if (!renderWindow) return;
    const int last = std::min(lastVisible, getTabButtonCount() - 1);
    for (int i = last; i >= firstVisible; --i) renderWindow->draw(tabButtons[std::size_t(i)].getPolygon());
}

}  // namespace cp
