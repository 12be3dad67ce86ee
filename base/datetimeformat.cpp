// Dates and times: the short date and long time formats, and reading dates back.
#include <optional>

#include "base/calendar.h"
#include "base/datepattern.h"
#include "base/formatsettings.h"
#include "base/formattokens.h"

namespace {

// Compares ASCII letters without regard to case. Lengths must match, so a piece that substr cut
// short at the end of the text never compares equal.
bool equalsnocase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// Whether "ampm" appears anywhere in the format, in any case. That alone switches formattime to a
// 12-hour clock.
bool hasampm(std::string_view format)
{
    for (std::size_t i = 0; i + 4 <= format.size(); ++i)
        if (equalsnocase(format.substr(i, 4), "ampm"))
            return true;
    return false;
}

// The settings' short date format as read last on this thread; read again
// only when another format or separator comes along.
const DatePattern& shortdatepattern(const FormatSettings& fs)
{
    // Each thread keeps its own cached pattern, so threads with different settings never rebuild
    // each other's. The returned reference stays valid until this thread calls again with other
    // settings.
    thread_local DatePattern last;
    if (!last.readfrom(fs.shortDateFormat, fs.dateSeparator))
        last = DatePattern(fs.shortDateFormat, fs.dateSeparator);
    return last;
}

} // namespace

void appenddate(std::string& out, TDateTime date, const FormatSettings& fs)
{
    // A date that isdatetimeinrange refuses appends nothing.
    if (isdatetimeinrange(date))
        shortdatepattern(fs).append(out, decodedate(date));
}

std::string formatdate(TDateTime date, const FormatSettings& fs)
{
    std::string out;
    appenddate(out, date, fs);
    return out;
}

std::string formattime(TDateTime date, const FormatSettings& fs)
{
    int hour, minute, second;
    decodetime(date, hour, minute, second);
    const std::string_view format = fs.longTimeFormat;
    const bool twelvehour = hasampm(format);
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        // Near the end of the format, substr yields fewer than four characters and equalsnocase
        // refuses them, so a trailing "am" is copied as plain text.
        if (twelvehour && equalsnocase(format.substr(i, 4), "ampm")) {
            out += hour < 12 ? fs.timeAMString : fs.timePMString;
            i += 4;
            continue;
        }
        const char token = lower(format[i]);
        if (token != 'h' && token != 'n' && token != 's') {
            if (format[i] == ':')
                out += fs.timeSeparator;
            else
                out += format[i];
            ++i;
            continue;
        }
        const std::size_t run = runlength(format, i);
        i += run;
        // Any run of two or more letters pads to two digits: "hhh" writes 09 and "h" writes 9.
        const int width = run >= 2 ? 2 : 1;
        if (token == 'h')
            appendnumber(out, twelvehour ? (hour % 12 == 0 ? 12 : hour % 12) : hour, width);
        else if (token == 'n')
            appendnumber(out, minute, width);
        else
            appendnumber(out, second, width);
    }
    return out;
}

std::string formatdatetime(TDateTime date, const FormatSettings& fs)
{
    std::string out = formatdate(date, fs);
    int hour, minute, second;
    decodetime(date, hour, minute, second);
    // A date that wrote nothing gets no time either, and a time of exactly midnight is left out.
    if (!out.empty() && (hour != 0 || minute != 0 || second != 0))
        out += " " + formattime(date, fs);
    return out;
}

namespace {

// Reads typed date and time text from left to right.
class Scanner {
public:
    explicit Scanner(std::string_view text)
        : text_(text)
    {
    }

    bool atend() const { return pos_ == text_.size(); }

    bool literal(std::string_view s)
    {
        // An empty literal never matches, so an empty separator makes any step that needs it fail
        // instead of matching nothing.
        if (s.empty() || !text_.substr(pos_).starts_with(s))
            return false;
        pos_ += s.size();
        return true;
    }

    bool literalnocase(std::string_view s)
    {
        if (s.empty() || !equalsnocase(text_.substr(pos_, s.size()), s))
            return false;
        pos_ += s.size();
        return true;
    }

    bool spaces()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
        return pos_ > start;
    }

    // 1 to maxdigits decimal digits.
    std::optional<int> number(std::size_t maxdigits, std::size_t* count = nullptr)
    {
        std::size_t n = 0;
        int value = 0;
        // Reading stops at maxdigits even when more digits follow: "20240" read for a two-digit
        // day takes "20" and leaves the rest for the next step.
        while (n < maxdigits && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_++] - '0');
            ++n;
        }
        if (count)
            *count = n;
        return n > 0 ? std::optional(value) : std::nullopt;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Where the last day, month or year token of a format ends: literal text
// after it (the closing "." of "yyyy. mm. dd.") need not be typed.
std::size_t lasttokenend(std::string_view format)
{
    std::size_t end = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = lower(format[i]);
        if (c == 'd' || c == 'm' || c == 'y')
            end = i + 1;
    }
    return end;
}

// Two-digit years are taken around 2000: 00 to 49 are 20xx, 50 to 99 19xx.
int widenyear(int year, std::size_t digits)
{
    if (digits > 2)
        return year;
    return year < 50 ? 2000 + year : 1900 + year;
}

std::optional<CivilDate> scandate(Scanner& scan, const FormatSettings& fs)
{
    const std::string_view format = fs.shortDateFormat;
    const std::size_t tokensend = lasttokenend(format);
    int day = 0, month = 0, year = 0;
    std::size_t yeardigits = 0;
    for (std::size_t i = 0; i < format.size();) {
        const char token = lower(format[i]);
        if (token == 'd' || token == 'm' || token == 'y') {
            i += runlength(format, i);
            std::size_t digits = 0;
            // A year takes up to four digits, a day or month two. The number of year digits read
            // decides the widening below.
            const auto value = scan.number(token == 'y' ? 4 : 2, &digits);
            if (!value)
                return std::nullopt;
            (token == 'd' ? day : token == 'm' ? month : year) = *value;
            if (token == 'y')
                yeardigits = digits;
            continue;
        }
        const std::string_view expected
            = format[i] == '/' ? std::string_view(fs.dateSeparator) : format.substr(i, 1);
        const bool found = scan.literal(expected);
        // A missing literal fails only before the last field, so literals after it are optional:
        // with "yyyy. mm. dd." the text "2024. 05. 01" still scans.
        if (!found && i < tokensend)
            return std::nullopt;
        ++i;
    }
    // yeardigits stays 0 when the format has no year token, and year 0 then widens to 2000. A year
    // typed with three digits stays as typed, so "024" is year 24.
    year = widenyear(year, yeardigits);
    if (!isvaliddate(year, month, day))
        return std::nullopt;
    return CivilDate { year, month, day };
}

bool scanampm(Scanner& scan, const FormatSettings& fs, bool& pm)
{
    // Both the locale's strings and plain AM/PM are accepted, in any case. The locale's strings
    // are tried first.
    if (scan.literalnocase(fs.timeAMString) || scan.literalnocase("AM")) {
        pm = false;
        return true;
    }
    if (scan.literalnocase(fs.timePMString) || scan.literalnocase("PM")) {
        pm = true;
        return true;
    }
    return false;
}

// hh:nn[:ss], with an AM or PM text before or after it; the time as a
// fraction of a day.
std::optional<double> scantime(Scanner& scan, const FormatSettings& fs)
{
    bool pm = false;
    // The marker is looked for before the hour first and after the time second, so "PM 3:05" and
    // "3:05 PM" both read.
    bool twelvehour = scanampm(scan, fs, pm);
    if (twelvehour)
        scan.spaces();
    const auto hour = scan.number(2);
    if (!hour || !scan.literal(fs.timeSeparator))
        return std::nullopt;
    const auto minute = scan.number(2);
    if (!minute)
        return std::nullopt;
    std::optional<int> second = 0;
    // When a second separator is present the seconds must follow it. Without one, the seconds stay
    // 0.
    if (scan.literal(fs.timeSeparator) && !(second = scan.number(2)))
        return std::nullopt;
    if (!twelvehour) {
        scan.spaces();
        twelvehour = scanampm(scan, fs, pm);
    }
    int h = *hour;
    if (twelvehour) {
        if (h < 1 || h > 12)
            return std::nullopt;
        // 12 AM becomes hour 0 and 12 PM hour 12, because 12 % 12 is 0 before the PM offset is
        // added.
        h = h % 12 + (pm ? 12 : 0);
    }
    if (h > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    // For example, 18:00:00 is 64800 / 86400 = 0.75.
    return (h * 3600 + *minute * 60 + *second) / 86400.0;
}

} // namespace

bool parsedate(std::string_view text, const FormatSettings& fs, TDateTime& value)
{
    Scanner scan(text);
    const auto date = scandate(scan, fs);
    if (!date)
        return false;
    double time = 0;
    // After the date only a run of spaces and a complete time may follow. Any other trailing text
    // rejects the whole input.
    if (!scan.atend()) {
        if (!scan.spaces())
            return false;
        const auto scanned = scantime(scan, fs);
        if (!scanned || !scan.atend())
            return false;
        time = *scanned;
    }
    const TDateTime day = encodedate(date->year, date->month, date->day);
    // Before 1899-12-30 the day counts are negative and the time still adds to
    // the day's size: -1.25 is 1899-12-29 06:00.
    value = day < 0 ? day - time : day + time;
    return true;
}
