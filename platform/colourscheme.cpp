#include "platform/colourscheme.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include <map>
#include <string>

#include "platform/fusionstyle.h"

namespace {

// The style the desktop gave the program, before any scheme.
const QString& desktopstyle()
{
    static const QString name = QApplication::style()->name();
    return name;
}
// The palettes a desktop theme gives single kinds of widget (Qt asks the
// theme for these classes), before any scheme: a scheme of our own must win
// over them too, and the desktop's come back with its colours.
const std::map<std::string, QPalette>& themedpalettes()
{
    static const std::map<std::string, QPalette> palettes = [] {
        std::map<std::string, QPalette> found;
        for (const char* name : { "QToolButton", "QAbstractButton", "QCheckBox", "QRadioButton",
                 "QHeaderView", "QAbstractItemView", "QMessageBoxLabel", "QTabBar", "QLabel", "QGroupBox",
                 "QMenu", "QMenuBar", "QTextEdit", "QTextControl", "QLineEdit" }) {
            const QPalette own = QApplication::palette(name);
            if (own != QApplication::palette())
                found.emplace(name, own);
        }
        return found;
    }();
    return palettes;
}

void setpalette(const QPalette& palette)
{
    QApplication::setPalette(palette);
    for (const auto& [name, themed] : themedpalettes())
        QApplication::setPalette(palette.resolveMask() == 0 ? themed : palette, name.c_str());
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
    // Fusion's light colours, written out: Fusion's own standard palette
    // follows a dark desktop theme.
    const QColor window(239, 239, 239);
    const QColor disabledtext(190, 190, 190);
    QPalette p(window);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(110, 110, 110));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(202, 202, 202));
    p.setColor(QPalette::Mid, QColor(184, 184, 184));
    p.setColor(QPalette::Dark, QColor(159, 159, 159));
    p.setColor(QPalette::Shadow, QColor(118, 118, 118));
    p.setColor(QPalette::Link, QColor(0, 0, 238));
    p.setColor(QPalette::LinkVisited, QColor(85, 26, 139));
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::HighlightedText, Qt::white);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        p.setColor(QPalette::Disabled, role, disabledtext);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    p.setResolveMask(~QPalette::ResolveMask(0));
    return p;
}

void applycolourscheme(ColourScheme scheme)
{
    // Our Fusion for the schemes of our own, and for a desktop that gives the
    // program Fusion (a GTK desktop does): it frames check boxes and fields
    // readably on any palette. Another desktop style comes back as it was.
    themedpalettes(); // as the desktop gave them, before any change
    const bool fusiondesktop = desktopstyle().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0;
    if (scheme != ColourScheme::desktop || fusiondesktop)
        setfusionstyle();
    else if (isfusionstyle(QApplication::style()))
        QApplication::setStyle(desktopstyle());
    switch (scheme) {
    case ColourScheme::desktop:
        // An empty palette follows the desktop's again, changes included.
        setpalette(QPalette());
        break;
    case ColourScheme::light:
        setpalette(lightpalette());
        break;
    case ColourScheme::dark:
        setpalette(darkpalette());
        break;
    }
}
