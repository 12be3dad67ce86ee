// The receiver over real HTTP on 127.0.0.1: Qt's network access for well-
// formed requests, a raw socket for the malformed, the slow and the many.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

#include "receiver/payloads.h"
#include "receiver/readingsreceiver.h"
#include "receiver/receiversink.h"

namespace {

constexpr const char* json = "application/json";
constexpr const char* form = "application/x-www-form-urlencoded";

class ReceiverTest : public ::testing::Test {
protected:
    KeptReadings sink;
    ReadingsReceiver receiver { sink, QString::fromLatin1(testtoken) };
    QNetworkAccessManager network;

    void SetUp() override
    {
        ASSERT_TRUE(receiver.start(0, QHostAddress::LocalHost)) << receiver.problem().toStdString();
    }

    QUrl url(const QString& pathandquery) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(receiver.port()).arg(pathandquery));
    }

    // Sends one request and waits for its answer; the HTTP status, or 0 when none came.
    int send(const QByteArray& method, const QString& pathandquery, const char* type, const QByteArray& body)
    {
        QNetworkRequest request(url(pathandquery));
        if (type)
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(type));
        std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    int post(const QString& pathandquery, const char* type, const QByteArray& body)
    {
        return send("POST", pathandquery, type, body);
    }

    std::unique_ptr<QTcpSocket> connectraw()
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, receiver.port());
        EXPECT_TRUE(socket->waitForConnected(3000));
        return socket;
    }

    // What the server sends until it closes the connection (or `ms` pass).
    // The server runs in this thread: the wait lets its events through.
    static QByteArray readuntilclosed(QTcpSocket& socket, int ms)
    {
        QByteArray answer;
        QElapsedTimer timer;
        timer.start();
        while (socket.state() == QAbstractSocket::ConnectedState && timer.elapsed() < ms) {
            QTest::qWait(5);
            answer += socket.readAll();
        }
        return answer + socket.readAll();
    }
};

TEST_F(ReceiverTest, EachDeviceFormatIsStored)
{
    QSignalSpy arrived(&receiver, &ReadingsReceiver::readingarrived);
    EXPECT_EQ(post("/api/readings", json, ispindelpayload), 200);
    EXPECT_EQ(post("/api/readings", json, gravitymonpayload), 200);
    EXPECT_EQ(post(QStringLiteral("/api/readings?token=%1").arg(testtoken), form, tiltpayload), 200);
    ASSERT_EQ(sink.readings.size(), 3u);
    EXPECT_EQ(sink.readings[0].device, "iSpindel001");
    EXPECT_DOUBLE_EQ(sink.readings[0].gravity, 1.0512);
    EXPECT_EQ(sink.readings[1].device, "gravmon");
    EXPECT_NEAR(sink.readings[1].gravity, 1.050, 0.0002);
    EXPECT_EQ(sink.readings[2].device, "Tilt RED");
    EXPECT_NEAR(*sink.readings[2].temperature, 20.0, 1e-9);
    EXPECT_EQ(arrived.count(), 3);
    EXPECT_EQ(receiver.refusals().count(), 0u);
}

TEST_F(ReceiverTest, EveryRefusalHasItsStatusAndStoresNothing)
{
    const QByteArray badgravity = R"({"name":"a","gravity":45,"token":"k7m2qx9wr4tp8vha"})";
    const QByteArray wrongtoken = R"({"name":"a","gravity":1.05,"token":"k7m2qx9wr4tp8vhb"})";
    struct Case {
        QByteArray method;
        QString path;
        const char* type;
        QByteArray body;
        int status;
    };
    const Case cases[] = {
        { "POST", "/api/readings", json, wrongtoken, 403 },
        { "POST", "/api/readings", form, tiltpayload, 403 },
        { "POST", "/api/readings?token=wrong", form, tiltpayload, 403 },
        { "POST", "/readings", json, ispindelpayload, 404 },
        { "GET", "/api/readings", nullptr, {}, 405 },
        { "DELETE", "/api/readings", nullptr, {}, 405 },
        { "POST", "/api/readings", json, QByteArray(ispindelpayload) + QByteArray(4096, ' '), 413 },
        { "POST", "/api/readings", "text/plain", ispindelpayload, 415 },
        { "POST", "/api/readings", json, badgravity, 422 },
    };
    std::uint64_t refusals = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(send(c.method, c.path, c.type, c.body), c.status) << c.path.toStdString();
        EXPECT_EQ(receiver.refusals().count(), ++refusals);
        EXPECT_EQ(receiver.refusals().latest().back().status, c.status);
    }
    EXPECT_TRUE(sink.readings.empty());
    EXPECT_EQ(receiver.refusals().latest().size(), 9u);
}

TEST_F(ReceiverTest, ABodyLargerThanARequestIsAnsweredBeforeItIsReadWhole)
{
    auto socket = connectraw();
    socket->write("POST /api/readings HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                  "Content-Length: 1000000\r\n\r\n");
    socket->write(QByteArray(64 * 1024, '{'));
    const QByteArray answer = readuntilclosed(*socket, 7000);
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 413")) << answer.toStdString();
    EXPECT_TRUE(sink.readings.empty());
    ASSERT_EQ(receiver.refusals().count(), 1u);
    EXPECT_EQ(receiver.refusals().latest().back().status, 413);
}

TEST_F(ReceiverTest, MalformedAndSlowConnectionsAreClosedWithinFiveSeconds)
{
    auto garbage = connectraw();
    garbage->write("\x16\x03\x01 not http at all\r\n\r\n");
    auto slow = connectraw();
    slow->write("POST /api/readings HTTP/1.1\r\nHost: x\r\nContent-Type: app");
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 4; ++i) { // a byte now and then, as a slow-loris does
        QTest::qWait(500);
        slow->write("l");
    }
    readuntilclosed(*garbage, 7000);
    readuntilclosed(*slow, 7000);
    EXPECT_EQ(garbage->state(), QAbstractSocket::UnconnectedState);
    EXPECT_EQ(slow->state(), QAbstractSocket::UnconnectedState);
    EXPECT_LT(timer.elapsed(), 6500);
    EXPECT_TRUE(sink.readings.empty());
    QTest::qWait(100);
    EXPECT_EQ(receiver.openconnections(), 0);
}

TEST_F(ReceiverTest, SixteenConnectionsAtOnceAndNoMore)
{
    std::vector<std::unique_ptr<QTcpSocket>> open;
    for (int i = 0; i < 16; ++i)
        open.push_back(connectraw());
    QTest::qWait(200);
    EXPECT_EQ(receiver.openconnections(), 16);
    auto seventeenth = connectraw();
    const QByteArray answer = readuntilclosed(*seventeenth, 3000);
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 503")) << answer.toStdString();
    ASSERT_EQ(receiver.refusals().count(), 1u);
    EXPECT_EQ(receiver.refusals().latest().back().reason, "too many connections");
    // The others are still served.
    open.front()->write(
        QByteArray("POST /api/readings HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                   "Content-Length: ")
        + QByteArray::number(qstrlen(ispindelpayload)) + "\r\n\r\n" + ispindelpayload);
    EXPECT_TRUE(readuntilclosed(*open.front(), 3000).startsWith("HTTP/1.1 200"));
    EXPECT_EQ(sink.readings.size(), 1u);
}

TEST_F(ReceiverTest, AFloodIsAnswered429AndKeepsNothing)
{
    int ok = 0, limited = 0;
    for (int i = 0; i < 150; ++i) {
        auto socket = connectraw();
        socket->write(QByteArray("POST /api/readings HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                                 "Content-Type: application/json\r\nContent-Length: ")
            + QByteArray::number(qstrlen(ispindelpayload)) + "\r\n\r\n" + ispindelpayload);
        const QByteArray answer = readuntilclosed(*socket, 3000);
        ok += answer.startsWith("HTTP/1.1 200");
        limited += answer.startsWith("HTTP/1.1 429");
    }
    EXPECT_EQ(ok, 60);
    EXPECT_EQ(limited, 90);
    EXPECT_EQ(sink.readings.size(), 60u);
    EXPECT_EQ(receiver.refusals().count(), 90u);
    EXPECT_EQ(receiver.refusals().latest().size(), 10u);
    EXPECT_EQ(receiver.sourcecount(), 1u);
    QTest::qWait(100);
    EXPECT_LE(receiver.openconnections(), 1);
}

TEST(ReceiverStart, ATakenPortIsSaidAndNothingListens)
{
    KeptReadings sink;
    ReadingsReceiver first(sink, "t");
    ASSERT_TRUE(first.start(0, QHostAddress::LocalHost));
    ReadingsReceiver second(sink, "t");
    EXPECT_FALSE(second.start(first.port(), QHostAddress::LocalHost));
    EXPECT_FALSE(second.running());
    EXPECT_TRUE(second.problem().contains(QString::number(first.port()))) << second.problem().toStdString();
}

} // namespace
