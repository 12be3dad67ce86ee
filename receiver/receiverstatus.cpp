#include "receiver/receiverstatus.h"

std::string ageof(std::int64_t seconds)
{
    if (seconds < 60)
        return "just now";
    if (seconds < 3600)
        return std::to_string(seconds / 60) + " min ago";
    if (seconds < 2 * 86400)
        return std::to_string(seconds / 3600) + " h ago";
    return std::to_string(seconds / 86400) + " days ago";
}

std::string receiverstatus(const ReceiverState& state)
{
    if (!state.on)
        return {};
    if (!state.problem.empty())
        return "Not receiving readings: " + state.problem;
    if (!state.waitingdevice.empty())
        return "New device " + state.waitingdevice + ": assign it to a brew";
    std::string text = "Receiving readings on " + state.host + ":" + std::to_string(state.port);
    if (!state.lastdevice.empty())
        text += " \u00b7 " + state.lastdevice + " " + ageof(state.secondsago);
    return text;
}
