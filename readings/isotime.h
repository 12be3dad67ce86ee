// Times as the readings database writes them: UTC in ISO 8601,
// "2026-12-01T18:30:00Z".
#pragma once

#include <string>
#include <string_view>

#include "readings/reading.h"

std::string isoutc(UtcSeconds when);

// A time read from text. `zoned` false: the text named no zone, and `when`
// holds the wall-clock time as if it were UTC, for the caller to place.
struct ParsedTime {
    UtcSeconds when = 0;
    bool zoned = false;
};

// Reads "YYYY-MM-DDTHH:MM[:SS[.fff]]" with "Z", a "+hh:mm" / "-hh:mm" offset
// or no zone; a space may stand for the "T", and a date alone is midnight.
// False for anything else and for dates or times that do not exist.
bool parseisotime(std::string_view text, ParsedTime& time);

// Seconds of a civil date and time read as UTC.
UtcSeconds utcseconds(int year, int month, int day, int hour, int minute, int second);

// How wall-clock times of the user's zone become UTC (daylight saving
// included); the window passes the system's zone, tests a fixed offset.
class LocalZone {
public:
    virtual ~LocalZone() = default;
    virtual UtcSeconds toutc(UtcSeconds wallclock) const = 0;
};

class FixedZone : public LocalZone {
public:
    explicit FixedZone(UtcSeconds offset)
        : offset_(offset)
    {
    }
    UtcSeconds toutc(UtcSeconds wallclock) const override { return wallclock - offset_; }

private:
    UtcSeconds offset_;
};
