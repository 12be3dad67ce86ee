/*
 * Gives the current local time as a TDateTime: encodedate's day number plus the fraction of the
 * day gone, at 86400000 milliseconds a day, so noon adds 0.5.
 */
#include "platform/qtclock.h"

#include <QDateTime>

#include "base/calendar.h"

TDateTime SystemClock::now() const
{
    const QDateTime t = QDateTime::currentDateTime();
    const QDate d = t.date();
    const QTime tm = t.time();
    return encodedate(d.year(), d.month(), d.day()) + tm.msecsSinceStartOfDay() / 86400000.0;
}
