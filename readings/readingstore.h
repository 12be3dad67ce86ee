// The readings database beside the data file: one SQLite file with a rollback
// journal, every write flushed to disk before it returns (synchronous=FULL),
// so that a synced folder or a removable drive carries it whole. The schema
// version is in user_version; an older database is brought up to date when
// opened, a newer one is opened read-only. Several programs may have it open
// at once (the window and the receiver): SQLite's locks keep them apart.
//
// Every operation returns a StoreStatus that says what went wrong; nothing
// here shows a message.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/paths.h" // readingsdatabasename
#include "readings/fermentation.h"
#include "readings/reading.h"

struct sqlite3;

struct StoreStatus {
    std::string error; // empty: done
    bool damaged = false; // the file itself is damaged, not only busy or unreadable for now
    bool ok() const { return error.empty(); }
};

// A wireless hydrometer known by its name, and the brew it fills.
struct Device {
    std::string name; // "iSpindel001"
    std::string deviceid; // the device's own ID, when it sends one
    std::optional<BrewKey> brew; // none: its readings wait, unassigned
};

// The brew of readings that arrived from a device not yet assigned.
inline const BrewKey unassignedbrew {};

inline constexpr int readingsschemaversion = 2;

class ReadingStore;

struct StoreOpening {
    std::unique_ptr<ReadingStore> store; // null when no database could be opened
    std::string notice; // what the user should know (a damaged file kept aside, read-only)
    std::string error; // why there is no store
    std::string aside; // where a damaged database was kept; empty when none was
};

// How much of the file is checked when it is opened. SQLite's full check
// reads every page (seconds for a database of millions of readings), so the
// program's start reads the first pages only, and checks the whole file
// when a write was cut short (a journal was left behind); the daily snapshot
// reads every page (ReadingStore::checkintegrity).
enum class IntegrityCheck { full, whenneeded };

// Opens the database, creating it when missing. A damaged database (one that
// fails the check or is no database at all) is renamed aside, with `now` in
// its new name, and a new one is started; `notice` says so.
StoreOpening openreadingstore(
    const std::string& path, UtcSeconds now, IntegrityCheck check = IntegrityCheck::whenneeded);

class ReadingStore {
public:
    ReadingStore(sqlite3* db, std::string path, bool readonly);
    ~ReadingStore();
    ReadingStore(const ReadingStore&) = delete;
    ReadingStore& operator=(const ReadingStore&) = delete;

    const std::string& path() const { return path_; }
    // True for a database of a newer schema: it reads, and every change is refused.
    bool readonly() const { return readonly_; }

    // Adds one reading, on disk when this returns. The id must be new.
    StoreStatus add(const Reading& reading);
    // Adds the readings in one transaction (all or none), passing over those
    // already there: the same id, or the same brew, time and gravity.
    // `added` counts the new ones; `addedat`, when given, gets their places
    // in `readings`.
    StoreStatus addall(const std::vector<Reading>& readings, std::size_t& added,
        std::vector<std::size_t>* addedat = nullptr);
    // Replaces the reading with the same id.
    StoreStatus update(const Reading& reading);
    StoreStatus remove(const std::string& id);

    // The brew's readings, oldest first.
    StoreStatus readings(const BrewKey& brew, std::vector<Reading>& out) const;
    // A number that changes when another connection (the receiver in a
    // program of its own) has changed the database since the last call on
    // this one; -1 when it cannot be read.
    std::int64_t dataversion() const;
    // Every reading of every brew, oldest first.
    StoreStatus allreadings(std::vector<Reading>& out) const;
    // Adds the readings of another database of the same brewer (a sync
    // tool's conflict copy) that this one has not got: the union by their
    // ids, in one transaction. `added` counts the new ones.
    StoreStatus mergefrom(const ReadingStore& other, std::size_t& added);
    // The brew's readings of the `days` days up to its latest one, oldest
    // first; none when it has no readings.
    StoreStatus lastdays(const BrewKey& brew, int days, std::vector<Reading>& out) const;
    // For each brew, the gravities of the `days` days up to its latest
    // reading, oldest first (what the Cellar's verdicts need), in the order
    // of `brews`.
    StoreStatus recentgravities(
        const std::vector<BrewKey>& brews, int days, std::vector<std::vector<GravityPoint>>& out) const;
    // Moves a brew's readings to another key: the brew's batch number or date
    // down was changed.
    StoreStatus relink(const BrewKey& from, const BrewKey& to);

    StoreStatus device(const std::string& name, std::optional<Device>& out) const;
    StoreStatus devices(std::vector<Device>& out) const;
    // The devices whose readings wait for a brew, in the order the first of
    // them arrived.
    StoreStatus waitingdevices(std::vector<std::string>& out) const;
    // Adds the device or replaces the one of the same name. Assigning it a
    // brew moves its unassigned readings into that brew.
    StoreStatus savedevice(const Device& device);

    // SQLite's check of every page and record (not of the indexes, which the
    // full check at opening does); `damaged` in the outcome says the file is
    // damaged (open it again with IntegrityCheck::full to keep it aside and
    // start anew), an error without it that the check could not run.
    StoreStatus checkintegrity() const;

    // Writes a consistent copy of the database to `target` (SQLite's online
    // backup), through a temporary file beside it.
    StoreStatus backupto(const std::string& target) const;
    // Replaces the whole database with the copy in `snapshot`.
    StoreStatus restorefrom(const std::string& snapshot);

private:
    StoreStatus writable() const;

    sqlite3* db_;
    std::string path_;
    bool readonly_;
};
