/*
 * Checks contrastratio, which runs from 1 for two equal colours to 21 for black on white and gives
 * the same value in either order. It also checks readablecolour, which returns the wanted colour
 * unchanged when it already reaches readablecontrast against the background. Otherwise
 * readablecolour returns a colour that does reach it, darkened on a light background or lightened
 * on a dark one, keeping the hue.
 */
#include <gtest/gtest.h>

#include "base/contrast.h"

namespace {

const Rgb white { 255, 255, 255 };
const Rgb black { 0, 0, 0 };
const Rgb red { 255, 0, 0 };
const Rgb green { 0, 128, 0 };
const Rgb blue { 0, 0, 255 };
const Rgb grey { 128, 128, 128 };
const Rgb fusiondark { 53, 53, 53 }; // the window of a dark Fusion palette
const Rgb darkbase { 42, 42, 42 };

TEST(Contrast, KnownRatios)
{
    EXPECT_NEAR(contrastratio(black, white), 21.0, 1e-9);
    EXPECT_NEAR(contrastratio(white, white), 1.0, 1e-9);
    EXPECT_NEAR(contrastratio(red, white), 4.0, 0.01);
    EXPECT_NEAR(contrastratio(green, white), 5.14, 0.01);
    // The ratio does not depend on which colour is the text.
    EXPECT_DOUBLE_EQ(contrastratio(red, black), contrastratio(black, red));
}

TEST(Contrast, ReadableColourKeepsWhatReadsAndMendsWhatDoesNot)
{
    struct Case {
        Rgb wanted, background;
    };
    // Pairs that already read well and pairs that do not, on light and dark backgrounds. These
    // include white on white and black on black, where the colour has to move as far from the
    // background as it can.
    const Case table[] = {
        { green, white },
        { red, white },
        { red, fusiondark },
        { green, darkbase },
        { blue, fusiondark },
        { grey, fusiondark },
        { grey, white },
        { white, white },
        { black, black },
        { { 255, 255, 0 }, white },
    };
    for (const Case& c : table) {
        const Rgb got = readablecolour(c.wanted, c.background);
        EXPECT_GE(contrastratio(got, c.background), readablecontrast)
            << got.r << "," << got.g << "," << got.b << " on " << c.background.r;
        // A colour that already meets the contrast must not be changed at all.
        if (contrastratio(c.wanted, c.background) >= readablecontrast) {
            EXPECT_EQ(got, c.wanted);
        }
    }
}

TEST(Contrast, MendedColoursMoveAwayFromTheBackgroundAndKeepTheirHue)
{
    // On white the red is darkened and green stays at 0; on the dark window red stays full and
    // green and blue rise by the same amount, mixing towards white without losing the red.
    const Rgb onlight = readablecolour(red, white);
    EXPECT_LT(onlight.r, 255); // darkened
    EXPECT_EQ(onlight.g, 0);
    const Rgb ondark = readablecolour(red, fusiondark);
    EXPECT_EQ(ondark.r, 255); // lightened
    EXPECT_GT(ondark.g, 0);
    EXPECT_EQ(ondark.g, ondark.b);
    EXPECT_GT(ondark.r, ondark.g + 60); // still red, not white
}

} // namespace
