// The Readings window in the main window: opened from the menu on the
// selected brew, changes through the undo stack, the verdict, the final
// gravity, the chart, and the import with its preview.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QTableView>
#include <QUndoStack>
#include <QtCharts/QLineSeries>

#include <fstream>

#include "readings/isotime.h"
#include "readings/readingscommands.h"
#include "readings/readingsform.h"
#include "readings/readingsimportdialog.h"
#include "readings/readingstore.h"
#include "readings/systemzone.h"
#include "tests/support/mainwindow.h"
#include "undo/brewcommands.h"

namespace {

// Every test starts from one brew, 12 Winter stout, put down on 1 January 2025 with original
// gravity 1050. The readings database sits beside its data file.
class ReadingsWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        BrewFields brew = examplerecord(encodedate(2025, 1, 1));
        brew.num = 12;
        brew.batchname = "Winter stout";
        brew.origgrav = 1050;
        // -1 is the final gravity that an undo of taking the final gravity returns to, as
        // AStableFermentationGivesItsFinalGravity checks.
        brew.finalgrav = -1;
        writedatafile({ brew });
    }

    std::string database() const { return readingsdatabasename(datafile()); }

    // Two weeks of readings from the date down: falling, then level at 1.010.
    void storefermentation()
    {
        auto store = openreadingstore(database(), 0).store;
        std::vector<Reading> readings;
        const UtcSeconds down = utcofdaycount(encodedate(2025, 1, 1) + 0.75);
        for (int day = 0; day <= 13; ++day) {
            // Day 0 is at 1.050 and gravity falls 0.005 a day to 1.015 on day 7; from day 8 to day
            // 13 it stays at 1.010. Temperature rises 0.1 a day, and day 0 carries the note
            // "pitched".
            const double gravity = day >= 8 ? 1.010 : 1.050 - day * 0.005;
            readings.push_back({ newreadingid(down + day * 86400), { 12, "2025-01-01" }, down + day * 86400,
                gravity, 19.0 + day * 0.1, "typed", day == 0 ? "pitched" : "" });
        }
        std::size_t added = 0;
        ASSERT_TRUE(store->addall(readings, added).ok());
    }

    ReadingsForm* openreadings()
    {
        // The menu action acts on the selected brew; the window is then found as a child of the
        // main form.
        part<QAction>("Fermentationreadings1")->trigger();
        auto* window = form->findChild<ReadingsForm*>();
        EXPECT_NE(window, nullptr);
        return window;
    }
    std::size_t stored()
    {
        // Counts the readings stored under the brew's key through a fresh connection, whatever the
        // window shows.
        auto store = openreadingstore(database(), 0).store;
        std::vector<Reading> readings;
        store->readings({ 12, "2025-01-01" }, readings);
        return readings.size();
    }
};

TEST_F(ReadingsWindowTest, OpensOnTheSelectedBrewWithCtrlR)
{
    start();
    EXPECT_EQ(part<QAction>("Fermentationreadings1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    // The same action is also on the main popup menu.
    EXPECT_TRUE(form->commands().PopupMenu->actions().contains(part<QAction>("Fermentationreadings1")));
    ReadingsForm* window = openreadings();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Fermentation readings: Brew 12: Winter stout");
    // With no readings the verdict says so, and the final gravity cannot be taken.
    EXPECT_EQ(window->verdictlabel->text(), "Not enough readings");
    EXPECT_FALSE(window->usefgbutton->isEnabled());
}

TEST_F(ReadingsWindowTest, AddEditAndDeleteGoThroughUndo)
{
    start();
    ReadingsForm* window = openreadings();
    window->addbutton->click();
    QApplication::processEvents();
    ReadingsModel& model = window->model();
    ASSERT_EQ(model.rowCount(), 1);
    // A new reading starts from the brew's original gravity, 1050 read as 1.050. It is marked
    // typed and timed by the test clock.
    EXPECT_EQ(model.readings()[0].gravity, 1.050) << "the original gravity proposed";
    EXPECT_EQ(model.readings()[0].source, "typed");
    EXPECT_EQ(model.readings()[0].taken, utcofdaycount(clock.now()));
    QApplication::processEvents();

    EXPECT_TRUE(model.setData(model.index(0, ReadingsModel::gravitycolumn), "1.0425", Qt::EditRole));
    // The new value may arrive after setData returns, so waitfor polls for it.
    waitfor([&] { return model.readings()[0].gravity != 1.050; });
    EXPECT_DOUBLE_EQ(model.readings()[0].gravity, 1.0425);
    EXPECT_EQ(model.data(model.index(0, ReadingsModel::gravitycolumn), Qt::DisplayRole).toString(), "1.0425");
    // A gravity outside 0.980 to 1.200 is refused with a message, so the first undo below takes
    // back the 1.0425 edit.
    EXPECT_FALSE(model.setData(model.index(0, ReadingsModel::gravitycolumn), "1.5", Qt::EditRole));
    EXPECT_EQ(messages.shown.back(), "A gravity must be from 0.980 to 1.200.");

    // The undo stack is the main form's, shared with brew edits. Steps come off in reverse order:
    // the edit, then the delete, then the add.
    form->undostack()->undo();
    EXPECT_DOUBLE_EQ(model.readings()[0].gravity, 1.050);
    window->readingsgrid->selectRow(0);
    window->deletebutton->click();
    EXPECT_EQ(model.rowCount(), 0);
    // A delete reaches the database at once.
    EXPECT_EQ(stored(), 0u);
    form->undostack()->undo();
    EXPECT_EQ(model.rowCount(), 1);
    form->undostack()->undo(); // the add
    EXPECT_EQ(model.rowCount(), 0);
    // Undoing the add leaves the database as it began.
    EXPECT_EQ(stored(), 0u);
}

TEST_F(ReadingsWindowTest, AStableFermentationGivesItsFinalGravity)
{
    storefermentation();
    // PlatoGravity 0 keeps gravities shown in the 1.xxx form checked below.
    storesettings({ { "PlatoGravity", "0" } });
    start();
    ReadingsForm* window = openreadings();
    EXPECT_EQ(window->model().rowCount(), 14);
    // Attenuation is (1050 − 1010) / (1050 − 1000) = 40 / 50, shown as 80.0 %. The change over 24
    // hours is 0.000 because the last two readings are both 1.010.
    EXPECT_EQ(window->verdictlabel->text(), "Stable at 1.010 for 3 days: ready to bottle");
    EXPECT_EQ(window->attenuationlabel->text(), "80.0 %");
    EXPECT_EQ(window->change24label->text(), "0.000");
    ASSERT_TRUE(window->usefgbutton->isEnabled());
    window->usefgbutton->click();
    // Taking the final gravity edits brew 12 through the undo stack and works out the alcohol; an
    // undo restores -1.
    EXPECT_EQ(form->records()[0]->finalgrav, 1010);
    EXPECT_GT(form->records()[0]->alc, 5.0);
    form->undostack()->undo();
    EXPECT_EQ(form->records()[0]->finalgrav, -1);

    // 60 seconds after reading 3, the nearest reading is reading 3 itself, whose gravity is 1.050
    // − 3 × 0.005 = 1.035.
    window->chart->showreadingnear(window->model().readings()[3].taken + 60);
    EXPECT_TRUE(window->chart->hovertext().contains("Gravity 1.035"))
        << window->chart->hovertext().toStdString();
    window->chart->hidereading();
    EXPECT_EQ(window->chart->hovertext(), "");
    // Each file must be written and be over 1000 bytes.
    for (const char* name : { "chart.png", "chart.svg" }) {
        const QString path = QString::fromStdString(temp.file(name));
        EXPECT_TRUE(window->savechart(path));
        EXPECT_GT(QFileInfo(path).size(), 1000);
    }
}

TEST_F(ReadingsWindowTest, ALongLogIsDrawnFromAFewPointsAColumnInTheWindowsColours)
{
    auto store = openreadingstore(database(), 0).store;
    std::vector<Reading> readings;
    const UtcSeconds down = utcofdaycount(encodedate(2025, 1, 1) + 0.75);
    // This makes 6000 readings one minute apart, falling 0.000005 a minute with 0.0004 added on
    // odd minutes, so the line zigzags.
    for (int m = 0; m < 6000; ++m)
        readings.push_back({ newreadingid(down + m * 60), { 12, "2025-01-01" }, down + m * 60,
            1.050 - m * 0.000005 + (m % 2) * 0.0004, 19.0, "iSpindel001", "" });
    std::size_t added = 0;
    ASSERT_TRUE(store->addall(readings, added).ok());
    start();
    ReadingsForm* window = openreadings();
    auto* gravity = qobject_cast<QLineSeries*>(window->chart->chart()->series().value(0));
    ASSERT_TRUE(gravity);
    // The chart draws at most 4000 points but keeps the first and last times (x in milliseconds)
    // and the lowest gravity.
    EXPECT_LE(gravity->count(), 4000) << "of 6,000 readings";
    EXPECT_EQ(gravity->at(0).x(), down * 1000.0);
    EXPECT_EQ(gravity->at(gravity->count() - 1).x(), (down + 5999 * 60) * 1000.0);
    double lowest = 2;
    for (int i = 0; i < gravity->count(); ++i)
        lowest = std::min(lowest, gravity->at(i).y());
    // Reading 5998 is the lowest at 1.050 − 5998 × 0.000005 = 1.02001, while reading 5999, an odd
    // minute, is 1.020405.
    EXPECT_DOUBLE_EQ(lowest, readings[5998].gravity) << "the line's lowest point stays";
    // Hovering shows the reading's own value even where the line is thinned. Reading 3001 falls on
    // an odd minute: 1.050 − 0.015005 + 0.0004 = 1.035395, shown as 1.0354.
    window->chart->showreadingnear(readings[3001].taken);
    EXPECT_TRUE(window->chart->hovertext().contains("Gravity 1.0354"))
        << window->chart->hovertext().toStdString();

    // The chart theme follows the window palette, and a black base switches it to dark.
    EXPECT_EQ(window->chart->chart()->theme(), QChart::ChartThemeLight);
    QPalette dark = window->palette();
    dark.setColor(QPalette::Base, Qt::black);
    window->setPalette(dark);
    EXPECT_EQ(window->chart->chart()->theme(), QChart::ChartThemeDark);
    // Only the chart is thinned; the model keeps all 6000 readings.
    EXPECT_EQ(window->model().rowCount(), 6000);
}

TEST_F(ReadingsWindowTest, ABrewEditedToAnotherDateDownTakesItsReadings)
{
    storefermentation();
    start();
    tbaccrec changed = *form->records()[0];
    changed.down = encodedate(2025, 1, 2);
    // Moving the date down to 2 January changes the brew key, and the readings follow the brew.
    // The undo below moves them back under 2025-01-01, the key that stored() reads.
    form->undostack()->push(new EditBrewCommand(form->brewlist(), form->records()[0].id(), changed));
    ReadingsForm* window = openreadings();
    EXPECT_EQ(window->model().rowCount(), 14);
    form->undostack()->undo();
    EXPECT_EQ(stored(), 14u) << "back under the date down it had";
}

TEST_F(ReadingsWindowTest, ImportShowsAPreviewAndOneUndoTakesItBack)
{
    start();
    const std::string tilt = temp.file("tilt.csv");
    std::ofstream(tilt) << "Timepoint,Temp,SG,Beer,Color,Comment\n"
                           "45658.75,68.0,1.050,Stout,BLACK,\n"
                           "45659.75,67.0,1.041,Stout,BLACK,\n";
    auto* commands = form->findChild<ReadingsCommands*>();
    ASSERT_TRUE(commands);
    bool previewed = false;
    // Registered before importfrom shows the preview. The dialog guesses the SG column and °F from
    // the Tilt headings and finds neither row already stored.
    onmodal<ReadingsImportDialog>([&](ReadingsImportDialog& dialog) {
        previewed = true;
        EXPECT_EQ(dialog.gravitycombo->currentText(), "SG");
        EXPECT_EQ(dialog.temperatureunitcombo->currentText(), "°F");
        EXPECT_EQ(dialog.previewgrid->model()->rowCount(), 2);
        EXPECT_TRUE(dialog.summarylabel->text().startsWith("2 readings, of which 0 are already there"));
        dialog.gravitycombo->setCurrentIndex(0);
        EXPECT_FALSE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
        dialog.gravitycombo->setCurrentIndex(3);
        EXPECT_TRUE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
        dialog.accept();
    });
    commands->importfrom(tilt);
    EXPECT_TRUE(previewed);
    EXPECT_EQ(stored(), 2u);
    // The whole import is one undo step, so a single undo removes both readings.
    form->undostack()->undo();
    EXPECT_EQ(stored(), 0u);
}

} // namespace
