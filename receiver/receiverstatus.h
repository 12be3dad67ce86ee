// The receiver's line in the window's status bar.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ReceiverState {
    bool on = false;
    std::string problem; // why it is not receiving although on ("Port 8080 is taken")
    std::string host; // the address a device reaches ("192.168.1.20")
    int port = 0;
    std::string lastdevice; // the device heard from last; empty before the first reading
    std::int64_t secondsago = 0; // since its reading
    std::vector<std::string> waitingdevices; // devices whose readings wait for a brew, first come first
};

// "Receiving readings on 192.168.1.20:8080 · iSpindel001 3 min ago"; while
// devices wait for a brew, "New device iSpindel001: assign it to a brew" (with
// two or more "New devices iSpindel001, Tilt Red: assign them to a brew"); or
// what stops it; empty while the receiver is off.
std::string receiverstatus(const ReceiverState& state);

// "just now", "3 min ago", "2 h ago", "4 days ago"
std::string ageof(std::int64_t seconds);
