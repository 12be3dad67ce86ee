/*
 * Tests the brew statistics: brew counts per month or per year, alcohol and temperature points
 * merged into grid spots, the kits used most and each kit's average tasting score. Each test
 * builds a RecordList through createnewrec from BrewFields made by the two helpers below, then
 * checks what the statistics functions return.
 */
#include <gtest/gtest.h>

#include "base/calendar.h"
#include "statistics/brewstats.h"

namespace {

// Sets only the number, kit and date put down; every other field keeps the BrewFields default.
BrewFields brew(int num, const std::string& kit, TDateTime down)
{
    BrewFields f;
    f.num = num;
    f.kit = kit;
    f.down = down;
    return f;
}

// Returns a copy with three tasting scores; all three at zero is what the score test treats as
// untasted.
BrewFields tasted(BrewFields f, int appearance, int aroma, int taste)
{
    f.appearance = appearance;
    f.aroma = aroma;
    f.taste = taste;
    return f;
}

} // namespace

TEST(BrewsPerPeriod, MonthsFromFirstToLastWithEmptyMonthsAndUndatedBrewsLeftOut)
{
    RecordList list;
    createnewrec(list, brew(1, "A", encodedate(2024, 11, 30) + 0.99));
    createnewrec(list, brew(2, "A", encodedate(2025, 2, 1)));
    createnewrec(list, brew(3, "A", encodedate(2024, 11, 1)));
    BrewFields bottledonly = brew(4, "A", nodate);
    // With no date put down, the bottled date places this brew, so it counts in January 2025.
    bottledonly.bottled = encodedate(2025, 1, 20);
    createnewrec(list, bottledonly);
    createnewrec(list, brew(5, "A", encodedate(1900, 5, 5))); // counts as not given
    createnewrec(list, brew(6, "A", nodate));

    const auto periods = brewsperperiod(list);
    ASSERT_EQ(periods.size(), 4u);
    // Brews 1 and 3 both fall in November, since the 0.99 of a day keeps brew 1 on the 30th.
    // December shows with zero, so the months run without gaps.
    const int expected[][3] = { { 2024, 11, 2 }, { 2024, 12, 0 }, { 2025, 1, 1 }, { 2025, 2, 1 } };
    for (std::size_t i = 0; i < periods.size(); ++i) {
        EXPECT_EQ(periods[i].year, expected[i][0]);
        EXPECT_EQ(periods[i].month, expected[i][1]);
        EXPECT_EQ(periods[i].count, expected[i][2]);
    }
    EXPECT_TRUE(brewsperperiod(RecordList {}).empty());
}

TEST(BrewsPerPeriod, ALongHistoryGetsABarPerYear)
{
    RecordList list;
    createnewrec(list, brew(1, "A", encodedate(1990, 6, 1)));
    // From 1990 to 1990 + maxmonthbars / 12 is more months than maxmonthbars, so each bar covers a
    // whole year, marked by month 0.
    createnewrec(list, brew(2, "A", encodedate(1990 + maxmonthbars / 12, 1, 1)));
    createnewrec(list, brew(3, "A", encodedate(1990, 1, 1)));
    const auto periods = brewsperperiod(list);
    ASSERT_EQ(periods.size(), std::size_t(maxmonthbars / 12 + 1));
    EXPECT_EQ(periods.front().year, 1990);
    EXPECT_EQ(periods.front().month, 0);
    // Brews 1 and 3 share 1990.
    EXPECT_EQ(periods.front().count, 2);
    EXPECT_EQ(periods.back().count, 1);
}

TEST(BrewPoints, OnePointPerBrewWithBothValuesAndSharedSpotsCounted)
{
    RecordList list;
    BrewFields a = brew(1, "A", encodedate(2025, 1, 1) + 0.3);
    a.alc = 5.2;
    a.brewtemp = 21.0;
    a.days1 = 7;
    a.batchname = "Summer ale";
    createnewrec(list, a);
    BrewFields same = a; // the same day and strength: the same spot
    same.num = 2;
    createnewrec(list, same);
    BrewFields b = brew(3, "B", nodate);
    b.bottled = encodedate(2025, 6, 1);
    b.alc = 4.0;
    b.brewtemp = 18.5;
    b.days1 = 0;
    createnewrec(list, b);
    BrewFields none = brew(4, "C", encodedate(2025, 3, 1)); // no alcohol, temperature or days
    // An alcohol value this far below zero counts as not given, so brew 4 gives no alcohol point.
    none.alc = -10000.4;
    createnewrec(list, none);
    BrewFields undated = brew(5, "D", nodate);
    undated.alc = 6.0;
    createnewrec(list, undated);

    const auto alcohol = alcoholpoints(list);
    ASSERT_EQ(alcohol.size(), 2u);
    // The point sits on the day itself; the 0.3 of a day is dropped.
    EXPECT_EQ(alcohol[0].x, encodedate(2025, 1, 1));
    EXPECT_EQ(alcohol[0].y, 5.2);
    EXPECT_EQ(alcohol[0].num, 1);
    // The batch name is used when given; brew 3 has none and shows its kit.
    EXPECT_EQ(alcohol[0].name, "Summer ale");
    EXPECT_EQ(alcohol[0].count, 2);
    EXPECT_EQ(alcohol[1].x, encodedate(2025, 6, 1));
    EXPECT_EQ(alcohol[1].name, "B");

    const auto temperature = temperaturepoints(list);
    ASSERT_EQ(temperature.size(), 2u);
    // Temperature points take days1 as x, and a days1 of 0 still gives a point.
    EXPECT_EQ(temperature[0].x, 7);
    EXPECT_EQ(temperature[0].y, 21.0);
    EXPECT_EQ(temperature[1].x, 0);
    EXPECT_EQ(temperature[1].y, 18.5);
}

TEST(BrewPoints, ManyBrewsStayWithinTheGrid)
{
    RecordList list;
    for (int i = 0; i < 20000; ++i) {
        BrewFields f = brew(i + 1, "A", 40000.0 + i);
        // i * 37 % 700 spreads the strengths from 3.00 to 9.99. For example, i = 20 gives 740 %
        // 700 = 40, which is 3.40.
        f.alc = 3.0 + (i * 37 % 700) / 100.0;
        createnewrec(list, f);
    }
    const auto points = alcoholpoints(list);
    // Brews in one grid cell merge into one point, so the number of points is bounded by the
    // cells, while the counts still add up to every brew.
    EXPECT_LE(points.size(), std::size_t((pointcolumns + 1) * (pointrows + 1)));
    int brews = 0;
    for (const BrewPoint& p : points)
        brews += p.count;
    EXPECT_EQ(brews, 20000);
}

TEST(KitsUsedMost, CountedAsTheTallyCountsAndCutToTheTop)
{
    RecordList list;
    createnewrec(list, brew(1, "Coopers Lager", 45000));
    createnewrec(list, brew(2, "Muntons Gold", 45000));
    createnewrec(list, brew(3, "coopers lager ", 45000));
    createnewrec(list, brew(4, " Muntons Gold", 45000));
    createnewrec(list, brew(5, "Brewferm", 45000));
    createnewrec(list, brew(6, "", 45000));
    createnewrec(list, brew(7, "COOPERS LAGER", 45000));

    // Kit names match while ignoring case and outer spaces. Brews 1, 3 and 7 make three under the
    // first spelling seen, and the one-off kits fall below the top two.
    const auto kits = kitsusedmost(list, 2);
    ASSERT_EQ(kits.size(), 2u);
    EXPECT_EQ(kits[0].name, "Coopers Lager");
    EXPECT_EQ(kits[0].count, 3);
    EXPECT_EQ(kits[1].name, "Muntons Gold");
    EXPECT_EQ(kits[1].count, 2);
    // The records keep their names: statistics change nothing.
    EXPECT_EQ(getshortstring(list[2]->kit), "coopers lager ");
}

TEST(KitScores, AverageOutOfFiftyForKitsTastedTwiceOrMore)
{
    RecordList list;
    createnewrec(list, tasted(brew(1, "Lager", 45000), 5, 6, 30)); // 41
    createnewrec(list, tasted(brew(2, "lager", 45000), 7, 8, 20)); // 35
    createnewrec(list, tasted(brew(3, "Lager", 45000), 0, 0, 0)); // not tasted
    createnewrec(list, tasted(brew(4, "Stout", 45000), 7, 8, 35)); // tasted once only
    createnewrec(list, tasted(brew(5, "Bitter", 45000), 9, 99, 40)); // taken as 7 + 8 + 35
    createnewrec(list, tasted(brew(6, "Bitter", 45000), -5, 2, 2)); // taken as 0 + 2 + 2
    createnewrec(list, tasted(brew(7, "Pils", 45000), 0, 0, 0));
    createnewrec(list, tasted(brew(8, "Pils", 45000), 0, 0, 0));

    // Lager averages (41 + 35) / 2 = 38, with brew 3 untasted. Bitter clamps to 50 and 4, which
    // averages 27. Stout was tasted once and Pils never, so both are left out.
    const auto scores = kitscores(list);
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].name, "Lager");
    EXPECT_DOUBLE_EQ(scores[0].average, 38.0);
    EXPECT_EQ(scores[0].tastings, 2);
    EXPECT_EQ(scores[1].name, "Bitter");
    EXPECT_DOUBLE_EQ(scores[1].average, 27.0);
}
