/*
 * Reads dates written by other programs into day numbers, without using the locale. DateScanner
 * splits text into runs of digits, runs of letters and single characters; readforeigndate tries
 * ISO first, then numeric forms, then month-name forms. FileDates queues each date with its brew
 * index, field and label while DateClues gathers evidence of the day order. So apply must come
 * after the last add, and it picks one day order for the whole file.
 */
#include "interchange/filedates.h"

#include <array>
#include <cctype>
#include <charconv>

#include "base/calendar.h"
#include "interchange/isodate.h"

namespace {

constexpr std::array<std::string_view, 12> monthnames = { "january", "february", "march", "april", "may",
    "june", "july", "august", "september", "october", "november", "december" };

// Takes only the ASCII digits, whatever the locale, matching what std::from_chars accepts.
bool isdigit(char c)
{
    return c >= '0' && c <= '9';
}

// The cast keeps bytes above 0x7F, such as UTF-8 lead bytes, from reaching std::isalpha as
// negative values.
bool isalpha(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Reads the text piece by piece: runs of digits, runs of letters, and the
// characters between them.
class DateScanner {
public:
    explicit DateScanner(std::string_view text)
        : text_(text)
    {
    }
    bool atend() const { return at_ >= text_.size(); }
    char peek() const { return atend() ? '\0' : text_[at_]; }
    std::string_view rest() const { return text_.substr(at_); }
    bool digits(int& value, std::size_t& count)
    {
        const std::size_t from = at_;
        // At most five digits are taken, so the value always fits in an int; a longer run reads as
        // five digits with count 5, which every caller refuses.
        while (!atend() && isdigit(text_[at_]) && at_ - from < 5)
            ++at_;
        count = at_ - from;
        return count > 0 && std::from_chars(text_.data() + from, text_.data() + at_, value).ec == std::errc();
    }
    std::string_view letters()
    {
        const std::size_t from = at_;
        while (!atend() && isalpha(text_[at_]))
            ++at_;
        return text_.substr(from, at_ - from);
    }
    bool take(char c)
    {
        if (peek() != c)
            return false;
        ++at_;
        return true;
    }
    void skip(std::string_view chars)
    {
        while (!atend() && chars.find(text_[at_]) != std::string_view::npos)
            ++at_;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// A year as written: four digits, or two read as 1930 to 2029.
bool fullyear(int value, std::size_t digits, int& year)
{
    if (digits == 4) {
        year = value;
        return true;
    }
    if (digits == 2) {
        // For example, 29 gives 2029 and 30 gives 1930; one, three or five digits are refused
        // below.
        year = value < 30 ? 2000 + value : 1900 + value;
        return true;
    }
    return false;
}

// What may follow a date: nothing, or a time of day ("4:43:15 PM",
// "T10:30:00Z"), which is not kept.
bool timeorend(std::string_view rest)
{
    if (rest.empty())
        return true;
    // After a space or "T", only digits and the characters of times and zones may follow. So
    // "8/12/2015 4:43:15 PM" passes, but "3 Jan 04 extra" does not.
    if (rest[0] != ' ' && rest[0] != 'T')
        return false;
    for (char c : rest.substr(1))
        if (!isdigit(c) && std::string_view(" :.+-ZAPMapm").find(c) == std::string_view::npos)
            return false;
    return true;
}

int monthnumber(std::string_view word)
{
    // A name needs three letters or more and is matched as a prefix of a month name: "Mar" and
    // "marc" give 3, while "ju" and "juneau" give 0.
    if (word.size() < 3)
        return 0;
    std::string low(word);
    for (char& c : low)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (low == "sept")
        return 9;
    for (std::size_t i = 0; i < monthnames.size(); ++i)
        if (monthnames[i].starts_with(low))
            return static_cast<int>(i) + 1;
    return 0;
}

struct Numeric {
    int first = 0, second = 0, year = 0;
    bool yearfirst = false;
    bool dotted = false; // "15.12.2023": nobody writes the month first with dots
};

// "4/6/2003", "15.12.23", "2003/04/06", each part one or two digits (the
// year two or four), one separator throughout.
bool readnumeric(std::string_view text, Numeric& n)
{
    DateScanner scan(text);
    int a = 0, b = 0, c = 0;
    std::size_t da = 0, db = 0, dc = 0;
    if (!scan.digits(a, da))
        return false;
    const char separator = scan.peek();
    if (separator != '/' && separator != '.' && separator != '-')
        return false;
    scan.take(separator);
    scan.skip(" ");
    if (!scan.digits(b, db) || !scan.take(separator))
        return false;
    scan.skip(" ");
    if (!scan.digits(c, dc) || !timeorend(scan.rest()) || db > 2)
        return false;
    // A four-digit lead with a short last part is year-first: "2003/04/06" gives first 4, second
    // 6, year 2003.
    if (da == 4 && dc <= 2) {
        n = { b, c, a, true };
        return true;
    }
    n.yearfirst = false;
    n.dotted = separator == '.';
    n.first = a;
    n.second = b;
    return da <= 2 && fullyear(c, dc, n.year);
}

// "3 Jan 04", "03-Jan-2004", "Jan 3, 2004", "January 3 2004".
bool readnamed(std::string_view text, int& year, int& month, int& day)
{
    DateScanner scan(text);
    std::size_t count = 0, yeardigits = 0;
    int value = 0;
    // When a number leads, the form is day-first ("03-Jan-2004"); otherwise it is month-first
    // ("Jan 3, 2004"). A missing name gives month 0, which the final check refuses.
    if (scan.digits(day, count)) {
        if (count > 2)
            return false;
        scan.skip(" -./");
        month = monthnumber(scan.letters());
        scan.skip(" -./,");
    } else {
        month = monthnumber(scan.letters());
        scan.skip(" -./");
        if (!scan.digits(day, count) || count > 2)
            return false;
        scan.skip(" ,-./");
    }
    return month > 0 && scan.digits(value, yeardigits) && fullyear(value, yeardigits, year)
        && timeorend(scan.rest());
}

} // namespace

void DateClues::add(std::string_view text)
{
    Numeric n;
    // Unreadable and year-first texts give no clue. The flags only ever turn on, so one date of
    // each kind leaves both set and the order unproven.
    if (!readnumeric(text, n) || n.yearfirst)
        return;
    dayfirst = dayfirst || (n.first > 12 && n.second <= 12) || n.dotted;
    monthfirst = monthfirst || (n.second > 12 && n.first <= 12);
}

ForeignDate readforeigndate(std::string_view text, DayOrder order)
{
    ForeignDate result;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    TDateTime iso = nodate;
    if (parseisodate(text, iso)) {
        result.read = true;
        result.date = static_cast<double>(daynumber(iso));
        return result;
    }
    int year = 0, month = 0, day = 0;
    Numeric n;
    if (readnumeric(text, n)) {
        year = n.year;
        // Year-first dates keep their order whatever `order` says. "4/6/2003" read day-first gives
        // 4 June 2003 and is swappable; "4/4/2003" is not, as both readings agree.
        const bool dayfirst = order == DayOrder::dayfirst && !n.yearfirst;
        month = dayfirst ? n.second : n.first;
        day = dayfirst ? n.first : n.second;
        result.swappable = !n.yearfirst && n.first <= 12 && n.second <= 12 && n.first != n.second;
    } else if (!readnamed(text, year, month, day)) {
        return result;
    }
    if (!isvaliddate(year, month, day))
        return result;
    result.read = true;
    result.date = encodedate(year, month, day);
    return result;
}

DayOrder localedayorder(std::string_view format)
{
    const std::size_t d = format.find_first_of("dD");
    const std::size_t m = format.find_first_of("mM");
    // The result is month-first only when an m comes before any d, so "M/d/yyyy" and also
    // "yyyy-MM-dd" give month-first; a format with neither gives day-first.
    return m != std::string_view::npos && (d == std::string_view::npos || m < d) ? DayOrder::monthfirst
                                                                                 : DayOrder::dayfirst;
}

std::string spelleddate(TDateTime date)
{
    const CivilDate d = decodedate(date);
    // The month must be 1 to 12, since it indexes the name table directly; the day is written
    // without a leading zero.
    std::string month(monthnames[static_cast<std::size_t>(d.month - 1)]);
    month[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(month[0])));
    return std::to_string(d.day) + " " + month + " " + std::to_string(d.year);
}

void FileDates::add(
    std::size_t brew, TDateTime BrewFields::*field, std::string_view text, std::string_view label)
{
    // An empty text is neither counted nor queued, so its field keeps its value. Text and label
    // are copied.
    if (text.empty())
        return;
    clues_.add(text);
    pending_.push_back({ brew, field, std::string(text), std::string(label) });
}

void FileDates::apply(std::vector<ImportedBrew>& brews, DayOrder fallback, bool noteguess) const
{
    // The order counts as proven only when exactly one flag is set; no clues, or clues both ways,
    // fall back to `fallback`.
    const bool proven = clues_.dayfirst != clues_.monthfirst;
    const DayOrder order = proven ? (clues_.dayfirst ? DayOrder::dayfirst : DayOrder::monthfirst) : fallback;
    for (const Pending& p : pending_) {
        ImportedBrew& brew = brews[p.brew];
        const ForeignDate date = readforeigndate(p.text, order);
        if (!date.read) {
            brew.problems.push_back(p.label + " \"" + p.text + "\" could not be read");
            continue;
        }
        brew.fields.*p.field = date.date;
        // With nothing proven and a month-first fallback, "4/6/2003" becomes 6 April 2003 with the
        // note "date 4/6/2003 read as 6 April 2003; day and month could be swapped".
        if (!proven && noteguess && date.swappable)
            brew.problems.push_back(p.label + " " + p.text + " read as " + spelleddate(date.date)
                + "; day and month could be swapped");
    }
}
