/*
 * Builds the status bar line from a ReceiverState snapshot by trying, in order, nothing, a
 * problem, the waiting devices and the listening address. ageof turns seconds into a coarse age.
 */
#include "receiver/receiverstatus.h"

std::string ageof(std::int64_t seconds)
{
    if (seconds < 60)
        return "just now";
    if (seconds < 3600)
        return std::to_string(seconds / 60) + " min ago";
    // Hours are used below two days, so 90000 seconds reads "25 h ago" rather than "1 days ago".
    if (seconds < 2 * 86400)
        return std::to_string(seconds / 3600) + " h ago";
    return std::to_string(seconds / 86400) + " days ago";
}

namespace {

// Three names at most, so that the status bar does not widen the window.
std::string waitingtext(const std::vector<std::string>& devices)
{
    if (devices.size() == 1)
        return "New device " + devices.front() + ": assign it to a brew";
    constexpr std::size_t named = 3;
    std::string names;
    for (std::size_t i = 0; i < devices.size() && i < named; ++i)
        names += (i == 0 ? "" : ", ") + devices[i];
    // With five devices the text reads "a, b, c and 2 more".
    if (devices.size() > named)
        names += " and " + std::to_string(devices.size() - named) + " more";
    return "New devices " + names + ": assign them to a brew";
}

} // namespace

std::string receiverstatus(const ReceiverState& state)
{
    if (!state.on)
        return {};
    // A problem hides the waiting devices, so the line does not ask for assignments while readings
    // are not received.
    if (!state.problem.empty())
        return "Not receiving readings: " + state.problem;
    if (!state.waitingdevices.empty())
        return waitingtext(state.waitingdevices);
    std::string text = "Receiving readings on " + state.host + ":" + std::to_string(state.port);
    if (!state.lastdevice.empty())
        text += " \u00b7 " + state.lastdevice + " " + ageof(state.secondsago);
    return text;
}
