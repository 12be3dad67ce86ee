// Icons from the desktop's icon theme, by their freedesktop names, with
// drawings of our own shipped for a theme that lacks one.
#pragma once

#include <QIcon>
#include <QStringList>

// The theme's icon `name` ("list-add", "edit-delete", ...), or our own
// drawing of it. Both kinds look disabled on a disabled button and in full
// colour on an enabled one.
QIcon themeicon(const QString& name);

// The names we ship a drawing for.
QStringList ownthemeiconnames();

// The program's icon: the one installed in the icon theme under the
// application id, or the drawing built into the program.
QIcon applicationicon();

// The application id: the desktop entry's name and the icon's.
inline constexpr char applicationid[] = "example.orvanti.Malvora";
