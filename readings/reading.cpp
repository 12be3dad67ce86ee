#include "readings/reading.h"

#include <cstdio>
#include <random>

#include "interchange/isodate.h"
#include "records/tbaccrec.h"

BrewKey brewkeyof(const tbaccrec& rec)
{
    return brewkey(rec.num, rec.down);
}

BrewKey brewkey(std::int32_t num, TDateTime down)
{
    return { num, isodate(down) };
}

std::string newreadingid(UtcSeconds taken)
{
    // Straight from the system's source each time: a generator seeded once
    // would repeat its ids in a forked process. Opened once per thread.
    thread_local std::random_device source;
    char text[40];
    std::snprintf(text, sizeof text, "%012llx%04x%08x%08x",
        static_cast<unsigned long long>(taken) & 0xFFFFFFFFFFFFull, source() & 0xFFFFu, source(), source());
    return std::string(text, 32);
}
