// The axes of the report's chart: round ticks whose ends hold every value.
#include <gtest/gtest.h>

#include "reports/chartscale.h"

TEST(ChartScale, ValuesGetRoundTicksThatHoldThemAll)
{
    struct Case {
        double lo, hi, least;
        int mindecimals;
        double low, high, step;
        int decimals;
    };
    // Each case gives the data range, the least step and decimals wanted, and the axis expected.
    // The ends fall on round ticks that hold the range, so 1.0103..1.0487 widens to 1.010..1.050
    // in steps of 0.01. A single value is padded by one least step each side.
    const Case cases[] = {
        { 1.010, 1.050, 0.001, 3, 1.010, 1.050, 0.01, 3 }, // a fermentation
        { 1.0103, 1.0487, 0.001, 3, 1.010, 1.050, 0.01, 3 },
        { 1.010, 1.010, 0.001, 3, 1.009, 1.011, 0.001, 3 }, // all alike
        { 2.6, 12.4, 0.1, 1, 2, 14, 2, 1 }, // degrees Plato
        { 18.5, 21.0, 0.5, 0, 18.5, 21.0, 0.5, 1 }, // temperatures
        { 64.4, 71.2, 0.5, 0, 64, 72, 2, 0 },
        { -3.2, 4.1, 0.5, 0, -4, 6, 2, 0 },
    };
    for (const Case& c : cases) {
        // Pixel 280 is the axis bottom and 36 its top, so at() maps low to 280 and high to 36, and
        // the last tick must land on high.
        const Scale s = valuescale(c.lo, c.hi, 280, 36, c.least, c.mindecimals);
        EXPECT_NEAR(s.low, c.low, 1e-9) << c.lo << ".." << c.hi;
        EXPECT_NEAR(s.high, c.high, 1e-9) << c.lo << ".." << c.hi;
        EXPECT_NEAR(s.step, c.step, 1e-12) << c.lo << ".." << c.hi;
        EXPECT_EQ(s.decimals, c.decimals) << c.lo << ".." << c.hi;
        EXPECT_NEAR(s.at(s.low), 280, 1e-9);
        EXPECT_NEAR(s.at(s.high), 36, 1e-9);
        EXPECT_NEAR(s.tick(s.ticks()), s.high, 1e-9);
    }
}

TEST(ChartScale, DaysAreWholeWithDatesThatDoNotRunTogether)
{
    struct Case {
        double first, last;
        double low, high, step;
    };
    // Times are day numbers with fractions for the time of day. The ends widen to whole days, and
    // the step grows so dates stay apart: 3 for two weeks, 112 past a year.
    const Case cases[] = {
        { 45000.75, 45000.75, 45000, 45001, 1 }, // one reading
        { 45000.75, 45014.6, 45000, 45015, 3 }, // two weeks
        { 45000.0, 45003.0, 45000, 45003, 1 }, // midnight to midnight
        { 45000.5, 45400.5, 45000, 45401, 112 }, // more than a year
    };
    for (const Case& c : cases) {
        const Scale s = timescale(c.first, c.last, 70, 616);
        EXPECT_EQ(s.low, c.low) << c.first << ".." << c.last;
        EXPECT_EQ(s.high, c.high) << c.first << ".." << c.last;
        EXPECT_EQ(s.step, c.step) << c.first << ".." << c.last;
        // The last tick must not pass the right edge at pixel 616.
        EXPECT_LE(s.at(s.tick(s.ticks())), 616 + 1e-9);
    }
}
