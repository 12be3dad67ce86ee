#include "readings/reportreadings.h"

#include <filesystem>

#include "base/messages.h"
#include "base/nativepath.h"
#include "readings/readingsdocument.h"
#include "readings/systemzone.h"

std::vector<ReportReading> reportreadings(
    ReadingsDocument& document, const std::string& datafilename, const tbaccrec& rec, Messages& messages)
{
    std::error_code error;
    if (!std::filesystem::exists(nativepath(readingsdatabasename(datafilename)), error) && !error)
        return {};
    ReadingStore* store = document.store(); // says why when it cannot be opened
    if (!store)
        return {};
    std::vector<Reading> readings;
    const StoreStatus status = store->readings(brewkeyof(rec), readings);
    if (!status.ok()) {
        messages.showmsg("The brew details report is made without its fermentation readings: they could "
                         "not be read.",
            status.error);
        return {};
    }
    std::vector<ReportReading> shown;
    shown.reserve(readings.size());
    for (Reading& r : readings)
        shown.push_back({ localdaycount(r.taken), r.gravity, r.temperature, std::move(r.note) });
    return shown;
}
