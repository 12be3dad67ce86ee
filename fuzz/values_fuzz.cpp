// Typed numbers and dates, and the calendar: any text is read with one of a
// few locales, any stored day count is shown, and what reads as a date shows
// and reads back as the same day.
//   input: [locale, 1 byte] [day count, 8 bytes] [Julian day, 4 bytes] [text]
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "base/calendar.h"
#include "base/formatsettings.h"
#include "base/valueparse.h"
#include "fuzzsupport.h"

namespace {

FormatSettings locale(std::uint8_t choice)
{
    FormatSettings fs = choice & 1 ? commadecimalsettings() : FormatSettings {};
    static const char* const dates[] = { "dd/mm/yyyy", "m/d/yyyy", "yyyy/mm/dd", "d/m/yyyy" };
    static const char* const separators[] = { "/", ".", "-", " " };
    static const char* const times[] = { "hh:nn:ss", "h:nn ampm" };
    fs.shortDateFormat = dates[(choice >> 1) & 3];
    fs.dateSeparator = separators[(choice >> 3) & 3];
    fs.longTimeFormat = times[(choice >> 5) & 1];
    return fs;
}

template <typename T> T take(const std::uint8_t*& data)
{
    T value;
    std::memcpy(&value, data, sizeof value);
    data += sizeof value;
    return value;
}

bool sameday(const CivilDate& a, const CivilDate& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

void readtext(std::string_view text, const FormatSettings& fs)
{
    (void)strip(text);
    (void)getint(text);
    (void)getreal(text, fs);
    (void)getdate(text, fs);

    std::int32_t whole = 0;
    if (parseint(text, whole)) {
        std::int32_t again = 0;
        if (!parseint(std::to_string(whole), again) || again != whole)
            fuzzfinding("a whole number does not read back");
    }
    double real = 0;
    if (parsereal(text, fs, real)) {
        (void)formatfixed(real, 2, fs);
        (void)formatgeneral(real, fs);
    }
    TDateTime date = 0;
    if (parsedate(text, fs, date) && isdatetimeinrange(date)) {
        TDateTime again = 0;
        if (!parsedate(formatdate(date, fs), fs, again) || !sameday(decodedate(again), decodedate(date)))
            fuzzfinding("a date does not read back as the same day");
        (void)formatdatetime(date, fs);
    }
    try {
        const int julian = ymdtojulian(text);
        (void)juliantoymd(julian);
    } catch (const std::invalid_argument&) {
        // Text whose parts are not numbers: the caller is told so.
    }
}

// A day count as a data file may hold it: any binary64 at all.
void showdaycount(TDateTime stored, const FormatSettings& fs)
{
    (void)formatdate(stored, fs);
    (void)formattime(stored, fs);
    (void)formatdatetime(stored, fs);
    (void)ymdoftdate(stored);
    (void)isoutdate(stored);
    int hour = 0;
    int minute = 0;
    int second = 0;
    decodetime(stored, hour, minute, second);
    const CivilDate day = decodedate(stored);
    if (!isvaliddate(day.year, day.month, day.day))
        fuzzfinding("a day count decoded to a date that does not exist");
    if (isdatetimeinrange(stored) && !sameday(decodedate(encodedate(day.year, day.month, day.day)), day))
        fuzzfinding("a date does not encode back to its day");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t head = 1 + sizeof(double) + sizeof(std::int32_t);
    if (size < head)
        return 0;
    const std::uint8_t* at = data;
    const FormatSettings fs = locale(take<std::uint8_t>(at));
    const auto stored = take<double>(at);
    const auto julian = take<std::int32_t>(at);
    readtext({ reinterpret_cast<const char*>(at), size - head }, fs);
    showdaycount(stored, fs);
    (void)juliantoymd(julian);
    return 0;
}
