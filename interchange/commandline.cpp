/*
 * Runs the export and import-preview options without a window. runinterchangeoptions does nothing
 * when none of the options is set, and it rejects --data alone with status 2. Otherwise runoptions
 * loads the brews through a file layer that refuses writes, runs the exports and then the preview,
 * and returns 1 at the first failure. StreamMessages sends every message to the error stream, and
 * running out of memory anywhere in the run is reported as status 1.
 */
#include "interchange/commandline.h"

#include <QCommandLineParser>

#include <new>

#include "base/messages.h"
#include "base/showstatus.h"
#include "interchange/beerxmlwriter.h"
#include "interchange/importfile.h"
#include "interchange/importplan.h"
#include "records/datafile.h"
#include "reports/reportfile.h"

namespace {

// Option names shared by addinterchangeoptions and every isSet and value lookup, so they cannot
// drift apart.
constexpr const char* exportbeerxml = "export-beerxml";
constexpr const char* exportcsv = "export-csv";
constexpr const char* importpreview = "import-preview";
constexpr const char* data = "data";

// Messages for a run without a window: every message goes to standard error;
// a question is answered No.
class StreamMessages : public Messages {
public:
    explicit StreamMessages(std::ostream& err)
        : err_(err)
    {
    }
    // The detail, when there is one, goes on its own line. The third argument is ignored.
    void showmsg(const std::string& message, const std::string& detail, const std::string&) override
    {
        err_ << message << (detail.empty() ? "" : "\n" + detail) << '\n';
    }
    // With no one to answer, every question takes the answer that does not go ahead.
    bool askyesno(const std::string&, const std::string&) override { return false; }
    Answer askyesnocancel(const std::string&, const std::string&) override { return Answer::no; }
    void plainmsg(const std::string& text) override { showmsg(text, {}, {}); }

private:
    std::ostream& err_;
};

// The file layer with every write refused: the data file is read and never
// opened for writing, renamed or removed.
class ReadOnlyFileOps : public FileOps {
public:
    bool exists(const std::string& path) override { return realfileops().exists(path); }
    // The writable flag is ignored, so every open is read-only.
    std::unique_ptr<ReadableFile> open(const std::string& path, bool) override
    {
        return realfileops().open(path, false);
    }
    // With no file to return, any attempt to create a file, even a lock or backup file, fails.
    std::unique_ptr<WritableFile> create(const std::string&) override { return nullptr; }
    bool remove(const std::string&) override { return false; }
    bool rename(const std::string&, const std::string&) override { return false; }
    bool link(const std::string&, const std::string&) override { return false; }
    std::vector<std::string> filesbeside(const std::string& path) override
    {
        return realfileops().filesbeside(path);
    }
};

// The brews of the data file; none when there is no file yet and `missingok`.
std::optional<RecordList> loadbrews(const std::string& path, bool missingok, StreamMessages& messages)
{
    // Existence is checked first so that a missing file can count as an empty list instead of a
    // load failure.
    ReadOnlyFileOps ops;
    if (!ops.exists(path)) {
        if (missingok)
            return RecordList();
        messages.showmsg("There is no data file \"" + path + "\".", {}, {});
        return std::nullopt;
    }
    DataFile file(path, ops);
    LoadResult result = file.load();
    // When showfailure returns false, the load failed and no list is returned.
    if (!showfailure(messages, result.status))
        return std::nullopt;
    // The records are moved out of the load result rather than copied.
    return std::move(result.loaded->records);
}

// BeerXML is written before CSV. A BeerXML failure returns before the CSV file is attempted.
int exportbrews(const QCommandLineParser& parser, const RecordList& brews, const CommandLineWorld& world,
    StreamMessages& messages)
{
    if (parser.isSet(exportbeerxml)) {
        const std::vector<const tbaccrec*> all = brewpointers(brews);
        const std::string path = parser.value(exportbeerxml).toStdString();
        std::string error;
        if (!writebeerxmlfile(path, all, world.metric, error)) {
            messages.showmsg("Cannot write \"" + path + "\": " + error, {}, {});
            return 1;
        }
    }
    if (parser.isSet(exportcsv)
        && !showfailure(
            messages, writecsvfile(realfileops(), parser.value(exportcsv).toStdString(), brews, world.fs)))
        return 1;
    return 0;
}

int preview(const std::string& path, const RecordList& brews, const CommandLineWorld& world,
    std::ostream& out, StreamMessages& messages)
{
    ImportResult read = readimportfile(path, world.metric, world.fs);
    if (!read.ok()) {
        messages.showmsg(importerrortext(path, read), {}, {});
        return 1;
    }
    for (const std::string& note : read.notes)
        messages.showmsg(importerrortext(path, importfailure(note, 0)), {}, {});
    for (const PlannedBrew& planned : planimport(std::move(read.brews), brews))
        if (planned.checked)
            out << previewline(planned) << '\n';
    out.flush();
    // Status is 1 when the output stream failed at any point, including during the final flush.
    return out ? 0 : 1;
}

} // namespace

bool interchangeworkset(const QCommandLineParser& parser)
{
    // --data is left out here: it only picks the source and does no work by itself.
    return parser.isSet(exportbeerxml) || parser.isSet(exportcsv) || parser.isSet(importpreview);
}

bool interchangeoptionset(const QCommandLineParser& parser)
{
    // --data is included, so --data alone still leads to the status-2 message instead of opening
    // the window.
    for (const char* name : { exportbeerxml, exportcsv, importpreview, data })
        if (parser.isSet(name))
            return true;
    return false;
}

void addinterchangeoptions(QCommandLineParser& parser)
{
    parser.addOption({ exportbeerxml, "Write the brews to <file> as BeerXML 1.0 and exit.", "file" });
    parser.addOption({ exportcsv, "Write the brews to <file> as the CSV export and exit.", "file" });
    parser.addOption({ importpreview,
        "Print, one tab-separated line per brew, what importing <file> (BeerXML or CSV) would add, and exit.",
        "file" });
    parser.addOption({ data, "Read the brews from the data file <file> instead of the user's.", "file" });
}

namespace {

// Loads the data first, then runs the exports and then the preview against the same list.
int runoptions(const QCommandLineParser& parser, const CommandLineWorld& world, std::ostream& out,
    StreamMessages& messages)
{
    const bool exporting = parser.isSet(exportbeerxml) || parser.isSet(exportcsv);
    const bool previewing = parser.isSet(importpreview);
    // Without --data, the user's own data file is used, from the name given by the program around
    // it.
    const std::string datapath = parser.isSet(data) ? parser.value(data).toStdString() : world.datafilename();
    // The user's list may not exist yet; a file named on purpose must.
    const auto brews = loadbrews(datapath, previewing && !exporting && !parser.isSet(data), messages);
    if (!brews)
        return 1;
    if (exporting && exportbrews(parser, *brews, world, messages) != 0)
        return 1;
    if (previewing && preview(parser.value(importpreview).toStdString(), *brews, world, out, messages) != 0)
        return 1;
    return 0;
}

} // namespace

std::optional<int> runinterchangeoptions(
    const QCommandLineParser& parser, const CommandLineWorld& world, std::ostream& out, std::ostream& err)
{
    // No value tells the caller to start the window as usual.
    if (!interchangeoptionset(parser))
        return std::nullopt;
    // The readings options that take --data have run before these.
    if (!interchangeworkset(parser)) {
        // The message also names the readings options, which are handled before these.
        err << "--data needs --export-beerxml, --export-csv, --import-preview, --import-readings, "
               "--export-readings or --receive-readings\n";
        return 2;
    }
    StreamMessages messages(err);
    // Memory failures in loading, exporting or previewing all end here as one message and status
    // 1.
    try {
        return runoptions(parser, world, out, messages);
    } catch (const std::bad_alloc&) {
        messages.showmsg(outofmemorytext(), {}, {});
        return 1;
    }
}

// The same read-only load, for callers outside this file that have no StreamMessages of their own.
std::optional<RecordList> readbrewsonly(const std::string& path, bool missingok, std::ostream& err)
{
    StreamMessages messages(err);
    return loadbrews(path, missingok, messages);
}
