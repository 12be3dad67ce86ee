// Day-first settings with a comma decimal separator, as many European
// systems have them.
#pragma once

#include "base/formatsettings.h"

inline FormatSettings commadecimalsettings()
{
    FormatSettings fs;
    fs.decimalSeparator = ",";
    fs.thousandSeparator = ".";
    fs.dateSeparator = ".";
    fs.shortDateFormat = "dd.mm.yyyy";
    return fs;
}
