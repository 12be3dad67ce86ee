// A brew read from another program's file, before it joins the list, and the
// notes on what could not be taken over as it was.
#pragma once

#include <cstddef>
#include <functional>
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

// True when the brew holds nothing at all: such records are passed over.
bool emptybrew(const ImportedBrew& brew);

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

// The most brews one import brings: a file with more is refused unread
// rather than filling the memory.
inline constexpr std::size_t importbrewmax = 100000;

// Told how far a read has come (`done` of `total`, in any unit); false stops
// the read.
using ImportProgress = std::function<bool(std::size_t done, std::size_t total)>;

// What reading a file brings: the brews in file order and notes on the file
// as a whole ("3 empty records passed over"), or what is wrong with the
// file and on which line (1 for the first; 0 when no line applies).
struct ImportResult {
    std::vector<ImportedBrew> brews;
    std::vector<std::string> notes;
    std::string error;
    std::size_t line = 0;
    bool cancelled = false; // stopped by the progress callback
    bool ok() const { return error.empty() && !cancelled; }
};

inline ImportResult importcancelled()
{
    ImportResult result;
    result.cancelled = true;
    return result;
}

// "1 empty record passed over", "12 empty records passed over".
std::string emptyrecordsnote(std::size_t count);

// The message for a file with more brews than an import takes.
std::string toomanybrewstext();

inline ImportResult importfailure(std::string error, std::size_t line)
{
    ImportResult result;
    result.error = std::move(error);
    result.line = line;
    return result;
}
