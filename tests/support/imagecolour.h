// How coloured an image looks: an enabled icon is in colour, a disabled one grey.
#pragma once

#include <QColor>
#include <QImage>

#include <algorithm>

// The share of the image's visible pixels that are plainly coloured, not grey.
inline double colouredshare(const QImage& image)
{
    int coloured = 0;
    int visible = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            ++visible;
            if (std::max({ c.red(), c.green(), c.blue() }) - std::min({ c.red(), c.green(), c.blue() }) > 60)
                ++coloured;
        }
    return visible ? double(coloured) / visible : 0;
}
