// How a window shows an outcome the core returned: a failure as a message
// with its detail, a success not at all.
#pragma once

#include "base/messages.h"
#include "base/status.h"

// True when `status` is ok; else shows it and gives false.
inline bool showfailure(Messages& messages, const Status& status)
{
    if (!status.isok())
        messages.showmsg(status.message(), status.detail());
    return status.isok();
}
