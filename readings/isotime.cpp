/*
 * Reads and writes ISO 8601 times as seconds since 1970 through std::chrono's civil calendar.
 * parseisotime moves a Cursor over the text: first the date, then an optional clock through
 * readclock, then a zone through readzone. readzone shifts the time, first computed as if it were
 * UTC, by the offset it reads. isoutc writes seconds back as UTC text.
 */
#include "readings/isotime.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace {

using namespace std::chrono;

class Cursor {
public:
    explicit Cursor(std::string_view text)
        : text_(text)
    {
    }
    // Takes exactly `count` digits, or nothing at all.
    bool digits(std::size_t count, int& value)
    {
        if (pos_ + count > text_.size())
            return false;
        const char* first = text_.data() + pos_;
        for (std::size_t i = 0; i < count; ++i)
            if (first[i] < '0' || first[i] > '9')
                return false;
        std::from_chars(first, first + count, value);
        pos_ += count;
        return true;
    }
    bool take(char c)
    {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool atend() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool readclock(Cursor& in, int& hour, int& minute, int& second)
{
    if (!in.digits(2, hour) || !in.take(':') || !in.digits(2, minute))
        return false;
    second = 0;
    if (in.take(':')) {
        if (!in.digits(2, second))
            return false;
        // Fraction digits are read and dropped, so seconds are cut, not rounded.
        if (in.take('.') || in.take(',')) {
            int fraction = 0;
            if (!in.digits(1, fraction))
                return false;
            while (in.digits(1, fraction)) { }
        }
    }
    // Refuses 24:00 and a 60th second.
    return hour < 24 && minute < 60 && second < 60;
}

// "Z", "+hh:mm", "+hhmm", "+hh" or nothing.
bool readzone(Cursor& in, ParsedTime& time)
{
    if (in.take('Z') || in.take('z')) {
        time.zoned = true;
        return true;
    }
    const char sign = in.peek();
    // With no sign there is no zone, and `zoned` stays false.
    if (sign != '+' && sign != '-')
        return true;
    in.take(sign);
    int hours = 0;
    int minutes = 0;
    if (!in.digits(2, hours))
        return false;
    if (in.take(':')) {
        if (!in.digits(2, minutes))
            return false;
    } else {
        // "+0530" gives 5 h 30 min; "+05" leaves the minutes at 0.
        in.digits(2, minutes); // "+hhmm", or "+hh" alone
    }
    if (hours > 23 || minutes > 59)
        return false;
    const UtcSeconds offset = hours * 3600 + minutes * 60;
    // "14:00+02:00" becomes 12:00 UTC.
    time.when -= sign == '+' ? offset : -offset;
    time.zoned = true;
    return true;
}

} // namespace

UtcSeconds utcseconds(int year, int month, int day, int hour, int minute, int second)
{
    const sys_days date = year_month_day(
        std::chrono::year(year), std::chrono::month(unsigned(month)), std::chrono::day(unsigned(day)));
    return duration_cast<seconds>(date.time_since_epoch()).count() + hour * 3600 + minute * 60 + second;
}

std::string isoutc(UtcSeconds when)
{
    const sys_seconds time { seconds(when) };
    // floor keeps the clock part positive for times before 1970.
    const sys_days date = floor<days>(time);
    const year_month_day ymd(date);
    const hh_mm_ss clock(time - date);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(ymd.year()), unsigned(ymd.month()),
        unsigned(ymd.day()), int(clock.hours().count()), int(clock.minutes().count()),
        int(clock.seconds().count()));
    return text;
}

bool parseisotime(std::string_view text, ParsedTime& time)
{
    Cursor in(text);
    int year = 0;
    int month = 0;
    int day = 0;
    if (!in.digits(4, year) || !in.take('-') || !in.digits(2, month) || !in.take('-') || !in.digits(2, day))
        return false;
    // ok() refuses dates such as 2023-02-29.
    if (!year_month_day(
            std::chrono::year(year), std::chrono::month(unsigned(month)), std::chrono::day(unsigned(day)))
             .ok())
        return false;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!in.atend()) {
        if (!in.take('T') && !in.take(' '))
            return false;
        if (!readclock(in, hour, minute, second))
            return false;
    }
    time = { utcseconds(year, month, day, hour, minute, second), false };
    // Any text left after the zone makes the whole time fail.
    return readzone(in, time) && in.atend();
}
