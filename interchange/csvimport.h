// Reading back Malvora's CSV export and what spreadsheets saved of it: the
// 27 columns separated by commas, semicolons or tabs (or what a "sep=" first
// line names), in UTF-8, UTF-16 with a byte-order mark or the system's code
// page, with a decimal point or comma; as the export writes them now (fields
// with commas, quotes or line breaks quoted, inner quotes doubled) and as
// earlier versions wrote them (only the notes and extracts quoted, their
// quotes as they were). A spreadsheet that moved or dropped columns still
// reads: columns are found by their headings.
#pragma once

#include <string_view>

#include "base/formatsettings.h"
#include "interchange/importedbrew.h"

// True when the text starts like a CSV export of the brew log.
bool lookslikecsv(std::string_view bytes);

// The brews of the file's text, each with its own batch number. Dates are
// read in the order of day and month the file's dates prove, else in the
// order of `fs`'s short date format; ISO dates always. Rows with every field
// empty are passed over with a note.
ImportResult readcsvbrews(
    std::string_view bytes, const FormatSettings& fs, const ImportProgress& progress = {});
