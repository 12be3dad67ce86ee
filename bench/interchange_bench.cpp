// BeerXML export and import, and CSV import, of 100,000 brews: each time is
// the whole command's work on the file (write it; read it, map every brew and
// plan the import into an empty list), the best of three. The budget is one
// second each. Usage: interchange_bench [brews] [folder]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "bench/benchbrews.h"
#include "interchange/beerxmlwriter.h"
#include "interchange/importfile.h"
#include "interchange/importplan.h"
#include "records/fileops.h"
#include "reports/reportfile.h"
#include "tests/support/fakemessages.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Timing {
    double wall = 1e9; // seconds on the clock
    double cpu = 1e9; // seconds of processor time: what the work costs on a machine shared with others
};

Timing bestofthree(const std::function<void()>& work)
{
    Timing best;
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        const std::clock_t cpustart = std::clock();
        work();
        best.cpu = std::min(best.cpu, double(std::clock() - cpustart) / CLOCKS_PER_SEC);
        best.wall = std::min(best.wall, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

// A bench brew with the texts a real one has: a batch name, extracts,
// additives and notes.
BrewFields fullbenchbrew(int i)
{
    BrewFields f = benchbrew(i);
    f.batchname = "Batch " + std::to_string(i);
    f.extracts = "Light dry malt extract 1.5 kg\r\nCrystal malt steep 250 g";
    f.fermkgused = 1.75;
    f.add1 = "Irish moss";
    f.add2 = "Cascade hops 25 g (dry hop)";
    f.notes = "Great head retention.\r\nBest after six weeks.";
    return f;
}

void report(const char* what, Timing t, std::uintmax_t bytes)
{
    std::printf("%-16s %7.3f s wall, %7.3f s processor  (%.1f MB)  %s\n", what, t.wall, t.cpu, bytes / 1e6,
        t.wall <= 1.0 ? "within 1 s" : "over 1 s");
}

} // namespace

int main(int argc, char* argv[])
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const std::filesystem::path folder = argc > 2 ? argv[2] : std::filesystem::temp_directory_path();
    const std::string xmlpath = (folder / "interchange-bench.xml").string();
    const std::string csvpath = (folder / "interchange-bench.csv").string();

    RecordList brews;
    brews.reserve(count);
    for (int i = 0; i < count; ++i)
        createnewrec(brews, fullbenchbrew(i));
    std::vector<const tbaccrec*> all;
    for (const auto& rec : brews)
        all.push_back(rec.get());
    const FormatSettings fs;
    std::printf("%d brews\n", count);

    const Timing exportxml = bestofthree([&] {
        std::string error;
        if (!writebeerxmlfile(xmlpath, all, true, error))
            std::fprintf(stderr, "export failed: %s\n", error.c_str());
    });
    report("BeerXML export", exportxml, std::filesystem::file_size(xmlpath));

    const RecordList empty;
    std::size_t imported = 0;
    const Timing importxml = bestofthree([&] {
        const ImportResult read = readimportfile(xmlpath, true, fs);
        imported = planimport(read.brews, empty).size();
    });
    report("BeerXML import", importxml, std::filesystem::file_size(xmlpath));

    FakeMessages messages;
    writecsvfile(realfileops(), messages, csvpath, brews, fs);
    const Timing importcsv = bestofthree([&] {
        const ImportResult read = readimportfile(csvpath, true, fs);
        imported = planimport(read.brews, empty).size();
    });
    report("CSV import", importcsv, std::filesystem::file_size(csvpath));
    if (imported != std::size_t(count))
        std::fprintf(stderr, "imported %zu brews, expected %d\n", imported, count);

    std::filesystem::remove(xmlpath);
    std::filesystem::remove(csvpath);
    return 0;
}
