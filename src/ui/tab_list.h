// A window with a row of tabs along its top edge. Each tab has a name, a
// tooltip and usually a page widget that the list shows while the tab is
// chosen. Tabs are drawn with the tab picture frames or, in the slanted
// style, as five-point outlines. When the tabs do not all fit, two arrows in
// the title bar scroll the row.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/flagged_int.h"
#include "ui/labelled_window.h"

namespace cp {

struct cpTabEntry {
    std::string name;
    cpObject* widget = nullptr;
    std::string tooltip;
};

class cpTabList : public cpLabelledWindow {
public:
    cpTabList();

    void create(cpContext* context, const std::string& title, int maxTabs, bool movable, bool resizable, float x,
                float y, float w, float h, bool titleShown, cpObject* parent, bool slanted);

    void addTab(const std::string& name, cpObject* widget, const std::string& tooltip);
    void setTab(int index, const std::string& name, cpObject* widget, const std::string& tooltip);
    void setCurrentTabTooltip(const std::string& text);
    void renameCurrentTab(const std::string& name);
    void setMapTab(const std::string& fileName, const std::string& mapName);
    void setTabsFromWidgets(const std::vector<cpObject*>& widgets);
    void removeAllTabs() { tabs.clear(); }
    void removeCurrentTab();
    void removeTab(int index);
    void clearAndReserve(int n);
    std::vector<cpTabEntry> getTabs() const { return tabs; }
    bool hasTabNamed(const std::string& text) const;

    void selectTab(int index);
    void selectTabByName(const std::string& name);
    bool trySelectTabByName(const std::string& name);
    void rebuildTabs(bool resetSelection, int fontSize);
    void rebuildTabsKeepSelection(int fontSize) { rebuildTabs(false, fontSize); }
    void layoutTabs();
    void applyTabPictures();
    void highlightCurrentTab();

    bool hasClickedTab() const { return clickedTab.isSet(); }
    bool hasRightClickedTab() const { return rightClickedTab.isSet(); }
    cFlaggedInt getClickedTab(bool clear);
    cFlaggedInt getRightClickedTab(bool clear);
    void clearClickedTab() { clickedTab = cFlaggedInt(); }
    void clearRightClickedTab() { rightClickedTab = cFlaggedInt(); }
    void* getClickedTabButtonData(bool clear);
    int getTitleCharacterSize() const { return static_cast<int>(titleButton.getCharacterSize()); }

    // Plain accessors.
    int getCurrent() const { return current; }
    int getTabCount() const { return static_cast<int>(tabs.size()); }
    std::string getCurrentName() const;
    cpObject* getCurrentWidget() const;
    cpObject* getTabWidget(int i) const;
    std::string getPreviousTabName() const { return previousTabName; }
    int getFirstVisible() const { return firstVisible; }
    int getLastVisible() const { return lastVisible; }
    int getVisibleCount() const { return visibleCount; }
    float getInnerWidth() const { return innerWidth; }
    cpShapeButton& getTabButton(int i) { return tabButtons[static_cast<std::size_t>(i)]; }
    int getTabButtonCount() const { return static_cast<int>(tabButtons.size()); }
    cpButton& getLeftArrow() { return leftArrow; }
    cpButton& getRightArrow() { return rightArrow; }
    void setTabWidth(float w) { tabWidth = w; }
    void setTabGap(float g) { tabGap = g; }
    void setManageWidgets(bool m) { manageWidgets = m; }
    void setSelectOnClick(bool s) { selectOnClick = s; }
    void setDrawFrame(bool d) { drawFrame = d; }
    void setSlanted(bool s) { slanted = s; }
    void setOnlyCurrentTab(bool o) { onlyCurrentTab = o; }

    void setPosition(float x, float y) override;
    void setSize(float w, float h) override;
    void setFont(const std::string& fontFile, unsigned characterSize) override;
    void setCharacterSize(int size) override;
    void draw() override;
    void render() override;
    int handleInput(LiveInput& input) override;

private:
    void resetSettings();
    void clearTabButtons();
    void colourSlantedTab(int index, const sf::Color& points, const sf::Color& outline);

    int32_t visibleCount = 0;
    int32_t firstVisible = 0;
    int32_t lastVisible = 0;
    int32_t current = 0;
    std::vector<cpTabEntry> tabs;
    // Tab buttons are registered and unregistered by address: keep them still.
    std::deque<cpShapeButton> tabButtons;
    cpButton leftArrow;
    cpButton rightArrow;
    float tabWidth = 0;
    float tabGap = 0;
    float slantWidth = 0;
    float innerWidth = 0;
    int32_t maxTabs = 0;
    cFlaggedInt clickedTab;
    cFlaggedInt rightClickedTab;
    bool manageWidgets = true;
    bool selectOnClick = true;
    sf::Color tabTopColour = sf::Color::Black;
    sf::Color tabBottomColour = sf::Color::Black;
    bool drawFrame = false;
    bool slanted = true;
    bool onlyCurrentTab = false;
    std::string previousTabName;
};

}  // namespace cp
