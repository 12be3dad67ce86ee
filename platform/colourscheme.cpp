#include "platform/colourscheme.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include <initializer_list>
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

struct RoleColour {
    QPalette::ColorRole role;
    QColor colour;
};

// A palette with every role of every group given: `roles` in all groups,
// then `disabled` in the disabled group only.
QPalette filledpalette(
    const QColor& window, std::initializer_list<RoleColour> roles, std::initializer_list<RoleColour> disabled)
{
    QPalette p(window);
    for (const RoleColour& r : roles)
        p.setColor(r.role, r.colour);
    for (const RoleColour& r : disabled)
        p.setColor(QPalette::Disabled, r.role, r.colour);
    p.setResolveMask(~QPalette::ResolveMask(0));
    return p;
}

} // namespace

QPalette darkpalette()
{
    const QColor window(53, 53, 53);
    const QColor text(232, 232, 232);
    const QColor disabledtext(127, 127, 127);
    return filledpalette(window,
        { { QPalette::WindowText, text }, { QPalette::Base, QColor(35, 35, 35) },
            { QPalette::AlternateBase, QColor(45, 45, 45) }, { QPalette::ToolTipBase, QColor(25, 25, 25) },
            { QPalette::ToolTipText, text }, { QPalette::PlaceholderText, QColor(150, 150, 150) },
            { QPalette::Text, text }, { QPalette::Button, window }, { QPalette::ButtonText, text },
            { QPalette::BrightText, QColor(255, 110, 110) }, { QPalette::Light, QColor(80, 80, 80) },
            { QPalette::Midlight, QColor(66, 66, 66) }, { QPalette::Mid, QColor(40, 40, 40) },
            { QPalette::Dark, QColor(30, 30, 30) }, { QPalette::Shadow, QColor(10, 10, 10) },
            { QPalette::Link, QColor(110, 170, 255) }, { QPalette::LinkVisited, QColor(190, 140, 255) },
            { QPalette::Highlight, QColor(42, 110, 190) }, { QPalette::HighlightedText, Qt::white } },
        { { QPalette::WindowText, disabledtext }, { QPalette::Text, disabledtext },
            { QPalette::ButtonText, disabledtext }, { QPalette::Highlight, QColor(80, 80, 80) },
            { QPalette::HighlightedText, disabledtext } });
}

QPalette lightpalette()
{
    // Fusion's light colours, written out: Fusion's own standard palette
    // follows a dark desktop theme.
    const QColor window(239, 239, 239);
    const QColor disabledtext(190, 190, 190);
    return filledpalette(window,
        { { QPalette::WindowText, Qt::black }, { QPalette::Base, Qt::white },
            { QPalette::AlternateBase, QColor(247, 247, 247) },
            { QPalette::ToolTipBase, QColor(255, 255, 220) }, { QPalette::ToolTipText, Qt::black },
            { QPalette::PlaceholderText, QColor(110, 110, 110) }, { QPalette::Text, Qt::black },
            { QPalette::Button, window }, { QPalette::ButtonText, Qt::black },
            { QPalette::BrightText, Qt::white }, { QPalette::Light, Qt::white },
            { QPalette::Midlight, QColor(202, 202, 202) }, { QPalette::Mid, QColor(184, 184, 184) },
            { QPalette::Dark, QColor(159, 159, 159) }, { QPalette::Shadow, QColor(118, 118, 118) },
            { QPalette::Link, QColor(0, 0, 238) }, { QPalette::LinkVisited, QColor(85, 26, 139) },
            { QPalette::Highlight, QColor(48, 140, 198) }, { QPalette::HighlightedText, Qt::white } },
        { { QPalette::WindowText, disabledtext }, { QPalette::Text, disabledtext },
            { QPalette::ButtonText, disabledtext }, { QPalette::Base, window },
            { QPalette::Highlight, QColor(145, 145, 145) } });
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
