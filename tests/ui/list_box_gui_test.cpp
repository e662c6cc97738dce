// The list box through injected input: layout snapping, header sorting of
// every column kind, selection through sorts and grouping, single, multiple
// and cell selection, double clicks, keys, the wheel, fitted texts and the
// drawing of highlights.
#include <cmath>
#include <cstdint>
#include <ctime>
#include <vector>

#include "ui/context_access.h"
#include "ui/list_box.h"
#include "support/widget_fixture.h"

using namespace cp;

namespace {

// Calendar time of noon on a day of 2025, local time.
int64_t noonOn(int day, int month)
{
    std::tm t{};
    t.tm_year = 125;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t));
}

struct Entry {
    std::string name;
    int32_t value;
    int64_t time;
    std::string score;
};

}  // namespace

// A list box at (100, 100), untitled, 10 rows of 20 pixels (19 + 1) under a
// 19-pixel header: row k of the window spans y = 121 + 20k to 140 + 20k.
// Columns: hidden index (0), Name 150 (1), Value 80 (2), Date 100 (3),
// Score 60 (4), hidden picture (5), dual text (6) and coloured text (7, the
// score followed by the name).
class ListBoxTest : public WidgetTest {
protected:
    void make(bool multi, bool sortOnHeader = true, bool cellMode = false)
    {
        box.create(context.get(), 7, "", false, false, false, 100, 100, 420, 222, multi, true, sortOnHeader,
                   cellMode, false, nullptr, "");
        box.addColumn("", 0, ColumnNumber, false, "");
        box.addColumn("Name", 150, ColumnText, true, "");
        box.addColumn("Value", 80, ColumnNumber, true, "");
        box.addColumn("Date", 100, ColumnTime, true, "");
        box.addColumn("Score", 60, ColumnNumericText, true, "");
        box.addColumn("", 0, ColumnPicture, false, "");
        box.addColumn("", 0, ColumnDualText, false, "");
        box.addColumn("", 0, ColumnColouredText, false, "");
    }
    void fill(const std::vector<Entry>& entries)
    {
        listBoxClearRows(box, true);
        cListBoxDataCellHandle h;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            listBoxAddRow(box, cpListBox::setNumberCell(h, static_cast<int32_t>(i)), cpListBox::setTextCell(h, e.name),
                          cpListBox::setNumberCell(h, e.value), cpListBox::setTimeCell(h, e.time),
                          cpListBox::setTextCell(h, e.score), cpListBox::setNamedSpriteCell(h, sf::Sprite(), e.score),
                          cpListBox::setDualTextCell(h, e.name, e.score, sf::Color::Black),
                          cpListBox::setColouredTextCell(h, e.score + e.name, sf::Color::Red));
        }
        box.updateAfterChange(false);
    }
    void fillNumbered(int n)
    {
        std::vector<Entry> entries;
        for (int i = 0; i < n; ++i) entries.push_back({"Row " + std::to_string(i), i, 0, "0"});
        fill(entries);
    }
    // The index column from the top: the order the rows are shown in.
    std::vector<int> order()
    {
        std::vector<int> out;
        for (int r = 0; r < box.getRowCount(); ++r) out.push_back(cellHandleGetNumber(listBoxCellAt(box, 0, r)));
        return out;
    }
    static int rowY(int slot) { return 130 + 20 * slot; }
    // Press (one frame), then release (one frame); results are read after press().
    void press(int x, int y)
    {
        moveMouse(x, y);
        frame();
        pressLeft(x, y);
        frame();
    }
    void release(int x, int y)
    {
        releaseLeft(x, y);
        frame();
    }
    void clickAt(int x, int y)
    {
        press(x, y);
        release(x, y);
    }
    // Long enough that the next press is no double click.
    void pause()
    {
        clock->advance(1000);
        frame();
    }
    void tap(int32_t key)
    {
        keyDown(key);
        frame();
    }
    void untap(int32_t key)
    {
        keyUp(key);
        frame();
    }

    cpListBox box;
};

TEST_F(WidgetTest, ListBoxSnapsToFittingColumnsAndWholeRows)
{
    cpListBox box;
    // Untitled: 3 pixels of border, a 19-pixel header, rows 20 pixels apart.
    // 229 leaves 7 spare pixels under 10 rows: the box loses them.
    box.create(context.get(), 3, "", false, false, false, 50, 50, 470, 229, false, true, false, false, false,
               nullptr, "");
    EXPECT_EQ(222.f, box.getHeight());
    EXPECT_EQ(10, box.getVisibleRowCount());

    // Inner width 470 - 3 - 17 = 450: columns of 100 and 200 fit, 300 not.
    box.addColumn("A", 100, ColumnText, true, "");
    box.addColumn("B", 200, ColumnText, true, "");
    box.addColumn("C", 300, ColumnText, true, "");
    box.updateAfterChange(false);
    EXPECT_EQ(2, box.getVisibleColumnCount());
    EXPECT_EQ(320.f, box.getWidth());

    // Too small for one row: grows by the missing pixels.
    cpListBox tiny;
    tiny.create(context.get(), 1, "", false, false, false, 50, 400, 200, 30, false, true, false, false, false,
                nullptr, "");
    EXPECT_EQ(42.f, tiny.getHeight());
    EXPECT_EQ(1, tiny.getVisibleRowCount());
}

TEST_F(ListBoxTest, HeaderClicksSortEveryKindAndToggleDirection)
{
    make(false);
    fill({{"Carol", 5, noonOn(3, 1), "10"}, {"Alice", 20, noonOn(5, 3), "9"}, {"Bob", -3, noonOn(1, 2), "abc"}});
    const int headerY = 110;
    clickAt(176, headerY);  // Name: A to Z
    EXPECT_EQ((std::vector<int>{1, 2, 0}), order());
    pause();
    clickAt(176, headerY);  // again: Z to A
    EXPECT_EQ((std::vector<int>{0, 2, 1}), order());
    pause();
    clickAt(291, headerY);  // another column starts ascending
    EXPECT_EQ((std::vector<int>{2, 0, 1}), order());
    pause();
    clickAt(291, headerY);
    EXPECT_EQ((std::vector<int>{1, 0, 2}), order());
    pause();
    clickAt(381, headerY);  // times: newest first
    EXPECT_EQ((std::vector<int>{1, 2, 0}), order());
    pause();
    clickAt(381, headerY);
    EXPECT_EQ((std::vector<int>{0, 2, 1}), order());
    pause();
    clickAt(461, headerY);  // numeric text: abc counts as 0
    EXPECT_EQ((std::vector<int>{2, 1, 0}), order());
    EXPECT_TRUE(box.getLastSortedColumn().isSet());
    EXPECT_EQ(4, box.getLastSortedColumn().getValue());

    // Pictures sort by name, coloured texts by text; dual texts keep their order.
    box.sortByColumn(5, false, false);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), order());  // "10" < "9" < "abc" as texts
    box.sortByColumn(7, false, true);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), order());  // "10Carol" < "9Alice" < "abcBob"
    box.sortByColumn(7, false, true);
    EXPECT_EQ((std::vector<int>{2, 1, 0}), order());
    box.sortByColumn(1, false, false);
    box.sortByColumn(6, false, true);
    EXPECT_EQ((std::vector<int>{1, 2, 0}), order());

    // A refill with re-sort sorts by the last column again.
    box.sortByColumn(2, false, false);
    fill({{"x", 3, 0, "0"}, {"y", 1, 0, "0"}, {"z", 2, 0, "0"}});
    EXPECT_EQ((std::vector<int>{0, 1, 2}), order());
    box.updateAfterChange(true);
    EXPECT_EQ((std::vector<int>{1, 2, 0}), order());
}

TEST_F(ListBoxTest, HeaderClickWithoutSortingOnlyReports)
{
    make(false, false);
    fill({{"b", 1, 0, "0"}, {"a", 2, 0, "0"}});
    press(176, 110);
    EXPECT_TRUE(box.wasHeaderClicked());
    EXPECT_TRUE(box.isMouseOverHeader());
    EXPECT_EQ(1, box.getHeaderColumnUnderMouse());
    release(176, 110);
    EXPECT_FALSE(box.wasHeaderClicked());
    EXPECT_EQ((std::vector<int>{0, 1}), order());

    // An empty list still records the sorted column.
    listBoxClearRows(box, true);
    box.sortByColumn(1, false, false);
    EXPECT_EQ(1, box.getLastSortedColumn().getValue());
    fill({{"b", 1, 0, "0"}, {"a", 2, 0, "0"}});
    box.updateAfterChange(true);
    EXPECT_EQ((std::vector<int>{1, 0}), order());
}

TEST_F(ListBoxTest, SelectionFollowsRowsThroughSortsAndGrouping)
{
    make(true);
    // Values sorted ascending move row 2 to position 0 and row 5 to 3.
    fill({{"a", 10, 0, "0"}, {"b", 30, 0, "0"}, {"c", 0, 0, "0"}, {"d", 40, 0, "0"}, {"e", 20, 0, "0"},
          {"f", 25, 0, "0"}});
    box.setSelectionFromMask({false, false, true, false, false, true});
    box.sortByColumn(2, true, false);
    EXPECT_EQ((std::vector<int>{2, 0, 4, 5, 1, 3}), order());
    EXPECT_EQ((std::vector<int32_t>{0, 3}), box.getSelectionCopy());

    // Rows B, A, C, A, B: the A rows move to the top, both groups in order.
    fill({{"B", 0, 0, "0"}, {"A", 0, 0, "0"}, {"C", 0, 0, "0"}, {"A", 0, 0, "0"}, {"B", 0, 0, "0"}});
    box.setSelectionFromMask({false, false, true, false, false});
    box.moveRowsWithTextToTop("A", 1);
    EXPECT_EQ((std::vector<int>{1, 3, 0, 2, 4}), order());
    EXPECT_EQ((std::vector<int32_t>{3}), box.getSelectionCopy());

    // Rows like the first (by number) follow it.
    fill({{"p", 7, 0, "0"}, {"q", 1, 0, "0"}, {"r", 7, 0, "0"}, {"s", 2, 0, "0"}, {"t", 7, 0, "0"}});
    box.groupRowsLikeFirst(2);
    EXPECT_EQ((std::vector<int>{0, 2, 4, 1, 3}), order());
}

TEST_F(ListBoxTest, SingleSelectionCurrentRowFollowsOnlyWhenKept)
{
    make(false);
    fill({{"c", 0, 0, "0"}, {"a", 0, 0, "0"}, {"b", 0, 0, "0"}});
    box.selectRow(0, false, false);  // "c"
    box.sortByColumn(1, true, true);
    EXPECT_EQ(2, box.getCurrentRow());
    box.sortByColumn(1, false, true);  // Z to A without keeping: the index stays
    EXPECT_EQ(2, box.getCurrentRow());
    EXPECT_EQ("a", cellHandleGetText(listBoxCellAt(box, 1, box.getCurrentRow())));
}

TEST_F(ListBoxTest, ClicksSelectAndADoubleClickCountsOnce)
{
    make(false);
    fillNumbered(8);
    press(176, rowY(4));
    EXPECT_TRUE(box.wasRowClicked());
    EXPECT_TRUE(box.wasSelectionMoved());
    EXPECT_FALSE(box.takeDoubleClick(false));
    EXPECT_EQ(4, listBoxSelectedRow(box));
    EXPECT_TRUE(box.isMouseOverRow());
    EXPECT_EQ(4, box.getRowUnderMouse());
    EXPECT_EQ(1, box.getColumnUnderMouse());
    release(176, rowY(4));
    EXPECT_FALSE(box.wasRowClicked());

    press(176, rowY(4));
    EXPECT_TRUE(box.wasRowClicked());
    EXPECT_TRUE(box.takeDoubleClick(true));
    EXPECT_FALSE(box.takeDoubleClick(false));
    release(176, rowY(4));
    press(176, rowY(4));  // the third click of a triple click
    EXPECT_TRUE(box.wasRowClicked());
    EXPECT_FALSE(box.takeDoubleClick(false));
    release(176, rowY(4));
    pause();

    // Two quick clicks on different rows are no double click.
    clickAt(176, rowY(1));
    press(176, rowY(2));
    EXPECT_FALSE(box.takeDoubleClick(false));
    release(176, rowY(2));
    pause();

    // Hiding forgets the last click: a click before and one after is none.
    clickAt(176, rowY(3));
    box.setShown(false);
    box.setShown(true);
    press(176, rowY(3));
    EXPECT_FALSE(box.takeDoubleClick(false));
    release(176, rowY(3));
    pause();

    // A right click on a row reports it.
    moveMouse(176, rowY(0));
    frame();
    pressRight(176, rowY(0));
    frame();
    EXPECT_TRUE(box.wasRightClicked());
    releaseRight(176, rowY(0));
    frame();
}

TEST_F(ListBoxTest, KeysMoveTheCurrentRowAndScroll)
{
    make(false);
    fillNumbered(20);
    clickAt(176, rowY(9));  // focus; the last visible row
    ASSERT_TRUE(box.hasFocus());
    ASSERT_EQ(9, box.getCurrentRow());
    tap(KeyDown);
    EXPECT_EQ(10, box.getCurrentRow());
    EXPECT_TRUE(box.wasSelectionMoved());
    EXPECT_EQ(1, box.getFirstVisibleRow());
    untap(KeyDown);

    tap(KeyHome);
    untap(KeyHome);
    EXPECT_EQ(0, box.getCurrentRow());
    EXPECT_EQ(0, box.getFirstVisibleRow());
    tap(KeyPageDown);
    untap(KeyPageDown);
    EXPECT_EQ(9, box.getCurrentRow());
    EXPECT_EQ(0, box.getFirstVisibleRow());
    tap(KeyPageDown);
    untap(KeyPageDown);
    EXPECT_EQ(18, box.getCurrentRow());
    EXPECT_EQ(9, box.getFirstVisibleRow());

    tap(KeyEnd);
    untap(KeyEnd);
    EXPECT_EQ(19, box.getCurrentRow());
    EXPECT_EQ(10, box.getFirstVisibleRow());
    tap(KeyDown);  // on the last row: nothing
    EXPECT_EQ(19, box.getCurrentRow());
    EXPECT_FALSE(box.wasSelectionMoved());
    untap(KeyDown);
    tap(KeyUp);
    EXPECT_EQ(18, box.getCurrentRow());
    EXPECT_TRUE(box.wasSelectionMoved());
    untap(KeyUp);

    // Return and Space are reported once and locked.
    tap(KeyReturn);
    EXPECT_EQ(KeyReturn, box.takeSpaceOrReturn(true));
    EXPECT_EQ(0, box.takeSpaceOrReturn(false));
    frame();
    EXPECT_EQ(0, box.takeSpaceOrReturn(false));
    untap(KeyReturn);
}

TEST_F(ListBoxTest, MultiSelectionWithControlShiftAndToggle)
{
    make(true);
    fillNumbered(12);
    auto selectThreeThenNine = [&]() {
        box.getSelection()->assign({3, 9});
        pause();
    };

    selectThreeThenNine();
    keyDown(KeyLShift);
    clickAt(176, rowY(6));
    keyUp(KeyLShift);
    frame();
    EXPECT_EQ((std::vector<int32_t>{3, 4, 5, 6}), box.getSelectionCopy());

    selectThreeThenNine();
    keyDown(KeyLControl);
    clickAt(176, rowY(6));
    keyUp(KeyLControl);
    frame();
    EXPECT_EQ((std::vector<int32_t>{6}), box.getSelectionCopy());

    selectThreeThenNine();
    clickAt(176, rowY(9));
    EXPECT_EQ((std::vector<int32_t>{3}), box.getSelectionCopy());
    pause();

    // A double click on an unselected row selects it and keeps it.
    clickAt(176, rowY(7));
    press(176, rowY(7));
    EXPECT_TRUE(box.takeDoubleClick(false));
    release(176, rowY(7));
    EXPECT_EQ((std::vector<int32_t>{3, 7}), box.getSelectionCopy());
    EXPECT_EQ(0, listBoxSelectedRow(box));  // two selected
    pause();

    // Control+A selects every row; a right click anywhere empties it.
    keyDown(KeyLControl);
    tap(KeyA);
    keyUp(KeyLControl);
    untap(KeyA);
    EXPECT_EQ(12u, box.getSelectionCopy().size());
    moveMouse(176, 110);  // over the header, not a row
    frame();
    pressRight(176, 110);
    frame();
    EXPECT_TRUE(box.wasRightClicked());
    EXPECT_TRUE(box.getSelectionCopy().empty());
    releaseRight(176, 110);
    frame();

    box.setSelectionToRow(5);
    EXPECT_EQ(5, listBoxSelectedRow(box));
}

TEST_F(ListBoxTest, WheelScrollsUnlessAButtonIsHeld)
{
    make(false);
    fillNumbered(30);
    clickAt(176, rowY(0));
    ASSERT_TRUE(box.hasFocus());
    context->dispatchEvent(inputEvents::wheel(-2, 176, rowY(0)));
    frame();
    EXPECT_EQ(2, box.getFirstVisibleRow());
    context->dispatchEvent(inputEvents::wheel(1, 176, rowY(0)));
    frame();
    EXPECT_EQ(1, box.getFirstVisibleRow());

    pause();
    pressLeft(176, rowY(0));
    frame();
    context->dispatchEvent(inputEvents::wheel(-3, 176, rowY(0)));
    frame();
    EXPECT_EQ(1, box.getFirstVisibleRow());
    releaseLeft(176, rowY(0));
    frame();
    frame();
    EXPECT_EQ(1, box.getFirstVisibleRow());
    EXPECT_EQ(0, box.getWheelDelta());

    // Selecting a row below the window scrolls it to about half a page
    // above the bottom; a visible row does not scroll.
    box.selectRow(20, true, false);
    EXPECT_EQ(16, box.getFirstVisibleRow());
    box.selectRow(18, true, false);
    EXPECT_EQ(16, box.getFirstVisibleRow());
    EXPECT_TRUE(box.isRowVisible(25));
    EXPECT_FALSE(box.isRowVisible(26));
}

TEST_F(ListBoxTest, CellSelectionTogglesTheClickedCell)
{
    make(false, true, true);
    fillNumbered(4);
    clickAt(176, rowY(1));
    cFlaggedIntPair cell = box.getSelectedCell();
    EXPECT_TRUE(cell.peekSet());
    EXPECT_EQ(1, cell.getFirst());
    EXPECT_EQ(1, cell.getSecond());
    EXPECT_EQ(101.f, box.getSelectedCellRect().left);
    EXPECT_EQ(251.f, box.getSelectedCellRect().right);
    pause();
    clickAt(176, rowY(1));
    EXPECT_FALSE(box.getSelectedCell().peekSet());
    pause();
    clickAt(291, rowY(1));
    EXPECT_TRUE(box.getSelectedCell().peekSet());
    EXPECT_EQ(2, box.getSelectedCell().getFirst());
    pause();
    clickAt(176, rowY(1));
    EXPECT_EQ(1, box.getSelectedCell().getFirst());
}

TEST_F(ListBoxTest, CellsAreFittedToTheirColumns)
{
    make(false);
    const std::string longName = "An extraordinarily long name";  // 28 characters
    fill({{longName, 42, noonOn(5, 3), "12345678901234567890123456"}, {"Short", -7, noonOn(25, 12), "123456789012345"}});

    const std::string fitted = cellHandleGetDisplayText(listBoxCellAt(box, 1, 0));
    ASSERT_GT(fitted.size(), 3u);
    EXPECT_EQ("...", fitted.substr(fitted.size() - 3));
    EXPECT_LE(cellHandleGetStringPointer(listBoxCellAt(box, 1, 0))->measure().width, 150.f - 6.f);
    EXPECT_EQ("Short", cellHandleGetDisplayText(listBoxCellAt(box, 1, 1)));
    EXPECT_EQ("42", cellHandleGetStringPointer(listBoxCellAt(box, 2, 0))->getString());
    EXPECT_EQ("05/03", cellHandleGetStringPointer(listBoxCellAt(box, 3, 0))->getString());
    EXPECT_EQ("25/12", cellHandleGetStringPointer(listBoxCellAt(box, 3, 1))->getString());
    // Coloured and dual texts carry the cell's colour; the dual text's second
    // line lies below the first.
    EXPECT_EQ(sf::Color::Red, cellHandleGetStringPointer(listBoxCellAt(box, 7, 1))->getColor());
    EXPECT_EQ("123456789012345Short", cellHandleGetDisplayText(listBoxCellAt(box, 7, 1)));
    EXPECT_EQ("123456789012345", cellHandleGetDisplayText2(listBoxCellAt(box, 6, 1)));
    EXPECT_LT(cellHandleGetStringPointer(listBoxCellAt(box, 6, 1))->getPosition().y,
              cellHandleGetString2Pointer(listBoxCellAt(box, 6, 1))->getPosition().y);
    // A time local time cannot represent shows nothing.
    listBoxCellAt(box, 3, 1).get()->setTime(INT64_MAX);
    box.layoutVisibleCells();
    EXPECT_EQ("", cellHandleGetStringPointer(listBoxCellAt(box, 3, 1))->getString());

    // Without ellipsis a long text is cut plainly, a short one still gets "...".
    box.setColumnEllipsis(4, false);
    for (int r = 0; r < 2; ++r) cellHandleSetDisplayText(listBoxCellAt(box, 4, r), "");
    box.layoutVisibleCells();
    const std::string cut = cellHandleGetDisplayText(listBoxCellAt(box, 4, 0));
    EXPECT_LT(cut.size(), 26u);
    EXPECT_EQ(std::string("12345678901234567890123456").substr(0, cut.size()), cut);
    const std::string shortened = cellHandleGetDisplayText(listBoxCellAt(box, 4, 1));
    EXPECT_EQ("...", shortened.substr(shortened.size() - 3));
    EXPECT_LE(cellHandleGetStringPointer(listBoxCellAt(box, 4, 1))->measure().width, 60.f - 6.f);

    // A changed text shows only once its fitted text is emptied.
    cellHandleSetText(listBoxCellAt(box, 1, 1), "Other");
    box.layoutVisibleCells();
    EXPECT_EQ("Short", cellHandleGetStringPointer(listBoxCellAt(box, 1, 1))->getString());
    cellHandleSetDisplayText(listBoxCellAt(box, 1, 1), "");
    box.layoutVisibleCells();
    EXPECT_EQ("Other", cellHandleGetStringPointer(listBoxCellAt(box, 1, 1))->getString());

    // Texts are centred in their column, or 5 pixels in when left-aligned.
    const ByteText* other = cellHandleGetStringPointer(listBoxCellAt(box, 1, 1));
    EXPECT_NEAR(176.f, other->getPosition().x + other->measure().width / 2, 1.f);
    box.setColumnLeftAligned(1, true);
    cellHandleSetDisplayText(listBoxCellAt(box, 1, 1), "");
    box.layoutVisibleCells();
    EXPECT_EQ(106.f, cellHandleGetStringPointer(listBoxCellAt(box, 1, 1))->getPosition().x);
}

TEST_F(ListBoxTest, RefillKeepsTheCurrentRowInsideAndScrollsUp)
{
    make(false);
    fillNumbered(20);
    box.selectRow(19, true, false);
    EXPECT_EQ(10, box.getFirstVisibleRow());
    // Fewer rows: the current row becomes the last one, the view moves up.
    std::vector<Entry> fewer;
    for (int i = 0; i < 12; ++i) fewer.push_back({"r", i, 0, "0"});
    listBoxClearRows(box, false);
    cListBoxDataCellHandle h;
    for (const Entry& e : fewer)
        listBoxAddRow(box, cpListBox::setNumberCell(h, e.value), cpListBox::setTextCell(h, e.name),
                      cpListBox::setNumberCell(h, e.value), cpListBox::setTimeCell(h, 0),
                      cpListBox::setTextCell(h, "0"), cpListBox::setNamedSpriteCell(h, sf::Sprite(), ""),
                      cpListBox::setDualTextCell(h, "", "", sf::Color::Black),
                      cpListBox::setColouredTextCell(h, "", sf::Color::Red));
    box.updateAfterChange(false);
    EXPECT_EQ(11, box.getCurrentRow());
    // The steps up are counted from the stored first row (10 steps towards
    // row 2) but taken from where the shortened scroll bar stands (row 2).
    EXPECT_EQ(0, box.getFirstVisibleRow());
}

TEST_F(ListBoxTest, DrawsHighlightsAndEmptyRowSlots)
{
    make(false);
    fillNumbered(3);
    box.selectRow(0, false, true);
    auto at = [&](int x, int y) {
        drawFrame();
        return pixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
    };
    // An empty slot is tinted, unless the list has the scroll-paper look.
    const sf::Color emptySlot = at(300, rowY(6));
    box.setScrollPaperFlag(true);
    const sf::Color paperSlot = at(300, rowY(6));
    box.setScrollPaperFlag(false);
    EXPECT_NE(emptySlot, paperSlot);

    // The current row is highlighted while the selection is shown.
    const sf::Color selected = at(300, rowY(0) + 5);
    box.setShowSelection(false);
    const sf::Color plain = at(300, rowY(0) + 5);
    EXPECT_NE(selected, plain);

    // A transparent line colour drops the header gradient.
    const sf::Color header = at(300, 104);
    box.setLineColour(sf::Color(0, 0, 0, 0));
    EXPECT_NE(header, at(300, 104));
}

TEST_F(WidgetTest, ListBoxSortModeAndSelectAllButtons)
{
    cpListBox box;
    box.create(context.get(), 2, "Files", false, false, true, 100, 100, 400, 300, true, true, true, false, true,
               nullptr, "");
    box.addColumn("Name", 200, ColumnText, true, "");
    box.addColumn("Date", 100, ColumnTime, true, "");
    cListBoxDataCellHandle h;
    for (int i = 0; i < 5; ++i)
        listBoxAddRow(box, cpListBox::setTextCell(h, "f" + std::to_string(i)), cpListBox::setTimeCell(h, i));
    box.updateAfterChange(false);
    // The title bar (18 + 2) lies above the table; the scroll bar starts
    // below the sort-mode button.
    EXPECT_EQ(121.f, box.getInnerTop());
    EXPECT_EQ(121.f + 17.f, box.getScrollBar().getOrigin().y);
    EXPECT_EQ(box.getTitleWidth() + 1 + 3, box.getSelectAllButton().getX() - box.getX() + 1);

    cpButton& sortButton = box.getSortModeButton();
    const int bx = static_cast<int>(sortButton.getX() + 7), by = static_cast<int>(sortButton.getY() + 7);
    auto clickButton = [&](int x, int y) {
        moveMouse(x, y);
        frame();
        pressLeft(x, y);
        frame();
        releaseLeft(x, y);
        frame();
    };
    clickButton(bx, by);
    EXPECT_TRUE(box.switchedToDateSort());
    EXPECT_FALSE(box.switchedToNameSort());
    EXPECT_FALSE(box.getSortMode());
    EXPECT_EQ("Click to sort alphabetically", sortButton.getHelpText());
    frame();
    EXPECT_FALSE(box.switchedToDateSort());
    clickButton(bx, by);
    EXPECT_TRUE(box.switchedToNameSort());
    EXPECT_TRUE(box.getSortMode());
    EXPECT_EQ("Click to sort by last date modified", sortButton.getHelpText());

    clickButton(static_cast<int>(box.getSelectAllButton().getX() + 7),
                static_cast<int>(box.getSelectAllButton().getY() + 7));
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 3, 4}), box.getSelectionCopy());
    clickButton(static_cast<int>(box.getDeselectAllButton().getX() + 7),
                static_cast<int>(box.getDeselectAllButton().getY() + 7));
    EXPECT_TRUE(box.getSelectionCopy().empty());
}

TEST_F(ListBoxTest, TooltipsAndPicturePlacement)
{
    make(false);
    fill({{"  Padded name", 3, 0, "7"}, {"b", 4, 0, "8"}});
    clickAt(176, rowY(1));  // focus
    moveMouse(176, rowY(0));
    frame();
    EXPECT_EQ("Padded name", context->getTooltipText());
    moveMouse(291, rowY(0));
    frame();
    EXPECT_EQ("3", context->getTooltipText());
    box.tooltipColumn() = cFlaggedInt(true, 1);
    frame();
    EXPECT_EQ("Padded name", context->getTooltipText());
    moveMouse(291, 110);
    frame();
    EXPECT_EQ("Click to sort", context->getTooltipText());

    // Pictures are centred in their cell.
    cListBoxDataCellHandle h;
    const sf::Sprite disc = ctx::sprite(context.get(), "Graphics/Buttons/Disc.png");
    ASSERT_NE(nullptr, disc.getTexture());
    listBoxCellAt(box, 5, 1) = cpListBox::setSpriteCell(h, disc);
    box.setShadowColumn(5);
    box.redGlowRow() = cFlaggedInt(true, 1);
    box.layoutVisibleCells();
    const sf::Vector2f p = cellHandleGetSpritePointer(listBoxCellAt(box, 5, 1))->getPosition();
    const float w = disc.getGlobalBounds().width, hgt = disc.getGlobalBounds().height;
    EXPECT_EQ(std::floor(491.f - w / 2 + 0.5f), p.x);
    EXPECT_EQ(std::floor(150.5f - hgt / 2 + 0.5f), p.y);
    drawFrame();  // hidden column: nothing of it is drawn, and nothing fails
    box.setColumnShown(5, true);
    drawFrame();
}
