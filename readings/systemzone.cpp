#include "readings/systemzone.h"

#include <QDateTime>

UtcSeconds SystemZone::toutc(UtcSeconds wallclock) const
{
    const QDateTime asutc = QDateTime::fromSecsSinceEpoch(wallclock, Qt::UTC);
    return QDateTime(asutc.date(), asutc.time(), Qt::LocalTime).toSecsSinceEpoch();
}
