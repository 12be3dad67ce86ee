// Dated snapshots of the data file in a "backups" folder beside it: the
// brewer's way back from a mistake that was saved. At most one is taken a day,
// at the day's first save, of the file as it was before that save; the
// snapshots of the last few days on which any were taken are kept. A restore
// takes one of the current file first, whatever the day. A snapshot dated
// after now (the clock was once ahead) is kept but counts for no day.
//
// "malvora.dat" has snapshots named "malvora-2025-01-15-093000.dat": the date
// and time they were taken. Other files in the folder are left alone.
#pragma once

#include <cstdint>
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

    // Every snapshot, the newest first; those dated after `now` are marked.
    std::vector<Snapshot> list(TDateTime now) const;

    // Runs before each save. Removes what interrupted snapshot copies left
    // (".part" files). With `keepdays` above 0: when no snapshot is dated
    // `now`'s day (and not after now) and the data file exists, copies it
    // into the folder; then, unless `pruning` keeps them all, removes the
    // snapshots older than the last `keepdays` days that have any. Snapshots
    // dated after now count for no day and are kept. With 0, takes none.
    enum class Pruning { prune, keepall };
    Status beforesave(TDateTime now, int keepdays, Pruning pruning = Pruning::prune);

    // Copies the data file into the folder now, whatever the day, and
    // removes no snapshot.
    Status take(TDateTime now);

private:
    std::vector<Snapshot> scan() const;
    void prune(TDateTime now, int keepdays);
    void removelitter();

    std::string datafile_;
    std::string folder_;
    FileOps& ops_;
};
