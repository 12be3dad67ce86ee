// Where the charts put their labels and ticks: the labels under the bars of
// the brews-per-period chart and the dates along the alcohol chart's time
// axis, in even steps that leave room for each label.
#pragma once

#include <cstddef>
#include <vector>

#include "base/tdatetime.h"
#include "statistics/brewstats.h"

// A label under the bars first .. end - 1 of the brews-per-period chart. It
// names a month (1 to 12) of `year`, or the year alone (month 0).
// `withyear`: a month label that also names its year.
struct PeriodLabel {
    std::size_t first = 0;
    std::size_t end = 0;
    int year = 0;
    int month = 0;
    bool withyear = false;
    bool operator==(const PeriodLabel&) const = default;
};
// Labels that cover every bar: a label per month for up to a year of months
// (the year named at the first month and at each January), per quarter for
// up to two years and per half year for up to four, each with its year; past
// that a label per year, or per 2, 5, 10... years when more years than `room`
// (the number of year labels the chart's width has room for) would not fit.
std::vector<PeriodLabel> periodlabels(const std::vector<PeriodCount>& periods, int room = 24);

// A mark on a time axis at the first day of a month (1 to 12) or, with
// month 0, of a year.
struct DateTick {
    TDateTime day = 0;
    int year = 0;
    int month = 0;
    bool operator==(const DateTick&) const = default;
};
// Ticks in even steps from `low` to `high` (day counts): whole years (every
// 1, 2, 5, 10... years, at most 10 ticks) when the span covers three years
// or more, else months (every 1, 2, 3 or 6 months, at most 6 ticks). `room`:
// the number of year labels the chart's width has room for; a month label
// takes two.
std::vector<DateTick> dateticks(TDateTime low, TDateTime high, int room = 20);
