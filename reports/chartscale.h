// The axes of the report's charts: values or days mapped onto pixels, with
// ticks at round steps.
#pragma once

#include <cmath>

// Values from `low` to `high` drawn from pixel `from` to pixel `to`, with a
// tick every `step`.
struct Scale {
    double low = 0;
    double high = 1;
    double from = 0;
    double to = 1;
    double step = 1;
    int decimals = 0;

    double at(double value) const { return from + (value - low) / (high - low) * (to - from); }
    // The steps from `low` to `high`: ticks() + 1 ticks.
    int ticks() const { return static_cast<int>(std::floor((high - low) / step + 1e-6)); }
    double tick(int i) const { return low + i * step; }
};

// The decimals that labels a `step` apart need so that no two read the same,
// and at least `fewest`.
int stepdecimals(double step, int fewest);

// A scale over the values from `lo` to `hi`, its ends on ticks about a fifth
// of the way apart, at a step no finer than `least`; labels need at least
// `mindecimals` decimals.
Scale valuescale(double lo, double hi, double from, double to, double least, int mindecimals);

// Whole days (day counts), from the day of `first` to the end of the day of
// `last`, with a tick every day or every few days, so that the dates written
// under them do not run into each other.
Scale timescale(double first, double last, double from, double to);
