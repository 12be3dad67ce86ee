// The words of an outcome in one line, for a load or save whose failure is
// told with more words around it.
#pragma once

#include <string>

#include "base/status.h"

inline std::string statuswords(const Status& status)
{
    return status.detail().empty() ? status.message() : status.message() + " " + status.detail();
}
