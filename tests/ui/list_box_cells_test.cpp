// List-box cells, cell handles and rows: the values each kind holds, cloning,
// handle ownership, the row operations and their answers to bad indices.
#include <gtest/gtest.h>

#include "ui/list_box.h"

using namespace cp;

namespace {
const sf::Color Black(0, 0, 0, 255);
const sf::Color White(255, 255, 255, 255);

cpListBox& threeColumnBox(cpListBox& box)
{
    box.addColumn("", 0, ColumnNumber, false, "");
    box.addColumn("Name", 100, ColumnText, true, "");
    box.addColumn("Value", 50, ColumnNumber, true, "");
    return box;
}
}  // namespace

TEST(ListBoxCells, KindsAnswerOnlyForWhatTheyHold)
{
    cListBoxDataCellHandle h;
    // Kinds without a text: empty text, opaque black, setters ignored.
    const cListBoxDataCellHandle noText[] = {
        cpListBox::setNumberCell(h, 7),
        cpListBox::setTimeCell(h, 1000),
        cpListBox::setStringCell(h, ByteText()),
        cpListBox::setSpriteCell(h, sf::Sprite()),
        cpListBox::setDynamicSpriteCell(h, {}, {}, {}, {}),
    };
    for (cListBoxDataCellHandle c : noText) {
        cellHandleSetText(c, "x");
        cellHandleSetColour(c, sf::Color::Red);
        EXPECT_EQ("", cellHandleGetText(c));
        EXPECT_EQ(Black, cellHandleGetColour(c));
        EXPECT_EQ(nullptr, cellHandleGetString2Pointer(c));
    }
    EXPECT_EQ(7, cellHandleGetNumber(noText[0]));
    EXPECT_EQ(1000, cellHandleGetTime(noText[1]));
    EXPECT_EQ(0, cellHandleGetNumber(noText[1]));

    cListBoxDataCellHandle text = cpListBox::setTextCell(h, "abc");
    EXPECT_EQ("abc", cellHandleGetText(text));
    EXPECT_EQ(Black, cellHandleGetColour(text));
    EXPECT_EQ(nullptr, cellHandleGetSpritePointer(text));
    EXPECT_NE(nullptr, cellHandleGetStringPointer(text));
    EXPECT_EQ(30u, cellHandleGetStringPointer(text)->getCharacterSize());

    cListBoxDataCellHandle sprite = cpListBox::setSpriteCell(h, sf::Sprite());
    EXPECT_EQ(nullptr, cellHandleGetStringPointer(sprite));
    EXPECT_NE(nullptr, cellHandleGetSpritePointer(sprite));

    // A named picture sorts and searches by its name.
    cListBoxDataCellHandle named = cpListBox::setNamedSpriteCell(h, sf::Sprite(), "Folder");
    EXPECT_EQ("Folder", cellHandleGetText(named));
    cellHandleSetText(named, "File");
    EXPECT_EQ("File", cellHandleGetText(named));

    // Coloured and dual texts start white; only they keep a colour.
    cListBoxDataCell_ColouredText fresh;
    EXPECT_EQ(White, fresh.getColour());
    cListBoxDataCellHandle dual = cpListBox::setDualTextCell(h, "one", "two", sf::Color::Green);
    EXPECT_EQ(sf::Color::Green, cellHandleGetColour(dual));
    EXPECT_EQ("two", cellHandleGetText2(dual));
    EXPECT_NE(nullptr, cellHandleGetString2Pointer(dual));
}

TEST(ListBoxCells, CloneCopiesValuesButNotTheFittedText)
{
    cListBoxDataCellHandle h;
    cListBoxDataCellHandle dual = cpListBox::setDualTextCell(h, "first", "second", sf::Color::Blue);
    cellHandleSetDisplayText(dual, "fi...");
    cellHandleSetDisplayText2(dual, "se...");
    // setText keeps the fitted text until it is emptied.
    cellHandleSetText(dual, "changed");
    EXPECT_EQ("fi...", cellHandleGetDisplayText(dual));

    const cListBoxDataCellHandle copy(dual);
    EXPECT_NE(copy.get(), dual.get());
    EXPECT_EQ("changed", cellHandleGetText(copy));
    EXPECT_EQ("second", cellHandleGetText2(copy));
    EXPECT_EQ(sf::Color::Blue, cellHandleGetColour(copy));
    EXPECT_EQ("", cellHandleGetDisplayText(copy));
    EXPECT_EQ("", cellHandleGetDisplayText2(copy));
}

TEST(ListBoxCells, HandlesOwnTheirCells)
{
    cListBoxDataCellHandle scratch;
    cListBoxDataCellHandle a = cpListBox::setNumberCell(scratch, 1);
    cListBoxDataCell* kept = scratch.get();
    // The factory's handle keeps its own cell; the result is another one.
    EXPECT_NE(nullptr, kept);
    EXPECT_NE(kept, a.get());
    EXPECT_EQ(1, cellHandleGetNumber(scratch));
    // A second factory call replaces the scratch cell.
    cListBoxDataCellHandle b = cpListBox::setNumberCell(scratch, 2);
    EXPECT_EQ(2, cellHandleGetNumber(scratch));
    EXPECT_EQ(1, cellHandleGetNumber(a));

    // Self-assignment keeps the cell; assignment clones.
    cListBoxDataCell* own = a.get();
    cListBoxDataCellHandle& alias = a;
    a = alias;
    EXPECT_EQ(own, a.get());
    a = b;
    EXPECT_NE(b.get(), a.get());
    EXPECT_EQ(2, cellHandleGetNumber(a));
    a = emptyListBoxCell;
    EXPECT_TRUE(a.isEmpty());

    // Forwarding on an empty handle gives empty values and changes nothing.
    cListBoxDataCellHandle empty;
    cellHandleSetNumber(empty, 5);
    cellHandleSetText(empty, "x");
    EXPECT_EQ(0, cellHandleGetNumber(empty));
    EXPECT_EQ("", cellHandleGetText(empty));
    EXPECT_EQ(Black, cellHandleGetColour(empty));
    EXPECT_EQ(nullptr, cellHandleGetStringPointer(empty));
    EXPECT_TRUE(empty.isEmpty());
}

TEST(ListBoxRows, AddRowClonesTheFirstColumnCountHandles)
{
    cpListBox box;
    threeColumnBox(box);
    cListBoxDataCellHandle h;
    const cListBoxDataCellHandle c0 = cpListBox::setNumberCell(h, 0);
    const cListBoxDataCellHandle c1 = cpListBox::setTextCell(h, "Bob");
    const cListBoxDataCellHandle c2 = cpListBox::setNumberCell(h, 12);
    const cListBoxDataCellHandle c3 = cpListBox::setTextCell(h, "extra");
    const cListBoxDataCellHandle c4 = cpListBox::setTextCell(h, "more");
    listBoxAddRow(box, c0, c1, c2, c3, c4);
    ASSERT_EQ(1, box.getRowCount());
    ASSERT_EQ(3u, box.getRows()[0].cells.size());
    EXPECT_FALSE(box.getRows()[0].selected);
    EXPECT_EQ("Bob", cellHandleGetText(listBoxCellAt(box, 1, 0)));
    EXPECT_NE(c1.get(), listBoxCellAt(box, 1, 0).get());
    EXPECT_EQ("extra", cellHandleGetText(c3));  // arguments untouched

    // A missing cell within the columns becomes an empty text cell.
    listBoxAddRow(box, c0);
    ASSERT_EQ(2, box.getRowCount());
    EXPECT_FALSE(listBoxCellAt(box, 2, 1).isEmpty());
    EXPECT_EQ("", cellHandleGetText(listBoxCellAt(box, 2, 1)));

    // A made row is not added; inserted at the top and renumbered, the
    // index column reads 0, 1, 2 from the top.
    cListBoxRow made = listBoxMakeRow(box, cpListBox::setNumberCell(h, 9), c1, c2);
    EXPECT_EQ(2, box.getRowCount());
    box.getRows().insert(box.getRows().begin(), made);
    EXPECT_EQ(2, box.getRowCount());
    listBoxRenumberRows(box);
    ASSERT_EQ(3, box.getRowCount());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(i, cellHandleGetNumber(listBoxCellAt(box, 0, i)));

    listBoxClearRows(box, true);
    listBoxRenumberRows(box);
    EXPECT_EQ(0, box.getRowCount());
}

TEST(ListBoxRows, BadIndicesGiveEmptyValues)
{
    cpListBox box;
    threeColumnBox(box);
    cListBoxDataCellHandle h;
    listBoxAddRow(box, cpListBox::setNumberCell(h, 4), cpListBox::setTextCell(h, "A"), cpListBox::setNumberCell(h, 1));

    struct Case {
        int column, row;
    } bad[] = {{-1, 0}, {3, 0}, {0, -1}, {0, 1}, {99, 99}};
    for (const Case& c : bad) {
        cListBoxDataCellHandle& cell = listBoxCellAt(box, c.column, c.row);
        EXPECT_TRUE(cell.isEmpty());
        EXPECT_EQ(0, cellHandleGetNumber(cell));
        // Writing through it does not reach the table or the next answer.
        cell = cpListBox::setNumberCell(h, 77);
        EXPECT_TRUE(listBoxCellAt(box, c.column, c.row).isEmpty());
        EXPECT_TRUE(listBoxReadCell(box, c.column, c.row).isEmpty());
    }
    EXPECT_EQ(1, box.getRowCount());
    EXPECT_EQ(4, cellHandleGetNumber(listBoxCellAt(box, 0, 0)));
    EXPECT_EQ(4, cellHandleGetNumber(listBoxReadCell(box, 0, 0)));

    EXPECT_TRUE(listBoxRowAt(box.getRows(), 5).cells.empty());
    EXPECT_TRUE(listBoxRowCellAt(box.getRows()[0], 7).isEmpty());
    EXPECT_EQ(0, box.getColumnWidth(10));
    EXPECT_FALSE(box.findRowByText("A", 10).isSet());
    EXPECT_EQ(0, box.findRowByText("A", 1).getValue());
    EXPECT_TRUE(box.findRowByText("A", 1).isSet());

    // The selected row's cells when the current row lies past the end.
    box.setCurrentRow(3);
    EXPECT_TRUE(listBoxSelectedRowCells(box).empty());
    listBoxClearRows(box, true);
    EXPECT_TRUE(listBoxSelectedRowCells(box).empty());
}

TEST(ListBoxColumns, EllipsisAndFontSizeLists)
{
    cpListBox box;
    for (int i = 0; i < 4; ++i) box.addColumn("c", 10, ColumnText, true, "");
    EXPECT_TRUE(box.isColumnEllipsis(2));  // never set: every column fitted with "..."
    box.setColumnEllipsis(2, true);
    EXPECT_FALSE(box.isColumnEllipsis(0));
    EXPECT_FALSE(box.isColumnEllipsis(1));
    EXPECT_TRUE(box.isColumnEllipsis(2));
    EXPECT_FALSE(box.isColumnEllipsis(3));
    box.addColumn("later", 10, ColumnText, true, "");
    EXPECT_TRUE(box.isColumnEllipsis(4));

    box.setColumnFontSize(1, 12);
    EXPECT_EQ(12, box.getColumnFontSize(1));
    EXPECT_EQ(0, box.getColumnFontSize(0));
    EXPECT_EQ(0, box.getColumnFontSize(9));
}
