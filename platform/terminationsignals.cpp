#include "platform/terminationsignals.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] written by the handler, [1] read by the notifier.
int signalpipe[2] = { -1, -1 };

constexpr int handled[] = { SIGTERM, SIGHUP, SIGINT };

extern "C" void onsignal(int signal)
{
    // Only async-signal-safe calls here, and errno as the interrupted code
    // left it. The handler's end does not block: when the pipe is full, a
    // byte is already waiting to end the program, and this one is dropped.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalpipe[0], &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalpipe) != 0)
        return;
    ::fcntl(signalpipe[0], F_SETFL, ::fcntl(signalpipe[0], F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(signalpipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readsignal);
    struct sigaction action { };
    action.sa_handler = onsignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : handled)
        sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    for (int signal : handled)
        std::signal(signal, SIG_DFL);
    if (notifier_)
        notifier_->setEnabled(false);
    if (signalpipe[0] >= 0) {
        ::close(signalpipe[0]);
        ::close(signalpipe[1]);
        signalpipe[0] = signalpipe[1] = -1;
    }
}

void TerminationSignals::readsignal()
{
    unsigned char byte = 0;
    if (::read(signalpipe[1], &byte, 1) == 1)
        emit terminationrequested(byte);
}

void closelikeclosebutton(QWidget& window)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != &window && widget->isVisible() && qobject_cast<QDialog*>(widget))
            widget->close();
    }
    // A dialog's own loop ends only after this returns: the window closes
    // once control is back in the loop that runs it.
    QTimer::singleShot(0, &window, [target = QPointer<QWidget>(&window)] {
        if (target)
            target->close();
    });
}
