// A one-column list of text entries with one selected entry: the list a
// drop-down box opens, the pull-down lists and submenus of the menu bar, and
// stand-alone lists. Selection by click or drag, arrow keys, Home, End, Page
// Up and Down, the mouse wheel or a per-entry shortcut; a vertical scroll bar
// when the entries do not fit; optional tick marks.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <SFML/Graphics/Sprite.hpp>

#include "base/flagged_int.h"
#include "ui/frame.h"
#include "ui/object.h"
#include "ui/scroll_bar.h"

namespace cp {

class cpSelectionBox : public cpObject {
public:
    cpSelectionBox();

    void create(cpContext* context, bool hoverSelects, bool tickColumn, cpObject* parent, float x, float y,
                float width, float height);

    // Entries.
    void addItem(const std::string& text, int32_t shortcutKey, int32_t secondKey, void* userData, int32_t value);
    void removeItem(const std::string& text);
    void removeLastItem();
    void copyItems(std::vector<std::pair<std::string, int32_t>>& list) const;
    void getItemTexts(std::vector<std::string>& list) const;
    std::string getItemText(int index) const;
    int getCount() const { return count; }
    int32_t getValue(int index) const;
    void* getUserData(int index) const;
    bool isTicked(int index) const;

    // Selection.
    int getSelected() const { return selected; }
    void setSelected(int index) { selected = index; }
    void select(int index, bool centre);
    bool hasChanged() const { return changedThisFrame; }
    void setChanged(bool flag);
    bool takeChangedLatch(bool clear);
    void setChangedLatch(bool flag) { changedLatch = flag; }
    cFlaggedInt takeRightClicked(bool clear);
    bool isRowHidden(int index) const;
    void centreOnSelection();
    void scrollSelectionIntoView();
    int getFirstVisible() const { return firstVisible; }
    int getVisibleRows() const { return visibleRows; }

    // Ticks.
    void setTicked(int index, bool ticked);
    cFlaggedInt getLastTicked() const { return lastTicked; }

    bool selectByShortcut(LiveInput& input);

    // Layout and state.
    void setWidth(float width);
    void fitItemWidth(int index);
    void fitAllItemWidths();
    void updateScrollBarShown();
    bool hasTickColumn() const { return tickColumn; }
    bool isMouseInList() const { return mouseInList; }
    void setMouseInList(bool m) { mouseInList = m; }
    bool isMouseOverEntries() const { return mouseOverEntries; }
    void setMouseOverEntries(bool m) { mouseOverEntries = m; }
    bool isScrollBarShown() const { return scrollBarShown; }
    cScrollBar& getScrollBar() { return scrollBar; }
    cDynamicSizeFrame& getFrame() { return frame; }
    float getRowPitch() const { return static_cast<float>(rowHeight) + 5.f; }

    void setPosition(float x, float y) override;
    void setSize(float w, float h) override;
    void setFont(const std::string& fontFile, unsigned characterSize) override;
    void setTopColour(const sf::Color& c) override;
    void setTextStyle(unsigned style) override;
    void setCharacterSize(int size) override;
    void setShown(bool shown) override;
    void draw() override;
    int handleInput(LiveInput& input) override;
    void updateLayout(const std::string& text) override;

private:
    float rowTop(int row) const;
    void markChanged();

    std::vector<ByteText> entries;
    int32_t visibleRows = 0;
    int32_t selected = 0;
    int32_t firstVisible = 0;
    uint32_t rowHeight = 0;
    GradientPolygon highlight;
    cScrollBar scrollBar;
    bool hoverSelects = false;
    bool tickColumn = false;
    bool mouseInList = false;
    int32_t count = 0;
    bool scrollBarShown = false;
    float scrollBarWidth = 0;
    float tickColumnWidth = 0;
    sf::Sprite tickSprite;
    std::vector<bool> ticks;
    cFlaggedInt lastTicked;
    std::vector<int32_t> shortcutKeys;
    std::vector<int32_t> secondKeys;
    std::vector<void*> userData;
    bool changedThisFrame = false;
    bool changedLatch = false;
    std::vector<int32_t> values;
    cFlaggedInt rightClicked;
    cDynamicSizeFrame frame;
    bool mouseOverEntries = false;
};

}  // namespace cp
