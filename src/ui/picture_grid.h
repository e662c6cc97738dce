// The picture-grid selection box: a window showing a list of pictures as a
// page of equal cells (a fixed number of columns and rows) with a vertical
// scroll bar when the list is longer than a page. The user points at a cell
// (its caption is the tooltip), presses it (it becomes the selected entry,
// framed in red), double-clicks it, scrolls with the wheel, the bar or the
// keys, jumps to a caption by typing its first letter and, where the owner
// switches it on, filters the list through a search field.
//
// Owners keep the grid by value, fill it with entries (one per picture) and
// read back each frame which entry is selected or hovered and whether a cell
// was pressed, released or double-clicked. The grid owns its cell buttons and
// drives them itself: they are not registered with the GUI context.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "media/big_image.h"
#include "base/flagged_int.h"
#include "platform/gradient_polygon.h"
#include "ui/button.h"
#include "ui/labelled_window.h"
#include "ui/scroll_bar.h"
#include "ui/text_input_box.h"

namespace cp {

// One picture of a grid.
struct cPictureGridEntry {
    std::string picturePath;     // working folder + "/" + name (sheet path for sheet cells); for callers
    std::string pictureName;     // resource name of the picture shown; key of selection by name
    std::string caption;         // tooltip; sorting, searching, letter jumps
    std::string label;           // the cell's label (drawn when labels are on)
    std::string cornerPicture;   // small picture at the top-right corner
    std::string overlayPicture;  // picture at the top-left corner when there is no corner picture
    std::string stateText;       // "", "Yes" (tinted grey) or "No" (untinted)
    bool markedRed = false;
    bigimage::cBigSprite layers[4];
    bool isLayered = false;
    bool isBigPicture = false;   // a cell of a large sprite sheet
    std::string badgePicture;
};

class cpPictureGridSelectionBox : public cpLabelledWindow {
public:
    cpPictureGridSelectionBox();
    ~cpPictureGridSelectionBox() override;

    // columns and rows size the window; the page is then laid out from the
    // window size. The three window options go to cpLabelledWindow::create.
    void create(cpContext* context, int columns, int rows, const std::string& title, bool windowOption1, float x,
                float y, bool windowOption2, bool windowOption3, bool cellShapesShown, int cellWidth,
                int cellHeight, const std::string& folder, bool hasScrollBar, bool clipCells, cpObject* parent);
    // Re-sizes an already created grid in place (cell size, page size, folder).
    void reconfigure(int columns, int rows, const std::string& title, float x, float y, bool cellShapesShown,
                     int cellWidth, int cellHeight, const std::string& folder, bool hasScrollBar, bool clipCells);

    // ---- entries ----
    void addPicture(const std::string& caption, const std::string& pictureName, const std::string& label = "",
                    const std::string& cornerPicture = "", const std::string& overlayPicture = "",
                    const std::string& stateText = "", bool markedRed = false,
                    const std::string& badgePicture = "");
    void addEntry(const std::string& pictureName, const std::string& label = "", const std::string& cornerPicture = "",
                  const std::string& overlayPicture = "", const std::string& stateText = "", bool markedRed = false,
                  const std::string& badgePicture = "");
    void addLayeredPicture(const std::string& caption, const bigimage::cBigSprite& layer1,
                           const bigimage::cBigSprite& layer2, const bigimage::cBigSprite& layer3,
                           const bigimage::cBigSprite& layer4);
    void clear();
    virtual void rebuildGrid();
    void refreshCells(bool saveAll);
    void saveAllEntries() { allEntries = entries; }

    // Fills the grid with the pictures of a folder (relative to the working
    // folder). A folder under "Modules/" is read relative to the folder that
    // holds the user's Modules folder when moduleFolder (the current module's
    // folder, given by the module editor) is not empty.
    void loadFolder(const std::string& folder, bool sortAndSave, bool firstFramesOnly, bool allFaces,
                    const std::string& moduleFolder = "");

    // ---- list operations ----
    void sortByCaption();
    void applySearch();
    void handleLetterKeys(LiveInput& input);
    void jumpToLetter(const std::string& letter);
    void selectByCaption(const std::string& text, bool scroll);
    bool selectByPictureName(const std::string& text);
    void setCaptions(const std::vector<std::string>& captions);

    // ---- selection and scrolling ----
    void setSelected(int index, bool scrollIntoView);
    void scrollToSelection(bool movePointer);
    void scrollToTop();
    int cellIndexOf(int entryIndex) const { return entryIndex - columns * firstRow; }

    // ---- queries (empty text for an index outside the list) ----
    std::string captionAt(int index) const;
    std::string pictureNameAt(int index) const;
    int32_t entryListSize() const { return static_cast<int32_t>(entries.size()); }
    const cPictureGridEntry* entryAt(int index) const;
    bool isHovering() const { return hovered.isSet(); }
    int32_t hoveredIndex() const { return hovered.getValue(); }
    std::string selectedPictureName() const { return pictureNameAt(selectedIndex); }
    std::string selectedCaption() const { return captionAt(selectedIndex); }
    std::string hoveredPictureName() const;
    std::string hoveredCaption() const;
    std::string hoveredLabel() const;
    const std::vector<cPictureGridEntry>& getEntries() const { return entries; }
    const std::vector<cPictureGridEntry>& getAllEntries() const { return allEntries; }

    // ---- cell helpers ----
    void resetCellButtons();
    void setCellPicturesWhite();
    void setCellHoverSound(bool on);
    // The cell button, or null for an index outside the page.
    cpButton* cellAt(int cellIndex);
    void setCellGrey(int cellIndex, int level);
    void setCellAlpha(int cellIndex, int alpha);
    void setCornerPicture(int entryIndex, const std::string& pictureName);

    // ---- plain accessors ----
    int32_t getSelectedIndex() const { return selectedIndex; }
    void pressEntry(int index) { selectedIndex = index; pressedThisFrame = true; }
    cFlaggedInt* getHovered() { return &hovered; }
    int32_t getCellWidth() const { return cellWidth; }
    int32_t getCellHeight() const { return cellHeight; }
    int32_t getCellCount() const { return cellCount; }
    int32_t getColumns() const { return columns; }
    int32_t getVisibleRows() const { return visibleRows; }
    int32_t getTotalRows() const { return totalRows; }
    int32_t getFirstRow() const { return firstRow; }
    int32_t getEntryCount() const { return entryCount; }
    bool getSelectOnPress() const { return selectOnPress; }
    void setSelectOnPress(bool on) { selectOnPress = on; }
    bool wasLeftPressed() const { return leftPressed; }
    bool wasLeftReleased() const { return leftReleased; }
    bool wasRightPressed() const { return rightPressed; }
    bool wasRightReleased() const { return rightReleased; }
    void clearLeftPressAndRelease() { leftPressed = leftReleased = false; }
    void clearRightPressAndRelease() { rightPressed = rightReleased = false; }
    bool wasPressedThisFrame() const { return pressedThisFrame; }
    void clearPressedThisFrame() { pressedThisFrame = false; }
    bool hasHoverChanged() const { return hoverChanged; }
    bool getSizeFilter() const { return sizeFilter; }
    void setSizeFilter(bool on) { sizeFilter = on; }
    bool isSelectionFrameShown() const { return selectionFrameShown; }
    void setSelectionFrameShown(bool on) { selectionFrameShown = on; }
    bool getShrinkToFit() const { return shrinkToFit; }
    void setShrinkToFit(bool on) { shrinkToFit = on; }
    bool getTitleShowsHover() const { return titleShowsHover; }
    void setTitleShowsHover(bool on) { titleShowsHover = on; }
    bool getLetterJumpOff() const { return letterJumpOff; }
    void setLetterJumpOff(bool on) { letterJumpOff = on; }
    bool getGlowPass() const { return glowPass; }
    void setGlowPass(bool on) { glowPass = on; }
    bool areLabelsShown() const { return labelsShown; }
    void setLabelsShown(bool on) { labelsShown = on; }
    bool areLabelsRightAligned() const { return labelsRightAligned; }
    void setLabelsRightAligned(bool on) { labelsRightAligned = on; }
    bool getHasScrollBar() const { return hasScrollBar; }
    void setHasScrollBar(bool on) { hasScrollBar = on; }
    bool wasDoubleClickedSameEntry() const { return doubleClickedSameEntry; }
    bool wasLastPressDoubleClick() const { return lastPressWasDoubleClick; }
    bool hasSelectionChanged() const { return selectionChanged; }
    bool getPulsingFrame() const { return pulsingFrame; }
    void setPulsingFrame(bool on) { pulsingFrame = on; }
    int32_t getPulseLevel() const { return pulseLevel; }
    void setPulseLevel(int32_t v) { pulseLevel = v; }
    bool getPulseRising() const { return pulseRising; }
    void setPulseRising(bool on) { pulseRising = on; }
    cpButton* getHoveredCell() const { return hoveredCell; }
    void setCornerOffset(float ox, float oy) { cornerOffsetX = ox; cornerOffsetY = oy; }
    void setLabelOffset(int32_t ox, int32_t oy) { labelOffsetX = ox; labelOffsetY = oy; }
    bool getMeasureLabelsWithFont() const { return measureLabelsWithFont; }
    void setMeasureLabelsWithFont(bool on) { measureLabelsWithFont = on; }
    bool isSearchFieldShown() const { return searchFieldShown; }
    void setSearchFieldShown(bool on) { searchFieldShown = on; }
    void setBadgeOffset(float ox, float oy) { badgeOffsetX = ox; badgeOffsetY = oy; }
    cScrollBar* getScrollBar() { return &scrollBar; }
    cpTextInputBox* getSearchField() { return &searchField; }
    const std::string& getFolder() const { return folder; }
    const std::string& getAbsoluteFolder() const { return absoluteFolder; }
    const std::string& getWorkingFolder() const { return workingFolder; }
    const std::vector<std::string>& getLoadedFolders() const { return loadedFolders; }
    const std::string& getRequestedName() const { return requestedName; }
    const std::string& getStoredTitle() const { return title; }
    bool getClipCells() const { return clipCells; }
    const GradientPolygon& getSelectionFrame(int i) const { return selectionFrames[static_cast<size_t>(i)]; }

    // ---- window operations ----
    void setPosition(float x, float y) override;
    void setShown(bool shown) override;
    void draw() override;
    int handleInput(LiveInput& input) override;
    void setFocused(bool focused) override;
    bool isPopupOpen() const override { return false; }

protected:
    void clearContents(bool scrollBar, bool clip);
    // The page layout shared by create and reconfigure (steps after the window).
    void layoutCells(float windowWidth, float windowHeight, float titleHeight, bool shortBar, bool createBar);
    void updateRange();
    void showEntryOnCell(int cellIndex, const cPictureGridEntry& entry, bool centred, bool keepOffset);
    void drawLabel(const cpButton& cell) const;
    // Draws a picture by resource name at a position (optionally scaled).
    void drawNamedPicture(const std::string& name, float px, float py, float scale, bool rightAlignedAt) const;

    std::deque<cpButton> cells;  // widgets stay where they were made
    std::vector<cPictureGridEntry> entries;
    cScrollBar scrollBar;
    cFlaggedInt hovered;
    cFlaggedInt previousHovered;
    bool hoverChanged = false;
    cFlaggedInt lastPressed;
    bool selectionChanged = false;
    int32_t cellWidth = 0, cellHeight = 0;
    int32_t entryCount = 0;
    int32_t selectedIndex = 0;
    int32_t cellCount = 0;
    int32_t visibleRows = 0;
    int32_t totalRows = 0;
    int32_t firstRow = 0;
    int32_t columns = 0;
    int32_t previousFirstRow = 0;
    bool pressedThisFrame = false;
    bool cellShapesShown = false;
    bool hasScrollBar = false;
    std::string folder;
    std::string workingFolder;
    std::string absoluteFolder;
    std::vector<GradientPolygon> selectionFrames;
    bool selectOnPress = true;
    std::string title;
    bool titleShowsHover = false;
    bool leftPressed = false, leftReleased = false, rightPressed = false, rightReleased = false;
    bool clipCells = false;
    bool labelsShown = false;
    bool labelsRightAligned = false;
    bool sizeFilter = false;
    std::vector<std::string> loadedFolders;
    bool glowPass = false;
    bool selectionFrameShown = true;
    bool shrinkToFit = true;
    bool cellHoverSound = true;
    bool letterJumpOff = false;
    bool doubleClickedSameEntry = false;
    bool lastPressWasDoubleClick = false;
    bool pulsingFrame = false;
    int32_t pulseLevel = 0;
    bool pulseRising = true;
    std::string requestedName;
    cpButton* hoveredCell = nullptr;
    float cornerOffsetX = 0, cornerOffsetY = 0;
    int32_t labelOffsetX = 0, labelOffsetY = 0;
    bool measureLabelsWithFont = false;
    bool searchFieldShown = false;
    cpTextInputBox searchField;
    std::vector<cPictureGridEntry> allEntries;
    float badgeOffsetX = 0, badgeOffsetY = 0;
};

}  // namespace cp
