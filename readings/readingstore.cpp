/*
 * Carries out the ReadingStore operations on an SQLite connection that the store owns and closes
 * in its destructor. Each method prepares a Statement, binds a reading through bindfields in one
 * fixed column order, and turns a failure into a StoreStatus carrying SQLite's message; queries
 * build their readings with readingof. Every changing method asks writable() first, so a store
 * opened read-only refuses before any SQL runs. Multi-row writes hold a Transaction that rolls
 * back unless committed, and backups and restores move whole databases with SQLite's online
 * backup.
 */
#include "readings/readingstore.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "readings/isotime.h"
#include "readings/readingschema.h"
#include "readings/sqlitecall.h"

namespace {

constexpr const char* readingcolumns = "id, brew_num, brew_down, taken, gravity, temperature, source, note";

// The columns must come in the order of the SELECTs below. A time that parseisotime rejects leaves
// reading.taken as Reading sets it by default instead of failing the row, and a NULL temperature
// stays empty through optionalreal.
Reading readingof(const Statement& row)
{
    Reading reading;
    reading.id = row.text(0);
    reading.brew = { static_cast<std::int32_t>(row.integer(1)), row.text(2) };
    ParsedTime taken;
    if (parseisotime(row.text(3), taken))
        reading.taken = taken.when;
    reading.gravity = row.real(4);
    reading.temperature = row.optionalreal(5);
    reading.source = row.text(6);
    reading.note = row.text(7);
    return reading;
}

// Binds the reading's fields after the id: brew, time, gravity, temperature,
// source and note, from `at` on.
void bindfields(Statement& statement, int at, const Reading& reading)
{
    // With at = 2 the placeholders are ?2 to ?8, which is what the INSERT and UPDATE statements
    // below expect, with the id in ?1; the brew number is widened to 64 bits for binding.
    statement.bind(at, std::int64_t(reading.brew.num))
        .bind(at + 1, reading.brew.down)
        .bind(at + 2, isoutc(reading.taken))
        .bind(at + 3, reading.gravity)
        .bind(at + 4, reading.temperature)
        .bind(at + 5, reading.source)
        .bind(at + 6, reading.note);
}

// The returned status has damaged left false: only checkintegrity reports a damaged file.
StoreStatus failure(sqlite3* db, std::string_view what)
{
    return { sqliteerror(db, what) };
}

// A transaction that rolls back unless committed.
class Transaction {
public:
    // BEGIN IMMEDIATE takes the write lock at once, so no other connection can write between this
    // transaction's checks and its inserts; when it fails, began_ stays false and the destructor
    // issues no ROLLBACK.
    explicit Transaction(sqlite3* db)
        : db_(db)
    {
        began_ = execsql(db_, "BEGIN IMMEDIATE", error_);
    }
    ~Transaction()
    {
        // Runs on every early return of addall and savedevice; the ROLLBACK's own error is dropped
        // because the caller already reports the failure that led here.
        if (began_ && !committed_) {
            std::string ignored;
            execsql(db_, "ROLLBACK", ignored);
        }
    }
    bool began() const { return began_; }
    // A failed COMMIT leaves committed_ false, so the destructor still tries a ROLLBACK.
    bool commit()
    {
        committed_ = execsql(db_, "COMMIT", error_);
        return committed_;
    }

private:
    sqlite3* db_;
    std::string error_;
    bool began_ = false;
    bool committed_ = false;
};

// step() returns false both after the last row and on an error, and failed() tells the two apart;
// on an error, out keeps the rows read before it.
StoreStatus selectreadings(sqlite3* db, Statement& query, std::vector<Reading>& out)
{
    out.clear();
    while (query.step())
        out.push_back(readingof(query));
    if (query.failed())
        return failure(db, "Cannot read the readings");
    return {};
}

// Copies the whole database `from` into `to` with SQLite's online backup.
bool copydatabase(sqlite3* from, sqlite3* to)
{
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup)
        return false;
    int result = SQLITE_OK;
    do {
        // A page count of -1 copies every remaining page in one step; BUSY or LOCKED waits 50 ms
        // and tries again, and any other result ends the loop.
        result = sqlite3_backup_step(backup, -1);
        if (result == SQLITE_BUSY || result == SQLITE_LOCKED)
            sqlite3_sleep(50);
    } while (result == SQLITE_OK || result == SQLITE_BUSY || result == SQLITE_LOCKED);
    // Success needs the last step to have reached SQLITE_DONE and the finish to succeed; the
    // finish runs in every case and frees the backup object.
    return sqlite3_backup_finish(backup) == SQLITE_OK && result == SQLITE_DONE;
}

} // namespace

// Takes ownership of db, which the destructor closes; readingsopen.cpp passes readonly as true for
// a database whose schema is newer than readingsschemaversion.
ReadingStore::ReadingStore(sqlite3* db, std::string path, bool readonly)
    : db_(db)
    , path_(std::move(path))
    , readonly_(readonly)
{
}

ReadingStore::~ReadingStore()
{
    sqlite3_close(db_);
}

// Every changing method calls this first; reading methods do not, so a newer database can still be
// shown.
StoreStatus ReadingStore::writable() const
{
    if (readonly_)
        return { "The readings database \"" + path_
            + "\" is open read-only: it comes from a newer version of "
              "Malvora." };
    return {};
}

// One INSERT in SQLite's implicit transaction. Unlike addall it does not skip duplicates: a row
// the schema refuses makes run() fail, and SQLite's message is returned.
StoreStatus ReadingStore::add(const Reading& reading)
{
    if (StoreStatus status = writable(); !status.ok())
        return status;
    Statement insert(db_,
        "INSERT INTO readings (id, brew_num, brew_down, taken, gravity, temperature, source, note)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, reading.id);
    bindfields(insert, 2, reading);
    if (!insert.run())
        return failure(db_, "Cannot add the reading");
    return {};
}

StoreStatus ReadingStore::addall(
    const std::vector<Reading>& readings, std::size_t& added, std::vector<std::size_t>* addedat)
{
    // The counts are reset before the writable check, so a refused call still reports zero.
    added = 0;
    if (addedat)
        addedat->clear();
    if (StoreStatus status = writable(); !status.ok())
        return status;
    Transaction transaction(db_);
    if (!transaction.began())
        return failure(db_, "Cannot add the readings");
    // Numbered placeholders let ?1 to ?4 appear twice: the row goes in only when no reading has
    // its id and none has the same brew, time and gravity, including rows inserted earlier in this
    // batch. For readings [A, B, A2], where A2 repeats A's brew, time and gravity under a new id,
    // A and B are added and addedat gets {0, 1}.
    Statement insert(db_,
        "INSERT INTO readings (id, brew_num, brew_down, taken, gravity, temperature, source, note)"
        " SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8 WHERE NOT EXISTS (SELECT 1 FROM readings WHERE id = ?1)"
        " AND NOT EXISTS (SELECT 1 FROM readings WHERE brew_num = ?2 AND brew_down = ?3 AND taken = ?4"
        " AND gravity = ?5)");
    for (std::size_t i = 0; i < readings.size(); ++i) {
        // One prepared statement serves every reading; all eight placeholders are bound again each
        // time, so nothing carries over from the last row.
        insert.reset();
        insert.bind(1, readings[i].id);
        bindfields(insert, 2, readings[i]);
        if (!insert.run())
            return failure(db_, "Cannot add the readings");
        // sqlite3_changes counts this INSERT only: 0 when the NOT EXISTS tests skipped the row, 1
        // when it was added.
        if (sqlite3_changes(db_) > 0) {
            ++added;
            if (addedat)
                addedat->push_back(i);
        }
    }
    // A failed COMMIT keeps none of the rows, so the counts are cleared to match.
    if (!transaction.commit()) {
        added = 0;
        if (addedat)
            addedat->clear();
        return failure(db_, "Cannot add the readings");
    }
    return {};
}

StoreStatus ReadingStore::update(const Reading& reading)
{
    if (StoreStatus status = writable(); !status.ok())
        return status;
    Statement change(db_,
        "UPDATE readings SET brew_num = ?2, brew_down = ?3, taken = ?4, gravity = ?5, temperature = ?6,"
        " source = ?7, note = ?8 WHERE id = ?1");
    change.bind(1, reading.id);
    bindfields(change, 2, reading);
    if (!change.run())
        return failure(db_, "Cannot change the reading");
    // A zero count means no row has this id; it is returned as an error rather than taken as done.
    if (sqlite3_changes(db_) == 0)
        return { "The reading to change is no longer in the readings database." };
    return {};
}

// Unlike update, a missing id is not reported: the DELETE succeeds with no row changed.
StoreStatus ReadingStore::remove(const std::string& id)
{
    if (StoreStatus status = writable(); !status.ok())
        return status;
    Statement erase(db_, "DELETE FROM readings WHERE id = ?");
    erase.bind(1, id);
    if (!erase.run())
        return failure(db_, "Cannot delete the reading");
    return {};
}

StoreStatus ReadingStore::readings(const BrewKey& brew, std::vector<Reading>& out) const
{
    Statement query(db_,
        "SELECT id, brew_num, brew_down, taken, gravity, temperature, source, note FROM readings"
        " WHERE brew_num = ? AND brew_down = ? ORDER BY taken, id");
    query.bind(1, std::int64_t(brew.num)).bind(2, brew.down);
    return selectreadings(db_, query, out);
}

std::int64_t ReadingStore::dataversion() const
{
    // SQLite changes data_version for a connection only when another connection commits; a failed
    // step gives -1.
    Statement query(db_, "PRAGMA data_version");
    return query.step() ? query.integer(0) : -1;
}

StoreStatus ReadingStore::allreadings(std::vector<Reading>& out) const
{
    Statement query(db_,
        "SELECT id, brew_num, brew_down, taken, gravity, temperature, source, note FROM readings"
        " ORDER BY taken, id");
    return selectreadings(db_, query, out);
}

// Reads all of other's readings into memory, then hands them to addall, so readings already here
// by id or by brew, time and gravity are passed over and the merge is one transaction; other may
// itself be read-only.
StoreStatus ReadingStore::mergefrom(const ReadingStore& other, std::size_t& added)
{
    added = 0;
    std::vector<Reading> theirs;
    if (StoreStatus read = other.allreadings(theirs); !read.ok())
        return read;
    return addall(theirs, added);
}

// Two queries: first the brew's latest time, then the readings from that time less `days` whole
// days. A NULL max (no readings) or a time that cannot be parsed returns success with out empty;
// with days = 0 only the readings at the latest moment come back.
StoreStatus ReadingStore::lastdays(const BrewKey& brew, int days, std::vector<Reading>& out) const
{
    out.clear();
    Statement latest(db_, "SELECT max(taken) FROM readings WHERE brew_num = ? AND brew_down = ?");
    latest.bind(1, std::int64_t(brew.num)).bind(2, brew.down);
    if (!latest.step())
        return failure(db_, "Cannot read the readings");
    ParsedTime last;
    if (latest.isnull(0) || !parseisotime(latest.text(0), last))
        return {};
    Statement query(db_,
        "SELECT id, brew_num, brew_down, taken, gravity, temperature, source, note FROM readings"
        " WHERE brew_num = ? AND brew_down = ? AND taken >= ? ORDER BY taken, id");
    query.bind(1, std::int64_t(brew.num))
        .bind(2, brew.down)
        .bind(3, isoutc(last.when - days * secondsperday));
    return selectreadings(db_, query, out);
}

StoreStatus ReadingStore::recentgravities(
    const std::vector<BrewKey>& brews, int days, std::vector<std::vector<GravityPoint>>& out) const
{
    // One empty list per brew before any query, so out[i] matches brews[i] and brews without
    // readings keep an empty list.
    out.assign(brews.size(), {});
    const std::string from = "-" + std::to_string(days) + " days";
    // The window is worked out in SQL: strftime shifts the brew's max(taken) by the modifier ?3
    // and writes it in the same text form as taken, so >= compares strings. With days = 7 the
    // modifier is "-7 days". A brew with no readings gets NULL from max, the comparison is never
    // true, and no rows come back.
    Statement query(db_,
        "SELECT taken, gravity FROM readings WHERE brew_num = ?1 AND brew_down = ?2 AND taken >= strftime("
        "'%Y-%m-%dT%H:%M:%SZ', (SELECT max(taken) FROM readings WHERE brew_num = ?1 AND brew_down = ?2), ?3)"
        " ORDER BY taken");
    for (std::size_t i = 0; i < brews.size(); ++i) {
        query.reset();
        query.bind(1, std::int64_t(brews[i].num)).bind(2, brews[i].down).bind(3, from);
        while (query.step()) {
            ParsedTime taken;
            parseisotime(query.text(0), taken);
            out[i].push_back({ taken.when, query.real(1) });
        }
        if (query.failed())
            return failure(db_, "Cannot read the readings");
    }
    return {};
}

StoreStatus ReadingStore::relink(const BrewKey& from, const BrewKey& to)
{
    if (StoreStatus status = writable(); !status.ok())
        return status;
    // One statement moves every reading under `from`; a `from` with no readings succeeds with
    // nothing changed.
    Statement move(
        db_, "UPDATE readings SET brew_num = ?3, brew_down = ?4 WHERE brew_num = ?1 AND brew_down = ?2");
    move.bind(1, std::int64_t(from.num)).bind(2, from.down).bind(3, std::int64_t(to.num)).bind(4, to.down);
    if (!move.run())
        return failure(db_, "Cannot move the brew's readings");
    return {};
}

StoreStatus ReadingStore::device(const std::string& name, std::optional<Device>& out) const
{
    out.reset();
    Statement query(db_, "SELECT name, device_id, brew_num, brew_down FROM devices WHERE name = ?");
    query.bind(1, name);
    if (query.step()) {
        out = Device { query.text(0), query.text(1), std::nullopt };
        // A NULL brew_num is read as a device without a brew; brew_down is read only when brew_num
        // is present.
        if (!query.isnull(2))
            out->brew = BrewKey { static_cast<std::int32_t>(query.integer(2)), query.text(3) };
    }
    if (query.failed())
        return failure(db_, "Cannot read the devices");
    return {};
}

StoreStatus ReadingStore::devices(std::vector<Device>& out) const
{
    out.clear();
    Statement query(db_, "SELECT name, device_id, brew_num, brew_down FROM devices ORDER BY name");
    while (query.step()) {
        Device device { query.text(0), query.text(1), std::nullopt };
        if (!query.isnull(2))
            device.brew = BrewKey { static_cast<std::int32_t>(query.integer(2)), query.text(3) };
        out.push_back(std::move(device));
    }
    if (query.failed())
        return failure(db_, "Cannot read the devices");
    return {};
}

StoreStatus ReadingStore::waitingdevices(std::vector<std::string>& out) const
{
    out.clear();
    // The unassigned readings are those stored under unassignedbrew, and the join on source finds
    // the devices that sent them. Grouping gives one row per device, ordered by its earliest
    // reading time, with the smallest rowid settling devices whose first readings share a time.
    Statement query(db_,
        "SELECT devices.name FROM readings JOIN devices ON devices.name = readings.source"
        " WHERE readings.brew_num = ? AND readings.brew_down = ?"
        " GROUP BY devices.name ORDER BY min(readings.taken), min(readings.rowid)");
    query.bind(1, std::int64_t(unassignedbrew.num)).bind(2, unassignedbrew.down);
    while (query.step())
        out.push_back(query.text(0));
    if (query.failed())
        return failure(db_, "Cannot read the devices");
    return {};
}

StoreStatus ReadingStore::savedevice(const Device& device)
{
    if (StoreStatus status = writable(); !status.ok())
        return status;
    Transaction transaction(db_);
    Statement save(
        db_, "INSERT OR REPLACE INTO devices (name, device_id, brew_num, brew_down) VALUES (?, ?, ?, ?)");
    save.bind(1, device.name).bind(2, device.deviceid);
    // Without a brew, placeholders 3 and 4 stay unbound and SQLite stores NULL, which device() and
    // devices() read back as no brew.
    if (device.brew)
        save.bind(3, std::int64_t(device.brew->num)).bind(4, device.brew->down);
    Statement adopt(db_,
        "UPDATE readings SET brew_num = ?1, brew_down = ?2 WHERE brew_num = ?3 AND brew_down = ?4 AND source "
        "= ?5");
    if (device.brew)
        adopt.bind(1, std::int64_t(device.brew->num))
            .bind(2, device.brew->down)
            .bind(3, std::int64_t(unassignedbrew.num))
            .bind(4, unassignedbrew.down)
            .bind(5, device.name);
    // Evaluated left to right, stopping at the first failure; the adopt UPDATE runs only when a
    // brew is given. If it or the COMMIT fails, the Transaction's destructor rolls back the saved
    // device too, so the device and its readings change together.
    if (!transaction.began() || !save.run() || (device.brew && !adopt.run()) || !transaction.commit())
        return failure(db_, "Cannot save the device \"" + device.name + "\"");
    return {};
}

StoreStatus ReadingStore::checkintegrity() const
{
    // checkfile with false runs the lighter check. Its three outcomes become success, an error
    // flagged damaged, or an error with SQLite's last message for a check that could not run.
    switch (checkfile(db_, false)) {
    case Soundness::sound:
        return {};
    case Soundness::damaged:
        return { "The readings database \"" + path_ + "\" is damaged.", true };
    case Soundness::unknown:
        break;
    }
    return { "The readings database \"" + path_ + "\" cannot be checked: " + sqlite3_errmsg(db_) };
}

StoreStatus ReadingStore::backupto(const std::string& target) const
{
    // The copy is built in target plus ".part" and renamed to target only after both the backup
    // and the close succeed. A leftover .part is removed first, and any failure removes the
    // partial file.
    const std::string temporary = target + ".part";
    std::error_code code;
    std::filesystem::remove(temporary, code);
    sqlite3* copy = nullptr;
    const bool copied
        = sqlite3_open_v2(temporary.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            == SQLITE_OK
        && copydatabase(db_, copy);
    // SQLite may hand back a handle even when opening fails; its message is read here, and it is
    // closed in every case.
    std::string error = copied ? std::string() : sqliteerror(copy, "Cannot copy the readings database");
    if (sqlite3_close(copy) != SQLITE_OK && error.empty())
        error = "Cannot close the copy of the readings database";
    if (error.empty()) {
        std::filesystem::rename(temporary, target, code);
        if (code)
            error = "Cannot write \"" + target + "\": " + code.message();
    }
    if (!error.empty()) {
        std::filesystem::remove(temporary, code);
        return { error };
    }
    return {};
}

StoreStatus ReadingStore::restorefrom(const std::string& snapshot)
{
    if (StoreStatus status = writable(); !status.ok())
        return status;
    const std::string what = "Cannot restore the readings from \"" + snapshot + "\"";
    sqlite3* source = nullptr;
    // A handle that failed to open still holds SQLite's message, so it is read before the handle
    // is closed.
    if (sqlite3_open_v2(snapshot.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        StoreStatus status = failure(source, what);
        sqlite3_close(source);
        return status;
    }
    int version = 0;
    const bool readable = readschemaversion(source, version);
    // && stops early, so copydatabase runs only for a readable snapshot no newer than this
    // program's schema; a newer one leaves this database untouched.
    const bool copied = readable && version <= readingsschemaversion && copydatabase(source, db_);
    StoreStatus status;
    if (!readable)
        status = failure(source, what);
    else if (version > readingsschemaversion)
        status = { what + ": it was written by a newer version of Malvora." };
    else if (!copied)
        status = failure(db_, what);
    sqlite3_close(source);
    std::string error;
    // The backup replaced every page, user_version included, so an older snapshot arrives with its
    // old schema and is migrated here on db_, after the source is closed.
    if (status.ok() && version < readingsschemaversion && !migratereadings(db_, version, error))
        status = { what + ": " + error };
    return status;
}
