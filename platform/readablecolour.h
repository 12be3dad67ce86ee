// Colours the program chooses for text, kept readable on the background the
// palette gives: light or dark, and after the desktop's palette changes.
#pragma once

#include <QColor>
#include <QPalette>

#include "base/contrast.h"

class QWidget;

Rgb torgb(const QColor& colour);

// `wanted`, lightened or darkened just as far as it takes to reach `ratio`
// on `background`: by default, to read well as text.
QColor readableon(const QColor& wanted, const QColor& background, double ratio = readablecontrast);

// Shows the widget's text in `wanted` (or in a colour of its palette, such as
// QPalette::Link), mended to read well on the widget's background, now and
// after every palette change. A later call replaces the wanted colour.
void keepreadable(QWidget* widget, const QColor& wanted);
void keepreadable(QWidget* widget, QPalette::ColorRole wanted);
