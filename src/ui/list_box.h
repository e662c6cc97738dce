// The table widget: a framed window with an optional title bar, a header line
// with one title per column, rows of typed cells below it and a vertical
// scroll bar on the right.
//
// A screen creates it once, adds its columns, then fills it in batches:
// listBoxClearRows, one listBoxAddRow per entry (cells made with the cell
// factories below), and updateAfterChange once. Every frame the context (or
// the owning window) runs handleInput and draw; the owning screen reads the
// results of the pass (clicks, double clicks, the current row, the
// selection) in its process step of the same frame.
//
// Column kinds: 1 text, 2 coloured text, 3 numeric text, 4 number,
// 5 picture, 6 time ("%d/%m"), 7 dual text (two lines).
//
// Selection: single (the current row), multiple (the selection list, rows in
// the order they were added to it) or cell selection (a column and row).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/flagged_int.h"
#include "base/flagged_int_pair.h"
#include "ui/button.h"
#include "ui/labelled_window.h"
#include "ui/list_box_cells.h"
#include "ui/scroll_bar.h"

namespace cp {

enum ListBoxColumnKind : int32_t {
    ColumnText = 1,
    ColumnColouredText = 2,
    ColumnNumericText = 3,
    ColumnNumber = 4,
    ColumnPicture = 5,
    ColumnTime = 6,
    ColumnDualText = 7
};

struct cListBoxColumn {
    std::string title;
    int32_t width = 0;
    int32_t kind = ColumnText;
    ByteText headerText;
    bool shown = true;
    bool leftAligned = false;
    std::string tooltipText;

    int32_t getWidth() const { return width; }
    void setWidth(int32_t w) { width = w; }
    int32_t getKind() const { return kind; }
    bool isShown() const { return shown; }
    void setShown(bool s) { shown = s; }
    bool isLeftAligned() const { return leftAligned; }
    void setLeftAligned(bool l) { leftAligned = l; }
    ByteText& getHeaderText() { return headerText; }
    float getHeaderTextWidth() const;
    float getHeaderTextHeight() const;
    std::string getTitle() const { return title; }
    void setTitle(const std::string& t) { title = t; }
};

// Selected-cell rectangle (window pixels).
struct cListBoxCellRect {
    float left = 0, right = 0, bottom = 0, top = 0;
};

class cpListBox : public cpLabelledWindow {
public:
    cpListBox();
    ~cpListBox() override;

    // ---- creation -------------------------------------------------------
    void reset();
    void create(cpContext* context, int columnCapacity, const std::string& title, bool movable, bool resizable,
                bool titled, float x, float y, float width, float height, bool multiSelection,
                bool allRowLines, bool sortOnHeaderClick, bool cellSelection, bool sortModeButton,
                cpObject* parentWindow, const std::string& frameStyle);

    // ---- widget operations ------------------------------------------------
    void setPosition(float x, float y) override;
    void setCharacterSize(int size) override;
    void setShown(bool shown) override;
    void draw() override;
    int handleInput(LiveInput& input) override;

    // ---- columns ----------------------------------------------------------
    void addColumn(const std::string& title, int32_t width, int32_t kind, bool shown,
                   const std::string& tooltipText);
    void setColumnTitle(int column, const std::string& text);
    std::vector<cListBoxColumn>& getColumns() { return columns; }
    const std::vector<cListBoxColumn>& getColumns() const { return columns; }
    int32_t getColumnCount() const { return columnCount; }
    // Column i; an index outside the list gives an empty scratch column.
    cListBoxColumn& getColumn(int column);
    int32_t getColumnWidth(int column) const;
    void setColumnWidth(int column, int32_t width);
    int32_t getColumnKind(int column) const;
    bool isColumnShown(int column) const;
    void setColumnShown(int column, bool shown);
    bool isColumnLeftAligned(int column) const;
    void setColumnLeftAligned(int column, bool leftAligned);
    void setColumnEllipsis(int column, bool ellipsis);
    bool isColumnEllipsis(int column) const;
    void setColumnFontSize(int column, int32_t size);
    int32_t getColumnFontSize(int column) const;

    // ---- cell factories: the handle passed in keeps the new cell, the
    // result is an independent copy ------------------------------------------
    static cListBoxDataCellHandle setTextCell(cListBoxDataCellHandle& h, const std::string& text);
    static cListBoxDataCellHandle setColouredTextCell(cListBoxDataCellHandle& h, const std::string& text,
                                                      const sf::Color& colour);
    static cListBoxDataCellHandle setDualTextCell(cListBoxDataCellHandle& h, const std::string& text,
                                                  const std::string& text2, const sf::Color& colour);
    static cListBoxDataCellHandle setNumberCell(cListBoxDataCellHandle& h, int32_t number);
    static cListBoxDataCellHandle setTimeCell(cListBoxDataCellHandle& h, int64_t time);
    static cListBoxDataCellHandle setStringCell(cListBoxDataCellHandle& h, const ByteText& string);
    static cListBoxDataCellHandle setSpriteCell(cListBoxDataCellHandle& h, const sf::Sprite& sprite);
    static cListBoxDataCellHandle setNamedSpriteCell(cListBoxDataCellHandle& h, const sf::Sprite& sprite,
                                                     const std::string& name);
    static cListBoxDataCellHandle setDynamicSpriteCell(cListBoxDataCellHandle& h,
                                                       const bigimage::cBigSprite& layer1,
                                                       const bigimage::cBigSprite& layer2,
                                                       const bigimage::cBigSprite& layer3,
                                                       const bigimage::cBigSprite& layer4);

    // ---- rows -------------------------------------------------------------
    std::vector<cListBoxRow>& getRows() { return rows; }
    const std::vector<cListBoxRow>& getRows() const { return rows; }
    int32_t getRowCount() const { return rowCount; }
    void setRowCount(int32_t n) { rowCount = n; }
    // Appends a copy of a prepared row (missing cells become empty text cells).
    void appendRow(const cListBoxRow& row);
    cFlaggedInt findRowByText(const std::string& text, int column) const;
    int32_t findRowByNumber(int column, int32_t number) const;
    void selectRowByText(int column, const std::string& text);
    void selectRowByNumber(int column, int32_t number);

    // ---- selection ----------------------------------------------------------
    void selectRow(int row, bool scroll, bool forceLayout);
    void selectLastRow();
    int32_t getCurrentRow() const { return currentRow; }
    void setCurrentRow(int32_t row) { currentRow = row; }
    bool isMultiSelection() const { return multiSelection; }
    bool isCellSelection() const { return cellSelection; }
    // The selection list, or null in single-selection mode.
    std::vector<int32_t>* getSelection() { return multiSelection ? &selection : nullptr; }
    std::vector<int32_t> getSelectionCopy() const;
    void setSelectionToRow(int row);
    void selectAll();
    std::vector<bool> getSelectionMask() const;
    void setSelectionFromMask(const std::vector<bool>& mask);
    cFlaggedIntPair getSelectedCell() const { return selectedCell; }
    void setSelectedCell(const cFlaggedIntPair& cell) { selectedCell = cell; }
    cListBoxCellRect getSelectedCellRect() const { return selectedCellRect; }

    // ---- layout and scrolling ---------------------------------------------
    void updateAfterChange(bool resort);
    void setSizeAndLayout(float width, float height);
    void placeAndLayout(float x, float y);
    void computeLayout();
    void layoutHeader();
    void layoutVisibleCells();
    void scrollToSelection();
    void scrollRowIntoView(int row);
    void showRow(int row);
    void scrollToFirstRow(int n);
    void scrollToStart();
    void scrollToEnd();
    int32_t getFirstVisibleRow() const { return firstVisibleRow; }
    int32_t getVisibleRowCount() const { return visibleRowCount; }
    int32_t getVisibleColumnCount() const { return visibleColumnCount; }
    int32_t getSpareWidth() const { return spareWidth; }
    int32_t getSpareHeight() const { return spareHeight; }
    cScrollBar& getScrollBar() { return scrollBar; }
    bool isRowVisible(int row) const;
    void setRowHeight(int32_t pixels) { rowHeight = pixels; }
    int32_t getRowHeight() const { return rowHeight; }
    void setHeaderHeight(float h) { headerHeight = h; }
    float getHeaderHeight() const { return headerHeight; }
    float getInnerLeft() const { return innerLeft; }
    float getInnerTop() const { return innerTop; }
    float getInnerRight() const { return innerRight; }
    float getInnerBottom() const { return innerBottom; }
    float getTextMargin() const { return textMargin; }
    void setTextMargin(float m) { textMargin = m; }

    // ---- sorting and grouping ---------------------------------------------
    void sortByColumn(int column, bool keepSelection, bool toggle);
    void setLastSortDescending(bool d) { lastSortDescending = d; }
    bool isLastSortDescending() const { return lastSortDescending; }
    cFlaggedInt getLastSortedColumn() const { return lastSortedColumn; }
    void restoreSelectionFromRowFlags();
    void moveRowsWithTextToTop(const std::string& text, int column);
    void groupRowsLikeFirst(int column);
    void setSortMode(bool alphabetical);
    bool getSortMode() const { return sortMode; }
    bool switchedToDateSort() const { return switchedToDate; }
    bool switchedToNameSort() const { return switchedToName; }
    void handleSortModeButton(LiveInput& input);
    bool hasSortModeButton() const { return sortModeButtonPresent; }
    cpButton& getSortModeButton() { return sortModeButton; }
    cpButton& getSelectAllButton() { return selectAllButton; }
    cpButton& getDeselectAllButton() { return deselectAllButton; }

    // ---- results of the last input pass -----------------------------------
    bool wasRowClicked() const { return rowClicked; }
    bool takeDoubleClick(bool clear);
    bool wasSelectionMoved() const { return selectionMoved; }
    bool wasRightClicked() const { return rightClicked; }
    void setRightClicked(bool r) { rightClicked = r; }
    // KeySpace or KeyReturn when one was pressed in the last pass, else 0.
    int32_t takeSpaceOrReturn(bool clear);
    // Whether Return was pressed in the last pass; clearing leaves Space's latch.
    bool takeReturn(bool clear);
    bool wasHeaderClicked() const { return headerLeftClick; }
    bool wasHeaderRightClicked() const { return headerRightClick; }
    bool isMouseOverRow() const { return mouseOverRow; }
    void setMouseOverRow(bool m) { mouseOverRow = m; }
    int32_t getRowUnderMouse() const { return rowUnderMouse; }
    int32_t getColumnUnderMouse() const { return columnUnderMouse; }
    bool isMouseOverHeader() const { return mouseOverHeader; }
    void setMouseOverHeader(bool m) { mouseOverHeader = m; }
    int32_t getHeaderColumnUnderMouse() const { return headerColumnUnderMouse; }
    bool isMouseInsideTable() const { return mouseInside; }
    bool isScrollBarBusy() const { return scrollBarBusy; }
    cFlaggedInt getLastClickedRow() const { return lastClickedRow; }

    // ---- options ------------------------------------------------------------
    void setShowSelection(bool s) { showSelection = s; }
    bool getShowSelection() const { return showSelection; }
    void setHighlightSelectedRow(bool h) { highlightSelectedRow = h; }
    bool getHighlightSelectedRow() const { return highlightSelectedRow; }
    void setHideSelectedRowInCellMode(bool h) { hideSelectedRowInCellMode = h; }
    bool getHideSelectedRowInCellMode() const { return hideSelectedRowInCellMode; }
    void setHoverHighlight(bool h) { hoverHighlight = h; }
    bool getHoverHighlight() const { return hoverHighlight; }
    void setHoverFill(bool h) { hoverFill = h; }
    bool getHoverFill() const { return hoverFill; }
    void setHoverColour(const sf::Color& c) { hoverColour = c; }
    sf::Color getHoverColour() const { return hoverColour; }
    void setHeaderHoverColour(const sf::Color& c) { headerHoverColour = c; }
    sf::Color getHeaderHoverColour() const { return headerHoverColour; }
    void setSelectionColour(const sf::Color& c) { selectionColour = c; }
    sf::Color getSelectionColour() const { return selectionColour; }
    void setEmptyRowColour(const sf::Color& c) { emptyRowColour = c; }
    sf::Color getEmptyRowColour() const { return emptyRowColour; }
    void setHoverGlow(bool g) { hoverGlow = g; }
    bool getHoverGlow() const { return hoverGlow; }
    void setLineColour(const sf::Color& c) { lineColour = c; }
    sf::Color getLineColour() const { return lineColour; }
    void setColumnLines(bool l) { columnLines = l; }
    bool getColumnLines() const { return columnLines; }
    void setHeaderLines(bool l) { headerLines = l; }
    bool getHeaderLines() const { return headerLines; }
    // Whether the row of column headers is drawn (its strip stays, and the
    // mouse over it still counts as over the header).
    void setShowHeaders(bool s) { showHeaders = s; }
    bool getShowHeaders() const { return showHeaders; }
    void setTitleUnderline(bool u) { titleUnderline = u; }
    bool getTitleUnderline() const { return titleUnderline; }
    void setTitleUnderlineLower(bool u) { titleUnderlineLower = u; }
    bool getTitleUnderlineLower() const { return titleUnderlineLower; }
    void setScrollPaperFlag(bool s) { scrollPaper = s; }
    bool getScrollPaperFlag() const { return scrollPaper; }
    void setOutlinedText(bool o) { outlinedText = o; }
    bool getOutlinedText() const { return outlinedText; }
    void setNoHeaderFitting(bool n) { noHeaderFitting = n; }
    bool getNoHeaderFitting() const { return noHeaderFitting; }
    void setHeaderTextColour(const sf::Color& c);
    bool hasHeaderTextColour() const { return headerTextColourSet; }
    sf::Color getHeaderTextColour() const { return headerTextColour; }
    void setShadows(bool s) { shadows = s; }
    bool getShadows() const { return shadows; }
    void setShadowColumn(int column);
    cFlaggedInt getShadowColumn() const { return shadowColumn; }
    cFlaggedInt& redGlowRow() { return redGlow; }
    cFlaggedInt& orangeGlowRow() { return orangeGlow; }
    void setPictureNumbers(bool p) { pictureNumbers = p; }
    bool getPictureNumbers() const { return pictureNumbers; }
    cFlaggedInt& tooltipColumn() { return tooltipColumnValue; }
    void setTextCellTooltips(bool t) { textCellTooltips = t; }
    bool getTextCellTooltips() const { return textCellTooltips; }
    void setScrollBarShown(bool s) { scrollBarShown = s; }
    bool isScrollBarShown() const { return scrollBarShown; }
    void setAutoHideScrollBar(bool a) { autoHideScrollBar = a; }
    bool getAutoHideScrollBar() const { return autoHideScrollBar; }
    void setDrawFrame(bool d) { drawFrameFlag = d; }
    bool getDrawFrame() const { return drawFrameFlag; }
    void setSortOnHeaderClick(bool s) { sortOnHeaderClick = s; }
    bool getSortOnHeaderClick() const { return sortOnHeaderClick; }
    void setCellToggle(bool t) { cellToggle = t; }
    bool getCellToggle() const { return cellToggle; }
    void setRightClickClears(bool r) { rightClickClears = r; }
    bool getRightClickClears() const { return rightClickClears; }
    void setAllRowLines(bool a) { allRowLines = a; }
    bool getAllRowLines() const { return allRowLines; }

    // Picture names the list box loads.
    static const char* const SortByNamePicture;   // shown while sorting by name
    static const char* const SortByDatePicture;   // shown while sorting by date
    static const char* const SelectAllPicture;
    static const char* const DeselectAllPicture;
    static const char* const ShadowPicture;
    static const char* const GlowPicture;

private:
    friend void listBoxClearRows(cpListBox& box, bool clearSelection);
    friend void listBoxClearSelection(cpListBox& box);
    friend int32_t listBoxSelectedRow(const cpListBox& box);
    friend void listBoxMarkSelectedRows(cpListBox& box);
    friend void listBoxRenumberRows(cpListBox& box);

    // The cell at (column, row), or null when the position holds none.
    cListBoxDataCell* cellAt(int column, int row) const;
    float columnLeft(int column) const;
    float rowTop(int row) const;
    int lastLaidOutRow() const;
    void afterScroll(int previousFirst);
    void stepScrollBar(int direction, int times);
    void readFirstVisibleRow();
    void fillMissingCells(cListBoxRow& row) const;
    void drawRectangle(float left, float top, float right, float bottom, const sf::Color& fill);
    void drawLine(float x1, float y1, float x2, float y2);
    void drawTextOutlined(const ByteText& text, const sf::Color& colour, bool outline);
    void handleKeys(LiveInput& input);
    void handleWheel(LiveInput& input);
    void handleUpDown(LiveInput& input);
    void handleHeader(LiveInput& input);
    void handleRows(LiveInput& input);
    void showCellTooltip(int column, int row);
    bool compareRows(const cListBoxRow& a, const cListBoxRow& b, int column, int kind, bool descending) const;

    std::vector<cListBoxColumn> columns;
    std::vector<cListBoxRow> rows;
    cScrollBar scrollBar;
    int32_t columnCount = 0;
    int32_t rowCount = 0;
    int32_t visibleRowCount = 0;
    int32_t visibleColumnCount = 0;
    int32_t spareWidth = 0;
    int32_t spareHeight = 0;
    int32_t firstVisibleRow = 0;
    int32_t firstVisibleRowAtInput = 0;
    int32_t currentRow = 0;
    cFlaggedInt lastClickedRow;
    float scrollBarWidth = 17.0f;
    int32_t rowHeight = 0;
    float headerHeight = 0;
    float headerExtraHeight = 3.0f;
    GradientPolygon headerGradient;
    float innerLeft = 0, innerTop = 0, innerRight = 0, innerBottom = 0;
    bool sortModeButtonPresent = false;
    bool sortMode = true;
    float scrollBarOffset = 0;
    bool switchedToDate = false;
    bool switchedToName = false;
    bool multiSelection = false;
    std::vector<int32_t> selection;
    bool mouseOverRow = false;
    int32_t rowUnderMouse = 0;
    int32_t columnUnderMouse = 0;
    bool mouseOverHeader = false;
    int32_t headerColumnUnderMouse = 0;
    bool allRowLines = false;
    bool sortOnHeaderClick = false;
    bool doubleClick = false;
    bool rowClicked = false;
    bool selectionMoved = false;
    bool cellSelection = false;
    bool rightClicked = false;
    bool hoverHighlight = true;
    bool cellToggle = true;
    bool doubleClickLatch = false;
    float hoveredTop = 0, hoveredBottom = 0, hoveredLeft = 0, hoveredRight = 0;
    bool rightClickClears = true;
    cpButton selectAllButton;
    cpButton deselectAllButton;
    cpButton sortModeButton;
    bool spacePressed = false;
    bool returnKeyPressed = false;
    bool showSelection = true;
    bool highlightSelectedRow = true;
    cFlaggedIntPair selectedCell;
    cListBoxCellRect selectedCellRect;
    sf::Color lineColour = sf::Color(0, 0, 255, 200);
    bool mouseInside = false;
    float textMargin = 6.0f;
    bool drawFrameFlag = true;
    bool scrollBarShown = true;
    bool scrollPaper = false;
    bool hideSelectedRowInCellMode = false;
    cFlaggedInt lastSortedColumn;
    bool lastSortDescending = false;
    cFlaggedInt shadowColumn;
    bool shadows = false;
    cFlaggedInt redGlow;
    cFlaggedInt orangeGlow;
    sf::Color selectionColour = sf::Color(180, 20, 10, 45);
    bool hoverFill = false;
    sf::Color hoverColour = sf::Color(50, 150, 50, 25);
    sf::Color headerHoverColour = sf::Color(50, 150, 50, 25);
    bool columnLines = true;
    sf::Color emptyRowColour = sf::Color(237, 168, 137, 45);
    bool autoHideScrollBar = false;
    bool outlinedText = false;
    bool headerTextColourSet = false;
    sf::Color headerTextColour = sf::Color(0, 51, 240, 255);
    bool hoverGlow = false;
    std::vector<int32_t> columnFontSizes;
    cFlaggedInt tooltipColumnValue;
    bool pictureNumbers = false;
    bool headerLeftClick = false;
    bool headerRightClick = false;
    bool headerLines = true;
    bool showHeaders = true;
    bool titleUnderline = true;
    bool scrollBarBusy = false;
    bool noHeaderFitting = false;
    std::vector<bool> columnEllipsis;
    bool textCellTooltips = true;
    bool titleUnderlineLower = false;
    bool created = false;
};

// ---- row operations -------------------------------------------------------

// Appends one row: clones of the first column-count handles (at most twelve);
// a missing cell within the column count becomes an empty text cell.
void listBoxAddRow(cpListBox& box, const cListBoxDataCellHandle& c1 = emptyListBoxCell,
                   const cListBoxDataCellHandle& c2 = emptyListBoxCell,
                   const cListBoxDataCellHandle& c3 = emptyListBoxCell,
                   const cListBoxDataCellHandle& c4 = emptyListBoxCell,
                   const cListBoxDataCellHandle& c5 = emptyListBoxCell,
                   const cListBoxDataCellHandle& c6 = emptyListBoxCell,
                   const cListBoxDataCellHandle& c7 = emptyListBoxCell,
                   const cListBoxDataCellHandle& c8 = emptyListBoxCell,
                   const cListBoxDataCellHandle& c9 = emptyListBoxCell,
                   const cListBoxDataCellHandle& c10 = emptyListBoxCell,
                   const cListBoxDataCellHandle& c11 = emptyListBoxCell,
                   const cListBoxDataCellHandle& c12 = emptyListBoxCell);
// The same row, returned; the list box is unchanged.
cListBoxRow listBoxMakeRow(const cpListBox& box, const cListBoxDataCellHandle& c1 = emptyListBoxCell,
                           const cListBoxDataCellHandle& c2 = emptyListBoxCell,
                           const cListBoxDataCellHandle& c3 = emptyListBoxCell,
                           const cListBoxDataCellHandle& c4 = emptyListBoxCell,
                           const cListBoxDataCellHandle& c5 = emptyListBoxCell,
                           const cListBoxDataCellHandle& c6 = emptyListBoxCell,
                           const cListBoxDataCellHandle& c7 = emptyListBoxCell,
                           const cListBoxDataCellHandle& c8 = emptyListBoxCell,
                           const cListBoxDataCellHandle& c9 = emptyListBoxCell,
                           const cListBoxDataCellHandle& c10 = emptyListBoxCell,
                           const cListBoxDataCellHandle& c11 = emptyListBoxCell,
                           const cListBoxDataCellHandle& c12 = emptyListBoxCell);
// Row count from the row list; column 0 of row i gets the number i.
void listBoxRenumberRows(cpListBox& box);
// Deletes every row; with clearSelection also current row 0 and an empty
// selection. Follow with updateAfterChange.
void listBoxClearRows(cpListBox& box, bool clearSelection);
void listBoxClearSelection(cpListBox& box);
// Single selection: the current row. Multiple: the only selected row, else 0.
int32_t listBoxSelectedRow(const cpListBox& box);
// The cells of the row the selection designates; an empty list when the box
// has no such row.
std::vector<cListBoxDataCellHandle>& listBoxSelectedRowCells(cpListBox& box);
// Sets the rows' selected flags from the selection.
void listBoxMarkSelectedRows(cpListBox& box);
// The handle at (column, row); outside the table an empty scratch handle.
cListBoxDataCellHandle& listBoxCellAt(cpListBox& box, int column, int row);
// A copy of the cell at (column, row); empty outside the table.
cListBoxDataCellHandle listBoxReadCell(const cpListBox& box, int column, int row);

}  // namespace cp
