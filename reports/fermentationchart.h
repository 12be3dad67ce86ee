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
#include "reports/svgwriter.h"

// The picture's lines. `daily` are the places of the table's readings.
// REQUIRES: readings not empty, in the order they were taken.
std::vector<std::string> fermentationchart(const tbaccrec& rec, const std::vector<ReportReading>& readings,
    const std::vector<std::size_t>& daily, const ReportContext& ctx);

// The points of a line as drawn: of each run of points in one pixel column,
// the first, the lowest, the highest and the last, in their order. A line of
// 20,000 readings keeps its look with a few points a column.
std::vector<SvgPoint> thinned(const std::vector<SvgPoint>& points);
