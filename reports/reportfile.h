// Writing one report file: created beside the data file, written line by
// line, checked, and put in place whole (a failure keeps the previous file);
// the failure said in the report's own words.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/formatsettings.h"
#include "base/status.h"
#include "records/recordlist.h"

class FileOps;
class ReportLines;

inline constexpr const char* cannotcreatemessage = "Could not create file on disk";
inline constexpr const char* reportfailmessage = "Could not create report file";
inline constexpr const char* detailsfailmessage = "Could not create brew details file";
inline constexpr const char* tastingfailmessage = "Could not create tasting sheet file";
inline constexpr const char* labelsfailmessage = "Could not create labels file";

// The report's file in the data file's folder.
std::string reportpath(const std::string& datafilename, std::string_view filename);

// Writes the page that `write` writes to the file at `path`, replacing it
// whole. Fails with "Could not create file on disk" when the file cannot be
// created, with `failmessage` when any line could not be written; the
// detail names the file and says the system's reason.
Status writereportfile(FileOps& ops, const std::string& path, std::string_view failmessage,
    const std::function<void(ReportLines&)>& write);

// Writes the CSV export to `path`, replacing it whole. Fails with
// "Cannot create file "<path>"." or "Could not write the file "<path>"."
// and the system's reason.
Status writecsvfile(
    FileOps& ops, const std::string& path, const RecordList& records, const FormatSettings& fs);
