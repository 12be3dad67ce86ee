// A gravity reading of a brew in the fermenter, as the readings database keeps
// it, and the key that ties readings to their brew.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/tdatetime.h"

struct tbaccrec;

// A brew as the readings database knows it: its batch number and its date
// down ("2026-11-30"). The data file has no id of its own for a brew, and a
// batch number can come back after a brew is deleted; with the date down a
// later brew under the same number never shows an earlier brew's readings.
struct BrewKey {
    std::int32_t num = 0;
    std::string down; // ISO date
    friend bool operator==(const BrewKey&, const BrewKey&) = default;
    friend auto operator<=>(const BrewKey&, const BrewKey&) = default;
};

BrewKey brewkeyof(const tbaccrec& rec);
// The key of the brew with batch number `num` and date down `down`.
BrewKey brewkey(std::int32_t num, TDateTime down);

// Seconds since 1970-01-01 00:00 UTC.
using UtcSeconds = std::int64_t;

// The specific gravities a reading can have: one outside them is refused,
// and a brew's gravity outside them is left off a chart.
inline constexpr double lowestreadinggravity = 0.980;
inline constexpr double highestreadinggravity = 1.200;

struct Reading {
    std::string id; // 32 lower-case hex digits, unique across databases (newreadingid)
    BrewKey brew;
    UtcSeconds taken = 0;
    double gravity = 1.0; // specific gravity, 1.0123
    std::optional<double> temperature; // degrees Celsius
    std::string source; // "typed", the imported file's name, a device's name
    std::string note;
};

// Where a reading came from when the brewer typed it in.
inline constexpr const char* typedsource = "typed";

// A new 128-bit id as 32 hex digits: the time taken (48 bits, so that the
// readings of a log sit together in the database's index and an import
// writes few pages), then 80 random bits.
std::string newreadingid(UtcSeconds taken);
