/*
 * Builds FormatSettings from a QLocale. The separators and the AM/PM texts come straight from the
 * locale; the date and time formats are converted from Qt's format strings by the base helpers.
 */
#include "platform/systemlocale.h"

#include <QLocale>

#include "base/localeformat.h"
#include "platform/qtext.h"

FormatSettings localeformatsettings(const QLocale& locale)
{
    FormatSettings fs;
    fs.decimalSeparator = fromqs(locale.decimalPoint());
    fs.thousandSeparator = fromqs(locale.groupSeparator());
    DateFormatParts date = datefromqtformat(fromqs(locale.dateFormat(QLocale::ShortFormat)));
    fs.shortDateFormat = std::move(date.shortDateFormat);
    fs.dateSeparator = std::move(date.dateSeparator);
    TimeFormatParts time = timefromqtformat(fromqs(locale.timeFormat(QLocale::LongFormat)));
    fs.longTimeFormat = std::move(time.longTimeFormat);
    fs.timeSeparator = std::move(time.timeSeparator);
    fs.timeAMString = fromqs(locale.amText());
    fs.timePMString = fromqs(locale.pmText());
    return fs;
}

FormatSettings systemformatsettings()
{
    // The static is built on the first call only, so later changes to the system locale are not
    // seen; each call returns a copy.
    static const FormatSettings settings = localeformatsettings(QLocale::system());
    return settings;
}
