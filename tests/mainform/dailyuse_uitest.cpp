// The main window by keyboard and mouse in daily use: where the focus starts
// and goes, what a click keeps selected, what the search box selects, how wide
// the columns are and where the window opens.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include "mainform/brewstab.h"
#include "mainwindow.h"
#include "tests/support/accessiblenames.h"

namespace {

// Each test calls start() itself, so some tests can store settings first.
class DailyUse : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        writedatafile({ brew(1, "Lager"), brew(2, "Stout"), brew(3, "Mild") });
    }

    // A left click as the system delivers it: the focus first, by mouse,
    // then the button down and up.
    void click(QWidget* target, const QPoint& at)
    {
        // As on a real desktop, only a widget that accepts click focus takes the focus.
        // processEvents then lets queued handlers run before the checks.
        if (target->focusPolicy() & Qt::ClickFocus)
            target->setFocus(Qt::MouseFocusReason);
        for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &event);
        }
        QApplication::processEvents();
    }

    static QWidget* focused() { return QApplication::focusWidget(); }
};

TEST_F(DailyUse, TheListHasTheFocusAtStartOnItsSelectedRow)
{
    start();
    EXPECT_EQ(focused(), grid());
    EXPECT_EQ(grid()->Row(), 1);
    // Row() is 1-based while the selection model is 0-based, so Row() 1 is model row 0.
    EXPECT_TRUE(grid()->selectionModel()->isRowSelected(0, {}));
    presskey(grid(), Qt::Key_Down);
    EXPECT_EQ(grid()->Row(), 2);
    TriggerCount edits(action("Editaccount1"));
    ModalCloser closer;
    presskey(grid(), Qt::Key_Return);
    EXPECT_EQ(edits.count, 1);
}

TEST_F(DailyUse, TabAndShiftTabLeaveTheList)
{
    start();
    // The focus goes from the grid to the search box, the search button, the tab bar and back to
    // the grid, and Backtab walks the same order in reverse.
    presskey(grid(), Qt::Key_Tab);
    EXPECT_EQ(focused(), searchedit());
    presskey(searchedit(), Qt::Key_Tab);
    EXPECT_EQ(focused(), searchbutton());
    presskey(searchbutton(), Qt::Key_Tab);
    EXPECT_EQ(focused(), tabs()->tabBar());
    presskey(tabs()->tabBar(), Qt::Key_Tab);
    EXPECT_EQ(focused(), grid());
    presskey(grid(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), tabs()->tabBar());
    EXPECT_EQ(tabs()->currentIndex(), 0); // Tab never switched the tab
}

TEST_F(DailyUse, AClickBelowTheLastRowKeepsTheSelectedRow)
{
    TForm1& f = start();
    // A 500 pixel high window leaves empty space below the three rows for the click.
    f.resize(700, 500);
    QApplication::processEvents();
    grid()->setRow(2);
    click(grid()->viewport(), QPoint(30, grid()->viewport()->height() - 3));
    EXPECT_EQ(grid()->Row(), 2);
    EXPECT_TRUE(grid()->selectionModel()->isRowSelected(1, {}));
    EXPECT_EQ(grid()->selectionModel()->selectedRows().size(), 1);
}

TEST_F(DailyUse, CtrlFAndAClickAfterASearchSelectTheSearchText)
{
    start();
    searchedit()->setText("Stout");
    searchbutton()->click();
    grid()->setFocus();
    // After a search, Ctrl+F gives the box the focus with its text selected. Further down, a mouse
    // click into the box must keep that selection too.
    presskey(grid(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(focused(), searchedit());
    EXPECT_EQ(searchedit()->selectedText(), "Stout");

    grid()->setFocus();
    QApplication::processEvents();
    click(searchedit(), QPoint(4, searchedit()->height() / 2));
    EXPECT_EQ(focused(), searchedit());
    EXPECT_EQ(searchedit()->selectedText(), "Stout");
}

TEST_F(DailyUse, HeadingsReadWholeInALargeDesktopFont)
{
    const QFont usual = QApplication::font();
    QFont large = usual;
    // The font is 1.5 times the usual size and the window is 790 by 463, yet each header section
    // must be wider than its heading's text.
    large.setPointSizeF(usual.pointSizeF() * 1.5);
    QApplication::setFont(large);
    start();
    form->resize(790, 463);
    QApplication::processEvents();
    auto* header = grid()->horizontalHeader();
    const QFontMetrics metrics(header->font());
    for (int col = 0; col < 10; ++col) {
        const QString heading = grid()->Cells(col, 0);
        EXPECT_GT(header->sectionSize(col), metrics.horizontalAdvance(heading)) << heading.toStdString();
    }
    EXPECT_GE(grid()->DefaultRowHeight(), grid()->fontMetrics().height());
    EXPECT_EQ(grid()->textElideMode(), Qt::ElideRight); // a cut cell ends in "…"
    // The usual font is restored so later tests measure with it.
    QApplication::setFont(usual);
}

TEST_F(DailyUse, EveryControlHasAName)
{
    start();
    EXPECT_EQ(unnamedcontrols(form.get()), "");
}

struct PlaceCase {
    const char* name;
    std::vector<std::pair<const char*, QVariant>> settings;
};

TEST_F(DailyUse, TheWindowOpensWhollyOnAScreenAndWritesThatBack)
{
    // Cases: a width of the largest int, a left edge far off screen, a position beyond the screen,
    // and a size larger than any screen.
    const PlaceCase cases[] = {
        { "HugeWidth", { { "Width", "2147483647" } } },
        { "FarOffToTheLeft", { { "Left", "-99999" }, { "Top", "50" } } },
        { "MonitorGone", { { "Left", "5000" }, { "Top", "3000" }, { "Width", "790" }, { "Height", "463" } } },
        { "Enormous", { { "Left", "0" }, { "Top", "0" }, { "Width", "99999" }, { "Height", "99999" } } },
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        storesettings(c.settings);
        TForm1& f = start();
        const QRect screen = QApplication::primaryScreen()->availableGeometry();
        // The whole frame must lie inside the primary screen's available geometry.
        EXPECT_TRUE(screen.contains(f.frameGeometry()))
            << f.frameGeometry().x() << "," << f.frameGeometry().y() << " " << f.frameGeometry().width()
            << "x" << f.frameGeometry().height();
        closeform();
        // After closing, the stored Left and Width must describe a window that fits the screen,
        // not the values given.
        const int left = std::stoi(*store->readstring("Left"));
        const int width = std::stoi(*store->readstring("Width"));
        EXPECT_GE(left, screen.left());
        EXPECT_LE(left + width, screen.right() + 1);
        // Clearing the settings file lets the next case start from only its own settings.
        QSettings(settingsfile(), QSettings::IniFormat).clear();
    }
}

TEST_F(DailyUse, AMaximisedWindowComesBackMaximised)
{
    // With MAX stored as "1", the window must open maximised and closing must write "1" back.
    storesettings({ { "MAX", "1" } });
    TForm1& f = start();
    EXPECT_TRUE(f.isMaximized());
    closeform();
    EXPECT_EQ(store->readstring("MAX"), "1");
}

} // namespace
