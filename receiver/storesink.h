// The receiver's readings into the readings database. A device is known by
// its name; a new one is kept in the database unassigned, its readings with
// it, until the brewer assigns it to a brew (or, with a brew for new devices,
// it goes there at once). A device whose brew has been bottled, or is no
// longer in the data file, stops filling that brew and waits to be assigned
// again.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "readings/readingstore.h"
#include "receiver/readingsink.h"
#include "records/recordlist.h"

// What the receiver needs to know of a brew in the data file.
struct BrewFacts {
    std::string label; // "12 Pale ale", UTF-8
    bool bottled = false;
};

// Finds a brew of the data file by its key; nothing when it has none.
using BrewFinder = std::function<std::optional<BrewFacts>(const BrewKey&)>;

// The brew of `brews` with that key.
std::optional<BrewFacts> findbrew(const RecordList& brews, const BrewKey& key);

class StoreSink : public ReadingSink {
public:
    // `newdevicebrew`, when given, takes every device that waits to be assigned.
    StoreSink(ReadingStore& store, BrewFinder brews, std::optional<BrewKey> newdevicebrew = std::nullopt);

    SinkOutcome addreading(
        const DeviceReading& reading, std::chrono::system_clock::time_point arrived) override;
    std::string assignedbrew(const std::string& device) override;

private:
    ReadingStore& store_;
    BrewFinder brews_;
    std::optional<BrewKey> newdevicebrew_;

    // The device as it stands now, saved when that changed: new, assigned
    // to the brew for new devices, or let go of a bottled brew.
    StoreStatus currentdevice(const DeviceReading& reading, Device& device, std::optional<BrewFacts>& brew);
};
