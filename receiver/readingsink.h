// Where the receiver puts what it accepts: a device's reading, into the brew
// the device is assigned to, or kept until it is assigned.
#pragma once

#include <chrono>
#include <string>

#include "readings/reading.h"
#include "receiver/devicereading.h"

struct SinkOutcome {
    enum class Fate {
        stored, // into the device's brew
        waiting, // kept as unassigned until the brewer assigns the device to a brew
        failed, // not stored: `message` says why
    };
    Fate fate = Fate::stored;
    std::string brew; // the brew it went to, as the brewer knows it ("12 Pale ale"), when stored
    BrewKey brewkey; // the same brew's key; unassignedbrew while it waits
    std::string message;
};

class ReadingSink {
public:
    virtual ~ReadingSink() = default;

    // Stores `reading` from its device, which arrived at `arrived` (devices
    // have no clock). A new device, or one whose brew has been bottled since,
    // waits to be assigned.
    virtual SinkOutcome addreading(
        const DeviceReading& reading, std::chrono::system_clock::time_point arrived)
        = 0;

    // The brew the device's readings go to now, as the brewer knows it; empty
    // while the device waits to be assigned.
    virtual std::string assignedbrew(const std::string& device) = 0;
};
