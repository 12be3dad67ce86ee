/*
 * Writes and reads dates as year-month-day text: writing splits a TDateTime into its calendar
 * fields, and reading checks fixed character positions, then the calendar, before encoding.
 */
#include "interchange/isodate.h"

#include <charconv>
#include <cstdio>

#include "base/calendar.h"

std::string isodate(TDateTime date)
{
    const CivilDate d = decodedate(date);
    char text[16];
    // %04d pads the year to four digits; the 16-byte buffer holds "YYYY-MM-DD" and its terminator
    // with room to spare.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

namespace {

// Reads exactly count ASCII digits at from; a short text, a sign or a space fails, even where
// from_chars alone would accept a leading '-'.
bool readdigits(std::string_view text, std::size_t from, std::size_t count, int& value)
{
    if (text.size() < from + count)
        return false;
    const char* first = text.data() + from;
    for (std::size_t i = 0; i < count; ++i)
        if (first[i] < '0' || first[i] > '9')
            return false;
    return std::from_chars(first, first + count, value).ec == std::errc();
}

} // namespace

bool parseisodate(std::string_view text, TDateTime& date)
{
    int year = 0, month = 0, day = 0;
    // The year is read first, then size is checked, so text[4] and text[7] are inside the text;
    // "2024-03-01" passes with year 2024, month 3, day 1.
    if (!readdigits(text, 0, 4, year) || text.size() < 10 || text[4] != '-' || !readdigits(text, 5, 2, month)
        || text[7] != '-' || !readdigits(text, 8, 2, day))
        return false;
    // Anything after the date must begin with 'T' or a space, and the rest is not read:
    // "2024-03-01T10:30" passes, "2024-03-01x" fails.
    if (text.size() > 10 && text[10] != 'T' && text[10] != ' ')
        return false;
    // Digits in the right places are not enough; the day must exist in that month and year before
    // it is encoded.
    if (!isvaliddate(year, month, day))
        return false;
    date = encodedate(year, month, day);
    return true;
}
