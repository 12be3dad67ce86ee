#include "platform/colourscheme.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include <memory>

#include "platform/fusionstyle.h"

namespace {

// The style the desktop gave the program, before any scheme.
const QString& desktopstyle()
{
    static const QString name = QApplication::style()->name();
    return name;
}
void setfusionstyle()
{
    if (!isfusionstyle(QApplication::style()))
        QApplication::setStyle(createfusionstyle());
}

} // namespace

QPalette darkpalette()
{
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(232, 232, 232);
    const QColor disabledtext(127, 127, 127);
    QPalette p(window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    p.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(255, 110, 110));
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(30, 30, 30));
    p.setColor(QPalette::Shadow, QColor(10, 10, 10));
    p.setColor(QPalette::Link, QColor(110, 170, 255));
    p.setColor(QPalette::LinkVisited, QColor(190, 140, 255));
    p.setColor(QPalette::Highlight, QColor(42, 110, 190));
    p.setColor(QPalette::HighlightedText, Qt::white);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, disabledtext);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, disabledtext);
    p.setResolveMask(~QPalette::ResolveMask(0));
    return p;
}

QPalette lightpalette()
{
    // Fusion's own palette; taken whole, so that no role is left for a dark
    // desktop theme to fill in.
    std::unique_ptr<QStyle> fusion(createfusionstyle());
    QPalette p = fusion->standardPalette();
    p.setResolveMask(~QPalette::ResolveMask(0));
    return p;
}

void applycolourscheme(ColourScheme scheme)
{
    // Our Fusion for the schemes of our own, and for a desktop that gives the
    // program Fusion (a GTK desktop does): it frames check boxes and fields
    // readably on any palette. Another desktop style comes back as it was.
    const bool fusiondesktop = desktopstyle().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0;
    if (scheme != ColourScheme::desktop || fusiondesktop)
        setfusionstyle();
    else if (isfusionstyle(QApplication::style()))
        QApplication::setStyle(desktopstyle());
    switch (scheme) {
    case ColourScheme::desktop:
        // An empty palette follows the desktop's again, changes included.
        QApplication::setPalette(QPalette());
        break;
    case ColourScheme::light:
        QApplication::setPalette(lightpalette());
        break;
    case ColourScheme::dark:
        QApplication::setPalette(darkpalette());
        break;
    }
}
