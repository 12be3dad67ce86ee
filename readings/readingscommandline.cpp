/*
 * Runs a readings import or export from the command line with no window. runreadingsoptions checks
 * the options and reads the brews of the data file. It then finds the one brew with the given
 * batch number and opens the readings database beside the data file. Finally it imports a file
 * into that brew or exports the brew's readings. Each failure is written to `err` and gives status
 * 1.
 */
#include "readings/readingscommandline.h"

#include <QCommandLineParser>

#include <charconv>
#include <chrono>

#include "readings/readingsfile.h"

namespace {

constexpr const char* importoption = "import-readings";
constexpr const char* exportoption = "export-readings";
constexpr const char* brewoption = "brew";
constexpr const char* data = "data";

UtcSeconds nowutc()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The key of the brew with batch number `text`; none, said on `err`, when
// there is not exactly one.
std::optional<BrewKey> findbrew(
    const RecordList& brews, const std::string& text, const std::string& datapath, std::ostream& err)
{
    std::int32_t num = 0;
    // The whole text must be a number that fits: "12a", "" and a number too large for 32 bits are
    // all refused.
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), num);
    if (code != std::errc() || end != text.data() + text.size()) {
        err << "--brew takes a batch number, not \"" << text << "\".\n";
        return std::nullopt;
    }
    std::optional<BrewKey> found;
    // Every brew is checked, so a batch number shared by two brews is refused rather than resolved
    // to the first match.
    for (const auto& rec : brews) {
        if (rec->num != num)
            continue;
        if (found) {
            err << "Several brews in \"" << datapath << "\" have batch number " << num << ".\n";
            return std::nullopt;
        }
        found = brewkeyof(*rec);
    }
    if (!found)
        err << "There is no brew with batch number " << num << " in \"" << datapath << "\".\n";
    return found;
}

std::unique_ptr<ReadingStore> openstore(const std::string& datapath, std::ostream& err)
{
    StoreOpening opening = openreadingstore(readingsdatabasename(datapath), nowutc());
    // A notice is printed even when the store opened; an error is printed only when it did not.
    if (!opening.notice.empty())
        err << opening.notice << '\n';
    if (!opening.store)
        err << opening.error << '\n';
    return std::move(opening.store);
}

int importfile(const std::string& path, ReadingStore& store, const BrewKey& key, const LocalZone& zone,
    std::ostream& out, std::ostream& err)
{
    const ReadingsFile file = loadreadingsfile(path);
    if (!file.error.empty()) {
        err << file.error << '\n';
        return 1;
    }
    const ReadingsImport read = readreadings(file.table, file.layout, zone, readingsfilesource(path));
    if (!read.ok()) {
        err << "\"" << path << "\": " << read.error << '\n';
        return 1;
    }
    for (const std::string& note : read.notes)
        err << note << '\n';
    std::size_t added = 0;
    // Readings the brew already has are not added again. `added` counts the new ones, and the rest
    // are reported as already there: 50 read with 20 added gives 30.
    if (const StoreStatus status = storeimported(store, read.readings, key, added); !status.ok()) {
        err << status.error << '\n';
        return 1;
    }
    out << added << " readings added, " << read.readings.size() - added << " already there.\n";
    out.flush();
    // If writing the summary failed, the status is still 1.
    return out ? 0 : 1;
}

} // namespace

void addreadingsoptions(QCommandLineParser& parser)
{
    parser.addOption({ importoption,
        "Add the readings in <file> (a hydrometer app's or logger's CSV) to the brew given by --brew, and "
        "exit.",
        "file" });
    parser.addOption({ exportoption,
        "Write the readings of the brew given by --brew to <file> as CSV, and exit.", "file" });
    parser.addOption({ brewoption,
        "The batch number of the brew whose readings are imported or exported, or that new devices fill "
        "with --receive-readings.",
        "number" });
}

bool readingsoptionset(const QCommandLineParser& parser)
{
    // --brew alone counts as set, so runreadingsoptions catches it and refuses it.
    return parser.isSet(importoption) || parser.isSet(exportoption) || parser.isSet(brewoption);
}

std::optional<int> runreadingsoptions(const QCommandLineParser& parser, const CommandLineWorld& world,
    const LocalZone& zone, std::ostream& out, std::ostream& err)
{
    if (!readingsoptionset(parser))
        return std::nullopt;
    const bool importing = parser.isSet(importoption);
    const bool exporting = parser.isSet(exportoption);
    // Exactly one of import or export is needed, together with a batch number: both, or neither,
    // gives the usage line.
    if (importing == exporting || !parser.isSet(brewoption)) {
        err << "Give --import-readings or --export-readings, one of them, with --brew.\n";
        return 1;
    }
    // --data picks another data file; without it the world's default data file is used.
    const std::string datapath = parser.isSet(data) ? parser.value(data).toStdString() : world.datafilename();
    const auto brews = readbrewsonly(datapath, false, err);
    if (!brews)
        return 1;
    const auto key = findbrew(*brews, parser.value(brewoption).toStdString(), datapath, err);
    if (!key)
        return 1;
    const auto store = openstore(datapath, err);
    if (!store)
        return 1;
    if (importing)
        return importfile(parser.value(importoption).toStdString(), *store, *key, zone, out, err);
    if (const StoreStatus status = exportreadings(*store, *key, parser.value(exportoption).toStdString());
        !status.ok()) {
        err << status.error << '\n';
        return 1;
    }
    return 0;
}
