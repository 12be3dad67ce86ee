/*
 * Tests `periodlabels` and `dateticks`. The two helpers build runs of monthly or yearly
 * `PeriodCount` entries, each with a count of 1. The label tests check which bars start a label
 * and the bar range each label spans, so that together the labels cover every bar. The tick tests
 * check which first-of-month or first-of-year dates fall inside a span.
 */
#include <gtest/gtest.h>

#include "base/calendar.h"
#include "statistics/chartscales.h"

namespace {

// Counts months from year 0 so that a run rolls over into the next year: months(2024, 11, 4) gives
// indices 24298 to 24301, which are Nov 2024, Dec 2024, Jan 2025 and Feb 2025.
std::vector<PeriodCount> months(int year, int month, int count)
{
    std::vector<PeriodCount> periods;
    for (int i = 0; i < count; ++i) {
        const int index = year * 12 + month - 1 + i;
        periods.push_back({ index / 12, index % 12 + 1, 1 });
    }
    return periods;
}

// Both ends are included, and month 0 marks a whole-year period.
std::vector<PeriodCount> years(int first, int last)
{
    std::vector<PeriodCount> periods;
    for (int year = first; year <= last; ++year)
        periods.push_back({ year, 0, 1 });
    return periods;
}

TEST(PeriodLabels, MonthsInAShortHistoryWithTheYearAtTheStartAndEachJanuary)
{
    // The last field is true on the first bar and on January, the places where the test name says
    // the year appears.
    EXPECT_EQ(periodlabels(months(2024, 11, 4)),
        (std::vector<PeriodLabel> { { 0, 1, 2024, 11, true }, { 1, 2, 2024, 12, false },
            { 2, 3, 2025, 1, true }, { 3, 4, 2025, 2, false } }));
    EXPECT_EQ(periodlabels(months(2024, 3, 1)), (std::vector<PeriodLabel> { { 0, 1, 2024, 3, true } }));
    EXPECT_TRUE(periodlabels({}).empty());
}

TEST(PeriodLabels, QuartersThenHalfYearsThenYearsAndEveryBarCovered)
{
    // 20 months from May 2023: a part quarter, then whole ones.
    const auto quarters = periodlabels(months(2023, 5, 20));
    // May to June makes a two-month quarter (bars 0 to 2), and the remaining 18 months make six
    // whole quarters, so there are 7 labels.
    ASSERT_EQ(quarters.size(), 7u);
    EXPECT_EQ(quarters[0], (PeriodLabel { 0, 2, 2023, 5, true }));
    EXPECT_EQ(quarters[1], (PeriodLabel { 2, 5, 2023, 7, true }));
    EXPECT_EQ(quarters.back().end, 20u);

    const auto halves = periodlabels(months(2022, 1, 48));
    ASSERT_EQ(halves.size(), 8u);
    EXPECT_EQ(halves[1], (PeriodLabel { 6, 12, 2022, 7, true }));

    // 17 years of months (the sample's 2009 to 2025): one label per year,
    // the last year's included.
    const auto yearly = periodlabels(months(2009, 1, 17 * 12));
    ASSERT_EQ(yearly.size(), 17u);
    // Yearly labels carry month 0, and the last one spans bars 192 to 204 without the flag.
    EXPECT_EQ(yearly.back(), (PeriodLabel { 16 * 12, 17 * 12, 2025, 0, false }));

    // Over 24 years get a label every 2, 5, 10... years, on even years.
    const auto everyfive = periodlabels(years(1951, 2020));
    ASSERT_EQ(everyfive.size(), 15u);
    // 1951 to 1954 take bars 0 to 3 as a lead-in, then labels step by five from 1955, giving 1951
    // plus 1955 to 2020, which is 15 labels.
    EXPECT_EQ(everyfive[0], (PeriodLabel { 0, 4, 1951, 0, false }));
    EXPECT_EQ(everyfive[1], (PeriodLabel { 4, 9, 1955, 0, false }));
    EXPECT_EQ(everyfive.back().end, 70u);
}

// Every tick must be a year tick, with month 0 and the day on 1 January; the function returns just
// the years.
std::vector<int> tickyears(const std::vector<DateTick>& ticks)
{
    std::vector<int> out;
    for (const DateTick& tick : ticks) {
        EXPECT_EQ(tick.month, 0);
        EXPECT_EQ(tick.day, encodedate(tick.year, 1, 1));
        out.push_back(tick.year);
    }
    return out;
}

TEST(DateTicks, EvenYearsOverALongSpan)
{
    // 1 January 2008 falls before 3 November 2008, so the first tick is 2010. In the short span, a
    // start exactly on 1 January 2020 still gets a tick.
    EXPECT_EQ(tickyears(dateticks(encodedate(2008, 11, 3), encodedate(2025, 6, 30))),
        (std::vector<int> { 2010, 2012, 2014, 2016, 2018, 2020, 2022, 2024 }));
    EXPECT_EQ(tickyears(dateticks(encodedate(2020, 1, 1), encodedate(2023, 2, 1))),
        (std::vector<int> { 2020, 2021, 2022, 2023 }));
}

TEST(DateTicks, MonthsOverAShortSpan)
{
    // Ticks fall on the 1st of every second month; 1 February comes before the 15 February start.
    const auto ticks = dateticks(encodedate(2024, 2, 15), encodedate(2024, 12, 20));
    std::vector<int> monthsticked;
    for (const DateTick& tick : ticks) {
        EXPECT_EQ(tick.day, encodedate(tick.year, tick.month, 1));
        monthsticked.push_back(tick.month);
    }
    EXPECT_EQ(monthsticked, (std::vector<int> { 3, 5, 7, 9, 11 }));

    const auto one = dateticks(encodedate(2024, 3, 10), encodedate(2024, 4, 20));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], (DateTick { encodedate(2024, 4, 1), 2024, 4 }));
    // A reversed span gives no ticks.
    EXPECT_TRUE(dateticks(encodedate(2024, 4, 20), encodedate(2024, 3, 10)).empty());
}

} // namespace
