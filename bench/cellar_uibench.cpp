// Fills the Cellar tab from 100,000 brews that are all in the cellar: the
// worst case, since usually only the brews of the last year or so are.
// Then the same with the fermenting brews' latest gravities and verdicts from
// a readings database of 2,000,000 readings (bench/readingsbase.h): 1,000 of
// the 100,000 brews in the fermenter (a brewer has a handful), and, to show
// how it grows, all of them. Budget: under 0.2 s for each fill with 1,000
// in the fermenter. Usage: cellar_uibench [folder for the readings database]
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "base/calendar.h"
#include "base/formatsettings.h"
#include "bench/benchbrews.h"
#include "bench/readingsbase.h"
#include "bench/uibenchtimes.h"
#include "cellar/cellartab.h"
#include "readings/readingsdocument.h"
#include "tests/support/fakemessages.h"

namespace {

// The readings database's brews (readingsbench::brewkey), the last
// `fermenting` of them still in the fermenter, the others bottled and ready.
RecordList readingsbrews(int fermenting)
{
    RecordList list;
    for (int i = 0; i < readingsbench::brews; ++i) {
        BrewFields f = benchbrew(i);
        const BrewKey key = readingsbench::brewkey(i);
        f.num = key.num;
        f.down = i == 0 ? encodedate(2026, 11, 30) : encodedate(2020, 1, 1);
        f.bottled = f.minub = f.maxub = nodate;
        if (i < readingsbench::brews - fermenting) {
            f.bottled = encodedate(2026, 12, 1);
            f.maxub = encodedate(2027, 12, 1);
        }
        createnewrec(list, f);
    }
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FormatSettings fs;

    constexpr int brews = 100000;
    RecordList list;
    for (int i = 0; i < brews; ++i) {
        BrewFields f = benchbrew(i);
        f.minub = f.bottled + 15 + i % 7;
        f.maxub = f.bottled + 200000 - i % 5000; // ready, each with its own last day
        createnewrec(list, f);
    }
    const TDateTime today = 40000.0 + brews + 30;

    CellarTab tab(fs);
    tab.resize(1000, 600);
    tab.show();
    QApplication::processEvents();
    std::printf("%d brews, all in the cellar\n", brews);
    report("fill the Cellar tab", measure([&] { tab.fill(list, today); }), " (budget 0.2 s)");
    report("fill it again", measure([&] { tab.fill(list, today); }), " (budget 0.2 s)");

    const std::filesystem::path folder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path();
    const std::string datafile = (folder / "malvora-bench.dat").string();
    readingsbench::openbase(readingsdatabasename(datafile)); // built on the first run
    // Any message means the benchmark measured something else.
    FakeMessages messages;
    messages.onshow = [&] {
        std::fprintf(stderr, "%s\n", messages.shown.back().c_str());
        std::exit(1);
    };
    ReadingsDocument readings([&] { return datafile; }, messages);
    const TDateTime later = encodedate(2026, 12, 14) + 0.5;
    std::printf("the same with %d readings in %s\n", readingsbench::readingcount,
        readingsdatabasename(datafile).c_str());
    for (const int fermenting : { 1000, brews }) {
        const RecordList readingslist = readingsbrews(fermenting);
        CellarTab plain(fs);
        plain.resize(1000, 600);
        plain.show();
        CellarTab withreadings(fs);
        withreadings.resize(1000, 600);
        withreadings.show();
        withreadings.watchreadings(readings, [] { return CellarTab::ReadingLook {}; });
        QApplication::processEvents();
        const char* budget = fermenting == brews ? " (no budget)" : " (budget 0.2 s)";
        std::printf("%d in the fermenter\n", fermenting);
        report("  fill without readings", measure([&] { plain.fill(readingslist, later); }), budget);
        report("  fill with latest gravities and verdicts",
            measure([&] { withreadings.fill(readingslist, later); }), budget);
        report("  fill it again", measure([&] { withreadings.fill(readingslist, later); }), budget);
    }
    return 0;
}
