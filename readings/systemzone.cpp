/*
 * Converts between UTC seconds and wall-clock time in the system zone as Qt sees it, and between
 * those and the day count the program shows dates in.
 */
#include "readings/systemzone.h"

#include <QDateTime>

#include <cmath>

UtcSeconds SystemZone::toutc(UtcSeconds wallclock) const
{
    const QDateTime asutc = QDateTime::fromSecsSinceEpoch(wallclock, Qt::UTC);
    return QDateTime(asutc.date(), asutc.time(), Qt::LocalTime).toSecsSinceEpoch();
}

namespace {

constexpr double unixepochday = 25569.0; // 1970-01-01 as a day count

} // namespace

TDateTime localdaycount(UtcSeconds when)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(when).toLocalTime();
    // The local fields are relabelled as UTC so the seconds count wall-clock time. For example,
    // 1970-01-02 06:00 local gives 108000 s, which is day count 25570.25.
    const QDateTime wallclock(local.date(), local.time(), Qt::UTC);
    return unixepochday + double(wallclock.toSecsSinceEpoch()) / 86400.0;
}

UtcSeconds utcofdaycount(TDateTime local)
{
    const auto wallclock = static_cast<UtcSeconds>(std::llround((local - unixepochday) * 86400.0));
    return SystemZone().toutc(wallclock);
}
