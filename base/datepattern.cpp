/*
 * Compiles a short date format once into a list of steps: runs of literal text, and day, month or
 * year fields each with a width. append replays those steps for each date and writes them through
 * a TailWriter.
 */
#include "base/datepattern.h"

#include "base/calendar.h"
#include "base/formattokens.h"
#include "base/tailwriter.h"

DatePattern::DatePattern(std::string_view format, std::string_view separator)
    : format_(format)
    , separator_(separator)
{
    for (std::size_t i = 0; i < format.size();) {
        const char token = lower(format[i]);
        if (token == 'd' || token == 'm' || token == 'y') {
            const std::size_t width = runlength(format, i);
            i += width;
            const Part part = token == 'd' ? Part::day : token == 'm' ? Part::month : Part::year;
            // "dd" gives a wide day and "d" a narrow one. A wide year needs three or more letters,
            // so "yy" stays two-digit and "yyy" writes four digits.
            steps_.push_back({ part, width >= (part == Part::year ? 3u : 2u), {} });
            continue;
        }
        // Neighbouring literal characters merge into one text step, with "/" replaced by the
        // separator.
        if (steps_.empty() || steps_.back().part != Part::text)
            steps_.push_back({ Part::text, false, {} });
        steps_.back().text += format[i] == '/' ? separator : format.substr(i, 1);
        ++i;
    }
}

void DatePattern::append(std::string& out, const CivilDate& date) const
{
    TailWriter writer(out);
    for (const Step& step : steps_) {
        switch (step.part) {
        case Part::text:
            writer.put(step.text);
            break;
        case Part::day:
            writer.putnumber(date.day, step.wide ? 2 : 1);
            break;
        case Part::month:
            writer.putnumber(date.month, step.wide ? 2 : 1);
            break;
        case Part::year:
            if (step.wide)
                writer.putnumber(date.year, 4);
            else
                writer.putnumber(date.year % 100, 2);
            break;
        }
    }
}
