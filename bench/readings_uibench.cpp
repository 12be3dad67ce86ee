// Opens the Readings window with its chart on one brew of 20,000 readings
// (two weeks at one a minute) in a database of 2,000,000 (bench/readingsbase.h,
// built once and kept). Budget: under 100 ms. The parts are measured too, so
// that a slow run says where its time went. Usage: readings_uibench [folder]
#include <QApplication>
#include <QTableView>
#include <QUndoStack>

#include <filesystem>
#include <memory>

#include "base/clock.h"
#include "bench/readingsbase.h"
#include "bench/uibenchtimes.h"
#include "readings/readingsdocument.h"
#include "readings/readingsform.h"
#include "readings/systemzone.h"
#include "tests/support/fakemessages.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace readingsbench;

    const std::filesystem::path folder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path();
    const std::string datafile = (folder / "malvora-bench.dat").string();
    openbase(readingsdatabasename(datafile)); // builds it on the first run
    std::printf(
        "%d readings of %d brews; brew %d has %d\n", readingcount, brews, bigbrew.num, bigbrewreadings);

    FakeMessages messages;
    FixedClock clock(localdaycount(start + 14 * secondsperday));
    QUndoStack undostack;
    ReadingsDocument document([&] { return datafile; }, messages);
    if (!document.store())
        return 1;
    const ReadingsLook look { FormatSettings {}, true, false };
    const ReadingsBrew brew { bigbrew, "Brew 1: Bench ale", 1050, 1010, start - 3600 };

    std::unique_ptr<ReadingsForm> form;
    report("open the Readings window with its chart", measure([&] {
        form = std::make_unique<ReadingsForm>(document, undostack, messages, clock);
        form->setlook(look, 3);
        form->setbrew(brew);
        form->show();
    }),
        " (budget 0.1 s)");
    if (form->model().rowCount() != bigbrewreadings || !messages.shown.empty())
        return 1;
    report("the same brew shown again", measure([&] { form->setbrew(brew); }), " (budget 0.1 s)");

    std::vector<Reading> readings;
    report("  read its readings", measure([&] { readings = document.readings(bigbrew); }), "");
    report("  fill the table", measure([&] {
        form->model().setreadings(readings);
        form->readingsgrid->resizeColumnToContents(ReadingsModel::timecolumn);
    }),
        "");
    report("  draw the chart", measure([&] {
        form->chart->setreadings(readings, { 1.050, start - 3600, 1.010 }, form->model(), false);
        form->chart->repaint();
    }),
        "");
    return 0;
}
