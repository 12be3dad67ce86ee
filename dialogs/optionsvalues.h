// The settings the Options dialog shows and changes.
#pragma once

#include <string>

#include "platform/colourscheme.h"

// The report font-size attribute, quotes included, as the reports write it.
inline const std::string smallfontsize = "\"1\"";
inline const std::string largefontsize = "\"2\"";

// The most days of daily snapshots the dialog offers to keep.
inline constexpr int maxsnapshotdays = 3650;
// The most days the fermentation verdict can ask the gravity to hold.
inline constexpr int maxstabledays = 14;

struct OptionsValues {
    std::string FontSize = smallfontsize;
    bool MetricUnits = true;
    bool tips = true; // the main window's tool tips
    ColourScheme colours = ColourScheme::desktop;
    int snapshotdays = 30; // daily snapshots of the data file kept; 0 takes none
    int stabledays = 3; // the gravity holds this many days before a brew is ready to bottle
    bool plato = false; // readings' gravities in degrees Plato
    std::string datafile = {}; // shown; "Move to..." moves it
};
