#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>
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

// The weakest contrast of a text field's outline: the strongest of the pixels
// along its left edge, against the window around the field and against the
// field's base.
double fieldoutlinecontrast(const QStyle& style, const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(window);
    QStyleOptionFrame option;
    option.rect = QRect(5, 5, 50, 20);
    option.palette = palette;
    option.state = QStyle::State_Enabled;
    option.lineWidth = 1;
    {
        QPainter painter(&image);
        style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter);
    }
    double onwindow = 1, onbase = 1;
    for (int x = 3; x < 9; ++x) {
        const auto pixel = torgb(image.pixelColor(x, 15));
        onwindow = std::max(onwindow, contrastratio(pixel, torgb(window)));
        onbase = std::max(onbase, contrastratio(pixel, torgb(palette.color(QPalette::Base))));
    }
    return std::min(onwindow, onbase);
}

// A desktop's dark theme, as GTK's Adwaita gives it to Qt.
QPalette darkdesktop()
{
    QPalette p(QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    return p;
}

TEST(FusionStyle, TextFieldOutlinesShowOnEveryPalette)
{
    const std::unique_ptr<QStyle> style(createfusionstyle());
    const std::unique_ptr<QStyle> plain(QStyleFactory::create("Fusion"));
    for (const QPalette& palette : { darkpalette(), lightpalette(), darkdesktop() }) {
        SCOPED_TRACE(palette.color(QPalette::Base).name().toStdString());
        EXPECT_GE(fieldoutlinecontrast(*style, palette), 3.0);
        EXPECT_GE(uncheckedboxcontrast(*style, palette), 3.0);
    }
    EXPECT_LT(fieldoutlinecontrast(*plain, darkpalette()), 1.5);
}

TEST(FusionStyle, TheSchemesPutTheirPaletteOnWhateverTheDesktopsIs)
{
    applycolourscheme(ColourScheme::dark);
    EXPECT_TRUE(isfusionstyle(QApplication::style()));
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), darkpalette().color(QPalette::Base));
    applycolourscheme(ColourScheme::light);
    EXPECT_TRUE(isfusionstyle(QApplication::style()));
    // Every role is the scheme's own, so none comes from a dark desktop.
    EXPECT_EQ(lightpalette().resolveMask(), ~QPalette::ResolveMask(0));
    EXPECT_EQ(darkpalette().resolveMask(), ~QPalette::ResolveMask(0));
    EXPECT_EQ(QApplication::palette().color(QPalette::Inactive, QPalette::Base),
        lightpalette().color(QPalette::Inactive, QPalette::Base));
    // The offscreen desktop gives Fusion: ours stays on for its frames.
    applycolourscheme(ColourScheme::desktop);
    EXPECT_TRUE(isfusionstyle(QApplication::style()));
}

} // namespace
