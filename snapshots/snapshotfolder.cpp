/*
 * Keeps dated copies of the data file in a "backups" folder beside it, each named by the data
 * file's stem, a stamp to the second and the file's extension. beforesave is what a save calls. It
 * removes copies cut short, takes at most one snapshot per calendar day while the data file
 * exists, and when asked prunes the folder to the newest keepdays days. scan finds snapshots by
 * name alone and sorts them newest first, and list adds size, brew count, readings presence and
 * whether the time lies ahead of now. snapshottime is the single test of a snapshot name, used in
 * scanning, in the litter cleanup and in the readings check.
 */
#include "snapshots/snapshotfolder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <set>

#include "base/calendar.h"
#include "base/nativepath.h"
#include "base/paths.h"
#include "records/datafile.h"
#include "records/wholefile.h"

namespace fs = std::filesystem;

namespace {

// Suffix of a copy still being written; copyfile is given it for the temporary name.
constexpr std::string_view partsuffix = ".part";

// "2025-01-15-093000": date, then time to the second.
constexpr std::size_t stamplength = 17;

std::string stampof(TDateTime when)
{
    const CivilDate date = decodedate(when);
    int hour = 0, minute = 0, second = 0;
    decodetime(when, hour, minute, second);
    char text[32];
    // Zero-padded fields give every stamp the same 17 characters, so readstamp can parse it by
    // position.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d%02d%02d", date.year, date.month, date.day, hour,
        minute, second);
    return text;
}

bool digits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Called only on text that digits() accepted, so each character minus '0' is its digit's value.
int number(std::string_view text)
{
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

std::optional<TDateTime> readstamp(std::string_view stamp)
{
    // Checks the shape first: dashes at 4, 7 and 10 and digits elsewhere; with the length fixed at
    // 17, the time part from 11 is six digits.
    if (stamp.size() != stamplength || stamp[4] != '-' || stamp[7] != '-' || stamp[10] != '-'
        || !digits(stamp.substr(0, 4)) || !digits(stamp.substr(5, 2)) || !digits(stamp.substr(8, 2))
        || !digits(stamp.substr(11)))
        return std::nullopt;
    const int year = number(stamp.substr(0, 4)), month = number(stamp.substr(5, 2)),
              day = number(stamp.substr(8, 2));
    const int hour = number(stamp.substr(11, 2)), minute = number(stamp.substr(13, 2)),
              second = number(stamp.substr(15, 2));
    // Rejects impossible values such as month 13 or minute 60 even when the shape fits.
    if (!isvaliddate(year, month, day) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // The time is added as a fraction of a day: 09:30:00 is 34200 seconds, and 34200 / 86400 is
    // 0.3958 of a day.
    return encodedate(year, month, day) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

} // namespace

std::string snapshotname(const std::string& datafile, TDateTime when)
{
    const fs::path data = nativepath(datafile);
    // Stem, dash, stamp and extension; e.g. a data file "brews.dat" gives "brews-" + stamp +
    // ".dat".
    return utf8path(data.stem()) + "-" + stampof(when) + utf8path(data.extension());
}

std::optional<TDateTime> snapshottime(const std::string& datafile, const std::string& name)
{
    const fs::path data = nativepath(datafile);
    const std::string stem = utf8path(data.stem()) + "-";
    const std::string extension = utf8path(data.extension());
    // Length, prefix and suffix are tested together, so the middle is exactly 17 characters, and
    // readstamp then decides.
    if (name.size() != stem.size() + stamplength + extension.size() || !name.starts_with(stem)
        || !name.ends_with(extension))
        return std::nullopt;
    return readstamp(std::string_view(name).substr(stem.size(), stamplength));
}

std::optional<std::size_t> peekbrews(const std::string& path)
{
    std::array<unsigned char, headersize> header {};
    std::FILE* file = openfile(path, "rb");
    if (!file)
        return std::nullopt;
    // A file shorter than the header, or with a header that is not a data file's, gives nullopt,
    // not zero brews.
    const bool read = std::fread(header.data(), 1, header.size(), file) == header.size();
    std::fclose(file);
    if (!read || !isdatafileheader(header.data()))
        return std::nullopt;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(nativepath(path), ec);
    if (ec || size < recordsoffset)
        return std::nullopt;
    // Brews are counted from the size alone, and a partial record is dropped; e.g. were the offset
    // 100 and records 50 bytes, a 1060-byte file would give 19.
    return std::size_t((size - recordsoffset) / brewrecordsize);
}

SnapshotFolder::SnapshotFolder(std::string datafile, FileOps& ops)
    : datafile_(std::move(datafile))
    , folder_(utf8path(nativepath(datafile_).parent_path() / "backups"))
    , ops_(ops)
{
}

std::vector<Snapshot> SnapshotFolder::list(TDateTime now) const
{
    std::vector<Snapshot> found = scan();
    for (Snapshot& snapshot : found) {
        // future compares the stamp in the name with now, not the file's own time.
        snapshot.future = snapshot.taken > now;
        std::error_code ec;
        snapshot.size = fs::file_size(nativepath(snapshot.path), ec);
        snapshot.brews = peekbrews(snapshot.path);
        // Readings count as kept when the readings database named after this snapshot exists.
        snapshot.readings = fs::exists(nativepath(readingsdatabasename(snapshot.path)), ec);
    }
    return found;
}

// The snapshots by their names alone, the newest first: what a save needs,
// without opening any of them.
std::vector<Snapshot> SnapshotFolder::scan() const
{
    std::vector<Snapshot> found;
    std::error_code ec;
    // A missing or unreadable folder sets ec and yields no entries, so the list is empty rather
    // than an error.
    for (const auto& entry : fs::directory_iterator(nativepath(folder_), ec)) {
        const auto taken = snapshottime(datafile_, utf8path(entry.path().filename()));
        // The name is tested first, and entries with a snapshot-shaped name that are not regular
        // files are skipped.
        if (!taken || !entry.is_regular_file(ec))
            continue;
        Snapshot snapshot;
        snapshot.path = utf8path(entry.path());
        snapshot.taken = *taken;
        found.push_back(std::move(snapshot));
    }
    // Sorted by stamp time, newest first; prune depends on this order.
    std::sort(
        found.begin(), found.end(), [](const Snapshot& a, const Snapshot& b) { return a.taken > b.taken; });
    return found;
}

SnapshotTaken SnapshotFolder::beforesave(TDateTime now, int keepdays, Pruning pruning)
{
    // Leftovers are cleared on every save, even when keepdays <= 0 switches snapshots off.
    removelitter();
    if (keepdays <= 0)
        return {};
    const auto snapshots = scan();
    const bool takentoday = std::any_of(snapshots.begin(), snapshots.end(),
        [&](const Snapshot& s) { return s.taken <= now && daynumber(s.taken) == daynumber(now); });
    SnapshotTaken taken;
    // Without a data file on disk there is nothing to copy, and only pruning may follow.
    if (!takentoday && ops_.exists(datafile_))
        taken = take(now);
    if (pruning == Pruning::prune)
        prune(now, keepdays);
    return taken;
}

SnapshotTaken SnapshotFolder::take(TDateTime now)
{
    SnapshotTaken taken;
    std::error_code ec;
    // create_directories reports no error when the folder already exists.
    fs::create_directories(nativepath(folder_), ec);
    if (ec) {
        taken.datafile = Status::failed("The folder \"" + folder_ + "\" cannot be created: " + ec.message());
        return taken;
    }
    // Two snapshots in one second: the later one is named a second on. A
    // name whose readings are still there (their snapshot was removed by
    // hand) is passed over too.
    TDateTime when = now;
    std::string target;
    do {
        target = utf8path(nativepath(folder_) / nativepath(snapshotname(datafile_, when)));
        // Each pass moves the name on by one second, 1/86400 of a day.
        when += 1.0 / 86400;
    } while (ops_.exists(target) || ops_.exists(readingsdatabasename(target)));
    // Written under a temporary name, flushed, then renamed: a snapshot is
    // whole or absent.
    if (!copyfile(ops_, datafile_, target, partsuffix).isok()) {
        taken.datafile = Status::failed("The data file could not be copied to \"" + target + "\".");
        return taken;
    }
    // Readings are copied only when a copier has been set; otherwise taken.readings keeps its
    // default.
    if (readingscopier_)
        taken.readings = readingscopier_(readingsdatabasename(target));
    return taken;
}

void SnapshotFolder::prune(TDateTime now, int keepdays)
{
    const auto snapshots = scan(); // newest first
    std::set<int> days;
    for (const Snapshot& s : snapshots) {
        // Snapshots stamped after now are neither counted nor removed.
        if (s.taken > now)
            continue;
        days.insert(daynumber(s.taken));
        // Days are collected newest first, so the first keepdays distinct days are kept, and each
        // later snapshot goes with its readings; e.g. keepdays 2 with snapshots on days 9, 8 and 7
        // removes the one on day 7.
        if (days.size() > std::size_t(keepdays)) {
            ops_.remove(s.path);
            if (const std::string readings = readingsdatabasename(s.path); ops_.exists(readings))
                ops_.remove(readings);
        }
    }
}

// A copy cut short by a kill or a power cut left "<snapshot>.part" (or
// ".part-2" and on), or "<snapshot's readings>.part" with its journal.
void SnapshotFolder::removelitter()
{
    for (const std::string& file : ops_.filesbeside(makefullname(folder_, ""))) {
        const std::string name = splitpath(file).name;
        // rfind finds the last ".part", so in "name.part-2" the split falls just before the
        // suffix.
        const std::size_t part = name.rfind(partsuffix);
        if (part == std::string::npos)
            continue;
        // A data copy is litter only when the text before ".part" is a snapshot name and
        // isfreename accepts the file against that snapshot's path and the suffix.
        const bool datalitter = snapshottime(datafile_, name.substr(0, part))
            && isfreename(file.substr(0, file.size() - name.size() + part), partsuffix, file);
        if (datalitter || isreadingslitter(name))
            ops_.remove(file);
    }
}

bool SnapshotFolder::isreadingslitter(const std::string& name) const
{
    std::string_view copy = name;
    // A journal ending is removed first, so both the readings copy and its journal are recognised.
    if (copy.ends_with("-journal"))
        copy.remove_suffix(std::string_view("-journal").size());
    if (!copy.ends_with(partsuffix))
        return false;
    copy.remove_suffix(partsuffix.size());
    if (!copy.ends_with(readingsextension))
        return false;
    copy.remove_suffix(readingsextension.size());
    // The data file's extension replaces the readings extension, so what remains must form a full
    // snapshot name for the file to count as litter.
    return snapshottime(datafile_, std::string(copy) + utf8path(nativepath(datafile_).extension()))
        .has_value();
}
