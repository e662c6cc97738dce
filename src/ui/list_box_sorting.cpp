// Sorting the rows of a list box by one column, moving rows that match a
// value to the top, and the sort-mode button (by name or by date).
#include <algorithm>

#include "base/text_helpers.h"
#include "ui/context_access.h"
#include "ui/list_box.h"

namespace cp {

bool cpListBox::compareRows(const cListBoxRow& a, const cListBoxRow& b, int column, int kind, bool descending) const
{
    const std::size_t c = static_cast<std::size_t>(column);
    const cListBoxDataCell* ca = c < a.cells.size() ? a.cells[c].get() : nullptr;
    const cListBoxDataCell* cb = c < b.cells.size() ? b.cells[c].get() : nullptr;
    if (!ca || !cb) return false;
    switch (kind) {
    case ColumnText:
    case ColumnColouredText:
    case ColumnPicture: {
        const std::string ta = ca->getText(), tb = cb->getText();
        return descending ? ta > tb : ta < tb;
    }
    case ColumnNumericText: {
        const float fa = stringToFloat(ca->getText()), fb = stringToFloat(cb->getText());
        return descending ? fa > fb : fa < fb;
    }
    case ColumnNumber: {
        const int32_t na = ca->getNumber(), nb = cb->getNumber();
        return descending ? na > nb : na < nb;
    }
    case ColumnTime: {
        const int64_t ta = ca->getTime(), tb = cb->getTime();
        return descending ? ta > tb : ta < tb;
    }
    default:
        return false;
    }
}

void cpListBox::sortByColumn(int column, bool keepSelection, bool toggle)
{
    // A column outside the table cannot be sorted by.
    if (column < 0 || column >= static_cast<int>(columns.size())) return;
    if (!rows.empty()) {
        if (!toggle) lastSortDescending = false;
        if (keepSelection) listBoxMarkSelectedRows(*this);
        const bool firstDirection =
            (lastSortedColumn.isSet() && lastSortedColumn.getValue() != column) || !lastSortDescending;
        if (toggle) lastSortDescending = firstDirection;
        const int kind = columns[static_cast<std::size_t>(column)].kind;
        // Times sort newest first in their first direction, everything else
        // ascending.
        const bool descending = kind == ColumnTime ? firstDirection : !firstDirection;
        if (kind >= ColumnText && kind <= ColumnTime) {
            std::stable_sort(rows.begin(), rows.end(), [&](const cListBoxRow& a, const cListBoxRow& b) {
                return compareRows(a, b, column, kind, descending);
            });
        }
        if (keepSelection) restoreSelectionFromRowFlags();
    }
    lastSortedColumn = cFlaggedInt(true, column);
}

void cpListBox::restoreSelectionFromRowFlags()
{
    if (multiSelection) {
        // The k-th flagged row becomes the k-th entry. The list ends with the
        // flagged rows: entries that designated no row are dropped.
        std::vector<int32_t> rebuilt;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].selected) rebuilt.push_back(static_cast<int32_t>(i));
        selection = rebuilt;
    } else {
        currentRow = 0;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].selected) {
                currentRow = static_cast<int32_t>(i);
                break;
            }
    }
}

void cpListBox::moveRowsWithTextToTop(const std::string& text, int column)
{
    if (rows.size() < 2) return;
    listBoxMarkSelectedRows(*this);
    const std::size_t c = static_cast<std::size_t>(column);
    std::stable_partition(rows.begin(), rows.end(), [&](const cListBoxRow& r) {
        return column >= 0 && c < r.cells.size() && r.cells[c].get() && r.cells[c].get()->getText() == text;
    });
    restoreSelectionFromRowFlags();
}

void cpListBox::groupRowsLikeFirst(int column)
{
    if (rows.size() < 2 || column < 0 || column >= static_cast<int>(columns.size())) return;
    listBoxMarkSelectedRows(*this);
    const int kind = columns[static_cast<std::size_t>(column)].kind;
    const std::size_t c = static_cast<std::size_t>(column);
    const cListBoxDataCell* ref = c < rows[0].cells.size() ? rows[0].cells[c].get() : nullptr;
    if (ref) {
        std::stable_partition(rows.begin() + 1, rows.end(), [&](const cListBoxRow& r) {
            const cListBoxDataCell* cell = c < r.cells.size() ? r.cells[c].get() : nullptr;
            if (!cell) return false;
            switch (kind) {
            case ColumnText:
            case ColumnColouredText:
            case ColumnNumericText:
            case ColumnPicture:
                return cell->getText() == ref->getText();
            case ColumnNumber:
                return cell->getNumber() == ref->getNumber();
            case ColumnTime:
                return cell->getTime() == ref->getTime();
            default:
                return false;
            }
        });
    }
    restoreSelectionFromRowFlags();
}

void cpListBox::setSortMode(bool alphabetical)
{
    sortMode = alphabetical;
    if (!sortModeButtonPresent) return;
    sortModeButton.setPicture(ctx::sprite(context, alphabetical ? SortByNamePicture : SortByDatePicture), true);
    sortModeButton.setHelpText(alphabetical ? "Click to sort by last date modified" : "Click to sort alphabetically");
}

void cpListBox::handleSortModeButton(LiveInput& input)
{
    switchedToDate = switchedToName = false;
    if (!sortModeButtonPresent) return;
    sortModeButton.handleInput(input);
    if (sortModeButton.takeClicked(true)) {
        setSortMode(!sortMode);
        if (sortMode)
            switchedToName = true;
        else
            switchedToDate = true;
    }
}

}  // namespace cp
