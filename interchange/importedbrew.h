// A brew read from another program's file, before it joins the list, and the
// notes on what could not be taken over as it was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "records/recordlist.h"

struct ImportedBrew {
    BrewFields fields; // single-byte text, ready for the record
    std::vector<std::string> problems; // "Kit name cut to 100 characters", ...
    // The brew's own batch number in the file (CSV), kept when it is free;
    // brews without one are numbered on from the list's highest.
    bool ownnumber = false;
};

// The name the list shows for a brew: its batch name, else its kit.
std::string_view brewname(const BrewFields& fields);

// Program text (UTF-8) made into record text: converted to the code page and
// cut to `limit` bytes. A cut, and characters the code page lacks (stored as
// "?"), are noted in `problems` under the field's name `what`.
std::string fittext(
    std::string_view utf8, std::size_t limit, std::string_view what, std::vector<std::string>& problems);
// Record text that is already single-byte, cut to `limit` bytes and noted.
std::string fitansi(
    std::string_view ansi, std::size_t limit, std::string_view what, std::vector<std::string>& problems);

// The longest text each kind of field holds.
inline constexpr std::size_t notesmax = notessize - 1;
inline constexpr std::size_t extractsmax = extractssize - 1;

// What reading a file brings: the brews in file order, or what is wrong
// with the file and on which line (1 for the first; 0 when no line applies).
struct ImportResult {
    std::vector<ImportedBrew> brews;
    std::string error;
    std::size_t line = 0;
    bool ok() const { return error.empty(); }
};

inline ImportResult importfailure(std::string error, std::size_t line)
{
    ImportResult result;
    result.error = std::move(error);
    result.line = line;
    return result;
}
