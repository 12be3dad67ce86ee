/*
 * Wraps the SQLite C calls the readings store makes: error text, a Statement that owns one
 * prepared statement and remembers whether it failed, and a check of the file. A Statement is
 * prepared once, then bound, stepped through its rows or run, and may be reset for reuse. failed()
 * tells the end of the rows from an error.
 */
#include "readings/sqlitecall.h"

#include <sqlite3.h>

std::string sqliteerror(sqlite3* db, std::string_view what)
{
    // With no handle there is no message to ask SQLite for, so the text says out of memory.
    return std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
}

bool execsql(sqlite3* db, const char* sql, std::string& error)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    // sqlite3_exec may leave no message; then the handle's last error text is used.
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

Statement::Statement(sqlite3* db, const char* sql)
{
    // A failed prepare may still leave a statement behind. It is finalized and the Statement stays
    // unprepared, so step() and run() report failure.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        failed_ = true;
    }
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

Statement& Statement::bind(int at, std::int64_t value)
{
    sqlite3_bind_int64(stmt_, at, value);
    return *this;
}

Statement& Statement::bind(int at, double value)
{
    sqlite3_bind_double(stmt_, at, value);
    return *this;
}

Statement& Statement::bind(int at, std::string_view text)
{
    sqlite3_bind_text(stmt_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bind(int at, const std::optional<double>& value)
{
    if (value)
        sqlite3_bind_double(stmt_, at, *value);
    else
        sqlite3_bind_null(stmt_, at);
    return *this;
}

bool Statement::step()
{
    if (!stmt_)
        return false;
    const int result = sqlite3_step(stmt_);
    if (result == SQLITE_ROW)
        return true;
    // SQLITE_DONE is a clean end; any other code marks the statement failed.
    failed_ = result != SQLITE_DONE;
    return false;
}

bool Statement::run()
{
    // Any rows are not read. The result is true only when the statement was prepared and its step
    // did not fail.
    step();
    return stmt_ && !failed_;
}

void Statement::reset()
{
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    // Clears a failure from an earlier step, except on an unprepared statement, which stays
    // failed.
    failed_ = !stmt_;
}

std::int64_t Statement::integer(int col) const
{
    return sqlite3_column_int64(stmt_, col);
}

double Statement::real(int col) const
{
    return sqlite3_column_double(stmt_, col);
}

std::optional<double> Statement::optionalreal(int col) const
{
    if (isnull(col))
        return std::nullopt;
    return real(col);
}

std::string Statement::text(int col) const
{
    const auto* bytes = sqlite3_column_text(stmt_, col);
    // A NULL column gives no bytes and so an empty string. The length comes from
    // sqlite3_column_bytes, so text with zero bytes in it is kept whole.
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), sqlite3_column_bytes(stmt_, col))
                 : std::string();
}

bool Statement::isnull(int col) const
{
    return sqlite3_column_type(stmt_, col) == SQLITE_NULL;
}

Soundness checkfile(sqlite3* db, bool whole)
{
    Statement check(db, whole ? "PRAGMA integrity_check" : "PRAGMA quick_check");
    const auto failed = [db] { return faileddamaged(db) ? Soundness::damaged : Soundness::unknown; };
    // No first row means the check itself could not run; the error code decides between damaged
    // and unknown.
    if (!check.step())
        return failed();
    // A sound file gives exactly one row reading "ok"; any other first row, or a second row, means
    // faults were found.
    if (check.text(0) != "ok" || check.step())
        return Soundness::damaged; // each row names a fault
    return check.failed() ? failed() : Soundness::sound;
}

bool faileddamaged(sqlite3* db)
{
    // Masking to the low 8 bits turns an extended result code into its primary code.
    const int code = sqlite3_errcode(db) & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}
