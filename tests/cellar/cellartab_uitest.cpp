/*
 * Drives a shown CellarTab filled with four brews, one each past its best, ready, conditioning and
 * fermenting, and checks what its grid displays and how it responds. The fixture builds the tab
 * with comma-decimal settings, adds the brews through createnewrec and calls fill. Tests then read
 * cells through the grid's model, click the state filters, send keys and mouse clicks, and refill
 * after editing the list. They also grab the viewport to compare pixel colours. Column widths and
 * colours are measured on the laid-out, shown widget.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "base/calendar.h"
#include "base/formatsettings.h"
#include "cellar/cellarmodel.h"
#include "cellar/cellartab.h"
#include "tests/support/commadecimal.h"

namespace {

// Noon today; the brew helper offsets every date from it, so all dates share this time of day.
const TDateTime today = encodedate(2025, 7, 10) + 0.5;

BrewFields brew(int num, const char* name, int bottledago, int minfromtoday, int maxfromtoday)
{
    BrewFields f;
    f.num = num;
    f.batchname = name;
    f.down = today - bottledago - 10;
    f.bottled = today - bottledago;
    f.minub = today + minfromtoday;
    f.maxub = today + maxfromtoday;
    // Under the comma settings this shows as "5,3".
    f.alc = 5.3;
    return f;
}

class CellarTabTest : public ::testing::Test {
protected:
    // fs is declared before tab, so members built in declaration order make it exist before the
    // tab is constructed from it. Swapping the two lines would hand the tab an object that is not
    // yet built.
    FormatSettings fs = commadecimalsettings();
    CellarTab tab { fs };
    RecordList list;

    void SetUp() override
    {
        createnewrec(list, brew(1, "Conditioning", 5, 10, 375));
        createnewrec(list, brew(2, "Old", 400, -385, -20));
        createnewrec(list, brew(3, "Ready", 100, -85, 280));
        BrewFields fermenting;
        fermenting.num = 4;
        // With no batch name, the name column shows the kit. With no bottled date, the brew is
        // fermenting on day 6 of a planned 7.
        fermenting.kit = "Coopers Lager";
        fermenting.down = today - 6;
        fermenting.days1 = 7;
        createnewrec(list, fermenting);
        // The tab is shown so that isVisible on its children can be true, which the note checks
        // rely on. The size fixes the room that the column-width tests measure against.
        tab.resize(900, 400);
        tab.show();
        tab.fill(list, today);
    }

    QString cell(int row, int col) const
    {
        return tab.cellargrid->model()->index(row, col).data().toString();
    }

    QStringList column(int col) const
    {
        QStringList texts;
        for (int row = 0; row < tab.cellargrid->model()->rowCount(); ++row)
            texts << cell(row, col);
        return texts;
    }

    void press(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(tab.cellargrid, &event);
    }
};

TEST_F(CellarTabTest, RowsShowEachBrewInUrgencyOrder)
{
    EXPECT_EQ(column(0), (QStringList { "Past its best", "Ready", "Conditioning", "Fermenting" }));
    EXPECT_EQ(column(1), (QStringList { "2", "3", "1", "4" }));
    EXPECT_EQ(column(2), (QStringList { "Old", "Ready", "Conditioning", "Coopers Lager" }));
    EXPECT_EQ(cell(1, CellarModel::bottledcol), QString::fromStdString(formatdate(today - 100, fs)));
    EXPECT_EQ(cell(1, CellarModel::maxubcol), QString::fromStdString(formatdate(today + 280, fs)));
    EXPECT_EQ(cell(1, CellarModel::alccol), "5,3");
    // The fermenting brew has no bottled date, so its cell is empty.
    EXPECT_EQ(cell(3, CellarModel::bottledcol), "");
    EXPECT_EQ(column(CellarModel::dayscol),
        (QStringList { "20 days past", "best within 280 days", "ready in 10 days",
            "In the fermenter, day 6 (planned: primary 7 days)" }));
    EXPECT_EQ(tab.summary().ready, 1);
    EXPECT_EQ(tab.summary().pastbest, 1);
    // While the grid has rows, the note stays hidden.
    EXPECT_FALSE(tab.cellarnote->isVisible());
}

TEST_F(CellarTabTest, FiltersHideTheirStateAndCountIt)
{
    // Each filter is indexed by the int value of its state, and its text counts the entries in
    // that state, zero included.
    EXPECT_EQ(tab.filters[int(CellarState::ready)]->text(), "Ready (1)");
    EXPECT_EQ(tab.filters[int(CellarState::bottled)]->text(), "Bottled (0)");
    // Clicking a filter hides its state's rows: with past best and fermenting hidden, brews 3 and
    // 1 remain.
    tab.filters[int(CellarState::pastbest)]->click();
    tab.filters[int(CellarState::fermenting)]->click();
    EXPECT_EQ(column(1), (QStringList { "3", "1" }));

    tab.filters[int(CellarState::ready)]->click();
    tab.filters[int(CellarState::conditioning)]->click();
    EXPECT_EQ(tab.cellargrid->model()->rowCount(), 0);
    EXPECT_TRUE(tab.cellarnote->isVisible());

    // A refill with no brews at all changes the note to say the cellar is empty.
    tab.fill(RecordList {}, today);
    EXPECT_EQ(tab.cellarnote->text(), "Nothing in the cellar: no brew is bottled or in the fermenter.");
}

TEST_F(CellarTabTest, EnterAndDoubleClickAskForTheRowsBrew)
{
    std::vector<BrewId> opened;
    QObject::connect(&tab, &CellarTab::openbrew, [&opened](BrewId id) { opened.push_back(id); });
    press(Qt::Key_Return); // nothing selected yet
    EXPECT_TRUE(opened.empty());

    // Row 2 is brew 1 (list[0]) and row 0 is brew 2 (list[1]); the slot records Return first, then
    // the double click.
    tab.cellargrid->selectRow(2);
    press(Qt::Key_Return);
    emit tab.cellargrid->doubleClicked(tab.cellargrid->model()->index(0, 4));
    EXPECT_EQ(opened, (std::vector<BrewId> { list[0].id(), list[1].id() }));
}

TEST_F(CellarTabTest, ARefillKeepsTheSelectedBrewAndFollowsChanges)
{
    tab.cellargrid->selectRow(1); // brew 3
    // Removing brew 2 shifts brew 3 to list[1]. Moving its max use-by to yesterday makes it past
    // its best, so it moves to row 0, and the selection must follow it there rather than stay on
    // row 1.
    list.remove(list[1].id()); // brew 2 deleted
    list[1]->maxub = today - 1; // brew 3 edited: now past its best
    tab.fill(list, today);
    EXPECT_EQ(column(1), (QStringList { "3", "1", "4" }));
    EXPECT_EQ(tab.selectedbrew(), list[1].id());
    EXPECT_EQ(tab.summary().ready, 0);
    EXPECT_EQ(tab.summary().pastbest, 1);
}

TEST_F(CellarTabTest, TabLeavesTheListAndAClickBelowTheRowsKeepsTheSelection)
{
    QApplication::setActiveWindow(&tab);
    tab.cellargrid->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), tab.cellargrid);
    // Desktops give a window in the background a grey selection.
    QPalette palette = tab.palette();
    // Distinct active and inactive highlights let the pixel check tell which one is painted.
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(40, 100, 200));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(200, 200, 200));
    tab.setPalette(palette);
    tab.cellargrid->selectRow(1);
    // A spot of the selected row with no text on it.
    const QPoint spot
        = tab.cellargrid->visualRect(tab.cellargrid->model()->index(1, CellarModel::alccol)).topLeft()
        + QPoint(3, 3);
    const QColor focused = tab.cellargrid->viewport()->grab().toImage().pixelColor(spot);
    // Tab moves the focus away, yet brew 3 (list[2]) stays selected and is still painted in the
    // active highlight.
    QTest::keyClick(tab.cellargrid, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), tab.cellargrid);
    EXPECT_EQ(tab.selectedbrew(), list[2].id());
    // The selection looks the same without the focus.
    EXPECT_EQ(focused, QColor(40, 100, 200));
    EXPECT_EQ(tab.cellargrid->viewport()->grab().toImage().pixelColor(spot), focused);

    QWidget* rows = tab.cellargrid->viewport();
    // The viewport must reach two row heights past the last row, so clicks 5 pixels above its
    // bottom land on no row.
    ASSERT_GT(rows->height(), tab.cellargrid->rowViewportPosition(3) + 2 * tab.cellargrid->rowHeight(3));
    const QPoint below(20, rows->height() - 5);
    // Clicking and double-clicking that empty space keeps the selection and gives the focus back
    // to the grid.
    QTest::mouseClick(rows, Qt::LeftButton, {}, below);
    QTest::mouseDClick(rows, Qt::LeftButton, {}, below);
    EXPECT_EQ(tab.selectedbrew(), list[2].id());
    EXPECT_EQ(QApplication::focusWidget(), tab.cellargrid);

    const QRect first = tab.cellargrid->visualRect(tab.cellargrid->model()->index(0, 1));
    QTest::mouseClick(rows, Qt::LeftButton, {}, first.center());
    EXPECT_EQ(tab.selectedbrew(), list[1].id());
}

TEST_F(CellarTabTest, ALongNameIsCutToLeaveTheDatesInSightAndShownWholeInItsTip)
{
    // A hundred of a wide letter push the name column to its cap of 22 average character widths.
    const std::string name(100, 'W');
    setshortstring(list[2]->batchname, name);
    tab.fill(list, today);
    const QFontMetrics metrics = tab.cellargrid->fontMetrics();
    EXPECT_LE(tab.cellargrid->columnWidth(CellarModel::namecol), metrics.averageCharWidth() * 22);
    const QModelIndex named = tab.cellargrid->model()->index(1, CellarModel::namecol);
    EXPECT_EQ(named.data(Qt::ToolTipRole).toString(), QString::fromStdString(name));
    const QModelIndex days = tab.cellargrid->model()->index(3, CellarModel::dayscol);
    EXPECT_EQ(days.data(Qt::ToolTipRole).toString(), days.data().toString());
    int right = 0;
    // The columns from the first up to the max use-by date must still fit inside the viewport.
    for (int col = 0; col < CellarModel::maxubcol + 1; ++col)
        right += tab.cellargrid->columnWidth(col);
    EXPECT_LT(right, tab.cellargrid->viewport()->width());
}

TEST_F(CellarTabTest, ALongDaysTextEndsInAnEllipsisInsideTheList)
{
    list[3]->days2 = 14; // "In the fermenter, day 6 (planned: primary 7 days, secondary 14 days)"
    tab.resize(800, 400);
    tab.fill(list, today);
    const int room = tab.cellargrid->viewport()->width();
    int right = 0;
    for (int col = 0; col < CellarModel::columncount; ++col)
        right += tab.cellargrid->columnWidth(col);
    EXPECT_LE(right, room);
    EXPECT_EQ(tab.cellargrid->horizontalScrollBar()->maximum(), 0);

    // Too narrow for the days column's least width: the list scrolls sideways.
    tab.resize(500, 400);
    // Lets the resize lay the grid out again before the widths are read.
    QApplication::processEvents();
    EXPECT_GE(tab.cellargrid->columnWidth(CellarModel::dayscol),
        tab.cellargrid->fontMetrics().averageCharWidth() * 24);
    EXPECT_GT(tab.cellargrid->horizontalScrollBar()->maximum(), 0);
}

TEST_F(CellarTabTest, StatusColoursFollowThePalette)
{
    // Row 0 is past its best. The same index gives a dark text colour on the light palette and a
    // light one on the dark palette, so the colour follows whichever palette is current when it is
    // read.
    const QModelIndex past = tab.cellargrid->model()->index(0, 0);
    const QColor light = past.data(Qt::ForegroundRole).value<QColor>();
    QPalette dark = tab.palette();
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    tab.setPalette(dark);
    const QColor ondark = past.data(Qt::ForegroundRole).value<QColor>();
    EXPECT_LT(light.lightness(), 128);
    EXPECT_GT(ondark.lightness(), 128);
}

} // namespace
