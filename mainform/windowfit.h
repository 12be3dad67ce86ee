// Where the main window opens: always on a screen that is present, at a size
// that fits it, whatever the settings hold (a monitor that has gone, a value
// typed by hand, a desktop scaled up since the last run).
#pragma once

#include <vector>

struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// `wanted`: the window's frame as the settings and the defaults ask for it.
// `screens`: the area each screen leaves for windows, the primary one first.
// Returns the frame on the screen that holds the largest part of `wanted`
// (centred on the primary screen when no screen holds any of it), no larger
// than that screen and no smaller than the minimum unless the screen is, and
// moved as little as it takes to lie wholly on it. No screens: `wanted`.
ScreenRect fitwindow(
    const ScreenRect& wanted, const std::vector<ScreenRect>& screens, int minwidth, int minheight);
