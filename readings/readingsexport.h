// A brew's readings as CSV: UTC times in ISO 8601, the gravity, the
// temperature in °C, the source, the note and the reading's id, so that the
// file reads back (here or in another database) without duplicates.
#pragma once

#include <string>
#include <vector>

#include "readings/reading.h"

inline constexpr const char* readingscsvheading = "Time,SG,Temperature (\u00b0C),Source,Note,Id";

std::string readingscsv(const std::vector<Reading>& readings);
