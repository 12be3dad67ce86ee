// The details report's chart of a brew's readings, as SVG: the gravity over
// time on the left axis, the temperature on the right when any reading has
// one, the brew's original gravity at its date down and its recorded final
// gravity as marks, and a dot for each reading of the table whose values show
// when the pointer rests on it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "reports/fermentationsection.h"

// The picture's lines. `daily` are the places of the table's readings.
// REQUIRES: readings not empty, in the order they were taken.
std::vector<std::string> fermentationchart(const tbaccrec& rec, const std::vector<ReportReading>& readings,
    const std::vector<std::size_t>& daily, const ReportContext& ctx);
