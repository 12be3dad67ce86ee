// The brew list of the main window: sorting, search, row hiding and widths.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cmath>

#include "mainform/mainwindow.h"

namespace {

// Each test starts the window itself with start(), so a test can store settings before the window
// reads them.
class BrewListTest : public MainWindowTest {
protected:
    // Four brews whose columns sort differently; brew 4 has no number, no
    // date down and no alcohol.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // In file order the rows are 1 = brew 3 Bitter, 2 = brew 10 amber, 3 = brew 0 Cider and 4
        // = brew 2 Zest. A batch number of 0 shows as an empty cell.
        writedatafile({ brew(3, "Bitter", encodedate(2024, 5, 1), 4.5),
            brew(10, "amber", encodedate(2023, 12, 24), 12.0), brew(0, "Cider", nodate, notgivenreal),
            brew(2, "Zest", encodedate(2024, 1, 2), 5.25) });
    }

    // Reads the numbers in the order form->records() holds them, so each expectation checks the
    // records' order. rowsfollowlist then checks that the grid rows match that order.
    std::vector<int> listnums() const
    {
        std::vector<int> out;
        for (const auto& rec : form->records())
            out.push_back(rec->num);
        return out;
    }
};

TEST_F(BrewListTest, EachColumnKindSortsBothWaysAndTheListFollows)
{
    start();
    struct Case {
        int col;
        TSortDirection direction;
        std::vector<int> nums; // batch numbers top down; 0 for the brew without one
    };
    // Worked example for column 7 ascending: 4.5 (brew 3), 5.25 (brew 2), 12.0 (brew 10), then the
    // empty cell (brew 0). As plain text, "12.0" would sort before "4.5". For column 2, dates
    // sorted as dd/mm/yyyy text would put 01/05/2024 first rather than 24/12/2023. For column 1,
    // "amber" comes first only because case is ignored.
    const Case cases[] = {
        { 0, sdAscending, { 2, 3, 10, 0 } }, // numbers, the empty cell last
        { 0, sdDescending, { 0, 10, 3, 2 } }, // and first
        { 1, sdAscending, { 10, 3, 0, 2 } }, // text, A-Z taken as a-z
        { 1, sdDescending, { 2, 0, 3, 10 } },
        { 2, sdAscending, { 10, 2, 3, 0 } }, // dates, not their texts
        { 2, sdDescending, { 0, 3, 2, 10 } },
        { 7, sdAscending, { 3, 2, 10, 0 } }, // reals: 12.0 after 5.3
        { 7, sdDescending, { 0, 10, 2, 3 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.col) + (c.direction == sdAscending ? " up" : " down"));
        grid()->SortByColumn(c.col, c.direction);
        EXPECT_EQ(listnums(), c.nums);
        EXPECT_TRUE(rowsfollowlist());
    }
}

TEST_F(BrewListTest, HeadingClicksSortAndTheSortSurvivesARestart)
{
    start();
    QHeaderView* header = grid()->horizontalHeader();
    // The press point is 5 pixels into the section of column 2, the date down, half-way down the
    // header.
    const QPoint down(header->sectionViewportPosition(2) + 5, header->height() / 2);
    auto click = [&](Qt::MouseButton button) {
        QMouseEvent press(QEvent::MouseButtonPress, down, header->viewport()->mapToGlobal(down), button,
            button, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, down, header->viewport()->mapToGlobal(down), button,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &release);
    };
    // The first click sorts column 2 ascending and the second click reverses it.
    click(Qt::LeftButton);
    EXPECT_EQ(listnums(), (std::vector<int> { 10, 2, 3, 0 }));
    click(Qt::LeftButton);
    EXPECT_EQ(listnums(), (std::vector<int> { 0, 3, 2, 10 }));
    EXPECT_TRUE(rowsfollowlist());

    closeform();
    start();
    EXPECT_EQ(grid()->SortCol(), 2);
    EXPECT_EQ(grid()->SortDirection(), sdDescending);
    // The restart reads the records in the order the file holds. That order equals the descending
    // sort only because closing wrote the records in their sorted order.
    EXPECT_EQ(listnums(), (std::vector<int> { 0, 3, 2, 10 })) << "rows come back in file order";
}

TEST_F(BrewListTest, FindFindNextAndNotFound)
{
    start();
    // "i" is in rows 1 (Bitter) and 3 (Cider) only.
    searchedit()->setText("i");
    searchbutton()->click();
    EXPECT_EQ(grid()->Row(), 1);
    EXPECT_TRUE(brewstab()->searchactive());
    // F3 moves on from row 1 to the next row containing "i". The F3 after that finds nothing,
    // reports it, stays on row 3 and clears searchactive.
    presskey(grid(), Qt::Key_F3);
    EXPECT_EQ(grid()->Row(), 3);
    presskey(grid(), Qt::Key_F3);
    EXPECT_EQ(messages.shown, (std::vector<std::string> { "Search string 'i' not found" }));
    EXPECT_EQ(grid()->Row(), 3);
    EXPECT_FALSE(brewstab()->searchactive());
    presskey(searchedit(), Qt::Key_Return);
    EXPECT_EQ(grid()->Row(), 1) << "after not found the search starts again at row 1";

    // Typing in the box makes the next search start at row 1 with the new text.
    presskey(grid(), Qt::Key_F3);
    EXPECT_EQ(grid()->Row(), 3);
    // The lower-case "zest" finds "Zest" in row 4, so matching ignores case.
    searchedit()->setText("zest");
    searchbutton()->click();
    EXPECT_EQ(grid()->Row(), 4);
}

TEST_F(BrewListTest, EmptySearchBoxTakesTheFocusWithoutMessage)
{
    start();
    // The focus starts on the grid so the check can show that an empty search moves it to the box.
    grid()->setFocus();
    searchbutton()->click();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(searchedit()->hasFocus());
}

TEST_F(BrewListTest, BlankingInHidingModeOneAndSearchShowsTheRowsInFull)
{
    storesettings({ { "Hiding", "1" } });
    start();
    // TimerTimer is called directly instead of waiting for the timer to fire.
    form->TimerTimer();
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(grid()->Cells(10, row), QString::number(row));
        for (int col = 1; col < 10; ++col)
            EXPECT_TRUE(grid()->Cells(col, row).isEmpty()) << col << "," << row;
    }
    // Column 0 keeps its batch number while columns 1 to 9 are blanked, and column 10 holds each
    // row's position.
    EXPECT_EQ(grid()->Cells(0, 1), "3");

    searchedit()->setText("Zest");
    searchbutton()->click();
    EXPECT_EQ(grid()->Row(), 4);
    EXPECT_EQ(grid()->Cells(1, 4), "Zest");
}

TEST_F(BrewListTest, TimerBlanksNothingInOtherHidingModes)
{
    // Only HideDelay is stored, yet Hiding reads 3 and the timer still runs, here every 30000 ms.
    storesettings({ { "HideDelay", "5" } });
    start();
    EXPECT_TRUE(part<QTimer>("Timer")->isActive());
    EXPECT_EQ(part<QTimer>("Timer")->interval(), 30000);
    EXPECT_EQ(form->settings().Hiding, 3);
    form->TimerTimer();
    EXPECT_EQ(grid()->Cells(1, 1), "Bitter");
}

TEST_F(BrewListTest, DraggedWidthsKeepTheirShareWhenTheWindowResizes)
{
    start();
    TSortGrid* grid = this->grid();
    const double before = grid->viewport()->width();
    const int measured = grid->ColWidths(1); // until a drag, the columns follow their measured needs
    EXPECT_GT(measured, 0);
    EXPECT_EQ(grid->ColWidths(10), 0);

    // Setting the width in pixels stands in for a drag and is recorded as a share of the viewport
    // width.
    grid->setColWidths(1, int(before * 0.4)); // as a drag of the column's border
    const double share = form->settings().ColWidths[1];
    EXPECT_NEAR(share, 0.4, 0.01);

    form->resize(form->width() + 200, form->height());
    QApplication::processEvents();
    const double after = grid->viewport()->width();
    ASSERT_GT(after, before);
    // Worked example: a 900 pixel viewport after the resize and a share of 0.4 give a column 1
    // width of nearbyint(360.0) = 360.
    EXPECT_EQ(grid->ColWidths(1), int(std::nearbyint(after * share)));
    EXPECT_EQ(form->settings().ColWidths[1], share) << "the program's own layout records nothing";

    // See all columns resets the shares to the defaults and measures the columns again for the
    // current width.
    action("Seeallcolumns1")->trigger();
    EXPECT_EQ(form->settings().ColWidths, defaultcolwidths());
    EXPECT_GT(grid->ColWidths(1), measured); // measured again, for the wider window

    grid->setColWidths(3, 120);
    closeform();
    start();
    // The 120 pixels are stored as 120 / after, and a restart reads that share back.
    EXPECT_NEAR(form->settings().ColWidths[3], 120 / after, 1e-9);
}

} // namespace
