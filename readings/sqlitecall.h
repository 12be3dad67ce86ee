// A thin layer over SQLite's C calls for the readings store: a prepared
// statement that finalizes itself, and the error text of a failed call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// "what: SQLite's message".
std::string sqliteerror(sqlite3* db, std::string_view what);

// Runs SQL that returns no rows; false with `error` set on failure.
bool execsql(sqlite3* db, const char* sql, std::string& error);

// What a check of the file found. A check that could not run (the file was
// busy, or could not be read) says nothing of damage: such a file is kept.
enum class Soundness { sound, damaged, unknown };

// SQLite's check of the file: `whole` checks every page and every index
// against its table (integrity_check); otherwise every page and record, but
// not the indexes' agreement with their tables (quick_check, many times
// faster on a large file). A file that is no database at all is damaged.
Soundness checkfile(sqlite3* db, bool whole);
// True when the last call that failed on `db` failed because the file is
// damaged or is no database.
bool faileddamaged(sqlite3* db);

class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool prepared() const { return stmt_ != nullptr; }
    Statement& bind(int at, std::int64_t value);
    Statement& bind(int at, double value);
    Statement& bind(int at, std::string_view text);
    Statement& bind(int at, const std::optional<double>& value);
    // True while a row is there; false at the end or on an error (see failed()).
    bool step();
    bool failed() const { return failed_; }
    // Runs a statement that returns no rows; true when it did.
    bool run();
    void reset();

    std::int64_t integer(int col) const;
    double real(int col) const;
    std::optional<double> optionalreal(int col) const;
    std::string text(int col) const;
    bool isnull(int col) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
};
