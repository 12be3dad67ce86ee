/*
 * Keeps, for each source, the times of its latest perminute requests and refuses one when the
 * oldest of them is under 60 seconds old; when maxsources are held, the source heard from least
 * recently is dropped first.
 */
#include "receiver/ratelimit.h"

bool RateLimit::allow(const std::string& source, double seconds)
{
    if (sources_.size() >= maxsources && !sources_.contains(source))
        forgetoldest();
    Source& s = sources_[source];
    s.last = seconds;
    // Example: with 60 times kept and the oldest at 100.0, a request at 159.9 is refused and one
    // at 160.0 is allowed.
    const bool full = s.times.size() >= perminute && seconds - s.times.front() < 60.0;
    s.times.push_back(seconds);
    if (s.times.size() > perminute)
        s.times.pop_front();
    return !full;
}

void RateLimit::forgetoldest()
{
    auto oldest = sources_.begin();
    for (auto it = sources_.begin(); it != sources_.end(); ++it) {
        if (it->second.last < oldest->second.last)
            oldest = it;
    }
    if (oldest != sources_.end())
        sources_.erase(oldest);
}
