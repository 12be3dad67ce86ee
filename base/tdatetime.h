// The date type every layer shares, and the values that mean "not given".
#pragma once

#include <cmath>
#include <cstdint>

// Days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

// The values that mean a field was not given.
inline constexpr TDateTime nodate = 2.0; // 1900-01-01
inline constexpr double notgivenreal = -10000.0; // test with isnotgiven()
inline constexpr std::int32_t notgivenint = -1;

// True when a real rounds to the not-given value (-10000.5 to -9999.5).
// Rounded half to even, like the grid and the reports.
inline bool isnotgiven(double value)
{
    return std::nearbyint(value) == notgivenreal;
}
