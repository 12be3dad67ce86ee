/*
 * Builds chart axes as Scale values. valuescale rounds a value range out to ticks at 1, 2 or 5
 * times a power of ten, and timescale picks a day step wide enough for the date labels.
 */
#include "reports/chartscale.h"

#include <algorithm>
#include <cmath>

namespace {

// How far apart, at least, the dates under the ticks are.
constexpr double datewidth = 80;

// 1, 2 or 5 times a power of ten, cutting `span` into about five parts; no
// finer than `least`.
double roundstep(double span, double least)
{
    // For a span of 37, rough is 7.4 and power is 1. The multipliers 1, 2 and 5 all fall short, so
    // the step is 10.
    const double rough = span / 5;
    // Written as a negated test so that a NaN span also falls back to least.
    if (!(rough > least))
        return least;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : { 1.0, 2.0, 5.0 })
        if (m * power >= rough * (1 - 1e-9))
            return m * power;
    return 10 * power;
}

} // namespace

int stepdecimals(double step, int fewest)
{
    // The small 1e-9 keeps exact powers of ten from gaining a decimal. A step of 0.05 gives
    // ceil(1.30), which is 2.
    return step > 0 ? std::max(fewest, static_cast<int>(std::ceil(-std::log10(step) - 1e-9))) : fewest;
}

Scale valuescale(double lo, double hi, double from, double to, double least, int mindecimals)
{
    Scale s;
    s.from = from;
    s.to = to;
    s.step = roundstep(hi - lo, least);
    s.low = std::floor(lo / s.step + 1e-6) * s.step;
    s.high = std::ceil(hi / s.step - 1e-6) * s.step;
    // When lo equals hi, both ends land on the same tick, so the range is widened by one step on
    // each side.
    if (s.high - s.low < s.step / 2) {
        s.low -= s.step;
        s.high += s.step;
    }
    s.decimals = stepdecimals(s.step, mindecimals);
    return s;
}

Scale timescale(double first, double last, double from, double to)
{
    Scale s;
    s.from = from;
    s.to = to;
    s.low = std::floor(first);
    s.high = std::max(std::ceil(last), s.low + 1);
    const double perday = (to - from) / (s.high - s.low);
    s.step = 1;
    // With 600 px over 60 days, perday is 10. The step moves 1, 2, 3, 4, 7, 14 while it spans
    // under 80 px, and stops at 14, which spans 140 px.
    for (double days : { 2.0, 3.0, 4.0, 7.0, 14.0 })
        if (s.step * perday < datewidth)
            s.step = days;
    while (s.step * perday < datewidth)
        s.step *= 2;
    return s;
}
