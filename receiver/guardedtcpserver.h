// The receiver's listening socket, which keeps what a stranger on the network
// can cost bounded: at most 16 connections at once, each closed 5 s after it
// opened, and none that sends more than one small request can hold (answered
// 413 before it is read whole). What it refuses it reports.
#pragma once

#include <QTcpServer>

class QTcpSocket;

class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    static constexpr int maxconnections = 16;
    static constexpr int lifetimems = 5000;
    // A request's head and a 4 KiB body fit with room to spare.
    static constexpr qint64 maxrequestbytes = 12 * 1024;

    explicit GuardedTcpServer(QObject* parent = nullptr);

    int openconnections() const { return open_; }

signals:
    void refused(const QString& source, int status, const QString& reason);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    int open_ = 0;

    void guard(QTcpSocket* socket);
    void refuse(QTcpSocket* socket, int status, const QString& reason);
};
