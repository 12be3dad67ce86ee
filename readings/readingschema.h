// The readings database's schema: its version in user_version and the steps
// that bring an older database up to date.
#pragma once

#include <string>

struct sqlite3;

bool readschemaversion(sqlite3* db, int& version);
// Brings a database of schema version `from` up to the current one in one
// transaction; a database another program has brought up meanwhile is left
// as it is.
bool migratereadings(sqlite3* db, int from, std::string& error);
