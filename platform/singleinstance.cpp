#include "platform/singleinstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include "platform/instancefolder.h"
#include "platform/qtext.h"

namespace {

const QByteArray wakeword = "MALVORA";

// Closes a connection without hearing it.
void dropclient(QLocalSocket* client)
{
    client->setProperty("dropped", true);
    client->abort();
    client->deleteLater();
}

// Not QStandardPaths' runtime location: without XDG_RUNTIME_DIR it falls back
// to a name in the shared /tmp that another user could take first.
InstanceFolder defaultfolder()
{
#ifdef Q_OS_UNIX
    return chooseinstancefolder(qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(),
        fromqs(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)));
#else
    return { fromqs(QDir::tempPath()), {} }; // the user's own temporary folder
#endif
}

} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent)
    , folder_(folder)
{
    if (!folder_.isEmpty())
        return;
    const InstanceFolder chosen = defaultfolder();
    folder_ = toqs(chosen.path);
    problem_ = toqs(chosen.problem);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Start SingleInstance::start()
{
    if (folder_.isEmpty() || !QDir().mkpath(folder_)) {
        if (problem_.isEmpty())
            problem_ = tr("The folder \"%1\" cannot be created.").arg(folder_);
        return Start::failed;
    }
    lock_ = std::make_unique<QLockFile>(folder_ + "/malvora.lock");
    // A running copy may run for weeks: only a dead holder makes the lock stale.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        if (lock_->error() != QLockFile::LockFailedError) {
            problem_ = tr("The lock file \"%1\" cannot be written.").arg(folder_ + "/malvora.lock");
            return Start::failed;
        }
        if (tellrunningcopy())
            return Start::othertold;
        problem_ = tr("Malvora is already running but does not answer. Close it, or end it if it "
                      "hangs, and start Malvora again.");
        return Start::failed;
    }

    const QString socket = folder_ + "/malvora.socket";
    QLocalServer::removeServer(socket); // left behind by a copy that died
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->setMaxPendingConnections(maxclients);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptclients);
    // Without the socket the program still runs; a later copy then says so.
    server_->listen(socket);
    return Start::first;
}

void SingleInstance::acceptclients()
{
    while (QLocalSocket* client = server_->nextPendingConnection()) {
        if (clients_ >= maxclients) {
            dropclient(client);
            continue;
        }
        ++clients_;
        // One byte past the word shows a message that is too long; the socket
        // never buffers more.
        client->setReadBufferSize(wakeword.size() + 1);
        connect(client, &QObject::destroyed, this, [this] { --clients_; });
        connect(client, &QLocalSocket::readyRead, this, [client] { readmessage(client); });
        connect(client, &QLocalSocket::disconnected, this, [this, client] { endmessage(client); });
        QTimer::singleShot(clienttimeoutms, client, [client] { dropclient(client); });
        readmessage(client);
    }
}

// A connection is dropped at the first byte that strays from the word.
void SingleInstance::readmessage(QLocalSocket* client)
{
    const QByteArray got = client->peek(wakeword.size() + 1);
    if (!wakeword.startsWith(got))
        dropclient(client);
}

// A later copy sends the word and hangs up: the word alone is heard.
void SingleInstance::endmessage(QLocalSocket* client)
{
    const bool heard = !client->property("dropped").toBool() && client->readAll() == wakeword;
    client->deleteLater();
    if (heard)
        emit activate();
}

// The first copy may be starting up and not listen yet, so the call is tried
// again for a moment.
bool SingleInstance::tellrunningcopy()
{
    const QDeadlineTimer deadline(3000);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(folder_ + "/malvora.socket");
        if (socket.waitForConnected(500)) {
            socket.write(wakeword);
            const bool sent = socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return sent;
        }
        QThread::msleep(100);
    }
    return false;
}
