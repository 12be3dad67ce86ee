/*
 * Keeps this copy's note through Qt. The note's identity comes from the host name, the user from
 * the environment, and the process id. open() reads the other copies' notes, then writes this
 * copy's note and restarts an hourly timer that writes it again, well within the 12-hour limit
 * after which a note counts as gone.
 */
#include "sync/opennotekeeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QSysInfo>
#include <QTimer>

#include "platform/qtext.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

namespace {

constexpr int refreshhours = 1;

std::string username()
{
    // Takes the first non-empty of these variables, and "user" if none is set.
    for (const char* var : { "USER", "USERNAME", "LOGNAME" }) {
        const QString name = qEnvironmentVariable(var);
        if (!name.isEmpty())
            return fromqs(name);
    }
    return "user";
}

NoteReader reader(const OpenNote& me)
{
    return { me.host, me.process, QDateTime::currentSecsSinceEpoch(), &processrunning };
}

} // namespace

bool processrunning(std::int64_t process)
{
#ifdef Q_OS_WIN
    HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(process));
    // A process that exists but cannot be opened answers "access denied". Any other failure means
    // it is gone.
    if (!handle)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(handle, &code) && code == STILL_ACTIVE;
    CloseHandle(handle);
    return running;
#else
    // kill() with 0 or a negative id addresses a process group or every process, not one process,
    // so such ids count as not running.
    if (process <= 0)
        return false;
    // A process of another user answers "not permitted", and runs.
    return ::kill(pid_t(process), 0) == 0 || errno == EPERM;
#endif
}

OpenNoteKeeper::OpenNoteKeeper(QObject* parent)
    : QObject(parent)
    , refresh_(new QTimer(this))
{
    note_.host = fromqs(QSysInfo::machineHostName());
    note_.user = username();
    note_.process = QCoreApplication::applicationPid();
    // One hour is 3,600,000 milliseconds.
    refresh_->setInterval(refreshhours * 60 * 60 * 1000);
    connect(refresh_, &QTimer::timeout, this, &OpenNoteKeeper::refresh);
}

OpenNoteKeeper::~OpenNoteKeeper()
{
    close();
}

std::vector<OpenNote> OpenNoteKeeper::open(const std::string& datafile)
{
    close();
    // Other notes are read before this copy's note is written and before path_ is set.
    std::vector<OpenNote> others = othercopies(realfileops(), datafile, reader(note_));
    path_ = opennotepath(datafile, note_.host, note_.user);
    // since is set once per open. refresh() updates only updated.
    note_.since = QDateTime::currentSecsSinceEpoch();
    refresh();
    refresh_->start();
    return others;
}

void OpenNoteKeeper::close()
{
    refresh_->stop();
    // An empty path means no note was written. A failed remove is ignored.
    if (!path_.empty())
        realfileops().remove(path_);
    path_.clear();
}

// A note that cannot be written only means the other computer is not told;
// the data file itself is not at stake, so nothing is shown.
void OpenNoteKeeper::refresh()
{
    note_.updated = QDateTime::currentSecsSinceEpoch();
    writeopennote(realfileops(), path_, note_);
}

QString OpenNoteKeeper::message(const OpenNote& other)
{
    const QDateTime since = QDateTime::fromSecsSinceEpoch(other.since);
    // A time from today shows as "HH:mm"; any other day shows the locale's short date and time.
    const QString when = since.date() == QDate::currentDate()
        ? since.toString("HH:mm")
        : QLocale().toString(since, QLocale::ShortFormat);
    return toqs(othercopymessage(other, fromqs(when)));
}
