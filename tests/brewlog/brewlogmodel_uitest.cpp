// The views follow the brew log's model: a change made through the document
// alone reaches the Brews list, the Cellar and the Statistics window.
#include <gtest/gtest.h>

#include <QTableView>
#include <QUndoStack>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>

#include "brewlog/brewlog.h"
#include "brewlog/brewlogmodel.h"
#include "cellar/cellartab.h"
#include "statistics/statisticsform.h"
#include "tests/support/mainwindow.h"

namespace {

// Two brews are written to the data file before the window starts, and the Statistics window is
// opened so its charts exist before any edit.
class BrewLogViewsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        const TDateTime today = clock.now();
        // Dates are relative to the fixture clock: Pale is 40 days old with alcohol 4.5, Stout 5
        // days old with 5.0.
        writedatafile({ brew(1, "Pale", today - 40, 4.5), brew(2, "Stout", today - 5, 5.0) });
        start();
        form->Statistics1Click();
    }

    // Counted through the Cellar grid's model, so it reflects what the view shows.
    int cellarrows() const { return part<CellarTab>("cellartab")->cellargrid->model()->rowCount(); }
    QString cellarcell(int row, int col) const
    {
        const QAbstractItemModel* model = part<CellarTab>("cellartab")->cellargrid->model();
        return model->data(model->index(row, col)).toString();
    }
    // Gives 0 when the alcohol page has no chart view or its first series is not a scatter series;
    // otherwise the number of brews plotted.
    int alcoholpoints() const
    {
        const auto* statistics = part<StatisticsForm>("StatisticsForm");
        const QChartView* view = statistics->chartview(StatisticsForm::alcoholpage);
        if (!view)
            return 0;
        const auto* points = qobject_cast<const QScatterSeries*>(view->chart()->series().front());
        return points ? int(points->count()) : 0;
    }
};

TEST_F(BrewLogViewsTest, AnEditThroughTheDocumentReachesAllThreeViews)
{
    ASSERT_EQ(cellarrows(), 2);
    ASSERT_EQ(alcoholpoints(), 2);
    BrewLog& log = form->brewlog();
    // A copy of Stout is changed and handed to `exchange`, so the change reaches the views only
    // through the document.
    tbaccrec changed = *log.records()[1];
    setshortstring(changed.batchname, "Porter");
    // With no alcohol given, Stout leaves the alcohol chart, which drops from 2 points to 1.
    changed.alc = notgivenreal;
    log.exchange(log.records()[1].id(), changed);

    EXPECT_EQ(grid()->Cells(1, 2), "Porter");
    EXPECT_TRUE(rowsfollowlist());
    bool listed = false;
    // The name is looked for in the first three Cellar columns, and any match counts.
    for (int row = 0; row < cellarrows(); ++row)
        for (int col = 0; col < 3; ++col)
            listed = listed || cellarcell(row, col).contains("Porter");
    EXPECT_TRUE(listed) << "the Cellar shows the new name";
    EXPECT_EQ(alcoholpoints(), 1) << "the alcohol chart lost the brew without an alcohol";

    // The vector of unique pointers is built in a lambda so it can be passed straight to `add`.
    // Mild, with 3.5 alcohol, brings the chart back to 2 points.
    log.add([] {
        std::vector<std::unique_ptr<tbaccrec>> added;
        added.push_back(makerecord(brew(3, "Mild", encodedate(2025, 1, 10), 3.5)));
        return added;
    }());
    EXPECT_EQ(grid()->RowCount(), 4);
    EXPECT_TRUE(rowsfollowlist());
    EXPECT_EQ(cellarrows(), 3);
    EXPECT_EQ(alcoholpoints(), 2);

    // Removing Pale, the first brew, leaves Mild as the only brew with an alcohol, so the chart
    // shows 1 point and the Cellar 2 rows.
    log.remove(log.records()[0].id());
    EXPECT_TRUE(rowsfollowlist());
    EXPECT_EQ(cellarrows(), 2);
    EXPECT_EQ(alcoholpoints(), 1);
}

// The model answers as a table of the list's columns, with each row's id.
TEST_F(BrewLogViewsTest, ModelRowsAreTheListsBrews)
{
    const BrewLogModel& model = form->brewmodel();
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Brew Name");
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "Stout");
    // `BrewIdRole` gives each row's id as an unsigned 64-bit value matching the record list.
    EXPECT_EQ(model.data(model.index(0, 0), BrewLogModel::BrewIdRole).toULongLong(), form->records()[0].id());
}

// An edit from the Cellar, its undo and its redo leave the user on the
// Cellar tab, with the brew selected there.
TEST_F(BrewLogViewsTest, AnEditFromTheCellarStaysOnTheCellar)
{
    // The Cellar tab is made current and Stout selected before the edit, so the test can check
    // that both survive it.
    tabs()->setCurrentWidget(sheet("cellarsheet"));
    auto* cellar = part<CellarTab>("cellartab");
    const BrewId stout = form->records()[1].id();
    cellar->selectbrew(stout);
    // The callback is registered before `Editaccount1Click` opens the editor. It renames the brew
    // and presses OK.
    oneditor([](Taddform& editor) {
        editor.batchnameedit->setText("Porter");
        editor.okbutton->click();
    });
    form->Editaccount1Click();
    EXPECT_EQ(editorsopened, 1);
    EXPECT_EQ(tabs()->currentWidget(), sheet("cellarsheet"));
    EXPECT_EQ(cellar->selectedbrew(), stout);
    // Undo and redo go through the window's undo stack; each must leave the Cellar tab current,
    // and after the redo the Brews grid shows "Porter" again.
    form->undostack()->undo();
    EXPECT_EQ(tabs()->currentWidget(), sheet("cellarsheet"));
    form->undostack()->redo();
    EXPECT_EQ(tabs()->currentWidget(), sheet("cellarsheet"));
    EXPECT_EQ(grid()->Cells(1, 2), "Porter");
}

} // namespace
