// At most 60 requests a minute from one source (an address on the network).
// Refused requests count too, so that a source that keeps flooding stays
// refused. Memory is bounded: at most `maxsources` sources are remembered,
// each with at most 60 times; the one heard from least recently is forgotten
// first.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>

class RateLimit {
public:
    static constexpr std::size_t perminute = 60;
    static constexpr std::size_t maxsources = 1024;

    // Whether a request from `source` at `seconds` (any steady count of
    // seconds) is within the limit; it is counted either way.
    bool allow(const std::string& source, double seconds);

    std::size_t sourcecount() const { return sources_.size(); }

private:
    struct Source {
        std::deque<double> times; // the latest requests, oldest first, at most `perminute`
        double last = 0;
    };
    std::unordered_map<std::string, Source> sources_;

    void forgetoldest();
};
