// The style of the program's own colour schemes, and of a desktop that gives
// the program Fusion: Qt's Fusion, with the frames of a check box and of a
// text field drawn so that they show. Fusion frames a check box in a shade
// of the window colour, which on a dark palette is nearly the colour of a
// list's rows (an unchecked box there was all but invisible) and on a light
// one a pale grey on white.
#pragma once

class QStyle;

// A new Fusion style with readable check box and field frames; the caller
// owns it.
QStyle* createfusionstyle();

// True when the application's style is one made by createfusionstyle().
bool isfusionstyle(const QStyle* style);
