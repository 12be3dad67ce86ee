#include "receiver/guardedtcpserver.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

#include "receiver/sourcename.h"

namespace {

QByteArray statusline(int status)
{
    return status == 413 ? "413 Payload Too Large" : "503 Service Unavailable";
}

} // namespace

GuardedTcpServer::GuardedTcpServer(QObject* parent)
    : QTcpServer(parent)
{
}

void GuardedTcpServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(lifetimems, socket, [socket] { socket->abort(); });
    if (open_ >= maxconnections) {
        refuse(socket, 503, tr("too many connections"));
        return;
    }
    ++open_;
    connect(socket, &QObject::destroyed, this, [this] { --open_; });
    guard(socket);
    addPendingConnection(socket);
}

// Counts what arrives before the HTTP server reads it (this slot is connected
// first), and stops a connection that sends more than a request may hold.
// The socket never buffers much more than that, so memory stays bounded even
// before the count is reached.
void GuardedTcpServer::guard(QTcpSocket* socket)
{
    socket->setReadBufferSize(maxrequestbytes + 1024);
    auto received = std::make_shared<qint64>(0);
    connect(socket, &QTcpSocket::bytesWritten, socket, [received] { *received = 0; });
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
        *received += socket->bytesAvailable();
        if (*received > maxrequestbytes)
            refuse(socket, 413, tr("request too large"));
    });
}

void GuardedTcpServer::refuse(QTcpSocket* socket, int status, const QString& reason)
{
    // Nothing more of this connection reaches the HTTP server: what is left
    // is read and dropped while the answer goes out.
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    if (socket->isTransactionStarted())
        socket->commitTransaction();
    socket->setReadBufferSize(0);
    socket->readAll();
    connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
    const QString source = sourcename(socket->peerAddress());
    socket->write("HTTP/1.1 " + statusline(status) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
    emit refused(source, status, reason);
}
