// Qt ends a program that cannot reach a display with abort() (status 134),
// after a message about platform plugins that sends the user the wrong way.
// While a DisplayGuard lives (around the construction of the application
// object), that end says instead that Malvora needs a graphical display,
// with Qt's reason, on standard error, and exits with status 1.
#pragma once

class DisplayGuard {
public:
    DisplayGuard();
    // Passes the messages held back on to Qt's handler.
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};
