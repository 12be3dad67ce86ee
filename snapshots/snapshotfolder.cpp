#include "snapshots/snapshotfolder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "base/calendar.h"
#include "records/datafile.h"

namespace fs = std::filesystem;

namespace {

// "2025-01-15-093000": date, then time to the second.
constexpr std::size_t stamplength = 17;
constexpr std::size_t copyblock = 1 << 20;

std::string stampof(TDateTime when)
{
    const CivilDate date = decodedate(when);
    int hour = 0, minute = 0, second = 0;
    decodetime(when, hour, minute, second);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d%02d%02d", date.year, date.month, date.day, hour,
        minute, second);
    return text;
}

bool digits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int number(std::string_view text)
{
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

std::optional<TDateTime> readstamp(std::string_view stamp)
{
    if (stamp.size() != stamplength || stamp[4] != '-' || stamp[7] != '-' || stamp[10] != '-'
        || !digits(stamp.substr(0, 4)) || !digits(stamp.substr(5, 2)) || !digits(stamp.substr(8, 2))
        || !digits(stamp.substr(11)))
        return std::nullopt;
    const int year = number(stamp.substr(0, 4)), month = number(stamp.substr(5, 2)),
              day = number(stamp.substr(8, 2));
    const int hour = number(stamp.substr(11, 2)), minute = number(stamp.substr(13, 2)),
              second = number(stamp.substr(15, 2));
    if (!isvaliddate(year, month, day) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return encodedate(year, month, day) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

long dayof(TDateTime when)
{
    const CivilDate date = decodedate(when);
    return long(encodedate(date.year, date.month, date.day));
}

} // namespace

std::string snapshotname(const std::string& datafile, TDateTime when)
{
    const fs::path data(datafile);
    return data.stem().string() + "-" + stampof(when) + data.extension().string();
}

std::optional<TDateTime> snapshottime(const std::string& datafile, const std::string& name)
{
    const fs::path data(datafile);
    const std::string stem = data.stem().string() + "-";
    const std::string extension = data.extension().string();
    if (name.size() != stem.size() + stamplength + extension.size() || !name.starts_with(stem)
        || !name.ends_with(extension))
        return std::nullopt;
    return readstamp(std::string_view(name).substr(stem.size(), stamplength));
}

std::optional<std::size_t> peekbrews(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::array<char, headersize> header {};
    if (!in.read(header.data(), header.size()) || header[0] != 3
        || std::memcmp(header.data() + 1, "vlq", 3) != 0)
        return std::nullopt;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size < recordsoffset)
        return std::nullopt;
    return std::size_t((size - recordsoffset) / brewrecordsize);
}

SnapshotFolder::SnapshotFolder(std::string datafile, FileOps& ops)
    : datafile_(std::move(datafile))
    , folder_((fs::path(datafile_).parent_path() / "backups").string())
    , ops_(ops)
{
}

std::vector<Snapshot> SnapshotFolder::list() const
{
    std::vector<Snapshot> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        const auto taken = snapshottime(datafile_, entry.path().filename().string());
        if (!taken || !entry.is_regular_file(ec))
            continue;
        Snapshot snapshot;
        snapshot.path = entry.path().string();
        snapshot.taken = *taken;
        snapshot.size = entry.file_size(ec);
        snapshot.brews = peekbrews(snapshot.path);
        found.push_back(std::move(snapshot));
    }
    std::sort(
        found.begin(), found.end(), [](const Snapshot& a, const Snapshot& b) { return a.taken > b.taken; });
    return found;
}

std::string SnapshotFolder::beforesave(TDateTime now, int keepdays)
{
    if (keepdays <= 0)
        return {};
    const auto snapshots = list();
    const bool takentoday = std::any_of(
        snapshots.begin(), snapshots.end(), [&](const Snapshot& s) { return dayof(s.taken) == dayof(now); });
    std::string problem;
    if (!takentoday && ops_.exists(datafile_))
        problem = take(now);
    prune(keepdays);
    return problem;
}

std::string SnapshotFolder::take(TDateTime now)
{
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec)
        return "The folder \"" + folder_ + "\" cannot be created: " + ec.message();
    // Two snapshots in one second: the later one is named a second on.
    TDateTime when = now;
    std::string target = (fs::path(folder_) / snapshotname(datafile_, when)).string();
    while (ops_.exists(target)) {
        when += 1.0 / 86400;
        target = (fs::path(folder_) / snapshotname(datafile_, when)).string();
    }
    return copydatafile(target);
}

// Written under a temporary name, flushed, then renamed: a snapshot is whole
// or absent.
std::string SnapshotFolder::copydatafile(const std::string& target)
{
    const std::string failed = "The data file could not be copied to \"" + target + "\".";
    std::unique_ptr<ReadableFile> in = ops_.open(datafile_, false);
    if (!in)
        return failed;
    const std::string temp = target + ".part";
    bool written = false;
    if (std::unique_ptr<WritableFile> out = ops_.create(temp)) {
        std::vector<char> block(copyblock);
        std::optional<std::size_t> got;
        written = true;
        do {
            got = in->read(block.data(), block.size());
            written = got && (*got == 0 || out->write(block.data(), *got));
        } while (written && *got == block.size());
        written = out->close() && written;
    }
    if (written && ops_.rename(temp, target))
        return {};
    ops_.remove(temp);
    return failed;
}

void SnapshotFolder::prune(int keepdays)
{
    const auto snapshots = list(); // newest first
    std::set<long> days;
    for (const Snapshot& s : snapshots) {
        days.insert(dayof(s.taken));
        if (days.size() > std::size_t(keepdays))
            ops_.remove(s.path);
    }
}
