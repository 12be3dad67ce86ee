/*
 * Checks the calendar functions against std::chrono: day counts where 1899-12-30 is day 0, civil
 * dates decoded back, YYYYMMDD text and Julian day numbers. checkspan walks every day of a span
 * and checks all of these conversions against each other. The other tests pin the edges: invalid
 * dates, the year 1900 that isoutdate marks, times of day on both sides of day 0, and values
 * outside the years 1 to 9999, which decode to one of the end years instead of failing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/calendar.h"

namespace {

namespace chr = std::chrono;

// 2000-01-01 is day 36526 and Julian day 2451545.
constexpr int juliandaycountoffset = 2451545 - 36526;

// The expected text comes from ymdstring, which has a test of its own, so a fault there shows up
// in both places.
std::string chronoymd(const chr::year_month_day& ymd)
{
    return ymdstring(int(unsigned(ymd.month())), int(unsigned(ymd.day())), int(ymd.year()));
}

// Every day of a span against std::chrono: the day count, the civil date
// back, the YYYYMMDD text and the Julian day number both ways.
void checkspan(chr::year_month_day from, chr::year_month_day to)
{
    // The starting count is the distance in days from 1899-12-30, and it rises by one with each
    // day of the loop; for 2000-01-01 it is 36526.
    int expectedday = int((chr::sys_days { from } - chr::sys_days { chr::year { 1899 } / 12 / 30 }).count());
    for (chr::sys_days d = from; d <= chr::sys_days { to }; d += chr::days { 1 }, ++expectedday) {
        const chr::year_month_day ymd { d };
        const int y = int(ymd.year()), m = int(unsigned(ymd.month())), dd = int(unsigned(ymd.day()));
        const TDateTime day = encodedate(y, m, dd);
        ASSERT_EQ(day, expectedday) << y << "-" << m << "-" << dd;
        // 18:00 of the day; before 1899-12-30 the time counts away from zero.
        const CivilDate back = decodedate(day < 0 ? day - 0.75 : day + 0.75);
        ASSERT_TRUE(back.year == y && back.month == m && back.day == dd) << expectedday;
        const std::string text = chronoymd(ymd);
        ASSERT_EQ(ymdoftdate(day), text);
        // The Julian day is the day count plus a fixed offset, so 36526 becomes 2451545.
        ASSERT_EQ(ymdtojulian(text), expectedday + juliandaycountoffset) << text;
        ASSERT_EQ(juliantoymd(expectedday + juliandaycountoffset), text);
    }
}

} // namespace

TEST(Calendar, EveryDayAgreesWithChrono)
{
    // std::chrono uses the Gregorian calendar for all years, so these spans also prove that there
    // is no switch to another calendar around 1582, at the first years, or at the last.
    checkspan(chr::year { 1 } / 1 / 1, chr::year { 3 } / 12 / 31);
    checkspan(chr::year { 1580 } / 1 / 1, chr::year { 2600 } / 12 / 31);
    checkspan(chr::year { 9997 } / 1 / 1, chr::year { 9999 } / 12 / 31);
    // These are the two ends of the valid range; later tests treat anything past them as out of
    // range.
    EXPECT_EQ(encodedate(1, 1, 1), -693593.0);
    EXPECT_EQ(encodedate(9999, 12, 31), 2958465.0);
}

TEST(Calendar, JulianDayEdgeCases)
{
    struct Case {
        const char* ymd;
        int jdn;
    };
    // The first of January 2000, a leap day in a year divisible by 400, and the first of March
    // 1900, which comes directly after February 28 because 1900 has no leap day.
    for (const Case& c :
        { Case { "20000101", 2451545 }, Case { "20000229", 2451604 }, Case { "19000301", 2415080 } }) {
        EXPECT_EQ(ymdtojulian(c.ymd), c.jdn) << c.ymd;
        EXPECT_EQ(juliantoymd(c.jdn), c.ymd);
    }
    // Steps across a year end and into a leap day.
    EXPECT_EQ(juliantoymd(ymdtojulian("20231231") + 1), "20240101");
    EXPECT_EQ(juliantoymd(ymdtojulian("20240228") + 1), "20240229");
    // Characters after the eighth are not read.
    EXPECT_EQ(ymdtojulian("20000101xyz"), 2451545);
}

TEST(Calendar, YmdToJulianRejectsTextThatIsNotNumbers)
{
    // Empty text, texts shorter than eight characters, letters, and a space in place of a digit
    // must all throw rather than give a day.
    for (const char* bad : { "", "2000", "200001", "2000ab01", "abcdefgh", "2000 101" })
        EXPECT_THROW(ymdtojulian(bad), std::invalid_argument) << '"' << bad << '"';
}

TEST(Calendar, YmdStringCutsEachPartToItsWidth)
{
    // The year is padded or cut to its last four digits and the month and day to their last two,
    // so (123, 456, 7) gives 0007, 23 and 56.
    EXPECT_EQ(ymdstring(7, 5, 987), "09870705");
    EXPECT_EQ(ymdstring(12, 31, 2024), "20241231");
    EXPECT_EQ(ymdstring(1, 1, 12345), "23450101");
    EXPECT_EQ(ymdstring(123, 456, 7), "00072356");
}

TEST(Calendar, IsOutDateIsTheYear1900)
{
    // isoutdate covers all of 1900, including nodate. A value a hair below a day boundary counts
    // as the next day, which moves the edges of the year by that hair. NaN and huge values are not
    // inside it.
    const TDateTime first = encodedate(1900, 1, 1);
    EXPECT_TRUE(isoutdate(nodate));
    EXPECT_TRUE(isoutdate(first + 0.999));
    EXPECT_TRUE(isoutdate(encodedate(1900, 6, 15)));
    EXPECT_TRUE(isoutdate(encodedate(1900, 12, 31) + 0.5));
    EXPECT_FALSE(isoutdate(encodedate(1899, 12, 31)));
    EXPECT_FALSE(isoutdate(encodedate(1901, 1, 1)));
    EXPECT_TRUE(isoutdate(first - 1e-9)) << "rounds up to 1900-01-01";
    EXPECT_FALSE(isoutdate(encodedate(1901, 1, 1) - 1e-9)) << "rounds up to 1901-01-01";
    EXPECT_FALSE(isoutdate(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(isoutdate(1e300));
}

// The day a value falls on is the day its civil date names, out of range,
// at a day's edge and before 1899-12-30 too.
TEST(Calendar, DayNumberIsTheDayOfTheCivilDate)
{
    // Values include fractions on both sides of day 0, a hair before midnight, the ends of the
    // range, values one past them, and values that are not numbers; for each, daynumber must agree
    // with the day that decodedate gives.
    for (const TDateTime value : { 0.0, 0.5, -0.5, -1.25, 36526.75, 36526.9999999, -693593.5, -693594.5,
             2958465.75, 2958466.5, 1e300, -1e300, nodate, std::numeric_limits<double>::quiet_NaN(),
             std::numeric_limits<double>::infinity() }) {
        const CivilDate civil = decodedate(value);
        EXPECT_EQ(daynumber(value), encodedate(civil.year, civil.month, civil.day)) << value;
    }
}

TEST(Calendar, EncodeDateRefusesDatesThatDoNotExist)
{
    // Day 0 is 1899-12-30.
    EXPECT_EQ(encodedate(1899, 12, 30), 0.0);
    EXPECT_EQ(encodedate(2000, 1, 1), 36526.0);
    struct Case {
        int y, m, d;
    };
    // February 29 in 2023 and in 1900 (a century not divisible by 400), April 31, months 0 and 13,
    // day 0, and the years 0 and 10000, which lie outside 1 to 9999.
    for (const Case& c :
        { Case { 2023, 2, 29 }, Case { 1900, 2, 29 }, Case { 2024, 4, 31 }, Case { 2024, 13, 1 },
            Case { 2024, 0, 1 }, Case { 2024, 1, 0 }, Case { 0, 1, 1 }, Case { 10000, 1, 1 } }) {
        EXPECT_FALSE(isvaliddate(c.y, c.m, c.d)) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_THROW(encodedate(c.y, c.m, c.d), std::invalid_argument);
    }
    EXPECT_TRUE(isvaliddate(2024, 2, 29));
    EXPECT_TRUE(isvaliddate(2000, 2, 29));
}

TEST(Calendar, TimesBelongToTheirDay)
{
    // A value of -1.25 is day -1, which is 1899-12-29, and its .25 is a quarter day counted
    // forward from midnight, so the time is 06:00.
    int h, n, s;
    // Before 1899-12-30 the fraction is still the time of day, counted forwards.
    const CivilDate before = decodedate(-1.25);
    EXPECT_TRUE(before.year == 1899 && before.month == 12 && before.day == 29);
    decodetime(-1.25, h, n, s);
    EXPECT_TRUE(h == 6 && n == 0 && s == 0) << h << ":" << n << ":" << s;

    const TDateTime day = encodedate(2024, 3, 5);
    // 14:07:09 is 50829 seconds, which is added as a fraction of 86400.
    decodetime(day + (14 * 3600 + 7 * 60 + 9) / 86400.0, h, n, s);
    EXPECT_TRUE(h == 14 && n == 7 && s == 9) << h << ":" << n << ":" << s;

    // A hair before midnight is midnight of the next day, for the date and the time alike.
    const TDateTime almost = day + 1 - 1e-9;
    EXPECT_EQ(decodedate(almost).day, 6);
    decodetime(almost, h, n, s);
    EXPECT_TRUE(h == 0 && n == 0 && s == 0);
}

TEST(Calendar, DayCountsOutOfRangeDoNotBreakDecoding)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN, both infinities, huge values, a value past 9999-12-31 and one before 0001-01-01 all
    // fail the range check, but decoding still gives an end year, eight characters of text and a
    // time of 00:00:00.
    for (double v : { nan, inf, -inf, 1e300, -1e300, 2958466.5, -693595.0 }) {
        EXPECT_FALSE(isdatetimeinrange(v)) << v;
        const CivilDate c = decodedate(v);
        EXPECT_TRUE(c.year == 1 || c.year == 9999) << v;
        EXPECT_EQ(ymdoftdate(v).size(), 8u);
        int h, n, s;
        decodetime(v, h, n, s);
        EXPECT_EQ(h + n + s, 0);
    }
    // The last day with a late time and noon of the first day (day -693593 with a half day counted
    // away from zero) are still in range.
    EXPECT_TRUE(isdatetimeinrange(2958465.99));
    EXPECT_TRUE(isdatetimeinrange(-693593.5));
}
