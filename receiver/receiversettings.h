// The receiver's settings, kept with the program's other settings: whether
// it is on, its port and its token. The window and --receive-readings share
// them, so that a device set up once reaches either.
#pragma once

#include <string>

#include "base/settingsstore.h"

inline constexpr int defaultreceiverport = 8080;

struct ReceiverSettings {
    bool on = false; // "Receive readings from wireless hydrometers"
    int port = defaultreceiverport;
    std::string token; // empty until the receiver first runs
};

ReceiverSettings readreceiversettings(SettingsStore& store);
void writereceiversettings(SettingsStore& store, const ReceiverSettings& settings);
