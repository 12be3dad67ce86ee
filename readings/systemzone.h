// The system's time zone for times that files write without one.
#pragma once

#include "readings/isotime.h"

class SystemZone : public LocalZone {
public:
    UtcSeconds toutc(UtcSeconds wallclock) const override;
};
