// The settings the Options dialog shows and changes.
#pragma once

#include <string>

#include "platform/colourscheme.h"

// The report font-size attribute, quotes included, as the reports write it.
inline const std::string smallfontsize = "\"1\"";
inline const std::string largefontsize = "\"2\"";

// The most days of daily snapshots the dialog offers to keep.
inline constexpr int maxsnapshotdays = 3650;

struct OptionsValues {
    std::string FontSize = smallfontsize;
    bool MetricUnits = true;
    bool tips = true; // the main window's tool tips
    ColourScheme colours = ColourScheme::desktop;
    int snapshotdays = 30; // daily snapshots of the data file kept; 0 takes none
    std::string datafile = {}; // shown; "Move to..." moves it
};
