// The details report's Fermentation section: a brew's gravity readings as a
// table of one reading a day and a chart of them all.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/tdatetime.h"

class ReportLines;
struct ReportContext;
struct tbaccrec;

// A reading as the report shows it.
struct ReportReading {
    TDateTime local = 0; // when it was taken, on the user's clock
    double gravity = 1.0; // specific gravity
    std::optional<double> temperature; // degrees Celsius
    std::string note; // program text (UTF-8)
};

// The readings the table shows, as places in `readings`, day by day: the last
// reading of each day on the user's clock, which is where the gravity stood
// when the day ended. Of readings taken at the same moment, the one later in
// `readings`. REQUIRES: readings in the order they were taken.
std::vector<std::size_t> lastofeachday(const std::vector<ReportReading>& readings);

// A reading's temperature (degrees Celsius) in the unit the report shows.
double shownheat(double celsius, const ReportContext& ctx);

// The section's lines: a heading, the chart, then the table. Gravities are in
// degrees Plato when the context says so, temperatures in degrees Fahrenheit
// when it is not metric. Writes nothing when there are no readings.
void writefermentationsection(ReportLines& out, const tbaccrec& rec,
    const std::vector<ReportReading>& readings, const ReportContext& ctx);
