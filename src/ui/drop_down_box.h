// The closed list: a one-line box showing the current entry with an expand
// button at its right end. A click, Return or Down opens a selection box
// below it (or above it near the bottom of the window); hovering browses, a
// click, Return or Escape closes it again; letter keys jump to the next entry
// with that initial.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/frame.h"
#include "ui/selection_box.h"

namespace cp {

class cpDropDownBox : public cpObject {
public:
    cpDropDownBox();
    ~cpDropDownBox() override;
    cpDropDownBox(const cpDropDownBox&) = delete;
    cpDropDownBox& operator=(const cpDropDownBox&) = delete;

    void create(cpContext* context, const std::string& label, cpObject* parent, float x, float y, float width);

    // Entries.
    void addEntry(const std::string& text, int32_t value);
    void addEntries(const std::vector<std::string>& texts, bool selectFirst, bool skipFirst,
                    const std::string& prefix);
    void addFolderFiles(const std::string& folder, const std::string& extension, bool relativePaths);
    void removeEntry(const std::string& text);
    void removeLastEntry();
    void clearEntries();
    void sortEntries();

    // Selection.
    void select(int index, bool takeFocus, bool closeList);
    void selectByText(const std::string& text, bool takeFocus, bool closeList, bool addIfMissing);
    void selectLast(bool takeFocus, bool closeList);
    void closeList(bool reselect, bool playSound);

    // Queries.
    std::string getSelectedText();
    std::string getChosenText() const;
    int getSelectedIndex() const;
    int32_t getSelectedValue() const;
    std::string getEntryText(int i) const;
    bool hasEntry(const std::string& text) const;
    int getEntryCount() const;
    bool takeRightClicked();
    int32_t takeRightClickedValue();
    bool takeSelectionChanged(bool clear);
    bool takeListClosed(bool clear);
    bool takeListSelectionChanged(bool clear);
    bool wasEntryChosen() const { return entryChosen; }
    bool wasRightClicked() const { return rightClicked; }
    bool wasToggled() const { return toggled; }
    bool isListShown() const;
    cpSelectionBox* getList() const { return list.get(); }
    cpButton* getExpandButton() const { return expandButton.get(); }
    void setMaxListHeight(float h) { maxListHeight = h; }
    float getListHeight() const { return listHeight; }
    void setShrinkKeepsStart(bool k) { shrinkKeepsStart = k; }
    void setSelectionChanged(bool v) { selectionChanged = v; }
    void setEntryChosen(bool v) { entryChosen = v; }
    void setRightClicked(bool v) { rightClicked = v; }
    void setListClosed(bool v) { listClosed = v; }
    int getCurrentIndex() const { return currentIndex; }
    void setCurrentIndex(int i) { currentIndex = i; }
    cDynamicSizeFrame* getFrame() const { return frame.get(); }

    // Appearance.
    void setEnabledWithColour(bool enabled, bool recolour);
    void setLabelCharacterSize(int size);
    void setFontAndSize(const std::string& fontFile, unsigned size);
    void shortenLabel();

    // Letter jump (browsing, like a hover).
    void jumpToLetter(char letter);
    void handleTypeAhead(LiveInput& input);

    bool isPopupOpen() const override { return isListShown(); }
    void setPosition(float x, float y) override;
    void setSize(float w, float h) override;
    void setTopColour(const sf::Color& c) override;
    void setTextStyle(unsigned style) override;
    void setCharacterSize(int size) override;
    void setTextColour(const sf::Color& c) override;
    void setShown(bool shown) override;
    void draw() override;
    int handleInput(LiveInput& input) override;
    void updateLayout(const std::string& text) override;

private:
    void placeListAboveWhenLow();
    void growList();

    std::unique_ptr<cpButton> expandButton;
    std::unique_ptr<cpSelectionBox> list;
    sf::Color labelColour = sf::Color::Black;
    float maxListHeight = 0;
    float listHeight = 0;
    float rowStep = 0;
    bool listHovered = false;
    bool pressOnEntries = false;
    bool pressArmed = false;
    int32_t currentIndex = 0;
    bool selectionChanged = false;
    bool toggled = false;
    bool entryChosen = false;
    bool rightArmed = false;
    bool rightClicked = false;
    bool listClosed = false;
    std::unique_ptr<cDynamicSizeFrame> frame;
    bool shrinkKeepsStart = true;
};

}  // namespace cp
