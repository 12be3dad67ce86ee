/*
 * Measures contrast by linearising each sRGB channel, weighting the three channels into a relative
 * luminance, and dividing the lighter luminance by the darker one with 0.05 added to both.
 * readablecolour uses that ratio to binary-search how far a colour must be mixed towards white or
 * black.
 */
#include "base/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb mix(Rgb from, Rgb to, double share)
{
    auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return { channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b) };
}

} // namespace

double luminance(Rgb c)
{
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrastratio(Rgb a, Rgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb readablecolour(Rgb wanted, Rgb background, double ratio)
{
    if (contrastratio(wanted, background) >= ratio)
        return wanted;
    const Rgb white { 255, 255, 255 };
    const Rgb black { 0, 0, 0 };
    // Whichever of white or black gives more contrast with this background is the end the mix
    // moves towards.
    const Rgb towards = contrastratio(white, background) >= contrastratio(black, background) ? white : black;
    // The contrast grows steadily along the mix, so halving finds the least share.
    double enough = 1.0;
    double notenough = 0.0;
    // Sixteen halvings narrow the share to within 1/65536. Because enough starts at 1, the full
    // mix, a result is returned even when no share reaches the ratio.
    for (int i = 0; i < 16; ++i) {
        const double share = (enough + notenough) / 2;
        if (contrastratio(mix(wanted, towards, share), background) >= ratio)
            enough = share;
        else
            notenough = share;
    }
    return mix(wanted, towards, enough);
}
