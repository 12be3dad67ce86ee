#include "readings/reading.h"

#include <cstdio>
#include <random>

#include "interchange/isodate.h"
#include "records/tbaccrec.h"

BrewKey brewkeyof(const tbaccrec& rec)
{
    return { rec.num, isodate(rec.down) };
}

std::string newreadingid()
{
    std::random_device source;
    char text[33];
    for (int i = 0; i < 4; ++i)
        std::snprintf(text + 8 * i, 9, "%08x", static_cast<unsigned>(source()));
    return std::string(text, 32);
}
