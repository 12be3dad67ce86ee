// Reading back Malvora's CSV export: the 27 columns in the system's code page,
// as the export writes them now (fields with commas, quotes or line breaks
// quoted, inner quotes doubled) and as earlier versions wrote them (only the
// notes and extracts quoted, their quotes as they were). A spreadsheet that
// moved or dropped columns still reads: columns are found by their headings.
#pragma once

#include <string_view>

#include "base/formatsettings.h"
#include "interchange/importedbrew.h"

// True when the text starts like a CSV export of the brew log.
bool lookslikecsv(std::string_view bytes);

// The brews of the file's text, each with its own batch number; a file that
// starts with a UTF-8 byte-order mark is read as UTF-8.
ImportResult readcsvbrews(std::string_view bytes, const FormatSettings& fs);
