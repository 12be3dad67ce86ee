// The times hydrometer apps and loggers write: ISO 8601 with or without a
// zone, spreadsheet day numbers (the Tilt app's Timepoint), Unix seconds or
// milliseconds, and dates with slashes or dots and a time, with or without
// AM/PM. Times without a zone are the writer's wall clock, placed by the
// user's zone.
#pragma once

#include <string_view>
#include <vector>

#include "readings/isotime.h"

class FileTimes {
public:
    // Slashed dates are read in the order the file proves (a first part over
    // 12 is a day, a second part over 12 a month), else month first.
    explicit FileTimes(const std::vector<std::string_view>& column);
    bool read(std::string_view text, const LocalZone& zone, UtcSeconds& when) const;
    // True when slashed dates are read month first with nothing in the file to prove it.
    bool monthfirstassumed() const { return slashed_ && !proven_; }

private:
    bool dayfirst_ = false;
    bool slashed_ = false;
    bool proven_ = false;
};
