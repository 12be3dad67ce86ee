#include "mainform/windowfit.h"

#include <algorithm>
#include <cstdint>

namespace {

// Computed in 64 bits: a stored width of 2147483647 must not wrap around.
std::int64_t overlap(std::int64_t from1, std::int64_t length1, std::int64_t from2, std::int64_t length2)
{
    return std::max<std::int64_t>(
        0, std::min(from1 + std::max<std::int64_t>(length1, 0), from2 + length2) - std::max(from1, from2));
}

std::int64_t sharedarea(const ScreenRect& a, const ScreenRect& b)
{
    return overlap(a.x, a.width, b.x, b.width) * overlap(a.y, a.height, b.y, b.height);
}

// A length no larger than the screen's and, where the screen allows, no
// smaller than the minimum.
int fitlength(int wanted, int minimum, int screen)
{
    return std::clamp(wanted, std::min(minimum, screen), screen);
}

// The start that keeps [start, start + length) inside the screen.
int fitstart(int wanted, int length, int screenstart, int screenlength)
{
    return std::clamp(wanted, screenstart, screenstart + screenlength - length);
}

} // namespace

ScreenRect fitwindow(
    const ScreenRect& wanted, const std::vector<ScreenRect>& screens, int minwidth, int minheight)
{
    if (screens.empty())
        return wanted;
    const ScreenRect* home = &screens.front();
    std::int64_t best = 0;
    for (const ScreenRect& screen : screens) {
        const std::int64_t area = sharedarea(wanted, screen);
        if (area > best) {
            best = area;
            home = &screen;
        }
    }
    ScreenRect fitted;
    fitted.width = fitlength(wanted.width, minwidth, home->width);
    fitted.height = fitlength(wanted.height, minheight, home->height);
    if (best == 0) {
        fitted.x = home->x + (home->width - fitted.width) / 2;
        fitted.y = home->y + (home->height - fitted.height) / 2;
    } else {
        fitted.x = fitstart(wanted.x, fitted.width, home->x, home->width);
        fitted.y = fitstart(wanted.y, fitted.height, home->y, home->height);
    }
    return fitted;
}
