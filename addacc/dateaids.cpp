/*
 * Reads dates from fields and works out the dates the editor proposes. daysafter rebuilds the day
 * from its civil date, which drops the time of day, before adding days and checking the calendar's
 * range. bottlingproposal uses daysafter for both of its answers.
 */
#include "addacc/dateaids.h"

#include "base/calendar.h"

DateText readdate(std::string_view text, const FormatSettings& fs)
{
    DateText result;
    result.ok = parsedate(text, fs, result.date);
    if (!result.ok) {
        result.date = nodate;
        result.error = "'" + std::string(text) + "' is not a valid date";
    }
    return result;
}

std::optional<TDateTime> daysafter(TDateTime date, int days)
{
    const CivilDate day = decodedate(date); // always a date the calendar has
    const TDateTime after = encodedate(day.year, day.month, day.day) + days;
    if (!isdatetimeinrange(after))
        return std::nullopt;
    return after;
}

std::optional<TDateTime> bottlingproposal(TDateTime down, TDateTime today)
{
    const int d = daynumber(down);
    const int t = daynumber(today);
    // For a brew down on day 100, today 103 to 106 proposes today, and any other day proposes day
    // 107.
    if (t >= d + 3 && t <= d + 6)
        return daysafter(today, 0);
    return daysafter(down, 7);
}
