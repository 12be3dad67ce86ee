// The readings store at the size of a keen brewer's lifetime with a wireless
// hydrometer: 2,000,000 readings of 100,000 brews. Budgets: a brew's 20,000
// readings with their figures and verdict well inside the window's 100 ms;
// one reading added and on disk under 20 ms; the Cellar's latest gravities
// and verdicts of every brew under 0.2 s; a 20,000-line readings CSV
// imported under 1 s. Usage: readings_bench [folder]
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>

#include "bench/readingsbase.h"
#include "readings/fermentation.h"
#include "readings/readingsfile.h"

namespace {

using namespace readingsbench;

// Processor time of this process from CLOCK_PROCESS_CPUTIME_ID, in seconds; unlike wall time, it
// does not grow while other processes hold the machine.
double cpuseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The best of `runs` runs, wall and processor time.
void measure(const char* what, int runs, const char* budget, const std::function<void()>& work)
{
    // Each minimum is kept on its own, so the printed wall time and processor time may come from
    // different runs.
    double wall = 1e9;
    double cpu = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const double cpustart = cpuseconds();
        work();
        wall
            = std::min(wall, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpu = std::min(cpu, cpuseconds() - cpustart);
    }
    std::printf("%-52s %8.4f s wall, %8.4f s cpu (budget %s)\n", what, wall, cpu, budget);
}

// Any store error prints its message to stderr and ends the bench with status 1, so no time is
// printed for work that failed.
void check(const StoreStatus& status)
{
    if (!status.ok()) {
        std::fprintf(stderr, "%s\n", status.error.c_str());
        std::exit(1);
    }
}

std::string tiltcsv(int lines)
{
    std::string text = "Timepoint,Temp,SG,Beer,Color,Comment\r\n";
    // Each formatted line must fit in 96 bytes; snprintf cuts a longer line short rather than
    // write past the buffer.
    char line[96];
    for (int m = 0; m < lines; ++m) {
        std::snprintf(line, sizeof line, "%.6f,%.1f,%.4f,Pale Ale,RED,\r\n", 46356.75 + m / 1440.0,
            68.0 - m / 5000.0, gravityafter(m));
        text += line;
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path();
    const std::string path = (folder / "malvora-bench.readings.sqlite").string();
    const auto opened = std::chrono::steady_clock::now();
    auto store = openbase(path);
    std::printf("opened with its integrity check in %.3f s\n",
        std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count());
    std::printf("%d readings of %d brews in %s (%.0f MB)\n", readingcount, brews, path.c_str(),
        double(std::filesystem::file_size(path)) / 1e6);

    measure("a brew's 20,000 readings, figures and verdict", 5, "100 ms with the window", [&] {
        std::vector<Reading> readings;
        check(store->readings(bigbrew, readings));
        const std::vector<GravityPoint> points = gravitypoints(readings);
        const FermentationFigures figures = fermentationfigures(points, 1050);
        const Verdict verdict = fermentationverdict(points, 3);
        // A reading count below bigbrewreadings, figures with no change24, or a notenough verdict
        // ends the bench with status 1, so a fast but empty result cannot pass.
        if (readings.size() < std::size_t(bigbrewreadings) || !figures.change24
            || verdict.kind == Verdict::notenough)
            std::exit(1);
    });

    // Added readings start right after the big brew's minute-spaced readings; next++ moves each
    // run one second on, and newreadingid(next) gives each run its own id.
    UtcSeconds next = start + bigbrewreadings * 60;
    measure("add one reading, on disk", 20, "20 ms", [&] {
        check(store->add({ newreadingid(next), bigbrew, next++, 1.0101, 19.5, "typed", "" }));
    });

    const std::vector<BrewKey> keys = allbrews();
    measure("latest gravities and verdicts of 100,000 brews", 3, "0.2 s", [&] {
        std::vector<std::vector<GravityPoint>> recent;
        check(store->recentgravities(keys, 3, recent));
        std::size_t stable = 0;
        for (const auto& points : recent)
            stable += fermentationverdict(points, 3).kind == Verdict::stable;
        // One list of points per key is expected; any other count exits with status 1.
        if (recent.size() != keys.size())
            std::exit(1);
    });

    const std::string csv = (folder / "malvora-bench-tilt.csv").string();
    // The CSV is written once, outside the timing, so only the load, the parse and the store are
    // measured.
    std::ofstream(csv, std::ios::binary) << tiltcsv(20000);
    // For example, a time ending in 12345 gives round 123450, so the three imports go to brews
    // 1,123,450 through 1,123,452.
    int round = static_cast<int>(std::time(nullptr) % 100000) * 10; // brews of their own in each run
    measure("import a 20,000-line readings CSV", 3, "1 s", [&] {
        const ReadingsFile file = loadreadingsfile(csv);
        const ReadingsImport read = readreadings(file.table, file.layout, FixedZone(0), "tilt.csv");
        std::size_t added = 0;
        check(storeimported(*store, read.readings, { 1000000 + round++, "2026-11-30" }, added));
        // All 20,000 lines must be added, or the bench exits with status 1.
        if (added != 20000)
            std::exit(1);
    });
    // Only the CSV is removed; the readings database at path stays in the folder.
    std::filesystem::remove(csv);
    return 0;
}
