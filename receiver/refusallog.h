// The receiver's refusals: how many there were, and the last ten with their
// reasons, for the Options dialog and the log.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>

struct Refusal {
    std::chrono::system_clock::time_point when;
    std::string source; // the address it came from
    int status = 0; // the HTTP status it was answered with
    std::string reason;
};

class RefusalLog {
public:
    static constexpr std::size_t kept = 10;

    void add(Refusal refusal);
    std::uint64_t count() const { return count_; }
    const std::deque<Refusal>& latest() const { return latest_; } // oldest first

private:
    std::uint64_t count_ = 0;
    std::deque<Refusal> latest_;
};

// "403 wrong token from 192.168.1.31"
std::string describerefusal(const Refusal& refusal);
