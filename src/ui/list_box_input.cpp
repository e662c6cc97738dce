// The per-frame input of a list box: keys, the wheel, header clicks, row and
// cell clicks with double clicks, Control and Shift multi-selection, hover
// state and tooltips, its own buttons and its scroll bar.
#include <algorithm>
#include <cstdlib>

#include "base/text_helpers.h"
#include "platform/live_input.h"
#include "ui/context_access.h"
#include "ui/list_box.h"

namespace cp {

namespace {
std::string withoutLeadingSpace(const std::string& text)
{
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    return start == std::string::npos ? std::string() : text.substr(start);
}
}  // namespace

int cpListBox::handleInput(LiveInput& input)
{
    spacePressed = returnKeyPressed = false;
    doubleClick = rowClicked = false;
    headerLeftClick = headerRightClick = false;
    selectionMoved = rightClicked = false;
    if (!shown) return StateIdle;

    const int state = cpLabelledWindow::handleInput(input);
    scrollBarBusy = scrollBarShown &&
                    (scrollBar.isDragging() || scrollBar.isMouseOverArrow1() || scrollBar.isMouseOverArrow2());

    if (!moving && !resizing && focused) {
        if (ctx::leftDragState(context) == 0 && !ctx::busy(context)) handleKeys(input);
        handleWheel(input);
        handleUpDown(input);
        const sf::Vector2f m = ctx::mouse(context);
        mouseInside = innerLeft <= m.x && m.x <= innerRight && innerTop <= m.y && m.y <= innerBottom;
        handleHeader(input);
        handleRows(input);
    }

    handleSortModeButton(input);
    if (multiSelection && titleShown) {
        selectAllButton.handleInput(input);
        deselectAllButton.handleInput(input);
        if (selectAllButton.takeClicked(true)) selectAll();
        if (deselectAllButton.takeClicked(true)) selection.clear();
    }

    firstVisibleRowAtInput = firstVisibleRow;
    if (scrollBarShown) scrollBar.handleInput(input, false);
    readFirstVisibleRow();
    if (firstVisibleRow != firstVisibleRowAtInput) layoutVisibleCells();
    return state;
}

void cpListBox::handleKeys(LiveInput& input)
{
    if (showSelection) {
        if (input.isKeyDown(KeyReturn)) {
            input.setKeyLock(KeyReturn, true);
            returnKeyPressed = true;
        }
        if (input.isKeyDown(KeySpace)) {
            input.setKeyLock(KeySpace, true);
            spacePressed = true;
        }
    }
    if (multiSelection) {
        if (input.isKeyDown(KeyLControl) && input.isKeyDown(KeyA)) {
            input.setKeyLock(KeyA, true);
            selectAll();
        }
        if (input.isMouseButtonDown(MouseRight) && rightClickClears) {
            input.setMouseLock(MouseRight, true);
            selection.clear();
            rightClicked = true;
        }
    }
    if (input.isKeyDown(KeyHome)) {
        input.setKeyLock(KeyHome, true);
        scrollBar.scrollToStart();
        if (!multiSelection) currentRow = 0;
    }
    if (input.isKeyDown(KeyEnd)) {
        input.setKeyLock(KeyEnd, true);
        scrollBar.scrollToEnd();
        if (!multiSelection) currentRow = rowCount > 0 ? rowCount - 1 : 0;
    }
    const int startFirst = firstVisibleRow;
    if (input.isKeyDown(KeyPageUp)) {
        input.setKeyLock(KeyPageUp, true);
        if (multiSelection) {
            scrollBar.pageBack();
        } else {
            for (int k = 0; k < visibleRowCount - 1 && currentRow > 0; ++k) {
                --currentRow;
                if (currentRow < startFirst) scrollBar.scrollBy(-1);
            }
        }
    }
    if (input.isKeyDown(KeyPageDown)) {
        input.setKeyLock(KeyPageDown, true);
        if (multiSelection) {
            scrollBar.pageForward();
        } else {
            const int startLast = startFirst + visibleRowCount - 1;
            for (int k = 0; k < visibleRowCount - 1 && currentRow < rowCount - 1; ++k) {
                ++currentRow;
                if (currentRow > startLast) scrollBar.scrollBy(1);
            }
        }
    }
}

void cpListBox::handleWheel(LiveInput& input)
{
    if (input.isPureMouseButtonDown(MouseLeft) || input.isPureMouseButtonDown(MouseRight)) {
        wheelDelta = 0;
        return;
    }
    const int n = wheelDelta;
    for (int k = 0; k < std::abs(n); ++k) scrollBar.scrollBy(n > 0 ? -1 : 1);
    wheelDelta = 0;
}

void cpListBox::handleUpDown(LiveInput& input)
{
    if (visibleRowCount < 1) return;
    if (input.isTimedKeyDown(KeyDown)) {
        if (multiSelection) {
            scrollBar.scrollBy(1);
        } else if (currentRow < rowCount - 1) {
            ++currentRow;
            if (currentRow == firstVisibleRow + visibleRowCount) scrollBar.scrollBy(1);
            selectionMoved = true;
            lastClickedRow = cFlaggedInt(true, currentRow);
        }
    }
    if (input.isTimedKeyDown(KeyUp)) {
        if (multiSelection) {
            scrollBar.scrollBy(-1);
        } else if (currentRow > 0) {
            const bool wasFirst = currentRow == firstVisibleRow;
            --currentRow;
            if (wasFirst) scrollBar.scrollBy(-1);
            selectionMoved = true;
            lastClickedRow = cFlaggedInt(true, currentRow);
        }
    }
}

void cpListBox::handleHeader(LiveInput& input)
{
    mouseOverHeader = false;
    const sf::Vector2f m = ctx::mouse(context);
    if (visibleColumnCount < 1 || m.y < innerTop || m.y > innerTop + headerHeight) return;
    float left = innerLeft;
    for (int i = 0; i < visibleColumnCount && i < static_cast<int>(columns.size()); ++i) {
        const cListBoxColumn& col = columns[static_cast<std::size_t>(i)];
        const float right = left + static_cast<float>(col.width);
        if (left <= m.x && m.x <= right) {
            mouseOverHeader = true;
            headerColumnUnderMouse = i;
            if (!sortOnHeaderClick) {
                if (input.isMouseButtonDown(MouseLeft)) {
                    input.setMouseLock(MouseLeft, true);
                    headerLeftClick = true;
                }
                if (input.isMouseButtonDown(MouseRight)) {
                    input.setMouseLock(MouseRight, true);
                    headerRightClick = true;
                }
            } else if (rowCount >= 1) {
                if (col.kind >= ColumnText && col.kind <= ColumnNumber)
                    ctx::showTooltip(context, "Click to sort", false, 0, 0);
                if (ctx::leftDragState(context) == 0 && input.isMouseButtonDown(MouseLeft)) {
                    input.setMouseLock(MouseLeft, true);
                    sortByColumn(i, true, true);
                    layoutVisibleCells();
                }
            }
        }
        left = right;
    }
}

void cpListBox::showCellTooltip(int column, int row)
{
    const cListBoxDataCell* cell = cellAt(column, row);
    if (!cell) return;
    const bool byColumn = tooltipColumnValue.isSet();
    const cListBoxDataCell* other = byColumn ? cellAt(tooltipColumnValue.getValue(), row) : nullptr;
    const std::string fromColumn = other ? withoutLeadingSpace(other->getText()) : std::string();
    std::string text;
    switch (getColumnKind(column)) {
    case ColumnText:
    case ColumnColouredText:
        if (!textCellTooltips) return;
        text = byColumn ? fromColumn : withoutLeadingSpace(cell->getText());
        break;
    case ColumnNumericText:
        text = byColumn ? fromColumn : cell->getText();
        break;
    case ColumnNumber:
        text = byColumn ? fromColumn : toString(cell->getNumber());
        break;
    default:
        return;
    }
    if (!text.empty()) ctx::showTooltip(context, text, false, 800, 0);
}

void cpListBox::handleRows(LiveInput& input)
{
    mouseOverRow = false;
    const sf::Vector2f m = ctx::mouse(context);
    if (visibleRowCount < 1 || scrollBar.isDragging()) return;
    if (!(innerLeft < m.x && m.x < innerRight && innerTop + headerHeight < m.y && m.y < innerBottom)) return;
    const int f = firstVisibleRow;
    const int last = std::min(f + visibleRowCount - 1, static_cast<int>(rows.size()) - 1);
    for (int i = f; i <= last; ++i) {
        const float top = innerTop + 1 + headerHeight + static_cast<float>((i - f) * (rowHeight + 1));
        const float bottom = top + static_cast<float>(rowHeight);
        if (m.y < top || m.y > bottom) continue;

        mouseOverRow = true;
        rowUnderMouse = i;
        float left = innerLeft;
        for (int c = 0; c < visibleColumnCount && c < static_cast<int>(columns.size()); ++c) {
            const float right = left + static_cast<float>(columns[static_cast<std::size_t>(c)].width);
            if (left <= m.x && m.x <= right) {
                columnUnderMouse = c;
                hoveredTop = top;
                hoveredBottom = bottom;
                hoveredLeft = left;
                hoveredRight = right;
                showCellTooltip(c, i);
            }
            left = right;
        }

        if (!multiSelection && input.isMouseButtonDown(MouseRight)) {
            input.setMouseLock(MouseRight, true);
            rightClicked = true;
        }
        if (input.isMouseButtonDown(MouseLeft)) {
            input.setMouseLock(MouseLeft, true);
            currentRow = i;
            // One double click counts once: the third click of a triple click
            // clears the latch instead.
            if (input.isMouseButtonDoubleClicked(MouseLeft) && !doubleClickLatch) {
                doubleClickLatch = true;
                if (lastClickedRow.isSet() && lastClickedRow.getValue() == i) doubleClick = true;
            } else {
                doubleClickLatch = false;
            }
            lastClickedRow = cFlaggedInt(true, i);

            if (multiSelection) {
                if (input.isKeyDown(KeyLControl)) {
                    selection.assign(1, i);
                } else if (input.isPureKeyDown(KeyLShift) && !selection.empty()) {
                    int nearest = selection[0];
                    for (int32_t s : selection)
                        if (std::abs(s - i) < std::abs(nearest - i)) nearest = s;
                    // Entries left from an earlier filling may lie past the end.
                    const int lo = std::max(0, std::min(nearest, i));
                    const int hi = std::min(rowCount - 1, std::max(nearest, i));
                    selection.clear();
                    for (int r = lo; r <= hi; ++r) selection.push_back(r);
                } else {
                    auto it = std::find(selection.begin(), selection.end(), i);
                    if (it == selection.end())
                        selection.push_back(i);
                    else if (!doubleClick)
                        selection.erase(it);
                }
            } else {
                rowClicked = selectionMoved = true;
                if (cellSelection) {
                    if (selectedCell.peekSet() && selectedCell.getFirst() == columnUnderMouse &&
                        selectedCell.getSecond() == i && cellToggle) {
                        selectedCell.setFlag(false);
                    } else {
                        selectedCell = cFlaggedIntPair(columnUnderMouse, i, true);
                        selectedCellRect.left = hoveredLeft;
                        selectedCellRect.right = hoveredRight;
                        selectedCellRect.bottom = hoveredBottom;
                        selectedCellRect.top = hoveredTop;
                    }
                }
            }
        }
        break;
    }
}

}  // namespace cp
