// Text colours that stay readable on whatever background the desktop's
// palette gives: the contrast ratio of two colours as the web's accessibility
// guidelines define it, and the colour nearest a wanted one that reaches it.
#pragma once

struct Rgb {
    int r = 0, g = 0, b = 0; // 0 to 255
    bool operator==(const Rgb&) const = default;
};

// The relative luminance: 0 for black, 1 for white.
double luminance(Rgb colour);
// From 1 (no contrast) to 21 (black on white).
double contrastratio(Rgb a, Rgb b);

// The contrast normal text needs to read well.
inline constexpr double readablecontrast = 4.5;

// `wanted` itself when it reads well on `background`; otherwise `wanted`
// mixed with white (on a dark background) or black (on a light one), just as
// far as it takes to reach `ratio`, so that red stays recognisably red.
Rgb readablecolour(Rgb wanted, Rgb background, double ratio = readablecontrast);
