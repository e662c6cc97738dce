// The list box: creation, columns, selection, geometry and scrolling.
#include "ui/list_box.h"

#include <algorithm>
#include <cmath>

#include "platform/keys.h"
#include "ui/context_access.h"

namespace cp {

const char* const cpListBox::SortByNamePicture = "Graphics/Buttons/DiscDot.png";
const char* const cpListBox::SortByDatePicture = "Graphics/Buttons/Disc.png";
const char* const cpListBox::SelectAllPicture = "Graphics/Icons3.png/1_0";
const char* const cpListBox::DeselectAllPicture = "Graphics/Icons3.png/2_0";
const char* const cpListBox::ShadowPicture = "Graphics/Glows/Glow64x64Filled.png";
const char* const cpListBox::GlowPicture = "Graphics/Glows/Selection64x64.png";

float cListBoxColumn::getHeaderTextWidth() const { return headerText.measure().width; }
float cListBoxColumn::getHeaderTextHeight() const { return headerText.measure().height; }

cpListBox::cpListBox() { reset(); }

cpListBox::~cpListBox() = default;

void cpListBox::reset()
{
    columnCount = rowCount = visibleRowCount = visibleColumnCount = 0;
    spareWidth = spareHeight = 0;
    firstVisibleRow = firstVisibleRowAtInput = currentRow = 0;
    lastClickedRow.reset();
    scrollBarWidth = 17.0f;
    rowHeight = 0;
    headerExtraHeight = 3.0f;
    headerHeight = 0;
    innerLeft = innerTop = innerRight = innerBottom = 0;
    sortModeButtonPresent = false;
    sortMode = true;
    scrollBarOffset = 0;
    switchedToDate = switchedToName = false;
    multiSelection = false;
    selection.clear();
    mouseOverRow = mouseOverHeader = mouseInside = false;
    rowUnderMouse = columnUnderMouse = headerColumnUnderMouse = 0;
    allRowLines = sortOnHeaderClick = cellSelection = false;
    doubleClick = rowClicked = selectionMoved = rightClicked = false;
    hoverHighlight = true;
    cellToggle = true;
    doubleClickLatch = false;
    hoveredTop = hoveredBottom = hoveredLeft = hoveredRight = 0;
    rightClickClears = true;
    spacePressed = returnKeyPressed = false;
    showSelection = true;
    highlightSelectedRow = true;
    selectedCell.clear();
    selectedCellRect = cListBoxCellRect();
    lineColour = sf::Color(0, 0, 255, 200);
    textMargin = 6.0f;
    drawFrameFlag = true;
    scrollBarShown = true;
    scrollPaper = false;
    hideSelectedRowInCellMode = false;
    lastSortedColumn.reset();
    lastSortDescending = false;
    shadowColumn.reset();
    shadows = false;
    redGlow.reset();
    orangeGlow.reset();
    selectionColour = sf::Color(180, 20, 10, 45);
    hoverFill = false;
    hoverColour = sf::Color(50, 150, 50, 25);
    headerHoverColour = sf::Color(50, 150, 50, 25);
    columnLines = true;
    emptyRowColour = sf::Color(237, 168, 137, 45);
    autoHideScrollBar = false;
    outlinedText = false;
    headerTextColourSet = false;
    headerTextColour = sf::Color(0, 51, 240, 255);
    hoverGlow = false;
    columnFontSizes.clear();
    tooltipColumnValue.reset();
    pictureNumbers = false;
    headerLeftClick = headerRightClick = false;
    headerLines = true;
    showHeaders = true;
    titleUnderline = true;
    scrollBarBusy = false;
    noHeaderFitting = false;
    columnEllipsis.clear();
    textCellTooltips = true;
    titleUnderlineLower = false;
}

void cpListBox::create(cpContext* c, int columnCapacity, const std::string& title, bool movableIn,
                       bool resizableIn, bool titled, float nx, float ny, float w, float h, bool multi,
                       bool allLines, bool sortOnHeader, bool cellMode, bool sortButton, cpObject* parentWindow,
                       const std::string& frameStyle)
{
    reset();
    textMargin = 6.0f;
    columns.clear();
    rows.clear();
    if (columnCapacity > 0) columns.reserve(static_cast<std::size_t>(columnCapacity));

    allRowLines = allLines;
    sortOnHeaderClick = sortOnHeader;
    cellSelection = cellMode;
    rightClickClears = true;
    doubleClick = rowClicked = selectionMoved = headerLeftClick = headerRightClick = false;

    cpLabelledWindow::create(c, title, movableIn, resizableIn, titled, nx, ny, w, h, parentWindow,
                             frameStyle.empty());
    if (!frameStyle.empty() && frameStyle != "None") {
        getFrame().build(this, frameStyle, sf::Color(0, 0, 0, 255));
        if (frameStyle == "ScrollPaperWindow") {
            scrollPaper = true;
            autoHideScrollBar = true;
        }
    }
    typeCode = TypeListBox;
    setTopColour(sf::Color(255, 245, 230, 255));
    setBottomColour(sf::Color(250, 235, 210, 255));

    scrollBarWidth = 17.0f;
    lineColour = sf::Color(0, 0, 255, 200);
    firstVisibleRow = currentRow = 0;
    innerLeft = innerTop = innerRight = innerBottom = 0;

    headerHeight = static_cast<float>(ctx::defaultCharacterSize(c)) + headerExtraHeight;
    rowHeight = static_cast<int32_t>(headerHeight);

    const float T = getTitleHeightWithGap();
    sortModeButtonPresent = sortButton;
    auto makeSmallButton = [&](cpButton& b, float bx, float by, float bw, float bh, const char* picture,
                               const std::string& help) {
        b.create(c, "", this, "None", bx, by, bw, bh);
        b.setCornerCut(2.51f);
        b.setPicture(ctx::sprite(c, picture), true);
        ctx::unregisterWidget(c, &b, true);
        b.setHelpText(help);
    };
    if (sortModeButtonPresent) {
        makeSmallButton(sortModeButton, x + width - 16, y + T + 1, 15, 15, SortByNamePicture,
                        "Click to sort by last date modified");
        scrollBarOffset = 17;
    }

    const float length = height - T - (resizable ? 7.f : 2.f) - scrollBarOffset;
    scrollBar.create(c, visibleRowCount, rowCount, true, this, length, x + width - 16, y + T + 1 + scrollBarOffset);

    setSizeAndLayout(width, height);
    setTakesWheel(true);

    multiSelection = multi;
    if (multiSelection) {
        setTitleWidth(getTitleWidth() - 34);
        const float W = getTitleWidth();
        float bh = 0;
        if (titleShown) bh = titleButton.getHeight();
        if (bh == 0) bh = 18;
        makeSmallButton(selectAllButton, x + W + 3, y + 1, 15, bh, SelectAllPicture, "Select All");
        makeSmallButton(deselectAllButton, x + W + 20, y + 1, 15, bh, DeselectAllPicture, "Deselect All");
    }
    created = true;
}

// ---- widget operations ----------------------------------------------------------

void cpListBox::setPosition(float nx, float ny) { placeAndLayout(nx, ny); }

void cpListBox::setCharacterSize(int size)
{
    cpLabelledWindow::setCharacterSize(size);
    headerHeight = static_cast<float>(size) + headerExtraHeight;
}

void cpListBox::setShown(bool s)
{
    cpLabelledWindow::setShown(s);
    for (cpObject* child : children) child->setShown(s);
    lastClickedRow.setFlag(false);
    wheelDelta = 0;
}

// ---- columns --------------------------------------------------------------------

void cpListBox::addColumn(const std::string& title, int32_t w, int32_t kind, bool shownIn, const std::string& tooltip)
{
    cListBoxColumn col;
    col.title = title;
    col.width = w;
    col.kind = kind;
    col.shown = shownIn;
    col.leftAligned = false;
    col.tooltipText = tooltip;
    columns.push_back(col);
    ++columnCount;
}

cListBoxColumn& cpListBox::getColumn(int column)
{
    if (column >= 0 && static_cast<std::size_t>(column) < columns.size())
        return columns[static_cast<std::size_t>(column)];
    static cListBoxColumn scratch;
    scratch = cListBoxColumn();
    return scratch;
}

void cpListBox::setColumnTitle(int column, const std::string& text) { getColumn(column).title = text; }
int32_t cpListBox::getColumnWidth(int column) const
{
    return column >= 0 && column < static_cast<int>(columns.size()) ? columns[static_cast<std::size_t>(column)].width
                                                                    : 0;
}
void cpListBox::setColumnWidth(int column, int32_t w) { getColumn(column).width = w; }
int32_t cpListBox::getColumnKind(int column) const
{
    return column >= 0 && column < static_cast<int>(columns.size()) ? columns[static_cast<std::size_t>(column)].kind
                                                                    : 0;
}
bool cpListBox::isColumnShown(int column) const
{
    return column >= 0 && column < static_cast<int>(columns.size()) && columns[static_cast<std::size_t>(column)].shown;
}
void cpListBox::setColumnShown(int column, bool s) { getColumn(column).shown = s; }
bool cpListBox::isColumnLeftAligned(int column) const
{
    return column >= 0 && column < static_cast<int>(columns.size()) &&
           columns[static_cast<std::size_t>(column)].leftAligned;
}
void cpListBox::setColumnLeftAligned(int column, bool l) { getColumn(column).leftAligned = l; }

void cpListBox::setColumnEllipsis(int column, bool ellipsis)
{
    columnEllipsis.resize(static_cast<std::size_t>(std::max(0, columnCount)), false);
    if (column >= 0 && column < static_cast<int>(columnEllipsis.size()))
        columnEllipsis[static_cast<std::size_t>(column)] = ellipsis;
}

bool cpListBox::isColumnEllipsis(int column) const
{
    if (column < 0 || column >= static_cast<int>(columnEllipsis.size())) return true;
    return columnEllipsis[static_cast<std::size_t>(column)];
}

void cpListBox::setColumnFontSize(int column, int32_t size)
{
    columnFontSizes.resize(static_cast<std::size_t>(std::max(0, columnCount)), 0);
    if (column >= 0 && column < static_cast<int>(columnFontSizes.size()))
        columnFontSizes[static_cast<std::size_t>(column)] = size;
}

int32_t cpListBox::getColumnFontSize(int column) const
{
    if (column < 0 || column >= static_cast<int>(columnFontSizes.size())) return 0;
    return columnFontSizes[static_cast<std::size_t>(column)];
}

// ---- rows -----------------------------------------------------------------------

cListBoxDataCell* cpListBox::cellAt(int column, int row) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
    const auto& cells = rows[static_cast<std::size_t>(row)].cells;
    if (column < 0 || static_cast<std::size_t>(column) >= cells.size()) return nullptr;
    return cells[static_cast<std::size_t>(column)].get();
}

cFlaggedInt cpListBox::findRowByText(const std::string& text, int column) const
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const cListBoxDataCell* c = cellAt(column, static_cast<int>(i));
        if (c && c->getText() == text) return cFlaggedInt(true, static_cast<int32_t>(i));
    }
    return cFlaggedInt();
}

int32_t cpListBox::findRowByNumber(int column, int32_t number) const
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const cListBoxDataCell* c = cellAt(column, static_cast<int>(i));
        if (c && c->getNumber() == number) return static_cast<int32_t>(i);
    }
    return 0;
}

void cpListBox::selectRowByText(int column, const std::string& text)
{
    const cFlaggedInt r = findRowByText(text, column);
    if (r.isSet()) selectRow(r.getValue(), true, false);
}

void cpListBox::selectRowByNumber(int column, int32_t number)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const cListBoxDataCell* c = cellAt(column, static_cast<int>(i));
        if (c && c->getNumber() == number) {
            selectRow(static_cast<int>(i), true, false);
            return;
        }
    }
}

// ---- selection ----------------------------------------------------------------------

void cpListBox::selectRow(int row, bool scroll, bool forceLayout)
{
    if (row >= rowCount || row < 0) return;
    currentRow = row;
    if (multiSelection) selection.assign(1, row);
    if (scroll) scrollToSelection();
    const int before = firstVisibleRow;
    readFirstVisibleRow();
    if (firstVisibleRow != before || forceLayout) {
        layoutVisibleCells();
        scrollBar.layout();
    }
}

void cpListBox::selectLastRow() { currentRow = rowCount > 0 ? rowCount - 1 : 0; }

std::vector<int32_t> cpListBox::getSelectionCopy() const
{
    return multiSelection ? selection : std::vector<int32_t>();
}

void cpListBox::setSelectionToRow(int row)
{
    if (multiSelection) selection.assign(1, row);
}

void cpListBox::selectAll()
{
    selection.clear();
    for (int32_t i = 0; i < rowCount; ++i) selection.push_back(i);
}

std::vector<bool> cpListBox::getSelectionMask() const
{
    std::vector<bool> mask(static_cast<std::size_t>(std::max(0, rowCount)), false);
    for (int32_t i : selection)
        if (i >= 0 && i < rowCount) mask[static_cast<std::size_t>(i)] = true;
    return mask;
}

void cpListBox::setSelectionFromMask(const std::vector<bool>& mask)
{
    selection.clear();
    for (std::size_t i = 0; i < mask.size(); ++i)
        if (mask[i]) selection.push_back(static_cast<int32_t>(i));
}

// ---- layout -------------------------------------------------------------------------

void cpListBox::computeLayout()
{
    const float T = getTitleHeightWithGap();
    const float B = getResizeStripHeight();
    innerLeft = x + 1;
    innerTop = y + T + 1;
    innerRight = x + width - 2;
    if (scrollBarShown || autoHideScrollBar) innerRight -= scrollBarWidth;
    innerBottom = y + height - 2 - B;

    const float available = innerBottom - innerTop - headerHeight;
    const int slot = rowHeight + 1;
    visibleRowCount = slot > 0 ? static_cast<int32_t>(available / static_cast<float>(slot)) : 0;
    if (visibleRowCount < 0) visibleRowCount = 0;

    const int innerWidth = static_cast<int>(innerRight - innerLeft);
    int sum = 0;
    visibleColumnCount = 0;
    for (const cListBoxColumn& c : columns) {
        if (sum + c.width > innerWidth) break;
        sum += c.width;
        ++visibleColumnCount;
    }
    spareWidth = sum == 0 ? 0 : innerWidth - sum;

    const int availableWhole = static_cast<int>(available);
    if (slot <= 0)
        spareHeight = 0;
    else if (visibleRowCount >= 1)
        spareHeight = availableWhole % slot;
    else
        spareHeight = availableWhole - slot;
}

void cpListBox::setSizeAndLayout(float w, float h)
{
    cpLabelledWindow::setSize(w, h);
    if (moving || resizing) return;
    computeLayout();
    if (spareWidth != 0 || spareHeight != 0) {
        cpLabelledWindow::setSize(width - static_cast<float>(spareWidth), height - static_cast<float>(spareHeight));
        spareWidth = spareHeight = 0;
        computeLayout();
    }
    const float T = getTitleHeightWithGap();
    scrollBar.resize(visibleRowCount, height - T - (resizable ? 7.f : 2.f) - scrollBarOffset);
    placeAndLayout(x, y);
    scrollBar.setCounts(visibleRowCount, rowCount);
}

void cpListBox::placeAndLayout(float nx, float ny)
{
    cpLabelledWindow::setPosition(nx, ny);
    const float T = getTitleHeightWithGap();
    if (multiSelection) {
        const float W = getTitleWidth();
        selectAllButton.setPosition(x + W + 3, y + 1);
        deselectAllButton.setPosition(x + W + 20, y + 1);
    }
    if (sortModeButtonPresent) sortModeButton.setPosition(x + width - 16, y + T + 1);
    scrollBar.moveTo(x + width - 16, y + T + 1 + scrollBarOffset);

    const float B = getResizeStripHeight();
    innerLeft = x + 1;
    innerTop = y + T + 1;
    innerRight = x + width - 2;
    if (scrollBarShown || autoHideScrollBar) innerRight -= scrollBarWidth;
    innerBottom = y + height - 2 - B;

    layoutHeader();
    layoutVisibleCells();

    headerGradient = GradientPolygon();
    const sf::Color upper(0, 240, 50, 50), lower(255, 255, 150, 50);
    headerGradient.addPoint(innerLeft, innerTop, upper);
    headerGradient.addPoint(innerRight + 1, innerTop, upper);
    headerGradient.addPoint(innerRight + 1, innerTop + headerHeight, lower);
    headerGradient.addPoint(innerLeft, innerTop + headerHeight, lower);
    headerGradient.enableFill(true);
    headerGradient.enableOutline(false);
}

void cpListBox::updateAfterChange(bool resort)
{
    if (autoHideScrollBar) scrollBarShown = visibleRowCount < rowCount;
    setSizeAndLayout(width, height);
    if (resort && lastSortedColumn.isSet()) {
        sortByColumn(lastSortedColumn.getValue(), false, false);
        layoutVisibleCells();
    }
    if (rowCount > 0 && listBoxSelectedRow(*this) > rowCount - 1) selectRow(rowCount - 1, false, false);
    if (rowCount > 0 && firstVisibleRow > 0 && rowCount - visibleRowCount < firstVisibleRow)
        scrollRowIntoView(std::max(0, rowCount - visibleRowCount));
}

// ---- scrolling ----------------------------------------------------------------------

void cpListBox::readFirstVisibleRow() { firstVisibleRow = scrollBar.getFirstLine(true); }

void cpListBox::afterScroll(int previousFirst)
{
    readFirstVisibleRow();
    if (firstVisibleRow != previousFirst) {
        layoutVisibleCells();
        scrollBar.layout();
    }
}

void cpListBox::stepScrollBar(int direction, int times)
{
    for (int i = 0; i < times; ++i) scrollBar.scrollBy(direction);
}

namespace {
// The steps that bring a row into a window of v rows starting at f:
// negative up, positive down, 0 when it is inside.
int stepsToShow(int row, int f, int v, int rowCount)
{
    if (row < f) return -std::max(1, f - std::max(row - v / 2, 0));
    if (row > f + v - 1) {
        if (f >= rowCount - 1) return 1;
        return std::max(1, (row + v / 2) - (f + v - 1));
    }
    return 0;
}
}  // namespace

void cpListBox::scrollRowIntoView(int row)
{
    const int before = firstVisibleRow;
    scrollBar.clampPosition();
    const int steps = stepsToShow(row, firstVisibleRow, visibleRowCount, rowCount);
    stepScrollBar(steps < 0 ? -1 : 1, std::abs(steps));
    afterScroll(before);
}

void cpListBox::showRow(int row)
{
    const int before = firstVisibleRow;
    scrollBar.clampPosition();
    const int f = scrollBar.getFirstLine(true);
    const int steps = stepsToShow(row, f, visibleRowCount, rowCount);
    stepScrollBar(steps < 0 ? -1 : 1, std::abs(steps));
    afterScroll(before);
}

void cpListBox::scrollToSelection() { showRow(currentRow); }

void cpListBox::scrollToFirstRow(int n)
{
    const int before = firstVisibleRow;
    scrollBar.scrollToStart();
    if (scrollBar.getFirstLine(true) < n) stepScrollBar(1, n);
    afterScroll(before);
}

void cpListBox::scrollToStart()
{
    const int before = firstVisibleRow;
    scrollBar.scrollToStart();
    afterScroll(before);
}

void cpListBox::scrollToEnd()
{
    const int before = firstVisibleRow;
    scrollBar.scrollToEnd();
    afterScroll(before);
}

bool cpListBox::isRowVisible(int row) const
{
    const int f = scrollBar.getFirstLine(true);
    return f <= row && row <= f + visibleRowCount - 1;
}

// ---- options ----------------------------------------------------------------------

void cpListBox::setHeaderTextColour(const sf::Color& c)
{
    headerTextColourSet = true;
    headerTextColour = c;
}

void cpListBox::setShadowColumn(int column)
{
    shadows = true;
    shadowColumn = cFlaggedInt(true, column);
}

bool cpListBox::takeDoubleClick(bool clear)
{
    const bool r = doubleClick;
    if (clear) doubleClick = false;
    return r;
}

bool cpListBox::takeReturn(bool clear)
{
    const bool r = returnKeyPressed;
    if (clear) returnKeyPressed = false;
    return r;
}

int32_t cpListBox::takeSpaceOrReturn(bool clear)
{
    const int32_t r = spacePressed ? KeySpace : (returnKeyPressed ? KeyReturn : 0);
    if (clear) spacePressed = returnKeyPressed = false;
    return r;
}

}  // namespace cp
