// The one guard between the program's work and Qt's event loop.
//
// How errors travel: the core reports by return value (an outcome, or the
// message text to show), and the window that asked shows it through the
// message routines. Exceptions are left for what nobody planned for, and none
// may cross Qt's event loop: a slot whose work could raise one runs it through
// runguarded(), and GuardedApplication does the same for every event.
#pragma once

#include <functional>

class Messages;

// Runs `work`; an exception it raises is shown through `messages` and the work
// stops there. False when it stopped so.
bool runguarded(Messages& messages, const std::function<void()>& work);
