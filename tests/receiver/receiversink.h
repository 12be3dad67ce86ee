// A ReadingSink that keeps what it is given in memory, for the receiver's
// tests of its requests.
#pragma once

#include <vector>

#include "receiver/readingsink.h"

class KeptReadings : public ReadingSink {
public:
    std::vector<DeviceReading> readings;

    SinkOutcome addreading(const DeviceReading& reading, std::chrono::system_clock::time_point) override
    {
        readings.push_back(reading);
        return { SinkOutcome::Fate::stored, "12 Pale ale", { 12, "2026-11-01" }, {} };
    }
    std::string assignedbrew(const std::string&) override { return "12 Pale ale"; }
};
