#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "base/contrast.h"
#include "platform/colourscheme.h"
#include "platform/fusionstyle.h"
#include "platform/readablecolour.h"

namespace {

// The strongest contrast between the base and any pixel of an unchecked
// list check box drawn on it: how well the box shows.
double uncheckedboxcontrast(const QStyle& style, const QPalette& palette, bool enabled = true)
{
    const QColor base = palette.color(QPalette::Base);
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(base);
    QStyleOptionViewItem option;
    option.rect = QRect(4, 4, 16, 16);
    option.palette = palette;
    option.state = QStyle::State_Off;
    option.state.setFlag(QStyle::State_Enabled, enabled);
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    option.checkState = Qt::Unchecked;
    {
        QPainter painter(&image);
        style.drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &option, &painter);
    }
    double strongest = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            strongest = std::max(strongest, contrastratio(torgb(image.pixelColor(x, y)), torgb(base)));
        }
    return strongest;
}

TEST(FusionStyle, AnUncheckedListBoxShowsOnTheDarkAndTheLightPalette)
{
    const std::unique_ptr<QStyle> style(createfusionstyle());
    // Qt's own Fusion is what left the box faint, and all but invisible on the dark palette.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create("Fusion"));
    EXPECT_GE(uncheckedboxcontrast(*style, darkpalette()), 3.0);
    EXPECT_LT(uncheckedboxcontrast(*plain, darkpalette()), 1.5);
    const QPalette light = plain->standardPalette();
    EXPECT_GE(uncheckedboxcontrast(*style, light), 3.0);
    EXPECT_LT(uncheckedboxcontrast(*plain, light), 3.0);
    // A disabled box keeps Fusion's faint frame.
    EXPECT_EQ(uncheckedboxcontrast(*style, light, false), uncheckedboxcontrast(*plain, light, false));
}

TEST(FusionStyle, TheSchemesPutTheStyleOnAndTakeItOff)
{
    applycolourscheme(ColourScheme::dark);
    EXPECT_TRUE(isfusionstyle(QApplication::style()));
    applycolourscheme(ColourScheme::light);
    EXPECT_TRUE(isfusionstyle(QApplication::style()));
    applycolourscheme(ColourScheme::desktop);
    EXPECT_FALSE(isfusionstyle(QApplication::style()));
}

} // namespace
