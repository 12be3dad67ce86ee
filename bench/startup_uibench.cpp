// Start-up of the main window with a data file of 10,000 brews, from creating
// the window to its first paint. Budget: under 0.5 s; with 100,000 brews,
// within 1.3 times the time to read the data file whole into one fresh buffer
// of its size, which the same run measures first.
// Usage: startup_uibench [brews]   (100000 for the large list)
#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/calendar.h"
#include "base/clock.h"
#include "mainform/tform1.h"
#include "platform/qtsettingsstore.h"
#include "records/datafile.h"
#include "tests/support/fakemessages.h"

namespace {

using Steady = std::chrono::steady_clock;

void writebrews(const std::string& path, int count)
{
    RecordList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        BrewFields f;
        f.num = i + 1;
        f.kit = "Kit " + std::to_string(i % 97);
        f.batchname = "Batch " + std::to_string(i);
        f.down = encodedate(2000, 1, 1) + i;
        f.bottled = f.down + 14;
        f.days1 = 7;
        f.days2 = 14;
        f.brewtemp = 20.5;
        f.alc = 4.0 + (i % 30) / 10.0;
        f.minub = f.down + 42;
        f.maxub = f.down + 365;
        createnewrec(list, f);
    }
    FakeMessages messages;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    DataFile(path).save(list, "", false, messages);
}

// Reads the file into one fresh buffer of its size; the seconds it took.
double readwhole(const std::string& path)
{
    const auto start = Steady::now();
    const auto size = std::size_t(std::filesystem::file_size(path));
    auto buffer = std::make_unique_for_overwrite<char[]>(size);
    std::ifstream(path, std::ios::binary).read(buffer.get(), std::streamsize(size));
    const double seconds = std::chrono::duration<double>(Steady::now() - start).count();
    volatile char last = buffer[size - 1];
    (void)last;
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int brews = argc > 1 ? std::stoi(argv[1]) : 10000;
    QTemporaryDir home;
    const std::string appdata = home.path().toStdString() + "/appdata";
    const std::string datafile = appdata + "/Orvanti/Malvora/malvora.dat";
    writebrews(datafile, brews);
    readwhole(datafile); // the file in the page cache for both
    const double read = readwhole(datafile);

    FakeMessages messages;
    FixedClock clock(encodedate(2025, 1, 15));
    QtSettingsStore store(home.path() + "/Malvora.conf");
    StartPaths paths;
    paths.programfile = home.path().toStdString() + "/malvora";
    paths.programdir = home.path().toStdString() + "/";
    paths.appdatafolder = appdata;

    const auto start = Steady::now();
    TForm1 form({ messages, clock, store, FormatSettings {}, paths });
    form.show();
    form.grab(); // the first paint
    QApplication::processEvents();
    const double seconds = std::chrono::duration<double>(Steady::now() - start).count();

    // The ratio is the budget for a large list; a small one starts in 0.5 s.
    const bool large = brews >= 100000;
    const bool within = large ? seconds < 1.3 * read : seconds < 0.5;
    std::printf("start-up to a shown window, %d brews: %.3f s; the file read into a fresh buffer %.3f s, "
                "ratio %.2f (budget %s): %s\n",
        int(form.records().size()), seconds, read, seconds / read, large ? "ratio 1.3" : "0.5 s",
        within ? "within" : "OVER");
    return 0;
}
