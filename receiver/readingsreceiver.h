// The receiver for wireless hydrometers: an HTTP server that answers one
// request, POST /api/readings with one reading and the token, and refuses
// everything else with its status. Accepted readings go to a ReadingSink.
// Every request counts against its source's rate (60 a minute, 429 beyond);
// the listening socket bounds connections, their time and their size.
#pragma once

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QString>

#include "receiver/devicereading.h"
#include "receiver/ratelimit.h"
#include "receiver/readingsink.h"
#include "receiver/refusallog.h"

class GuardedTcpServer;

class ReadingsReceiver : public QAbstractHttpServer {
    Q_OBJECT
public:
    // `token` is what every reading must carry.
    ReadingsReceiver(ReadingSink& sink, const QString& token, QObject* parent = nullptr);
    ~ReadingsReceiver() override;

    // Listens on `port` (0 picks a free one); false, with the reason in
    // problem(), when the port is taken or cannot be had.
    bool start(quint16 port, const QHostAddress& address = QHostAddress::Any);
    bool running() const;
    quint16 port() const;
    QString problem() const { return problem_; }

    const RefusalLog& refusals() const { return refusals_; }
    int openconnections() const;
    std::size_t sourcecount() const { return ratelimit_.sourcecount(); }

signals:
    void readingarrived(const DeviceReading& reading, const SinkOutcome& outcome);
    void refused(const Refusal& refusal);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    ReadingSink& sink_;
    QByteArray token_;
    GuardedTcpServer* listener_ = nullptr;
    QString problem_;
    RateLimit ratelimit_;
    RefusalLog refusals_;
    QElapsedTimer steady_;

    void refuse(const QString& source, int status, const QString& reason);
};

// The addresses of this computer that a device on the network can reach
// (IPv4, not the loopback), for the address to type into the device.
QStringList reachableaddresses();

// "http://192.168.1.20:8080/api/readings"
QString readingsurl(const QString& host, quint16 port);

// A new random token: 16 letters and digits.
QString newreceivertoken();
