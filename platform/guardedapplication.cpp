/*
 * Routes every event Qt delivers through deliverguarded, so an exception from any handler is
 * reported through Messages and stops in notify.
 */
#include "platform/guardedapplication.h"

#include "platform/slotguard.h"

GuardedApplication::GuardedApplication(int& argc, char** argv, Messages& messages)
    : QApplication(argc, argv)
    , messages_(messages)
{
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    return deliverguarded(messages_, [&] { return QApplication::notify(receiver, event); });
}

bool deliverguarded(Messages& messages, const std::function<bool()>& deliver)
{
    bool handled = true; // an event whose handler raised counts as handled
    // If deliver throws, the assignment never happens and handled keeps its true.
    runguarded(messages, [&] { handled = deliver(); });
    return handled;
}
