/*
 * Reads the time column of a hydrometer file. The constructor scans the whole column once, before
 * any read, to fix whether slashed dates are day first. read then tries ISO 8601, with
 * "YYYY/MM/DD" first turned into dashes. Next it tries a bare number, taken by its size as Unix
 * milliseconds, Unix seconds or a spreadsheet day. Last it tries a slashed or dotted date with an
 * optional time. Times without a zone go through the LocalZone.
 */
#include "readings/filetimes.h"

#include <charconv>
#include <chrono>
#include <cmath>

#include "base/valueparse.h"

namespace {

// Days from 1899-12-30, the spreadsheets' day 0, to 1970-01-01.
constexpr double spreadsheetepoch = 25569.0;
constexpr double lastspreadsheetday = 2958466.0; // 9999-12-31

struct Slashed {
    int first = 0;
    int second = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    int second_ = 0;
    bool dotted = false;
};

// Reads a run of digits; false when there is none.
bool number(std::string_view& text, int& value, std::size_t most = 4)
{
    // `most` caps the digits read: "2023" with a cap of 2 reads 20 and leaves "23".
    std::size_t count = 0;
    while (count < text.size() && count < most && text[count] >= '0' && text[count] <= '9')
        ++count;
    if (count == 0)
        return false;
    std::from_chars(text.data(), text.data() + count, value);
    text.remove_prefix(count);
    return true;
}

bool take(std::string_view& text, char c)
{
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

void skipspaces(std::string_view& text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
}

// "28/10/2023 2:03:00 PM", "10/28/2023 14:03", "28.10.2023 14:03".
bool readslashed(std::string_view text, Slashed& out)
{
    if (!number(text, out.first, 2))
        return false;
    // The mark after the first number must also separate the second, so "28/10.2023" fails.
    const char mark = text.empty() ? '\0' : text.front();
    if ((mark != '/' && mark != '.') || !take(text, mark) || !number(text, out.second, 2) || !take(text, mark)
        || !number(text, out.year, 4))
        return false;
    out.dotted = mark == '.';
    skipspaces(text);
    // A date alone is midnight.
    if (text.empty())
        return true;
    if (!number(text, out.hour, 2) || !take(text, ':') || !number(text, out.minute, 2))
        return false;
    if (take(text, ':') && !number(text, out.second_, 2))
        return false;
    skipspaces(text);
    // AM or PM counts only as the whole rest of the text.
    const bool pm = text == "PM" || text == "pm";
    if (pm || text == "AM" || text == "am") {
        if (out.hour < 1 || out.hour > 12)
            return false;
        // 12 AM becomes 0, 12 PM stays 12, 2 PM becomes 14.
        out.hour = out.hour % 12 + (pm ? 12 : 0);
        text = {};
    }
    return text.empty() && out.hour < 24 && out.minute < 60 && out.second_ < 60;
}

bool validdate(int year, int month, int day)
{
    using namespace std::chrono;
    // Refuses days that do not exist, such as April 31 or February 29 outside leap years.
    return year_month_day(
        std::chrono::year(year), std::chrono::month(unsigned(month)), std::chrono::day(unsigned(day)))
        .ok();
}

bool readnumber(std::string_view text, double& value)
{
    const std::string plain = strip(text);
    const char* end = plain.data() + plain.size();
    const auto [at, code] = std::from_chars(plain.data(), end, value);
    // The whole stripped text must be one finite number, so "12 kg" fails.
    return code == std::errc() && at == end && std::isfinite(value);
}

} // namespace

FileTimes::FileTimes(const std::vector<std::string_view>& column)
{
    for (std::string_view text : column) {
        Slashed date;
        if (!readslashed(strip(text), date))
            continue;
        // Dotted dates are always read day first, so only slashed ones can leave the order open.
        slashed_ = slashed_ || !date.dotted;
        // The first proof decides. "28/10/2023" proves day first; "10/28/2023" proves month first,
        // leaving dayfirst_ false.
        if (date.first > 12) {
            dayfirst_ = true;
            proven_ = true;
            return;
        }
        if (date.second > 12) {
            proven_ = true;
            return;
        }
    }
}

bool FileTimes::read(std::string_view raw, const LocalZone& zone, UtcSeconds& when) const
{
    std::string text = strip(raw);
    if (text.size() >= 10 && text[4] == '/' && text[7] == '/') // "2023/10/28 14:03"
        text[4] = text[7] = '-';
    ParsedTime iso;
    if (parseisotime(text, iso)) {
        // A zoned time is already UTC; a plain one is wall clock for `zone` to place.
        when = iso.zoned ? iso.when : zone.toutc(iso.when);
        return true;
    }
    double value = 0;
    if (readnumber(text, value)) {
        if (value >= 1e11) // Unix milliseconds
            when = static_cast<UtcSeconds>(value / 1000);
        else if (value >= 1e8) // Unix seconds
            when = static_cast<UtcSeconds>(value);
        else if (value >= 1 && value < lastspreadsheetday)
            when = zone.toutc(static_cast<UtcSeconds>(std::llround((value - spreadsheetepoch) * 86400.0)));
        else
            return false;
        return true;
    }
    Slashed date;
    if (!readslashed(text, date))
        return false;
    const bool dayfirst = date.dotted || dayfirst_;
    const int day = dayfirst ? date.first : date.second;
    const int month = dayfirst ? date.second : date.first;
    // Two-digit years are refused rather than guessed.
    if (date.year < 100 || !validdate(date.year, month, day))
        return false;
    when = zone.toutc(utcseconds(date.year, month, day, date.hour, date.minute, date.second_));
    return true;
}
