// The system clock in local time.
#pragma once

#include "base/clock.h"

class SystemClock : public Clock {
public:
    TDateTime now() const override;
};
