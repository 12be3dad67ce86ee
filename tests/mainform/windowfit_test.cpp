/*
 * Runs fitwindow over a table of cases, each failure tagged with its case's name. A saved window
 * rectangle, the screens present and a minimum size go in, and the rectangle that comes back must
 * lie wholly on one of those screens.
 */
#include <gtest/gtest.h>

#include <climits>

#include "mainform/windowfit.h"

namespace {

const ScreenRect left { 0, 0, 1920, 1040 }; // the primary, less its panel
const ScreenRect right { 1920, 0, 1280, 1024 };
const ScreenRect scaled { 0, 0, 683, 384 }; // 1366 x 768 at 2x
constexpr int minwidth = 580;
constexpr int minheight = 250;

struct FitCase {
    const char* name;
    ScreenRect wanted;
    std::vector<ScreenRect> screens;
    ScreenRect fitted;
};

TEST(WindowFit, AlwaysWhollyOnAScreenThatIsPresent)
{
    // A window off every screen is centred on the first, at (1920 - 790) / 2 = 565 and (1040 -
    // 463) / 2 = 288. One hanging over an edge is pushed back to 1920 - 790 = 1130. A size of zero
    // or less becomes the minimum, centred at 670, 395, and with no screens the rectangle comes
    // back unchanged.
    const FitCase table[] = {
        { "FitsAsSaved", { 100, 80, 790, 463 }, { left, right }, { 100, 80, 790, 463 } },
        { "OnTheSecondScreen", { 2000, 100, 790, 463 }, { left, right }, { 2000, 100, 790, 463 } },
        { "SecondScreenGone", { 2000, 100, 790, 463 }, { left }, { 565, 288, 790, 463 } },
        { "FarOffToTheLeft", { -99999, 50, 790, 463 }, { left, right }, { 565, 288, 790, 463 } },
        { "HugeWidthAndHeight", { 0, 0, INT_MAX, INT_MAX }, { left, right }, { 0, 0, 1920, 1040 } },
        { "HugeWidthFarOff", { INT_MAX, INT_MAX, INT_MAX, INT_MAX }, { left }, { 0, 0, 1920, 1040 } },
        { "NegativeSizeIsNowhere", { 10, 10, -5, 0 }, { left }, { 670, 395, minwidth, minheight } },
        { "HangsOverTheRightEdge", { 1500, 900, 790, 463 }, { left }, { 1130, 577, 790, 463 } },
        { "StraddlesTwoScreensMostlyRight", { 1800, 100, 790, 463 }, { left, right },
            { 1920, 100, 790, 463 } },
        { "CentredDesignSizeAtTwiceTheScale", { 0, 0, 790, 463 }, { scaled }, { 0, 0, 683, 384 } },
        { "ScreenSmallerThanTheMinimum", { 50, 50, 700, 463 }, { { 0, 0, 500, 200 } }, { 0, 0, 500, 200 } },
        { "ScreenNotAtTheOrigin", { 0, 0, 790, 463 }, { { 3000, 500, 1000, 800 } }, { 3105, 668, 790, 463 } },
        { "NoScreens", { -99999, 5, 10, 10 }, {}, { -99999, 5, 10, 10 } },
    };
    for (const FitCase& c : table)
        EXPECT_EQ(fitwindow(c.wanted, c.screens, minwidth, minheight), c.fitted) << c.name;
}

} // namespace
