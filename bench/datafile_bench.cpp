// Load and save of a data file of 100,000 brews, beside the time to read the
// file whole and to copy it and flush it to disk, measured in the same run.
// Usage: datafile_bench [brews] [folder]
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/benchbrews.h"
#include "records/datafile.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds elapsed on the steady clock since the given point, as a double, so that the ratios
// printed in main can divide one time by another directly.
double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Times opening the file and reading every byte into one buffer sized from the file's size on
// disk. This is the floor that a load is held to: the budget is a load within 10 times this time.
double readwhole(const std::string& path)
{
    const auto start = Clock::now();
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::vector<char> buffer(std::filesystem::file_size(path));
    std::size_t got = 0;
    while (got < buffer.size()) {
        // read may return fewer bytes than asked for, so the offset places each piece after the
        // last one; a zero or failed read ends the loop and the time so far still counts.
        const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return seconds(start);
}

// Times a plain copy in pieces of one megabyte, followed by fsync on the copy. This is the floor
// that a save is held to, within 2 times; the copy stops at the first short write.
double copyandflush(const std::string& from, const std::string& to)
{
    const auto start = Clock::now();
    const int in = ::open(from.c_str(), O_RDONLY);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char> buffer(1 << 20);
    ssize_t n;
    while ((n = ::read(in, buffer.data(), buffer.size())) > 0)
        if (::write(out, buffer.data(), static_cast<std::size_t>(n)) != n)
            break;
    ::fsync(out);
    ::close(out);
    ::close(in);
    return seconds(start);
}

} // namespace

int main(int argc, char** argv)
{
    // With no arguments the bench uses 100,000 brews and a folder under the system's temporary
    // directory.
    const int brews = argc > 1 ? std::stoi(argv[1]) : 100000;
    const std::filesystem::path folder
        = argc > 2 ? argv[2] : std::filesystem::temp_directory_path() / "malvora-bench";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "malvora.dat").string();

    RecordList list;
    list.reserve(static_cast<std::size_t>(brews));
    for (int i = 0; i < brews; ++i) {
        BrewFields f = benchbrew(i);
        createnewrec(list, f);
    }
    DataFile file(path);
    // This first save writes the file that the read, the load and the copy are all timed over; its
    // result is folded into the exit status.
    bool good = file.save(list, "Shopping", false).status.isok(); // the file to measure with

    const double read = readwhole(path);
    auto start = Clock::now();
    auto loaded = file.load().loaded;
    const double load = seconds(start);
    // A load that yields nothing ends the run with status 1 before any save is timed.
    if (!loaded)
        return 1;

    const double copy = copyandflush(path, path + ".copy");
    start = Clock::now();
    // Saves back exactly what was loaded, this time with true as the third argument; good stays
    // false if either of the two saves failed.
    good = file.save(loaded->records, loaded->shoppinglist, true).status.isok() && good;
    const double save = seconds(start);

    std::printf("brews %d, file %.0f MB\n", brews, std::filesystem::file_size(path) / 1e6);
    // For example, a load of 0.8 s against a read of 0.1 s prints a ratio of 8.0, which is within
    // the budget of 10.
    std::printf("load  %.3f s   read whole     %.3f s   ratio %.1f (budget 10)\n", load, read, load / read);
    std::printf("save  %.3f s   copy and flush %.3f s   ratio %.1f (budget 2)\n", save, copy, save / copy);
    // The empty suffix removes the data file itself, along with its copy and the _bak file.
    for (const char* suffix : { "", ".copy", "_bak" })
        std::filesystem::remove(path + suffix);
    return good ? 0 : 1;
}
