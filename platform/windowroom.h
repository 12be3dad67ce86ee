// Room for the program's windows on small screens (a laptop's screen at a
// large scaling): what a window may take on its screen once the window
// manager has added its frame and title bar, and placing it there.
#pragma once

#include <QSize>

class QWidget;

// What a window manager adds around a window: assumed until a window has
// been shown and its frame can be measured.
inline constexpr int framespare = 16;
inline constexpr int titlespare = 40;

// The largest inner size a window on the screen of `widget` (the primary
// screen when null) can have with its frame on the screen's free area.
QSize windowroom(const QWidget* widget);
// The frame's width and height beyond the inner size: measured on a shown
// window, the spares above on one not shown yet.
QSize framesize(const QWidget* window);
// Makes `window` no larger than the room on its owner's screen and puts it
// over the middle of `owner` (of the screen when null), moved as little as
// it takes to lie wholly on that screen. A window fixed at a larger size
// keeps its size.
void fitover(QWidget* window, const QWidget* owner);
// The same in the middle of the screen of `owner` (of the window's own
// screen when null).
void fitcentred(QWidget* window, const QWidget* owner);
