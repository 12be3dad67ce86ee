// The system's time zone for times that files write without one.
#pragma once

#include "base/tdatetime.h"
#include "readings/isotime.h"

class SystemZone : public LocalZone {
public:
    UtcSeconds toutc(UtcSeconds wallclock) const override;
};

// A UTC time as the user's local day count, for showing it as the program
// shows dates; and back.
TDateTime localdaycount(UtcSeconds when);
UtcSeconds utcofdaycount(TDateTime local);
