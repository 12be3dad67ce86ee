#include "readings/readingschema.h"

#include <sqlite3.h>

#include <algorithm>
#include <iterator>

#include "readings/readingstore.h"
#include "readings/sqlitecall.h"

namespace {

// Each step brings the schema from version i to i + 1. A step is never
// changed once released: a new version adds a step.
const char* const migrations[] = {
    // 1: the readings
    "CREATE TABLE readings ("
    " id TEXT PRIMARY KEY NOT NULL,"
    " brew_num INTEGER NOT NULL,"
    " brew_down TEXT NOT NULL,"
    " taken TEXT NOT NULL,"
    " gravity REAL NOT NULL,"
    " temperature REAL,"
    " source TEXT NOT NULL DEFAULT '',"
    " note TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX readings_by_brew ON readings (brew_num, brew_down, taken, gravity);",
    // 2: the wireless hydrometers and the brews they fill
    "CREATE TABLE devices ("
    " name TEXT PRIMARY KEY NOT NULL,"
    " device_id TEXT NOT NULL DEFAULT '',"
    " brew_num INTEGER,"
    " brew_down TEXT);",
};
static_assert(std::size(migrations) == readingsschemaversion);

} // namespace

bool readschemaversion(sqlite3* db, int& version)
{
    Statement query(db, "PRAGMA user_version");
    if (!query.step())
        return false;
    version = static_cast<int>(query.integer(0));
    return true;
}

bool migratereadings(sqlite3* db, int from, std::string& error)
{
    if (!execsql(db, "BEGIN IMMEDIATE", error))
        return false;
    int version = 0;
    if (!readschemaversion(db, version)) { // another program may have just done it
        error = sqlite3_errmsg(db);
        std::string ignored;
        execsql(db, "ROLLBACK", ignored);
        return false;
    }
    for (int step = std::max(from, version); step < readingsschemaversion; ++step)
        if (!execsql(db, migrations[step], error)) {
            std::string ignored;
            execsql(db, "ROLLBACK", ignored);
            return false;
        }
    const std::string setversion = "PRAGMA user_version = " + std::to_string(readingsschemaversion);
    return execsql(db, setversion.c_str(), error) && execsql(db, "COMMIT", error);
}
