/*
 * Sizes and places windows within a screen's free area. windowroom() takes the frame spares off
 * the available size, and fitat() shrinks a window to that room. It then centres the frame on a
 * point or on the screen and clamps it onto the free area, using the frame framesize() measures on
 * a shown window.
 */
#include "platform/windowroom.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

const QScreen* screenof(const QWidget* widget)
{
    const QScreen* screen = widget ? widget->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

QSize framesize(const QWidget* window)
{
    const QSize measured = window->frameGeometry().size() - window->geometry().size();
    // A positive height means the window manager has already framed the window; otherwise the
    // assumed spares are used.
    if (window->isVisible() && measured.height() > 0)
        return measured;
    return { framespare, framespare + titlespare };
}

QSize windowroom(const QWidget* widget)
{
    const QScreen* screen = screenof(widget);
    if (!screen)
        return { QWIDGETSIZE_MAX, QWIDGETSIZE_MAX };
    const QSize room = screen->availableGeometry().size() - QSize(framespare, framespare + titlespare);
    // On a tiny screen the room stays at least 1x1.
    return room.expandedTo({ 1, 1 });
}

namespace {

// Fits `window` to the room on the screen of `owner` (of the window when
// null) and centres it on `centre`, or on that screen when `centre` is null.
void fitat(QWidget* window, const QWidget* owner, const QPoint* centre)
{
    const QWidget* home = owner ? owner : window;
    const QScreen* screen = screenof(home);
    if (!screen)
        return;
    const QSize room = windowroom(home);
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    const QRect area = screen->availableGeometry();
    QRect frame(QPoint(0, 0), window->size() + framesize(window));
    frame.moveCenter(centre ? *centre : area.center());
    // The upper bound never drops below the left edge, so a frame wider than the area starts at
    // that edge. For example, an area of 0..1279 and a 1400-wide frame give max(0, 1280-1400) = 0.
    frame.moveLeft(
        std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())));
    frame.moveTop(
        std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    window->move(frame.topLeft());
}

} // namespace

void fitover(QWidget* window, const QWidget* owner)
{
    const QPoint centre = owner ? owner->frameGeometry().center() : QPoint();
    fitat(window, owner, owner ? &centre : nullptr);
}

void fitcentred(QWidget* window, const QWidget* owner)
{
    fitat(window, owner, nullptr);
}
