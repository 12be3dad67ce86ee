/*
 * Formats the numbers and file times of the File properties dialog by the locale's FormatSettings.
 * getdatetimestring joins datepart and timepart with two spaces, and timepart cuts the AM or PM
 * text to two UTF-8 characters with firstcharacters.
 */
#include "dialogs/fileproperties.h"

#include <cmath>

namespace {

// The first `count` characters of UTF-8 text.
std::string firstcharacters(std::string_view text, std::size_t count)
{
    // Each character counts one lead byte and then skips continuation bytes (10xxxxxx). A shorter
    // text comes back whole, and a count of 0 gives an empty string.
    std::size_t end = 0;
    for (std::size_t chars = 0; end < text.size() && chars < count; ++chars) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return std::string(text.substr(0, end));
}

std::string datepart(const LocalStamp& t, const FormatSettings& fs)
{
    // An empty format or one not starting with m or M puts the day first. With "M/d/yyyy" and "/",
    // 7 March 2024 gives "3/7/2024".
    const bool monthfirst = !fs.shortDateFormat.empty()
        && (fs.shortDateFormat.front() == 'm' || fs.shortDateFormat.front() == 'M');
    const int first = monthfirst ? t.month : t.day;
    const int second = monthfirst ? t.day : t.month;
    return std::to_string(first) + fs.dateSeparator + std::to_string(second) + fs.dateSeparator
        + std::to_string(t.year);
}

std::string timepart(const LocalStamp& t, const FormatSettings& fs)
{
    // Only the minutes are padded to two digits; the hour never is.
    std::string minute = (t.minute < 10 ? "0" : "") + std::to_string(t.minute);
    if (fs.timeAMString.empty() && fs.timePMString.empty())
        return std::to_string(t.hour) + fs.timeSeparator + minute;
    // 12:30 is half past noon, PM; 0:30 is half past midnight, 12:30 AM.
    const bool pm = t.hour >= 12;
    // 15:05 gives hour 3 and PM; 0:05 gives hour 12 and AM.
    const int hour = t.hour % 12 == 0 ? 12 : t.hour % 12;
    return std::to_string(hour) + fs.timeSeparator + minute
        + firstcharacters(pm ? fs.timePMString : fs.timeAMString, 2);
}

} // namespace

std::string groupednumber(double number, const FormatSettings& fs)
{
    if (number == 0)
        return "0";
    return formatgrouped(static_cast<std::int64_t>(std::nearbyint(number)), fs);
}

std::string getdatetimestring(const std::optional<LocalStamp>& stamp, const FormatSettings& fs)
{
    if (!stamp)
        return {};
    return datepart(*stamp, fs) + "  " + timepart(*stamp, fs);
}
