/*
 * Turns one brew record into the UTF-8 texts of the brew list's ten visible columns, and gives the
 * name the list shows for a brew. Each helper returns an empty string for a value that was not
 * given: numbers below their minimum, dates equal to nodate (or, for bottled, those isoutdate
 * picks out), and reals marked as not given.
 */
#include "mainform/brewrows.h"

#include <utility>

#include "base/calendar.h"
#include "base/codepage.h"
#include "base/formatsettings.h"
#include "base/valueparse.h"

namespace {

std::string number(std::int32_t value, bool shown)
{
    return shown ? std::to_string(value) : std::string();
}

std::string date(TDateTime value, bool shown, const FormatSettings& fs)
{
    return shown ? formatdate(value, fs) : std::string();
}

std::string real(double value, const FormatSettings& fs)
{
    return isnotgiven(value) ? std::string() : formatfixed(value, 1, fs);
}

} // namespace

std::string brewname(const tbaccrec& rec)
{
    const std::string batchname = getshortstring(rec.batchname);
    return ansitoutf8(strip(batchname).empty() ? getshortstring(rec.kit) : batchname);
}

std::array<std::string, positioncolumn> brewrowtexts(const tbaccrec& rec, const FormatSettings& fs)
{
    // The entries follow the column order: number, name, down, bottled, days1, days2, brew
    // temperature, alcohol, minub, maxub. Real values show one decimal.
    return {
        number(rec.num, rec.num > 0),
        brewname(rec),
        date(rec.down, rec.down != nodate, fs),
        date(rec.bottled, !isoutdate(rec.bottled), fs),
        number(rec.days1, rec.days1 >= 0),
        number(rec.days2, rec.days2 >= 0),
        real(rec.brewtemp, fs),
        real(rec.alc, fs),
        date(rec.minub, rec.minub != nodate, fs),
        date(rec.maxub, rec.maxub != nodate, fs),
    };
}
