// Dated snapshots of the data file in a "backups" folder beside it: the
// brewer's way back from a mistake that was saved. At most one is taken a day,
// at the day's first save, of the file as it was before that save; the
// snapshots of the last few days on which any were taken are kept. A restore
// takes one of the current file first, whatever the day. A snapshot dated
// after now (the clock was once ahead) is kept but counts for no day.
//
// "malvora.dat" has snapshots named "malvora-2025-01-15-093000.dat": the date
// and time they were taken. Other files in the folder are left alone.
//
// A snapshot keeps the fermentation readings too: the readings database
// copied beside it as "malvora-2025-01-15-093000.readings.sqlite". Only the
// readings layer can copy a database that may be in use, so the folder is
// given a copier to call; it goes and is pruned with its snapshot.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/status.h"
#include "base/tdatetime.h"
#include "records/fileops.h"

struct Snapshot {
    std::string path;
    TDateTime taken = 0; // to the second
    std::uint64_t size = 0; // bytes
    std::optional<std::size_t> brews; // nothing: the file cannot be read as a data file
    bool future = false; // dated after now
    bool readings = false; // the readings database was kept with it
};

// Copies the readings database to `target`, beside a snapshot being taken;
// ok with nothing written when there are no readings to keep.
using ReadingsCopier = std::function<Status(const std::string& target)>;

// What taking a snapshot did: the data file copied, and its readings.
// Nothing taken at all is ok too.
struct SnapshotTaken {
    Status datafile = Status::ok();
    Status readings = Status::ok();
    bool isok() const { return datafile.isok() && readings.isok(); }
};

// The name of the snapshot of `datafile` taken at `when`.
std::string snapshotname(const std::string& datafile, TDateTime when);
// The time a snapshot of `datafile` was taken, read from its file name;
// nothing for a name that is not one of its snapshots.
std::optional<TDateTime> snapshottime(const std::string& datafile, const std::string& name);
// The number of brews a data file holds, by its header and its size; nothing
// when it is no data file or cannot be read.
std::optional<std::size_t> peekbrews(const std::string& path);

class SnapshotFolder {
public:
    // `datafile`: the full path of the data file.
    explicit SnapshotFolder(std::string datafile, FileOps& ops = realfileops());

    const std::string& folder() const { return folder_; }
    // What copies the readings into each snapshot taken; none keeps no
    // readings.
    void setreadingscopier(ReadingsCopier copier) { readingscopier_ = std::move(copier); }

    // Every snapshot, the newest first; those dated after `now` are marked.
    std::vector<Snapshot> list(TDateTime now) const;

    // Runs before each save. Removes what interrupted snapshot copies left
    // (".part" files). With `keepdays` above 0: when no snapshot is dated
    // `now`'s day (and not after now) and the data file exists, takes one;
    // then, unless `pruning` keeps them all, removes the snapshots (with
    // their readings) older than the last `keepdays` days that have any.
    // Snapshots dated after now count for no day and are kept. With 0,
    // takes none.
    enum class Pruning { prune, keepall };
    SnapshotTaken beforesave(TDateTime now, int keepdays, Pruning pruning = Pruning::prune);

    // Copies the data file into the folder now, whatever the day, and its
    // readings beside it once it is there; removes no snapshot.
    SnapshotTaken take(TDateTime now);

private:
    std::vector<Snapshot> scan() const;
    void prune(TDateTime now, int keepdays);
    void removelitter();
    bool isreadingslitter(const std::string& name) const;

    std::string datafile_;
    std::string folder_;
    FileOps& ops_;
    ReadingsCopier readingscopier_;
};
