// The brew log: the document every view of the brews works on. It owns the
// list of brews and the shopping list, and the life of the data file they are
// kept in: load, save with its backup and daily snapshot, and restore from a
// snapshot. Every change to the list goes through it; it tells its observer,
// and gives back what an undo needs to take the change back. It never shows
// anything: each operation returns what happened, and the window decides
// how the user hears of it.
//
//     BrewLog log(datafile);
//     if (const Status loaded = log.load(); !loaded.isok())
//         messages.showmsg(loaded.message(), loaded.detail());
//     const BrewId id = log.add(makerecord(fields)).front();
//     log.save({ .createbackups = true, .now = clock.now(), .snapshotdays = 7 });
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/status.h"
#include "base/tdatetime.h"
#include "records/brandtally.h"
#include "records/datafile.h"
#include "records/fileops.h"
#include "records/recordlist.h"
#include "snapshots/snapshotfolder.h"

class BrewLogObserver;

// How a save goes about it.
struct SaveOptions {
    bool createbackups = true; // the previous file becomes "_bak"
    TDateTime now = 0; // the day's first save takes a snapshot first
    int snapshotdays = 0; // the days of snapshots kept; 0 takes none
};

// What a save did. `saved` fails when nothing was written; `snapshot` fails
// when today's snapshot could not be taken; `notices` are what the user
// should hear besides (a backup not made, an unreadable file kept aside).
struct SaveOutcome {
    Status saved = Status::ok();
    Status snapshot = Status::ok();
    std::vector<Status> notices;
};

// The brews and the shopping list as a whole, as a load or a restore brings
// them and as an undo of a restore gives them back.
using BrewLogContents = LoadedFile;

class BrewLog {
public:
    explicit BrewLog(std::string path, FileOps& ops = realfileops());
    ~BrewLog();

    const std::string& path() const { return path_; }
    // Another data file in place of this one (File > "Open data file...",
    // Options > "Move to..."); the brews held stay until load() reads it.
    void setpath(std::string path, FileOps& ops = realfileops());
    const RecordList& records() const { return contents_.records; }
    const std::string& shoppinglist() const { return contents_.shoppinglist; }
    // Brews were added, changed, deleted or restored since the last save.
    bool modified() const { return modified_; }

    // The one observer told of every change (a Qt model); null for none.
    void setobserver(BrewLogObserver* observer) { observer_ = observer; }
    // Runs before every change to the brews (what keeps a copy of them as
    // they were, only when it is needed).
    void setbeforechange(std::function<void()> before) { beforechange_ = std::move(before); }

    // Reads the data file. On success its brews and shopping list replace
    // those held; on failure nothing changes and the file is kept under
    // another name before the first save replaces it.
    Status load();
    // load() in two steps, so that the file can be read while the window is
    // being built: readfile() reads it and may run on another thread, as long
    // as nothing else uses the log meanwhile; takeloaded() then puts what it
    // read in place, as load() does.
    LoadResult readfile();
    Status takeloaded(LoadResult read);
    // Puts brews and a shopping list in place of those held, without a file
    // (the example brew shown while there is no data file).
    void setcontents(BrewLogContents contents);
    // Writes the brews and `shoppinglist` (the shopping list as the user has
    // it now, which the log then holds) to the data file; the day's first
    // save keeps the file as it was in the snapshots first.
    SaveOutcome save(std::string shoppinglist, const SaveOptions& options);

    // The brews and the shopping list of a snapshot, read without changing
    // anything; the reason when it cannot be read.
    Status readsnapshot(const std::string& path, BrewLogContents& into) const;
    // Before a restore: the data file as it is now (after a save of what is
    // held) kept as a snapshot, whatever the day, without removing any.
    Status keepcurrentfile(TDateTime now);
    // Puts `contents` in place of the brews and the shopping list held, and
    // leaves what was held in `contents`: a restore, and its undo.
    void swapcontents(BrewLogContents& contents);

    // The kit names with their counts; trims the brews' kit names on the way.
    BrandTally brandinfo();

    // The snapshots of the data file.
    SnapshotFolder& snapshots() { return *snapshots_; }

    // Adds brews at the end of the list, or at `position`; gives their ids.
    std::vector<BrewId> add(std::vector<std::unique_ptr<tbaccrec>> brews);
    // Takes a brew out of the list and gives where it was; nothing when it is
    // not listed. putback() undoes it.
    std::optional<std::size_t> remove(BrewId id);
    // Puts a brew taken out back at `position` (the end when the list is
    // shorter); false for a brew that was not taken out.
    bool putback(BrewId id, std::size_t position);
    // Exchanges every field of a listed brew with `other`: an edit, and its
    // undo. False when the brew is not listed.
    bool exchange(BrewId id, tbaccrec& other);
    // The list in a new order (positions as RecordList::reorder takes them).
    bool reorder(const std::vector<int>& positions);

private:
    std::string path_;
    std::optional<DataFile> datafile_; // always made; optional so that setpath() can make it anew
    std::optional<SnapshotFolder> snapshots_;
    BrewLogContents contents_;
    BrewLogObserver* observer_ = nullptr;
    std::function<void()> beforechange_;
    bool modified_ = false;
};
