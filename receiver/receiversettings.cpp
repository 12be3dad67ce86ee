/*
 * Reads and writes the receiver's three settings as strings in the settings store under fixed
 * keys. A missing or malformed value leaves the struct's default in place.
 */
#include "receiver/receiversettings.h"

#include <charconv>

ReceiverSettings readreceiversettings(SettingsStore& store)
{
    ReceiverSettings settings;
    settings.on = store.readstring("ReceiveReadings").value_or("0") == "1";
    if (const auto port = store.readstring("ReceiverPort")) {
        int value = 0;
        const auto [end, error] = std::from_chars(port->data(), port->data() + port->size(), value);
        // The port is kept only when the whole string parses as a number from 1 to 65535, so
        // "80x", "0" or "70000" leave the default.
        if (error == std::errc() && end == port->data() + port->size() && value > 0 && value < 65536)
            settings.port = value;
    }
    settings.token = store.readstring("ReceiverToken").value_or("");
    return settings;
}

void writereceiversettings(SettingsStore& store, const ReceiverSettings& settings)
{
    store.writestring("ReceiveReadings", settings.on ? "1" : "0");
    store.writestring("ReceiverPort", std::to_string(settings.port));
    store.writestring("ReceiverToken", settings.token);
}
