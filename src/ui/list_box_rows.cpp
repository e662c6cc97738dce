// Cell factories and the row operations of the list box.
#include "ui/list_box.h"

namespace cp {

namespace {
// The cell of a new handle: the handle keeps it, the caller gets a copy.
cListBoxDataCellHandle fresh(cListBoxDataCellHandle& h, cListBoxDataCell* cell)
{
    h.reset(cell);
    return cListBoxDataCellHandle(h);
}
}  // namespace

cListBoxDataCellHandle cpListBox::setTextCell(cListBoxDataCellHandle& h, const std::string& text)
{
    h.reset();
    auto* c = new cListBoxDataCell_Text;
    c->setText(text);
    c->setString(defaultCellString());
    return fresh(h, c);
}

cListBoxDataCellHandle cpListBox::setColouredTextCell(cListBoxDataCellHandle& h, const std::string& text,
                                                      const sf::Color& colour)
{
    h.reset();
    auto* c = new cListBoxDataCell_ColouredText;
    c->setText(text);
    c->setColour(colour);
    c->setString(defaultCellString());
    return fresh(h, c);
}

cListBoxDataCellHandle cpListBox::setDualTextCell(cListBoxDataCellHandle& h, const std::string& text,
                                                  const std::string& text2, const sf::Color& colour)
{
    h.reset();
    auto* c = new cListBoxDataCell_DualText;
    c->setText(text);
    c->setColour(colour);
    c->setString(defaultCellString());
    c->setText2(text2);
    return fresh(h, c);
}

cListBoxDataCellHandle cpListBox::setNumberCell(cListBoxDataCellHandle& h, int32_t number)
{
    h.reset();
    auto* c = new cListBoxDataCell_Number;
    c->setNumber(number);
    c->setString(defaultCellString());
    return fresh(h, c);
}

cListBoxDataCellHandle cpListBox::setTimeCell(cListBoxDataCellHandle& h, int64_t time)
{
    h.reset();
    auto* c = new cListBoxDataCell_Time;
    c->setTime(time);
    return fresh(h, c);
}

cListBoxDataCellHandle cpListBox::setStringCell(cListBoxDataCellHandle& h, const ByteText& string)
{
    h.reset();
    auto* c = new cListBoxDataCell_String;
    c->setString(string);
    return fresh(h, c);
}

cListBoxDataCellHandle cpListBox::setSpriteCell(cListBoxDataCellHandle& h, const sf::Sprite& sprite)
{
    h.reset();
    auto* c = new cListBoxDataCell_Sprite;
    c->setSprite(sprite);
    return fresh(h, c);
}

cListBoxDataCellHandle cpListBox::setNamedSpriteCell(cListBoxDataCellHandle& h, const sf::Sprite& sprite,
                                                     const std::string& name)
{
    h.reset();
    auto* c = new cListBoxDataCell_NamedSprite;
    c->setText(name);
    c->setString(defaultCellString());
    c->setSprite(sprite);
    return fresh(h, c);
}

cListBoxDataCellHandle cpListBox::setDynamicSpriteCell(cListBoxDataCellHandle& h, const bigimage::cBigSprite& l1,
                                                       const bigimage::cBigSprite& l2,
                                                       const bigimage::cBigSprite& l3,
                                                       const bigimage::cBigSprite& l4)
{
    h.reset();
    auto* c = new cListBoxDataCell_DynamicSprite;
    c->setLayer1(l1);
    c->setLayer2(l2);
    c->setLayer3(l3);
    c->setLayer4(l4);
    return fresh(h, c);
}

// ---- rows -------------------------------------------------------------------

void cpListBox::fillMissingCells(cListBoxRow& row) const
{
    // Every column within the count holds a cell, so that layout, drawing and
    // sorting always find one: a missing one becomes an empty text cell.
    if (row.cells.size() < static_cast<std::size_t>(columnCount))
        row.cells.resize(static_cast<std::size_t>(columnCount));
    for (int i = 0; i < columnCount; ++i) {
        cListBoxDataCellHandle& h = row.cells[static_cast<std::size_t>(i)];
        if (h.isEmpty()) {
            auto* c = new cListBoxDataCell_Text;
            c->setString(defaultCellString());
            h.reset(c);
        }
    }
}

void cpListBox::appendRow(const cListBoxRow& row)
{
    cListBoxRow copy = row;
    fillMissingCells(copy);
    ++rowCount;
    rows.push_back(std::move(copy));
}

cListBoxRow listBoxMakeRow(const cpListBox& box, const cListBoxDataCellHandle& c1, const cListBoxDataCellHandle& c2,
                           const cListBoxDataCellHandle& c3, const cListBoxDataCellHandle& c4,
                           const cListBoxDataCellHandle& c5, const cListBoxDataCellHandle& c6,
                           const cListBoxDataCellHandle& c7, const cListBoxDataCellHandle& c8,
                           const cListBoxDataCellHandle& c9, const cListBoxDataCellHandle& c10,
                           const cListBoxDataCellHandle& c11, const cListBoxDataCellHandle& c12)
{
    const cListBoxDataCellHandle* given[12] = {&c1, &c2, &c3, &c4, &c5, &c6, &c7, &c8, &c9, &c10, &c11, &c12};
    cListBoxRow row;
    const int n = box.getColumnCount();
    listBoxRowResize(row, n);
    for (int i = 0; i < n && i < 12; ++i) row.cells[static_cast<std::size_t>(i)] = *given[i];
    // Empty positions get an empty text cell (see fillMissingCells).
    for (int i = 0; i < n; ++i) {
        cListBoxDataCellHandle& h = row.cells[static_cast<std::size_t>(i)];
        if (h.isEmpty()) {
            auto* c = new cListBoxDataCell_Text;
            c->setString(defaultCellString());
            h.reset(c);
        }
    }
    return row;
}

void listBoxAddRow(cpListBox& box, const cListBoxDataCellHandle& c1, const cListBoxDataCellHandle& c2,
                   const cListBoxDataCellHandle& c3, const cListBoxDataCellHandle& c4,
                   const cListBoxDataCellHandle& c5, const cListBoxDataCellHandle& c6,
                   const cListBoxDataCellHandle& c7, const cListBoxDataCellHandle& c8,
                   const cListBoxDataCellHandle& c9, const cListBoxDataCellHandle& c10,
                   const cListBoxDataCellHandle& c11, const cListBoxDataCellHandle& c12)
{
    cListBoxRow row = listBoxMakeRow(box, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12);
    box.getRows().push_back(std::move(row));
    box.setRowCount(box.getRowCount() + 1);
}

void listBoxRenumberRows(cpListBox& box)
{
    box.rowCount = static_cast<int32_t>(box.rows.size());
    for (std::size_t i = 0; i < box.rows.size(); ++i) {
        cListBoxRow& row = box.rows[i];
        if (!row.cells.empty()) cellHandleSetNumber(row.cells[0], static_cast<int32_t>(i));
    }
}

void listBoxClearRows(cpListBox& box, bool clearSelection)
{
    box.rowCount = 0;
    box.rows.clear();
    box.mouseOverRow = box.mouseOverHeader = box.mouseInside = false;
    box.headerColumnUnderMouse = box.rowUnderMouse = box.columnUnderMouse = 0;
    if (clearSelection) {
        box.currentRow = 0;
        box.selection.clear();
    }
}

void listBoxClearSelection(cpListBox& box)
{
    box.currentRow = 0;
    box.selection.clear();
}

int32_t listBoxSelectedRow(const cpListBox& box)
{
    if (!box.multiSelection) return box.currentRow;
    return box.selection.size() == 1 ? box.selection[0] : 0;
}

std::vector<cListBoxDataCellHandle>& listBoxSelectedRowCells(cpListBox& box)
{
    const int row = listBoxSelectedRow(box);
    if (row >= 0 && row < static_cast<int>(box.getRows().size()))
        return box.getRows()[static_cast<std::size_t>(row)].cells;
    static std::vector<cListBoxDataCellHandle> scratch;
    scratch.clear();
    return scratch;
}

void listBoxMarkSelectedRows(cpListBox& box)
{
    for (cListBoxRow& r : box.rows) r.selected = false;
    const int n = static_cast<int>(box.rows.size());
    auto mark = [&](int i) {
        if (i >= 0 && i < n) box.rows[static_cast<std::size_t>(i)].selected = true;
    };
    if (box.multiSelection) {
        for (int32_t i : box.selection) mark(i);
    } else {
        mark(box.currentRow);
    }
}

cListBoxDataCellHandle& listBoxCellAt(cpListBox& box, int column, int row)
{
    return listBoxRowCellAt(listBoxRowAt(box.getRows(), row), column);
}

cListBoxDataCellHandle listBoxReadCell(const cpListBox& box, int column, int row)
{
    const auto& rows = box.getRows();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return cListBoxDataCellHandle();
    const auto& cells = rows[static_cast<std::size_t>(row)].cells;
    if (column < 0 || static_cast<std::size_t>(column) >= cells.size()) return cListBoxDataCellHandle();
    return cells[static_cast<std::size_t>(column)];
}

}  // namespace cp
