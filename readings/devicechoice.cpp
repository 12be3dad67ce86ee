/*
 * Builds the list entry of each device in the given order. When the callback still names a
 * device's brew, the device either fills this brew or carries that other brew's label; a device
 * with no brew, or with a brew the callback does not name, is free.
 */
#include "readings/devicechoice.h"

std::vector<DeviceChoice> devicechoices(
    const std::vector<Device>& devices, const BrewKey& brew, const FermentingBrew& fermenting)
{
    std::vector<DeviceChoice> choices;
    choices.reserve(devices.size());
    for (const Device& device : devices) {
        DeviceChoice choice { device.name, device.name, {}, false };
        const std::optional<std::string> fills = device.brew ? fermenting(*device.brew) : std::nullopt;
        if (fills && *device.brew == brew) {
            choice.fillsthis = true;
        } else if (fills) {
            choice.otherbrew = *fills;
            choice.text += " (now: " + *fills + ")";
        }
        choices.push_back(std::move(choice));
    }
    return choices;
}
