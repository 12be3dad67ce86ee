// SIGTERM, SIGHUP and SIGINT (a shutdown without a session manager, `kill`, a
// closed terminal, Ctrl+C) as an ordinary Qt signal. The handler only writes
// a byte to a socket pair; a socket notifier reads it on the window's thread,
// where the program can close as the window's close button does.
#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; there is one such object in the program.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // False when the handlers could not be installed.
    bool installed() const { return notifier_ != nullptr; }

signals:
    // One of the signals arrived; `signal` is its number.
    void terminationrequested(int signal);

private:
    void readsignal();

    QSocketNotifier* notifier_ = nullptr;
};

// Closes `window` as a click on its close button does, once the modal
// dialogs and message boxes open over it have been closed (each as its own
// close button would), so that the window's close runs in the main loop.
void closelikeclosebutton(QWidget& window);
