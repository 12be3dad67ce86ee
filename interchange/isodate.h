// Dates as the exchange formats write them: ISO 8601, year-month-day.
#pragma once

#include <string>
#include <string_view>

#include "base/tdatetime.h"

// "2024-03-01"; the time of day is left out.
std::string isodate(TDateTime date);
// "2024-03-01", also followed by a time ("2024-03-01T10:30:00",
// "2024-03-01 10:30", with or without a zone); the time is not kept. False
// for anything else and for dates that do not exist.
bool parseisodate(std::string_view text, TDateTime& date);
