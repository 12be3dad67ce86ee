// Opening the readings database: the file's settings, the schema and its
// migrations, a newer schema read-only, a damaged file kept aside.
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <utility>

#include "readings/isotime.h"
#include "readings/readingschema.h"
#include "readings/readingstore.h"
#include "readings/sqlitecall.h"

namespace {

constexpr int busymilliseconds = 5000;

// One file with a rollback journal, each commit flushed to disk; a page cache
// and a memory map large enough for a brew's readings and the Cellar's look-ups.
constexpr const char* settings = "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;"
                                 " PRAGMA cache_size = -32768; PRAGMA mmap_size = 268435456";

struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
    sqlite3* release() { return std::exchange(db, nullptr); }
};

bool openfile(const std::string& path, int flags, Connection& connection, std::string& error)
{
    if (sqlite3_open_v2(path.c_str(), &connection.db, flags, nullptr) != SQLITE_OK) {
        error = sqliteerror(connection.db, "Cannot open the readings database \"" + path + "\"");
        return false;
    }
    sqlite3_busy_timeout(connection.db, busymilliseconds);
    return true;
}

// The first pages read: a file that is no database, or whose first pages are
// damaged, fails here.
bool readsschema(sqlite3* db)
{
    Statement query(db, "SELECT count(*) FROM sqlite_master");
    return query.step();
}

// "20261212-233000"
std::string filestamp(UtcSeconds now)
{
    std::string iso = isoutc(now);
    std::string stamp;
    for (char c : iso)
        if (c >= '0' && c <= '9')
            stamp += c;
    return stamp.substr(0, 8) + '-' + stamp.substr(8, 6);
}

// Renames the damaged file (and a journal beside it) aside; the name it now has.
bool keepaside(const std::string& path, UtcSeconds now, std::string& aside, std::string& error)
{
    aside = path + ".damaged-" + filestamp(now);
    std::error_code code;
    std::filesystem::rename(path, aside, code);
    if (code) {
        error = "Cannot rename the damaged readings database \"" + path + "\": " + code.message();
        return false;
    }
    const std::string journal = path + "-journal";
    if (std::filesystem::exists(journal, code))
        std::filesystem::rename(journal, aside + "-journal", code);
    return true;
}

enum class Opened { ready, damaged, failed };

// Opens, checks and brings up to date the database at `path`.
Opened openchecked(const std::string& path, IntegrityCheck check, StoreOpening& opening)
{
    // A journal left behind is a write that was cut short: SQLite rolls it
    // back on opening, and the whole file is checked after.
    std::error_code code;
    const bool interrupted = std::filesystem::file_size(path + "-journal", code) > 0 && !code;
    const bool full = check == IntegrityCheck::full || interrupted;
    Connection connection;
    if (!openfile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, connection, opening.error))
        return Opened::failed;
    sqlite3* db = connection.db;
    // Settings first: they apply to the recovery of a hot journal too.
    std::string error;
    // Only a file that SQLite finds damaged is kept aside: one that is busy
    // (another program writes to it) or cannot be read now is left as it is.
    const auto failed = [&] {
        if (faileddamaged(db))
            return Opened::damaged;
        opening.error = "Cannot open the readings database \"" + path + "\": " + sqlite3_errmsg(db);
        return Opened::failed;
    };
    if (!execsql(db, settings, error))
        return failed();
    if (full) {
        const Soundness found = checkfile(db, true);
        if (found != Soundness::sound)
            return found == Soundness::damaged ? Opened::damaged : failed();
    } else if (!readsschema(db)) {
        return failed();
    }
    int version = 0;
    if (!readschemaversion(db, version))
        return failed();
    if (version > readingsschemaversion) {
        sqlite3_close(connection.release());
        Connection reader;
        if (!openfile(path, SQLITE_OPEN_READONLY, reader, opening.error))
            return Opened::failed;
        opening.store = std::make_unique<ReadingStore>(reader.release(), path, true);
        opening.notice = "The readings database \"" + path
            + "\" was written by a newer version of Malvora. Its readings are shown, but they cannot be "
              "changed until this version is updated.";
        return Opened::ready;
    }
    if (version < readingsschemaversion && !migratereadings(db, version, error)) {
        opening.error = "Cannot bring the readings database \"" + path + "\" up to date: " + error;
        return Opened::failed;
    }
    opening.store = std::make_unique<ReadingStore>(connection.release(), path, false);
    return Opened::ready;
}

} // namespace

StoreOpening openreadingstore(const std::string& path, UtcSeconds now, IntegrityCheck check)
{
    StoreOpening opening;
    const Opened opened = openchecked(path, check, opening);
    if (opened != Opened::damaged)
        return opening;
    std::string aside;
    if (!keepaside(path, now, aside, opening.error))
        return opening;
    if (openchecked(path, IntegrityCheck::full, opening) != Opened::ready) {
        if (opening.error.empty())
            opening.error = "Cannot start a new readings database \"" + path + "\".";
        return opening;
    }
    opening.aside = aside;
    opening.notice = "The readings database \"" + path + "\" was damaged. It is kept as \"" + aside
        + "\" and a new, empty one was started. The brews in the data file are not affected.";
    return opening;
}
