// The wireless hydrometers as the Readings window of one brew offers them:
// which device fills this brew, which fill another brew in the fermenter,
// and which are free.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "readings/readingstore.h"

struct DeviceChoice {
    std::string name; // "iSpindel001"
    std::string text; // as listed: "iSpindel001", or "iSpindel001 (now: 12 Stout)"
    std::string otherbrew; // the brew it fills now when that is another one ("12 Stout")
    bool fillsthis = false;
};

// The label of a brew in the fermenter ("12 Stout"); none for a brew that
// has been bottled or is no longer in the data file.
using FermentingBrew = std::function<std::optional<std::string>(const BrewKey&)>;

// The devices, in their order, as the window of `brew` lists them. A device
// whose brew has been bottled or is gone fills nothing any more: it is free.
std::vector<DeviceChoice> devicechoices(
    const std::vector<Device>& devices, const BrewKey& brew, const FermentingBrew& fermenting);
