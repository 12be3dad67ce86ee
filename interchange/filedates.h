// Dates as other programs write them, read by the writer's text and never by
// the reader's locale: ISO 8601 always; numeric dates ("4/6/2003",
// "15.12.2023", "8/12/2015 4:43:15 PM") in the day order the file itself
// proves; English month names ("3 Jan 04", "Jan 3, 2004"); two-digit years as
// 1930 to 2029. The time of day is dropped: a brew log keeps whole days.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "interchange/importedbrew.h"

enum class DayOrder { dayfirst, monthfirst };

// What the dates of a file say about their order: a first number over 12
// proves day-first, a second number over 12 month-first; dates with dots
// ("1.3.2024") are day-first, as everywhere dots are written.
struct DateClues {
    bool dayfirst = false;
    bool monthfirst = false;
    void add(std::string_view text);
};

struct ForeignDate {
    bool read = false;
    TDateTime date = nodate;
    // A numeric date whose day and month could be swapped (4/6/2003).
    bool swappable = false;
};

// One date in the given order of day and month (numeric dates only).
ForeignDate readforeigndate(std::string_view text, DayOrder order);

// The day order of a locale's short date format ("dd/mm/yyyy" day-first).
DayOrder localedayorder(std::string_view shortdateformat);

// "6 April 2003".
std::string spelleddate(TDateTime date);

// The dates of one file, read once the whole file has been seen, so that
// the order is the same for every date in it.
class FileDates {
public:
    // `text` (UTF-8) goes into `field` of brew number `brew` (in file order);
    // `label` names it in the notes ("date", "Date Down").
    void add(std::size_t brew, TDateTime BrewFields::*field, std::string_view text, std::string_view label);
    // Reads every date into its brew: in the order the file proves, else in
    // `fallback`. With `noteguess`, a date read in the fallback order that
    // could be read the other way round gets a note.
    void apply(std::vector<ImportedBrew>& brews, DayOrder fallback, bool noteguess) const;

private:
    struct Pending {
        std::size_t brew;
        TDateTime BrewFields::*field;
        std::string text;
        std::string label;
    };
    std::vector<Pending> pending_;
    DateClues clues_;
};
