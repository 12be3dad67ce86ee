/*
 * Fetches a brew's stored readings through the readings document and turns each into a report row,
 * with its time as a local day count. A missing database, a store that cannot be opened, or a
 * failed read each give an empty list.
 */
#include "readings/reportreadings.h"

#include "base/messages.h"
#include "readings/readingsdocument.h"
#include "readings/systemzone.h"

std::vector<ReportReading> reportreadings(ReadingsDocument& document, const tbaccrec& rec, Messages& messages)
{
    // Checked before asking for the store, so a data file without a readings database returns here
    // with no rows.
    if (!document.exists())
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
    // Each note is moved out, since `readings` is not used after the loop.
    for (Reading& r : readings)
        shown.push_back({ localdaycount(r.taken), r.gravity, r.temperature, std::move(r.note) });
    return shown;
}
