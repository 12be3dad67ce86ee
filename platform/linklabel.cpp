/*
 * Mouse entry and exit drive the highlight, and sethighlight keeps the underline, the colour and
 * highlighted_ in step. A left click opens address_ through shellopen, which reports through
 * messages_.
 */
#include "platform/linklabel.h"

#include <QMouseEvent>

#include "platform/readablecolour.h"
#include "platform/shell.h"

LinkLabel::LinkLabel(const QString& address, Messages& messages, QWidget* parent)
    : QLabel(address, parent)
    , address_(address)
    , messages_(messages)
{
    setCursor(Qt::PointingHandCursor);
    // Sets the plain link colour and underline from construction, before any mouse event.
    sethighlight(false);
}

void LinkLabel::sethighlight(bool on)
{
    highlighted_ = on;
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
    // The palette's link colour (blue on a light palette), red under the mouse.
    if (on)
        keepreadable(this, QColor(Qt::red));
    else
        keepreadable(this, QPalette::Link);
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    sethighlight(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    sethighlight(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must fall inside the label, so pressing and dragging off it opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        shellopen(address_, messages_);
    QLabel::mouseReleaseEvent(event);
}
