/*
 * Writes report files whole. writewhole opens a WholeFile, passes a ReportLines over it to the
 * writer callback, closes the lines and commits the file. If opening fails it returns before the
 * callback runs.
 */
#include "reports/reportfile.h"

#include "base/paths.h"
#include "records/wholefile.h"
#include "reports/csvexport.h"
#include "reports/reportlines.h"

std::string reportpath(const std::string& datafilename, std::string_view filename)
{
    return makefullname(splitpath(datafilename).folder, std::string(filename));
}

namespace {

// Writes through `write` into the file at `path`, whole or not at all.
Status writewhole(FileOps& ops, const std::string& path, const std::function<void(ReportLines&)>& write)
{
    WholeFile file(ops, path);
    if (Status opened = file.open(); !opened.isok())
        return opened;
    ReportLines out(file);
    write(out);
    out.close();
    return file.commit();
}

} // namespace

Status writereportfile(FileOps& ops, const std::string& path, std::string_view failmessage,
    const std::function<void(ReportLines&)>& write)
{
    // The callback runs only after the open succeeds, so `created` tells an open failure, reported
    // with cannotcreatemessage, from a later failure, reported with the caller's message.
    bool created = false;
    const Status written = writewhole(ops, path, [&](ReportLines& out) {
        created = true;
        write(out);
    });
    if (written.isok())
        return written;
    return Status::failed(
        created ? std::string(failmessage) : cannotcreatemessage, written.message() + " " + written.detail());
}

Status writecsvfile(
    FileOps& ops, const std::string& path, const RecordList& records, const FormatSettings& fs)
{
    // The CSV export returns writewhole's status unchanged, without the message rewording.
    return writewhole(ops, path, [&](ReportLines& out) { writecsv(out, records, fs); });
}
