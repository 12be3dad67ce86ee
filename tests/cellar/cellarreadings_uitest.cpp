// The Cellar in the main window with a readings database beside the data
// file: the fermenting brews' latest gravity and verdict, stable brews first,
// and rows that follow new readings.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTableView>

#include <filesystem>

#include "cellar/cellarmodel.h"
#include "cellar/cellartab.h"
#include "readings/readingscommands.h"
#include "readings/readingsdocument.h"
#include "readings/readingstore.h"
#include "readings/systemzone.h"
#include "tests/support/mainwindow.h"

namespace {

constexpr UtcSeconds hour = 3600;
constexpr UtcSeconds day = 86400;

class CellarReadingsTest : public MainWindowTest {
protected:
    // The clock says 2025-01-15 noon. Forty brews bottled long ago fill the
    // top of the list; below them brew 41 has fallen by 0.004 in a day,
    // brew 42 rests at 1.010 and brew 43 has no readings.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        std::vector<BrewFields> brews;
        for (int i = 1; i <= 40; ++i) {
            BrewFields f = examplerecord(encodedate(2024, 1, 1));
            f.num = i;
            f.bottled = encodedate(2024, 2, 1);
            f.minub = f.maxub = nodate;
            brews.push_back(f);
        }
        for (int i = 41; i <= 43; ++i) {
            BrewFields f = examplerecord(encodedate(2025, 1, 1) + (i - 41) * 3);
            f.num = i;
            f.bottled = f.minub = f.maxub = nodate;
            f.days1 = f.days2 = -1;
            brews.push_back(f);
        }
        writedatafile(brews);
        store({ reading(41, "2025-01-01", 2 * day, 1.030), reading(41, "2025-01-01", day, 1.026),
            reading(42, "2025-01-04", 3 * day, 1.0105), reading(42, "2025-01-04", 2 * day, 1.0102),
            reading(42, "2025-01-04", 2 * hour, 1.0100) });
    }

    UtcSeconds now() const { return utcofdaycount(clock.now()); }
    Reading reading(int num, const char* down, UtcSeconds ago, double gravity) const
    {
        return { newreadingid(now() - ago), { num, down }, now() - ago, gravity, std::nullopt, "typed", "" };
    }
    void store(const std::vector<Reading>& readings) const
    {
        auto opened = openreadingstore(readingsdatabasename(datafile()), now()).store;
        std::size_t added = 0;
        ASSERT_TRUE(opened && opened->addall(readings, added).ok());
    }

    QTableView* cellargrid() const { return part<QTableView>("cellargrid"); }
    ReadingsDocument& document() const { return part<ReadingsCommands>()->document(); }
    QString cell(int row, int column) const
    {
        return cellargrid()->model()->index(row, column).data().toString();
    }
    // The last rows: number, gravity and days of each fermenting brew.
    QStringList fermenting() const
    {
        QStringList rows;
        for (int row = 40; row < cellargrid()->model()->rowCount(); ++row)
            rows << cell(row, CellarModel::numcol) + " | " + cell(row, CellarModel::gravitycol) + " | "
                    + cell(row, CellarModel::dayscol);
        return rows;
    }
};

TEST_F(CellarReadingsTest, StableBrewsFirstAndRowsFollowNewReadings)
{
    start();
    tabs()->setCurrentWidget(sheet("cellarsheet"));
    QApplication::processEvents();
    EXPECT_EQ(fermenting(),
        (QStringList { "42 | 1.010, 2 h ago | Stable at 1.010 for 3 days: ready to bottle \u00b7 In the "
                       "fermenter, day 11",
            "41 | 1.026, 24 h ago | Still fermenting: \u22120.004 in the last 24 hours \u00b7 In the "
            "fermenter, "
            "day 14",
            "43 |  | In the fermenter, day 8" }));

    const QAbstractItemModel* rows = cellargrid()->model();
    EXPECT_EQ(rows->index(40, CellarModel::gravitycol).data(Qt::ToolTipRole).toString(),
        "Stable at 1.010 for 3 days: ready to bottle");
    EXPECT_TRUE(rows->index(40, CellarModel::gravitycol).data(Qt::ForegroundRole).isValid());
    EXPECT_FALSE(rows->index(41, CellarModel::gravitycol).data(Qt::ForegroundRole).isValid());
    EXPECT_FALSE(cellargrid()->isColumnHidden(CellarModel::gravitycol));

    // Scrolled down with brew 42 selected, a reading for brew 43 is added
    // through the document, then one for 42 arrives from a receiver running
    // on its own: the rows follow, the selection follows its brew, and the
    // list stays where it was scrolled to.
    cellargrid()->selectRow(40);
    cellargrid()->scrollToBottom();
    const int scrolled = cellargrid()->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    ASSERT_TRUE(document().add({ reading(43, "2025-01-07", 10 * 60, 1.040) }));
    EXPECT_EQ(
        fermenting().last(), "43 | 1.040, 10 min ago | Not enough readings \u00b7 In the fermenter, day 8");

    store({ reading(42, "2025-01-04", 5 * 60, 1.000) });
    emit document().changedelsewhere();
    EXPECT_EQ(fermenting(),
        (QStringList { "41 | 1.026, 24 h ago | Still fermenting: \u22120.004 in the last 24 hours \u00b7 In "
                       "the fermenter, "
                       "day 14",
            "42 | 1.000, 5 min ago | Still fermenting: \u22120.010 in the last 24 hours \u00b7 In the "
            "fermenter, "
            "day 11",
            "43 | 1.040, 10 min ago | Not enough readings \u00b7 In the fermenter, day 8" }));
    EXPECT_EQ(cellargrid()->currentIndex().row(), 41);
    EXPECT_TRUE(cellargrid()->selectionModel()->isRowSelected(41, {}));
    EXPECT_EQ(cellargrid()->verticalScrollBar()->value(), scrolled);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(CellarReadingsTest, WithoutItsDatabaseTheCellarShowsAndSaysSoOnce)
{
    const std::string database = readingsdatabasename(datafile());
    std::filesystem::remove(database);
    std::filesystem::create_directory(database); // cannot be opened as a database
    start();
    tabs()->setCurrentWidget(sheet("cellarsheet"));
    part<CellarTab>("cellartab")->refill();
    part<CellarTab>("cellartab")->reloadreadings();
    EXPECT_EQ(cellargrid()->model()->rowCount(), 43);
    EXPECT_EQ(cell(42, CellarModel::gravitycol), "");
    EXPECT_EQ(cell(42, CellarModel::dayscol), "In the fermenter, day 8");
    EXPECT_TRUE(cellargrid()->isColumnHidden(CellarModel::gravitycol));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].substr(0, 43), "The fermentation readings cannot be opened.");
}

} // namespace
