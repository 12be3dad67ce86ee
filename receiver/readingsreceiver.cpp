/*
 * Serves the readings endpoint on Qt's HTTP server. start() binds a GuardedTcpServer, and
 * handleRequest() passes each request through the rate limit, then checkreadingrequest(), then the
 * sink. Refusals from all three places, and those the listener makes itself, go through refuse(),
 * which logs them in refusals_ and emits them. Each answer closes its connection. The free
 * functions give the addresses, URL and token that a device is set up with.
 */
#include "receiver/readingsreceiver.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUrl>

#include <chrono>
#include <string>

#include "receiver/guardedtcpserver.h"
#include "receiver/readingrequest.h"
#include "receiver/sourcename.h"

namespace {

// Any method other than these seven becomes "OTHER", which fails the POST check like any other
// non-POST.
std::string methodname(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    default:
        return "OTHER";
    }
}

// Header names are compared without regard to case, and the first match wins. A missing header
// gives an empty value, which is refused as neither JSON nor a form.
QByteArray headervalue(const QHttpServerRequest& request, const QByteArray& name)
{
    for (const auto& [key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QHttpServerResponder::StatusCode statuscode(int status)
{
    return static_cast<QHttpServerResponder::StatusCode>(status);
}

// A device sends one reading a connection: each answer ends its connection,
// which frees the slot for the next one.
void answer(QHttpServerResponder& responder, QTcpSocket* socket, int status, const QByteArray& text)
{
    responder.write(
        text + "\n", { { "Content-Type", "text/plain" }, { "Connection", "close" } }, statuscode(status));
    // Queued, so the disconnect runs from the event loop after this handler has returned.
    QMetaObject::invokeMethod(socket, &QTcpSocket::disconnectFromHost, Qt::QueuedConnection);
}

} // namespace

ReadingsReceiver::ReadingsReceiver(ReadingSink& sink, const QString& token, QObject* parent)
    : QAbstractHttpServer(parent)
    , sink_(sink)
    , token_(token.toUtf8())
{
    // A steady clock for the rate limit, which changes to the system time cannot move.
    steady_.start();
}

ReadingsReceiver::~ReadingsReceiver() = default;

bool ReadingsReceiver::start(quint16 port, const QHostAddress& address)
{
    // The receiver is its parent. On a failed listen it is deleted at once, so no idle listener
    // stays behind.
    auto* listener = new GuardedTcpServer(this);
    if (!listener->listen(address, port)) {
        problem_ = listener->serverError() == QAbstractSocket::AddressInUseError
            ? tr("port %1 is taken").arg(port)
            : tr("port %1 cannot be used: %2").arg(port).arg(listener->errorString());
        delete listener;
        return false;
    }
    listener_ = listener;
    problem_.clear();
    // Connections the listener turns away itself are logged and signalled like any other refusal.
    connect(listener_, &GuardedTcpServer::refused, this, &ReadingsReceiver::refuse);
    bind(listener_);
    return true;
}

bool ReadingsReceiver::running() const
{
    return listener_ && listener_->isListening();
}

quint16 ReadingsReceiver::port() const
{
    return listener_ ? listener_->serverPort() : 0;
}

int ReadingsReceiver::openconnections() const
{
    return listener_ ? listener_->openconnections() : 0;
}

bool ReadingsReceiver::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    const QString source = sourcename(request.remoteAddress());
    // The limit comes before any parsing, and refused requests count too. Milliseconds become
    // seconds, e.g. 90500 ms gives 90.5.
    if (!ratelimit_.allow(source.toStdString(), steady_.elapsed() / 1000.0)) {
        answer(responder, socket, 429, "Too many requests");
        refuse(source, 429, tr("more than 60 requests a minute"));
        return true;
    }
    const QUrl url = request.url();
    const std::string method = methodname(request.method());
    // Fully encoded, so percent escapes stay in the path compared with readingspath and in the
    // query searched for the token.
    const std::string path = url.path(QUrl::FullyEncoded).toStdString();
    const std::string query = url.query(QUrl::FullyEncoded).toStdString();
    const QByteArray contenttype = headervalue(request, "Content-Type");
    const QByteArray body = request.body();
    // The views point into locals and token_, which all outlive this call.
    const RequestVerdict verdict = checkreadingrequest(
        { method, path, query, std::string_view(contenttype.constData(), std::size_t(contenttype.size())),
            std::string_view(body.constData(), std::size_t(body.size())) },
        std::string_view(token_.constData(), std::size_t(token_.size())));
    // A verdict without a reading is a refusal, and its status and reason are both sent and
    // logged.
    if (!verdict.reading) {
        answer(responder, socket, verdict.status, QByteArray::fromStdString(verdict.reason));
        refuse(source, verdict.status, QString::fromStdString(verdict.reason));
        return true;
    }
    // Wall-clock time, unlike the rate limit's seconds, because it dates the stored reading. A
    // failed store answers 503, and the signal is emitted in both cases.
    const SinkOutcome outcome = sink_.addreading(*verdict.reading, std::chrono::system_clock::now());
    if (outcome.fate == SinkOutcome::Fate::failed)
        answer(responder, socket, 503, "Not stored: " + QByteArray::fromStdString(outcome.message));
    else
        answer(responder, socket, 200, "Stored");
    emit readingarrived(*verdict.reading, outcome);
    return true;
}

// Every request reaches handleRequest(); this only answers should that change.
void ReadingsReceiver::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    answer(responder, socket, 404, "Not found");
    refuse(sourcename(request.remoteAddress()), 404, tr("unknown address"));
}

void ReadingsReceiver::refuse(const QString& source, int status, const QString& reason)
{
    // Stamped once here, so the log and the refused signal carry the same record.
    Refusal refusal { std::chrono::system_clock::now(), source.toStdString(), status, reason.toStdString() };
    refusals_.add(refusal);
    emit refused(refusal);
}

QStringList reachableaddresses()
{
    QStringList addresses;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            addresses << address.toString();
    }
    return addresses;
}

QString readingsurl(const QString& host, quint16 port)
{
    return QStringLiteral("http://%1:%2%3")
        .arg(host)
        .arg(port)
        .arg(QLatin1String(readingspath.data(), readingspath.size()));
}

QString newreceivertoken()
{
    // 32 characters, without l, o, 0 or 1. sizeof letters - 1 leaves out the terminating null so
    // it is never picked, and each of the 16 picks comes from the system generator.
    static const char letters[] = "abcdefghijkmnpqrstuvwxyz23456789";
    QString token;
    for (int i = 0; i < 16; ++i)
        token += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))]);
    return token;
}
